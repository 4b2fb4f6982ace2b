// The mouse over the pages and the grey around them: links (followed on
// release), text selection with the left button (a drag, or a double click
// for a word and a triple click for a line), panning with the middle
// one (or the left on the grey), what the status line says is under the
// mouse, and Ctrl+wheel zooming around it. Form fields get the mouse
// through the view itself.
#include "form/ViewerForm.hpp"

#include "input/Clipboard.hpp"
#include "input/PointerInfo.hpp"
#include "input/WheelZoom.hpp"

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

void TViewerForm::ConnectPage(TFPdfView& View) {
  TFPdfView* Target = &View;
  View.SetOnMouseDown([this, Target](Fmx::TObject*, Fmx::TMouseButton Button, Fmx::TShiftState,
                                     float X, float Y) { PageMouseDown(*Target, Button, X, Y); });
  View.SetOnMouseMove([this, Target](Fmx::TObject*, Fmx::TShiftState, float X, float Y) {
    PageMouseMove(*Target, X, Y);
  });
  View.SetOnMouseUp([this, Target](Fmx::TObject*, Fmx::TMouseButton Button, Fmx::TShiftState,
                                   float X, float Y) { PageMouseUp(*Target, Button, X, Y); });
  // Reached only when no text field of the page is being edited.
  View.SetOnKeyDown(
      [this](Fmx::TObject*, uint16_t& Key, char16_t& KeyChar, Fmx::TShiftState Shift) {
        if (HandleNavigationKey(Key, KeyChar, Shift))
          Key = 0;
      });
}

void TViewerForm::ConnectBackground(Fmx::TControl& Background) {
  Fmx::TControl* Target = &Background;
  Background.SetOnMouseDown([this, Target](Fmx::TObject*, Fmx::TMouseButton Button,
                                           Fmx::TShiftState, float X, float Y) {
    ClearSelection();
    FPanning->Press(Button, true, Target->LocalToAbsolute({X, Y}), FPages->GetViewportPosition());
  });
  Background.SetOnMouseMove([this, Target](Fmx::TObject*, Fmx::TShiftState, float X, float Y) {
    if (FPanning->IsActive()) {
      const Fmx::TPointF To = FPanning->ViewportAt(Target->LocalToAbsolute({X, Y}));
      ScrollPagesTo(To.X, To.Y);
    } else {
      FStatusLine->SetHover({});
      Target->SetCursor(Fmx::TCursor::crDefault);
    }
  });
  Background.SetOnMouseUp([this](Fmx::TObject*, Fmx::TMouseButton, Fmx::TShiftState, float, float) {
    FPanning->Release();
  });
}

void TViewerForm::PaintHighlights(TFPdfView& View) {
  try {
    FSearch->PaintOn(View);
    FSelection->PaintOn(View);
  } catch (const Fmx::Exception&) {
    // The page still shows; only its highlights are missing.
  }
}

void TViewerForm::PageMouseDown(TFPdfView& View, Fmx::TMouseButton Button, float X, float Y) {
  FLinks->CancelPress();
  if (FPanning->Press(Button, false, View.LocalToAbsolute({X, Y}), FPages->GetViewportPosition()))
    return;
  if (Button != Fmx::mbLeft || !View.GetActive())
    return;
  ClearSelection();
  int32_t DeviceX = 0, DeviceY = 0;
  if (!TFPdfView::PositionToDevice(X, Y, DeviceX, DeviceY))
    return;
  try {
    if (FLinks->Press(View, DeviceX, DeviceY))
      return;
    // The engine's form layer has the press already.
    if (View.GetHasFormFieldAt(DeviceX, DeviceY))
      return;
    // The form counts the presses in a row on this page.
    const int Clicks = GetClickCount();
    if (Clicks >= 2) {
      const int Selected = Clicks == 2 ? FSelection->SelectWord(View, DeviceX, DeviceY)
                                       : FSelection->SelectLine(View, DeviceX, DeviceY);
      SelectionMade(Selected);
    } else {
      FSelection->Begin(View, DeviceX, DeviceY);
    }
  } catch (const Fmx::Exception& Error) {
    ShowMessage(Error.Message());
  }
  Invalidate();
}

void TViewerForm::PageMouseMove(TFPdfView& View, float X, float Y) {
  if (FPanning->IsActive()) {
    const Fmx::TPointF To = FPanning->ViewportAt(View.LocalToAbsolute({X, Y}));
    ScrollPagesTo(To.X, To.Y);
    return;
  }
  int32_t DeviceX = 0, DeviceY = 0;
  if (!View.GetActive() || !TFPdfView::PositionToDevice(X, Y, DeviceX, DeviceY))
    return;
  if (FSelection->IsSelectingOn(View)) {
    if (FSelection->Extend(View, DeviceX, DeviceY))
      Invalidate();
    return;
  }
  const TPointerInfo Info = PointerInfoAt(View, DeviceX, DeviceY);
  View.SetCursor(Info.Cursor);
  FStatusLine->SetHover(Info.Text);
}

void TViewerForm::PageMouseUp(TFPdfView& View, Fmx::TMouseButton Button, float X, float Y) {
  FPanning->Release();
  if (FSelection->IsSelecting())
    SelectionMade(FSelection->Finish());
  int32_t DeviceX = 0, DeviceY = 0;
  if (Button == Fmx::mbLeft && FLinks->IsPressed() && View.GetActive() &&
      TFPdfView::PositionToDevice(X, Y, DeviceX, DeviceY)) {
    FLinks->CancelPress();
    try {
      FollowLink(TPageLinks::TargetAt(View, DeviceX, DeviceY));
    } catch (const Fmx::Exception& Error) {
      ShowMessage(Error.Message());
    }
  }
}

void TViewerForm::FollowLink(const TLinkTarget& Target) {
  switch (Target.Kind) {
  case TLinkKind::Page:
    if (Target.HasPoint)
      FPages->GoToDestination(Target.Page, Target.PageX, Target.PageY);
    else
      FPages->GoToPage(Target.Page);
    FStatusLine->SetNote(u"Went to page " + Fmx::IntToStr(Target.Page));
    break;
  case TLinkKind::Address:
    CopyLink(Target.Text);
    break;
  case TLinkKind::NotFollowed:
    FStatusLine->SetNote(u"Not followed: " + Target.Text);
    break;
  case TLinkKind::None:
    break;
  }
}

// Addresses are copied, never opened.
void TViewerForm::CopyLink(const Fmx::UnicodeString& Url) {
  FStatusLine->SetNote(CopyToClipboard(Url) ? u"Link copied: " + Url : u"Link: " + Url);
}

void TViewerForm::SelectionMade(int Selected) {
  if (Selected <= 0)
    return;
  FSelection->OfferAsPrimary();
  FStatusLine->SetNote(Fmx::IntToStr(Selected) + (Selected == 1 ? u" character" : u" characters") +
                       u" selected (Ctrl+C copies)");
  Invalidate();
}

bool TViewerForm::CopySelection() {
  const int Count = FSelection->Copy();
  if (Count > 0)
    FStatusLine->SetNote(u"Copied " + Fmx::IntToStr(Count) + u" characters");
  return Count > 0;
}

void TViewerForm::ClearSelection() {
  if (FSelection->Clear())
    Invalidate();
}

void TViewerForm::MouseDown(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) {
  BeginAction();
  // The back and forward buttons act wherever the mouse is and press
  // nothing under it.
  if (Button == Fmx::mbX1 || Button == Fmx::mbX2) {
    if (Button == Fmx::mbX1)
      FPages->GoBack();
    else
      FPages->GoForward();
    return;
  }
  // A press outside the toolbar's menu closes it, and goes where it was
  // aimed.
  TDropDownMenu& Menu = FToolbar->GetMenu();
  if (Menu.IsOpen() && !Menu.GetBounds().Contains({X, Y}) &&
      !FToolbar->GetMenuButton()->GetAbsoluteRect().Contains({X, Y}))
    Menu.Close();
  Fmx::TForm::MouseDown(Button, Shift, X, Y);
}

void TViewerForm::MouseUp(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) {
  // Their release would end a drag of another button.
  if (Button == Fmx::mbX1 || Button == Fmx::mbX2)
    return;
  Fmx::TForm::MouseUp(Button, Shift, X, Y);
}

void TViewerForm::MouseMove(Fmx::TShiftState Shift, float X, float Y) {
  FMousePoint = Fmx::TPointF{X, Y};
  Fmx::TForm::MouseMove(Shift, X, Y);
}

void TViewerForm::MouseWheel(Fmx::TShiftState Shift, int WheelDelta, bool& Handled) {
  BeginAction();
  // Over the open dialog the pages are out of reach.
  if (!Shift.Contains(Fmx::ssCtrl) || FFileDialog->GetVisible()) {
    Fmx::TForm::MouseWheel(Shift, WheelDelta, Handled);
    return;
  }
  Handled = true;
  if (WheelDelta == 0 || !HasDocument())
    return;
  const double Zoom = WheelZoom(FPages->GetZoom(), WheelDelta);
  if (FMousePoint)
    FPages->SetZoomAt(Zoom, FPages->AbsoluteToLocal(*FMousePoint));
  else
    FPages->SetZoom(Zoom);
}

} // namespace FpdfView
