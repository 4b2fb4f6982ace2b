// The search component in stored forms and its reference to the document
// component.
#include "SearchFixture.hpp"

#include <Fmx/StoredForms.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Velmont::FireMonkey::PDFium;

TEST(SearchBinding, IsStoredInFormsAndMadeByClassName) {
  Fmx::TComponent Form(nullptr);
  Form.SetName(u"Form");
  auto* Pdf = new TFPdf(&Form);
  Pdf->SetName(u"Pdf1");
  auto* Search = new TFPdfSearch(&Form);
  Search->SetName(u"Search1");
  Search->SetPdf(Pdf);
  Search->SetText(u"it's");
  // Together with the text, pdf, slice time and background, these values differ from the defaults,
  // so each is written.
  Search->SetOptions({seCaseSensitive, seWholeWord});
  Search->SetSliceTime(5);
  Search->SetBackground(true);
  // Only the presence of each line is checked, not their order or what lies between them.
  const std::string Text = Fmx::WriteComponentText(&Form);
  for (const char* Line :
       {"object Search1: TFPdfSearch", "Pdf = Pdf1", "Text = 'it''s'",
        "Options = [seCaseSensitive, seWholeWord]", "SliceTime = 5", "Background = True"})
    EXPECT_NE(Text.find(Line), std::string::npos) << Line << " in\n" << Text;

  Fmx::TComponent Copy(nullptr);
  // Copy is a plain TComponent, so both components inside it are made from the class names in the
  // text.
  Fmx::ReadComponentText(Text, &Copy);
  auto* Read = dynamic_cast<TFPdfSearch*>(Copy.FindComponent(u"Search1"));
  ASSERT_NE(Read, nullptr);
  // The Pdf reference resolves to the document component read from Pdf1 in the copy.
  EXPECT_EQ(Read->GetPdf(), Copy.FindComponent(u"Pdf1"));
  EXPECT_EQ(Read->GetText(), u"it's");
  EXPECT_EQ(Read->GetOptions(), (TSearchOptions{seCaseSensitive, seWholeWord}));
  EXPECT_EQ(Read->GetSliceTime(), 5);
  EXPECT_TRUE(Read->GetBackground());

  // Defaults are not written; a slice time out of range is not read.
  Fmx::TComponent Plain(nullptr);
  (new TFPdfSearch(&Plain))->SetName(u"Search2");
  const std::string Defaults = Fmx::WriteComponentText(&Plain);
  EXPECT_NE(Defaults.find("object Search2: TFPdfSearch\n  end"), std::string::npos) << Defaults;
  // Values below zero and 4294967296 (2^32) in either sign are refused, and the reader raises.
  for (const char* Value : {"-1", "4294967296", "-4294967296"}) {
    Fmx::TComponent Other(nullptr);
    EXPECT_THROW(Fmx::ReadComponentText(std::string("object Form: TComponent\n  object Search3: "
                                                    "TFPdfSearch\n    SliceTime = ") +
                                            Value + "\n  end\nend\n",
                                        &Other),
                 Fmx::Exception)
        << Value;
  }
}

// The search lets go of a component that is destroyed, and a destroyed
// search is never told about a document that closes afterwards.
TEST(SearchBinding, LetsGoOfADestroyedComponent) {
  auto Pdf = std::make_unique<TFPdf>(nullptr);
  Pdf->LoadDocument(TestSupport::ToBytes(TestSupport::MakeTextDocument({{"needle"}, {"hay"}})),
                    true);
  TFPdfSearch Search(nullptr);
  Search.SetPdf(Pdf.get());
  Search.SetText(u"needle");
  Search.Start();
  Search.Step();
  // The document is destroyed while a search over it is running; the search clears its reference,
  // stops and drops its matches.
  Pdf.reset();
  EXPECT_EQ(Search.GetPdf(), nullptr);
  EXPECT_FALSE(Search.GetRunning());
  EXPECT_EQ(Search.GetMatchCount(), 0);

  Pdf = std::make_unique<TFPdf>(nullptr);
  Pdf->CreateDocument();
  {
    // Gone is destroyed at the closing brace while it still refers to Pdf, so closing the document
    // afterwards must not call back into it.
    TFPdfSearch Gone(nullptr);
    Gone.SetPdf(Pdf.get());
  }
  Pdf->SetActive(false);
  EXPECT_FALSE(Pdf->GetActive());
}
