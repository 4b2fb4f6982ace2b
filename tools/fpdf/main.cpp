// fpdf: PDF documents from the command line.
#include "Fpdf.hpp"
#include "Signals.hpp"
#include "StandardOutput.hpp"

#include <iostream>

#include <unistd.h>

int main(int argc, char** argv) {
  Fpdf::InstallCleanupHandlers();
  // Our own buffer, so that a failed write is reported with its reason.
  const bool OutTerminal = isatty(STDOUT_FILENO) != 0;
  Fpdf::DescriptorBuffer OutBuffer(STDOUT_FILENO, OutTerminal);
  std::ostream Out(&OutBuffer);
  return Fpdf::Run(argc, argv, Out, std::cerr, isatty(STDERR_FILENO) != 0, OutTerminal);
}
