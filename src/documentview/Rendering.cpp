// How the document view's pages are drawn: the sheet's colour, the render
// options and a forced colour scheme, handed to every page view; and the
// share of time a paint may spend rendering.
#include <Velmont/FireMonkey/PDFium/PdfDocumentView.hpp>

#include "documentview/PageView.hpp"
#include "engine/Checks.hpp"

namespace Velmont::FireMonkey::PDFium {

void TFPdfDocumentView::SetPageColor(Fmx::TAlphaColor Value) {
  if (Value == FPageColor)
    return;
  FPageColor = Value;
  ApplyRenderSettings();
}

void TFPdfDocumentView::SetOptions(TRenderOptions Value) {
  if (Value == FOptions)
    return;
  FOptions = Value;
  ApplyRenderSettings();
}

void TFPdfDocumentView::SetColorScheme(const std::optional<TPdfColorScheme>& Value) {
  if (Value == FColorScheme)
    return;
  FColorScheme = Value;
  ApplyRenderSettings();
}

void TFPdfDocumentView::SetRenderSlice(int32_t Milliseconds) {
  if (Milliseconds < 0 || Milliseconds > MaxRenderSlice)
    Detail::RaiseError(u"Render slice out of range: " + Fmx::IntToStr(Milliseconds));
  FRenderSlice = Milliseconds;
}

void TFPdfDocumentView::ApplyRenderSettings(Detail::TPageView& View) const {
  View.SetColor(FPageColor);
  View.SetOptions(FOptions);
  View.SetColorScheme(FColorScheme);
}

void TFPdfDocumentView::ApplyRenderSettings() {
  for (const auto& [Index, View] : FViews)
    ApplyRenderSettings(*View);
  for (const auto& View : FSpareViews)
    ApplyRenderSettings(*View);
  Repaint();
}

} // namespace Velmont::FireMonkey::PDFium
