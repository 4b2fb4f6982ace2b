// The recent files: their text, reading it defensively, and writing it
// safely into the state folder.
#include "files/RecentFiles.hpp"

#include "StateHome.hpp"

#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

using namespace FpdfView;
using namespace Velmont::FireMonkey::PDFium;
namespace fs = std::filesystem;

namespace {

TRecentFile Entry(const std::string& FileName, int32_t Page = 1) {
  TRecentFile File;
  File.FileName = FileName;
  File.Page = Page;
  return File;
}

TEST(RecentFiles, TheTextKeepsEveryValueAndAnyName) {
  const std::vector<TRecentFile> Files{
      {"/docs/plain.pdf", 7, zmCustom, 137.5, 0.25, 0.75},
      {"/docs/new\nline and \\ back\tslash \x7F.pdf", 1, zmFitPage, 100, 0, 1},
      {"/docs/caf\xC3\xA9 \xE9.pdf", 1'000'000'000, zmFitWidth, 6400, 1, 0},
  };
  const std::string Text = FormatRecentFiles(Files);
  // One line per file below the header, whatever the names hold.
  EXPECT_EQ(std::count(Text.begin(), Text.end(), '\n'), 4);
  EXPECT_EQ(ParseRecentFiles(Text), Files);
}

TEST(RecentFiles, DamagedLinesAreDroppedAndTheRestKept) {
  const std::string Header = "fpdf-view recent files 1\n";
  const std::string Good = "3 fit-width 100 0 0.5 /good.pdf\n";
  for (const std::string Bad : {
           "0 fit-width 100 0 0 /a.pdf",          // page 0
           "1000000001 fit-width 100 0 0 /a.pdf", // beyond the pages any file has
           "99999999999999 fit-width 100 0 0 /a.pdf",
           "-2 fit-width 100 0 0 /a.pdf",
           "1 zoomed 100 0 0 /a.pdf", // no zoom mode
           "1 custom nan 0 0 /a.pdf",
           "1 custom inf 0 0 /a.pdf",
           "1 custom 0.5 0 0 /a.pdf", // below the least zoom
           "1 custom 6401 0 0 /a.pdf",
           "1 custom 100 -0.1 0 /a.pdf", // outside the page
           "1 custom 100 0 1.5 /a.pdf",
           "1 custom 100 0 nan /a.pdf",
           "1 custom 100 0 0 relative.pdf", // paths are absolute
           "1 custom 100 0 0 ",             // no path
           "1 custom 100 0 0 /a\\x0.pdf",   // a broken escape
           "1 custom 100 0 0 /a\\x00.pdf",  // a NUL
           "1 custom 100 0 0 /a\\n.pdf",    // not our escape
           "1 custom 100 0 0 /a\r.pdf",     // a raw control byte
           "1 custom 100 0 0",              // too few fields
           "1 custom 1e2x 0 0 /a.pdf",
           "",
       }) {
    SCOPED_TRACE(Bad);
    const std::vector<TRecentFile> Files = ParseRecentFiles(Header + Bad + "\n" + Good);
    ASSERT_EQ(Files.size(), 1u);
    EXPECT_EQ(Files[0], (TRecentFile{"/good.pdf", 3, zmFitWidth, 100, 0, 0.5}));
  }
  // A wrong header, or none: nothing. A last line cut short: not taken.
  EXPECT_TRUE(ParseRecentFiles("fpdf-view recent files 2\n" + Good).empty());
  EXPECT_TRUE(ParseRecentFiles(Good).empty());
  EXPECT_TRUE(ParseRecentFiles("").empty());
  EXPECT_TRUE(ParseRecentFiles(Header + "3 fit-width 100 0 0.5 /cut").empty());
  // A name seen before is skipped; no more than MaxFiles are taken.
  std::string Many = Header + Good + Good;
  for (size_t Index = 0; Index < 30; ++Index)
    Many += "1 fit-page 100 0 0 /f" + std::to_string(Index) + ".pdf\n";
  const std::vector<TRecentFile> Files = ParseRecentFiles(Many);
  ASSERT_EQ(Files.size(), TRecentFiles::MaxFiles);
  EXPECT_EQ(Files[0].FileName, "/good.pdf");
  EXPECT_EQ(Files[1].FileName, "/f0.pdf");
}

TEST(RecentFiles, RememberPutsAFileFirstOnceAndKeepsTheNewest) {
  TestSupport::TempDir Dir;
  // Two folders down from what exists: each made private.
  TRecentFiles Recent(Dir.Path("state/fpdf-view"));
  ASSERT_TRUE(Recent.Remember(Entry("/first.pdf"))) << Fmx::ToUtf8(Recent.GetError());
  // A full list, f0 the most recent.
  std::vector<TRecentFile> Full;
  for (size_t Index = 0; Index < TRecentFiles::MaxFiles; ++Index)
    Full.push_back(Entry("/f" + std::to_string(Index) + ".pdf"));
  std::ofstream(Recent.GetFileName(), std::ios::binary) << FormatRecentFiles(Full);

  ASSERT_TRUE(Recent.Remember(Entry("/f10.pdf", 42)));
  ASSERT_TRUE(Recent.Remember(Entry("/new.pdf")));
  const std::vector<TRecentFile> Files = Recent.Load();
  ASSERT_EQ(Files.size(), TRecentFiles::MaxFiles);
  EXPECT_EQ(Files[0].FileName, "/new.pdf");
  EXPECT_EQ(Files[1], Entry("/f10.pdf", 42));
  EXPECT_EQ(Files[2].FileName, "/f0.pdf");
  // The oldest went.
  EXPECT_EQ(Files.back().FileName, "/f18.pdf");
  EXPECT_EQ(Recent.Find("/f10.pdf")->Page, 42);
  EXPECT_FALSE(Recent.Find("/f19.pdf"));

  for (const char* Folder : {"state", "state/fpdf-view"}) {
    struct stat Status {};
    ASSERT_EQ(::stat(Dir.Path(Folder).c_str(), &Status), 0);
    EXPECT_EQ(Status.st_mode & 0777, 0700u) << Folder;
  }
  // Nothing but the list is left in the folder.
  EXPECT_EQ(
      std::distance(fs::directory_iterator(Dir.Path("state/fpdf-view")), fs::directory_iterator()),
      1);

  // What could not be read back is not written.
  TRecentFile Bad = Entry("/nan.pdf");
  Bad.Zoom = std::numeric_limits<double>::quiet_NaN();
  EXPECT_FALSE(Recent.Remember(Bad));
  EXPECT_FALSE(Recent.Find("/nan.pdf"));
}

TEST(RecentFiles, AFileThatIsNoListOfOursIsIgnoredAndReplaced) {
  TestSupport::TempDir Dir;
  TRecentFiles Recent(Dir.Path("state"));
  ASSERT_TRUE(Recent.Remember(Entry("/kept.pdf")));
  const fs::path File = Recent.GetFileName();

  // Too large to be ours, though it starts right.
  std::string Huge = FormatRecentFiles({Entry("/huge.pdf")});
  Huge.resize(TRecentFiles::MaxFileSize + 1, '\n');
  std::ofstream(File, std::ios::binary) << Huge;
  EXPECT_TRUE(Recent.Load().empty());
  // Binary rubbish.
  std::ofstream(File, std::ios::binary) << std::string("\0\xFF\x01garbage\n", 11);
  EXPECT_TRUE(Recent.Load().empty());
  // A FIFO in its place would block a plain read for ever.
  fs::remove(File);
  ASSERT_EQ(::mkfifo(File.c_str(), 0600), 0);
  EXPECT_TRUE(Recent.Load().empty());
  // Writing replaces whatever was there.
  fs::remove(File);
  std::ofstream(File, std::ios::binary) << "rubbish";
  ASSERT_TRUE(Recent.Remember(Entry("/new.pdf")));
  ASSERT_EQ(Recent.Load().size(), 1u);

  // A state folder that cannot be made: a file stands in its way.
  TRecentFiles Blocked(File / "below");
  EXPECT_FALSE(Blocked.Remember(Entry("/x.pdf")));
  EXPECT_NE(Blocked.GetError().find(u"Cannot create"), std::u16string::npos)
      << Fmx::ToUtf8(Blocked.GetError());
  EXPECT_EQ(Recent.Load().size(), 1u);
}

TEST(RecentFiles, TheFolderIsUnderXdgStateHomeOrTheHomeFolder) {
  TestSupport::TempDir Dir;
  {
    TestSupport::TStateHome State(Dir.Path("xdg"));
    EXPECT_EQ(TRecentFiles::DefaultFolder(), Dir.Path("xdg") / "fpdf-view");
  }
  TestSupport::TEnvironmentValue Home("HOME", "/home/reader");
  for (const char* State : {"", "relative/state"}) {
    // The XDG rules: an empty or relative value is ignored.
    TestSupport::TStateHome Ignored(State);
    EXPECT_EQ(TRecentFiles::DefaultFolder(), fs::path("/home/reader/.local/state/fpdf-view"));
  }
}

} // namespace
