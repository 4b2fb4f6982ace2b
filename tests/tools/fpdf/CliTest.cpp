/*
 * Tests how the fpdf tool as a whole reports problems, help and its version, by running it as a
 * child process and comparing exit status and output text exactly. An input that cannot be opened
 * or is not a regular file gives status 1 and a message naming that file. A usage error gives
 * status 2, one line on standard error and nothing on standard output. Each test gets the FpdfCli
 * fixture, which holds a temporary directory, a three-page document and an output path that
 * failing runs must never create. Line rebuilds each case's command line for SCOPED_TRACE, so a
 * failing case is named.
 */
#include "RunFpdf.hpp"

#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using TestSupport::ReadFile;
using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;

// Commands must match, word for word, the list that the tool prints after an unknown or missing
// command.
const std::string Commands = "the commands are info, render, text, search, merge, save, objects, "
                             "images, edit, outline, links, annots, annotate, fields, fill, help";

class FpdfCli : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  // Members are initialised in the order they are declared, so Dir must come first for Document
  // and Output to be placed in it.
  std::string Document = Dir.Write("doc.pdf", TestSupport::MakeNumberedDocument(3)).string();
  std::string Output = Dir.Path("out.pdf").string();
};

struct Case {
  std::vector<std::string> Arguments;
  std::string Err;
};

// For example, {"info", "a.pdf"} gives "fpdf info a.pdf".
std::string Line(const std::vector<std::string>& Arguments) {
  std::string Text = "fpdf";
  for (const std::string& Argument : Arguments)
    Text += ' ' + Argument;
  return Text;
}

} // namespace

// Among several inputs, the engine's reason alone would not say which failed.
TEST_F(FpdfCli, ErrorsNameTheFileTheyAreAbout) {
  const std::string Missing = Dir.Path("missing.pdf").string();
  // Encrypt is given two passwords. Without --password, the document cannot be opened.
  const std::string Locked =
      Dir.Write("locked.pdf",
                TestSupport::Encrypt(TestSupport::MakeNumberedDocument(2), "1234", "5678"))
          .string();
  const Case Cases[] = {
      {{"info", Missing}, "fpdf: " + Missing + ": File not found or could not be opened\n"},
      {{"text", Locked}, "fpdf: " + Locked + ": Password required or incorrect password\n"},
      {{"merge", "-o", Output, Document, Missing + ":1"},
       "fpdf: " + Missing + ": File not found or could not be opened\n"},
      {{"merge", "-o", Output, Document, Locked},
       "fpdf: " + Locked + ": Password required or incorrect password\n"},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Line(Each.Arguments));
    Result Failed = RunFpdf(Each.Arguments);
    EXPECT_EQ(Failed.Code, 1);
    EXPECT_EQ(Failed.Err, Each.Err);
    // A failed run must not leave a partial output behind.
    EXPECT_FALSE(std::filesystem::exists(Output));
  }
}

// The engine would wait for ever on a FIFO; a device or a directory is
// refused alike.
TEST_F(FpdfCli, RefusesInputsThatAreNoRegularFiles) {
  const std::string Pipe = Dir.Path("pipe").string();
  // A FIFO is not a regular file, and reading one would block until something writes to it.
  ASSERT_EQ(mkfifo(Pipe.c_str(), 0600), 0);
  // Held open for writing, so that a reader that got past the check would
  // fail at once instead of waiting for a writer.
  int Writer = open(Pipe.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(Writer, 0);
  ASSERT_EQ(write(Writer, "%PDF", 4), 4);
  const std::string Folder = Dir.Path("folder").string();
  // A directory is another input that is not a regular file.
  std::filesystem::create_directory(Folder);
  const Case Cases[] = {
      {{"info", Pipe}, "fpdf: " + Pipe + ": not a regular file\n"},
      {{"render", Folder}, "fpdf: " + Folder + ": not a regular file\n"},
      {{"merge", "-o", Output, Document, Pipe + ":1"}, "fpdf: " + Pipe + ": not a regular file\n"},
      // A device that ends at once, as a FIFO there would block the test.
      {{"edit", Document, "-o", Output, "--image", "1:0,0,10,10:/dev/null"},
       "fpdf: /dev/null: not a regular file\n"},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Line(Each.Arguments));
    Result Failed = RunFpdf(Each.Arguments);
    EXPECT_EQ(Failed.Code, 1);
    EXPECT_EQ(Failed.Err, Each.Err);
    EXPECT_FALSE(std::filesystem::exists(Output));
  }
  // Closed only after every case has run, so no reader could have blocked on the FIFO.
  close(Writer);
}

// A usage error is one line that names the command, with status 2, and
// writes nothing.
TEST_F(FpdfCli, UsageErrorsAreOneLineWithStatusTwo) {
  // Once merge's output came first: this run replaced Kept.
  const std::string Kept = Dir.Write("kept.pdf", TestSupport::MakeNumberedDocument(1)).string();
  // Kept's bytes are taken before the runs, to show at the end that merge without -o did not write
  // over it.
  const std::string Before = ReadFile(Kept);
  const Case Cases[] = {
      {{"render", Document, "--dpi", "abc"},
       "fpdf: render: --dpi: incorrect value 'abc'; see 'fpdf help render'\n"},
      {{"render", Document, "--bogus"},
       "fpdf: render: the following argument was not expected: --bogus; see 'fpdf help render'\n"},
      {{"info"}, "fpdf: info: FILE is required; see 'fpdf help info'\n"},
      {{"edit", Document}, "fpdf: edit: --output is required; see 'fpdf help edit'\n"},
      {{"merge", Kept, Document}, "fpdf: merge: --output is required; see 'fpdf help merge'\n"},
      {{"frobnicate", Document}, "fpdf: unknown command 'frobnicate'; " + Commands + "\n"},
      {{"help", "frobnicate"}, "fpdf: unknown command 'frobnicate'; " + Commands + "\n"},
      {{}, "fpdf: no command given; " + Commands + "; see 'fpdf help'\n"},
      // Our own checks of option values.
      {{"text", Document, "--pages", "9"}, "fpdf: page 9 is outside 1-3\n"},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Line(Each.Arguments));
    Result Failed = RunFpdf(Each.Arguments);
    EXPECT_EQ(Failed.Code, 2);
    EXPECT_EQ(Failed.Err, Each.Err);
    // A usage error writes nothing to standard output.
    EXPECT_EQ(Failed.Out, "");
  }
  EXPECT_EQ(ReadFile(Kept), Before);
}

TEST_F(FpdfCli, HelpAndVersion) {
  Result Version = RunFpdf({"--version"});
  EXPECT_EQ(Version.Code, 0);
  // The version line is "fpdf" followed by three dot-separated numbers and a newline, for example
  // "fpdf 1.2.3".
  EXPECT_TRUE(std::regex_match(Version.Out, std::regex("fpdf [0-9]+\\.[0-9]+\\.[0-9]+\n")))
      << Version.Out;

  Result Help = RunFpdf({"help"});
  EXPECT_EQ(Help.Code, 0);
  // "help" and "--help" print the same text.
  EXPECT_EQ(Help.Out, RunFpdf({"--help"}).Out);
  EXPECT_NE(Help.Out.find("Usage: fpdf [OPTIONS] COMMAND\n"), std::string::npos) << Help.Out;
  // The general help ends with the meaning of each exit status and a path to README.md.
  EXPECT_TRUE(std::regex_search(
      Help.Out, std::regex("\nExit status: 0 success, 1 failure \\(search: also when nothing "
                           "matched\\), 2 usage error\\.\nDocumentation: /\\S+/README\\.md ")))
      << Help.Out;

  // Each command's help, both ways, with the same footer.
  for (const char* Command :
       {"info", "render", "merge", "edit", "annotate", "fields", "fill", "help"}) {
    SCOPED_TRACE(Command);
    Result Explained = RunFpdf({"help", Command});
    EXPECT_EQ(Explained.Code, 0);
    // "help COMMAND" and "COMMAND --help" must print the same text, which holds the command's
    // usage line and the exit-status footer.
    EXPECT_EQ(Explained.Out, RunFpdf({Command, "--help"}).Out);
    EXPECT_NE(Explained.Out.find(std::string("\nUsage: fpdf ") + Command + " "), std::string::npos)
        << Explained.Out;
    EXPECT_NE(Explained.Out.find("\nExit status: "), std::string::npos);
  }
  // merge's help marks -o as required, as the usage errors above expect.
  EXPECT_NE(RunFpdf({"help", "merge"}).Out.find("-o,--output TEXT REQUIRED"), std::string::npos);
}

TEST_F(FpdfCli, ErrorsAreOneLineWithAFailingCode) {
  Result Missing = RunFpdf({"info", Dir.Path("missing.pdf").string()});
  EXPECT_EQ(Missing.Code, 1);
  EXPECT_EQ(Missing.Err, "fpdf: " + Dir.Path("missing.pdf").string() +
                             ": File not found or could not be opened\n");

  std::string Locked =
      Dir.Write("locked.pdf",
                TestSupport::Encrypt(TestSupport::MakeNumberedDocument(2), "1234", "5678"))
          .string();
  EXPECT_EQ(RunFpdf({"info", Locked}).Err,
            "fpdf: " + Locked + ": Password required or incorrect password\n");
  // Given the first of the two passwords, the locked document opens and info succeeds.
  EXPECT_EQ(RunFpdf({"info", Locked, "--password", "1234"}).Code, 0);

  // A page outside the document is refused by render as well as by text.
  EXPECT_NE(RunFpdf({"render", Document, "--pages", "7"}).Err.find("outside"), std::string::npos);
  EXPECT_NE(RunFpdf({"frobnicate"}).Code, 0);
  EXPECT_EQ(RunFpdf({"--help"}).Code, 0);
}
