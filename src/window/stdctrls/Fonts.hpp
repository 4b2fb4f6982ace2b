// The fonts text is drawn with: SDL2_ttf opened once, one font object per
// pixel size, all dropped when the font file changes.
#pragma once

#include <SDL_ttf.h>

#include <cstdint>

namespace Fmx::Detail {

// The font of the current file at PixelSize pixels per em (clamped to what
// the rasteriser takes). Raises EFontError naming the file when it cannot be
// opened. Valid until the next call (a size not used lately is closed).
TTF_Font& FontAtPixels(int PixelSize);
// Counts the changes of the font file, so that caches built on the fonts
// know when to drop what they hold.
uint64_t FontGeneration();
// Pixels per em for FontSize logical units at Scale device pixels per unit.
// Raises EInvalidOperation for a size or scale that is not a finite number
// above 0.
int PixelSizeFor(float FontSize, float Scale);

} // namespace Fmx::Detail
