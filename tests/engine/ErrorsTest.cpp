/*
 * Checks how failures become EPdfError. Check raises its own message, CheckPdf raises the engine's
 * reason when the engine reports one and its own message otherwise, and LastPdfError turns engine
 * codes into text. ScopedLastError sets the engine's last error for a scope, so each case decides
 * what CheckPdf sees. After a failed opening the engine's reason stays, yet later failures in
 * TFPdf and TFPdfView still report their own messages.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/EngineErrorOverride.hpp"
#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace Velmont::FireMonkey::PDFium;

namespace {

// Runs CheckPdf and returns the message it raised, or "<nothing raised>" when it raised none, as
// the case with a true condition shows.
Fmx::UnicodeString RaisedBy(bool Condition, const Fmx::UnicodeString& Message) {
  return TestSupport::PdfErrorOf([&] { CheckPdf(Condition, Message); });
}

} // namespace

TEST(Errors, CheckRaisesItsMessageOnlyWhenTheConditionFails) {
  // Code 4 would translate to the password text, yet Check's message comes through unchanged.
  TestSupport::ScopedLastError Engine(4);
  EXPECT_NO_THROW(Check(true, u"never"));
  try {
    Check(false, u"Incorrect index");
    FAIL() << "Check(false) raised nothing";
  } catch (const EPdfError& Error) {
    // Check never consults the engine.
    EXPECT_EQ(Error.Message(), u"Incorrect index");
    EXPECT_STREQ(Error.what(), "Incorrect index");
  }
}

TEST(Errors, EPdfErrorIsAFrameworkException) {
  EPdfError Error(u"Cannot open page 3 \u00e9");
  const Fmx::Exception& Base = Error;
  EXPECT_EQ(Base.Message(), u"Cannot open page 3 \u00e9");
  // what() gives the message in UTF-8, where é becomes the bytes C3 A9.
  EXPECT_STREQ(Base.what(), "Cannot open page 3 \xC3\xA9");
}

TEST(Errors, LastPdfErrorTranslatesEveryCode) {
  // Codes 1 to 6 have texts of their own, 0 gives an empty string and any other code "Unknown
  // error".
  const std::pair<unsigned long, Fmx::UnicodeString> Cases[] = {
      {0, u""},
      {1, u"Unknown error"},
      {2, u"File not found or could not be opened"},
      {3, u"File not in PDF format or corrupted"},
      {4, u"Password required or incorrect password"},
      {5, u"Unsupported security scheme"},
      {6, u"Page not found or content error"},
      {7, u"Unknown error"},
      {9, u"Unknown error"},
      {0xFFFFFFFFul, u"Unknown error"},
  };
  for (const auto& [Code, Text] : Cases) {
    TestSupport::ScopedLastError Engine(Code);
    EXPECT_EQ(LastPdfError(), Text) << "code " << Code;
  }
}

// With engine code 0 CheckPdf falls back to its message; code 9, though it has no text of its own,
// still wins over the message.
TEST(Errors, CheckPdfPrefersTheEngineReasonOverTheMessage) {
  {
    TestSupport::ScopedLastError Engine(0);
    EXPECT_EQ(RaisedBy(false, u"Cannot create bitmap"), u"Cannot create bitmap");
    EXPECT_EQ(RaisedBy(true, u"Cannot create bitmap"), u"<nothing raised>");
  }
  {
    TestSupport::ScopedLastError Engine(9);
    EXPECT_EQ(RaisedBy(false, u"Cannot create bitmap"), u"Unknown error");
  }
}

TEST(Errors, CheckPdfReportsTheEngineCodeOfARealFailure) {
  // The engine must be running because FPDF_LoadMemDocument is called directly, without TFPdf.
  LoadLibrary();
  std::string Locked = TestSupport::Encrypt(TestSupport::MakeNumberedDocument(1), "1234", "5678");
  FPDF_DOCUMENT Document =
      FPDF_LoadMemDocument(Locked.data(), static_cast<int>(Locked.size()), "wrong");
  // The wrong password makes the opening fail and leaves the engine's reason behind for RaisedBy
  // to read.
  ASSERT_EQ(Document, nullptr);
  EXPECT_EQ(RaisedBy(false, u"Cannot load PDF document "),
            u"Password required or incorrect password");
}

TEST(Errors, OnlyOpeningsReportTheEngineReason) {
  // A failed opening records its reason, and the engine never clears it.
  TFPdf Locked(nullptr);
  Locked.SetPassword(u"wrong");
  const TBytes Encrypted = TestSupport::ToBytes(
      TestSupport::Encrypt(TestSupport::MakeNumberedDocument(1), "1234", "5678"));
  const Fmx::UnicodeString Stale = u"Password required or incorrect password";
  ASSERT_EQ(TestSupport::PdfErrorOf([&] { Locked.LoadDocument(Encrypted, true); }), Stale);

  // Later failures of other kinds, in another component, give their own text.
  TFPdf Pdf(nullptr);
  Pdf.SetPageNumber(1);
  Pdf.LoadDocument(TestSupport::ToBytes(TestSupport::MakeNumberedDocument(3)), true);
  TFPdfView View(nullptr);
  View.SetPdf(&Pdf);
  // Page 0 is no page, so activating the view fails with "Incorrect page number".
  View.SetPageNumber(0);
  // Each failure paired with its expected text: a 50000 by 50000 render, a character index one
  // past the last, the view activated on page 0, and page 4 of a three-page document asked of the
  // view and of the document.
  const std::pair<Fmx::UnicodeString, std::function<void()>> Failures[] = {
      {u"Cannot create bitmap", [&] { Pdf.RenderPage(0, 0, 50000, 50000, ro0, {}, 0); }},
      {u"Cannot retrieve character rectangle",
       [&] { Pdf.GetCharacterRectangle(Pdf.GetCharacterCount()); }},
      {u"Incorrect page number", [&] { View.SetActive(true); }},
      {u"Cannot open page 4", [&] { View.SetPageNumber(4); }},
      {u"Cannot open page 4", [&] { Pdf.SetPageNumber(4); }},
  };
  for (const auto& [Message, Failure] : Failures) {
    // The stale password reason is still the engine's last error before each failure, yet none of
    // them reports it.
    ASSERT_EQ(LastPdfError(), Stale);
    EXPECT_EQ(TestSupport::PdfErrorOf(Failure), Message);
  }

  // The next failed opening reports its own reason.
  Pdf.SetActive(false);
  EXPECT_EQ(
      TestSupport::PdfErrorOf([&] { Pdf.LoadDocument(TestSupport::ToBytes("no PDF"), true); }),
      u"File not in PDF format or corrupted");
}
