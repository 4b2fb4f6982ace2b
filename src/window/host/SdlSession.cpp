#include "window/host/SdlSession.hpp"

#include "window/host/Clipboard.hpp"
#include "window/host/Cursors.hpp"
#include "window/host/EventPump.hpp"

#include <Fmx/Platform.hpp>
#include <Fmx/WindowHost.hpp>

#include <SDL.h>

#include <cstring>
#include <memory>
#include <string>

namespace Fmx::Detail {

namespace {

// The scale of the first window: views made for any form render at it.
class TWindowScreen : public IFMXScreenService {
public:
  float GetScreenScale() override {
    const auto& Hosts = EventPump().GetHosts();
    return Hosts.empty() ? 1.0f : Hosts.front()->GetScale();
  }
};

int Users = 0;
// The services we registered; a test's own stay untouched.
std::shared_ptr<IFMXScreenService> OurScreen;
std::shared_ptr<IFMXClipboardService> OurClipboard;
std::shared_ptr<IFMXPrimarySelectionService> OurPrimarySelection;

template <typename I> std::shared_ptr<I> RegisterUnlessPresent(std::shared_ptr<I> Service) {
  auto& Services = TPlatformServices::Current();
  if (Services.SupportsPlatformService<I>())
    return nullptr;
  Services.AddPlatformService<I>(Service);
  return Service;
}

template <typename I> void UnregisterOurs(std::shared_ptr<I>& Service) {
  auto& Services = TPlatformServices::Current();
  if (Service && Services.SupportsPlatformService<I>() == Service.get())
    Services.RemovePlatformService<I>();
  Service.reset();
}

// SDL's fallbacks when no window system answers: they run, but show
// nothing, and their event loop polls.
bool ShowsNothing(const char* Driver) {
  for (const char* Blind : {"offscreen", "dummy", "evdev"})
    if (std::strcmp(Driver, Blind) == 0)
      return true;
  return false;
}

void TearDown() {
  UnregisterOurs(OurPrimarySelection);
  UnregisterOurs(OurClipboard);
  UnregisterOurs(OurScreen);
  Application().RemoveMessageSource(&EventPump());
  FreeSystemCursors();
  SDL_Quit();
}

} // namespace

void RaiseWindowError(const char* What) {
  throw EWindowError(FromUtf8(std::string(What) + ": " + SDL_GetError()));
}

TWindowSession::TWindowSession() {
  if (Users > 0) {
    ++Users;
    return;
  }
  // The application decides when to end: closing the last window asks its
  // form like any other.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // The click that activates a window also acts, as users expect.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // A document viewer does not switch off the desktop's compositor.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Video only: joysticks and sensors would make SDL poll instead of sleep.
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    const std::string Why = SDL_GetError();
    SDL_Quit();
    SDL_SetError("%s", Why.c_str());
    RaiseWindowError("Cannot open a window");
  }
  // A window nobody can see would leave the program running for no one.
  const char* Driver = SDL_GetCurrentVideoDriver();
  if (!Driver || ShowsNothing(Driver)) {
    const std::string Name = Driver ? Driver : "none";
    SDL_Quit();
    throw EWindowError(FromUtf8("no display: SDL could only start its \"" + Name +
                                "\" video driver, which shows nothing (is DISPLAY or "
                                "WAYLAND_DISPLAY set?)"));
  }
  // X11 shows a window's surface through shared memory. Left to itself, SDL
  // would put an accelerated renderer behind the surface, which on a
  // machine without a GPU loads a software OpenGL stack of tens of
  // megabytes to copy one image. Other drivers have no surface of their own.
  // SDL_FRAMEBUFFER_ACCELERATION in the environment still decides.
  if (std::strcmp(Driver, "x11") == 0)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  try {
    Application().AddMessageSource(&EventPump());
    OurScreen = RegisterUnlessPresent<IFMXScreenService>(std::make_shared<TWindowScreen>());
    OurClipboard = RegisterUnlessPresent<IFMXClipboardService>(std::make_shared<TSdlClipboard>());
    OurPrimarySelection = RegisterUnlessPresent<IFMXPrimarySelectionService>(
        std::make_shared<TSdlPrimarySelection>());
  } catch (...) {
    TearDown();
    throw;
  }
  Users = 1;
}

TWindowSession::~TWindowSession() {
  if (--Users == 0)
    TearDown();
}

void TWindowSession::AddHost(THostedWindow& Host) { EventPump().AddHost(Host); }

void TWindowSession::RemoveHost(THostedWindow& Host) { EventPump().RemoveHost(Host); }

} // namespace Fmx::Detail
