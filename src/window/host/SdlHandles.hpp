// SDL objects in unique_ptr, each with the call that releases its kind.
#pragma once

#include <SDL.h>

#include <memory>

namespace Fmx::Detail {

struct TSdlWindowDeleter {
  void operator()(SDL_Window* Window) const { SDL_DestroyWindow(Window); }
};
struct TSdlCursorDeleter {
  void operator()(SDL_Cursor* Cursor) const { SDL_FreeCursor(Cursor); }
};
// Strings SDL allocates for the caller: clipboard text, dropped file names.
struct TSdlFreeDeleter {
  void operator()(char* Text) const { SDL_free(Text); }
};

using TSdlWindowPtr = std::unique_ptr<SDL_Window, TSdlWindowDeleter>;
using TSdlCursorPtr = std::unique_ptr<SDL_Cursor, TSdlCursorDeleter>;
using TSdlTextPtr = std::unique_ptr<char, TSdlFreeDeleter>;

} // namespace Fmx::Detail
