#include "WindowBinding.hpp"

#include <Fmx/Timers.hpp>

#include <cstdint>
#include <exception>

namespace FpdfView {

void ConnectWindow(TViewerForm& Form, Fmx::TWindowHost& Host) {
  // A heavy page renders over several frames, with the window's events
  // handled between them, instead of holding the window until it is done.
  Form.GetPages().SetRenderSlice(TViewerForm::RenderSlice);
  Form.SetOnDocumentChange([&Host, &Form](Fmx::TObject*) { Host.SetCaption(Form.GetCaption()); });
  Form.SetWindowFullScreen([&Host](bool FullScreen) { Host.SetFullScreen(FullScreen); });
  Form.SetOnCaptionChange([&Host, &Form](Fmx::TObject*) { Host.SetCaption(Form.GetCaption()); });
  // Unsaved changes are asked about in the window; the answer closes it.
  Host.SetOnCloseQuery([&Form](Fmx::TObject*, bool& CanClose) { CanClose = Form.CloseQuery(); });
  Form.SetOnClose([](Fmx::TObject*) { Fmx::Application().Terminate(); });
  // Several files at once: the first is opened, as one window shows one.
  Host.SetOnDropFiles([&Form](Fmx::TObject*, const std::vector<std::string>& Files) {
    if (!Files.empty())
      Form.OpenFile(Fmx::FromUtf8(Files.front()));
  });
}

// An error while handling one event must not close the window and lose the
// user's unsaved changes: it is shown and the loop goes on. Errors coming
// faster than anyone could read them end the program instead of spinning.
void RunShowingErrors(TViewerForm& Form) {
  constexpr int MaxErrorsPerSecond = 20;
  int64_t WindowStart = Fmx::Application().Now();
  int Errors = 0;
  for (;;) {
    try {
      Fmx::Application().Run();
      return;
    } catch (const std::exception& Error) {
      const int64_t Now = Fmx::Application().Now();
      if (Now - WindowStart > 1000) {
        WindowStart = Now;
        Errors = 0;
      }
      if (++Errors > MaxErrorsPerSecond)
        throw;
      Form.ShowMessage(u"Error: " + Fmx::FromUtf8(Error.what()));
    }
  }
}

} // namespace FpdfView
