#include "Signals.hpp"
#include "Document.hpp"
#include "FpdfProcess.hpp"
#include "RunFpdf.hpp"

#include "support/FileChecks.hpp"
#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using TestSupport::ReadFile;

// A document of some megabytes, so that saving it takes a while: long
// enough to stop fpdf while its temporary file exists.
std::string MakeLargeDocument() {
  std::string Drawing;
  Drawing.reserve(8 << 20);
  while (Drawing.size() < (8 << 20))
    Drawing += "0 0 m 612 792 l S\n";
  return TestSupport::MakeDocument({{612, 792, "Large", 0, Drawing}});
}

class FpdfSignalsDeathTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { Large = new std::string(MakeLargeDocument()); }
  static void TearDownTestSuite() { delete Large; }

  // Starts fpdf save into out.pdf, stopped while its temporary file exists.
  // Saving may win the race with the stop, so it is tried a few times.
  pid_t StartStoppedInSave(const TestSupport::FpdfLaunch& Launch = {}) {
    for (int Attempt = 0; Attempt < 5; ++Attempt) {
      TestSupport::TemporaryWatch Watch(Dir.Path(""));
      const pid_t Fpdf = TestSupport::StartFpdf({"save", Input, "-o", Output.string()}, Launch);
      const std::optional<std::string> Temporary = Watch.Next();
      ::kill(Fpdf, SIGSTOP);
      int Status = 0;
      ::waitpid(Fpdf, &Status, WUNTRACED);
      if (Temporary && WIFSTOPPED(Status) && fs::exists(Dir.Path(*Temporary)))
        return Fpdf;
      ::kill(Fpdf, SIGKILL);
      TestSupport::WaitForExit(Fpdf);
      for (const std::string& Left : TestSupport::TemporariesIn(Dir.Path("")))
        fs::remove(Dir.Path(Left));
      Dir.Write("out.pdf", "old");
    }
    ADD_FAILURE() << "fpdf could not be stopped while saving";
    return -1;
  }

  static std::string* Large;
  TestSupport::TempDir Dir;
  std::string Input = Dir.Write("in.pdf", *Large).string();
  fs::path Output = Dir.Write("out.pdf", "old");
};

std::string* FpdfSignalsDeathTest::Large = nullptr;

} // namespace

// Each signal that ends a process, sent while a document is being saved:
// fpdf dies of it, and neither a temporary file nor a damaged document is
// left.
TEST_F(FpdfSignalsDeathTest, EverySignalThatEndsFpdfLeavesNoTemporary) {
  for (int Signal : {SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGPIPE, SIGALRM, SIGUSR1,   SIGUSR2,
                     SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT, SIGSYS,
                     SIGABRT, SIGBUS,  SIGFPE,    SIGILL,  SIGSEGV, SIGTRAP}) {
    SCOPED_TRACE(::strsignal(Signal));
    const pid_t Fpdf = StartStoppedInSave();
    ASSERT_GT(Fpdf, 0);
    ::kill(Fpdf, Signal);
    ::kill(Fpdf, SIGCONT);
    const int Status = TestSupport::WaitForExit(Fpdf);
    EXPECT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == Signal) << Status;
    EXPECT_EQ(TestSupport::TemporariesIn(Dir.Path("")), std::vector<std::string>{});
    EXPECT_EQ(ReadFile(Output), "old");
  }
}

// nohup's SIGHUP stays ignored: the save goes on and completes.
TEST_F(FpdfSignalsDeathTest, ASignalIgnoredAtTheStartStaysIgnored) {
  const pid_t Fpdf = StartStoppedInSave({-1, -1, {SIGHUP}});
  ASSERT_GT(Fpdf, 0);
  ::kill(Fpdf, SIGHUP);
  ::kill(Fpdf, SIGCONT);
  const int Status = TestSupport::WaitForExit(Fpdf);
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0) << Status;
  EXPECT_EQ(ReadFile(Output).substr(0, 5), "%PDF-");
}

namespace {

// Stands for the handler that was there before fpdf's, a sanitizer's say:
// it tells a fault the processor raised (status 42) from one sent by kill.
void PreviousHandler(int, siginfo_t* Info, void*) { ::_exit(Info->si_code > 0 ? 42 : 43); }

void InstallPreviousHandler() {
  const rlimit NoCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &NoCore);
  struct sigaction Action {};
  Action.sa_sigaction = &PreviousHandler;
  Action.sa_flags = SA_SIGINFO;
  sigemptyset(&Action.sa_mask);
  ::sigaction(SIGSEGV, &Action, nullptr);
}

} // namespace

// A real fault while a file is written: the temporary file goes, and the
// fault then reaches the handler that was there before, with its true
// reason, rather than a stand-in raised by fpdf.
TEST_F(FpdfSignalsDeathTest, AFaultOfTheProcessorGoesOnToThePreviousHandler) {
  EXPECT_EXIT(
      {
        InstallPreviousHandler();
        Fpdf::InstallCleanupHandlers();
        Fpdf::WriteFileSafely(Output.string(), [](Fmx::TStream& Stream) {
          Stream.WriteBuffer("partial", 7);
          void* Page = ::mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
          *static_cast<volatile char*>(Page) = 1;
        });
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(42), "");
  EXPECT_EQ(TestSupport::NamesIn(Dir.Path("")), (std::vector<std::string>{"in.pdf", "out.pdf"}));
  EXPECT_EQ(ReadFile(Output), "old");
}

// The same signal sent by a process is no fault to repeat: fpdf dies of it.
TEST_F(FpdfSignalsDeathTest, AFaultSignalSentByAProcessEndsFpdf) {
  EXPECT_EXIT(
      {
        InstallPreviousHandler();
        Fpdf::InstallCleanupHandlers();
        Fpdf::WriteFileSafely(Output.string(), [](Fmx::TStream& Stream) {
          Stream.WriteBuffer("partial", 7);
          std::raise(SIGSEGV);
        });
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGSEGV), "");
  EXPECT_EQ(TestSupport::NamesIn(Dir.Path("")), (std::vector<std::string>{"in.pdf", "out.pdf"}));
  EXPECT_EQ(ReadFile(Output), "old");
}
