// Small pieces both components and several document files share.
#pragma once

#include <Fmx/UITypes.hpp>

#include <algorithm>
#include <cstdint>

namespace Velmont::FireMonkey::PDFium::Detail {

// What both components answer for About.
inline constexpr const char16_t* AboutText = u"Velmont PDFium components, version 6.2";

// The highlight over form fields that the form-fill environment starts with:
// light blue (red 0xDD, green 0xE4, blue 0xFF), alpha 100 of 255, over every
// field type. The engine takes the colour as 0xBBGGRR.
inline constexpr unsigned long FormHighlightColor = 0xFFE4DD;
inline constexpr unsigned char FormHighlightAlpha = 100;

// The engine index of a 1-based page number. Numbers below 1 all mean "before
// the first page" to the engine; taking one from the lowest would overflow.
inline int EngineIndex(int32_t PageNumber) { return std::max(PageNumber, 0) - 1; }

// A colour's components, each 0..255, as the engine's object colour calls
// take them.
struct TColorComponents {
  unsigned int R, G, B, A;
};
inline TColorComponents ColorComponents(Fmx::TAlphaColor Color) {
  return {(Color >> 16) & 0xFF, (Color >> 8) & 0xFF, Color & 0xFF, (Color >> 24) & 0xFF};
}

} // namespace Velmont::FireMonkey::PDFium::Detail
