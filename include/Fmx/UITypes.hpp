// Value types shared by the framework's graphics and input: colours, shift
// states and mouse buttons.
#pragma once

#include <Fmx/System.hpp>

#include <cstdint>

namespace Fmx {

// 0xAARRGGBB.
using TAlphaColor = uint32_t;

namespace TAlphaColors {
inline constexpr TAlphaColor Null = 0x00000000;
inline constexpr TAlphaColor Black = 0xFF000000;
inline constexpr TAlphaColor White = 0xFFFFFFFF;
inline constexpr TAlphaColor Red = 0xFFFF0000;
inline constexpr TAlphaColor Lime = 0xFF00FF00;
inline constexpr TAlphaColor Green = 0xFF008000;
inline constexpr TAlphaColor Blue = 0xFF0000FF;
inline constexpr TAlphaColor Yellow = 0xFFFFFF00;
inline constexpr TAlphaColor Gray = 0xFF808080;
inline constexpr TAlphaColor Silver = 0xFFC0C0C0;
inline constexpr TAlphaColor Navy = 0xFF000080;
inline constexpr TAlphaColor Transparent = 0x00FFFFFF;
} // namespace TAlphaColors

enum TShiftStateItem : uint8_t {
  ssShift,
  ssAlt,
  ssCtrl,
  ssLeft,
  ssRight,
  ssMiddle,
  ssDouble,
  ssTouch,
  ssPen,
  ssCommand,
  ssHorizontal
};
using TShiftState = Set<TShiftStateItem, uint16_t>;

enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle };

} // namespace Fmx
