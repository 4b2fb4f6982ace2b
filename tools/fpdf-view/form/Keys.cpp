// The keyboard. Shortcuts with Ctrl (and F3, F9, Alt+arrows for the history
// of jumps, Alt+C / Alt+W for the search options) work wherever the focus is,
// after the editing keys of a focused form field (FormKeys.cpp);
// other keys go to the focused control first: a text box edits, a page
// passes them to the form field being edited and, when there is none, back
// here for scrolling.
#include "form/ViewerForm.hpp"

#include <Fmx/StdCtrls.hpp>

#include <algorithm>

namespace FpdfView {

namespace {

constexpr uint16_t vkF3 = 0x72;
constexpr float LineStep = 40;

} // namespace

void TViewerForm::KeyDown(uint16_t& Key, char16_t& KeyChar, Fmx::TShiftState Shift) {
  if (HandleFrameKey(Key, KeyChar, Shift)) {
    Key = 0;
    KeyChar = 0;
    return;
  }
  // The character a window may send after Alt+C or Alt+W is no typing.
  if (Key == 0 && Shift.Contains(Fmx::ssAlt) && !Shift.Contains(Fmx::ssCtrl) &&
      (KeyChar == u'c' || KeyChar == u'C' || KeyChar == u'w' || KeyChar == u'W')) {
    KeyChar = 0;
    return;
  }
  if (HandleShortcut(Key, Shift)) {
    Key = 0;
    KeyChar = 0;
    return;
  }
  // The open dialog keeps the keys while it shows.
  if (!GetFocused() && FFileDialog->HandleKey(Key, KeyChar, Shift)) {
    Key = 0;
    KeyChar = 0;
    return;
  }
  if (GetFocused()) {
    // A page hands keys it does not use to HandleNavigationKey itself.
    Fmx::TForm::KeyDown(Key, KeyChar, Shift);
    NoteFieldEdit();
    return;
  }
  if (HandleNavigationKey(Key, KeyChar, Shift)) {
    Key = 0;
    KeyChar = 0;
  }
}

bool TViewerForm::HandleShortcut(uint16_t Key, Fmx::TShiftState Shift) {
  // Escape also goes on to do its usual work (leaving a box, clearing the
  // selection).
  if (Key == Fmx::vkEscape)
    CancelSearch();
  // A form field being edited takes its editing keys before the viewer.
  if (HandleFormFieldKey(Key, Shift))
    return true;
  if (Key == vkF3) {
    if (Shift.Contains(Fmx::ssShift))
      PreviousMatch();
    else
      NextMatch();
    return true;
  }
  if (Shift.Contains(Fmx::ssAlt) && (Key == Fmx::vkLeft || Key == Fmx::vkRight)) {
    if (Key == Fmx::vkLeft)
      FPages->GoBack();
    else
      FPages->GoForward();
    return true;
  }
  if (Shift.Contains(Fmx::ssAlt) && !Shift.Contains(Fmx::ssCtrl) && (Key == u'C' || Key == u'W')) {
    if (Key == u'C')
      SetMatchCase(!FToolbar->GetMatchCase());
    else
      SetWholeWords(!FToolbar->GetWholeWords());
    return true;
  }
  if (!Shift.Contains(Fmx::ssCtrl))
    return false;
  switch (Key) {
  case u'F':
    FToolbar->FocusSearchBox();
    return true;
  case u'G':
    FToolbar->FocusPageBox();
    return true;
  case u'S':
    if (!Shift.Contains(Fmx::ssShift))
      Save();
    else if (HasDocument())
      FPrompt->Show(TPromptKind::SaveAs, u"Save as:", u"", FSession->GetSavePath());
    return true;
  case u'R':
    // Ctrl+Shift+R reads the file again; F5 is the presentation.
    if (Shift.Contains(Fmx::ssShift))
      Reload();
    else
      RotatePages();
    return true;
  case u'I':
    SetNightMode(!GetNightMode());
    return true;
  case u'O':
    ShowOpenDialog();
    return true;
  case u'0':
    FPages->SetZoomMode(Velmont::FireMonkey::PDFium::zmFitWidth);
    return true;
  case Fmx::vkEqual:
  case Fmx::vkAdd:
    FPages->ZoomIn();
    return true;
  case Fmx::vkMinus:
  case Fmx::vkSubtract:
    FPages->ZoomOut();
    return true;
  case u'C':
    // A text box copies its own selection; a form field its own text.
    if (dynamic_cast<Fmx::TEdit*>(GetFocused()) || !FSelection->HasSelection())
      return false;
    CopySelection();
    return true;
  default:
    return false;
  }
}

bool TViewerForm::HandleNavigationKey(uint16_t Key, char16_t KeyChar, Fmx::TShiftState Shift) {
  const float Page = std::max(LineStep, FPages->GetHeight() - LineStep);
  switch (Key) {
  case Fmx::vkNext:
    ScrollPagesBy(0, Page);
    return true;
  case Fmx::vkPrior:
    ScrollPagesBy(0, -Page);
    return true;
  case Fmx::vkSpace:
    ScrollPagesBy(0, Shift.Contains(Fmx::ssShift) ? -Page : Page);
    return true;
  case Fmx::vkDown:
    ScrollPagesBy(0, LineStep);
    return true;
  case Fmx::vkUp:
    ScrollPagesBy(0, -LineStep);
    return true;
  case Fmx::vkRight:
    ScrollPagesBy(LineStep, 0);
    return true;
  case Fmx::vkLeft:
    ScrollPagesBy(-LineStep, 0);
    return true;
  case Fmx::vkHome:
    FPages->GoToPage(1);
    return true;
  case Fmx::vkEnd:
    GoToEnd();
    return true;
  case Fmx::vkTab:
    // Reached when the page had no next field for it.
    return MoveToFieldOfOtherPage(Shift.Contains(Fmx::ssShift));
  case Fmx::vkEscape:
    ClearSelection();
    FMessageBar->Clear();
    FPrompt->Hide();
    DismissSaveQuestion();
    return true;
  default:
    break;
  }
  // The typed character, so that the key's own event does not type it into
  // the box as well.
  if (KeyChar == u'g' && !Shift.Contains(Fmx::ssCtrl)) {
    FToolbar->FocusPageBox();
    return true;
  }
  return false;
}

} // namespace FpdfView
