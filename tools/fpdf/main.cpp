// fpdf: PDF documents from the command line.
#include "Fpdf.hpp"
#include "Signals.hpp"

#include <iostream>

#include <unistd.h>

int main(int argc, char** argv) {
  Fpdf::InstallCleanupHandlers();
  return Fpdf::Run(argc, argv, std::cout, std::cerr, isatty(STDERR_FILENO) != 0,
                   isatty(STDOUT_FILENO) != 0);
}
