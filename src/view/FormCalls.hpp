// The view's calls into the engine's form layer, shared by its input and its
// form editing.
#pragma once

#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

namespace Velmont::FireMonkey::PDFium {

// After each forwarded call, what an application's handler threw inside the
// engine surfaces, and the framework's handler of that event does not run.
template <typename Call> void TFPdfView::ForwardToForms(Call&& EngineCall) {
  {
    const TFPdf::TFormCall Busy(FPdf);
    EngineCall();
  }
  FPdf->RethrowCallbackError();
}

} // namespace Velmont::FireMonkey::PDFium
