/*
 * Checks TWindowHost on a real display. The window shows what PaintForm draws, frames are painted
 * only on request, the form and window sizes follow each other, Run can be ended by a timer or by
 * SDL_QUIT, and the screen and clipboard services exist only while a host does. Two helpers,
 * TEnvironment and TWindowProgram, support the tests that change environment variables or need a
 * separate process. A failed host leaves nothing registered, a second host keeps its events apart
 * from the first, and SIGINT and SIGTERM close a form the same way closing its window does.
 */
#include <Fmx/Layouts.hpp>
#include <Fmx/Platform.hpp>

#include "support/Pixels.hpp"
#include "support/ScreenScale.hpp"
#include "window/host/WindowFixture.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawn, so the child inherits DISPLAY and the rest of the test's environment.
extern char** environ;

using namespace Fmx;
using TestSupport::TColorBox;

namespace {

class WindowHost : public TestSupport::TWindowTest {
protected:
  // Looks up the SDL window through the host's ID so a test can read or change it behind the
  // host's back.
  SDL_Window* SdlWindow() const { return SDL_GetWindowFromID(Host->GetWindowID()); }
};

// The yellow box lies inside the navy one, at form coordinates 30,30 and reaching to 160 by 70.
// The navy parent ends at x 120, so the yellow box is cut there. Pixel 50,50 lies inside both
// boxes and outside the half-red box at 100,70, so it must read yellow.
TEST_F(WindowHost, ShowsTheFormAsPaintFormDrawsIt) {
  Form.GetFill()->SetColor(TAlphaColors::Silver);
  auto* Outer = new TColorBox(&Form, {10, 10, 120, 90}, TAlphaColors::Navy);
  new TColorBox(Outer, {20, 20, 150, 60}, TAlphaColors::Yellow); // clipped by its parent
  new TColorBox(&Form, {100, 70, 190, 140}, 0x80FF0000);         // blended
  Form.Invalidate();
  Settle();
  // At scale 1 one form unit is one pixel, so the screenshot must be exactly 200 by 150.
  EXPECT_EQ(Host->GetScale(), 1.0f);
  const auto Shown = Host->Screenshot();
  ASSERT_EQ(Shown->GetWidth(), 200);
  ASSERT_EQ(Shown->GetHeight(), 150);
  EXPECT_EQ(Shown->GetPixelFormat(), TPixelFormat::RGBA);
  const auto Painted = PaintForm(Form);
  EXPECT_EQ(TestSupport::PixelsOf(*Shown), TestSupport::PixelsOf(*Painted));
  EXPECT_EQ(TestSupport::PixelOf(*Shown, 50, 50), TAlphaColors::Yellow);
  // Reading the pixels shows nothing new.
  EXPECT_EQ(TestSupport::PixelsOf(*Host->Screenshot()), TestSupport::PixelsOf(*Shown));
}

TEST_F(WindowHost, PaintsOnlyWhenAsked) {
  auto* Box = new TColorBox(&Form, {0, 0, 50, 50}, TAlphaColors::Red);
  Settle();
  // Settle has painted at least the first frame. The idle ProcessMessages calls that follow must
  // add none.
  const uint64_t Frames = Host->GetFrameCount();
  EXPECT_GE(Frames, 1u);
  for (int Turn = 0; Turn < 3; ++Turn)
    Application().ProcessMessages();
  EXPECT_EQ(Host->GetFrameCount(), Frames);

  // Each invalidation, of the whole form or of a single control, costs exactly one frame on the
  // next ProcessMessages.
  Form.Invalidate();
  Application().ProcessMessages();
  EXPECT_EQ(Host->GetFrameCount(), Frames + 1);
  EXPECT_GT(Host->GetLastFrameMicroseconds(), 0);
  Box->Repaint();
  Application().ProcessMessages();
  EXPECT_EQ(Host->GetFrameCount(), Frames + 2);
  // The system lost the window's pixels.
  Send(Window(SDL_WINDOWEVENT_EXPOSED));
  EXPECT_EQ(Host->GetFrameCount(), Frames + 3);
  Application().ProcessMessages();
  EXPECT_EQ(Host->GetFrameCount(), Frames + 3);
}

TEST_F(WindowHost, TheFormFollowsTheWindowsSize) {
  auto* Client = new TColorBox(&Form, {0, 0, 10, 10}, TAlphaColors::Blue);
  Client->SetAlign(TAlignLayout::Client);
  // The form's size changes as soon as SetClientSize returns. The window's size is read only after
  // Settle.
  Host->SetClientSize(300, 120);
  EXPECT_EQ(Form.GetClientWidth(), 300);
  EXPECT_EQ(Form.GetClientHeight(), 120);
  EXPECT_EQ(Client->GetWidth(), 300);
  Settle();
  int Width = 0;
  int Height = 0;
  SDL_GetWindowSize(SdlWindow(), &Width, &Height);
  EXPECT_EQ(Width, 300);
  EXPECT_EQ(Height, 120);

  // The user (or a window manager) resizes the window.
  SDL_SetWindowSize(SdlWindow(), 250, 100);
  Settle();
  EXPECT_EQ(Form.GetClientWidth(), 250);
  EXPECT_EQ(Form.GetClientHeight(), 100);
  EXPECT_EQ(Client->GetWidth(), 250);
  EXPECT_EQ(Client->GetHeight(), 100);
  const auto Shown = Host->Screenshot();
  EXPECT_EQ(Shown->GetWidth(), 250);
  // 249,99 is the last pixel of the 250 by 100 window, so this checks that the client-aligned box
  // was stretched to the new size and painted.
  EXPECT_EQ(TestSupport::PixelOf(*Shown, 249, 99), TAlphaColors::Blue);

  // The caption is UTF-16 on the form side and UTF-8 in the SDL title, so the non-ASCII characters
  // check the conversion.
  Host->SetCaption(u"Größe ✓");
  EXPECT_EQ(Form.GetCaption(), u"Größe ✓");
  EXPECT_STREQ(SDL_GetWindowTitle(SdlWindow()), "Größe ✓");
}

// The timer fires after 30 ms while Run is waiting and calls Terminate. A count of exactly one
// shows that Run returned before a second tick. GetTerminated being false afterwards shows that
// Run clears the request when it returns.
TEST_F(WindowHost, RunEndsWhenATimerTerminatesItWhileItWaitsInTheWindowSystem) {
  TTimer Timer(nullptr);
  Timer.SetInterval(30);
  int Ticks = 0;
  Timer.SetOnTimer([&](TObject*) {
    ++Ticks;
    Application().Terminate();
  });
  Application().Run();
  EXPECT_EQ(Ticks, 1);
  EXPECT_FALSE(Application().GetTerminated());
}

// No timer fires within the test's span, so Run can only wake on the event. The rescue timer fires
// only after 10 s, so a Run that ended without it was woken by the SDL_QUIT event.
TEST_F(WindowHost, RunWithoutTimersSleepsUntilAnEventArrives) {
  // Should the wait never end, this ends it and the test fails.
  TTimer Rescue(nullptr);
  Rescue.SetInterval(10000);
  bool Rescued = false;
  Rescue.SetOnTimer([&](TObject*) {
    Rescued = true;
    Application().Terminate();
  });
  // Another thread quits the application, as a signal would.
  std::thread Quitter([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    SDL_Event Quit;
    std::memset(&Quit, 0, sizeof Quit);
    Quit.type = SDL_QUIT;
    SDL_PushEvent(&Quit);
  });
  Application().Run();
  Quitter.join();
  EXPECT_FALSE(Rescued);
}

TEST_F(WindowHost, ProvidesTheScreenClipboardAndPrimarySelectionWhileItLives) {
  auto& Services = TPlatformServices::Current();
  auto* Screen = Services.SupportsPlatformService<IFMXScreenService>();
  ASSERT_NE(Screen, nullptr);
  // The registered screen service reports the same scale as the host.
  EXPECT_EQ(Screen->GetScreenScale(), Host->GetScale());
  auto* Clipboard = Services.SupportsPlatformService<IFMXClipboardService>();
  ASSERT_NE(Clipboard, nullptr);
  Clipboard->SetClipboardText(u"Grüße, 世界 😀");
  EXPECT_EQ(Clipboard->GetClipboardText(), u"Grüße, 世界 😀");
  // The primary selection is apart from the clipboard.
  auto* Primary = Services.SupportsPlatformService<IFMXPrimarySelectionService>();
  ASSERT_NE(Primary, nullptr);
  Primary->SetPrimarySelectionText(u"selected ünïcode");
  EXPECT_EQ(Primary->GetPrimarySelectionText(), u"selected ünïcode");
  EXPECT_EQ(Clipboard->GetClipboardText(), u"Grüße, 世界 😀");

  // Destroying the host removes all three services it added.
  Host.reset();
  EXPECT_EQ(Services.SupportsPlatformService<IFMXScreenService>(), nullptr);
  EXPECT_EQ(Services.SupportsPlatformService<IFMXClipboardService>(), nullptr);
  EXPECT_EQ(Services.SupportsPlatformService<IFMXPrimarySelectionService>(), nullptr);

  // A screen someone else provides stays theirs.
  TestSupport::TScreenScale Mine(2);
  // A screen service registered before the host, here by TScreenScale with scale 2, is neither
  // replaced while the host lives nor removed when it goes.
  Host = std::make_unique<TWindowHost>(Form);
  EXPECT_EQ(Services.SupportsPlatformService<IFMXScreenService>()->GetScreenScale(), 2.0f);
  Host.reset();
  ASSERT_NE(Services.SupportsPlatformService<IFMXScreenService>(), nullptr);
  EXPECT_EQ(Services.SupportsPlatformService<IFMXScreenService>()->GetScreenScale(), 2.0f);
}

TEST_F(WindowHost, WithoutADisplayItRaisesSayingWhy) {
  Host.reset();
  // The current value is kept so that the real display can be restored after the failed attempt.
  const std::string Display = std::getenv("DISPLAY");
  // Display 65000 stands for a display number that is expected not to exist, so opening the window
  // must fail.
  setenv("DISPLAY", ":65000", 1);
  try {
    TWindowHost Failed(Form);
    ADD_FAILURE() << "a window without a display";
  } catch (const EWindowError& Error) {
    const std::string Message = Error.what();
    // rfind with start 0 tests only whether the message begins with the prefix. The next check
    // requires some reason after the prefix.
    EXPECT_EQ(Message.rfind("Cannot open a window: ", 0), 0u) << Message;
    EXPECT_GT(Message.size(), std::string("Cannot open a window: ").size());
  }
  setenv("DISPLAY", Display.c_str(), 1);
  // Nothing of the failed attempt is left behind.
  EXPECT_EQ(TPlatformServices::Current().SupportsPlatformService<IFMXClipboardService>(), nullptr);
  // A fresh host on the same form works normally: one invalidation gives its first and only frame.
  Host = std::make_unique<TWindowHost>(Form);
  Form.Invalidate();
  Application().ProcessMessages();
  EXPECT_EQ(Host->GetFrameCount(), 1u);
}

// Environment variables set or removed for one test, put back however it
// ends.
class TEnvironment {
public:
  // Restores in reverse order of the Set calls. For example, SDL_VIDEODRIVER is set three times
  // below, which saves its original value, then unset, then "offscreen". Applying these backwards
  // leaves the original value in place.
  ~TEnvironment() {
    for (auto It = FSaved.rbegin(); It != FSaved.rend(); ++It)
      Apply(It->first, It->second);
  }
  // The previous value is read before it is changed, and an unset variable is recorded as nullopt
  // so that it is removed again later. Both the name and the value are copied into strings.
  void Set(const char* Name, std::optional<std::string> Value) {
    const char* Old = std::getenv(Name);
    FSaved.emplace_back(Name, Old ? std::optional<std::string>(Old) : std::nullopt);
    Apply(Name, Value);
  }

private:
  static void Apply(const std::string& Name, const std::optional<std::string>& Value) {
    if (Value)
      setenv(Name.c_str(), Value->c_str(), 1);
    else
      unsetenv(Name.c_str());
  }
  // Pairs of a name and its prior value, in the order Set was called. The same name may appear
  // more than once.
  std::vector<std::pair<std::string, std::optional<std::string>>> FSaved;
};

// With no window system to reach, SDL falls back to video drivers that show
// nothing; a program there would run a window no one sees, polling.
TEST(WindowHostWithoutDisplay, RaisesNoDisplay) {
  TEnvironment Environment;
  // Both X11 and Wayland are hidden, so that no window system can be reached.
  Environment.Set("DISPLAY", std::nullopt);
  Environment.Set("WAYLAND_DISPLAY", std::nullopt);
  TForm Form(nullptr);
  // A null driver leaves SDL to choose its own. The other two are named explicitly.
  for (const char* Driver : {static_cast<const char*>(nullptr), "offscreen", "dummy"}) {
    SCOPED_TRACE(Driver ? Driver : "SDL's choice");
    Environment.Set("SDL_VIDEODRIVER", Driver ? std::optional<std::string>(Driver) : std::nullopt);
    try {
      TWindowHost Blind(Form);
      ADD_FAILURE() << "a window on no display";
    } catch (const EWindowError& Error) {
      const std::string Message = Error.what();
      EXPECT_EQ(Message.rfind("no display: ", 0), 0u) << Message;
    }
    // Nothing of the attempt is left behind.
    EXPECT_EQ(TPlatformServices::Current().SupportsPlatformService<IFMXScreenService>(), nullptr);
    // After the failed attempt, SDL's video subsystem is shut down again as well as the service
    // being gone.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  }
}

// The window program in a process of its own, its standard output read
// through a pipe; killed and reaped at the end whatever happened.
class TWindowProgram {
public:
  // Pipe[1] becomes the child's standard output. The duplicate made by dup2 does not carry
  // O_CLOEXEC, while both original ends close on exec. If pipe2 or posix_spawn fails, FPid stays
  // -1 and Started reports false.
  TWindowProgram() {
    int Pipe[2];
    if (pipe2(Pipe, O_CLOEXEC) != 0)
      return;
    FOutput = Pipe[0];
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
    // Signals with their default action and none blocked, as from a shell,
    // whatever the test runner does with them.
    posix_spawnattr_t Attributes;
    posix_spawnattr_init(&Attributes);
    sigset_t Signals;
    sigemptyset(&Signals);
    sigaddset(&Signals, SIGINT);
    sigaddset(&Signals, SIGTERM);
    // INT and TERM are reset to their default actions and the signal mask is emptied. The flags on
    // the next lines make posix_spawn apply both settings.
    posix_spawnattr_setsigdefault(&Attributes, &Signals);
    sigemptyset(&Signals);
    posix_spawnattr_setsigmask(&Attributes, &Signals);
    posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::string Program = WINDOW_PROGRAM;
    // argv needs a mutable char*, hence the local string copy.
    char* Argv[] = {Program.data(), nullptr};
    if (posix_spawn(&FPid, Program.c_str(), &Actions, &Attributes, Argv, environ) != 0)
      FPid = -1;
    posix_spawnattr_destroy(&Attributes);
    posix_spawn_file_actions_destroy(&Actions);
    // The parent's write end is closed so that read returns 0 once the child closes its output or
    // exits.
    close(Pipe[1]);
  }
  // The child is killed only if Wait has not already reaped it. After SIGKILL the blocking waitpid
  // must return, and it is retried whenever a signal interrupts it.
  ~TWindowProgram() {
    if (FPid > 0 && !FStatus) {
      kill(FPid, SIGKILL);
      while (waitpid(FPid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }
    if (FOutput >= 0)
      close(FOutput);
  }
  TWindowProgram(const TWindowProgram&) = delete;
  TWindowProgram& operator=(const TWindowProgram&) = delete;

  bool Started() const { return FPid > 0; }
  void Send(int Signal) const { kill(FPid, Signal); }

  // What it wrote until it wrote Until, or closed its output, or Bound (in
  // milliseconds) passed.
  std::string ReadUntil(const std::string& Until, int Bound) {
    // The deadline is fixed once. Each turn polls only for the time still left, and a poll that
    // times out ends the loop.
    const auto End = std::chrono::steady_clock::now() + std::chrono::milliseconds(Bound);
    while (FText.find(Until) == std::string::npos) {
      const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(
          End - std::chrono::steady_clock::now());
      pollfd Poll{FOutput, POLLIN, 0};
      if (Left.count() <= 0 || poll(&Poll, 1, static_cast<int>(Left.count())) == 0)
        break;
      char Buffer[256];
      const ssize_t Got = read(FOutput, Buffer, sizeof Buffer);
      if (Got < 0 && errno == EINTR)
        continue;
      // 0 means end of file, and any other error also stops reading.
      if (Got <= 0)
        break;
      FText.append(Buffer, static_cast<size_t>(Got));
    }
    // Returns everything read so far, across calls. The second call in the signal test therefore
    // returns "shown\nclose query\nclosed\n".
    return FText;
  }

  // The wait status once it has ended, or nothing when it is still running
  // after Bound milliseconds.
  std::optional<int> Wait(int Bound) {
    // A kernel without process descriptors (before 5.3) waits unbounded.
    int Options = 0;
    // With a process descriptor, poll waits up to Bound for the child to exit, and waitpid then
    // runs with WNOHANG. That waitpid returns 0 while the child still runs, which leaves FStatus
    // empty.
    const int Process = static_cast<int>(syscall(SYS_pidfd_open, FPid, 0));
    if (Process >= 0) {
      pollfd Poll{Process, POLLIN, 0};
      while (poll(&Poll, 1, Bound) < 0 && errno == EINTR) {
      }
      close(Process);
      Options = WNOHANG;
    }
    int Status = 0;
    pid_t Reaped = 0;
    while ((Reaped = waitpid(FPid, &Status, Options)) < 0 && errno == EINTR) {
    }
    // The status is kept, so later calls and the destructor know the child has already been
    // reaped.
    if (Reaped == FPid)
      FStatus = Status;
    return FStatus;
  }

private:
  pid_t FPid = -1;
  int FOutput = -1;
  std::string FText;
  std::optional<int> FStatus;
};

// Bounds generous for a loaded machine; what they catch is "never".
constexpr int StartBound = 60000;
constexpr int EndBound = 20000;

// Each signal gets a fresh child. The expected output shows that the signal went through the close
// query, that Run then returned, and that the program exited with status 0.
TEST(WindowHostSignals, IntAndTermCloseTheFormTheWayClosingItsWindowDoes) {
  VELMONT_REQUIRE_DISPLAY();
  for (int Signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(Signal == SIGTERM ? "SIGTERM" : "SIGINT");
    TWindowProgram Program;
    ASSERT_TRUE(Program.Started());
    ASSERT_EQ(Program.ReadUntil("shown\n", StartBound), "shown\n");
    Program.Send(Signal);
    EXPECT_EQ(Program.ReadUntil("closed\n", EndBound), "shown\nclose query\nclosed\n");
    const std::optional<int> Status = Program.Wait(EndBound);
    ASSERT_TRUE(Status) << "still running";
    ASSERT_TRUE(WIFEXITED(*Status)) << "wait status " << *Status;
    EXPECT_EQ(WEXITSTATUS(*Status), 0);
  }
}

// The press and release carry the second window's ID, so only the box on Other clicks, even though
// both boxes sit at 10,10 in their own forms.
TEST_F(WindowHost, TwoWindowsEachGetTheirOwnEvents) {
  TForm Other(nullptr);
  Other.SetClientWidth(80);
  Other.SetClientHeight(60);
  TWindowHost Second(Other);
  EXPECT_NE(Second.GetWindowID(), Host->GetWindowID());
  auto* Mine = new TColorBox(&Form, {0, 0, 50, 50}, TAlphaColors::Red);
  auto* Theirs = new TColorBox(&Other, {0, 0, 50, 50}, TAlphaColors::Blue);
  int MyClicks = 0;
  int TheirClicks = 0;
  Mine->SetOnClick([&](TObject*) { ++MyClicks; });
  Theirs->SetOnClick([&](TObject*) { ++TheirClicks; });
  SDL_Event Press = Button(true, SDL_BUTTON_LEFT, 10, 10);
  SDL_Event Release = Button(false, SDL_BUTTON_LEFT, 10, 10);
  Press.button.windowID = Release.button.windowID = Second.GetWindowID();
  Send(Press);
  Send(Release);
  EXPECT_EQ(MyClicks, 0);
  EXPECT_EQ(TheirClicks, 1);
  // Each paints its own form.
  Settle();
  EXPECT_EQ(TestSupport::PixelOf(*Second.Screenshot(), 5, 5), TAlphaColors::Blue);
  EXPECT_EQ(TestSupport::PixelOf(*Host->Screenshot(), 5, 5), TAlphaColors::Red);
}

} // namespace
