// SIGTERM and SIGINT end the real viewer at once, whatever it is doing: it
// runs under the test's own display and is sent the signal while idle and
// while the engine is busy drawing a page that takes it long.
// It must die of the signal itself: a quit event queued for the loop would
// end it normally, and only once the page were done.
#include "support/PdfWriter.hpp"
#include "support/VirtualDisplay.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;
using TClock = std::chrono::steady_clock;

// Bounds generous for a loaded machine; what they catch is "never".
constexpr auto StartBound = 60s;
constexpr auto EndBound = 20s;

// One page of three thousand translucent sheets over each other, which
// the engine takes seconds to draw.
std::string MakeSlowDocument() {
  TestSupport::PdfWriter Writer;
  const int Catalog = Writer.Reserve();
  const int Pages = Writer.Reserve();
  std::string Drawing = "/Faint gs\n";
  for (int Sheet = 0; Sheet < 3000; ++Sheet)
    Drawing += "0 " + std::to_string(Sheet % 50) + " 612 742 re f\n";
  const int Contents = Writer.AddStream("", Drawing);
  const int Page = Writer.AddObject(
      "<< /Type /Page /Parent " + std::to_string(Pages) +
      " 0 R /MediaBox [0 0 612 792] /Resources << /ExtGState << /Faint << /ca 0.02 >> >> >> "
      "/Contents " +
      std::to_string(Contents) + " 0 R >>");
  Writer.SetObject(Pages, "<< /Type /Pages /Kids [" + std::to_string(Page) + " 0 R] /Count 1 >>");
  Writer.SetObject(Catalog, "<< /Type /Catalog /Pages " + std::to_string(Pages) + " 0 R >>");
  return Writer.Build(Catalog);
}

// Polls Done every few milliseconds until it holds or Bound has passed.
bool WaitUntil(std::chrono::milliseconds Bound, const std::function<bool()>& Done) {
  const auto End = TClock::now() + Bound;
  while (!Done()) {
    if (TClock::now() >= End)
      return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

// fpdf-view on a file, in a process of its own; killed and reaped at the
// end of the test whatever happened.
class TViewerProcess {
public:
  explicit TViewerProcess(const std::string& File) {
    // Whatever the test runner does with these, the viewer starts with
    // their default action and nothing blocked, as from a shell.
    posix_spawnattr_t Attributes;
    posix_spawnattr_init(&Attributes);
    sigset_t Defaults;
    sigemptyset(&Defaults);
    sigaddset(&Defaults, SIGINT);
    sigaddset(&Defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&Attributes, &Defaults);
    sigset_t Unblocked;
    sigemptyset(&Unblocked);
    posix_spawnattr_setsigmask(&Attributes, &Unblocked);
    posix_spawnattr_setflags(&Attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    std::string Program = FPDF_VIEW_BINARY;
    std::string Argument = File;
    char* Argv[] = {Program.data(), Argument.data(), nullptr};
    if (posix_spawn(&FPid, Program.c_str(), nullptr, &Attributes, Argv, environ) != 0)
      FPid = -1;
    posix_spawnattr_destroy(&Attributes);
  }
  ~TViewerProcess() {
    if (FPid > 0 && !FStatus) {
      kill(FPid, SIGKILL);
      while (waitpid(FPid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }
  }
  TViewerProcess(const TViewerProcess&) = delete;
  TViewerProcess& operator=(const TViewerProcess&) = delete;

  bool Started() const { return FPid > 0; }
  void Send(int Signal) const { kill(FPid, Signal); }

  // Whether the process has a handler for Signal now.
  bool Catches(int Signal) const {
    std::FILE* Status = std::fopen(("/proc/" + std::to_string(FPid) + "/status").c_str(), "r");
    if (!Status)
      return false;
    char Line[256];
    unsigned long long Caught = 0;
    bool Found = false;
    while (!Found && std::fgets(Line, sizeof Line, Status))
      Found = std::sscanf(Line, "SigCgt: %llx", &Caught) == 1;
    std::fclose(Status);
    return Found && (Caught >> (Signal - 1) & 1) != 0;
  }

  // Processor time used so far, in clock ticks.
  long long ProcessorTicks() const {
    std::FILE* Stat = std::fopen(("/proc/" + std::to_string(FPid) + "/stat").c_str(), "r");
    if (!Stat)
      return -1;
    char Text[1024] = {};
    const size_t Got = std::fread(Text, 1, sizeof Text - 1, Stat);
    std::fclose(Stat);
    // The fields after the program's name, which may hold spaces: state,
    // then utime and stime as the 12th and 13th.
    const std::string Line(Text, Got);
    const size_t NameEnd = Line.rfind(')');
    if (NameEnd == std::string::npos)
      return -1;
    long long User = 0, System = 0;
    if (std::sscanf(Line.c_str() + NameEnd + 1,
                    " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lld %lld", &User, &System) != 2)
      return -1;
    return User + System;
  }

  // The wait status once the process has ended; nothing while it runs.
  std::optional<int> Ended() {
    if (!FStatus) {
      int Status = 0;
      if (waitpid(FPid, &Status, WNOHANG) == FPid)
        FStatus = Status;
    }
    return FStatus;
  }

private:
  pid_t FPid = -1;
  std::optional<int> FStatus;
};

std::string Describe(int Status) {
  if (WIFSIGNALED(Status))
    return "died of signal " + std::to_string(WTERMSIG(Status));
  if (WIFEXITED(Status))
    return "exited with " + std::to_string(WEXITSTATUS(Status));
  return "wait status " + std::to_string(Status);
}

class ViewerSignalsDeathTest : public ::testing::Test {
protected:
  void SetUp() override { VELMONT_REQUIRE_DISPLAY(); }

  TestSupport::TempDir Dir;
};

} // namespace

TEST_F(ViewerSignalsDeathTest, TermAndIntEndTheViewerIdleOrBusy) {
  const std::string Small = Dir.Write("small.pdf", TestSupport::MakeNumberedDocument(3)).string();
  const std::string Slow = Dir.Write("slow.pdf", MakeSlowDocument()).string();
  const long Tick = sysconf(_SC_CLK_TCK);
  struct TCase {
    int Signal;
    bool Busy;
  };
  for (const TCase& Case :
       {TCase{SIGTERM, false}, TCase{SIGINT, false}, TCase{SIGTERM, true}, TCase{SIGINT, true}}) {
    SCOPED_TRACE(std::string(Case.Signal == SIGTERM ? "SIGTERM" : "SIGINT") +
                 (Case.Busy ? ", busy" : ", idle"));
    TViewerProcess Viewer(Case.Busy ? Slow : Small);
    ASSERT_TRUE(Viewer.Started());
    // Ours are there from the start; without them, SDL's come with the
    // window, and a signal before them would end the viewer anyway.
    ASSERT_TRUE(
        WaitUntil(StartBound, [&] { return Viewer.Catches(Case.Signal) || Viewer.Ended(); }));
    ASSERT_FALSE(Viewer.Ended()) << Describe(*Viewer.Ended());
    if (Case.Busy) {
      // Well into the page: a fair share of a second of work done.
      ASSERT_TRUE(WaitUntil(StartBound, [&] { return Viewer.ProcessorTicks() >= Tick / 2; }));
    } else {
      // The window up and waiting: little work over a few tenths of a second.
      WaitUntil(StartBound, [&] {
        const long long Before = Viewer.ProcessorTicks();
        std::this_thread::sleep_for(300ms);
        return Viewer.ProcessorTicks() - Before <= Tick / 20;
      });
    }
    ASSERT_FALSE(Viewer.Ended()) << Describe(*Viewer.Ended());
    Viewer.Send(Case.Signal);
    ASSERT_TRUE(WaitUntil(EndBound, [&] { return Viewer.Ended().has_value(); }))
        << "still running " << EndBound.count() << " s after the signal";
    const int Status = *Viewer.Ended();
    const bool DiedOfIt = WIFSIGNALED(Status) && WTERMSIG(Status) == Case.Signal;
    EXPECT_TRUE(DiedOfIt) << Describe(Status);
  }
}
