/*
 * Copies an engine bitmap row by row into a packed B, G, R, A target of Height × Width × 4 bytes,
 * stepping the source by the engine's stride, which may exceed the pixels' width.
 */
#include "engine/PixelRows.hpp"

#include <cstddef>
#include <cstring>

namespace Velmont::FireMonkey::PDFium::Detail {

void WidenEngineRows(FPDF_BITMAP Bitmap, uint8_t* Target) {
  const int Format = FPDFBitmap_GetFormat(Bitmap);
  const int Width = FPDFBitmap_GetWidth(Bitmap);
  const int Height = FPDFBitmap_GetHeight(Bitmap);
  const int Stride = FPDFBitmap_GetStride(Bitmap);
  const auto* Source = static_cast<const uint8_t*>(FPDFBitmap_GetBuffer(Bitmap));
  const size_t RowBytes = static_cast<size_t>(Width) * 4;
  // Every format other than grey and BGR is counted as 4 bytes a pixel.
  const int BytesPerPixel = Format == FPDFBitmap_Gray ? 1 : Format == FPDFBitmap_BGR ? 3 : 4;
  for (int Y = 0; Y < Height; ++Y, Source += Stride, Target += RowBytes) {
    if (Format == FPDFBitmap_BGRA)
      std::memcpy(Target, Source, RowBytes);
    else
      WidenRow(Source, Target, Width, BytesPerPixel);
  }
}

} // namespace Velmont::FireMonkey::PDFium::Detail
