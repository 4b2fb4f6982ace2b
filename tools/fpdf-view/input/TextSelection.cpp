#include "input/TextSelection.hpp"

#include "input/Clipboard.hpp"

#include <algorithm>
#include <cstdlib>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

void TTextSelection::Begin(TFPdfView& View, int32_t X, int32_t Y) {
  FSelecting = true;
  FPage = View.GetPageNumber() - 1;
  FStart = View.CharacterIndexAtPos(X, Y, TextTolerance, TextTolerance);
  FEnd = FStart;
}

bool TTextSelection::IsSelectingOn(const TFPdfView& View) const {
  return FSelecting && FPage == View.GetPageNumber() - 1;
}

bool TTextSelection::Extend(TFPdfView& View, int32_t X, int32_t Y) {
  if (!IsSelectingOn(View))
    return false;
  int Character = -1;
  try {
    Character = View.CharacterIndexAtPos(X, Y, DragTolerance, DragTolerance);
  } catch (const Fmx::Exception&) {
    // Nothing under the mouse.
  }
  if (Character < 0)
    return false;
  // A drag that started off the text starts at the first character reached.
  if (FStart < 0)
    FStart = Character;
  FEnd = Character;
  return true;
}

int TTextSelection::Finish() {
  if (!FSelecting)
    return 0;
  FSelecting = false;
  return HasSelection() ? std::abs(FEnd - FStart) + 1 : 0;
}

bool TTextSelection::Clear() {
  if (FPage < 0)
    return false;
  FPage = FStart = FEnd = -1;
  FSelecting = false;
  return true;
}

Fmx::UnicodeString TTextSelection::GetSelectedText() {
  TFPdfView* View = HasSelection() ? FViews(FPage) : nullptr;
  if (!View || !View->GetActive() || FEnd < 0)
    return {};
  const int Low = std::min(FStart, FEnd);
  const int High = std::max(FStart, FEnd);
  return View->Text(Low, High - Low + 1);
}

int TTextSelection::Copy() {
  const Fmx::UnicodeString Text = GetSelectedText();
  if (Text.empty() || !CopyToClipboard(Text))
    return 0;
  return static_cast<int>(Text.size());
}

void TTextSelection::PaintOn(TFPdfView& View) {
  if (FPage == View.GetPageNumber() - 1 && FStart >= 0 && FEnd >= 0)
    View.PaintSelection(FStart, FEnd, Color);
}

} // namespace FpdfView
