// Links on the pages: what a click on a page point leads to, and the press
// that follows a link on release.
#pragma once

#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include <cstdint>

namespace FpdfView {

enum class TLinkKind : uint8_t {
  None,
  // A page of the document, at a page point when HasPoint.
  Page,
  // An address to copy (never opened): Text.
  Address,
  // An action the viewer does not follow (another file, a launch): Text
  // names it.
  NotFollowed
};

struct TLinkTarget {
  TLinkKind Kind = TLinkKind::None;
  int Page = 0;
  bool HasPoint = false;
  double PageX = 0;
  double PageY = 0;
  Fmx::UnicodeString Text;
};

class TPageLinks {
public:
  // What a click at the device point of View leads to: its link annotation
  // first, then an address in its text. Raises what the engine raises.
  static TLinkTarget TargetAt(Velmont::FireMonkey::PDFium::TFPdfView& View, int32_t X, int32_t Y);

  // A press on a link follows it on release: true when the device point is
  // on one.
  bool Press(Velmont::FireMonkey::PDFium::TFPdfView& View, int32_t X, int32_t Y);
  bool IsPressed() const { return FPressed; }
  void CancelPress() { FPressed = false; }

private:
  bool FPressed = false;
};

} // namespace FpdfView
