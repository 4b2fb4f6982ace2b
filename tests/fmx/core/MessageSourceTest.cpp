#include <Fmx/Timers.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Fmx;

namespace {

using TLog = std::vector<std::string>;

// A message source that logs what the loop asks of it. Waiting moves the
// test clock to the time asked for, as a real wait would let it pass.
class TFakeSource : public TMessageSource {
public:
  TFakeSource(std::string Name, TLog& Log, TTestClock& Clock)
      : FName(std::move(Name)), FLog(Log), FClock(Clock) {}
  ~TFakeSource() override { Application().RemoveMessageSource(this); }

  void HandleMessages() override {
    FLog.push_back(FName + ".handle");
    if (FOnHandle)
      FOnHandle();
  }
  void Idle() override { FLog.push_back(FName + ".idle"); }
  void WaitForMessage(std::optional<int64_t> Time) override {
    FLog.push_back(FName + ".wait " + (Time ? std::to_string(*Time) : "forever"));
    if (Time)
      FClock.Advance(*Time - FClock.Now());
    if (FOnWait)
      FOnWait();
  }

  std::function<void()> FOnHandle;
  std::function<void()> FOnWait;

private:
  std::string FName;
  TLog& FLog;
  TTestClock& FClock;
};

class FmxMessageSources : public ::testing::Test {
protected:
  TTestClock Clock;
  TLog Log;
  TFakeSource A{"A", Log, Clock};
  TFakeSource B{"B", Log, Clock};
};

TEST_F(FmxMessageSources, TimersFirstThenEachSourceHandlesThenIdlesInOrder) {
  TTimer Timer(nullptr);
  Timer.SetInterval(10);
  Timer.SetOnTimer([&](TObject*) { Log.push_back("timer"); });
  Application().AddMessageSource(&B);
  Application().AddMessageSource(&A);
  // Added once, however often; removing one that is not there is harmless.
  Application().AddMessageSource(&B);
  TFakeSource Stranger("C", Log, Clock);
  Application().RemoveMessageSource(&Stranger);
  Application().RemoveMessageSource(nullptr);
  Clock.Advance(10);
  Application().ProcessMessages();
  EXPECT_EQ(Log, (TLog{"timer", "B.handle", "A.handle", "B.idle", "A.idle"}));
}

TEST_F(FmxMessageSources, ASourceRemovedWhileHandlingIsNotServedAgain) {
  Application().AddMessageSource(&A);
  Application().AddMessageSource(&B);
  // A window closing in a handler takes its own source away, and another's.
  A.FOnHandle = [&] {
    Application().RemoveMessageSource(&B);
    Application().RemoveMessageSource(&A);
  };
  Application().ProcessMessages();
  EXPECT_EQ(Log, TLog{"A.handle"});

  // One added while handling is served from the next turn on.
  Log.clear();
  Application().AddMessageSource(&A);
  A.FOnHandle = [&] { Application().AddMessageSource(&B); };
  Application().ProcessMessages();
  EXPECT_EQ(Log, (TLog{"A.handle", "A.idle"}));
  A.FOnHandle = nullptr;
  Log.clear();
  Application().ProcessMessages();
  EXPECT_EQ(Log, (TLog{"A.handle", "B.handle", "A.idle", "B.idle"}));
}

TEST_F(FmxMessageSources, RunSleepsInTheFirstSourceUntilTheNextTimer) {
  Application().AddMessageSource(&A);
  Application().AddMessageSource(&B);
  TTimer Timer(nullptr);
  Timer.SetInterval(100);
  int Ticks = 0;
  Timer.SetOnTimer([&](TObject*) {
    Log.push_back("tick " + std::to_string(Clock.Now()));
    if (++Ticks == 2)
      Application().Terminate();
  });
  Application().Run();
  EXPECT_FALSE(Application().GetTerminated());
  EXPECT_EQ(Log, (TLog{"A.handle", "B.handle", "A.idle", "B.idle", "A.wait 100", "tick 100",
                       "A.handle", "B.handle", "A.idle", "B.idle", "A.wait 200", "tick 200",
                       "A.handle", "B.handle", "A.idle", "B.idle"}));
}

TEST_F(FmxMessageSources, WithoutATimerRunWaitsForAMessage) {
  Application().AddMessageSource(&A);
  int Waits = 0;
  // A message arrives on the second wait; handling it ends the loop.
  A.FOnWait = [&] {
    if (++Waits == 2)
      A.FOnHandle = [] { Application().Terminate(); };
  };
  Application().Run();
  EXPECT_EQ(Log, (TLog{"A.handle", "A.idle", "A.wait forever", "A.handle", "A.idle",
                       "A.wait forever", "A.handle", "A.idle"}));
}

TEST_F(FmxMessageSources, AnExceptionFromASourcePassesOutOfRun) {
  Application().AddMessageSource(&A);
  A.FOnHandle = [] {
    Application().Terminate();
    throw std::runtime_error("handler failed");
  };
  EXPECT_THROW(Application().Run(), std::runtime_error);
  // The request does not outlive the loop, and the source stays.
  EXPECT_FALSE(Application().GetTerminated());
  A.FOnHandle = nullptr;
  Log.clear();
  Application().ProcessMessages();
  EXPECT_EQ(Log, (TLog{"A.handle", "A.idle"}));
}

} // namespace
