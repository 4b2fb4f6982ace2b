// Input forwarding to the engine's form layer.
#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

namespace Velmont::FireMonkey::PDFium {

void TFPdfView::MouseDown(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) {
  Fmx::TControl::MouseDown(Button, Shift, X, Y);
}

void TFPdfView::MouseMove(Fmx::TShiftState Shift, float X, float Y) {
  Fmx::TControl::MouseMove(Shift, X, Y);
}

void TFPdfView::MouseUp(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) {
  Fmx::TControl::MouseUp(Button, Shift, X, Y);
}

void TFPdfView::KeyDown(uint16_t& Key, char16_t& KeyChar, Fmx::TShiftState Shift) {
  Fmx::TControl::KeyDown(Key, KeyChar, Shift);
}

void TFPdfView::KeyUp(uint16_t& Key, char16_t& KeyChar, Fmx::TShiftState Shift) {
  Fmx::TControl::KeyUp(Key, KeyChar, Shift);
}

void TFPdfView::DoExit() { Fmx::TControl::DoExit(); }

bool TFPdfView::IsFormFillEdit() const { return false; }

} // namespace Velmont::FireMonkey::PDFium
