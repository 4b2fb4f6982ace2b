// Value types shared by the framework's graphics and input: colours, shift
// states, mouse buttons, key codes and the alignments of controls.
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

// mbX1 and mbX2: the side buttons, back and forward by convention. They
// have no ssX item: nothing holds them down for a drag.
enum TMouseButton : uint8_t { mbLeft, mbRight, mbMiddle, mbX1, mbX2 };

// Virtual key codes, as the keyboard events carry them. Letters and digits
// are their upper-case ASCII codes.
inline constexpr uint16_t vkBack = 0x08;
inline constexpr uint16_t vkTab = 0x09;
inline constexpr uint16_t vkReturn = 0x0D;
inline constexpr uint16_t vkShift = 0x10;
inline constexpr uint16_t vkControl = 0x11;
inline constexpr uint16_t vkMenu = 0x12;
inline constexpr uint16_t vkEscape = 0x1B;
inline constexpr uint16_t vkSpace = 0x20;
inline constexpr uint16_t vkPrior = 0x21;
inline constexpr uint16_t vkNext = 0x22;
inline constexpr uint16_t vkEnd = 0x23;
inline constexpr uint16_t vkHome = 0x24;
inline constexpr uint16_t vkLeft = 0x25;
inline constexpr uint16_t vkUp = 0x26;
inline constexpr uint16_t vkRight = 0x27;
inline constexpr uint16_t vkDown = 0x28;
inline constexpr uint16_t vkInsert = 0x2D;
inline constexpr uint16_t vkDelete = 0x2E;
inline constexpr uint16_t vk0 = u'0';
inline constexpr uint16_t vk9 = u'9';
inline constexpr uint16_t vkA = u'A';
inline constexpr uint16_t vkZ = u'Z';
// The keypad's plus and minus, and the main keyboard's = + and - keys.
inline constexpr uint16_t vkAdd = 0x6B;
inline constexpr uint16_t vkSubtract = 0x6D;
inline constexpr uint16_t vkEqual = 0xBB;
inline constexpr uint16_t vkMinus = 0xBD;
inline constexpr uint16_t vkF1 = 0x70;
inline constexpr uint16_t vkF12 = 0x7B;

// The mouse pointer's shape over a control. crDefault takes the parent's.
enum class TCursor : uint8_t { crDefault, crArrow, crIBeam, crHandPoint, crSizeAll, crHourGlass };

// Where a control docks inside its parent. Aligned controls are laid out
// again whenever their parent's size changes.
enum class TAlignLayout : uint8_t { None, Top, Left, Right, Bottom, Client };

} // namespace Fmx
