// The view's painting: the visible window of its page rendered at the
// screen's scale and drawn one to one, and its own render methods.
#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include <Fmx/Forms.hpp>

#include "engine/Checks.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmont::FireMonkey::PDFium {

namespace {

// The dashed outline a designer sees around the view; it is never drawn at run time.
constexpr Fmx::TAlphaColor DesignFrameColor = 0xA0909090;

// trunc(Scale x Length) in double. A view too large for the engine's 32-bit
// device coordinates (or a scale that is no number) cannot be laid out.
int32_t DevicePixels(double Scale, float Length) {
  // Scale 1.5 and length 201 give 301.5, truncated to 301; scale 2 and a visible left edge of
  // 40.25 give 80.
  double Pixels = std::trunc(Scale * static_cast<double>(Length));
  // Written so that NaN fails too.
  if (!(Pixels >= std::numeric_limits<int32_t>::min() &&
        Pixels <= std::numeric_limits<int32_t>::max()))
    Detail::RaiseError(u"Incorrect tile");
  return static_cast<int32_t>(Pixels);
}

// The part of the view that its parent shows, in the view's coordinates;
// empty when none does.
Fmx::TRectF VisibleArea(const Fmx::TControl& View) {
  Fmx::TRectF Local = View.GetLocalRect();
  Fmx::TRectF Shown;
  // A parent's clip rectangle and a form's client rectangle are in the parent's coordinates; with
  // neither, the whole view counts as shown.
  if (const Fmx::TControl* Parent = View.GetParentControl())
    Shown = Parent->GetClipRect();
  else if (const auto* Form = dynamic_cast<const Fmx::TCommonCustomForm*>(View.GetParent()))
    Shown = Form->GetClientRect();
  else
    return Local;
  // Moving into the view's coordinates: a view at (10, 20) under a clip of (0, 0, 100, 100) sees
  // (-10, -20, 90, 80), which is then cut to its own bounds.
  const Fmx::TPointF Position = View.GetPosition();
  Shown.Offset(-Position.X, -Position.Y);
  return Fmx::TRectF::Intersect(Shown, Local);
}

} // namespace

void TFPdfView::Paint() {
  Fmx::TCanvas* Canvas = GetCanvas();
  if (IsDesigning() && !GetLocked() && !GetInPaintTo() && Canvas) {
    Fmx::TRectF Frame = GetLocalRect();
    // Half a unit inside each edge, so the dashed line lies on pixel centres within the view.
    Frame = {Frame.Left + 0.5f, Frame.Top + 0.5f, Frame.Right - 0.5f, Frame.Bottom - 0.5f};
    Canvas->DrawDashRect(Frame, 0, 0, Fmx::AllCorners, GetAbsoluteOpacity(), DesignFrameColor);
  }
  if (!IsDesigning() && GetActive() && Canvas) {
    Fmx::TRectF Visible = VisibleArea(*this);
    // When nothing is shown, no tile is rendered and the paint handler is skipped too.
    if (Visible.IsEmpty())
      return;
    const double Scale = FScale;
    // The whole view's size at screen scale is the size the page is rendered at, and the tile is
    // only the visible window of it: a view of 300 by 400 at scale 2 renders a 600 by 800 page and
    // fetches just the shown part.
    int32_t RenderWidth = DevicePixels(Scale, GetWidth());
    int32_t RenderHeight = DevicePixels(Scale, GetHeight());
    std::unique_ptr<Fmx::TBitmap> Tile =
        RenderTile(DevicePixels(Scale, Visible.Left), DevicePixels(Scale, Visible.Top),
                   DevicePixels(Scale, Visible.Width()), DevicePixels(Scale, Visible.Height()),
                   RenderWidth, RenderHeight, FRotation, FOptions);
    if (Tile) {
      Fmx::TRectF Source{0, 0, static_cast<float>(Tile->GetWidth()),
                         static_cast<float>(Tile->GetHeight())};
      // The whole tile is stretched onto the visible area in logical units; at the screen's scale
      // that is one bitmap pixel to one screen pixel.
      Canvas->DrawBitmap(*Tile, Source, Visible, 1.0f, true);
    }
  }
  // Runs after the page is drawn, so the handler draws over it; it also runs at design time, and
  // it may receive a nil canvas.
  if (FOnPaint)
    FOnPaint(this, Canvas);
}

std::unique_ptr<Fmx::TBitmap> TFPdfView::RenderPage(int32_t X, int32_t Y, int32_t Width,
                                                    int32_t Height, TRotation Rotation,
                                                    TRenderOptions Options) {
  CheckActive();
  return std::unique_ptr<Fmx::TBitmap>(PDFium::RenderPage(
      GetFormHandle(), nullptr, FPage, X, Y, Width, Height, Rotation, Options, FColor));
}

void TFPdfView::RenderPage(Fmx::TBitmap* Bitmap, int32_t X, int32_t Y, int32_t Width,
                           int32_t Height, TRotation Rotation, TRenderOptions Options) {
  CheckActive();
  // The activity check raises even when no bitmap is given; a nil bitmap is then ignored.
  if (Bitmap)
    PDFium::RenderPage(GetFormHandle(), Bitmap, FPage, X, Y, Width, Height, Rotation, Options,
                       FColor);
}

std::unique_ptr<Fmx::TBitmap> TFPdfView::RenderTile(int32_t X, int32_t Y, int32_t Width,
                                                    int32_t Height, int32_t RenderWidth,
                                                    int32_t RenderHeight, TRotation Rotation,
                                                    TRenderOptions Options) {
  CheckActive();
  return std::unique_ptr<Fmx::TBitmap>(PDFium::RenderTile(GetFormHandle(), nullptr, FPage, X, Y,
                                                          Width, Height, RenderWidth, RenderHeight,
                                                          Rotation, Options, FColor));
}

void TFPdfView::RenderTile(Fmx::TBitmap* Bitmap, int32_t X, int32_t Y, int32_t Width,
                           int32_t Height, int32_t RenderWidth, int32_t RenderHeight,
                           TRotation Rotation, TRenderOptions Options) {
  CheckActive();
  if (Bitmap)
    PDFium::RenderTile(GetFormHandle(), Bitmap, FPage, X, Y, Width, Height, RenderWidth,
                       RenderHeight, Rotation, Options, FColor);
}

} // namespace Velmont::FireMonkey::PDFium
