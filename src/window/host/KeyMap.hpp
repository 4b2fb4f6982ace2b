// SDL's keys and modifiers as the framework's key codes and shift states.
#pragma once

#include <Fmx/UITypes.hpp>

#include <SDL.h>

#include <cstdint>

namespace Fmx::Detail {

// The framework's code for Key, or 0 for a key that has none. Letters and
// digits are their upper-case ASCII codes; the keypad's Enter is vkReturn.
// The plus, minus and equals keys (main and keypad) are their ASCII codes
// 2Bh, 2Dh and 3Dh, so that Ctrl+Plus and Ctrl+Minus can zoom. The minus
// key's 2Dh is also vkInsert's code.
uint16_t TranslateKey(SDL_Keycode Key);
// Shift, Ctrl and Alt among SDL's modifiers.
TShiftState ModifierShift(uint16_t Modifiers);

} // namespace Fmx::Detail
