// The mouse over the pages: links (followed on release), text selection
// with the left button, panning with the middle one, and what the status
// line says is under the mouse. Form fields get the mouse through the view
// itself.
#include "ViewerForm.hpp"

#include "PageView.hpp"
#include "Widgets.hpp"

#include <Fmx/Platform.hpp>

#include <algorithm>
#include <cmath>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// Characters within this many units of the mouse count as under it.
constexpr double TextTolerance = 4;
// While selecting, the nearest character further away still counts.
constexpr double DragTolerance = 24;

// The device point of a view position; false for positions no device
// point has.
bool DevicePoint(float X, float Y, int32_t& DeviceX, int32_t& DeviceY) {
  // The test also fails for NaN, since every comparison with NaN is false. It keeps the cast to
  // int32_t in range.
  if (!(X > -1e6f && X < 1e6f && Y > -1e6f && Y < 1e6f))
    return false;
  // The floor, not truncation, maps -0.5 to -1, so a point just left of or above the page stays
  // off it.
  DeviceX = static_cast<int32_t>(std::floor(X));
  DeviceY = static_cast<int32_t>(std::floor(Y));
  return true;
}

} // namespace

void TViewerForm::HookPageInput(TPageView& View, int Index) {
  TPageView* Target = &View;
  // The handlers keep a raw pointer to the view, so they depend on the view living as long as they
  // can fire.
  View.SetOnMouseDown([this, Target, Index](Fmx::TObject*, Fmx::TMouseButton Button,
                                            Fmx::TShiftState Shift, float X, float Y) {
    PageMouseDown(*Target, Index, Button, Shift, X, Y);
  });
  View.SetOnMouseMove(
      [this, Target, Index](Fmx::TObject*, Fmx::TShiftState Shift, float X, float Y) {
        PageMouseMove(*Target, Index, Shift, X, Y);
      });
  View.SetOnMouseUp([this, Target, Index](Fmx::TObject*, Fmx::TMouseButton Button,
                                          Fmx::TShiftState Shift, float X, float Y) {
    PageMouseUp(*Target, Index, Button, Shift, X, Y);
  });
  // Reached only when no text field of the page is being edited.
  View.SetOnKeyDown(
      [this](Fmx::TObject*, uint16_t& Key, char16_t& KeyChar, Fmx::TShiftState Shift) {
        // Setting Key to 0 marks the key as used up once navigation has handled it.
        if (HandleNavigationKey(Key, KeyChar, Shift))
          Key = 0;
      });
}

void TViewerForm::StartPan(Fmx::TControl& Control, float X, float Y) {
  FPanning = true;
  // Absolute coordinates are used because the view under the mouse moves with the viewport while
  // panning; local ones would shift under the drag.
  FPanStart = Control.LocalToAbsolute({X, Y});
  FPanViewport = FBox->GetViewportPosition();
}

void TViewerForm::PageMouseDown(TPageView& View, int Index, Fmx::TMouseButton Button,
                                Fmx::TShiftState, float X, float Y) {
  // This is reset on every press, so a link press from an earlier click can never make a later
  // release follow a link.
  FPressOnLink = false;
  if (Button == Fmx::mbMiddle) {
    StartPan(View, X, Y);
    return;
  }
  // Only a left press on a loaded page goes on; a right press does nothing here.
  if (Button != Fmx::mbLeft || !View.GetActive())
    return;
  // Any left press drops the old selection, even one that lands on a link or a form field.
  ClearSelection();
  int32_t DeviceX = 0, DeviceY = 0;
  if (!DevicePoint(X, Y, DeviceX, DeviceY))
    return;
  try {
    // A press on a link only marks it; the link is followed on release in PageMouseUp, and only if
    // the release is also over a link.
    if (View.LinkAnnotationAtPos(DeviceX, DeviceY) >= 0 ||
        View.WebLinkAtPos(DeviceX, DeviceY) >= 0) {
      FPressOnLink = true;
      return;
    }
    // The engine's form layer has the press already.
    if (View.GetHasFormFieldAt(DeviceX, DeviceY))
      return;
    FSelecting = true;
    FSelectionPage = Index;
    // With no character near, the start is negative; PageMouseMove then takes the first character
    // the drag reaches as the start.
    FSelectionStart = View.CharacterIndexAtPos(DeviceX, DeviceY, TextTolerance, TextTolerance);
    FSelectionEnd = FSelectionStart;
  } catch (const Fmx::Exception& Error) {
    ShowMessage(Error.Message());
  }
  Invalidate();
}

void TViewerForm::PageMouseMove(TPageView& View, int Index, Fmx::TShiftState, float X, float Y) {
  if (FPanning) {
    const Fmx::TPointF At = View.LocalToAbsolute({X, Y});
    // The viewport moves against the mouse: starting at viewport Y 500, dragging down 40 scrolls
    // to Y 460, so the content follows the hand.
    ScrollTo(FPanViewport.X - (At.X - FPanStart.X), FPanViewport.Y - (At.Y - FPanStart.Y));
    return;
  }
  int32_t DeviceX = 0, DeviceY = 0;
  if (!View.GetActive() || !DevicePoint(X, Y, DeviceX, DeviceY))
    return;
  // Moving over a page other than the one the selection began on neither extends it nor shows
  // hover text.
  if (FSelecting && FSelectionPage == Index) {
    try {
      // The wider tolerance lets a drag through gaps between words and lines still reach a
      // character.
      const int Character =
          View.CharacterIndexAtPos(DeviceX, DeviceY, DragTolerance, DragTolerance);
      if (Character >= 0) {
        if (FSelectionStart < 0)
          FSelectionStart = Character;
        FSelectionEnd = Character;
        Invalidate();
      }
    } catch (const Fmx::Exception&) {
      // Nothing under the mouse.
    }
    return;
  }
  ShowHover(View, DeviceX, DeviceY);
}

void TViewerForm::PageMouseUp(TPageView& View, int, Fmx::TMouseButton Button, Fmx::TShiftState,
                              float X, float Y) {
  // Any button release ends panning.
  FPanning = false;
  if (FSelecting) {
    FSelecting = false;
    // The range is inclusive: a start of 10 and an end of 4 reports 7 characters.
    if (HasSelection())
      SetNote(Number(std::abs(FSelectionEnd - FSelectionStart) + 1) +
              u" characters selected (Ctrl+C copies)");
  }
  int32_t DeviceX = 0, DeviceY = 0;
  // If the release is not over a link, FollowLinkAt returns false and nothing happens.
  if (Button == Fmx::mbLeft && FPressOnLink && View.GetActive() &&
      DevicePoint(X, Y, DeviceX, DeviceY)) {
    FPressOnLink = false;
    try {
      FollowLinkAt(View, DeviceX, DeviceY);
    } catch (const Fmx::Exception& Error) {
      ShowMessage(Error.Message());
    }
  }
}

bool TViewerForm::FollowLinkAt(TPageView& View, int X, int Y) {
  // Link targets are copied to the clipboard rather than opened; with no clipboard service they
  // are only shown in the status line.
  auto Copy = [this](const Fmx::UnicodeString& Url) {
    if (auto* Clipboard = Fmx::TPlatformServices::Current()
                              .SupportsPlatformService<Fmx::IFMXClipboardService>()) {
      Clipboard->SetClipboardText(Url);
      SetNote(u"Link copied: " + Url);
    } else {
      SetNote(u"Link: " + Url);
    }
  };
  const int Link = View.LinkAnnotationAtPos(X, Y);
  if (Link >= 0) {
    const TLinkAnnotation Annotation = View.GetLinkAnnotation(Link);
    if (Annotation.Action == acUri && !Annotation.ActionPath.empty()) {
      Copy(Annotation.ActionPath);
      return true;
    }
    // The destination comes from the link itself, or else from its GoTo action.
    FPDF_DEST Dest = FPDFLink_GetDest(FPdf->GetDocument(), Annotation.Handle);
    if (!Dest && Annotation.Action == acGoto)
      Dest = FPDFAction_GetDest(FPdf->GetDocument(), FPDFLink_GetAction(Annotation.Handle));
    const int Page =
        Annotation.PageNumber > 0 ? Annotation.PageNumber : Annotation.ActionPageNumber;
    // A page outside 1 to the page count falls through to the checks below.
    if (Page >= 1 && Page <= GetPageCount()) {
      FPDF_BOOL HasX = 0, HasY = 0, HasZoom = 0;
      FS_FLOAT DestX = 0, DestY = 0, Zoom = 0;
      // The viewer scrolls to a point only when the destination gives a Y; a missing X becomes 0,
      // the page's left edge.
      if (Dest && FPDFDest_GetLocationInPage(Dest, &HasX, &HasY, &HasZoom, &DestX, &DestY, &Zoom) &&
          HasY)
        GoToPagePoint(Page, HasX ? DestX : 0, DestY);
      else
        GoToPage(Page);
      SetNote(u"Went to page " + Number(Page));
      return true;
    }
    // A link with an action path but no page in range is reported, not followed.
    if (!Annotation.ActionPath.empty()) {
      SetNote(u"Not followed: " + Annotation.ActionPath);
      return true;
    }
  }
  // Reached when no link annotation is under the point, or when the one found had neither a usable
  // page nor a path.
  const int Web = View.WebLinkAtPos(X, Y);
  if (Web >= 0) {
    Copy(View.GetWebLink(Web).Url);
    return true;
  }
  // False means nothing under the point could be followed.
  return false;
}

void TViewerForm::ShowHover(TPageView& View, int X, int Y) {
  Fmx::TCursor Cursor = Fmx::TCursor::crDefault;
  Fmx::UnicodeString Hover;
  try {
    const int Link = View.LinkAnnotationAtPos(X, Y);
    // Web links are asked for only when no link annotation is there, so an annotation wins where
    // both overlap.
    const int Web = Link < 0 ? View.WebLinkAtPos(X, Y) : -1;
    if (Link >= 0) {
      Cursor = Fmx::TCursor::crHandPoint;
      const TLinkAnnotation Annotation = View.GetLinkAnnotation(Link);
      const int Page =
          Annotation.PageNumber > 0 ? Annotation.PageNumber : Annotation.ActionPageNumber;
      // The hover text is the action path if there is one, else the target page, else just "Link".
      Hover = !Annotation.ActionPath.empty() ? Annotation.ActionPath
              : Page > 0                     ? u"Link to page " + Number(Page)
                                             : u"Link";
    } else if (Web >= 0) {
      Cursor = Fmx::TCursor::crHandPoint;
      Hover = View.GetWebLink(Web).Url;
    } else if (View.GetHasFormFieldAt(X, Y)) {
      const TPdfFormFieldInfo Info = View.GetFormFieldInfoAt(X, Y);
      // Text fields and combo boxes take typing and get the I-beam; every other field gets the
      // hand.
      Cursor = Info.FieldType == fiTextField || Info.FieldType == fiComboBox
                   ? Fmx::TCursor::crIBeam
                   : Fmx::TCursor::crHandPoint;
      Hover = u"Field " + Info.Name;
    } else if (View.CharacterIndexAtPos(X, Y, TextTolerance, TextTolerance) >= 0) {
      Cursor = Fmx::TCursor::crIBeam;
      Hover = u"text";
    }
  } catch (const Fmx::Exception&) {
    // A page that cannot answer shows nothing under the mouse.
  }
  View.SetCursor(Cursor);
  // The status is rebuilt only when the hover text changes, so moving within one item does no
  // work.
  if (Hover != FHover) {
    FHover = Hover;
    UpdateStatus();
  }
}

Fmx::UnicodeString TViewerForm::GetSelectedText() {
  TPageView* View = GetPageView(FSelectionPage);
  // A selection whose end never reached a character gives no text.
  if (!View || !View->GetActive() || !HasSelection() || FSelectionEnd < 0)
    return {};
  const int Low = std::min(FSelectionStart, FSelectionEnd);
  const int High = std::max(FSelectionStart, FSelectionEnd);
  // The range is inclusive: a start of 10 and an end of 4 read Text(4, 7).
  return View->Text(Low, High - Low + 1);
}

bool TViewerForm::CopySelection() {
  const Fmx::UnicodeString Text = GetSelectedText();
  auto* Clipboard =
      Fmx::TPlatformServices::Current().SupportsPlatformService<Fmx::IFMXClipboardService>();
  // When there is no text or no clipboard, the clipboard is left as it was and the result is
  // false.
  if (Text.empty() || !Clipboard)
    return false;
  Clipboard->SetClipboardText(Text);
  // The count reported is the length of the copied text, not the width of the index range.
  SetNote(u"Copied " + Number(static_cast<int>(Text.size())) + u" characters");
  return true;
}

void TViewerForm::ClearSelection() {
  // With no selection page there is nothing to clear, and no redraw follows.
  if (FSelectionPage < 0)
    return;
  FSelectionPage = FSelectionStart = FSelectionEnd = -1;
  FSelecting = false;
  Invalidate();
}

} // namespace FpdfView
