// fpdf-view: the viewer window over a document given on the command line or
// dropped on it.
#include "CommandLine.hpp"
#include "TerminationSignals.hpp"
#include "WindowBinding.hpp"
#include "form/ViewerForm.hpp"

#include <Fmx/Timers.hpp>
#include <Fmx/WindowHost.hpp>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  FpdfView::EndOnTerminationSignals();
  std::vector<std::string> Arguments;
  for (int Index = 1; Index < argc; ++Index)
    Arguments.emplace_back(argv[Index]);
  const FpdfView::TCommandLine Command = FpdfView::ParseCommandLine(Arguments);
  if (!Command.Error.empty()) {
    // A bad command line exits with 2, set apart from the 1 of a failure inside the viewer; the
    // usage text follows the message.
    std::fprintf(stderr, "fpdf-view: %s\n%s", Command.Error.c_str(), FpdfView::UsageText().c_str());
    return 2;
  }
  // Help is checked before version, so asking for both prints only the usage; neither opens a
  // window.
  if (Command.Help) {
    std::fputs(FpdfView::UsageText().c_str(), stdout);
    return 0;
  }
  if (Command.Version) {
    std::fputs(FpdfView::VersionText().c_str(), stdout);
    return 0;
  }
  try {
    FpdfView::TViewerForm Form(nullptr);
    // Host is declared after Form, so it is destroyed before the form it hosts.
    Fmx::TWindowHost Host(Form);
    FpdfView::ConnectWindow(Form, Host);
    // With no file name the window starts empty.
    if (!Command.FileName.empty())
      Form.OpenFile(Fmx::FromUtf8(Command.FileName), Fmx::FromUtf8(Command.Password));
    FpdfView::RunShowingErrors(Form);
    return 0;
  } catch (const std::exception& Error) {
    std::fprintf(stderr, "fpdf-view: %s\n", Error.what());
    return 1;
  }
}
