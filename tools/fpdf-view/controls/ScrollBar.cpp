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

TViewerScrollBar::TViewerScrollBar(Fmx::TComponent* Owner, Fmx::TScrollBox& Box)
    : Fmx::TControl(Owner), FBox(Box) {}

Fmx::TRectF TViewerScrollBar::GetThumbRect() const {
  const float Content = FBox.GetContentSize().Y;
  const float Viewport = FBox.GetHeight();
  const float Track = GetHeight();
  if (!(Content > Viewport) || Track <= 0)
    return {};
  const float Length = std::clamp(Track * Viewport / Content, std::min(MinThumb, Track), Track);
  const float Range = Content - Viewport;
  const float Top = (Track - Length) * std::clamp(FBox.GetViewportPosition().Y / Range, 0.0f, 1.0f);
  return {2, Top, GetWidth() - 2, Top + Length};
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

void TViewerScrollBar::ScrollTo(float Top) {
  const float Content = FBox.GetContentSize().Y;
  const Fmx::TRectF Thumb = GetThumbRect();
  const float Free = GetHeight() - Thumb.Height();
  if (Thumb.IsEmpty() || Free <= 0)
    return;
  const float Fraction = std::clamp(Top / Free, 0.0f, 1.0f);
  FBox.SetViewportPosition(
      {FBox.GetViewportPosition().X, std::round(Fraction * (Content - FBox.GetHeight()))});
  Repaint();
  if (FOnScrolled)
    FOnScrolled(this);
}

void TViewerScrollBar::MouseDown(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X,
                                 float Y) {
  Fmx::TControl::MouseDown(Button, Shift, X, Y);
  if (Button != Fmx::mbLeft)
    return;
  const Fmx::TRectF Thumb = GetThumbRect();
  if (Thumb.IsEmpty())
    return;
  if (Y >= Thumb.Top && Y < Thumb.Bottom) {
    FDragging = true;
    FGrip = Y - Thumb.Top;
    return;
  }
  // The track pages by one viewport less a little overlap.
  const float Page = std::max(1.0f, FBox.GetHeight() - 40);
  const Fmx::TPointF At = FBox.GetViewportPosition();
  FBox.SetViewportPosition({At.X, At.Y + (Y < Thumb.Top ? -Page : Page)});
  Repaint();
  if (FOnScrolled)
    FOnScrolled(this);
}

void TViewerScrollBar::MouseMove(Fmx::TShiftState Shift, float X, float Y) {
  Fmx::TControl::MouseMove(Shift, X, Y);
  if (FDragging && std::isfinite(Y))
    ScrollTo(Y - FGrip);
}

void TViewerScrollBar::MouseUp(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) {
  FDragging = false;
  Fmx::TControl::MouseUp(Button, Shift, X, Y);
}

} // namespace FpdfView
