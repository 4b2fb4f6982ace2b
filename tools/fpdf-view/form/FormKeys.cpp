// Keys for the form field being edited: they go to the field before the
// viewer's own shortcuts. Ctrl+A selects all of its text, Ctrl+C and Ctrl+X
// copy and cut through the clipboard, Ctrl+V pastes, Ctrl+Z undoes and
// Ctrl+Y (or Ctrl+Shift+Z) redoes. Tab past a page's last field (Shift+Tab
// before its first) goes on to the fields of the next (previous) pages.
#include "form/ViewerForm.hpp"

#include "input/Clipboard.hpp"

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// How far Tab looks for a page with fields before it stays where it is.
constexpr int MaxPagesToTab = 20;

} // namespace

TFPdfView* TViewerForm::FocusedFormView() const {
  auto* View = dynamic_cast<TFPdfView*>(GetFocused());
  return View && View->GetActive() && View->GetHasFormFocus() ? View : nullptr;
}

bool TViewerForm::HandleFormFieldKey(uint16_t Key, Fmx::TShiftState Shift) {
  if (!Shift.Contains(Fmx::ssCtrl) || Shift.Contains(Fmx::ssAlt))
    return false;
  const bool WithShift = Shift.Contains(Fmx::ssShift);
  switch (Key) {
  case u'A':
  case u'C':
  case u'X':
  case u'V':
  case u'Z':
  case u'Y':
    break;
  default:
    return false;
  }
  TFPdfView* View = FocusedFormView();
  if (!View)
    return false;
  switch (Key) {
  case u'A':
    View->SelectAllFormText();
    break;
  case u'C':
  case u'X':
    if (const Fmx::UnicodeString Text = View->GetFormSelectedText(); !Text.empty()) {
      if (!CopyToClipboard(Text))
        FStatusLine->SetNote(u"No clipboard to copy to");
      else if (Key == u'X')
        View->ReplaceFormSelection(u"");
    }
    break;
  case u'V':
    if (const std::optional<Fmx::UnicodeString> Text = ReadClipboard())
      View->ReplaceFormSelection(*Text);
    break;
  case u'Z':
    if (WithShift)
      View->FormRedo();
    else
      View->FormUndo();
    break;
  case u'Y':
    View->FormRedo();
    break;
  default:
    break;
  }
  NoteFieldEdit();
  Invalidate();
  return true;
}

bool TViewerForm::MoveToFieldOfOtherPage(bool Backward) {
  // The view handing a Tab on calls back here: it is this loop's.
  if (FMovingToField || !HasDocument())
    return false;
  FMovingToField = true;
  struct TReset {
    bool& Flag;
    ~TReset() { Flag = false; }
  } Reset{FMovingToField};
  // From a page that has the focus, the pages after it; with the focus
  // elsewhere, the current page first.
  auto* From = dynamic_cast<TFPdfView*>(GetFocused());
  const bool FromPage = From && From->GetActive();
  const int Start = FromPage ? From->GetPageNumber() : FPages->GetPageNumber();
  const int Count = FPages->GetPageCount();
  const int Step = Backward ? -1 : 1;
  const auto SendTab = [Backward](TFPdfView& View) {
    uint16_t Key = Fmx::vkTab;
    char16_t KeyChar = 0;
    View.KeyDown(Key, KeyChar, Backward ? Fmx::TShiftState{Fmx::ssShift} : Fmx::TShiftState{});
  };
  for (int Tried = FromPage ? 1 : 0; Tried <= MaxPagesToTab; ++Tried) {
    const int Page = Start + Step * Tried;
    if (Page < 1 || Page > Count)
      break;
    FPages->GoToPage(Page);
    TFPdfView* View = FPages->GetPageView(Page);
    if (!View || !View->GetActive())
      continue;
    // Leaving the old view ends its field's edit; the engine then takes the
    // Tab on a page without a focused field to its first (last) one.
    View->SetFocus();
    SendTab(*View);
    if (View->GetHasFormFocus()) {
      Invalidate();
      return true;
    }
  }
  // None near: back to where the Tab was pressed, which wraps around there
  // once the field there lost the form layer's focus.
  if (FromPage && Start >= 1 && Start <= Count) {
    FPages->GoToPage(Start);
    if (TFPdfView* View = FPages->GetPageView(Start); View && View->GetActive()) {
      SetFocused(nullptr);
      View->SetFocus();
      SendTab(*View);
    }
  }
  Invalidate();
  return true;
}

} // namespace FpdfView
