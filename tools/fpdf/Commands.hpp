// The commands of fpdf; each registers itself on the application.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace Fpdf {

// Options every command that opens a document shares.
struct DocumentOptions {
  std::string File;
  std::string Password;
};

void AddInfoCommand(CLI::App& App);

} // namespace Fpdf
