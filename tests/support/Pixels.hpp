// Reading a framework bitmap's pixels in tests, whatever its byte order.
#pragma once

#include <Fmx/Graphics.hpp>

#include <string>
#include <vector>

namespace TestSupport {

// The pixel as 0xAARRGGBB; transparent 0 for an empty bitmap.
inline Fmx::TAlphaColor PixelOf(Fmx::TBitmap& Bitmap, int X, int Y) {
  Fmx::TBitmapData Data;
  if (!Bitmap.Map(Fmx::TMapAccess::Read, Data))
    return 0;
  const Fmx::TAlphaColor Color = Data.GetPixel(X, Y);
  Bitmap.Unmap(Data);
  return Color;
}

// Every pixel as 0xAARRGGBB, row by row; empty for an empty bitmap.
inline std::vector<Fmx::TAlphaColor> PixelsOf(Fmx::TBitmap& Bitmap) {
  std::vector<Fmx::TAlphaColor> Pixels;
  Fmx::TBitmapData Data;
  if (!Bitmap.Map(Fmx::TMapAccess::Read, Data))
    return Pixels;
  for (int Y = 0; Y < Bitmap.GetHeight(); ++Y)
    for (int X = 0; X < Bitmap.GetWidth(); ++X)
      Pixels.push_back(Data.GetPixel(X, Y));
  Bitmap.Unmap(Data);
  return Pixels;
}

inline std::vector<Fmx::TAlphaColor> RowOf(Fmx::TBitmap& Bitmap, int Y) {
  std::vector<Fmx::TAlphaColor> Row;
  for (int X = 0; X < Bitmap.GetWidth(); ++X)
    Row.push_back(PixelOf(Bitmap, X, Y));
  return Row;
}

// One string a row: '#' where a pixel differs from Background, else '.'.
inline std::vector<std::string> Mask(Fmx::TBitmap& Bitmap, Fmx::TAlphaColor Background) {
  std::vector<std::string> Rows;
  for (int Y = 0; Y < Bitmap.GetHeight(); ++Y) {
    std::string Row;
    for (int X = 0; X < Bitmap.GetWidth(); ++X)
      Row += PixelOf(Bitmap, X, Y) == Background ? '.' : '#';
    Rows.push_back(Row);
  }
  return Rows;
}

// A page rectangle as [left, top, right, bottom] in points, y upwards.
struct PageArea {
  int Left, Top, Right, Bottom;
};

// The pixels of a 72 dpi page image (one pixel a point, y downwards) that
// differ from white inside Where.
inline int InkIn(Fmx::TBitmap& Image, const PageArea& Where) {
  Fmx::TBitmapData Pixels;
  if (!Image.Map(Fmx::TMapAccess::Read, Pixels))
    return -1;
  int Ink = 0;
  const int Height = Image.GetHeight();
  for (int Y = Height - Where.Top; Y < Height - Where.Bottom; ++Y)
    for (int X = Where.Left; X < Where.Right; ++X)
      Ink += Pixels.GetPixel(X, Y) != 0xFFFFFFFFu;
  Image.Unmap(Pixels);
  return Ink;
}

} // namespace TestSupport
