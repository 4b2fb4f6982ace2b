// The keyboard. Shortcuts with Ctrl (and F3) work wherever the focus is;
// other keys go to the focused control first: a text box edits, a page
// passes them to the form field being edited and, when there is none, back
// here for scrolling.
#include "ViewerForm.hpp"

#include "PageView.hpp"
#include "Widgets.hpp"

#include <algorithm>

namespace FpdfView {

namespace {

constexpr uint16_t vkF3 = 0x72;
constexpr float LineStep = 40;

} // namespace

void TViewerForm::KeyDown(uint16_t& Key, char16_t& KeyChar, Fmx::TShiftState Shift) {
  if (HandleShortcut(Key, KeyChar, Shift)) {
    Key = 0;
    KeyChar = 0;
    return;
  }
  Fmx::TControl* Focused = GetFocused();
  if (Focused) {
    // A page hands keys it does not use to HandleNavigationKey itself.
    Fmx::TForm::KeyDown(Key, KeyChar, Shift);
    return;
  }
  if (HandleNavigationKey(Key, KeyChar, Shift)) {
    Key = 0;
    KeyChar = 0;
  }
}

bool TViewerForm::HandleShortcut(uint16_t Key, char16_t KeyChar, Fmx::TShiftState Shift) {
  if (Key == vkF3) {
    if (Shift.Contains(Fmx::ssShift))
      PreviousMatch();
    else
      NextMatch();
    return true;
  }
  if (!Shift.Contains(Fmx::ssCtrl))
    return false;
  const bool InTextBox = dynamic_cast<Fmx::TEdit*>(GetFocused()) != nullptr;
  switch (Key) {
  case u'F':
    FSearchBox->SetFocus();
    FSearchBox->SelectAll();
    return true;
  case u'G':
    FPageBox->SetFocus();
    FPageBox->SelectAll();
    return true;
  case u'S':
    if (Shift.Contains(Fmx::ssShift)) {
      if (FPdf)
        ShowPrompt(TPromptKind::SaveAs, u"Save as:", u"");
    } else {
      Save();
    }
    return true;
  case u'R':
    Rotate();
    return true;
  case u'O':
    SetOutlineVisible(!GetOutlineVisible());
    return true;
  case u'0':
    FitWidth();
    return true;
  case Fmx::vkEqual:
  case Fmx::vkAdd:
    ZoomIn();
    return true;
  case Fmx::vkMinus:
  case Fmx::vkSubtract:
    ZoomOut();
    return true;
  case u'C':
    // A text box copies its own selection; a form field its own text.
    if (InTextBox || !HasSelection())
      return false;
    CopySelection();
    return true;
  default:
    break;
  }
  (void)KeyChar;
  return false;
}

bool TViewerForm::HandleNavigationKey(uint16_t Key, char16_t KeyChar, Fmx::TShiftState Shift) {
  const float Page = std::max(LineStep, FBox->GetHeight() - LineStep);
  switch (Key) {
  case Fmx::vkNext:
    ScrollBy(0, Page);
    return true;
  case Fmx::vkPrior:
    ScrollBy(0, -Page);
    return true;
  case Fmx::vkSpace:
    ScrollBy(0, Shift.Contains(Fmx::ssShift) ? -Page : Page);
    return true;
  case Fmx::vkDown:
    ScrollBy(0, LineStep);
    return true;
  case Fmx::vkUp:
    ScrollBy(0, -LineStep);
    return true;
  case Fmx::vkRight:
    ScrollBy(LineStep, 0);
    return true;
  case Fmx::vkLeft:
    ScrollBy(-LineStep, 0);
    return true;
  case Fmx::vkHome:
    GoToPage(1);
    return true;
  case Fmx::vkEnd:
    ScrollTo(FBox->GetViewportPosition().X, FLayout.ContentHeight);
    if (FPdf)
      FCurrentPage = GetPageCount();
    UpdatePageBox();
    UpdateStatus();
    return true;
  case Fmx::vkEscape:
    ClearSelection();
    ClearMessage();
    HidePrompt();
    return true;
  default:
    break;
  }
  // The typed character, so that the key's own event does not type it into
  // the box as well.
  if (KeyChar == u'g' && !Shift.Contains(Fmx::ssCtrl)) {
    FPageBox->SetFocus();
    FPageBox->SelectAll();
    return true;
  }
  return false;
}

} // namespace FpdfView
