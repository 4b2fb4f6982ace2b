// The one place that turns the engine's pixel rows into the 32-bit B, G, R, A
// rows that framework bitmaps hold.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include <cstdint>

namespace Velmont::FireMonkey::PDFium::Detail {

// How the engine lays out one pixel: 1 (grey), 3 (B, G, R) or 4 bytes (B, G,
// R and a fourth byte), and whether that fourth byte is alpha to be kept.
struct TEnginePixels {
  int Bytes = 4;
  bool Alpha = true;
};

// The layout of an engine bitmap format. BGRx keeps an unused fourth byte, so
// it has no alpha; codes the engine may add later read as 32-bit with alpha.
TEnginePixels EnginePixelsOf(int Format);

// Height rows of Width pixels, Stride bytes apart, into rows of Width × 4
// bytes, Pitch apart, as B, G, R, A: pixels with alpha are copied as they
// are, the others get full alpha. No channel is reordered.
void ToBgraRows(const uint8_t* Source, int Stride, TEnginePixels Pixels, int Width, int Height,
                uint8_t* Target, int Pitch);

// Every row of an engine bitmap, laid out as its format says.
void ToBgraRows(FPDF_BITMAP Bitmap, uint8_t* Target, int Pitch);

} // namespace Velmont::FireMonkey::PDFium::Detail
