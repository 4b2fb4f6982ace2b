// The command line: fpdf-view [FILE] [--password P], --help, --version.
#pragma once

#include <string>
#include <vector>

namespace FpdfView {

struct TCommandLine {
  std::string FileName;
  std::string Password;
  bool Help = false;
  bool Version = false;
  // Set when the arguments make no sense; says why.
  std::string Error;
};

TCommandLine ParseCommandLine(const std::vector<std::string>& Arguments);
std::string UsageText();
std::string VersionText();

} // namespace FpdfView
