/*
 * Tests how TFPdf opens and closes documents: activation from a file name, loading from byte
 * arrays, raw blocks and streams, CreateDocument, and opening pages through PageNumber. They also
 * cover guard messages, passwords, failure reasons, designing mode and storing the component as
 * form text. The fixture writes a three-page numbered document into a temporary directory and
 * counts OnPageChange calls. ScopedLastError holds a given engine error code for its scope, so
 * tests can reach the messages built when the engine gives no reason, or a stale one.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include <Fmx/StoredForms.hpp>

#include "support/EngineErrorOverride.hpp"
#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::Path16;
using TestSupport::PdfErrorOf;
using TestSupport::ToBytes;

namespace {

class Lifecycle : public ::testing::Test {
protected:
  Lifecycle() {
    Pdf.SetName(u"Pdf1");
    // Every announcement must come from Pdf itself. PageChanges counts them for the tests.
    Pdf.SetOnPageChange([this](Fmx::TObject* Sender) {
      EXPECT_EQ(Sender, &Pdf);
      ++PageChanges;
    });
  }

  // Declared before ThreePages because that member's initializer writes into Dir.
  TestSupport::TempDir Dir;
  // The pages carry the text "Page N", which a later test reads back.
  std::filesystem::path ThreePages = Dir.Write("three.pdf", TestSupport::MakeNumberedDocument(3));
  TFPdf Pdf{nullptr};
  int PageChanges = 0;
};

} // namespace

TEST_F(Lifecycle, ANewComponentIsClosedWithItsDefaults) {
  TFPdf Fresh(nullptr);
  EXPECT_FALSE(Fresh.GetActive());
  EXPECT_EQ(Fresh.GetPageNumber(), 0);
  EXPECT_TRUE(Fresh.GetFormFill());
  EXPECT_EQ(Fresh.GetDocument(), nullptr);
  EXPECT_EQ(Fresh.GetPage(), nullptr);
  EXPECT_EQ(Fresh.GetFormHandle(), nullptr);
  EXPECT_NE(Fresh.GetAbout().find(u"6.2"), Fmx::UnicodeString::npos);
  // About is read-only: the setter accepts a value and keeps the original text.
  Fresh.SetAbout(u"ignored");
  EXPECT_NE(Fresh.GetAbout(), u"ignored");
}

// PageNumber is still 0, so the document opens with no page. Activation still fires OnPageChange
// twice.
TEST_F(Lifecycle, ActivatingOpensTheDocumentWithoutAPageAndAnnouncesTwice) {
  Pdf.SetFileName(Path16(ThreePages));
  Pdf.SetActive(true);
  EXPECT_TRUE(Pdf.GetActive());
  EXPECT_NE(Pdf.GetDocument(), nullptr);
  EXPECT_EQ(Pdf.GetPageCount(), 3);
  EXPECT_EQ(Pdf.GetPage(), nullptr);
  EXPECT_EQ(PageChanges, 2);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.CheckPageActive(); }),
            u"Cannot perform this operation on an inactive page");
}

TEST_F(Lifecycle, PageNumberOpensClosesAndReportsPages) {
  Pdf.SetFileName(Path16(ThreePages));
  Pdf.SetActive(true);
  PageChanges = 0;

  Pdf.SetPageNumber(1);
  EXPECT_NE(Pdf.GetPage(), nullptr);
  EXPECT_EQ(PageChanges, 1);
  // Setting the number that is already current announces nothing.
  Pdf.SetPageNumber(1);
  EXPECT_EQ(PageChanges, 1);

  Pdf.SetPageNumber(3);
  EXPECT_NE(Pdf.GetPage(), nullptr);
  EXPECT_EQ(PageChanges, 2);

  // Page 0 closes the page, and that announces.
  Pdf.SetPageNumber(0);
  EXPECT_EQ(Pdf.GetPage(), nullptr);
  EXPECT_EQ(PageChanges, 3);

  // ReloadPage announces even when nothing changed.
  Pdf.ReloadPage();
  EXPECT_EQ(PageChanges, 4);
}

TEST_F(Lifecycle, APageOutsideTheDocumentLeavesItOpenWithoutAPage) {
  Pdf.SetFileName(Path16(ThreePages));
  Pdf.SetActive(true);
  Pdf.SetPageNumber(2);
  PageChanges = 0;
  // The minimum int32_t checks that the message formats even the most negative value.
  for (int32_t Outside : {4, -1, std::numeric_limits<int32_t>::min()}) {
    TestSupport::ScopedLastError NoEngineReason(0);
    EXPECT_EQ(PdfErrorOf([&] { Pdf.SetPageNumber(Outside); }),
              u"Cannot open page " + Fmx::FromUtf8(std::to_string(Outside)));
    // The requested number is kept even though no page opened, and the document stays open with no
    // announcement.
    EXPECT_EQ(Pdf.GetPageNumber(), Outside);
    EXPECT_EQ(Pdf.GetPage(), nullptr);
    EXPECT_TRUE(Pdf.GetActive());
  }
  EXPECT_EQ(PageChanges, 0);
  // A valid number afterwards opens a page normally.
  Pdf.SetPageNumber(1);
  EXPECT_NE(Pdf.GetPage(), nullptr);
}

TEST_F(Lifecycle, GuardMessagesNameTheComponent) {
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetPageCount(); }),
            u"Cannot perform this operation on an inactive Pdf1 component");
  // UpdatePage checks the component before the page, so on a closed component it gives the
  // component guard.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.UpdatePage(); }),
            u"Cannot perform this operation on an inactive Pdf1 component");
  Pdf.CreateDocument();
  Fmx::UnicodeString Active = u"Cannot perform this operation on an active Pdf1 component";
  EXPECT_EQ(PdfErrorOf([&] { Pdf.SetFileName(u"other.pdf"); }), Active);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.SetPassword(u"secret"); }), Active);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.SetFormFill(false); }), Active);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.CreateDocument(); }), Active);
  // The refused setters left the file name empty and form fill on.
  EXPECT_TRUE(Pdf.GetFileName().empty());
  EXPECT_TRUE(Pdf.GetFormFill());

  TFPdf Unnamed(nullptr);
  Unnamed.CreateDocument();
  EXPECT_EQ(PdfErrorOf([&] { Unnamed.SetFileName(u"x"); }),
            u"Cannot perform this operation on an active  component");
}

TEST_F(Lifecycle, OpeningAnOpenComponentLeavesItsDocumentAlone) {
  Pdf.SetFileName(Path16(ThreePages));
  // A page number set while closed opens that page when the component activates.
  Pdf.SetPageNumber(2);
  Pdf.SetActive(true);
  FPDF_DOCUMENT Document = Pdf.GetDocument();
  FPDF_PAGE Page = Pdf.GetPage();
  EXPECT_EQ(
      PdfErrorOf([&] { Pdf.LoadDocument(ToBytes(TestSupport::MakeNumberedDocument(1)), true); }),
      u"Cannot perform this operation on an active Pdf1 component");
  // The refused load left the same document and page handles and the page count of 3.
  EXPECT_EQ(Pdf.GetDocument(), Document);
  EXPECT_EQ(Pdf.GetPage(), Page);
  EXPECT_EQ(Pdf.GetPageCount(), 3);
}

TEST_F(Lifecycle, ACopiedByteArrayIsIndependentOfTheCaller) {
  TBytes Bytes = ToBytes(TestSupport::MakeNumberedDocument(3));
  Pdf.SetPageNumber(3);
  Pdf.LoadDocument(Bytes, true);
  // Zeroing the caller's bytes after a copying load must not affect the open document.
  std::fill(Bytes.begin(), Bytes.end(), uint8_t{0});
  EXPECT_EQ(Pdf.GetPageCount(), 3);
  Pdf.SetPageNumber(1);
  EXPECT_NE(Pdf.GetPage(), nullptr);
}

TEST_F(Lifecycle, MemoryFormsOpenAndCloseThroughActive) {
  std::string Document = TestSupport::MakeNumberedDocument(2);
  Pdf.SetPageNumber(1);

  // Not copied: the engine reads the caller's block while the document is open.
  Pdf.LoadDocument(Document.data(), static_cast<int32_t>(Document.size()), false);
  EXPECT_TRUE(Pdf.GetActive());
  EXPECT_NE(Pdf.GetPage(), nullptr);
  EXPECT_EQ(PageChanges, 1);
  Pdf.SetActive(false);
  EXPECT_FALSE(Pdf.GetActive());
  EXPECT_EQ(Pdf.GetPage(), nullptr);

  Fmx::TMemoryStream Stream;
  Stream.WriteBuffer(Document.data(), static_cast<int64_t>(Document.size()));
  // The stream's position is moved to 5. The whole document is still read, and the position is
  // restored to 5 afterwards.
  Stream.SetPosition(5);
  Pdf.LoadDocument(Stream, false);
  EXPECT_EQ(Pdf.GetPageCount(), 2);
  EXPECT_EQ(Stream.GetPosition(), 5);
}

TEST_F(Lifecycle, CreateDocumentOpensAnEmptyDocumentWithoutAnnouncing) {
  Pdf.SetPageNumber(2);
  Pdf.CreateDocument();
  EXPECT_TRUE(Pdf.GetActive());
  EXPECT_EQ(Pdf.GetPageCount(), 0);
  // The stored number 2 is kept although the new document has no pages, and nothing is announced.
  EXPECT_EQ(Pdf.GetPageNumber(), 2);
  EXPECT_EQ(PageChanges, 0);
}

TEST_F(Lifecycle, PasswordsAreHandedToTheEngine) {
  std::string Locked = TestSupport::Encrypt(TestSupport::MakeNumberedDocument(2), "1234", "5678");
  auto File = Dir.Write("locked.pdf", Locked);
  Pdf.SetFileName(Path16(File));
  // Both an empty and a wrong password fail with the engine's password reason and leave the
  // component closed.
  for (const char16_t* Wrong : {u"", u"4321"}) {
    Pdf.SetPassword(Wrong);
    EXPECT_EQ(PdfErrorOf([&] { Pdf.SetActive(true); }), u"Password required or incorrect password");
    EXPECT_FALSE(Pdf.GetActive());
  }
  // Either the user or the owner password opens the document.
  for (const char16_t* Right : {u"1234", u"5678"}) {
    Pdf.SetPassword(Right);
    Pdf.SetActive(true);
    EXPECT_EQ(Pdf.GetPageCount(), 2);
    Pdf.SetActive(false);
  }
  Pdf.SetPassword(u"1234");
  // The stored password also applies to loading from bytes.
  Pdf.LoadDocument(ToBytes(Locked), true);
  EXPECT_EQ(Pdf.GetPageCount(), 2);
}

TEST_F(Lifecycle, BadFilesGiveTheEngineReasonAndLeaveTheComponentClosed) {
  std::string Whole = TestSupport::MakeNumberedDocument(2);
  const struct {
    const char* Name;
    std::string Bytes;
    Fmx::UnicodeString Reason;
  } Cases[] = {
      {"empty.pdf", "", u"File not in PDF format or corrupted"},
      {"garbage.pdf", "this is not a PDF document at all", u"File not in PDF format or corrupted"},
      {"truncated.pdf", Whole.substr(0, 40), u"File not in PDF format or corrupted"},
  };
  // Each bad content must give the same reason whether it comes from a file or from bytes.
  for (const auto& Case : Cases) {
    Pdf.SetFileName(Path16(Dir.Write(Case.Name, Case.Bytes)));
    EXPECT_EQ(PdfErrorOf([&] { Pdf.SetActive(true); }), Case.Reason) << Case.Name;
    EXPECT_FALSE(Pdf.GetActive());
    EXPECT_EQ(PdfErrorOf([&] { Pdf.LoadDocument(ToBytes(Case.Bytes), true); }), Case.Reason)
        << Case.Name;
    EXPECT_FALSE(Pdf.GetActive());
  }

  Pdf.SetFileName(Path16(Dir.Path("missing.pdf")));
  // A missing file gives a different reason from corrupt content.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.SetActive(true); }), u"File not found or could not be opened");
  EXPECT_FALSE(Pdf.GetActive());

  // The component still opens a good document afterwards.
  Pdf.SetFileName(Path16(ThreePages));
  Pdf.SetActive(true);
  EXPECT_EQ(Pdf.GetPageCount(), 3);
}

TEST_F(Lifecycle, AFailedOpeningNamesTheFileWhenTheEngineGivesNoReason) {
  TestSupport::ScopedLastError NoEngineReason(0);
  Pdf.SetFileName(Path16(Dir.Path("missing.pdf")));
  // With no engine reason, the file message ends with the path, while the bytes message stays
  // bare.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.SetActive(true); }),
            u"Cannot load PDF document " + Path16(Dir.Path("missing.pdf")));
  EXPECT_EQ(PdfErrorOf([&] { Pdf.LoadDocument(TBytes{}, true); }), u"Cannot load PDF document");
}

TEST_F(Lifecycle, BlocksTheEngineMustNotReadAreRefused) {
  // A stale failure code of 3 is set so that refusing these blocks must not report it as the
  // reason.
  TestSupport::ScopedLastError EarlierEngineFailure(3);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.LoadDocument(nullptr, 100, false); }),
            u"Cannot load PDF document");
  EXPECT_EQ(PdfErrorOf([&] { Pdf.LoadDocument(nullptr, 100, true); }), u"Cannot load PDF document");
  std::string Document = TestSupport::MakeNumberedDocument(1);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.LoadDocument(Document.data(), -1, false); }),
            u"Cannot load PDF document");
  EXPECT_FALSE(Pdf.GetActive());
  // A name with a NUL would open a different, shorter path.
  Pdf.SetFileName(Path16(ThreePages) + Fmx::UnicodeString(1, u'\0') + u"x");
  EXPECT_EQ(PdfErrorOf([&] { Pdf.SetActive(true); }).rfind(u"Cannot load PDF document ", 0), 0u);
  EXPECT_FALSE(Pdf.GetActive());
}

TEST_F(Lifecycle, UpdatePageNeedsAPage) {
  Pdf.CreateDocument();
  EXPECT_EQ(PdfErrorOf([&] { Pdf.UpdatePage(); }),
            u"Cannot perform this operation on an inactive page");
  // Inserts a 200 by 200 page at index 0 and releases the handle, so that page 1 exists to be
  // opened.
  FPDF_PAGE Page = FPDFPage_New(Pdf.GetDocument(), 0, 200, 200);
  FPDF_ClosePage(Page);
  Pdf.SetPageNumber(1);
  EXPECT_NO_THROW(Pdf.UpdatePage());
}

TEST_F(Lifecycle, DesigningOnlyStoresActiveAndPassesTheGuards) {
  // While designing, Active is only stored. No document opens, even for a missing file, and page
  // numbers open nothing.
  Pdf.SetDesigning(true);
  Pdf.SetFileName(Path16(Dir.Path("missing.pdf")));
  Pdf.SetActive(true);
  EXPECT_TRUE(Pdf.GetActive());
  EXPECT_EQ(Pdf.GetDocument(), nullptr);
  EXPECT_NO_THROW(Pdf.CheckActive());
  EXPECT_NO_THROW(Pdf.CheckInactive());
  // Designing also lets the file name change while Active is true.
  EXPECT_NO_THROW(Pdf.SetFileName(Path16(ThreePages)));
  EXPECT_EQ(PdfErrorOf([&] { Pdf.CheckPageActive(); }),
            u"Cannot perform this operation on an inactive page");
  Pdf.SetPageNumber(2);
  EXPECT_EQ(Pdf.GetPage(), nullptr);

  // A document opened explicitly while designing is still closed on destruction.
  auto Designed = std::make_unique<TFPdf>(nullptr);
  Designed->SetDesigning(true);
  Designed->LoadDocument(ToBytes(TestSupport::MakeNumberedDocument(1)), true);
  EXPECT_NE(Designed->GetDocument(), nullptr);
  Designed.reset();
}

TEST_F(Lifecycle, ASecondOpeningWhileDesigningLeavesTheFirstDocumentOpen) {
  Pdf.SetDesigning(true);
  Pdf.SetActive(true); // only stored: the first explicit opening still goes ahead
  Pdf.SetPageNumber(1);
  Pdf.LoadDocument(ToBytes(TestSupport::MakeNumberedDocument(3)), true);
  FPDF_DOCUMENT Document = Pdf.GetDocument();
  ASSERT_NE(Document, nullptr);

  std::string Other = TestSupport::MakeNumberedDocument(1);
  Fmx::TMemoryStream Stream;
  Stream.WriteBuffer(Other.data(), static_cast<int64_t>(Other.size()));
  // Every form of opening, including CreateDocument, is refused once the first explicit load has
  // opened a document.
  const std::function<void()> Openings[] = {
      [&] { Pdf.LoadDocument(ToBytes(Other), true); },
      [&] { Pdf.LoadDocument(Other.data(), static_cast<int32_t>(Other.size()), false); },
      [&] { Pdf.LoadDocument(Stream, true); },
      [&] { Pdf.CreateDocument(); },
  };
  for (const auto& Opening : Openings)
    EXPECT_EQ(PdfErrorOf(Opening), u"Cannot perform this operation on an active Pdf1 component");

  // The engine still reads the first document from the bytes copied for it.
  EXPECT_EQ(Pdf.GetDocument(), Document);
  EXPECT_EQ(Pdf.GetPageCount(), 3);
  Pdf.SetPageNumber(3);
  Pdf.ReloadPage();
  ASSERT_NE(Pdf.GetPage(), nullptr);
  // Reading the first six characters as "Page 3" shows that the engine reads the first document's
  // copied bytes.
  EXPECT_EQ(Pdf.Text(0, 6), u"Page 3");
}

TEST_F(Lifecycle, AboutIsPublishedButNeverWritten) {
  Fmx::TPropertyList Properties;
  Pdf.PublishProperties(Properties);
  ASSERT_NE(Properties.Find("About"), nullptr);
  // About is published but marked not stored, so writing a form omits it.
  EXPECT_FALSE(Properties.Find("About")->GetStored());

  // A form that holds one is read; the value changes nothing.
  Fmx::TComponent Form(nullptr);
  // A form text that sets About still reads without error, and the value is ignored.
  Fmx::ReadComponentText(
      "object Form: TComponent\n  object Pdf4: TFPdf\n    About = 'Another 1.0'\n  end\nend\n",
      &Form);
  ASSERT_EQ(Form.GetComponentCount(), 1);
  auto* Read = dynamic_cast<TFPdf*>(Form.GetComponent(0));
  ASSERT_NE(Read, nullptr);
  EXPECT_EQ(Read->GetAbout(), Pdf.GetAbout());
  EXPECT_EQ(Fmx::WriteComponentText(&Form).find("About"), std::string::npos);
}

TEST_F(Lifecycle, StoredActiveAndPageNumberApplyOnceTheFormIsRead) {
  Fmx::TComponent Form(nullptr);
  std::string Path = ThreePages.string();
  // The two bodies give Active before and after FileName and PageNumber. Both must end open at
  // page 3 with two announcements, so the stored Active applies only once the whole form is read.
  for (const std::string& Body :
       {"    Active = True\n    PageNumber = 3\n    FileName = '" + Path + "'\n",
        "    PageNumber = 3\n    FileName = '" + Path + "'\n    Active = True\n"}) {
    // Made and named before reading so that the text fills this existing Pdf2. It is deleted at
    // the end of each round so the next round can reuse the name.
    auto* Stored = new TFPdf(&Form);
    Stored->SetName(u"Pdf2");
    int Changes = 0;
    Stored->SetOnPageChange([&](Fmx::TObject*) { ++Changes; });
    Fmx::ReadComponentText(
        "object Form: TComponent\n  object Pdf2: TFPdf\n" + Body + "  end\nend\n", &Form);
    EXPECT_TRUE(Stored->GetActive());
    EXPECT_EQ(Stored->GetPageNumber(), 3);
    EXPECT_NE(Stored->GetPage(), nullptr);
    EXPECT_EQ(Changes, 2);
    delete Stored;
  }
}

TEST_F(Lifecycle, TheWrittenFormKeepsNonDefaultsButNeverThePassword) {
  Fmx::TComponent Form(nullptr);
  Form.SetName(u"Form");
  auto* Stored = new TFPdf(&Form);
  Stored->SetName(u"Pdf3");
  Stored->SetFileName(u"it's.pdf");
  Stored->SetPassword(u"secret");
  Stored->SetPageNumber(2);
  Stored->SetFormFill(false);
  std::string Text = Fmx::WriteComponentText(&Form);
  EXPECT_NE(Text.find("object Pdf3: TFPdf"), std::string::npos);
  // The single quote in the file name is doubled in the written text.
  EXPECT_NE(Text.find("FileName = 'it''s.pdf'"), std::string::npos);
  EXPECT_NE(Text.find("PageNumber = 2"), std::string::npos);
  EXPECT_NE(Text.find("FormFill = False"), std::string::npos);
  // Active is absent because the component is closed. The password is never written, and About is
  // not stored.
  EXPECT_EQ(Text.find("Active"), std::string::npos);
  EXPECT_EQ(Text.find("secret"), std::string::npos);
  EXPECT_EQ(Text.find("About"), std::string::npos);

  // Read into a fresh form, the class registry makes the component.
  Fmx::TComponent Copy(nullptr);
  // The fresh form has no Pdf3, so reading the text creates a TFPdf through the class registry.
  Fmx::ReadComponentText(Text, &Copy);
  ASSERT_EQ(Copy.GetComponentCount(), 1);
  auto* Read = dynamic_cast<TFPdf*>(Copy.GetComponent(0));
  ASSERT_NE(Read, nullptr);
  EXPECT_EQ(Read->GetFileName(), u"it's.pdf");
  EXPECT_EQ(Read->GetPageNumber(), 2);
  EXPECT_FALSE(Read->GetFormFill());
  EXPECT_TRUE(Read->GetPassword().empty());
}

// Destroying the owner must close the owned component's open page and document.
TEST_F(Lifecycle, DestroyingAnOpenOwnedComponentClosesEverything) {
  auto Form = std::make_unique<Fmx::TComponent>(nullptr);
  auto* Owned = new TFPdf(Form.get());
  Owned->SetFileName(Path16(ThreePages));
  Owned->SetPageNumber(1);
  Owned->SetActive(true);
  ASSERT_NE(Owned->GetPage(), nullptr);
  Form.reset(); // the sanitizer run reports anything left open
}
