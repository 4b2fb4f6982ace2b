// The folder listing of the open dialog and the paths typed into it.
#include "files/FolderListing.hpp"

#include "StateHome.hpp"

#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace FpdfView;
namespace fs = std::filesystem;

namespace {

// Keeps the entry names in listing order, so a single comparison checks both the filtering and the
// sorting.
std::vector<std::u16string> Names(const TFolderListing& Listing) {
  std::vector<std::u16string> Result;
  for (const TFileEntry& Entry : Listing.Entries)
    Result.push_back(Entry.Name);
  return Result;
}

// Expected: ".." first, then the folders, then the PDF files, each group sorted by name. Left out
// are other extensions, a bare "pdf", names starting with a dot, and a dangling link. "folder.pdf"
// is a directory, so it lists as a folder whatever its name says.
TEST(FolderListing, ParentThenFoldersThenPdfFilesEachByName) {
  TestSupport::TempDir Dir;
  for (const char* Name :
       {"b.pdf", "A.PDF", "c.Pdf", "notes.txt", "pdf", ".hidden.pdf", "x.pdf.gz"})
    Dir.Write(Name, "x");
  for (const char* Name : {"zeta", "Alpha", ".git", "folder.pdf"})
    fs::create_directory(Dir.Path(Name));
  // Links count as what they point to; a dangling one is left out.
  fs::create_symlink(Dir.Path("b.pdf"), Dir.Path("link.pdf"));
  fs::create_directory_symlink(Dir.Path("zeta"), Dir.Path("to-zeta"));
  fs::create_symlink(Dir.Path("gone.pdf"), Dir.Path("dangling.pdf"));

  // The listing is asked for "zeta/.." but reports the plain parent folder, so ".." in the path
  // given is resolved.
  const TFolderListing Listing = ListFolder(Dir.Path("zeta/.."));
  EXPECT_EQ(Listing.Folder, Dir.Path("zeta").parent_path());
  EXPECT_EQ(Listing.Error, u"");
  EXPECT_EQ(Names(Listing),
            (std::vector<std::u16string>{u"..", u"Alpha", u"folder.pdf", u"to-zeta", u"zeta",
                                         u"A.PDF", u"b.pdf", u"c.Pdf", u"link.pdf"}));
  EXPECT_EQ(Listing.Entries[0].Kind, TFileEntryKind::Parent);
  EXPECT_EQ(Listing.Entries[0].Path, Listing.Folder.parent_path());
  EXPECT_EQ(Listing.Entries[2].Kind, TFileEntryKind::Folder);
  EXPECT_EQ(Listing.Entries[5].Kind, TFileEntryKind::PdfFile);
  // Index 5 is the first file: it follows the parent entry and the four folders.
  EXPECT_EQ(Listing.Entries[5].Path, Listing.Folder / "A.PDF");
}

// The "locked" folder gets mode 0 and is put back to 0700 at the end, so it can be read and
// removed again.
TEST(FolderListing, AFolderThatCannotBeReadSaysWhyAndKeepsItsParent) {
  TestSupport::TempDir Dir;
  Dir.Write("file.pdf", "x");
  fs::create_directory(Dir.Path("locked"));
  ::chmod(Dir.Path("locked").c_str(), 0);
  struct TCase {
    fs::path Folder;
    std::u16string Reason;
  };
  // The reasons are the standard C library texts for a missing path, a path that is not a
  // directory, and a refused permission. Even on error, ".." remains so the dialog can go back.
  std::vector<TCase> Cases{{Dir.Path("missing"), u"No such file or directory"},
                           {Dir.Path("file.pdf"), u"Not a directory"}};
  // The superuser reads any folder.
  if (::geteuid() != 0)
    Cases.push_back({Dir.Path("locked"), u"Permission denied"});
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Folder.string());
    const TFolderListing Listing = ListFolder(Case.Folder);
    EXPECT_EQ(Listing.Error,
              u"Cannot read " + TestSupport::Path16(Case.Folder) + u": " + Case.Reason);
    EXPECT_EQ(Names(Listing), std::vector<std::u16string>{u".."});
  }
  ::chmod(Dir.Path("locked").c_str(), 0700);
}

// The size is asserted before index 0 is read. At "/" the first entry must not be a parent.
TEST(FolderListing, TheRootHasNoParent) {
  const TFolderListing Listing = ListFolder("/");
  EXPECT_EQ(Listing.Folder, fs::path("/"));
  ASSERT_FALSE(Listing.Entries.empty());
  EXPECT_NE(Listing.Entries[0].Kind, TFileEntryKind::Parent);
}

TEST(FolderListing, TypedPathsStartAtTheFolderOrTheHomeFolder) {
  // HOME is set to a fixed folder for the test, so "~" results can be compared exactly. The
  // "/data/books" base is never created, so expansion works on the path text alone.
  TestSupport::TEnvironmentValue Home("HOME", "/home/reader");
  struct TCase {
    std::u16string Typed;
    fs::path Expected;
  };
  // Only "~" alone or "~/" is replaced by HOME, so "~other" is a relative name. Results are
  // normalised: "../x/" from /data/books becomes /data/x, with the trailing slash dropped. Empty
  // input gives the base folder.
  for (const TCase& Case :
       {TCase{u"~", "/home/reader"}, TCase{u"~/", "/home/reader"},
        TCase{u"~/papers/a.pdf", "/home/reader/papers/a.pdf"},
        TCase{u"~other", "/data/books/~other"}, TCase{u"a.pdf", "/data/books/a.pdf"},
        TCase{u"../x/", "/data/x"}, TCase{u"./sub/../b.pdf", "/data/books/b.pdf"},
        TCase{u"/etc/", "/etc"}, TCase{u"", "/data/books"}}) {
    EXPECT_EQ(ExpandTypedPath(Case.Typed, "/data/books"), Case.Expected) << Fmx::ToUtf8(Case.Typed);
  }
}

TEST(FolderListing, PdfNamesAndOpenableNames) {
  // ".pdf" matches in any letter case but needs a name before it, so ".pdf" and "pdf" are refused.
  for (const char* Name : {"a.pdf", "a.PDF", "a.pDf", "x.y.pdf"})
    EXPECT_TRUE(IsPdfName(Name)) << Name;
  for (const char* Name : {"a.pd", "a.pdfx", "pdf", ".pdf", "a.pdf.txt", "a_pdf"})
    EXPECT_FALSE(IsPdfName(Name)) << Name;
  // A name that is valid UTF-8 is openable; one whose bytes are not valid UTF-8 is refused.
  EXPECT_TRUE(IsNameOpenable("/tmp/caf\xC3\xA9.pdf"));
  EXPECT_FALSE(IsNameOpenable("/tmp/caf\xE9.pdf"));
}

} // namespace
