#include "window/host/EventPump.hpp"

#include "window/host/SdlHandles.hpp"

#include <algorithm>
#include <climits>

namespace Fmx::Detail {

TEventPump& EventPump() {
  static TEventPump Pump;
  return Pump;
}

void TEventPump::AddHost(THostedWindow& Host) {
  if (!IsHost(&Host))
    FHosts.push_back(&Host);
}

void TEventPump::RemoveHost(THostedWindow& Host) { std::erase(FHosts, &Host); }

bool TEventPump::IsHost(const THostedWindow* Host) const {
  return std::find(FHosts.begin(), FHosts.end(), Host) != FHosts.end();
}

THostedWindow* TEventPump::FindHost(uint32_t WindowID) const {
  for (THostedWindow* Host : FHosts)
    if (Host->GetWindowID() == WindowID)
      return Host;
  return nullptr;
}

void TEventPump::HandleMessages() {
  // Not SDL_PollEvent: it ends a round at the marker SDL's own waiting leaves
  // in the queue, which would hold back the events after it for a turn.
  SDL_PumpEvents();
  // What is queued now and no more: events that handlers cause wait for the
  // next turn.
  int Pending = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_Event Event;
  while (Pending-- > 0 &&
         SDL_PeepEvents(&Event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1)
    Dispatch(Event);
}

namespace {

// The window an event is for; 0 for events of no window.
uint32_t WindowOf(const SDL_Event& Event) {
  switch (Event.type) {
  case SDL_WINDOWEVENT:
    return Event.window.windowID;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    return Event.button.windowID;
  case SDL_MOUSEMOTION:
    return Event.motion.windowID;
  case SDL_MOUSEWHEEL:
    return Event.wheel.windowID;
  case SDL_KEYDOWN:
  case SDL_KEYUP:
    return Event.key.windowID;
  case SDL_TEXTINPUT:
    return Event.text.windowID;
  case SDL_DROPBEGIN:
  case SDL_DROPCOMPLETE:
    return Event.drop.windowID;
  default:
    return 0;
  }
}

} // namespace

void TEventPump::Dispatch(const SDL_Event& Event) {
  if (Event.type == SDL_QUIT) {
    Quit();
    return;
  }
  if (Event.type == SDL_DROPFILE || Event.type == SDL_DROPTEXT) {
    // Ours to free, whoever takes it.
    const TSdlTextPtr File(Event.drop.file);
    THostedWindow* Host = FindHost(Event.drop.windowID);
    if (Host && File && Event.type == SDL_DROPFILE)
      Host->HandleDroppedFile(File.get());
    return;
  }
  if (const uint32_t WindowID = WindowOf(Event))
    if (THostedWindow* Host = FindHost(WindowID))
      Host->HandleEvent(Event);
}

void TEventPump::Quit() {
  // A handler may free a host; ask the ones still there.
  const auto Hosts = FHosts;
  for (THostedWindow* Host : Hosts)
    if (IsHost(Host) && !Host->CloseQuery())
      return;
  Application().Terminate();
}

void TEventPump::Idle() {
  const auto Hosts = FHosts;
  for (THostedWindow* Host : Hosts)
    if (IsHost(Host))
      Host->PaintIfNeeded();
}

void TEventPump::WaitForMessage(std::optional<int64_t> Time) {
  if (std::any_of(FHosts.begin(), FHosts.end(),
                  [](const THostedWindow* Host) { return Host->GetNeedsPaint(); }))
    return;
  if (!Time) {
    SDL_WaitEvent(nullptr);
    return;
  }
  const int64_t Now = Application().Now();
  // Far-off times wait in steps; the loop comes back here.
  const int64_t Wait = *Time > Now ? std::min<int64_t>(*Time - Now, INT_MAX) : 0;
  SDL_WaitEventTimeout(nullptr, static_cast<int>(Wait));
}

} // namespace Fmx::Detail
