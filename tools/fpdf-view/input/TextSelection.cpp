#include "input/TextSelection.hpp"

#include "input/Clipboard.hpp"

#include <algorithm>
#include <cstdlib>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

namespace {

enum class TCharKind : uint8_t { Space, Mark, Word };

// Words are runs of one kind: letters and digits, or punctuation, between
// spaces and the line breaks the engine puts in.
TCharKind KindOf(char16_t Char) {
  if (Char <= u' ' || Char == 0xA0 || (Char >= 0x2000 && Char <= 0x200B) || Char == 0x3000)
    return TCharKind::Space;
  const bool AsciiMark = Char < 0x80 && !(Char >= u'0' && Char <= u'9') &&
                         !(Char >= u'A' && Char <= u'Z') && !(Char >= u'a' && Char <= u'z') &&
                         Char != u'_';
  // Dashes, quotes, bullets and the like of General Punctuation, and the
  // Latin-1 marks.
  const bool OtherMark = (Char >= 0x2010 && Char <= 0x2027) || (Char >= 0x2030 && Char <= 0x205E) ||
                         (Char >= 0xA1 && Char <= 0xBF && Char != 0xAA && Char != 0xB2 &&
                          Char != 0xB3 && Char != 0xB5 && Char != 0xB9 && Char != 0xBA);
  return AsciiMark || OtherMark ? TCharKind::Mark : TCharKind::Word;
}

bool IsLineBreak(char16_t Char) { return Char == u'\r' || Char == u'\n'; }

bool IsApostrophe(char16_t Char) { return Char == u'\'' || Char == 0x2019; }

} // namespace

void TTextSelection::Begin(TFPdfView& View, int32_t X, int32_t Y) {
  Clear();
  FSelecting = true;
  FPage = View.GetPageNumber() - 1;
  FPressX = X;
  FPressY = Y;
  FStart = View.CharacterIndexAtPos(X, Y, DragTolerance, DragTolerance);
}

bool TTextSelection::IsSelectingOn(const TFPdfView& View) const {
  return FSelecting && FPage == View.GetPageNumber() - 1;
}

bool TTextSelection::Extend(TFPdfView& View, int32_t X, int32_t Y) {
  // A drag from blank paper selects nothing, whatever it crosses.
  if (!IsSelectingOn(View) || FStart < 0)
    return false;
  // A hand's tremble during a click is no drag.
  if (!FMoved && std::abs(int64_t{X} - FPressX) < DragThreshold &&
      std::abs(int64_t{Y} - FPressY) < DragThreshold)
    return false;
  FMoved = true;
  int Character = -1;
  try {
    Character = View.CharacterIndexAtPos(X, Y, DragTolerance, DragTolerance);
  } catch (const Fmx::Exception&) {
    // Nothing under the mouse.
  }
  // Off the text the selection stays as it was, but shows from the first
  // move.
  if (Character < 0)
    Character = FEnd >= 0 ? FEnd : FStart;
  if (Character == FEnd)
    return false;
  FEnd = Character;
  return true;
}

int TTextSelection::Finish() {
  if (!FSelecting)
    return 0;
  FSelecting = false;
  if (!HasSelection()) {
    Clear();
    return 0;
  }
  return std::abs(FEnd - FStart) + 1;
}

int TTextSelection::SelectRun(TFPdfView& View, int First, int Last) {
  Clear();
  if (First < 0 || Last < First)
    return 0;
  FPage = View.GetPageNumber() - 1;
  FStart = First;
  FEnd = Last;
  return Last - First + 1;
}

int TTextSelection::SelectWord(TFPdfView& View, int32_t X, int32_t Y) {
  Clear();
  const int At = View.CharacterIndexAtPos(X, Y, TextTolerance, TextTolerance);
  if (At < 0)
    return 0;
  const int Count = View.GetCharacterCount();
  const auto IsWordAt = [&](int Index) {
    return Index >= 0 && Index < Count && KindOf(View.GetCharacter(Index)) == TCharKind::Word;
  };
  const char16_t Pressed = View.GetCharacter(At);
  // An apostrophe between letters is part of their word.
  const TCharKind Kind = IsApostrophe(Pressed) && IsWordAt(At - 1) && IsWordAt(At + 1)
                             ? TCharKind::Word
                             : KindOf(Pressed);
  if (Kind == TCharKind::Space)
    return 0;
  // Whether the character at Index belongs to the word: one of its kind, or
  // an apostrophe inside a word ("don't").
  auto Belongs = [&](int Index, int Beyond) {
    const char16_t Char = View.GetCharacter(Index);
    if (KindOf(Char) == Kind)
      return true;
    return Kind == TCharKind::Word && IsApostrophe(Char) && IsWordAt(Beyond);
  };
  int First = At;
  while (First > 0 && Belongs(First - 1, First - 2))
    --First;
  int Last = At;
  while (Last + 1 < Count && Belongs(Last + 1, Last + 2))
    ++Last;
  return SelectRun(View, First, Last);
}

int TTextSelection::SelectLine(TFPdfView& View, int32_t X, int32_t Y) {
  Clear();
  const int At = View.CharacterIndexAtPos(X, Y, TextTolerance, TextTolerance);
  if (At < 0 || IsLineBreak(View.GetCharacter(At)))
    return 0;
  const int Count = View.GetCharacterCount();
  int First = At;
  while (First > 0 && !IsLineBreak(View.GetCharacter(First - 1)))
    --First;
  int Last = At;
  while (Last + 1 < Count && !IsLineBreak(View.GetCharacter(Last + 1)))
    ++Last;
  // Without the blanks at its ends, which nobody means to copy.
  while (First < Last && KindOf(View.GetCharacter(First)) == TCharKind::Space)
    ++First;
  while (Last > First && KindOf(View.GetCharacter(Last)) == TCharKind::Space)
    --Last;
  return SelectRun(View, First, Last);
}

bool TTextSelection::Clear() {
  const bool Had = FPage >= 0;
  FPage = FStart = FEnd = -1;
  FSelecting = false;
  FMoved = false;
  return Had;
}

Fmx::UnicodeString TTextSelection::GetSelectedText() {
  TFPdfView* View = HasSelection() ? FViews(FPage) : nullptr;
  if (!View || !View->GetActive())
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

bool TTextSelection::OfferAsPrimary() {
  const Fmx::UnicodeString Text = GetSelectedText();
  return !Text.empty() && SetPrimarySelection(Text);
}

void TTextSelection::PaintOn(TFPdfView& View) {
  if (HasSelection() && FPage == View.GetPageNumber() - 1)
    View.PaintSelection(FStart, FEnd, Color);
}

} // namespace FpdfView
