/*
 * Tests TFPdf's document-level read-outs on generated documents: information entries, page labels,
 * viewer preferences and print settings, file version, permissions, page mode, form type, tagging,
 * XFA and signatures. InformationLayout describes the document's Info dictionary, extra catalog
 * entries, page count and version. WithInfo and WithCatalog fill in one of these and leave the
 * rest at their defaults. The fixture's Open closes any open document first, so a test can reopen
 * the component in a loop. One test checks that every member except GetXFA needs an open document.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/InformationPages.hpp"
#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::InformationLayout;
using TestSupport::PdfErrorOf;
using TestSupport::ToBytes;

namespace {

class Information : public ::testing::Test {
protected:
  Information() { Pdf.SetName(u"Pdf1"); }

  // Closes first, because a password can only be set and a document loaded while the component is
  // inactive. The bytes are copied (true) because the ToBytes temporary dies when the call
  // returns.
  void Open(const std::string& Document, const Fmx::UnicodeString& Password = u"") {
    Pdf.SetActive(false);
    Pdf.SetPassword(Password);
    Pdf.LoadDocument(ToBytes(Document), true);
  }
  void Open(const InformationLayout& Layout) { Open(TestSupport::MakeInformationDocument(Layout)); }

  TFPdf Pdf{nullptr};
};

// Covers every named entry, a title written as a hex string, dates with a time zone suffix, and
// one custom key read through GetMetaText.
const char* const FullInfo = "/Author (Ada Lovelace) /Title <FEFF00C90074003F> /Subject (Engines) "
                             "/Keywords (analytical, engine) /Creator (Writer) /Producer (Velmont) "
                             "/CreationDate (D:20240102030405+01'00') /ModDate (D:20250607080910Z) "
                             "/Custom (house value)";

InformationLayout WithInfo(const std::string& Info) {
  InformationLayout Layout;
  Layout.Info = Info;
  return Layout;
}

InformationLayout WithCatalog(const std::string& Catalog) {
  InformationLayout Layout;
  Layout.Catalog = Catalog;
  return Layout;
}

} // namespace

TEST_F(Information, NamedPropertiesReadTheInformationDictionaryUnchanged) {
  Open(WithInfo(FullInfo));
  EXPECT_EQ(Pdf.GetAuthor(), u"Ada Lovelace");
  EXPECT_EQ(Pdf.GetTitle(), u"\u00C9t?");
  EXPECT_EQ(Pdf.GetSubject(), u"Engines");
  EXPECT_EQ(Pdf.GetKeywords(), u"analytical, engine");
  EXPECT_EQ(Pdf.GetCreator(), u"Writer");
  EXPECT_EQ(Pdf.GetProducer(), u"Velmont");
  // Dates stay the stored text: no conversion, time zone included.
  EXPECT_EQ(Pdf.GetCreationDate(), u"D:20240102030405+01'00'");
  EXPECT_EQ(Pdf.GetModifiedDate(), u"D:20250607080910Z");
  EXPECT_EQ(Pdf.GetMetaText(u"Custom"), u"house value");
  // An absent key gives an empty string, not an error.
  EXPECT_EQ(Pdf.GetMetaText(u"Missing"), u"");
}

TEST_F(Information, WithoutAnInformationDictionaryEveryEntryIsEmpty) {
  // The default layout has no Info dictionary at all.
  Open(InformationLayout{});
  using Getter = Fmx::UnicodeString (TFPdf::*)();
  for (Getter Get :
       {&TFPdf::GetAuthor, &TFPdf::GetTitle, &TFPdf::GetSubject, &TFPdf::GetKeywords,
        &TFPdf::GetCreator, &TFPdf::GetProducer, &TFPdf::GetCreationDate, &TFPdf::GetModifiedDate})
    EXPECT_EQ((Pdf.*Get)(), u"");
  EXPECT_EQ(Pdf.GetMetaText(u"Author"), u"");
}

TEST_F(Information, PageLabelsFollowTheNumberTreeAndCheckTheRange) {
  InformationLayout Layout;
  Layout.PageCount = 3;
  // The labels start lowercase roman at index 0 and switch at index 2 to prefix "A-", decimal,
  // starting at 5. So pages 1 and 2 are "i" and "ii", and page 3 is "A-5".
  Layout.Catalog = "/PageLabels << /Nums [0 << /S /r >> 2 << /P (A-) /S /D /St 5 >>] >>";
  Open(Layout);
  EXPECT_EQ(Pdf.GetPageLabel(1), u"i");
  EXPECT_EQ(Pdf.GetPageLabel(2), u"ii");
  EXPECT_EQ(Pdf.GetPageLabel(3), u"A-5");
  // Numbers are 1-based and must lie in 1..page count. 0, -1 and 4 fail for this three-page
  // document.
  for (int32_t Number : {0, -1, 4})
    EXPECT_EQ(PdfErrorOf([&] { Pdf.GetPageLabel(Number); }), u"Incorrect page number") << Number;

  Open(InformationLayout{});
  // Without a PageLabels tree a valid page has an empty label.
  EXPECT_EQ(Pdf.GetPageLabel(1), u"");
}

TEST_F(Information, ViewerPreferencesAndPrintSettings) {
  Open(WithCatalog("/ViewerPreferences << /PrintScaling /None /NumCopies 3 "
                   "/Duplex /DuplexFlipLongEdge /Direction /R2L >>"));
  EXPECT_FALSE(Pdf.GetPrintScaling());
  EXPECT_EQ(Pdf.GetPrintCopies(), 3);
  EXPECT_EQ(Pdf.GetPrintPaperHandling(), phDuplexFlipLongEdge);
  EXPECT_EQ(Pdf.GetViewerPreference(u"Direction"), u"R2L");
  // GetViewerPreference returns only name values. NumCopies holds a number, so it reads as empty.
  EXPECT_EQ(Pdf.GetViewerPreference(u"NumCopies"), u""); // not a name
  EXPECT_EQ(Pdf.GetViewerPreference(u"Missing"), u"");

  // Without ViewerPreferences the defaults are scaling on, one copy and undefined paper handling.
  Open(InformationLayout{});
  EXPECT_TRUE(Pdf.GetPrintScaling());
  EXPECT_EQ(Pdf.GetPrintCopies(), 1);
  EXPECT_EQ(Pdf.GetPrintPaperHandling(), phUndefined);
  EXPECT_EQ(Pdf.GetViewerPreference(u"Direction"), u"");
}

TEST_F(Information, PaperHandlingTakesTheDuplexCodeAsOrdinal) {
  const std::vector<std::pair<std::string, TPrintPaperHandling>> Cases = {
      {"/Simplex", phSimplex},
      {"/DuplexFlipShortEdge", phDuplexFlipShortEdge},
      {"/DuplexFlipLongEdge", phDuplexFlipLongEdge},
      {"/Sideways", phUndefined}};
  for (const auto& [Name, Expected] : Cases) {
    Open(WithCatalog("/ViewerPreferences << /Duplex " + Name + " >>"));
    EXPECT_EQ(Pdf.GetPrintPaperHandling(), Expected) << Name;
  }
}

TEST_F(Information, PdfVersionDecodesTheFileVersion) {
  const std::vector<std::pair<std::string, TPdfVersion>> Cases = {
      {"1.0", pv10}, {"1.4", pv14}, {"1.7", pv17}, {"2.0", pvUnknown}};
  for (const auto& [Version, Expected] : Cases) {
    InformationLayout Layout;
    Layout.Version = Version;
    Open(Layout);
    EXPECT_EQ(Pdf.GetPdfVersion(), Expected) << Version;
  }
}

TEST_F(Information, ANewDocumentHasNoFileVersion) {
  Pdf.CreateDocument();
  // A created document has no file version, so reading it fails. Only the message's start is
  // checked, by testing rfind(..., 0) == 0.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetPdfVersion(); }).rfind(u"Cannot retrieve PDF version", 0), 0u);
}

TEST_F(Information, PermissionsAreTheEngineBits) {
  Open(InformationLayout{});
  // An unencrypted document reports every bit set.
  EXPECT_EQ(Pdf.GetPermissions(), 0xFFFFFFFFu);

  // Every permission granted: printing (bit 3), changing (4), copying (5),
  // annotating (6), form filling (9), extraction (10), assembly (11) and
  // high-quality printing (12).
  Open(TestSupport::Encrypt(TestSupport::MakeInformationDocument({}), "user", "owner"), u"user");
  const uint32_t Granted = 0xF3C;
  // Checks only that the listed bits are set. Other bits of an encrypted document may differ.
  EXPECT_EQ(Pdf.GetPermissions() & Granted, Granted);
}

TEST_F(Information, PageModeDecodesTheCatalogEntry) {
  // An absent PageMode reads the same as /UseNone, and an unknown name gives pmUnknown.
  const std::vector<std::pair<std::string, TPageMode>> Cases = {
      {"", pmNone},
      {"/PageMode /UseNone", pmNone},
      {"/PageMode /UseOutlines", pmOutline},
      {"/PageMode /UseThumbs", pmThumbs},
      {"/PageMode /FullScreen", pmFullScreen},
      {"/PageMode /UseOC", pmOptionalContentGroup},
      {"/PageMode /UseAttachments", pmAttachments},
      {"/PageMode /Sideways", pmUnknown}};
  for (const auto& [Catalog, Expected] : Cases) {
    Open(WithCatalog(Catalog));
    EXPECT_EQ(Pdf.GetPageMode(), Expected) << Catalog;
  }
}

TEST_F(Information, FormTypeAndTagging) {
  Open(InformationLayout{});
  EXPECT_EQ(Pdf.GetFormType(), ftNone);
  EXPECT_FALSE(Pdf.GetIsTagged());

  // An AcroForm with an empty Fields array is still ftAcroForm. Tagging is reported here with
  // MarkInfo Marked true.
  Open(WithCatalog("/MarkInfo << /Marked true >> /StructTreeRoot << /Type /StructTreeRoot "
                   ">> /AcroForm << /Fields [] >>"));
  EXPECT_EQ(Pdf.GetFormType(), ftAcroForm);
  EXPECT_TRUE(Pdf.GetIsTagged());

  // Marked false turns tagging off.
  Open(WithCatalog("/MarkInfo << /Marked false >>"));
  EXPECT_FALSE(Pdf.GetIsTagged());
}

TEST_F(Information, XfaNeedsNoDocument) {
  ASSERT_FALSE(Pdf.GetActive());
  // Works on a closed component and only mirrors what FPDF_XFA() returns.
  EXPECT_EQ(Pdf.GetXFA(), FPDF_XFA() != 0);
  // The engine build in use has no XFA support.
  EXPECT_FALSE(Pdf.GetXFA());
}

TEST_F(Information, EveryOtherMemberNeedsAnOpenDocument) {
  const std::vector<std::function<void()>> Members = {[&] { Pdf.GetMetaText(u"Author"); },
                                                      [&] { Pdf.GetAuthor(); },
                                                      [&] { Pdf.GetModifiedDate(); },
                                                      [&] { Pdf.GetPageLabel(1); },
                                                      [&] { Pdf.GetViewerPreference(u"D"); },
                                                      [&] { Pdf.GetPdfVersion(); },
                                                      [&] { Pdf.GetPermissions(); },
                                                      [&] { Pdf.GetPrintCopies(); },
                                                      [&] { Pdf.GetPrintPaperHandling(); },
                                                      [&] { Pdf.GetPrintScaling(); },
                                                      [&] { Pdf.GetPageMode(); },
                                                      [&] { Pdf.GetFormType(); },
                                                      [&] { Pdf.GetIsTagged(); },
                                                      [&] { Pdf.GetSignatureCount(); },
                                                      [&] { Pdf.GetSignature(0); }};
  // Streams the index so a failure names the member that did not throw the guard error.
  for (size_t I = 0; I < Members.size(); ++I)
    EXPECT_EQ(PdfErrorOf(Members[I]),
              u"Cannot perform this operation on an inactive Pdf1 component")
        << I;
}

TEST_F(Information, SignaturesGiveTheirStoredFields) {
  Open(TestSupport::MakeSignedDocument(
      {"/Filter /Adobe.PPKLite /SubFilter /adbe.pkcs7.detached /Contents <3082A0FF00> "
       "/ByteRange [0 100 200 300] /Reason (Approved) /M (D:20240102030405+01'00')",
       "/SubFilter /ETSI.CAdES.detached /Contents <01> /Reason <FEFF00C9> "
       "/Reference [<< /Type /SigRef /TransformMethod /DocMDP /TransformParams "
       "<< /Type /TransformParams /P 2 /V /1.2 >> >>]"}));
  // Each signature dictionary given to MakeSignedDocument becomes one signature, in order.
  ASSERT_EQ(Pdf.GetSignatureCount(), 2);

  TPdfSignature First = Pdf.GetSignature(0);
  EXPECT_EQ(First.Content, (std::vector<uint8_t>{0x30, 0x82, 0xA0, 0xFF, 0x00}));
  EXPECT_EQ(First.Encoding, u"adbe.pkcs7.detached");
  EXPECT_EQ(First.Reason, u"Approved");
  EXPECT_EQ(First.Time, u"D:20240102030405+01'00'");
  // The first signature has no DocMDP reference, so its permission is 0.
  EXPECT_EQ(First.Permission, 0);

  TPdfSignature Second = Pdf.GetSignature(1);
  EXPECT_EQ(Second.Content, std::vector<uint8_t>{0x01});
  EXPECT_EQ(Second.Encoding, u"ETSI.CAdES.detached");
  EXPECT_EQ(Second.Reason, u"\u00C9");
  EXPECT_EQ(Second.Time, u"");
  // The DocMDP transform parameters give P 2, which becomes the permission. No M entry leaves Time
  // empty.
  EXPECT_EQ(Second.Permission, 2);

  // Indexes past the end and negative ones fail with the same message.
  for (int32_t Index : {2, -1})
    EXPECT_EQ(PdfErrorOf([&] { Pdf.GetSignature(Index); }), u"Cannot retrieve signature") << Index;
}

TEST_F(Information, AnUnsignedDocumentHasNoSignatures) {
  Open(TestSupport::MakeSignedDocument({}));
  EXPECT_EQ(Pdf.GetSignatureCount(), 0);
  // Index 0 fails on an unsigned document just as an out-of-range index does on a signed one.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetSignature(0); }), u"Cannot retrieve signature");
}
