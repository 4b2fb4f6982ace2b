// The status line, the message bar and the page box, and the form's own
// mouse handling (the wheel zooms with Ctrl around the mouse).
#include "ViewerForm.hpp"

#include "Widgets.hpp"

#include <algorithm>

#include <cmath>

namespace FpdfView {

void TViewerForm::ShowMessage(const Fmx::UnicodeString& Text) {
  FMessage = Text;
  // The two leading spaces keep the text off the bar's edge, as in UpdateStatus.
  FMessageLabel->SetText(u"  " + Text);
  if (!FMessageBar->GetVisible())
    FMessageBar->SetVisible(true);
  Invalidate();
}

void TViewerForm::ClearMessage() {
  FMessage.clear();
  if (FMessageBar->GetVisible())
    FMessageBar->SetVisible(false);
  Invalidate();
}

void TViewerForm::SetNote(const Fmx::UnicodeString& Text) {
  FNote = Text;
  UpdateStatus();
}

Fmx::UnicodeString TViewerForm::GetStatusText() const {
  // Without a document, a note replaces the drop hint.
  if (!FPdf)
    return FNote.empty() ? u"No document: drop a PDF file here" : FNote;
  Fmx::UnicodeString Text = u"Page " + Number(FCurrentPage) + u" of " + Number(GetPageCount()) +
                            u"   " + Number(static_cast<int>(std::lround(FZoom * 100))) + u"%";
  if (!FHover.empty())
    Text += u"   " + FHover;
  if (!FNote.empty())
    Text += u"   " + FNote;
  return Text;
}

void TViewerForm::UpdateStatus() {
  const Fmx::UnicodeString Text = u"  " + GetStatusText();
  // The label is set and the form redrawn only when the text actually changed.
  if (FStatusLabel && FStatusLabel->GetText() != Text) {
    FStatusLabel->SetText(Text);
    Invalidate();
  }
}

void TViewerForm::UpdatePageBox() {
  // The box is left alone while it has focus, so text being typed there is not overwritten.
  if (!FPageBox || GetFocused() == FPageBox)
    return;
  if (!FPdf || FCurrentPage < 1) {
    FPageBox->SetText(u"");
    FPageCountLabel->SetText(u"");
    return;
  }
  Fmx::UnicodeString Label;
  // With labels, the box shows the label and the count label shows the plain number: "iv" on page
  // 4 of 300 gives "iv" and "(4 / 300)".
  if (FHasPageLabels) {
    try {
      Label = FPdf->GetPageLabel(FCurrentPage);
    } catch (const Fmx::Exception&) {
    }
  }
  if (Label.empty()) {
    FPageBox->SetText(Number(FCurrentPage));
    FPageCountLabel->SetText(u"/ " + Number(GetPageCount()));
  } else {
    FPageBox->SetText(Label);
    FPageCountLabel->SetText(u"(" + Number(FCurrentPage) + u" / " + Number(GetPageCount()) + u")");
  }
}

void TViewerForm::MouseMove(Fmx::TShiftState Shift, float X, float Y) {
  // The last mouse point is kept as the anchor for Ctrl+wheel zooming.
  FMousePoint = {X, Y};
  FHasMousePoint = true;
  Fmx::TForm::MouseMove(Shift, X, Y);
}

void TViewerForm::MouseWheel(Fmx::TShiftState Shift, int WheelDelta, bool& Handled) {
  if (!Shift.Contains(Fmx::ssCtrl)) {
    Fmx::TForm::MouseWheel(Shift, WheelDelta, Handled);
    return;
  }
  Handled = true;
  if (WheelDelta == 0 || !FPdf)
    return;
  // One notch is about a tenth; larger deltas (fast wheels) go further.
  const float Notches = std::clamp(static_cast<float>(WheelDelta) / 120.0f, -10.0f, 10.0f);
  // A delta of 240 is 2 notches, giving zoom × 1.21. The clamp caps one event at 1.1^10, about
  // 2.59 times either way.
  const float Zoom = FZoom * std::pow(1.1f, Notches);
  // Before the mouse has moved over the form there is no anchor, and the zoom is applied without
  // one.
  if (FHasMousePoint)
    SetZoomAt(Zoom, FMousePoint);
  else
    SetZoom(Zoom);
}

} // namespace FpdfView
