// Widening the engine's narrower pixels to the 32-bit B, G, R, A rows that
// framework bitmaps hold.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include <cstdint>

namespace Velmont::FireMonkey::PDFium::Detail {

// One row of Width pixels of 1 (grey), 3 (B, G, R) or 4 (B, G, R, x) bytes
// each into B, G, R, A with full alpha.
inline void WidenRow(const uint8_t* From, uint8_t* To, int Width, int BytesPerPixel) {
  for (int X = 0; X < Width; ++X, From += BytesPerPixel, To += 4) {
    if (BytesPerPixel == 1) {
      To[0] = To[1] = To[2] = From[0];
    } else {
      To[0] = From[0];
      To[1] = From[1];
      To[2] = From[2];
    }
    To[3] = 0xFF;
  }
}

// Every row of an engine bitmap (grey, B, G, R, B, G, R, x or B, G, R, A)
// into Target as B, G, R, A, rows Width × 4 bytes apart; only BGRA keeps an
// alpha of its own.
void WidenEngineRows(FPDF_BITMAP Bitmap, uint8_t* Target);

} // namespace Velmont::FireMonkey::PDFium::Detail
