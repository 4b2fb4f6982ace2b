// TCanvas::DrawBitmap: a row copy when the pixels meet one to one, else
// nearest or bilinear sampling.
#include <Fmx/Canvas.hpp>

#include "fmx/graphics/Blending.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace Fmx {

using namespace Detail;

namespace {

bool Whole(double Value) { return std::abs(Value - std::round(Value)) < 1e-3; }

// Device pixels as int, with room for adding a bitmap's size.
int ClampedPixel(double Value) { return static_cast<int>(std::clamp(Value, -1e9, 1e9)); }

uint64_t Word(const uint8_t* At) {
  uint64_t Value;
  std::memcpy(&Value, At, 8);
  return Value;
}

// Whether every alpha byte is 255, read two pixels a word (the mask picks
// both alpha bytes in either byte order of the machine).
bool RunOpaque(const uint8_t* Source, int Count) {
  constexpr uint64_t Alphas =
      std::endian::native == std::endian::little ? 0xFF000000FF000000u : 0x000000FF000000FFu;
  // Eight pixels a round into four words: the ANDs do not wait on each other.
  uint64_t W0 = Alphas, W1 = Alphas, W2 = Alphas, W3 = Alphas;
  const size_t Pairs = static_cast<size_t>(Count) / 2;
  size_t At = 0;
  for (; At + 4 <= Pairs; At += 4) {
    W0 &= Word(Source + At * 8);
    W1 &= Word(Source + At * 8 + 8);
    W2 &= Word(Source + At * 8 + 16);
    W3 &= Word(Source + At * 8 + 24);
  }
  uint64_t All = W0 & W1 & W2 & W3;
  for (; At < Pairs; ++At)
    All &= Word(Source + At * 8);
  if (Count % 2 != 0)
    All &= Source[Pairs * 8 + 3] == 0xFF ? Alphas : 0;
  return (All & Alphas) == Alphas;
}

// Opaque pixels from the other byte order: red and blue change places.
void SwapRow(uint8_t* Target, const uint8_t* Source, int Count) {
  for (int X = 0; X < Count; ++X) {
    uint32_t Pixel;
    std::memcpy(&Pixel, Source + X * 4, 4);
    if constexpr (std::endian::native == std::endian::little)
      Pixel = (Pixel & 0xFF00FF00u) | (Pixel >> 16 & 0xFFu) | (Pixel & 0xFFu) << 16;
    else
      Pixel = (Pixel & 0x00FF00FFu) | (Pixel >> 16 & 0xFF00u) | (Pixel & 0xFF00u) << 16;
    std::memcpy(Target + X * 4, &Pixel, 4);
  }
}

// Works in the target's byte order: channels are blended byte by byte, so
// only whether the source's red and blue change places matters.
template <bool Swap>
void BlendRow(uint8_t* Target, const uint8_t* Source, int Count, uint32_t Opacity) {
  constexpr TChannelOrder Bytes{0, 2};
  for (int X = 0; X < Count; ++X, Source += 4, Target += 4) {
    const uint32_t A = MulDiv255(Source[3], Opacity);
    BlendOver(Target, Bytes, {Source[Swap ? 2 : 0], Source[1], Source[Swap ? 0 : 2], A});
  }
}

// How one axis of device pixels samples the source: device pixel D has its
// centre at source coordinate Origin + (D + 0.5 - DeviceOrigin) * Step.
struct TAxis {
  double DeviceOrigin;
  double Origin;
  double Step;
  int First; // the source pixels that may be read
  int Last;

  double At(int Device) const { return Origin + (Device + 0.5 - DeviceOrigin) * Step; }
  int Nearest(int Device) const {
    return static_cast<int>(std::clamp(std::floor(At(Device)), double(First), double(Last)));
  }
  // The two pixels around the sample and the weight of the second, 0 .. 256.
  void Between(int Device, int& A, int& B, uint32_t& Weight) const {
    const double Centre = At(Device) - 0.5;
    const double Floor = std::floor(Centre);
    A = static_cast<int>(std::clamp(Floor, double(First), double(Last)));
    B = static_cast<int>(std::clamp(Floor + 1, double(First), double(Last)));
    Weight = static_cast<uint32_t>(std::lround(std::clamp(Centre - Floor, 0.0, 1.0) * 256));
  }
};

// Bilinear mix of the four pixels around a sample, weights out of 256 on
// each axis. Colours mix weighted by alpha, so that a transparent neighbour
// lends none of its colour; the result is straight alpha again.
TRgba Mix(const uint8_t* P00, const uint8_t* P10, const uint8_t* P01, const uint8_t* P11,
          TChannelOrder Order, uint32_t WX, uint32_t WY) {
  const auto Lerp = [WX, WY](uint32_t C00, uint32_t C10, uint32_t C01, uint32_t C11) {
    const uint32_t Top = C00 * (256 - WX) + C10 * WX;
    const uint32_t Bottom = C01 * (256 - WX) + C11 * WX;
    return (Top * (256 - WY) + Bottom * WY + 32768) >> 16;
  };
  if ((P00[3] & P10[3] & P01[3] & P11[3]) == 255) {
    // All opaque, the common case: straight and premultiplied agree.
    const auto Channel = [&](int At) { return Lerp(P00[At], P10[At], P01[At], P11[At]); };
    return {Channel(Order.R), Channel(1), Channel(Order.B), 255};
  }
  const auto Premultiplied = [&](int At) {
    return Lerp(MulDiv255(P00[At], P00[3]), MulDiv255(P10[At], P10[3]), MulDiv255(P01[At], P01[3]),
                MulDiv255(P11[At], P11[3]));
  };
  const uint32_t A = Lerp(P00[3], P10[3], P01[3], P11[3]);
  if (A == 0)
    return {};
  const auto Straight = [A](uint32_t Value) { return std::min(255u, (Value * 255 + A / 2) / A); };
  return {Straight(Premultiplied(Order.R)), Straight(Premultiplied(1)),
          Straight(Premultiplied(Order.B)), A};
}

} // namespace

void TCanvas::DrawBitmap(const TBitmap& Bitmap, const TRectF& Source, const TRectF& Destination,
                         float Opacity, bool HighSpeed) {
  CheckScene();
  if (std::isnan(Opacity) || IsNaN(Source))
    throw ECanvasError(u"Canvas source or opacity is not a number");
  ToDevice(Destination);
  const uint32_t OpacityValue = OpacityByte(Opacity);
  if (Bitmap.IsEmpty() || Source.IsEmpty() || Destination.IsEmpty() || OpacityValue == 0)
    return;
  if (&Bitmap == &FBitmap) {
    // Drawing a bitmap onto itself: read from a copy, so that no pixel is
    // read after it was written.
    TBitmap Copy;
    SetSizeForOverwrite(Copy, FData.Width, FData.Height);
    Copy.SetPixelFormat(FData.PixelFormat);
    TBitmapData CopyData;
    Copy.Map(TMapAccess::Write, CopyData);
    std::memcpy(CopyData.Data, FData.Data, static_cast<size_t>(FData.Pitch) * FData.Height);
    Copy.Unmap(CopyData);
    DrawBitmap(Copy, Source, Destination, Opacity, HighSpeed);
    return;
  }

  // Only the part of Source inside the bitmap draws, over the matching
  // part of Destination.
  double SL = Source.Left, ST = Source.Top, SR = Source.Right, SB = Source.Bottom;
  double DL = Destination.Left, DT = Destination.Top, DR = Destination.Right,
         DB = Destination.Bottom;
  const double KX = (DR - DL) / (SR - SL);
  const double KY = (DB - DT) / (SB - ST);
  if (SL < 0) {
    DL -= SL * KX;
    SL = 0;
  }
  if (ST < 0) {
    DT -= ST * KY;
    ST = 0;
  }
  if (SR > Bitmap.GetWidth()) {
    DR -= (SR - Bitmap.GetWidth()) * KX;
    SR = Bitmap.GetWidth();
  }
  if (SB > Bitmap.GetHeight()) {
    DB -= (SB - Bitmap.GetHeight()) * KY;
    SB = Bitmap.GetHeight();
  }
  if (SR <= SL || SB <= ST)
    return;

  // The destination's edges in device pixels, unsorted: a mirroring matrix
  // draws the bitmap mirrored.
  const double X0 = DL * FMatrix.M11 + FMatrix.M31, X1 = DR * FMatrix.M11 + FMatrix.M31;
  const double Y0 = DT * FMatrix.M22 + FMatrix.M32, Y1 = DB * FMatrix.M22 + FMatrix.M32;
  if (!std::isfinite(X0) || !std::isfinite(X1) || !std::isfinite(Y0) || !std::isfinite(Y1))
    throw ECanvasError(u"Canvas cannot stretch a bitmap over an infinite rectangle");
  const TRect Clip = DrawableClip();
  const TRect Area{PixelFrom(std::min(X0, X1), Clip.Left, Clip.Right),
                   PixelFrom(std::min(Y0, Y1), Clip.Top, Clip.Bottom),
                   PixelFrom(std::max(X0, X1), Clip.Left, Clip.Right),
                   PixelFrom(std::max(Y0, Y1), Clip.Top, Clip.Bottom)};
  if (Area.IsEmpty())
    return;

  const TBitmapReadMapping Pixels(Bitmap);
  if (!Pixels.Mapped())
    return;
  const TChannelOrder SourceOrder = ChannelOrderOf(Pixels.Data().PixelFormat);
  const TChannelOrder TargetOrder = ChannelOrderOf(FData.PixelFormat);

  // One to one: whole source pixels onto as many device pixels, the origin
  // snapped to a whole pixel.
  const double SourceWidth = std::round(SR - SL), SourceHeight = std::round(SB - ST);
  const bool OneToOne =
      X1 > X0 && Y1 > Y0 && Whole(SL) && Whole(ST) && Whole(SR) && Whole(SB) &&
      std::abs(X1 - X0 - SourceWidth) < 1 && std::abs(Y1 - Y0 - SourceHeight) < 1 &&
      (HighSpeed ||
       (Whole(X0) && Whole(Y0) && Whole(X1 - X0 - SourceWidth) && Whole(Y1 - Y0 - SourceHeight)));
  if (OneToOne) {
    const int OX = ClampedPixel(std::ceil(X0 - 0.5)), OY = ClampedPixel(std::ceil(Y0 - 0.5));
    const int Left = std::max(Clip.Left, OX), Right = std::min(Clip.Right, OX + int(SourceWidth));
    const int Top = std::max(Clip.Top, OY), Bottom = std::min(Clip.Bottom, OY + int(SourceHeight));
    const int FromX = int(std::round(SL)) + Left - OX, FromY = int(std::round(ST)) + Top - OY;
    const int Count = Right - Left;
    if (Count <= 0 || Bottom <= Top)
      return;
    const bool SameOrder = SourceOrder.R == TargetOrder.R;
    // Runs short enough to stay in the cache between the alpha check and the
    // copy, so that the pixels cross memory once. An opaque pixel blends to
    // itself, so a run that blends comes out as if copied where opaque.
    constexpr int Run = 256;
    for (int Y = Top; Y < Bottom; ++Y) {
      const uint8_t* From = Pixels.Row(FromY + Y - Top) + FromX * 4;
      uint8_t* To = static_cast<uint8_t*>(FData.GetScanline(Y)) + Left * 4;
      for (int X = 0; X < Count; X += Run) {
        const int N = std::min(Run, Count - X);
        const uint8_t* RunFrom = From + X * 4;
        uint8_t* RunTo = To + X * 4;
        if (OpacityValue == 255 && RunOpaque(RunFrom, N)) {
          if (SameOrder)
            std::memcpy(RunTo, RunFrom, static_cast<size_t>(N) * 4);
          else
            SwapRow(RunTo, RunFrom, N);
        } else if (SameOrder) {
          BlendRow<false>(RunTo, RunFrom, N, OpacityValue);
        } else {
          BlendRow<true>(RunTo, RunFrom, N, OpacityValue);
        }
      }
    }
    return;
  }

  // The source pixels the samples may read: those Source touches, ignoring
  // slivers of a millionth, and always at least one inside the bitmap.
  const auto Span = [](double From, double To, int Size, int& First, int& Last) {
    First = static_cast<int>(std::clamp(std::floor(From + 1e-6), 0.0, Size - 1.0));
    Last = std::max(First, static_cast<int>(std::clamp(std::ceil(To - 1e-6) - 1, 0.0, Size - 1.0)));
  };
  int SourceLeft, SourceRight, SourceTop, SourceBottom;
  Span(SL, SR, Bitmap.GetWidth(), SourceLeft, SourceRight);
  Span(ST, SB, Bitmap.GetHeight(), SourceTop, SourceBottom);
  const TAxis AxisX{X0, SL, (SR - SL) / (X1 - X0), SourceLeft, SourceRight};
  const TAxis AxisY{Y0, ST, (SB - ST) / (Y1 - Y0), SourceTop, SourceBottom};
  const int Count = Area.Width();

  if (HighSpeed) {
    std::vector<int> Columns(static_cast<size_t>(Count));
    for (int X = 0; X < Count; ++X)
      Columns[X] = AxisX.Nearest(Area.Left + X) * 4;
    for (int Y = Area.Top; Y < Area.Bottom; ++Y) {
      const uint8_t* From = Pixels.Row(AxisY.Nearest(Y));
      uint8_t* To = static_cast<uint8_t*>(FData.GetScanline(Y)) + Area.Left * 4;
      for (int X = 0; X < Count; ++X, To += 4) {
        const uint8_t* Pixel = From + Columns[X];
        BlendOver(To, TargetOrder,
                  {Pixel[SourceOrder.R], Pixel[1], Pixel[SourceOrder.B],
                   MulDiv255(Pixel[3], OpacityValue)});
      }
    }
    return;
  }

  struct TColumn {
    int A, B;
    uint32_t Weight;
  };
  std::vector<TColumn> Columns(static_cast<size_t>(Count));
  for (int X = 0; X < Count; ++X) {
    TColumn& Column = Columns[X];
    AxisX.Between(Area.Left + X, Column.A, Column.B, Column.Weight);
    Column.A *= 4;
    Column.B *= 4;
  }
  for (int Y = Area.Top; Y < Area.Bottom; ++Y) {
    int RowA, RowB;
    uint32_t WeightY;
    AxisY.Between(Y, RowA, RowB, WeightY);
    const uint8_t* Upper = Pixels.Row(RowA);
    const uint8_t* Lower = Pixels.Row(RowB);
    uint8_t* To = static_cast<uint8_t*>(FData.GetScanline(Y)) + Area.Left * 4;
    for (int X = 0; X < Count; ++X, To += 4) {
      const TColumn& Column = Columns[X];
      TRgba Color = Mix(Upper + Column.A, Upper + Column.B, Lower + Column.A, Lower + Column.B,
                        SourceOrder, Column.Weight, WeightY);
      Color.A = MulDiv255(Color.A, OpacityValue);
      BlendOver(To, TargetOrder, Color);
    }
  }
}

} // namespace Fmx
