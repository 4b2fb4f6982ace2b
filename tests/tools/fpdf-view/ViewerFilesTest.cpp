// Opening (errors, passwords) and saving, form filling included.
#include "ViewerFixture.hpp"
#include "WindowBinding.hpp"

#include "support/FormPages.hpp"

#include <Fmx/Timers.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace FpdfView;
using TestSupport::Path16;
using TestSupport::TViewerFixture;

// ViewerFiles adds nothing to TViewerFixture, so each test starts with a fresh form, temporary
// folder and fake clipboard, and the fixture's destructor removes the form before the clipboard
// service.
class ViewerFiles : public TViewerFixture {};

TEST_F(ViewerFiles, AFileThatCannotBeOpenedLeavesTheDocumentShown) {
  Open(TestSupport::MakeNumberedDocument(3));
  struct TCase {
    std::string Name;
    std::string Bytes;
    std::u16string Reason;
  };
  for (const TCase& Case : {TCase{"broken.pdf", "%PDF-1.7\nnot really", u"File not in PDF format"},
                            TCase{"missing.pdf", "", u"File not found"}}) {
    // An empty Bytes means nothing is written: Dir.Path only names a file, so the missing case
    // points at nothing on disk. The broken case writes a PDF header followed by text that is not
    // a PDF body.
    const std::filesystem::path Bad =
        Case.Bytes.empty() ? Dir.Path(Case.Name) : Dir.Write(Case.Name, Case.Bytes);
    // In both cases OpenFile returns false, and the message bar must hold both the failing path
    // and the reason.
    EXPECT_FALSE(Form->OpenFile(Path16(Bad)));
    const std::u16string Message = Form->GetMessageBar().GetText();
    EXPECT_NE(Message.find(Path16(Bad)), std::u16string::npos) << Fmx::ToUtf8(Message);
    EXPECT_NE(Message.find(Case.Reason), std::u16string::npos) << Fmx::ToUtf8(Message);
    // Still usable, on the same document.
    EXPECT_EQ(Form->GetPages().GetPageCount(), 3);
    Form->GetPages().GoToPage(3);
    EXPECT_EQ(Form->GetPages().GetPageNumber(), 3);
    EXPECT_NE(Fmx::PaintForm(*Form), nullptr);
  }
  // Escape dismisses the message; a good file opens again.
  Press(Fmx::vkEscape);
  EXPECT_EQ(Form->GetMessageBar().GetText(), u"");
  // A good file opened after the failures replaces the old document and starts on its first page.
  Open(TestSupport::MakeNumberedDocument(5), "five.pdf");
  EXPECT_EQ(Form->GetPages().GetPageCount(), 5);
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 1);
}

TEST_F(ViewerFiles, AnEncryptedDocumentAsksForItsPassword) {
  File = Dir.Write("locked.pdf",
                   TestSupport::Encrypt(TestSupport::MakeNumberedDocument(2), "secret", "owner"));
  // An encrypted file is not opened directly. No document is loaded, and a password prompt takes
  // the focus with a masked box and no message yet.
  EXPECT_FALSE(Form->OpenFile(Path16(File)));
  EXPECT_FALSE(Form->HasDocument());
  ASSERT_EQ(Form->GetPrompt().GetKind(), TPromptKind::Password);
  EXPECT_TRUE(Form->GetPrompt().GetBox()->GetPassword());
  EXPECT_EQ(Form->GetFocused(), Form->GetPrompt().GetBox());
  EXPECT_EQ(Form->GetPrompt().GetMessage(), u"");

  // A wrong password keeps the prompt up with "Wrong password" and still loads nothing.
  Type(u"nope");
  Press(Fmx::vkReturn);
  EXPECT_FALSE(Form->HasDocument());
  EXPECT_EQ(Form->GetPrompt().GetKind(), TPromptKind::Password);
  EXPECT_EQ(Form->GetPrompt().GetMessage(), u"Wrong password");

  // The user password opens the two-page document and closes the prompt, whose kind returns to
  // None.
  Type(u"secret");
  Press(Fmx::vkReturn);
  ASSERT_TRUE(Form->HasDocument());
  EXPECT_EQ(Form->GetPages().GetPageCount(), 2);
  EXPECT_EQ(Form->GetPrompt().GetKind(), TPromptKind::None);
}

TEST_F(ViewerFiles, TypingIntoAFieldIsSavedIntoTheFile) {
  Open(TestSupport::MakeFormDocument());
  // At 75 % one page point is one logical unit, as in the fixture's ShowPointsAsUnits, so the page
  // coordinates below map one to one.
  Form->GetPages().SetZoom(75);
  int32_t X = 0, Y = 0;
  // The right end of the field "person.name", value "abc".
  ASSERT_TRUE(View(1).PageToDevice(296, 710, X, Y));
  const Fmx::TPointF Point = At(1, static_cast<float>(X), static_cast<float>(Y));
  // Hovering over the field gives an I-beam cursor and names the field in the status line.
  Form->MouseMove({}, Point.X, Point.Y);
  EXPECT_EQ(View(1).GetCursor(), Fmx::TCursor::crIBeam);
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"Field person.name"), std::u16string::npos);
  // The click focuses the page view without starting a text selection. Since it lands at the
  // field's right end, "xyz" is appended to "abc".
  Click(Point);
  EXPECT_EQ(Form->GetFocused(), &View(1));
  EXPECT_FALSE(Form->GetSelection().HasSelection());
  Type(u"xyz");
  // Ctrl+S saves onto the opened file. An empty message bar and a "Saved to" status line show that
  // it succeeded.
  Press(u'S', {Fmx::ssCtrl});
  EXPECT_EQ(Form->GetMessageBar().GetText(), u"");
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"Saved to " + Path16(File)),
            std::u16string::npos);

  // A separate TFPdf reads the saved file from disk, so the check proves the edit reached the file
  // and not only the view.
  Velmont::FireMonkey::PDFium::TFPdf Saved(nullptr);
  Saved.SetFileName(Path16(File));
  Saved.SetActive(true);
  Saved.SetPageNumber(1);
  EXPECT_EQ(Saved.GetFormField(0), u"abcxyz");
}

TEST_F(ViewerFiles, SaveAsAsksForAPathAndReportsFailures) {
  Open(TestSupport::MakeNumberedDocument(2));
  // Ctrl+Shift+S opens the Save As prompt, filled in with the current file's path.
  Press(u'S', {Fmx::ssCtrl, Fmx::ssShift});
  ASSERT_EQ(Form->GetPrompt().GetKind(), TPromptKind::SaveAs);
  EXPECT_EQ(Form->GetPrompt().GetBox()->GetText(), Path16(File));
  const std::filesystem::path Copy = Dir.Path("copy.pdf");
  Type(Path16(Copy));
  Press(Fmx::vkReturn);
  EXPECT_EQ(Form->GetPrompt().GetKind(), TPromptKind::None);
  EXPECT_TRUE(std::filesystem::exists(Copy));
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"Saved to " + Path16(Copy)),
            std::u16string::npos);

  // A folder that does not exist: the message says so and nothing is lost.
  const std::filesystem::path Nowhere = Dir.Path("no-such-folder") / "x.pdf";
  // Saving into a folder that does not exist makes SaveAs return false with a "Cannot save"
  // message. The document stays loaded, and a plain Save onto the original still succeeds.
  EXPECT_FALSE(Form->SaveAs(Path16(Nowhere)));
  EXPECT_NE(Form->GetMessageBar().GetText().find(u"Cannot save " + Path16(Nowhere)),
            std::u16string::npos)
      << Fmx::ToUtf8(Form->GetMessageBar().GetText());
  EXPECT_TRUE(Form->HasDocument());
  EXPECT_TRUE(Form->Save());
}

TEST_F(ViewerFiles, ASaveOntoAFileAnotherProgramRewroteIsRefusedWithTheReason) {
  Open(TestSupport::MakeNumberedDocument(2));
  // Another program saves over it in place, the way many do.
  const std::string Theirs = TestSupport::MakeNumberedDocument(3);
  // The file is overwritten in place with a three-page document while the form still holds the
  // two-page one it opened.
  std::ofstream(File, std::ios::binary | std::ios::trunc) << Theirs;
  Press(u'S', {Fmx::ssCtrl});
  // Ctrl+S is refused with this exact message, which names the fixture's default "doc.pdf". No
  // "Saved" note appears, and the Save As prompt opens at once.
  EXPECT_EQ(Form->GetMessageBar().GetText(),
            u"doc.pdf was changed by another program since it was opened; saving here would "
            u"damage it. Save a copy with Save As (Ctrl+Shift+S), or reload it (Ctrl+Shift+R).");
  EXPECT_EQ(Form->GetStatusLine().GetText().find(u"Saved"), std::u16string::npos);
  // A copy is offered at once.
  EXPECT_EQ(Form->GetPrompt().GetKind(), TPromptKind::SaveAs);
  std::ifstream In(File, std::ios::binary);
  // The bytes on disk must still be exactly the other program's, so the refused save wrote
  // nothing.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(In), {}), Theirs);
}

TEST_F(ViewerFiles, TheLoopShowsAnErrorAndGoesOnUntilErrorsFlood) {
  Fmx::TTestClock Clock;
  int Fired = 0;
  Fmx::TTimer Timer(nullptr);
  Timer.SetInterval(10);
  // Fails twice, then ends the loop: the window stays, showing the error.
  Timer.SetOnTimer([&](Fmx::TObject*) {
    if (++Fired <= 2)
      throw Fmx::Exception(u"the handler failed");
    Fmx::Application().Terminate();
  });
  RunShowingErrors(*Form);
  EXPECT_EQ(Fired, 3);
  EXPECT_EQ(Form->GetMessageBar().GetText(), u"Error: the handler failed");

  // A handler failing at every turn ends it rather than spinning.
  Fired = 0;
  // With Fired reset, this handler throws on every firing. RunShowingErrors gives up and rethrows,
  // and the assertion pins that to the 21st failing firing.
  Timer.SetOnTimer([&](Fmx::TObject*) {
    ++Fired;
    throw Fmx::Exception(u"again");
  });
  Timer.SetInterval(1);
  EXPECT_THROW(RunShowingErrors(*Form), Fmx::Exception);
  EXPECT_EQ(Fired, 21);
}
