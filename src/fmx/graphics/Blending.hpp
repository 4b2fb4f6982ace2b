// The canvas's pixel maths: straight alpha, source-over, in integers, with
// the red and blue bytes wherever the bitmap's byte order puts them.
#pragma once

#include <Fmx/Graphics.hpp>
#include <Fmx/System.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Fmx::Detail {

// Byte offsets of red and blue in a pixel; green is 1 and alpha 3 in both
// orders.
struct TChannelOrder {
  int R = 0;
  int B = 2;
};

inline TChannelOrder ChannelOrderOf(TPixelFormat Format) {
  return Format == TPixelFormat::BGRA ? TChannelOrder{2, 0} : TChannelOrder{0, 2};
}

// A colour's channels, straight alpha.
struct TRgba {
  uint32_t R = 0;
  uint32_t G = 0;
  uint32_t B = 0;
  uint32_t A = 0;
};

inline TRgba ToRgba(TAlphaColor Color) {
  return {Color >> 16 & 0xFF, Color >> 8 & 0xFF, Color & 0xFF, Color >> 24};
}

// Opacity as 0 .. 255, so that 1 leaves alpha exactly as it is.
inline uint32_t OpacityByte(float Opacity) {
  return static_cast<uint32_t>(std::lround(std::clamp(Opacity, 0.0f, 1.0f) * 255.0f));
}

// A * B / 255, rounded, for A and B in 0 .. 255.
inline uint32_t MulDiv255(uint32_t A, uint32_t B) {
  const uint32_t T = A * B + 128;
  return (T + (T >> 8)) >> 8;
}

// Source-over of the straight colour S onto Pixel:
//   outA = sA + dA (1 - sA), outC = (sC sA + dC dA (1 - sA)) / outA.
// An opaque source replaces the pixel exactly; a transparent one leaves it.
inline void BlendOver(uint8_t* Pixel, TChannelOrder Order, const TRgba& S) {
  if (S.A == 0)
    return;
  if (S.A == 255) {
    Pixel[Order.R] = static_cast<uint8_t>(S.R);
    Pixel[1] = static_cast<uint8_t>(S.G);
    Pixel[Order.B] = static_cast<uint8_t>(S.B);
    Pixel[3] = 255;
    return;
  }
  const uint32_t DA = Pixel[3];
  if (DA == 255) {
    // The common case, over an opaque background: the weights share 255.
    const uint32_t Rest = 255 - S.A;
    Pixel[Order.R] = static_cast<uint8_t>((S.R * S.A + Pixel[Order.R] * Rest + 127) / 255);
    Pixel[1] = static_cast<uint8_t>((S.G * S.A + Pixel[1] * Rest + 127) / 255);
    Pixel[Order.B] = static_cast<uint8_t>((S.B * S.A + Pixel[Order.B] * Rest + 127) / 255);
    return;
  }
  // Weights in 255ths of 255ths: the source's and what shows of the pixel.
  const uint32_t WS = S.A * 255;
  const uint32_t WD = DA * (255 - S.A);
  const uint32_t W = WS + WD;
  const uint32_t Half = W / 2;
  Pixel[Order.R] = static_cast<uint8_t>((S.R * WS + Pixel[Order.R] * WD + Half) / W);
  Pixel[1] = static_cast<uint8_t>((S.G * WS + Pixel[1] * WD + Half) / W);
  Pixel[Order.B] = static_cast<uint8_t>((S.B * WS + Pixel[Order.B] * WD + Half) / W);
  Pixel[3] = static_cast<uint8_t>((W + 127) / 255);
}

// The colour's four bytes in the bitmap's order, for filling opaque runs.
inline void StoreBytes(uint8_t* Pixel, TChannelOrder Order, const TRgba& S) {
  Pixel[Order.R] = static_cast<uint8_t>(S.R);
  Pixel[1] = static_cast<uint8_t>(S.G);
  Pixel[Order.B] = static_cast<uint8_t>(S.B);
  Pixel[3] = static_cast<uint8_t>(S.A);
}

// Every pixel of Area (inside Data) becomes Color, unblended: one row pixel
// by pixel, the others copied from it.
inline void FillArea(TBitmapData& Data, const TRect& Area, TAlphaColor Color) {
  if (Area.IsEmpty())
    return;
  uint8_t Pixel[4];
  StoreBytes(Pixel, ChannelOrderOf(Data.PixelFormat), ToRgba(Color));
  const size_t RowBytes = static_cast<size_t>(Area.Width()) * 4;
  uint8_t* First = static_cast<uint8_t*>(Data.GetScanline(Area.Top)) + Area.Left * 4;
  for (int X = 0; X < Area.Width(); ++X)
    std::memcpy(First + X * 4, Pixel, 4);
  for (int Y = Area.Top + 1; Y < Area.Bottom; ++Y)
    std::memcpy(static_cast<uint8_t*>(Data.GetScanline(Y)) + Area.Left * 4, First, RowBytes);
}

// The first device pixel whose centre lies at or after Edge, within Low ..
// High. Edges far outside (or infinite) are clamped before any conversion.
// NaN gives Low.
inline int PixelFrom(double Edge, int Low, int High) {
  const double Pixel = std::ceil(Edge - 0.5);
  if (std::isnan(Pixel))
    return Low;
  return static_cast<int>(std::clamp(Pixel, static_cast<double>(Low), static_cast<double>(High)));
}

inline bool IsNaN(const TRectF& Rect) {
  return std::isnan(Rect.Left) || std::isnan(Rect.Top) || std::isnan(Rect.Right) ||
         std::isnan(Rect.Bottom);
}

} // namespace Fmx::Detail
