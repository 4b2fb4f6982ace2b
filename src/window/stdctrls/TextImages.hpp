// Rendered lines of text, kept for a while: a toolbar repainted every frame
// shapes its texts once.
#pragma once

#include <Fmx/Graphics.hpp>

#include <memory>
#include <string>

namespace Fmx::Detail {

// Utf8 rendered at PixelSize pixels per em: Color with its alpha times the
// glyphs' coverage, as tall as the font's line (ascent above the baseline,
// descent below). nullptr when the text has no width. Raises EFontError when
// the font cannot be opened or the text cannot be rendered.
std::shared_ptr<const TBitmap> TextImage(const std::string& Utf8, int PixelSize, TAlphaColor Color);

} // namespace Fmx::Detail
