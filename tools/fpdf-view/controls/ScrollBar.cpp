/*
 * Draws and drives a scroll bar along one axis of a scroll box: the length helpers read sizes
 * along that axis, GetThumbRect turns them into a thumb sized to the visible share, and mouse
 * input maps thumb positions back to viewport positions through MoveViewportTo, which repaints and
 * raises OnScrolled.
 */
#include "controls/ScrollBar.hpp"

#include "controls/FilledPanel.hpp"

#include <algorithm>
#include <cmath>

namespace FpdfView {

namespace {

constexpr float MinThumb = 24;
constexpr Fmx::TAlphaColor TrackColor = 0xFF3C3F43;
constexpr Fmx::TAlphaColor ThumbColor = 0xFFA0A4A8;

} // namespace

TViewerScrollBar::TViewerScrollBar(Fmx::TComponent* Owner, Fmx::TScrollBox& Box,
                                   TScrollOrientation Orientation)
    : Fmx::TControl(Owner), FBox(Box), FOrientation(Orientation) {}

float TViewerScrollBar::ContentLength() const {
  return IsVertical() ? FBox.GetContentSize().Y : FBox.GetContentSize().X;
}

float TViewerScrollBar::ViewportLength() const {
  return IsVertical() ? FBox.GetHeight() : FBox.GetWidth();
}

float TViewerScrollBar::TrackLength() const { return IsVertical() ? GetHeight() : GetWidth(); }

float TViewerScrollBar::ViewportStart() const {
  return IsVertical() ? FBox.GetViewportPosition().Y : FBox.GetViewportPosition().X;
}

bool TViewerScrollBar::IsNeeded() const { return ContentLength() > ViewportLength(); }

Fmx::TRectF TViewerScrollBar::GetThumbRect() const {
  const float Content = ContentLength();
  const float Viewport = ViewportLength();
  const float Track = TrackLength();
  if (!(Content > Viewport) || Track <= 0)
    return {};
  // Example: track 400, viewport 500 and content 2000 give a thumb 100 long; it never drops below
  // 24 unless the track is shorter.
  const float Length = std::clamp(Track * Viewport / Content, std::min(MinThumb, Track), Track);
  const float Range = Content - Viewport;
  // The thumb's free travel is scaled by how far the viewport is through its range: with the
  // numbers above, viewport at 750 of 1500 puts the thumb at 0.5 × 300 = 150.
  const float Start = (Track - Length) * std::clamp(ViewportStart() / Range, 0.0f, 1.0f);
  if (IsVertical())
    return {2, Start, GetWidth() - 2, Start + Length};
  return {Start, 2, Start + Length, GetHeight() - 2};
}

void TViewerScrollBar::Paint() {
  Fmx::TCanvas* Canvas = GetCanvas();
  if (!Canvas)
    return;
  FillRectangle(*Canvas, GetLocalRect(), TrackColor);
  const Fmx::TRectF Thumb = GetThumbRect();
  if (!Thumb.IsEmpty())
    FillRectangle(*Canvas, Thumb, ThumbColor, 3);
}

void TViewerScrollBar::MoveViewportTo(float Start) {
  const Fmx::TPointF At = FBox.GetViewportPosition();
  FBox.SetViewportPosition(IsVertical() ? Fmx::TPointF{At.X, Start} : Fmx::TPointF{Start, At.Y});
  Repaint();
  if (FOnScrolled)
    FOnScrolled(this);
}

void TViewerScrollBar::ScrollTo(float ThumbStart) {
  const Fmx::TRectF Thumb = GetThumbRect();
  const float Free = TrackLength() - (IsVertical() ? Thumb.Height() : Thumb.Width());
  // Nothing moves when the content fits or the thumb fills the track, which also keeps Free from
  // being a zero divisor.
  if (Thumb.IsEmpty() || Free <= 0)
    return;
  const float Fraction = std::clamp(ThumbStart / Free, 0.0f, 1.0f);
  // The inverse of GetThumbRect: thumb start 150 of 300 free is 0.5 of range 1500, so the viewport
  // goes to 750.
  MoveViewportTo(std::round(Fraction * (ContentLength() - ViewportLength())));
}

void TViewerScrollBar::MouseDown(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X,
                                 float Y) {
  Fmx::TControl::MouseDown(Button, Shift, X, Y);
  if (Button != Fmx::mbLeft)
    return;
  const Fmx::TRectF Thumb = GetThumbRect();
  if (Thumb.IsEmpty())
    return;
  const float At = IsVertical() ? Y : X;
  const float ThumbStart = IsVertical() ? Thumb.Top : Thumb.Left;
  const float ThumbEnd = IsVertical() ? Thumb.Bottom : Thumb.Right;
  if (At >= ThumbStart && At < ThumbEnd) {
    FDragging = true;
    // Keeping the offset inside the thumb holds the same thumb point under the cursor while
    // dragging.
    FGrip = At - ThumbStart;
    return;
  }
  // The track pages by one viewport less a little overlap.
  const float Page = std::max(1.0f, ViewportLength() - 40);
  // A click before the thumb pages back, after it forward; a 500-long viewport pages by 460.
  MoveViewportTo(ViewportStart() + (At < ThumbStart ? -Page : Page));
}

void TViewerScrollBar::MouseMove(Fmx::TShiftState Shift, float X, float Y) {
  Fmx::TControl::MouseMove(Shift, X, Y);
  const float At = IsVertical() ? Y : X;
  if (FDragging && std::isfinite(At))
    ScrollTo(At - FGrip);
}

void TViewerScrollBar::MouseUp(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) {
  // Cleared before the base handler, so a release of any button ends a drag.
  FDragging = false;
  Fmx::TControl::MouseUp(Button, Shift, X, Y);
}

} // namespace FpdfView
