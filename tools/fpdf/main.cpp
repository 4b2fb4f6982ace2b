// fpdf: PDF documents from the command line.
#include "Commands.hpp"

#include <Fmx/System.hpp>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
  CLI::App App{"fpdf: inspect PDF documents", "fpdf"};
  App.require_subcommand(1);
  Fpdf::AddInfoCommand(App);

  try {
    App.parse(argc, argv);
  } catch (const CLI::ParseError& Error) {
    return App.exit(Error);
  } catch (const std::exception& Error) {
    // EPdfError and the framework's errors: their message, on one line.
    std::fprintf(stderr, "fpdf: %s\n", Error.what());
    return 1;
  }
  return 0;
}
