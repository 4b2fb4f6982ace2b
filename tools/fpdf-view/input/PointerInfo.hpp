// What the mouse is over on a page, for its cursor and the status line.
#pragma once

#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include <cstdint>

namespace FpdfView {

struct TPointerInfo {
  Fmx::TCursor Cursor = Fmx::TCursor::crDefault;
  // Empty over nothing in particular.
  Fmx::UnicodeString Text;
};

// A link, a form field or text at the device point of View, in that order.
// A page that cannot answer has nothing under the mouse.
TPointerInfo PointerInfoAt(Velmont::FireMonkey::PDFium::TFPdfView& View, int32_t X, int32_t Y);

} // namespace FpdfView
