// The commands of fpdf; each registers itself on the application.
#pragma once

#include <CLI/CLI.hpp>

#include <ostream>

namespace Fpdf {

// Where a command writes, and whether a person watches (progress lines).
struct Console {
  std::ostream& Out;
  std::ostream& Err;
  bool Terminal = false;
};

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

} // namespace Fpdf
