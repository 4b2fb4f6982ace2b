/*
 * Reads and writes the system clipboard and the primary selection as UnicodeString, converting to
 * and from UTF-8 at the SDL boundary. Text returned by SDL is held in a TSdlTextPtr, a null result
 * reads as empty, and a nonzero SDL result when setting raises a window error.
 */
#include "window/host/Clipboard.hpp"

#include "window/host/SdlHandles.hpp"
#include "window/host/SdlSession.hpp"

namespace Fmx::Detail {

UnicodeString TSdlClipboard::GetClipboardText() {
  const TSdlTextPtr Text(SDL_GetClipboardText());
  if (!Text)
    return {};
  return FromUtf8(Text.get());
}

void TSdlClipboard::SetClipboardText(const UnicodeString& Text) {
  if (SDL_SetClipboardText(ToUtf8(Text).c_str()) != 0)
    RaiseWindowError("Cannot set the clipboard's text");
}

UnicodeString TSdlPrimarySelection::GetPrimarySelectionText() {
  const TSdlTextPtr Text(SDL_GetPrimarySelectionText());
  if (!Text)
    return {};
  return FromUtf8(Text.get());
}

void TSdlPrimarySelection::SetPrimarySelectionText(const UnicodeString& Text) {
  if (SDL_SetPrimarySelectionText(ToUtf8(Text).c_str()) != 0)
    RaiseWindowError("Cannot set the primary selection");
}

} // namespace Fmx::Detail
