// The commands of fpdf; each registers itself on the application.
#pragma once

#include <CLI/CLI.hpp>

#include <ostream>
#include <string>

namespace Fpdf {

// Where a command writes, and whether a person watches each stream.
struct Console {
  std::ostream& Out;
  std::ostream& Err;
  // Standard error is a terminal: progress lines may be shown there.
  bool Terminal = false;
  // Standard output is a terminal.
  bool OutTerminal = false;
  // Items that could not be shown or written while the command went on with
  // the rest; any makes the command exit with status 1.
  int Problems = 0;
};

// Reports an item the command skipped ("page 3, annotation 2: ...") on the
// error stream and counts it, so that the command ends with status 1.
void ReportProblem(Console& Console, const std::string& What);

void AddInfoCommand(CLI::App& App, Console& Console);
void AddRenderCommand(CLI::App& App, Console& Console);
void AddTextCommand(CLI::App& App, Console& Console);
void AddSearchCommand(CLI::App& App, Console& Console);
void AddMergeCommand(CLI::App& App, Console& Console);
void AddSaveCommand(CLI::App& App, Console& Console);
void AddObjectsCommand(CLI::App& App, Console& Console);
void AddImagesCommand(CLI::App& App, Console& Console);
void AddEditCommand(CLI::App& App, Console& Console);
void AddOutlineCommand(CLI::App& App, Console& Console);
void AddLinksCommand(CLI::App& App, Console& Console);
void AddAnnotsCommand(CLI::App& App, Console& Console);
void AddAnnotateCommand(CLI::App& App, Console& Console);
void AddFieldsCommand(CLI::App& App, Console& Console);
void AddFillCommand(CLI::App& App, Console& Console);

} // namespace Fpdf
