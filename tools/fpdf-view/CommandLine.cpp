/*
 * Parses the viewer's arguments in one pass into a TCommandLine, and supplies the usage and
 * version texts. Options are recognised until "--"; after it, every argument counts as a file
 * name. The first argument that makes no sense sets Error and stops parsing, and fields set before
 * it are kept. Help and version only set flags, so a later error is still reported.
 */
#include "CommandLine.hpp"

namespace FpdfView {

TCommandLine ParseCommandLine(const std::vector<std::string>& Arguments) {
  TCommandLine Result;
  bool OptionsEnded = false;
  for (size_t Index = 0; Index < Arguments.size(); ++Index) {
    const std::string& Argument = Arguments[Index];
    if (!OptionsEnded && Argument == "--") {
      OptionsEnded = true;
    } else if (!OptionsEnded && (Argument == "--help" || Argument == "-h")) {
      Result.Help = true;
    } else if (!OptionsEnded && Argument == "--version") {
      Result.Version = true;
    } else if (!OptionsEnded && Argument == "--password") {
      // "--password" as the last argument has no value.
      if (Index + 1 >= Arguments.size()) {
        Result.Error = "--password needs a value";
        return Result;
      }
      // Takes the next argument whatever it starts with, so "--password -x" gives the password
      // "-x".
      Result.Password = Arguments[++Index];
    } else if (!OptionsEnded && Argument.rfind("--password=", 0) == 0) {
      // 11 is the length of "--password=", so "--password=abc" gives "abc" and "--password=" gives
      // an empty password.
      Result.Password = Argument.substr(11);
    } else if (!OptionsEnded && Argument.size() > 1 && Argument[0] == '-') {
      Result.Error = "unknown option " + Argument;
      return Result;
    } else if (Result.FileName.empty()) {
      Result.FileName = Argument;
    } else {
      Result.Error = "only one file can be opened";
      return Result;
    }
  }
  return Result;
}

std::string UsageText() {
  return "Usage: fpdf-view [FILE] [--password PASSWORD]\n"
         "Shows a PDF document in a window.\n"
         "\n"
         "  --password P  the password of an encrypted document\n"
         "  --help        shows this text\n"
         "  --version     shows the version\n"
         "\n"
         "Keys: Ctrl+F search (Enter / Shift+Enter, F3 next / previous), Ctrl+G or g page,\n"
         "Ctrl+plus / Ctrl+minus zoom, Ctrl+0 fit width, Ctrl+R rotate, F9 outline,\n"
         "Ctrl+O open a file, Alt+Left / Alt+Right (or the mouse's back / forward buttons)\n"
         "back / forward, Ctrl+C copy the selected text, Ctrl+S save, Ctrl+Shift+S save as.\n"
         "A file reopens at the page and zoom it was left at.\n";
}

std::string VersionText() {
#ifdef FPDF_VIEW_VERSION
  // The version is added only when the build defines FPDF_VIEW_VERSION.
  return std::string("fpdf-view ") + FPDF_VIEW_VERSION + "\n";
#else
  return "fpdf-view\n";
#endif
}

} // namespace FpdfView
