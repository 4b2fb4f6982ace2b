/*
 * Converts engine bitmap rows into 32-bit B, G, R, A rows. EnginePixelsOf maps a format code to
 * its bytes per pixel and alpha. ToBgraRows then steps the rows by the source stride and the
 * target pitch.
 */
#include "api/PixelRows.hpp"

#include <cstddef>
#include <cstring>

namespace Velmont::FireMonkey::PDFium::Detail {

TEnginePixels EnginePixelsOf(int Format) {
  switch (Format) {
  case FPDFBitmap_Gray:
    return {1, false};
  case FPDFBitmap_BGR:
    return {3, false};
  case FPDFBitmap_BGRx:
    return {4, false};
  default:
    return {4, true};
  }
}

void ToBgraRows(const uint8_t* Source, int Stride, TEnginePixels Pixels, int Width, int Height,
                uint8_t* Target, int Pitch) {
  // The multiplication is done in size_t rather than int.
  const size_t RowBytes = static_cast<size_t>(Width) * 4;
  for (int Y = 0; Y < Height; ++Y, Source += Stride, Target += Pitch) {
    if (Pixels.Alpha) {
      // Such a row already has the target layout, so one copy of Width × 4 bytes does it; source
      // padding is not copied.
      std::memcpy(Target, Source, RowBytes);
      continue;
    }
    const uint8_t* From = Source;
    uint8_t* To = Target;
    for (int X = 0; X < Width; ++X, From += Pixels.Bytes, To += 4) {
      // Grey spreads one byte into B, G and R: 0x80 becomes 80 80 80 FF.
      if (Pixels.Bytes == 1) {
        To[0] = To[1] = To[2] = From[0];
      } else {
        // For BGRx, only three bytes are taken, and Pixels.Bytes steps over the fourth.
        To[0] = From[0];
        To[1] = From[1];
        To[2] = From[2];
      }
      To[3] = 0xFF;
    }
  }
}

void ToBgraRows(FPDF_BITMAP Bitmap, uint8_t* Target, int Pitch) {
  ToBgraRows(static_cast<const uint8_t*>(FPDFBitmap_GetBuffer(Bitmap)),
             FPDFBitmap_GetStride(Bitmap), EnginePixelsOf(FPDFBitmap_GetFormat(Bitmap)),
             FPDFBitmap_GetWidth(Bitmap), FPDFBitmap_GetHeight(Bitmap), Target, Pitch);
}

} // namespace Velmont::FireMonkey::PDFium::Detail
