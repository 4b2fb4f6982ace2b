// Timers and the application message loop that runs them, on a clock that
// tests can replace and advance by hand.
#pragma once

#include <Fmx/Classes.hpp>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Fmx {

// Milliseconds on a monotonic scale.
class TClock {
public:
  virtual ~TClock();
  virtual int64_t Now() = 0;
  // Waits until Time, or for a short while when there is no Time. Returns
  // false when the wait could never end (nothing else moves the clock).
  virtual bool WaitUntil(std::optional<int64_t> Time) = 0;
};

// Stands in for the real clock for as long as it lives; time moves only by
// Advance, and Run jumps it to the next due timer instead of sleeping.
class TTestClock : public TClock {
public:
  explicit TTestClock(int64_t Start = 0);
  ~TTestClock() override;
  TTestClock(const TTestClock&) = delete;
  TTestClock& operator=(const TTestClock&) = delete;

  int64_t Now() override { return FNow; }
  bool WaitUntil(std::optional<int64_t> Time) override;
  void Advance(int64_t Milliseconds) { FNow += Milliseconds; }

private:
  TClock* FPrevious;
  int64_t FNow;
};

class TTimer;

// Something the message loop serves besides timers: a window system's
// events. The loop hands it what is pending, lets it paint when the queue is
// empty, and sleeps in it until a message arrives or the next timer is due.
class TMessageSource {
public:
  virtual ~TMessageSource();
  // Handles every message that is pending now, without waiting.
  virtual void HandleMessages() = 0;
  // Called once the pending messages and due timers are handled: a window
  // host paints what asked for it.
  virtual void Idle() {}
  // Returns when a message arrives or Time (on the application's clock) has
  // come; without a Time, only when a message arrives.
  virtual void WaitForMessage(std::optional<int64_t> Time) = 0;
};

class TApplication {
public:
  TApplication();
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  // Fires every timer that is due now, once, then lets each message source
  // handle what is pending and go idle. An exception from a handler passes
  // out of here; the timers that were not reached fire next time.
  void ProcessMessages();
  // Processes messages until Terminate, then clears the request. In between
  // it sleeps until the next due timer or, with a message source, until a
  // message arrives too: an idle application uses no processor time. Under
  // a TTestClock without a message source it also returns when no timer
  // could ever fire.
  void Run();
  void Terminate() { FTerminated = true; }
  bool GetTerminated() const { return FTerminated; }

  // Sources are served in the order they were added; the first one is the
  // one the loop sleeps in. Removing one that is not there does nothing.
  void AddMessageSource(TMessageSource* Source);
  void RemoveMessageSource(TMessageSource* Source);

  int64_t Now() { return FClock->Now(); }
  TClock& GetClock() { return *FClock; }
  // Installs a clock (nullptr: the real one) and restarts every timer on it.
  void SetClock(TClock* Clock);

private:
  friend class TTimer;
  uint64_t AddTimer(TTimer* Timer);
  void RemoveTimer(uint64_t Serial);
  bool HasTimer(uint64_t Serial) const;
  std::optional<int64_t> NextDue() const;

  TClock* FClock;
  bool FTerminated = false;
  uint64_t FLastSerial = 0;
  std::vector<std::pair<uint64_t, TTimer*>> FTimers;
  std::vector<TMessageSource*> FSources;
};

// The process-wide application.
TApplication& Application();

// Fires OnTimer every Interval milliseconds while Enabled, counted from when
// it was enabled, its Interval or handler last changed, or it last fired. It
// does not run while it is loading, designing or being destroyed.
class TTimer : public TComponent {
public:
  explicit TTimer(TComponent* Owner);
  ~TTimer() override;

  uint32_t GetInterval() const { return FInterval; }
  void SetInterval(uint32_t Value);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  const TNotifyEvent& GetOnTimer() const { return FOnTimer; }
  void SetOnTimer(TNotifyEvent Value);

  void Loaded() override;
  void PublishProperties(TPropertyList& Properties) override;

protected:
  // Raises OnTimer.
  virtual void DoTimer();

private:
  friend class TApplication;
  bool IsArmed() const;
  void Restart();

  uint32_t FInterval = 1000;
  bool FEnabled = true;
  TNotifyEvent FOnTimer;
  int64_t FStart = 0;
  uint64_t FSerial = 0;
};

} // namespace Fmx
