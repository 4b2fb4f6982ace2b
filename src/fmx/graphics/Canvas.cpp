/*
 * Draws into a bitmap's pixels through a scale matrix and an integer device clip. BeginScene and
 * EndScene nest: the first maps the bitmap into FData, the last unmaps it, and every drawing call
 * first checks that a scene is open. Shapes go through ToDevice, which accepts only axis-aligned
 * matrices, and then PixelFrom turns their edges into pixel indices inside the clip. FillRect
 * fills one span per row, pulled in by the corner ellipses. Opaque spans are copied as bytes, and
 * translucent ones are blended source-over.
 */
#include <Fmx/Canvas.hpp>

#include "fmx/graphics/Blending.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Fmx {

using namespace Detail;

namespace {

// Where a row crosses the corner ellipses: how far the filled span starts
// after Left (or ends before Right) at the height of the pixel centre Y.
double CornerInset(double Y, double Top, double Bottom, double RX, double RY, bool AtTop,
                   bool AtBottom) {
  // Gives 0 outside the corner bands. Example: RX = RY = 4, Top = 0, Y = 0.5 gives DY = 0.875 and
  // an inset of 4 - 4·0.484 ≈ 2.06.
  double DY = 0;
  if (AtTop && Y < Top + RY)
    DY = (Top + RY - Y) / RY;
  else if (AtBottom && Y > Bottom - RY)
    DY = (Y - (Bottom - RY)) / RY;
  else
    return 0;
  // DY can reach 1 or more only at the band's far edge or beyond; this branch also keeps the
  // square root's argument from going negative.
  return DY >= 1 ? RX : RX - RX * std::sqrt(1 - DY * DY);
}

} // namespace

// The clip starts as the whole bitmap, and the matrix scales logical units to device pixels.
TCanvas::TCanvas(TBitmap& Bitmap, float Scale)
    : FBitmap(Bitmap), FScale(Scale),
      FMatrix(TMatrix::CreateScaling(Scale, Scale)), FClip{0, 0, Bitmap.GetWidth(),
                                                           Bitmap.GetHeight()} {
  // NaN, infinite, zero and negative scales are rejected here rather than producing NaN or
  // collapsed shapes later.
  if (!std::isfinite(Scale) || Scale <= 0)
    throw ECanvasError(u"Canvas scale must be a finite number above 0");
}

TCanvas::~TCanvas() {
  // A scene left open still releases its mapping.
  if (FSceneDepth > 0)
    FBitmap.Unmap(FData);
}

bool TCanvas::BeginScene() {
  // Only the outermost call maps; nested calls just count. A failed map leaves the depth at 0.
  if (FSceneDepth == 0 && !FBitmap.Map(TMapAccess::ReadWrite, FData))
    return false;
  ++FSceneDepth;
  return true;
}

void TCanvas::EndScene() {
  // An unmatched EndScene is ignored rather than driving the depth negative.
  if (FSceneDepth > 0 && --FSceneDepth == 0)
    FBitmap.Unmap(FData);
}

void TCanvas::CheckScene() const {
  if (FSceneDepth == 0)
    throw ECanvasError(u"Canvas drawing outside BeginScene and EndScene");
}

TRect TCanvas::DrawableClip() const {
  // FData is filled only during a scene, so this is meaningful only after BeginScene.
  return TRect::Intersect(FClip, {0, 0, FData.Width, FData.Height});
}

TRectF TCanvas::ToDevice(const TRectF& Rect) const {
  // The span filler below works along the axes only, so rotation and skew are refused.
  if (FMatrix.M12 != 0 || FMatrix.M21 != 0)
    throw ECanvasError(u"Canvas draws axis-aligned shapes only: the matrix rotates or skews");
  if (IsNaN(Rect))
    throw ECanvasError(u"Canvas coordinates are not a number");
  // Each axis on its own: an infinite edge times a zero entry is no number.
  const float X0 = Rect.Left * FMatrix.M11 + FMatrix.M31;
  const float X1 = Rect.Right * FMatrix.M11 + FMatrix.M31;
  const float Y0 = Rect.Top * FMatrix.M22 + FMatrix.M32;
  const float Y1 = Rect.Bottom * FMatrix.M22 + FMatrix.M32;
  // For example, an infinite edge times a zero scale entry becomes NaN.
  if (IsNaN({X0, Y0, X1, Y1}))
    throw ECanvasError(u"Canvas matrix maps coordinates to no number");
  // A negative scale swaps the edges, so they are put back in order.
  return {std::min(X0, X1), std::min(Y0, Y1), std::max(X0, X1), std::max(Y0, Y1)};
}

void TCanvas::SetClip(const TRect& DeviceRect) {
  FClip = TRect::Intersect(DeviceRect, {0, 0, FBitmap.GetWidth(), FBitmap.GetHeight()});
}

void TCanvas::IntersectClipRect(const TRectF& Rect) {
  const TRectF Device = ToDevice(Rect);
  // Each edge is clamped into the current clip, so the clip can only shrink. Example: an edge at
  // 2.3 gives ceil(1.8) = 2, the first pixel whose centre is 2.5.
  const TRect Pixels{PixelFrom(Device.Left, FClip.Left, FClip.Right),
                     PixelFrom(Device.Top, FClip.Top, FClip.Bottom),
                     PixelFrom(Device.Right, FClip.Left, FClip.Right),
                     PixelFrom(Device.Bottom, FClip.Top, FClip.Bottom)};
  FClip = TRect::Intersect(FClip, Pixels);
}

void TCanvas::RestoreState(const TCanvasSaveState& State) {
  FMatrix = State.Matrix;
  // Going through SetClip re-bounds a saved clip to the bitmap's current size.
  SetClip(State.Clip);
}

void TCanvas::Clear(TAlphaColor Color) {
  CheckScene();
  // The matrix and the brush are ignored; every pixel in the clip is replaced, not blended.
  FillArea(FData, DrawableClip(), Color);
}

void TCanvas::FillRect(const TRectF& Rect, float XRadius, float YRadius, TCorners Corners,
                       float Opacity) {
  CheckScene();
  if (std::isnan(XRadius) || std::isnan(YRadius) || std::isnan(Opacity))
    throw ECanvasError(u"Canvas radius or opacity is not a number");
  const TRectF Device = ToDevice(Rect);
  // ToDevice runs first, so bad coordinates throw even when there is no brush.
  if (FFill.GetKind() == TBrushKind::None)
    return;
  TRgba Color = ToRgba(FFill.GetColor());
  // Example: alpha 200 at opacity 0.5 (byte 128) gives 100.
  Color.A = MulDiv255(Color.A, OpacityByte(Opacity));
  const TRect Clip = DrawableClip();
  const int Top = PixelFrom(Device.Top, Clip.Top, Clip.Bottom);
  const int Bottom = PixelFrom(Device.Bottom, Clip.Top, Clip.Bottom);
  if (Color.A == 0 || Top >= Bottom)
    return;

  // Radii in device pixels, each at most half the side it rounds.
  const double RX =
      std::min(std::abs(static_cast<double>(XRadius) * FMatrix.M11), Device.Width() / 2.0);
  const double RY =
      std::min(std::abs(static_cast<double>(YRadius) * FMatrix.M22), Device.Height() / 2.0);
  // An infinite device side can make a radius infinite; that case falls back to square corners.
  const bool Rounded =
      RX > 0 && RY > 0 && std::isfinite(RX) && std::isfinite(RY) && !Corners.Empty();
  const TChannelOrder Order = ChannelOrderOf(FData.PixelFormat);
  uint8_t Bytes[4];
  StoreBytes(Bytes, Order, Color);

  for (int Y = Top; Y < Bottom; ++Y) {
    double Left = Device.Left;
    double Right = Device.Right;
    if (Rounded) {
      // Insets are sampled at the pixel centre, matching how PixelFrom picks pixels.
      const double Centre = Y + 0.5;
      Left +=
          CornerInset(Centre, Device.Top, Device.Bottom, RX, RY, Corners.Contains(TCorner::TopLeft),
                      Corners.Contains(TCorner::BottomLeft));
      Right -=
          CornerInset(Centre, Device.Top, Device.Bottom, RX, RY,
                      Corners.Contains(TCorner::TopRight), Corners.Contains(TCorner::BottomRight));
    }
    // Both ends are clamped to the clip, so writes stay inside it; From >= To draws nothing.
    const int From = PixelFrom(Left, Clip.Left, Clip.Right);
    const int To = PixelFrom(Right, Clip.Left, Clip.Right);
    uint8_t* Row = static_cast<uint8_t*>(FData.GetScanline(Y));
    // This gives the same result as BlendOver's opaque branch, without a call per pixel.
    if (Color.A == 255) {
      for (int X = From; X < To; ++X)
        std::memcpy(Row + X * 4, Bytes, 4);
    } else {
      for (int X = From; X < To; ++X)
        BlendOver(Row + X * 4, Order, Color);
    }
  }
}

} // namespace Fmx
