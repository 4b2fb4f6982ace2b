/*
 * Tests how timers fire from the application's message processing under a test clock that each
 * test moves by hand. Step advances the clock and then processes messages, so a timer due at the
 * new time fires within that call. Run instead jumps the clock forward to the next due timer. The
 * tests cover interval counting, the conditions that stop a timer firing, handlers that free
 * timers or throw, and loading from stored form text.
 */
#include <Fmx/StoredForms.hpp>
#include <Fmx/Timers.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

using namespace Fmx;

namespace {

class FmxTimers : public ::testing::Test {
protected:
  // A timer of Interval ms counting its ticks.
  std::unique_ptr<TTimer> MakeTimer(uint32_t Interval, int& Ticks) {
    auto Timer = std::make_unique<TTimer>(nullptr);
    Timer->SetInterval(Interval);
    Timer->SetOnTimer([&Ticks](TObject*) { ++Ticks; });
    return Timer;
  }
  // Advances the clock step by step, processing messages after each.
  void Step(int64_t Milliseconds) {
    Clock.Advance(Milliseconds);
    Application().ProcessMessages();
  }

  TTestClock Clock;
};

TEST_F(FmxTimers, FiresOncePerIntervalNeverBefore) {
  int Ticks = 0;
  auto Timer = MakeTimer(100, Ticks);
  EXPECT_TRUE(Timer->GetEnabled());
  Step(99);
  EXPECT_EQ(Ticks, 0);
  Step(1);
  EXPECT_EQ(Ticks, 1);
  Step(100);
  EXPECT_EQ(Ticks, 2);
  // Missed ticks are not made up; the next one counts from the late one.
  Step(350);
  EXPECT_EQ(Ticks, 3);
  Step(99);
  EXPECT_EQ(Ticks, 3);
  Step(1);
  EXPECT_EQ(Ticks, 4);
}

TEST_F(FmxTimers, OnlyAnEnabledTimerWithIntervalAndHandlerFires) {
  int Ticks = 0;
  auto Disabled = MakeTimer(10, Ticks);
  Disabled->SetEnabled(false);
  auto NoInterval = MakeTimer(0, Ticks);
  TTimer NoHandler(nullptr);
  NoHandler.SetInterval(10);
  auto Designing = MakeTimer(10, Ticks);
  Designing->SetDesigning(true);
  Step(1000);
  EXPECT_EQ(Ticks, 0);

  // Enabling counts from then.
  Step(5);
  Disabled->SetEnabled(true);
  Step(9);
  EXPECT_EQ(Ticks, 0);
  Step(1);
  EXPECT_EQ(Ticks, 1);
}

TEST_F(FmxTimers, ChangingTheIntervalRestartsTheCount) {
  int Ticks = 0;
  auto Timer = MakeTimer(100, Ticks);
  Step(80);
  // Set at 80, the new interval counts from that point, so the tick is due at 130 rather than at
  // 100.
  Timer->SetInterval(50);
  Step(40);
  EXPECT_EQ(Ticks, 0);
  Step(10);
  EXPECT_EQ(Ticks, 1);
  Step(30);
  Timer->SetInterval(50); // the same value changes nothing
  // A restart at 160 would move the tick to 210; without a restart it stays due at 180.
  Step(20);
  EXPECT_EQ(Ticks, 2);
}

TEST_F(FmxTimers, HandlersMayFreeTimersDuringTheLoop) {
  int Ticks = 0;
  auto* Self = new TTimer(nullptr);
  Self->SetInterval(10);
  Self->SetOnTimer([&](TObject* Sender) {
    ++Ticks;
    // Self deletes itself through Sender. First lives on the stack, so it can only disable itself.
    delete Sender;
  });
  // First frees Second before its turn; Second must not fire.
  TTimer* Second = nullptr;
  TTimer First(nullptr);
  First.SetInterval(10);
  First.SetOnTimer([&](TObject*) {
    ++Ticks;
    delete Second;
    Second = nullptr;
    First.SetEnabled(false);
  });
  Second = new TTimer(nullptr);
  Second->SetInterval(10);
  Second->SetOnTimer([&](TObject*) { ++Ticks; });
  Step(10);
  EXPECT_EQ(Ticks, 2); // Self and First
  EXPECT_EQ(Second, nullptr);
  Step(100);
  EXPECT_EQ(Ticks, 2);
}

TEST_F(FmxTimers, HandlerExceptionLeavesTheLoopUsable) {
  int Ticks = 0;
  auto Throwing = std::make_unique<TTimer>(nullptr);
  Throwing->SetInterval(10);
  Throwing->SetOnTimer([](TObject*) { throw std::runtime_error("tick failed"); });
  auto Counting = MakeTimer(10, Ticks);
  Clock.Advance(10);
  EXPECT_THROW(Application().ProcessMessages(), std::runtime_error);
  // The throwing timer does not fire again at once; the other still does.
  EXPECT_NO_THROW(Application().ProcessMessages());
  // Counting fires exactly once for its due time, whichever of the two calls it fires in.
  EXPECT_EQ(Ticks, 1);
}

TEST_F(FmxTimers, RunJumpsTheTestClockUntilTerminated) {
  int Ticks = 0;
  TTimer Timer(nullptr);
  Timer.SetInterval(250);
  Timer.SetOnTimer([&](TObject*) {
    if (++Ticks == 3)
      Application().Terminate();
  });
  int64_t Start = Clock.Now();
  Application().Run();
  EXPECT_EQ(Ticks, 3);
  // The ticks come at 250, 500 and 750, and the Terminate request is cleared once Run returns.
  EXPECT_EQ(Clock.Now() - Start, 750);
  EXPECT_FALSE(Application().GetTerminated());
  // With no timer left to fire, Run under a test clock returns.
  Timer.SetEnabled(false);
  Application().Run();
  EXPECT_EQ(Ticks, 3);
}

TEST_F(FmxTimers, ALoadingTimerWaitsForLoaded) {
  RegisterClass<TTimer>("TTimer");
  int Ticks = 0;
  TComponent Form(nullptr);
  auto* Timer = new TTimer(&Form);
  Timer->SetName(u"Timer1");
  Timer->SetOnTimer([&](TObject*) { ++Ticks; });
  // While loading, the timer stays silent even after 2000 ms.
  Timer->SetLoading(true);
  Step(2000);
  EXPECT_EQ(Ticks, 0);
  Timer->SetLoading(false);
  ReadComponentText("object Form: TComponent\n"
                    "  object Timer1: TTimer\n"
                    "    Interval = 40\n"
                    "  end\n"
                    "end\n",
                    &Form);
  // Counting starts from the load that set Interval to 40.
  Step(39);
  EXPECT_EQ(Ticks, 0);
  Step(1);
  EXPECT_EQ(Ticks, 1);
  Timer->SetEnabled(false);
  // Enabled is written only now that it differs from the true seen on a fresh timer, and the
  // handler does not appear in the text.
  EXPECT_EQ(WriteComponentText(&Form), "object Form: TComponent\n"
                                       "  object Timer1: TTimer\n"
                                       "    Enabled = False\n"
                                       "    Interval = 40\n"
                                       "  end\n"
                                       "end\n");
  UnRegisterClass("TTimer");
}

TEST(FmxTimersClock, InstallingAClockRestartsRunningTimers) {
  int Ticks = 0;
  TTimer Timer(nullptr);
  Timer.SetInterval(100);
  Timer.SetOnTimer([&](TObject*) { ++Ticks; });
  // The timer was created before this clock. The clock starts at 5000 and restarts the timer, so
  // the tick is due at 5100.
  TTestClock Clock(5000);
  Clock.Advance(99);
  Application().ProcessMessages();
  EXPECT_EQ(Ticks, 0);
  Clock.Advance(1);
  Application().ProcessMessages();
  EXPECT_EQ(Ticks, 1);
}

} // namespace
