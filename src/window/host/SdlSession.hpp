// What every window host shares: SDL's video, the process's one event pump
// (a message source of Application()) and the platform services. They are
// set up with the first host and taken down with the last.
#pragma once

#include "window/host/EventPump.hpp"

namespace Fmx::Detail {

class TWindowSession {
public:
  // Raises EWindowError when SDL's video cannot start, or when it can only
  // offer a driver that shows nothing ("no display: ...").
  TWindowSession();
  ~TWindowSession();
  TWindowSession(const TWindowSession&) = delete;
  TWindowSession& operator=(const TWindowSession&) = delete;

  // Events of the host's window go to it while it is added.
  static void AddHost(THostedWindow& Host);
  static void RemoveHost(THostedWindow& Host);
};

// SDL's last error as a message: What, then SDL's words.
[[noreturn]] void RaiseWindowError(const char* What);

} // namespace Fmx::Detail
