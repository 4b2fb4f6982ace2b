/*
 * Runs ParseCommandLine over a table of argument lists and compares every field of each result.
 * The table covers a lone file name, a password given as a separate or an "="-joined argument,
 * --help and --version, and "--" letting a name that starts with a dash through. It also covers
 * the three error messages. The usage text must mention --password, and the version text must
 * start with the tool name.
 */
#include "CommandLine.hpp"

#include <gtest/gtest.h>

using FpdfView::ParseCommandLine;

TEST(ViewerCommandLine, ReadsTheFileThePasswordAndTheOptions) {
  struct TCase {
    std::vector<std::string> Arguments;
    std::string FileName, Password, Error;
    bool Help, Version;
  };
  const std::vector<TCase> Cases = {
      {{}, "", "", "", false, false},
      {{"a.pdf"}, "a.pdf", "", "", false, false},
      {{"a.pdf", "--password", "p w"}, "a.pdf", "p w", "", false, false},
      {{"--password=x", "b.pdf"}, "b.pdf", "x", "", false, false},
      {{"--help"}, "", "", "", true, false},
      {{"--version"}, "", "", "", false, true},
      {{"--", "-odd.pdf"}, "-odd.pdf", "", "", false, false},
      {{"--password"}, "", "", "--password needs a value", false, false},
      {{"--zoom"}, "", "", "unknown option --zoom", false, false},
      {{"a.pdf", "b.pdf"}, "a.pdf", "", "only one file can be opened", false, false},
  };
  for (const TCase& Case : Cases) {
    const auto Result = ParseCommandLine(Case.Arguments);
    EXPECT_EQ(Result.FileName, Case.FileName);
    EXPECT_EQ(Result.Password, Case.Password);
    EXPECT_EQ(Result.Error, Case.Error);
    EXPECT_EQ(Result.Help, Case.Help);
    EXPECT_EQ(Result.Version, Case.Version);
  }
  EXPECT_NE(FpdfView::UsageText().find("--password"), std::string::npos);
  // rfind with a start position of 0 can only match at index 0, so this checks a prefix.
  EXPECT_EQ(FpdfView::VersionText().rfind("fpdf-view ", 0), 0u);
}
