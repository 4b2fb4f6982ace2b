// The window filling its display and back. SDL's "desktop" full screen
// keeps the display's mode: nothing flickers and nothing else on the screen
// is disturbed.
#include <Fmx/WindowHost.hpp>

#include "window/host/HostImpl.hpp"

namespace Fmx {

bool TWindowHost::TImpl::GetFullScreen() const {
  return (SDL_GetWindowFlags(FWindow.get()) & SDL_WINDOW_FULLSCREEN) != 0;
}

void TWindowHost::TImpl::SetFullScreen(bool Value) {
  if (Value == GetFullScreen())
    return;
  if (Value)
    SDL_GetWindowSize(FWindow.get(), &FWindowedWidth, &FWindowedHeight);
  if (SDL_SetWindowFullscreen(FWindow.get(), Value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Detail::RaiseWindowError(Value ? "Cannot show the window full screen"
                                   : "Cannot leave full screen");
  // Without a window manager nothing gives the window its size back.
  int Width = 0, Height = 0;
  SDL_GetWindowSize(FWindow.get(), &Width, &Height);
  if (!Value && FWindowedWidth > 0 && FWindowedHeight > 0 &&
      (Width != FWindowedWidth || Height != FWindowedHeight))
    SDL_SetWindowSize(FWindow.get(), FWindowedWidth, FWindowedHeight);
  // The size the window system gave so far; its later answer arrives as a
  // size change.
  FollowWindowSize();
}

bool TWindowHost::GetFullScreen() const { return FImpl->GetFullScreen(); }

void TWindowHost::SetFullScreen(bool Value) { FImpl->SetFullScreen(Value); }

} // namespace Fmx
