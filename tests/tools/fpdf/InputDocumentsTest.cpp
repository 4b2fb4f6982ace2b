/*
 * Checks that fpdf refuses, with exit code 2 and a fixed message, to write output onto its own
 * input document. The input may be reached through the same path, a symbolic link, a hard link, a
 * page-numbered pattern, or a standard output already open on it. Each case also checks that the
 * input's bytes and the folder's listing are unchanged, so nothing was written before the refusal.
 */
#include "Documents.hpp"
#include "RunFpdf.hpp"
#include "StandardOutput.hpp"

#include "support/FileChecks.hpp"
#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using TestSupport::FpdfResult;
using TestSupport::NamesIn;
using TestSupport::ReadFile;
using TestSupport::RunFpdf;

class FpdfInputDocuments : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  std::string Document = TestSupport::MakeThreePageDocument();
  // The name doc-2.pdf makes the pattern doc-%d.pdf name the input itself for page 2.
  std::string Input = Dir.Write("doc-2.pdf", Document).string();

  // Builds the expected message: the output as it was given, then the input path.
  std::string Refusal(const std::string& Output) const {
    return "fpdf: the output " + Output + " is the input document " + Input +
           ", which it would overwrite; choose another output\n";
  }
};

} // namespace

// An image is never written over the document it shows, whatever name leads
// to it; the refusal comes before any page is written.
TEST_F(FpdfInputDocuments, RenderAndImagesNeverWriteOverTheirInput) {
  // The link's target is relative, so it resolves to the input because the link sits in the same
  // folder.
  fs::create_symlink("doc-2.pdf", Dir.Path("link.png"));
  // A hard link is the same file under another name, with nothing in the path pointing back to the
  // input.
  fs::create_hard_link(Input, Dir.Path("hard.png"));
  const std::string Link = Dir.Path("link.png").string();
  const std::string Hard = Dir.Path("hard.png").string();
  const std::string Pattern = Dir.Path("doc-%d.pdf").string();
  struct Case {
    std::vector<std::string> Arguments;
    std::string Output;
  };
  const std::vector<Case> Cases = {
      {{"render", Input, "-o", Input, "--pages", "1"}, Input},
      {{"render", Input, "-o", Link, "--pages", "1"}, Link},
      {{"render", Input, "-o", Hard, "--pages", "1"}, Hard},
      // Page 2 is the input: page 1 is not written either.
      {{"render", Input, "-o", Pattern, "--jobs", "1"}, Input},
      {{"render", Input, "-o", Pattern, "--jobs", "2"}, Input},
      {{"images", Link, "-o", Dir.Path("").string()}, Dir.Path("page-1-image-1.png").string()},
  };
  // The default name of the first extracted image is made a link to the input. Because images
  // opens the document through Link, its message names Link as the input.
  fs::create_symlink("doc-2.pdf", Dir.Path("page-1-image-1.png"));
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Arguments[3]);
    const FpdfResult Run = RunFpdf(Each.Arguments);
    EXPECT_EQ(Run.Code, 2);
    if (Each.Arguments[0] == "images")
      EXPECT_EQ(Run.Err, "fpdf: the output " + Each.Output + " is the input document " + Link +
                             ", which it would overwrite; choose another output\n");
    else
      EXPECT_EQ(Run.Err, Refusal(Each.Output));
    EXPECT_EQ(Run.Out, "");
    EXPECT_EQ(ReadFile(Input), Document);
    // The listing is unchanged, so no page was written before the refusal, not even page 1 of the
    // pattern runs.
    EXPECT_EQ(NamesIn(Dir.Path("")),
              (Names{"doc-2.pdf", "hard.png", "link.png", "page-1-image-1.png"}));
  }
  // A command whose job is to rewrite the document still may.
  EXPECT_EQ(RunFpdf({"save", Input, "-o", Link}).Code, 0);
}

// fpdf text a.pdf >> a.pdf: standard output is the input, refused before
// anything is written to it.
TEST_F(FpdfInputDocuments, StandardOutputOnTheInputIsRefused) {
  // Opening the input for append is what the shell does for >>. Run is called in this process with
  // that descriptor as its Out stream, so it must detect that standard output is the input.
  const int Descriptor = ::open(Input.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(Descriptor, 0);
  Fpdf::DescriptorBuffer Buffer(Descriptor, false);
  std::ostream Out(&Buffer);
  for (const std::vector<std::string>& Command :
       {std::vector<std::string>{"fpdf", "text", Input},
        {"fpdf", "info", Input, "--json"},
        {"fpdf", "fields", Input},
        {"fpdf", "render", Input, "-o", "-", "--pages", "1"},
        {"fpdf", "save", Input, "-o", Dir.Path("copy.pdf").string()},
        {"fpdf", "merge", "-o", Dir.Path("copy.pdf").string(), Input + ":1"}}) {
    SCOPED_TRACE(Command[1]);
    std::vector<const char*> Argv;
    for (const std::string& Word : Command)
      Argv.push_back(Word.c_str());
    std::ostringstream Err;
    // Each command is refused before writing, including save and merge, whose file outputs are
    // elsewhere.
    EXPECT_EQ(Fpdf::Run(static_cast<int>(Argv.size()), Argv.data(), Out, Err), 2);
    EXPECT_EQ(Err.str(), "fpdf: standard output is the input document " + Input +
                             ", which it would overwrite; redirect it elsewhere\n");
  }
  ::close(Descriptor);
  // The input is unchanged and copy.pdf was never created.
  EXPECT_EQ(ReadFile(Input), Document);
  EXPECT_EQ(NamesIn(Dir.Path("")), (Names{"doc-2.pdf"}));
}
