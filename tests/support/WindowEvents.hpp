// Events as the window system sends them, for the tests of real windows.
#pragma once

#include <Fmx/Timers.hpp>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace TestSupport {

// An event of Type with every other field zero.
inline SDL_Event BlankEvent(uint32_t Type) {
  SDL_Event Event;
  std::memset(&Event, 0, sizeof Event);
  Event.type = Type;
  return Event;
}

// Queues Event as the system would, then lets the loop take a turn.
inline void SendEvent(SDL_Event Event) {
  ASSERT_EQ(SDL_PushEvent(&Event), 1) << SDL_GetError();
  Fmx::Application().ProcessMessages();
}

// Lets the loop take turns while the system has events for it, up to
// Turns waits of WaitMilliseconds each.
inline void SettleEvents(int Turns, int WaitMilliseconds) {
  Fmx::Application().ProcessMessages();
  for (int Turn = 0; Turn < Turns && SDL_WaitEventTimeout(nullptr, WaitMilliseconds) == 1; ++Turn)
    Fmx::Application().ProcessMessages();
}

} // namespace TestSupport
