// The process's one window event pump: a message source of Application()
// while any host lives, handing each event to the host of its window.
#pragma once

#include <Fmx/Timers.hpp>

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace Fmx::Detail {

// What the pump needs of a window host.
class THostedWindow {
public:
  virtual ~THostedWindow() = default;
  virtual uint32_t GetWindowID() const = 0;
  // Device pixels per logical unit.
  virtual float GetScale() const = 0;
  virtual bool GetNeedsPaint() const = 0;
  virtual void PaintIfNeeded() = 0;
  // One event of this window. Exceptions from the form's handlers pass out.
  virtual void HandleEvent(const SDL_Event& Event) = 0;
  // A file dropped on the window; the files of one drop reach OnDropFiles
  // together.
  virtual void HandleDroppedFile(const char* FileName) = 0;
  // The user or the system asks the application to end: true when the
  // form's OnCloseQuery allows it.
  virtual bool CloseQuery() = 0;
};

class TEventPump : public TMessageSource {
public:
  void AddHost(THostedWindow& Host);
  void RemoveHost(THostedWindow& Host);
  // In the order they were made.
  const std::vector<THostedWindow*>& GetHosts() const { return FHosts; }

  // Every pending event, to its window's host. An exception from a form's
  // handler passes out; the events after it stay queued.
  void HandleMessages() override;
  // Each host paints what asked for it.
  void Idle() override;
  // Sleeps in SDL until an event arrives or Time comes; not at all while a
  // host still needs painting.
  void WaitForMessage(std::optional<int64_t> Time) override;

private:
  void Dispatch(const SDL_Event& Event);
  THostedWindow* FindHost(uint32_t WindowID) const;
  bool IsHost(const THostedWindow* Host) const;
  // The system asks the application to end (SDL_QUIT; SDL also turns SIGINT
  // and SIGTERM into it, unless the program had handlers of its own for them
  // when SDL started): each host is asked as closing its window asks it, and
  // any may refuse.
  void Quit();

  std::vector<THostedWindow*> FHosts;
};

TEventPump& EventPump();

} // namespace Fmx::Detail
