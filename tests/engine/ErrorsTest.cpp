#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/EngineErrorOverride.hpp"
#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"

#include <gtest/gtest.h>

using namespace Velmont::FireMonkey::PDFium;

namespace {

Fmx::UnicodeString RaisedBy(bool Condition, const Fmx::UnicodeString& Message) {
  return TestSupport::PdfErrorOf([&] { CheckPdf(Condition, Message); });
}

} // namespace

TEST(Errors, CheckRaisesItsMessageOnlyWhenTheConditionFails) {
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
  EXPECT_STREQ(Base.what(), "Cannot open page 3 \xC3\xA9");
}

TEST(Errors, LastPdfErrorTranslatesEveryCode) {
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
  LoadLibrary();
  std::string Locked = TestSupport::Encrypt(TestSupport::MakeNumberedDocument(1), "1234", "5678");
  FPDF_DOCUMENT Document =
      FPDF_LoadMemDocument(Locked.data(), static_cast<int>(Locked.size()), "wrong");
  ASSERT_EQ(Document, nullptr);
  EXPECT_EQ(RaisedBy(false, u"Cannot load PDF document "),
            u"Password required or incorrect password");
}
