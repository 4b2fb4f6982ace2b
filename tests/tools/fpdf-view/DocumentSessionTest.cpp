// The document session: opening (and keeping the document open before when
// that fails), passwords, saving, and naming pages.
#include "document/DocumentSession.hpp"

#include "PartFixture.hpp"
#include "ViewerDocuments.hpp"

#include "support/PdfWriter.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>

using namespace FpdfView;
using TestSupport::Path16;

namespace {

// Reads the file in binary mode so the bytes compare exactly with what the test wrote. A file that
// cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& Path) {
  std::ifstream Stream(Path, std::ios::binary);
  return {std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>()};
}

} // namespace

// Records the document the session reports on each closing event. Tests can then check when the
// event fires, how often, and for which document.
class ViewerDocumentSession : public TestSupport::TPartFixture {
protected:
  ViewerDocumentSession() {
    // GetPdf is read inside the handler, so the pointer recorded is whichever document the session
    // still holds at that moment.
    Session.SetOnClosing([this](Fmx::TObject*) {
      // Told while the component is still there.
      ClosedPdfs.push_back(Session.GetPdf());
    });
  }

  TDocumentSession Session;
  std::vector<Velmont::FireMonkey::PDFium::TFPdf*> ClosedPdfs;
};

TEST_F(ViewerDocumentSession, AFailedOpenKeepsTheDocumentAndAGoodOneReplacesIt) {
  const auto First = Dir.Write("first.pdf", TestSupport::MakeNumberedDocument(2));
  ASSERT_EQ(Session.Open(Path16(First)), TOpenResult::Opened);
  auto* Pdf = Session.GetPdf();
  ASSERT_NE(Pdf, nullptr);
  EXPECT_EQ(Pdf->GetPageCount(), 2);
  EXPECT_EQ(Session.GetFileName(), Path16(First));
  // A successful open sets the save path to the opened file as well. Later, SaveAs moves the save
  // path and GetFileName stays where it was.
  EXPECT_EQ(Session.GetSavePath(), Path16(First));
  EXPECT_TRUE(ClosedPdfs.empty());

  struct TCase {
    std::filesystem::path File;
    std::u16string Reason;
  };
  // Two failures: bytes that start like a PDF but have no valid body, and a path that was never
  // written. Neither may disturb the open document.
  for (const TCase& Case :
       {TCase{Dir.Write("broken.pdf", "%PDF-1.7\nnot really"), u"File not in PDF format"},
        TCase{Dir.Path("missing.pdf"), u"File not found"}}) {
    EXPECT_EQ(Session.Open(Path16(Case.File)), TOpenResult::Failed);
    // rfind with position 0 is a prefix test. The error must start with "Cannot open <path>:
    // <reason>" but may carry more text after that.
    EXPECT_EQ(
        Session.GetError().rfind(u"Cannot open " + Path16(Case.File) + u": " + Case.Reason, 0), 0u)
        << Fmx::ToUtf8(Session.GetError());
    // A failed open keeps the very same document object and raises no closing event.
    EXPECT_EQ(Session.GetPdf(), Pdf);
    EXPECT_EQ(Session.GetFileName(), Path16(First));
  }
  EXPECT_TRUE(ClosedPdfs.empty());

  const auto Second = Dir.Write("second.pdf", TestSupport::MakeNumberedDocument(5));
  ASSERT_EQ(Session.Open(Path16(Second)), TOpenResult::Opened);
  // A good open replaces the old document and reports it closing exactly once, with the old
  // pointer.
  EXPECT_EQ(ClosedPdfs, (std::vector<Velmont::FireMonkey::PDFium::TFPdf*>{Pdf}));
  EXPECT_EQ(Session.GetPdf()->GetPageCount(), 5);
  EXPECT_EQ(BaseName(Session.GetFileName()), u"second.pdf");

  Session.Close();
  EXPECT_FALSE(Session.HasDocument());
  // Close reported the five-page document, making two closings in all.
  EXPECT_EQ(ClosedPdfs.size(), 2u);
  // Closing nothing tells nobody.
  Session.Close();
  EXPECT_EQ(ClosedPdfs.size(), 2u);
}

TEST_F(ViewerDocumentSession, AnEncryptedFileWaitsForItsPassword) {
  const auto File = Dir.Write(
      "locked.pdf", TestSupport::Encrypt(TestSupport::MakeNumberedDocument(2), "secret", "owner"));
  // An empty password and a wrong one both end in PasswordNeeded without opening anything. The
  // file is kept as pending, so the retry can use GetPendingFile.
  for (const std::u16string& Password : {std::u16string(), std::u16string(u"nope")}) {
    EXPECT_EQ(Session.Open(Path16(File), Password), TOpenResult::PasswordNeeded);
    EXPECT_EQ(Session.GetPendingFile(), Path16(File));
    EXPECT_FALSE(Session.HasDocument());
  }
  EXPECT_EQ(Session.Open(Session.GetPendingFile(), u"secret"), TOpenResult::Opened);
  EXPECT_EQ(Session.GetPdf()->GetPageCount(), 2);
}

TEST_F(ViewerDocumentSession, SavesIncrementallyToItsOwnFileAndInFullElsewhere) {
  // With nothing open there is nothing to save.
  EXPECT_FALSE(Session.Save());
  const std::string Original = TestSupport::MakeNumberedDocument(2);
  const auto File = Dir.Write("doc.pdf", Original);
  ASSERT_EQ(Session.Open(Path16(File)), TOpenResult::Opened);
  ASSERT_TRUE(Session.Save());
  // What was there stays; the changes follow it.
  EXPECT_EQ(ReadFile(File).substr(0, Original.size()), Original);

  const auto Copy = Dir.Path("copy.pdf");
  ASSERT_TRUE(Session.SaveAs(Path16(Copy)));
  EXPECT_EQ(Session.GetSavePath(), Path16(Copy));
  // A separate TFPdf opens the copy on its own, showing that SaveAs wrote a complete document.
  Velmont::FireMonkey::PDFium::TFPdf Saved(nullptr);
  Saved.SetFileName(Path16(Copy));
  Saved.SetActive(true);
  EXPECT_EQ(Saved.GetPageCount(), 2);

  const auto Nowhere = Dir.Path("no-such-folder") / "x.pdf";
  // A missing folder makes SaveAs fail with a "Cannot save <path>: " error and leaves the save
  // path on the copy. An empty path also fails.
  EXPECT_FALSE(Session.SaveAs(Path16(Nowhere)));
  EXPECT_EQ(Session.GetError().rfind(u"Cannot save " + Path16(Nowhere) + u": ", 0), 0u)
      << Fmx::ToUtf8(Session.GetError());
  EXPECT_EQ(Session.GetSavePath(), Path16(Copy));
  EXPECT_FALSE(Session.SaveAs(u""));
}

TEST_F(ViewerDocumentSession, FindsPagesByLabelThenByNumber) {
  struct TCase {
    std::u16string Text;
    int Labelled;
    int Plain;
  };
  // Each case gives the page found in the labelled document and in the plain three-page one, with
  // 0 meaning no match. Text is not trimmed or partly parsed, so " 2 " and "2x" find nothing. "0"
  // and "-1" find nothing either.
  const std::vector<TCase> Cases = {{u"ii", 2, 0},  {u"iii", 3, 0}, {u"2", 2, 2},  {u"3", 3, 3},
                                    {u"0", 0, 0},   {u"4", 0, 0},   {u"-1", 0, 0}, {u"2x", 0, 0},
                                    {u" 2 ", 0, 0}, {u"", 0, 0}};
  ASSERT_EQ(Session.Open(Path16(Dir.Write("roman.pdf", TestSupport::MakeRomanLabelledDocument()))),
            TOpenResult::Opened);
  EXPECT_TRUE(Session.HasPageLabels());
  EXPECT_EQ(Session.GetPageLabel(3), u"iii");
  for (const TCase& Case : Cases)
    EXPECT_EQ(Session.FindPage(Case.Text), Case.Labelled) << Fmx::ToUtf8(Case.Text);

  ASSERT_EQ(Session.Open(Path16(Dir.Write("plain.pdf", TestSupport::MakeNumberedDocument(3)))),
            TOpenResult::Opened);
  EXPECT_FALSE(Session.HasPageLabels());
  // Without page labels, GetPageLabel gives an empty string.
  EXPECT_EQ(Session.GetPageLabel(1), u"");
  for (const TCase& Case : Cases)
    EXPECT_EQ(Session.FindPage(Case.Text), Case.Plain) << Fmx::ToUtf8(Case.Text);
}
