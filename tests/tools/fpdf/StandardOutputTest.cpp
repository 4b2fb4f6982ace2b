/*
 * Tests that a failed write to standard output makes fpdf fail with the system's reason. RunInto
 * writes standard output through an Fpdf::DescriptorBuffer over an open descriptor, so the test
 * can point it at a full device or at a plain file and compare the result with an in-memory run.
 * The last test starts fpdf as a real process with a full device, and then a pipe whose reader has
 * gone, as its standard output.
 */
#include "StandardOutput.hpp"
#include "Documents.hpp"
#include "FpdfProcess.hpp"
#include "RunFpdf.hpp"

#include "support/FileChecks.hpp"
#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using TestSupport::FpdfResult;

// fpdf run as main runs it: standard output through a DescriptorBuffer on
// Descriptor.
FpdfResult RunInto(int Descriptor, std::vector<std::string> Arguments) {
  Arguments.insert(Arguments.begin(), "fpdf");
  std::vector<const char*> Argv;
  for (const std::string& Argument : Arguments)
    Argv.push_back(Argument.c_str());
  Fpdf::DescriptorBuffer Buffer(Descriptor, false);
  std::ostream Out(&Buffer);
  std::ostringstream Err;
  const int Code = Fpdf::Run(static_cast<int>(Argv.size()), Argv.data(), Out, Err);
  // Standard output went to the descriptor, so Out is left empty.
  return {Code, "", Err.str()};
}

class FpdfStandardOutput : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  std::string Input = Dir.Write("in.pdf", TestSupport::MakeThreePageDocument()).string();
};

// The exact message every command must give for a full device.
const char* const FullDisk = "fpdf: cannot write standard output: No space left on device\n";

} // namespace

// Output that never arrives is a failure with the system's reason, whatever
// the command, not a silent success.
TEST_F(FpdfStandardOutput, EveryCommandReportsAFullDisk) {
  const std::filesystem::path Full = TestSupport::MemoryDevice(Dir, "full", 7);
  if (Full.empty())
    GTEST_SKIP() << "no full device";
  // One descriptor serves every command; each write to it fails.
  const int Descriptor = ::open(Full.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(Descriptor, 0);
  const std::string Pages = Dir.Path("p-%d.png").string();
  // Every command is covered, including help and --version, both with one process and with two
  // workers.
  const std::vector<std::vector<std::string>> Commands = {
      {"info", Input},
      {"text", Input, "--jobs", "1"},
      {"text", Input, "--jobs", "2"},
      {"search", Input, "alpha"},
      {"fields", Input},
      {"annots", Input},
      {"links", Input},
      {"objects", Input},
      {"outline", Input},
      {"images", Input, "-o", Dir.Path("images").string()},
      {"render", Input, "-o", Pages, "--jobs", "1"},
      {"render", Input, "-o", Pages, "--jobs", "2"},
      {"render", Input, "-o", "-", "--pages", "1"},
      {"save", Input, "-o", Dir.Path("copy.pdf").string()},
      {"help"},
      {"--version"},
  };
  for (const std::vector<std::string>& Command : Commands) {
    SCOPED_TRACE(Command[0] + " " + Command.back());
    const FpdfResult Run = RunInto(Descriptor, Command);
    // Status 1 and nothing else on standard error, whichever command ran.
    EXPECT_EQ(Run.Code, 1);
    EXPECT_EQ(Run.Err, FullDisk);
  }
  ::close(Descriptor);
}

// Everything written arrives, in order, across the buffer's refills.
TEST_F(FpdfStandardOutput, WritesWhatTheCommandWrites) {
  // Fifteen hundred pages make a long objects listing.
  const std::string Many = Dir.Write("many.pdf", TestSupport::MakeNumberedDocument(1500)).string();
  const std::filesystem::path Listing = Dir.Path("listing.txt");
  const int Descriptor = ::open(Listing.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(Descriptor, 0);
  EXPECT_EQ(RunInto(Descriptor, {"objects", Many}).Code, 0);
  ::close(Descriptor);
  const FpdfResult Expected = TestSupport::RunFpdf({"objects", Many});
  // The listing must exceed 64 KiB for the comparison below to count.
  ASSERT_GT(Expected.Out.size(), 64u * 1024);
  EXPECT_EQ(TestSupport::ReadFile(Listing), Expected.Out);
}

// The program itself: a full disk under standard output is reported, and a
// reader that went away ends fpdf quietly by SIGPIPE, as any filter.
TEST_F(FpdfStandardOutput, TheProgramReportsAFullDiskAndDiesOfABrokenPipe) {
  const int Full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
  if (Full < 0)
    GTEST_SKIP() << "no /dev/full";
  // RunFpdfProcess starts fpdf with the given descriptor as its standard output and returns its
  // wait status and what it wrote to standard error.
  const auto [Status, Err] = TestSupport::RunFpdfProcess({"text", Input}, Full);
  ::close(Full);
  EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 1) << Status;
  EXPECT_EQ(Err, FullDisk);

  int Pipe[2];
  ASSERT_EQ(::pipe2(Pipe, O_CLOEXEC), 0);
  ::close(Pipe[0]);
  const auto [Ended, Said] = TestSupport::RunFpdfProcess({"text", Input}, Pipe[1]);
  ::close(Pipe[1]);
  EXPECT_TRUE(WIFSIGNALED(Ended) && WTERMSIG(Ended) == SIGPIPE) << Ended;
  // A broken pipe leaves nothing on standard error.
  EXPECT_EQ(Said, "");
}
