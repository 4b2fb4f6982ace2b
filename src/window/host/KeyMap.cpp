/*
 * Maps SDL key codes to the framework's virtual-key codes, and SDL modifier masks to shift states,
 * for the window host's key events. Letters, digits and F1 to F12 are mapped by offset within
 * their ranges. Every other key goes through a switch whose default gives 0.
 */
#include "window/host/KeyMap.hpp"

namespace Fmx::Detail {

uint16_t TranslateKey(SDL_Keycode Key) {
  // The offset mapping relies on each SDL range being contiguous: SDLK_c is SDLK_a + 2, so it maps
  // to vkA + 2.
  if (Key >= SDLK_a && Key <= SDLK_z)
    return static_cast<uint16_t>(vkA + (Key - SDLK_a));
  if (Key >= SDLK_0 && Key <= SDLK_9)
    return static_cast<uint16_t>(vk0 + (Key - SDLK_0));
  if (Key >= SDLK_F1 && Key <= SDLK_F12)
    return static_cast<uint16_t>(vkF1 + (Key - SDLK_F1));
  switch (Key) {
  case SDLK_BACKSPACE:
    return vkBack;
  case SDLK_TAB:
    return vkTab;
  case SDLK_RETURN:
  case SDLK_KP_ENTER:
    return vkReturn;
  case SDLK_ESCAPE:
    return vkEscape;
  case SDLK_SPACE:
    return vkSpace;
  case SDLK_PAGEUP:
    return vkPrior;
  case SDLK_PAGEDOWN:
    return vkNext;
  case SDLK_END:
    return vkEnd;
  case SDLK_HOME:
    return vkHome;
  case SDLK_LEFT:
    return vkLeft;
  case SDLK_UP:
    return vkUp;
  case SDLK_RIGHT:
    return vkRight;
  case SDLK_DOWN:
    return vkDown;
  case SDLK_INSERT:
    return vkInsert;
  case SDLK_DELETE:
    return vkDelete;
  case SDLK_LSHIFT:
  case SDLK_RSHIFT:
    return vkShift;
  case SDLK_LCTRL:
  case SDLK_RCTRL:
    return vkControl;
  case SDLK_LALT:
  case SDLK_RALT:
    return vkMenu;
  // Whatever the layout prints on them, these are keys, not characters: the
  // characters arrive as text input.
  case SDLK_KP_PLUS:
    return vkAdd;
  case SDLK_KP_MINUS:
    return vkSubtract;
  case SDLK_PLUS:
  case SDLK_EQUALS:
  case SDLK_KP_EQUALS:
    return vkEqual;
  case SDLK_MINUS:
    return vkMinus;
  default:
    return 0;
  }
}

// Each KMOD_ mask covers both the left and the right key. Other modifiers, such as GUI or Caps
// Lock, are dropped.
TShiftState ModifierShift(uint16_t Modifiers) {
  TShiftState Shift;
  if (Modifiers & KMOD_SHIFT)
    Shift << ssShift;
  if (Modifiers & KMOD_CTRL)
    Shift << ssCtrl;
  if (Modifiers & KMOD_ALT)
    Shift << ssAlt;
  return Shift;
}

} // namespace Fmx::Detail
