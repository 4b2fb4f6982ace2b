#include "WindowBinding.hpp"

namespace FpdfView {

void ConnectWindow(TViewerForm& Form, Fmx::TWindowHost& Host) {
  Form.SetOnDocumentChange([&Host, &Form](Fmx::TObject*) { Host.SetCaption(Form.GetCaption()); });
  // Several files at once: the first is opened, as one window shows one.
  Host.SetOnDropFiles([&Form](Fmx::TObject*, const std::vector<std::string>& Files) {
    if (!Files.empty())
      Form.OpenFile(Fmx::FromUtf8(Files.front()));
  });
}

} // namespace FpdfView
