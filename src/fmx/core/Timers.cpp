#include <Fmx/Timers.hpp>

#include <Fmx/StoredForms.hpp>

#include <algorithm>
#include <chrono>
#include <thread>

namespace Fmx {

namespace {

class TRealClock : public TClock {
public:
  int64_t Now() override {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  }
  bool WaitUntil(std::optional<int64_t> Time) override {
    // Wake up now and then even with a timer far ahead, so that the loop
    // stays responsive to whatever else it learns to wait for.
    constexpr int64_t MaxWait = 50;
    int64_t Wait = Time ? std::clamp<int64_t>(*Time - Now(), 0, MaxWait) : MaxWait;
    std::this_thread::sleep_for(std::chrono::milliseconds(Wait));
    return true;
  }
};

TRealClock& RealClock() {
  static TRealClock Clock;
  return Clock;
}

} // namespace

TClock::~TClock() = default;

TMessageSource::~TMessageSource() = default;

TTestClock::TTestClock(int64_t Start) : FPrevious(&Application().GetClock()), FNow(Start) {
  Application().SetClock(this);
}

TTestClock::~TTestClock() { Application().SetClock(FPrevious); }

bool TTestClock::WaitUntil(std::optional<int64_t> Time) {
  if (!Time)
    return false;
  FNow = std::max(FNow, *Time);
  return true;
}

TApplication::TApplication() : FClock(&RealClock()) {}

TApplication::~TApplication() = default;

TApplication& Application() {
  static TApplication Instance;
  return Instance;
}

void TApplication::SetClock(TClock* Clock) {
  FClock = Clock ? Clock : &RealClock();
  for (auto& [Serial, Timer] : FTimers)
    Timer->Restart();
}

uint64_t TApplication::AddTimer(TTimer* Timer) {
  FTimers.emplace_back(++FLastSerial, Timer);
  return FLastSerial;
}

void TApplication::RemoveTimer(uint64_t Serial) {
  std::erase_if(FTimers, [&](const auto& Entry) { return Entry.first == Serial; });
}

bool TApplication::HasTimer(uint64_t Serial) const {
  return std::any_of(FTimers.begin(), FTimers.end(),
                     [&](const auto& Entry) { return Entry.first == Serial; });
}

std::optional<int64_t> TApplication::NextDue() const {
  std::optional<int64_t> Next;
  for (const auto& [Serial, Timer] : FTimers)
    if (Timer->IsArmed())
      Next = std::min(Next.value_or(INT64_MAX), Timer->FStart + Timer->FInterval);
  return Next;
}

void TApplication::ProcessMessages() {
  int64_t Time = Now();
  // Handlers may free or create timers; walk a copy and skip the ones gone.
  // Serials are never reused, so a new timer at a freed one's address is not
  // mistaken for it.
  auto Timers = FTimers;
  for (const auto& [Serial, Timer] : Timers) {
    if (!HasTimer(Serial) || !Timer->IsArmed() || Time - Timer->FStart < Timer->FInterval)
      continue;
    // Missed ticks are not made up, and the next one counts from now.
    Timer->FStart = Time;
    Timer->DoTimer();
  }
  // A handler may remove a source (a window closing) or add one; walk a
  // copy, and let a new one start with handling its messages next turn.
  const auto Sources = FSources;
  for (TMessageSource* Source : Sources)
    if (std::find(FSources.begin(), FSources.end(), Source) != FSources.end())
      Source->HandleMessages();
  for (TMessageSource* Source : Sources)
    if (std::find(FSources.begin(), FSources.end(), Source) != FSources.end())
      Source->Idle();
}

void TApplication::AddMessageSource(TMessageSource* Source) {
  if (Source && std::find(FSources.begin(), FSources.end(), Source) == FSources.end())
    FSources.push_back(Source);
}

void TApplication::RemoveMessageSource(TMessageSource* Source) { std::erase(FSources, Source); }

void TApplication::Run() {
  struct TReset {
    bool& Terminated;
    ~TReset() { Terminated = false; }
  } Reset{FTerminated};
  for (;;) {
    ProcessMessages();
    if (FTerminated)
      return;
    if (!FSources.empty())
      FSources.front()->WaitForMessage(NextDue());
    else if (!FClock->WaitUntil(NextDue()))
      return;
  }
}

TTimer::TTimer(TComponent* Owner) : TComponent(Owner) {
  FSerial = Application().AddTimer(this);
  Restart();
}

TTimer::~TTimer() { Application().RemoveTimer(FSerial); }

bool TTimer::IsArmed() const {
  return FEnabled && FInterval > 0 && FOnTimer &&
         (ComponentState() * TComponentState{csLoading, csDesigning, csDestroying}).Empty();
}

void TTimer::Restart() { FStart = Application().Now(); }

void TTimer::SetInterval(uint32_t Value) {
  if (Value == FInterval)
    return;
  FInterval = Value;
  Restart();
}

void TTimer::SetEnabled(bool Value) {
  if (Value == FEnabled)
    return;
  FEnabled = Value;
  Restart();
}

void TTimer::SetOnTimer(TNotifyEvent Value) {
  FOnTimer = std::move(Value);
  Restart();
}

void TTimer::Loaded() {
  TComponent::Loaded();
  Restart();
}

void TTimer::DoTimer() {
  // The handler may free this timer or replace the handler; run a copy.
  if (TNotifyEvent Handler = FOnTimer)
    Handler(this);
}

void TTimer::PublishProperties(TPropertyList& Properties) {
  TComponent::PublishProperties(Properties);
  Properties.Boolean(
      "Enabled", [this] { return FEnabled; }, [this](bool Value) { SetEnabled(Value); }, true);
  Properties.Integer(
      "Interval", [this] { return int64_t{FInterval}; },
      [this](int64_t Value) { SetInterval(static_cast<uint32_t>(Value)); }, 1000);
}

} // namespace Fmx
