#include "Documents.hpp"
#include "FpdfProcess.hpp"
#include "RunFpdf.hpp"

#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <csignal>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;

class FpdfPageWorkers : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
};

} // namespace

// Workers hand their pages back in any order; what fpdf writes is the same
// as one process writes, a page that fails included.
TEST_F(FpdfPageWorkers, TextAndSearchInWorkersWriteWhatOneProcessWrites) {
  std::string File = Dir.Write("broken.pdf", TestSupport::MakeDocumentWithBrokenItems()).string();
  for (const std::vector<std::string>& Command : {std::vector<std::string>{"text", File},
                                                  {"search", File, "alpha"},
                                                  {"search", File, "alpha", "--json"},
                                                  {"search", File, "Beta", "--pages", "2-3"}}) {
    SCOPED_TRACE(Command[0] + " " + Command.back());
    auto Run = [&](const char* Jobs) {
      std::vector<std::string> Arguments = Command;
      Arguments.insert(Arguments.end(), {"--jobs", Jobs});
      return RunFpdf(Arguments);
    };
    const Result One = Run("1");
    const Result Three = Run("3");
    EXPECT_EQ(One.Code, 1);
    EXPECT_NE(One.Err.find("fpdf: page 3: Cannot open page 3"), std::string::npos) << One.Err;
    EXPECT_EQ(Three.Code, One.Code);
    EXPECT_EQ(Three.Out, One.Out);
    EXPECT_EQ(Three.Err, One.Err);
  }
  EXPECT_EQ(RunFpdf({"text", File, "--jobs", "0"}).Code, 2);
}

namespace {

namespace fs = std::filesystem;

// Pages that take a while to encode, so that a worker can be caught while
// its temporary file exists.
class FpdfPageWorkersDeathTest : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  std::string Input = Dir.Write("in.pdf", TestSupport::MakeNumberedDocument(4)).string();
  std::vector<std::string> Render = {"render",        Input, "-o",    Dir.Path("p-%d.png").string(),
                                     "--jobs",        "2",   "--dpi", "600",
                                     "--compression", "best"};
};

// The page a temporary file ".p-N.png.SUFFIX.tmp" is written for.
std::string PageFileOf(const std::string& Temporary) {
  return Temporary.substr(1, Temporary.find(".png.") + 4 - 1);
}

} // namespace

// A worker killed outright while it writes a page cannot clean up after
// itself: fpdf removes what it left, and names the page.
TEST_F(FpdfPageWorkersDeathTest, AWorkerKilledWhileWritingLeavesNoTemporary) {
  TestSupport::TemporaryWatch Watch(Dir.Path(""));
  char Name[] = "/tmp/fpdf-err-XXXXXX";
  const int Err = ::mkstemp(Name);
  ::unlink(Name);
  const pid_t Fpdf = TestSupport::StartFpdf(Render, {-1, Err, {}});
  ASSERT_TRUE(Watch.Next());
  // Everything stands still while the workers are killed.
  ::kill(Fpdf, SIGSTOP);
  const std::vector<pid_t> Workers = TestSupport::ChildrenOf(Fpdf);
  for (pid_t Worker : Workers)
    ::kill(Worker, SIGSTOP);
  const bool Writing = !TestSupport::TemporariesIn(Dir.Path("")).empty();
  for (pid_t Worker : Workers)
    ::kill(Worker, SIGKILL);
  ::kill(Fpdf, SIGCONT);
  const int Status = TestSupport::WaitForExit(Fpdf);
  if (!Writing)
    GTEST_SKIP() << "the workers finished their pages before they could be stopped";
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 1) << Status;
  EXPECT_EQ(TestSupport::TemporariesIn(Dir.Path("")), std::vector<std::string>{});
  char Text[4096] = {};
  ::pread(Err, Text, sizeof Text - 1, 0);
  ::close(Err);
  EXPECT_NE(std::string(Text).find("the worker rendering it was ended by signal 9"),
            std::string::npos)
      << Text;
}

// fpdf killed outright: its workers end at once, each removing the
// temporary file of its page instead of finishing it.
TEST_F(FpdfPageWorkersDeathTest, WorkersEndWithTheirParent) {
  TestSupport::TemporaryWatch Watch(Dir.Path(""));
  const pid_t Fpdf = TestSupport::StartFpdf(Render);
  const std::optional<std::string> Temporary = Watch.Next();
  ASSERT_TRUE(Temporary);
  const std::vector<pid_t> Workers = TestSupport::ChildrenOf(Fpdf);
  ::kill(Fpdf, SIGKILL);
  TestSupport::WaitForExit(Fpdf);
  const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  for (pid_t Worker : Workers)
    while (!TestSupport::HasEnded(Worker) && std::chrono::steady_clock::now() < Deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  for (pid_t Worker : Workers)
    EXPECT_TRUE(TestSupport::HasEnded(Worker)) << Worker;
  EXPECT_EQ(TestSupport::TemporariesIn(Dir.Path("")), std::vector<std::string>{});
  // Ended, not finished: the page under way was never written.
  EXPECT_FALSE(fs::exists(Dir.Path(PageFileOf(*Temporary))));
}
