#include "Fpdf.hpp"

#include "Commands.hpp"

#include <exception>
#include <ostream>

namespace Fpdf {

void ReportProblem(Console& Console, const std::string& What) {
  Console.Err << "fpdf: " << What << '\n';
  ++Console.Problems;
}

int Run(int argc, const char* const* argv, std::ostream& Out, std::ostream& Err, bool Terminal,
        bool OutTerminal) {
  Console Console{Out, Err, Terminal, OutTerminal};
  CLI::App App{"fpdf: inspect, render, search, annotate, edit and combine PDF documents", "fpdf"};
  App.require_subcommand(1);
  AddInfoCommand(App, Console);
  AddRenderCommand(App, Console);
  AddTextCommand(App, Console);
  AddSearchCommand(App, Console);
  AddMergeCommand(App, Console);
  AddSaveCommand(App, Console);
  AddObjectsCommand(App, Console);
  AddImagesCommand(App, Console);
  AddEditCommand(App, Console);
  AddOutlineCommand(App, Console);
  AddLinksCommand(App, Console);
  AddAnnotsCommand(App, Console);
  AddAnnotateCommand(App, Console);

  try {
    App.parse(argc, argv);
  } catch (const CLI::ParseError& Error) {
    return App.exit(Error, Out, Err);
  } catch (const std::exception& Error) {
    // EPdfError, the framework's errors and our own: their message, one line.
    Err << "fpdf: " << Error.what() << '\n';
    return 1;
  }
  return Console.Problems > 0 ? 1 : 0;
}

} // namespace Fpdf
