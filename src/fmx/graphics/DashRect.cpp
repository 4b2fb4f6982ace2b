// TCanvas::DrawDashRect: the framework's focus and design frame, a dashed
// outline one device pixel wide.
#include <Fmx/Canvas.hpp>

#include "fmx/graphics/Blending.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Fmx {

using namespace Detail;

namespace {

// The pixels of the outline in drawing order, each once.
class TOutline {
public:
  void Add(int X, int Y) {
    if (!FPoints.empty() && FPoints.back() == TPoint{X, Y})
      return;
    FPoints.push_back({X, Y});
  }
  // A run from the last pixel to (X, Y), a pixel a step.
  void LineTo(int X, int Y) {
    for (TPoint At = FPoints.back(); At != TPoint{X, Y};) {
      At.X += X > At.X ? 1 : X < At.X ? -1 : 0;
      At.Y += Y > At.Y ? 1 : Y < At.Y ? -1 : 0;
      Add(At.X, At.Y);
    }
  }
  // A quarter of the ellipse around (CX, CY) from angle Start, a quarter turn
  // clockwise (y downwards), sampled finely enough to miss no pixel.
  void Arc(double CX, double CY, double RX, double RY, double Start) {
    const int Steps = std::max(1, static_cast<int>(std::ceil((RX + RY) * 2)));
    for (int Step = 0; Step <= Steps; ++Step) {
      const double Angle = Start + std::numbers::pi / 2 * Step / Steps;
      Add(static_cast<int>(std::lround(CX + RX * std::cos(Angle))),
          static_cast<int>(std::lround(CY + RY * std::sin(Angle))));
    }
  }
  std::vector<TPoint>& Points() {
    // The walk ends where it began.
    if (FPoints.size() > 1 && FPoints.back() == FPoints.front())
      FPoints.pop_back();
    return FPoints;
  }

private:
  std::vector<TPoint> FPoints;
};

} // namespace

void TCanvas::DrawDashRect(const TRectF& Rect, float XRadius, float YRadius, TCorners Corners,
                           float Opacity, TAlphaColor Color) {
  CheckScene();
  if (std::isnan(XRadius) || std::isnan(YRadius) || std::isnan(Opacity))
    throw ECanvasError(u"Canvas radius or opacity is not a number");
  const TRectF Device = ToDevice(Rect);
  TRgba Stroke = ToRgba(Color);
  Stroke.A = MulDiv255(Stroke.A, OpacityByte(Opacity));
  if (Stroke.A == 0 || Device.IsEmpty())
    return;

  // The line is centred on the edges; on half pixels it fills one row or
  // column exactly, elsewhere it takes the pixel nearest inside. Far edges
  // are pulled to just outside the bitmap, where nothing draws.
  const int Low = -1, High = std::max(FData.Width, FData.Height) + 1;
  const int Left =
      std::clamp(static_cast<int>(std::clamp(std::ceil(Device.Left - 0.5), -2e9, 2e9)), Low, High);
  const int Top =
      std::clamp(static_cast<int>(std::clamp(std::ceil(Device.Top - 0.5), -2e9, 2e9)), Low, High);
  const int Right = std::clamp(
      static_cast<int>(std::clamp(std::floor(Device.Right - 0.5), -2e9, 2e9)), Low, High);
  const int Bottom = std::clamp(
      static_cast<int>(std::clamp(std::floor(Device.Bottom - 0.5), -2e9, 2e9)), Low, High);
  if (Right < Left || Bottom < Top)
    return;

  TOutline Outline;
  if (Left == Right || Top == Bottom) {
    // A single line: walked once, so that no pixel is painted twice.
    Outline.Add(Left, Top);
    Outline.LineTo(Right, Bottom);
  } else {
    const double Width = Right - Left, Height = Bottom - Top;
    const double RX =
        std::clamp(std::abs(static_cast<double>(XRadius) * FMatrix.M11), 0.0, Width / 2);
    const double RY =
        std::clamp(std::abs(static_cast<double>(YRadius) * FMatrix.M22), 0.0, Height / 2);
    const bool Round = RX >= 0.5 && RY >= 0.5;
    const auto Radius = [&](TCorner Corner, double R) {
      return Round && Corners.Contains(Corner) ? R : 0.0;
    };
    const double TL = Radius(TCorner::TopLeft, RX), TLY = Radius(TCorner::TopLeft, RY);
    const double TR = Radius(TCorner::TopRight, RX), TRY = Radius(TCorner::TopRight, RY);
    const double BR = Radius(TCorner::BottomRight, RX), BRY = Radius(TCorner::BottomRight, RY);
    const double BL = Radius(TCorner::BottomLeft, RX), BLY = Radius(TCorner::BottomLeft, RY);
    const auto At = [](double Value) { return static_cast<int>(std::lround(Value)); };
    constexpr double Pi = std::numbers::pi;

    // Clockwise from the top-left corner.
    Outline.Arc(Left + TL, Top + TLY, TL, TLY, Pi);
    Outline.LineTo(At(Right - TR), Top);
    Outline.Arc(Right - TR, Top + TRY, TR, TRY, -Pi / 2);
    Outline.LineTo(Right, At(Bottom - BRY));
    Outline.Arc(Right - BR, Bottom - BRY, BR, BRY, 0);
    Outline.LineTo(At(Left + BL), Bottom);
    Outline.Arc(Left + BL, Bottom - BLY, BL, BLY, Pi / 2);
    Outline.LineTo(Left, At(Top + TLY));
  }

  // Three pixels on, one off, along the outline.
  const TRect Clip = DrawableClip();
  const TChannelOrder Order = ChannelOrderOf(FData.PixelFormat);
  const std::vector<TPoint>& Points = Outline.Points();
  for (size_t At = 0; At < Points.size(); ++At) {
    const TPoint Pixel = Points[At];
    if (At % 4 == 3 || Pixel.X < Clip.Left || Pixel.X >= Clip.Right || Pixel.Y < Clip.Top ||
        Pixel.Y >= Clip.Bottom)
      continue;
    BlendOver(static_cast<uint8_t*>(FData.GetScanline(Pixel.Y)) + Pixel.X * 4, Order, Stroke);
  }
}

} // namespace Fmx
