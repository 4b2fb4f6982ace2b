// The open dialog on the viewer's form: Ctrl+O, the keyboard and the mouse,
// typed paths, and what happens when a chosen file does not open.
#include "StateHome.hpp"
#include "ViewerFixture.hpp"

#include <string>
#include <vector>

using namespace FpdfView;
using TestSupport::Path16;
namespace fs = std::filesystem;

namespace {

// The key code pressed for F9 in the outline check below.
constexpr uint16_t vkF9 = 0x78;

class ViewerFileDialog : public TestSupport::TViewerFixture {
protected:
  TFileDialog& Dialog() { return Form->GetFileDialog(); }
  // The parent of a path inside Dir is Dir's own folder, where Open writes its documents.
  fs::path Folder() const { return Dir.Path("x").parent_path(); }
  // The ASSERT only returns from this helper, so a caller keeps running even if the dialog did not
  // appear.
  void ShowDialog() {
    Press(u'O', {Fmx::ssCtrl});
    ASSERT_TRUE(Dialog().GetVisible());
  }
  std::vector<std::u16string> RowTexts() {
    std::vector<std::u16string> Texts;
    for (const TChooserRow& Row : Dialog().GetChooser().GetRows())
      Texts.push_back(Row.Text);
    return Texts;
  }
  int RowNamed(const std::u16string& Text) {
    const auto& Rows = Dialog().GetChooser().GetRows();
    for (size_t Index = 0; Index < Rows.size(); ++Index)
      if (Rows[Index].Text == Text)
        return static_cast<int>(Index);
    // -1 when no row has that text. Callers assert on the result before using it.
    return -1;
  }
  // The centre of a row in view, in form coordinates.
  Fmx::TPointF RowCentre(int Row) {
    // The row rectangle is in the list's coordinates and is empty when the row is scrolled out of
    // view. Its centre is mapped to form coordinates.
    const Fmx::TRectF Rect = Dialog().GetRowRect(Row);
    EXPECT_FALSE(Rect.IsEmpty()) << "row " << Row << " is not in view";
    return Dialog().GetList()->LocalToAbsolute(
        {(Rect.Left + Rect.Right) / 2, (Rect.Top + Rect.Bottom) / 2});
  }
  std::u16string SelectedText() {
    const TChooserRow* Row = Dialog().GetChooser().GetSelectedRow();
    // "(none)" keeps a failing comparison readable when nothing is selected.
    return Row ? Row->Text : u"(none)";
  }
};

// Shows the Ctrl+O dialog for the folder of the open document and checks what it lists. It then
// checks that the dialog shades and covers the pages and takes the mouse there. Finally, End then
// Enter opens the last file.
TEST_F(ViewerFileDialog, CtrlOListsTheDocumentsFolderOverThePagesAndEnterOpens) {
  Open(TestSupport::MakeNumberedDocument(2), "first.pdf");
  Dir.Write("second.pdf", TestSupport::MakeNumberedDocument(5));
  Dir.Write("notes.txt", "not listed");
  fs::create_directory(Dir.Path("sub"));
  // A point of the pages beside where the box will be.
  const Fmx::TRectF PagesRect = Pages().GetAbsoluteRect();
  const Fmx::TPointF Beside{PagesRect.Left + 5, PagesRect.Top + 5};
  const Fmx::TAlphaColor Before = TestSupport::PixelOf(
      *Fmx::PaintForm(*Form), static_cast<int>(Beside.X), static_cast<int>(Beside.Y));

  ShowDialog();
  EXPECT_FALSE(Form->GetOutlineVisible());
  EXPECT_EQ(Form->GetFocused(), Dialog().GetList());
  EXPECT_EQ(Dialog().GetFolderLabel()->GetText(), Path16(Folder()));
  // The list shows ".." first, then folders, then PDF files; notes.txt is left out.
  EXPECT_EQ(RowTexts(), (std::vector<std::u16string>{u"..", u"sub", u"first.pdf", u"second.pdf"}));
  // It covers the pages, shades them and takes the mouse there.
  EXPECT_EQ(Fmx::TRectF::Intersect(Dialog().GetPanel()->GetAbsoluteRect(), PagesRect), PagesRect);
  const Fmx::TAlphaColor Shaded = TestSupport::PixelOf(
      *Fmx::PaintForm(*Form), static_cast<int>(Beside.X), static_cast<int>(Beside.Y));
  // Shading is measured by the red channel of the same pixel, which must drop once the dialog
  // shows.
  EXPECT_LT(TestSupport::Red(Shaded), TestSupport::Red(Before));
  // A point over a row must hit the list, not the pages under it.
  EXPECT_EQ(Form->ObjectAtPoint(RowCentre(1)), Dialog().GetList());

  // End selects the last row, second.pdf, and Enter opens its five pages.
  Press(Fmx::vkEnd);
  EXPECT_EQ(SelectedText(), u"second.pdf");
  Press(Fmx::vkReturn);
  EXPECT_FALSE(Dialog().GetVisible());
  EXPECT_EQ(Pages().GetPageCount(), 5);
  EXPECT_EQ(Form->GetFocused(), nullptr);

  // The outline moved to F9.
  Press(vkF9);
  EXPECT_TRUE(Form->GetOutlineVisible());
  Press(vkF9);
  EXPECT_FALSE(Form->GetOutlineVisible());
}

TEST_F(ViewerFileDialog, AClickSelectsADoubleClickOpensAndTheWheelScrolls) {
  Open(TestSupport::MakeNumberedDocument(1), "a.pdf");
  // Writes 40 files, f100.pdf to f139.pdf, holding just "x". f101.pdf is then overwritten with a
  // real three-page document.
  for (int Index = 0; Index < 40; ++Index)
    Dir.Write("f" + std::to_string(100 + Index) + ".pdf", "x");
  Dir.Write("f101.pdf", TestSupport::MakeNumberedDocument(3));
  ShowDialog();
  const int Row = RowNamed(u"f101.pdf");
  // Row 0 is "..", so a file row must be greater than 0.
  ASSERT_GT(Row, 0);
  Click(RowCentre(Row));
  EXPECT_EQ(SelectedText(), u"f101.pdf");
  EXPECT_TRUE(Dialog().GetVisible());
  // A second click on the same row acts as a double click and opens the file.
  Click(RowCentre(Row));
  EXPECT_FALSE(Dialog().GetVisible());
  EXPECT_EQ(Pages().GetPageCount(), 3);

  ShowDialog();
  ASSERT_EQ(Dialog().GetChooser().GetTopRow(), 0);
  const int Selected = Dialog().GetChooser().GetSelected();
  const Fmx::TPointF Middle = RowCentre(2);
  Form->MouseMove({}, Middle.X, Middle.Y);
  bool Handled = false;
  // One wheel notch of -120 moves the top row from 0 to 3 and reports the event handled.
  Form->MouseWheel({}, -120, Handled);
  EXPECT_TRUE(Handled);
  EXPECT_EQ(Dialog().GetChooser().GetTopRow(), 3);
  // With Ctrl too: the pages under the dialog keep their zoom.
  const double Zoom = Pages().GetZoom();
  Handled = false;
  // With Ctrl held the list still scrolls, from 3 to 6, and the pages' zoom stays the same.
  Form->MouseWheel({Fmx::ssCtrl}, -120, Handled);
  EXPECT_EQ(Dialog().GetChooser().GetTopRow(), 6);
  EXPECT_EQ(Pages().GetZoom(), Zoom);
  // The selection stays; a click picks what is shown now.
  EXPECT_EQ(Dialog().GetChooser().GetSelected(), Selected);
  // Row 6 is now at the top, so clicking its centre selects it.
  Click(RowCentre(6));
  EXPECT_EQ(Dialog().GetChooser().GetSelected(), 6);
  // A press beside the box closes the dialog.
  const Fmx::TRectF Box = Dialog().GetBox()->GetAbsoluteRect();
  // A press 5 pixels left of the box closes the dialog without opening anything.
  Click({Box.Left - 5, Box.Top + 5});
  EXPECT_FALSE(Dialog().GetVisible());
  EXPECT_EQ(Pages().GetPageCount(), 3);
}

TEST_F(ViewerFileDialog, KeysGoUpTypedPathsGoAnywhereAndEscapeCloses) {
  fs::create_directories(Dir.Path("home/papers"));
  Dir.Write("home/book.pdf", TestSupport::MakeNumberedDocument(1));
  // HOME points into the temporary folder, so "~" expands to Dir/home.
  TestSupport::TEnvironmentValue Home("HOME", Dir.Path("home").string());
  Open(TestSupport::MakeNumberedDocument(1), "a.pdf");
  ShowDialog();

  // Backspace goes up, with the folder left selected.
  Press(Fmx::vkBack);
  EXPECT_EQ(Dialog().GetChooser().GetFolder(), Folder().parent_path());
  EXPECT_EQ(SelectedText(), Path16(Folder().filename()));
  Press(Fmx::vkReturn);
  EXPECT_EQ(Dialog().GetChooser().GetFolder(), Folder());

  // Typing starts a path in the box; "~" is the home folder.
  Type(u"~");
  EXPECT_EQ(Form->GetFocused(), Dialog().GetPathBox());
  Press(Fmx::vkReturn);
  EXPECT_EQ(Dialog().GetChooser().GetFolder(), Dir.Path("home"));
  EXPECT_EQ(Dialog().GetFolderLabel()->GetText(), Path16(Dir.Path("home")));
  EXPECT_EQ(RowTexts(), (std::vector<std::u16string>{u"..", u"papers", u"book.pdf"}));
  EXPECT_EQ(Form->GetFocused(), Dialog().GetList());
  // After going to the typed folder, the box is emptied and the list takes the focus back.
  EXPECT_EQ(Dialog().GetPathBox()->GetText(), u"");

  // In the box Backspace edits; a path to nothing says so.
  Type(u"nothing.pdfx");
  // In the box, Backspace deletes the trailing "x" instead of going up a folder.
  Press(Fmx::vkBack);
  EXPECT_EQ(Dialog().GetPathBox()->GetText(), u"nothing.pdf");
  EXPECT_EQ(Dialog().GetChooser().GetFolder(), Dir.Path("home"));
  Press(Fmx::vkReturn);
  // A relative name is resolved against the current folder; a path to nothing shows a message and
  // keeps the dialog open.
  EXPECT_EQ(Dialog().GetMessage(), u"Nothing at " + Path16(Dir.Path("home/nothing.pdf")));
  EXPECT_TRUE(Dialog().GetVisible());

  Press(Fmx::vkEscape);
  EXPECT_FALSE(Dialog().GetVisible());
  EXPECT_EQ(Form->GetFocused(), nullptr);
  // It starts afresh.
  ShowDialog();
  EXPECT_EQ(Dialog().GetChooser().GetFolder(), Folder());
  EXPECT_EQ(Dialog().GetMessage(), u"");
}

// The folder of the open document is deleted before the dialog shows. The dialog reports the
// system's error text and lists only "..". Enter on that row goes to the parent and clears the
// message.
TEST_F(ViewerFileDialog, AFolderThatCannotBeReadSaysWhyInTheDialog) {
  fs::create_directory(Dir.Path("sub"));
  Open(TestSupport::MakeNumberedDocument(1), "sub/doc.pdf");
  fs::remove_all(Dir.Path("sub"));
  ShowDialog();
  EXPECT_EQ(Dialog().GetMessage(),
            u"Cannot read " + Path16(Dir.Path("sub")) + u": No such file or directory");
  EXPECT_EQ(RowTexts(), std::vector<std::u16string>{u".."});
  Press(Fmx::vkReturn);
  EXPECT_EQ(Dialog().GetChooser().GetFolder(), Folder());
  EXPECT_EQ(Dialog().GetMessage(), u"");
}

// A file that is not valid PDF keeps the dialog open with a message and leaves the two-page
// document loaded. An encrypted file closes the dialog and focuses a password prompt; the right
// password then opens four pages.
TEST_F(ViewerFileDialog, AFileThatDoesNotOpenSaysWhyAndAPasswordPromptIsNotHidden) {
  Open(TestSupport::MakeNumberedDocument(2), "a.pdf");
  Dir.Write("broken.pdf", "%PDF-1.7\nnot really");
  Dir.Write("locked.pdf",
            TestSupport::Encrypt(TestSupport::MakeNumberedDocument(4), "secret", "owner"));
  ShowDialog();
  Type(u"broken.pdf");
  Press(Fmx::vkReturn);
  EXPECT_TRUE(Dialog().GetVisible());
  // The check uses find rather than equality, so the message may hold more than this text.
  EXPECT_NE(Dialog().GetMessage().find(u"File not in PDF format"), std::u16string::npos)
      << Fmx::ToUtf8(Dialog().GetMessage());
  EXPECT_EQ(Pages().GetPageCount(), 2);

  Dialog().GetPathBox()->SetText(u"locked.pdf");
  Press(Fmx::vkReturn);
  EXPECT_FALSE(Dialog().GetVisible());
  EXPECT_EQ(Form->GetPrompt().GetKind(), TPromptKind::Password);
  EXPECT_EQ(Form->GetFocused(), Form->GetPrompt().GetBox());
  Type(u"secret");
  Press(Fmx::vkReturn);
  EXPECT_EQ(Pages().GetPageCount(), 4);
}

} // namespace
