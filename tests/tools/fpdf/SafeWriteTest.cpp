/*
 * Tests that fpdf replaces an output file only with a complete new one and leaves the old file in
 * place otherwise. Fpdf::WriteFileSafely takes a path and a callback that writes to a stream. The
 * tests make that callback throw, raise a signal or wait to be killed, then check that the old
 * content survives and that no extra name is left in the directory. The death tests install the
 * cleanup handlers inside the child that gtest runs and check the directory from the parent
 * afterwards. The save command is also checked through a symbolic link, into a missing directory
 * and onto a full device.
 */
#include "Document.hpp"
#include "PageWorkers.hpp"
#include "RunFpdf.hpp"
#include "Signals.hpp"

#include "support/FileChecks.hpp"
#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using TestSupport::NamesIn;
using TestSupport::ReadFile;
using TestSupport::RunFpdf;

class FpdfSafeWrite : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  std::string Input = Dir.Write("in.pdf", TestSupport::MakeNumberedDocument(2)).string();
};

using FpdfSafeWriteDeathTest = FpdfSafeWrite;

} // namespace

TEST_F(FpdfSafeWrite, SaveWritesThroughALinkAndKeepsTheMode) {
  // The target starts as "old" with mode 0600, so the test can see both the new content and the
  // kept mode.
  fs::path Target = Dir.Write("target.pdf", "old");
  ASSERT_EQ(::chmod(Target.c_str(), 0600), 0);
  // The link is relative, so it resolves inside Dir.
  fs::create_symlink("target.pdf", Dir.Path("out.pdf"));

  TestSupport::FpdfResult Save = RunFpdf({"save", Input, "-o", Dir.Path("out.pdf").string()});
  ASSERT_EQ(Save.Code, 0) << Save.Err;
  // out.pdf is still a link, so the new document went into target.pdf.
  EXPECT_TRUE(fs::is_symlink(Dir.Path("out.pdf")));
  EXPECT_EQ(ReadFile(Target).substr(0, 5), "%PDF-");
  EXPECT_EQ(TestSupport::ModeOf(Target), 0600u);
  // Only these three names remain, so no temporary file is left behind.
  EXPECT_EQ(NamesIn(Dir.Path("")), (Names{"in.pdf", "out.pdf", "target.pdf"}));
}

TEST_F(FpdfSafeWrite, ErrorsNameTheOutputAndTheSystemsReason) {
  // The directory does not exist, so the file cannot be created.
  fs::path Missing = Dir.Path("missing/out.pdf");
  TestSupport::FpdfResult Save = RunFpdf({"save", Input, "-o", Missing.string()});
  EXPECT_EQ(Save.Code, 1);
  EXPECT_EQ(Save.Err,
            "fpdf: Cannot create file \"" + Missing.string() + "\". No such file or directory\n");

  fs::path Full = TestSupport::MemoryDevice(Dir, "full", 7);
  // When no device is available, the rest of the test is skipped.
  if (Full.empty())
    GTEST_SKIP() << "no full device that a fault could not harm";
  Save = RunFpdf({"save", Input, "-o", Full.string()});
  EXPECT_EQ(Save.Code, 1);
  EXPECT_EQ(Save.Err,
            "fpdf: Cannot write file \"" + Full.string() + "\". No space left on device\n");
  // The device is still a character file and was not replaced by a regular one.
  EXPECT_TRUE(fs::is_character_file(Full));
}

TEST_F(FpdfSafeWrite, AWriterThatFailsLeavesTheOldFile) {
  fs::path Output = Dir.Write("out.png", "old");
  // The callback writes "new" and then throws. The exception passes out of WriteFileSafely
  // unchanged.
  EXPECT_THROW(Fpdf::WriteFileSafely(Output.string(),
                                     [](Fmx::TStream& Stream) {
                                       Stream.WriteBuffer("new", 3);
                                       throw std::runtime_error("the page could not be drawn");
                                     }),
               std::runtime_error);
  EXPECT_EQ(ReadFile(Output), "old");
  EXPECT_EQ(NamesIn(Dir.Path("")), (Names{"in.pdf", "out.png"}));
}

TEST_F(FpdfSafeWriteDeathTest, InterruptedWhileWritingLeavesNoTemporary) {
  fs::path Output = Dir.Write("out.png", "old");
  for (int Signal : {SIGINT, SIGTERM}) {
    // The handlers must be installed before the write so that the signal can remove the temporary
    // file. The _Exit(0) is reached only if the signal did not end the child, and that would fail
    // the expectation.
    EXPECT_EXIT(
        {
          Fpdf::InstallCleanupHandlers();
          Fpdf::WriteFileSafely(Output.string(), [Signal](Fmx::TStream& Stream) {
            Stream.WriteBuffer("partial", 7);
            std::raise(Signal);
          });
          std::_Exit(0);
        },
        ::testing::KilledBySignal(Signal), "");
    // Neither a temporary file nor new content is left.
    EXPECT_EQ(NamesIn(Dir.Path("")), (Names{"in.pdf", "out.png"})) << Signal;
    EXPECT_EQ(ReadFile(Output), "old");
  }
}

// A worker interrupts fpdf while it writes its page; the other is writing
// one too. fpdf passes the signal on, each worker removes its temporary
// file, and fpdf dies of the signal once they have.
TEST_F(FpdfSafeWriteDeathTest, InterruptedWorkersLeaveNoTemporary) {
  EXPECT_EXIT(
      {
        Fpdf::InstallCleanupHandlers();
        Fpdf::RunInWorkers(
            {1, 2}, 2,
            [this]() -> Fpdf::PageJob {
              return [this](int32_t Page) -> Fpdf::PageOutput {
                const fs::path Output = Dir.Path("page-" + std::to_string(Page) + ".png");
                Fpdf::WriteFileSafely(Output.string(), [Page](Fmx::TStream& Stream) {
                  Stream.WriteBuffer("partial", 7);
                  // getppid() is the death-test child running RunInWorkers, that is, fpdf itself.
                  if (Page == 2)
                    ::kill(::getppid(), SIGINT);
                  // Until the signal passed on ends this worker.
                  for (;;)
                    ::pause();
                });
                // Never reached, since the signal ends the worker while it waits inside the write.
                return {};
              };
            },
            [](size_t, Fpdf::PageOutput&&) {});
        std::_Exit(0);
      },
      ::testing::KilledBySignal(SIGINT), "");
  // Neither page file nor any temporary file remains, only the input.
  EXPECT_EQ(NamesIn(Dir.Path("")), (Names{"in.pdf"}));
}
