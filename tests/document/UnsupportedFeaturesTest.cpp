/*
 * Checks how the engine's unsupported-feature reports reach TFPdf handlers. A report goes to the
 * component that last registered a handler, and a component without a handler leaves that
 * registration in place. A destroyed component is never called. An exception from the handler
 * comes out of LoadDocument, while the opened document stays active.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;

namespace {

// A portable collection: the engine opens it and reports that it cannot show
// it as one.
std::vector<uint8_t> CollectionDocument() {
  TestSupport::PdfWriter Writer;
  // The hard-coded "2 0 R" references rely on the second Reserve giving Pages object number 2.
  int Catalog = Writer.Reserve();
  int Pages = Writer.Reserve();
  int Page = Writer.AddObject("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>");
  Writer.SetObject(Catalog,
                   "<< /Type /Catalog /Pages 2 0 R /Collection << /Type /Collection >> >>");
  Writer.SetObject(Pages, "<< /Type /Pages /Kids [" + std::to_string(Page) + " 0 R] /Count 1 >>");
  return TestSupport::ToBytes(Writer.Build(Catalog));
}

struct Report {
  Fmx::TObject* Sender;
  TPdfFeature Feature;
};

} // namespace

TEST(UnsupportedFeatures, ReportsGoToTheLastComponentThatRegistered) {
  std::vector<Report> Reports;
  TFPdf A(nullptr), B(nullptr);
  A.SetOnUnsupportedFeature([&](Fmx::TObject* Sender, TPdfFeature Feature) {
    Reports.push_back({Sender, Feature});
  });
  A.LoadDocument(CollectionDocument(), true);
  ASSERT_EQ(Reports.size(), 1u);
  EXPECT_EQ(Reports[0].Sender, &A);
  EXPECT_EQ(Reports[0].Feature, fePortableCollection);

  // B has no handler: its opening keeps A's registration.
  B.LoadDocument(CollectionDocument(), true);
  ASSERT_EQ(Reports.size(), 2u);
  // The second report also names A as its sender, not B.
  EXPECT_EQ(Reports[1].Sender, &A);
}

TEST(UnsupportedFeatures, AComponentThatIsGoneIsNeverCalled) {
  int Calls = 0;
  {
    TFPdf Gone(nullptr);
    Gone.SetOnUnsupportedFeature([&](Fmx::TObject*, TPdfFeature) { ++Calls; });
    // Gone registers its handler and opens a document, then is destroyed before Other loads the
    // collection.
    Gone.CreateDocument();
  }
  TFPdf Other(nullptr);
  Other.LoadDocument(CollectionDocument(), true);
  EXPECT_EQ(Calls, 0);
  EXPECT_TRUE(Other.GetActive());
}

TEST(UnsupportedFeatures, AHandlerThatRaisesDoesNotUnwindThroughTheEngine) {
  TFPdf Pdf(nullptr);
  Pdf.SetOnUnsupportedFeature(
      [](Fmx::TObject*, TPdfFeature) { throw std::runtime_error("handler failed"); });
  // The handler's exception reaches the caller of LoadDocument.
  EXPECT_THROW(Pdf.LoadDocument(CollectionDocument(), true), std::runtime_error);
  // The document the engine opened is held and closed as usual.
  EXPECT_TRUE(Pdf.GetActive());
  Pdf.SetActive(false);
  EXPECT_FALSE(Pdf.GetActive());
}
