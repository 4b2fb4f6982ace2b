// Editing forms in the viewer: the field's own keys, the title marking
// unsaved changes, the question before they would be lost, and the file
// changing on disk while it is open.
#include "ViewerFixture.hpp"

#include "support/FormPages.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace FpdfView;
using TestSupport::Path16;
using TestSupport::TViewerFixture;

namespace {

class ViewerForms : public TViewerFixture {
protected:
  ViewerForms() {
    Form->SetOnCaptionChange([this](Fmx::TObject*) { Captions.push_back(Form->GetCaption()); });
    Form->SetOnClose([this](Fmx::TObject*) { ++Closes; });
  }

  // Opens the form document at one logical unit a point.
  void OpenForm(const std::string& Name = "form.pdf") {
    Open(TestSupport::MakeFormDocument(), Name);
    ShowPointsAsUnits();
  }
  // The form point of page point (X, Y) of Page.
  Fmx::TPointF PagePoint(int Page, double X, double Y) {
    int32_t DeviceX = 0, DeviceY = 0;
    EXPECT_TRUE(View(Page).PageToDevice(X, Y, DeviceX, DeviceY));
    return At(Page, static_cast<float>(DeviceX), static_cast<float>(DeviceY));
  }
  Fmx::TPointF NameField() { return PagePoint(1, 296, 710); }
  Fmx::TPointF AgreeBox() { return PagePoint(1, 107, 657); }
  Fmx::TPointF NotesField() { return PagePoint(1, 300, 340); }
  void TypeIntoName(const std::u16string& Text) {
    Click(NameField());
    Press(Fmx::vkEnd);
    Type(Text);
  }
  // Field Index of Page as the file on disk holds it.
  Fmx::UnicodeString FieldOnDisk(const std::filesystem::path& Path, int Page, int Index) {
    Velmont::FireMonkey::PDFium::TFPdf Saved(nullptr);
    Saved.SetFileName(Path16(Path));
    Saved.SetActive(true);
    Saved.SetPageNumber(Page);
    return Saved.GetFormField(Index);
  }
  static std::string Bytes(const std::filesystem::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(In), {}};
  }
  // Another program rewrites the file in place, as many do.
  static void Rewrite(const std::filesystem::path& Path, const std::string& Bytes) {
    std::ofstream(Path, std::ios::binary | std::ios::trunc) << Bytes;
  }
  bool Asking() { return Form->GetSaveQuestion().GetVisible(); }

  std::vector<Fmx::UnicodeString> Captions;
  int Closes = 0;
};

TEST_F(ViewerForms, EditingKeysGoToTheFocusedFieldBeforeTheViewersShortcuts) {
  OpenForm();
  TypeIntoName(u"d");
  Press(u'A', {Fmx::ssCtrl});
  Press(u'C', {Fmx::ssCtrl});
  EXPECT_EQ(Clipboard->Text, u"abcd");
  Press(u'X', {Fmx::ssCtrl});
  EXPECT_EQ(View(1).GetFormSelectedText(), u"");
  Clipboard->Text = u"pasted";
  Press(u'V', {Fmx::ssCtrl});
  Press(u'Z', {Fmx::ssCtrl});
  Press(u'Y', {Fmx::ssCtrl});
  Press(u'Z', {Fmx::ssCtrl});
  Press(u'Z', {Fmx::ssCtrl, Fmx::ssShift});
  // The cut text stays on the clipboard; the paste was undone and redone.
  EXPECT_EQ(Clipboard->Text, u"pasted");
  Press(u'S', {Fmx::ssCtrl});
  EXPECT_EQ(Form->GetMessageBar().GetText(), u"");
  EXPECT_EQ(FieldOnDisk(File, 1, 0), u"pasted");
  // Without a focused field Ctrl+A is nobody's and Ctrl+C copies page text.
  EXPECT_EQ(Form->GetFocused(), nullptr);
  Clipboard->Text = u"kept";
  Press(u'C', {Fmx::ssCtrl});
  EXPECT_EQ(Clipboard->Text, u"kept");
}

TEST_F(ViewerForms, EnterBreaksLinesSpaceTogglesAndNeitherScrolls) {
  OpenForm();
  const Fmx::TPointF Top = Pages().GetViewportPosition();
  Click(NotesField());
  Type(u"Line one");
  Press(Fmx::vkReturn);
  Type(u"Line two");
  Click(AgreeBox());
  Press(Fmx::vkSpace);
  Type(u" ");
  EXPECT_EQ(Pages().GetViewportPosition().Y, Top.Y);
  EXPECT_FALSE(View(1).GetFormFieldInfo(1).Checked);
  Press(Fmx::vkSpace);
  Type(u" ");
  EXPECT_TRUE(View(1).GetFormFieldInfo(1).Checked);
  Press(u'S', {Fmx::ssCtrl});
  EXPECT_EQ(FieldOnDisk(File, 1, 8), u"Line one\r\nLine two");
  // With no field focused Space scrolls as before.
  Press(Fmx::vkEscape);
  Form->SetFocused(nullptr);
  Press(Fmx::vkSpace);
  EXPECT_GT(Pages().GetViewportPosition().Y, Top.Y);
}

TEST_F(ViewerForms, TabPastThePagesLastFieldGoesToTheNextPagesFirst) {
  OpenForm();
  // With the focus nowhere, Tab starts at the current page's first field.
  Press(Fmx::vkTab);
  ASSERT_EQ(Form->GetFocused(), &View(1));
  EXPECT_TRUE(View(1).GetHasFormFocus());
  Click(NotesField());
  Press(Fmx::vkTab);
  EXPECT_EQ(Pages().GetPageNumber(), 2);
  ASSERT_EQ(Form->GetFocused(), &View(2));
  EXPECT_TRUE(View(2).GetHasFormFocus());
  Type(u"zz");
  // And back.
  Press(Fmx::vkTab, {Fmx::ssShift});
  EXPECT_EQ(Pages().GetPageNumber(), 1);
  EXPECT_TRUE(View(1).GetHasFormFocus());
  // Shift+Tab from the next page's first field lands on this one's last.
  Type(u"n");
  Press(u'S', {Fmx::ssCtrl});
  EXPECT_EQ(FieldOnDisk(File, 2, 0), u"zz");
  EXPECT_EQ(FieldOnDisk(File, 1, 8), u"n");
}

TEST_F(ViewerForms, TheTitleMarksUnsavedChangesUntilSaved) {
  OpenForm();
  EXPECT_EQ(Form->GetCaption(), u"form.pdf - fpdf-view");
  Click(AgreeBox());
  EXPECT_EQ(Form->GetCaption(), u"* form.pdf - fpdf-view");
  EXPECT_TRUE(Form->HasUnsavedChanges());
  Press(u'S', {Fmx::ssCtrl});
  EXPECT_EQ(Form->GetCaption(), u"form.pdf - fpdf-view");
  TypeIntoName(u"x");
  Form->SetFocused(nullptr);
  EXPECT_EQ(Form->GetCaption(), u"* form.pdf - fpdf-view");
  // Saved elsewhere, the title names the copy that Save now writes.
  ASSERT_TRUE(Form->SaveAs(Path16(Dir.Path("copy.pdf"))));
  EXPECT_EQ(Form->GetCaption(), u"copy.pdf - fpdf-view");
  EXPECT_EQ(Captions,
            (std::vector<Fmx::UnicodeString>{u"form.pdf - fpdf-view", u"* form.pdf - fpdf-view",
                                             u"form.pdf - fpdf-view", u"* form.pdf - fpdf-view",
                                             u"copy.pdf - fpdf-view"}));
}

TEST_F(ViewerForms, OpeningAnotherFileAsksAboutUnsavedChanges) {
  OpenForm();
  const std::filesystem::path Other = Dir.Write("other.pdf", TestSupport::MakeNumberedDocument(3));
  TypeIntoName(u"x");
  // Cancel, by Escape: nothing changes.
  EXPECT_FALSE(Form->OpenFile(Path16(Other)));
  ASSERT_TRUE(Asking());
  EXPECT_EQ(Form->GetSaveQuestion().GetQuestion(),
            u"Save the changes to form.pdf before opening other.pdf?");
  EXPECT_EQ(Form->GetFocused(), Form->GetSaveQuestion().GetButton(TSaveAnswer::Save));
  Press(Fmx::vkEscape);
  EXPECT_FALSE(Asking());
  EXPECT_EQ(Pages().GetPageCount(), 2);
  EXPECT_TRUE(Form->HasUnsavedChanges());

  // Save, by Enter on the focused button: saved, then the other opens.
  EXPECT_FALSE(Form->OpenFile(Path16(Other)));
  Press(Fmx::vkReturn);
  EXPECT_FALSE(Asking());
  EXPECT_EQ(FieldOnDisk(File, 1, 0), u"abcx");
  EXPECT_EQ(Pages().GetPageCount(), 3);
  EXPECT_EQ(Form->GetCaption(), u"other.pdf - fpdf-view");

  // Discard, by its button: the file keeps what was saved before.
  OpenForm();
  TypeIntoName(u"y");
  EXPECT_FALSE(Form->OpenFile(Path16(Other)));
  Click(Form->GetSaveQuestion().GetButton(TSaveAnswer::Discard)->LocalToAbsolute({5, 5}));
  EXPECT_EQ(Pages().GetPageCount(), 3);
  EXPECT_EQ(FieldOnDisk(File, 1, 0), u"abc");
}

TEST_F(ViewerForms, ClosingWithUnsavedChangesAsksAndAFailedSaveKeepsTheWindow) {
  OpenForm();
  EXPECT_TRUE(Form->CloseQuery());
  Click(AgreeBox());
  EXPECT_FALSE(Form->CloseQuery());
  ASSERT_TRUE(Asking());
  EXPECT_EQ(Form->GetSaveQuestion().GetQuestion(), u"Save the changes to form.pdf before closing?");
  // The file was rewritten meanwhile: saving onto it is refused, the window
  // stays, and a copy is offered.
  const std::string Theirs = TestSupport::MakeNumberedDocument(1);
  Rewrite(File, Theirs);
  Press(u'S');
  EXPECT_EQ(Closes, 0);
  EXPECT_EQ(Form->GetPrompt().GetKind(), TPromptKind::SaveAs);
  EXPECT_EQ(Bytes(File), Theirs);
  EXPECT_TRUE(Form->HasUnsavedChanges());
  // Discard closes.
  EXPECT_FALSE(Form->CloseQuery());
  EXPECT_FALSE(Form->GetPrompt().GetKind() == TPromptKind::SaveAs);
  Press(u'D');
  EXPECT_EQ(Closes, 1);
}

TEST_F(ViewerForms, AChangedFileIsReloadedInPlaceOnceItSettles) {
  Open(TestSupport::MakeNumberedDocument(3));
  Pages().SetZoom(150);
  Pages().GoToPage(2);
  ScrollBy(0, 100);
  const Fmx::TPointF Before = Pages().GetViewportPosition();
  TFileWatch& Watch = Form->GetFileWatch();
  ASSERT_TRUE(Watch.IsWatching());
  Watch.Check();
  EXPECT_EQ(Pages().GetPageCount(), 3);

  // Being written: it changes between looks, and is taken once it stays.
  Rewrite(File, TestSupport::MakeNumberedDocument(4).substr(0, 100));
  Watch.Check();
  Rewrite(File, TestSupport::MakeNumberedDocument(4));
  Watch.Check();
  EXPECT_EQ(Pages().GetPageCount(), 3);
  Watch.Check();
  EXPECT_EQ(Pages().GetPageCount(), 4);
  EXPECT_EQ(Pages().GetPageNumber(), 2);
  EXPECT_EQ(Pages().GetZoom(), 150);
  EXPECT_NEAR(Pages().GetViewportPosition().Y, Before.Y, 1);
  EXPECT_EQ(Form->GetMessageBar().GetText(), u"");

  // A file that cannot be opened leaves the document shown, and says so.
  Rewrite(File, "%PDF-1.7\ngarbage");
  Watch.Check();
  Watch.Check();
  EXPECT_EQ(Pages().GetPageCount(), 4);
  EXPECT_NE(Form->GetMessageBar().GetText().find(u"cannot be opened"), std::u16string::npos)
      << Fmx::ToUtf8(Form->GetMessageBar().GetText());
  EXPECT_NE(Fmx::PaintForm(*Form), nullptr);
  // Each change is told once.
  Form->GetMessageBar().Clear();
  Watch.Check();
  EXPECT_EQ(Form->GetMessageBar().GetText(), u"");
}

TEST_F(ViewerForms, AChangedFileWithUnsavedChangesIsOnlyReported) {
  OpenForm();
  Click(AgreeBox());
  Rewrite(File, TestSupport::MakeNumberedDocument(1));
  Form->GetFileWatch().Check();
  Form->GetFileWatch().Check();
  EXPECT_EQ(Pages().GetPageCount(), 2);
  EXPECT_TRUE(Form->HasUnsavedChanges());
  EXPECT_NE(Form->GetMessageBar().GetText().find(u"form.pdf was changed by another program"),
            std::u16string::npos)
      << Fmx::ToUtf8(Form->GetMessageBar().GetText());
  // The copy is whole: the document is read from memory, not the changed file.
  const std::filesystem::path Copy = Dir.Path("copy.pdf");
  ASSERT_TRUE(Form->SaveAs(Path16(Copy)));
  Velmont::FireMonkey::PDFium::TFPdf Saved(nullptr);
  Saved.SetFileName(Path16(Copy));
  Saved.SetActive(true);
  EXPECT_EQ(Saved.GetPageCount(), 2);
  Saved.SetPageNumber(1);
  EXPECT_EQ(Saved.GetFormField(1), u"Yes");
}

} // namespace
