// The open dialog's model: rows, selection, scrolling and what Enter does.
#include "files/FileChooser.hpp"

#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace FpdfView;
namespace fs = std::filesystem;

namespace {

class FileChooser : public ::testing::Test {
protected:
  FileChooser() {
    for (const char* Name : {"a.pdf", "b.pdf", "c.pdf", "d.pdf", "e.pdf"})
      Dir.Write(Name, "x");
    fs::create_directory(Dir.Path("sub"));
    Dir.Write("sub/inner.pdf", "x");
  }

  std::u16string SelectedText() const {
    const TChooserRow* Row = Chooser.GetSelectedRow();
    return Row ? Row->Text : u"(none)";
  }
  fs::path Folder() const { return Dir.Path("sub").parent_path(); }

  TestSupport::TempDir Dir;
  TFileChooser Chooser;
};

TEST_F(FileChooser, RecentFilesThatExistComeFirstUnderHeadings) {
  Chooser.Start(Folder(), {Dir.Path("sub/inner.pdf"), Dir.Path("deleted.pdf"), Dir.Path("b.pdf")});
  using K = TChooserRowKind;
  using TRow = std::pair<K, std::u16string>;
  std::vector<TRow> Rows;
  for (const TChooserRow& Row : Chooser.GetRows())
    Rows.emplace_back(Row.Kind, Row.Text);
  EXPECT_EQ(Rows, (std::vector<TRow>{
                      {K::Heading, u"Recent files"},
                      {K::Recent, u"inner.pdf"},
                      {K::Recent, u"b.pdf"},
                      {K::Heading, u"In " + TestSupport::Path16(Folder())},
                      {K::Parent, u".."},
                      {K::Folder, u"sub"},
                      {K::PdfFile, u"a.pdf"},
                      {K::PdfFile, u"b.pdf"},
                      {K::PdfFile, u"c.pdf"},
                      {K::PdfFile, u"d.pdf"},
                      {K::PdfFile, u"e.pdf"},
                  }));
  EXPECT_EQ(Chooser.GetRows()[1].Detail, TestSupport::Path16(Dir.Path("sub")));
  // The most recent file is selected; Enter hands it over.
  EXPECT_EQ(Chooser.GetSelected(), 1);
  EXPECT_EQ(Chooser.Activate(), Dir.Path("sub/inner.pdf"));

  // Moving passes over the headings; moves stop at the ends.
  Chooser.MoveSelection(2);
  EXPECT_EQ(SelectedText(), u"..");
  Chooser.MoveSelection(-1);
  EXPECT_EQ(SelectedText(), u"b.pdf");
  Chooser.MoveSelection(-100);
  EXPECT_EQ(Chooser.GetSelected(), 1);
  Chooser.MoveSelection(100);
  EXPECT_EQ(SelectedText(), u"e.pdf");
  Chooser.SelectFirst();
  EXPECT_EQ(Chooser.GetSelected(), 1);
  EXPECT_EQ(Chooser.GetTopRow(), 0);
  EXPECT_FALSE(Chooser.Select(0));
  EXPECT_FALSE(Chooser.Select(99));
  EXPECT_EQ(Chooser.GetSelected(), 1);
}

TEST_F(FileChooser, TheFirstRowShownFollowsTheSelectionAndTheWheel) {
  Chooser.GoTo(Folder());
  // .., sub, a .. e: 7 rows, 3 in view; the first entry after the parent
  // is selected.
  Chooser.SetVisibleRows(3);
  EXPECT_EQ(SelectedText(), u"sub");
  Chooser.PageDown();
  EXPECT_EQ(SelectedText(), u"b.pdf");
  EXPECT_EQ(Chooser.GetTopRow(), 1);
  Chooser.SelectLast();
  EXPECT_EQ(SelectedText(), u"e.pdf");
  EXPECT_EQ(Chooser.GetTopRow(), 4);
  Chooser.PageUp();
  EXPECT_EQ(SelectedText(), u"c.pdf");
  EXPECT_EQ(Chooser.GetTopRow(), 4);
  Chooser.MoveSelection(-1);
  EXPECT_EQ(Chooser.GetTopRow(), 3);
  // The wheel scrolls within the rows, leaving the selection.
  Chooser.ScrollBy(-100);
  EXPECT_EQ(Chooser.GetTopRow(), 0);
  Chooser.ScrollBy(100);
  EXPECT_EQ(Chooser.GetTopRow(), 4);
  EXPECT_EQ(SelectedText(), u"b.pdf");
  // A list taller than the rows never scrolls.
  Chooser.SetVisibleRows(50);
  EXPECT_EQ(Chooser.GetTopRow(), 0);
  Chooser.SetVisibleRows(0);
  EXPECT_EQ(Chooser.GetVisibleRows(), 1);
}

TEST_F(FileChooser, EnterGoesIntoFoldersAndUpToTheOneLeft) {
  Chooser.GoTo(Folder());
  ASSERT_EQ(SelectedText(), u"sub");
  EXPECT_EQ(Chooser.Activate(), fs::path());
  EXPECT_EQ(Chooser.GetFolder(), Dir.Path("sub"));
  EXPECT_EQ(SelectedText(), u"inner.pdf");
  // Up again: the folder left is selected.
  EXPECT_TRUE(Chooser.GoToParent());
  EXPECT_EQ(Chooser.GetFolder(), Folder());
  EXPECT_EQ(SelectedText(), u"sub");
  Chooser.SelectFirst();
  EXPECT_EQ(SelectedText(), u"..");
  EXPECT_EQ(Chooser.Activate(), fs::path());
  EXPECT_EQ(Chooser.GetFolder(), Folder().parent_path());

  Chooser.GoTo("/");
  EXPECT_FALSE(Chooser.GoToParent());
  EXPECT_EQ(Chooser.GetFolder(), fs::path("/"));
}

TEST_F(FileChooser, TypedPathsOpenFilesEnterFoldersOrSayWhatIsWrong) {
  Chooser.GoTo(Dir.Path("sub"));
  // A file by a relative name, whatever its name says it is.
  Dir.Write("notes.txt", "x");
  EXPECT_EQ(Chooser.Enter(u"../notes.txt"), Dir.Path("notes.txt"));
  EXPECT_EQ(Chooser.Enter(u"inner.pdf"), Dir.Path("sub/inner.pdf"));
  EXPECT_EQ(Chooser.GetMessage(), u"");

  EXPECT_EQ(Chooser.Enter(u"nothing-here.pdf"), fs::path());
  EXPECT_EQ(Chooser.GetMessage(),
            u"Nothing at " + TestSupport::Path16(Dir.Path("sub/nothing-here.pdf")));
  EXPECT_EQ(Chooser.GetFolder(), Dir.Path("sub"));

  EXPECT_EQ(Chooser.Enter(std::u16string(u"inner.pdf\0x", 11)), fs::path());
  EXPECT_EQ(Chooser.GetMessage(), u"A path cannot hold a NUL character");

  EXPECT_EQ(Chooser.Enter(u".."), fs::path());
  EXPECT_EQ(Chooser.GetFolder(), Folder());
  EXPECT_EQ(Chooser.GetMessage(), u"");
  // Empty: the selection.
  Chooser.SelectLast();
  EXPECT_EQ(Chooser.Enter(u""), Dir.Path("e.pdf"));

  // A folder that cannot be read is entered with its parent to go back by.
  fs::remove_all(Dir.Path("sub"));
  Chooser.GoTo(Dir.Path("sub"));
  EXPECT_NE(Chooser.GetMessage().find(u"No such file or directory"), std::u16string::npos);
  ASSERT_EQ(Chooser.GetRowCount(), 1);
  EXPECT_EQ(SelectedText(), u"..");
}

} // namespace
