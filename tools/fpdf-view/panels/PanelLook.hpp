// The colours and sizes the panels around the pages share.
#pragma once

#include <Fmx/Graphics.hpp>

namespace FpdfView {

inline constexpr Fmx::TAlphaColor BarColor = 0xFFF3F3F3;
inline constexpr Fmx::TAlphaColor LineColor = 0xFFD0D0D0;
// The toolbar and the prompt panel; the controls in them.
inline constexpr float BarHeight = 36;
inline constexpr float ControlHeight = 26;
inline constexpr float ControlTop = 5;

} // namespace FpdfView
