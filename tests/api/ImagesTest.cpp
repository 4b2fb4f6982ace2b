// The stand-ins for the engine's image-object exports that this build lacks:
// their call pattern, and what they deliver for each kind of image.
#include <Velmont.FireMonkey.PDFium.hpp>

#include "api/EngineObjects.hpp"
#include "api/EngineSymbols.hpp"
#include "support/ImagePages.hpp"
#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PDFium = Velmont::FireMonkey::PDFium;
namespace Detail = Velmont::FireMonkey::PDFium::Detail;

namespace {

// Copies the byte values into a string, so that samples such as 0x00 stay inside it and whole
// buffers compare with one EXPECT_EQ.
std::string Bytes(std::initializer_list<uint8_t> Values) {
  return std::string(Values.begin(), Values.end());
}

// A page with text, then a 3 by 2 grey image behind a Flate filter, then a
// 2 by 1 colour image.
class ImageStandIns : public ::testing::Test {
protected:
  // The library is loaded once for the whole suite, before any SetUp.
  static void SetUpTestSuite() { PDFium::LoadLibrary(); }

  // The content puts the text first, so Object(0) is text, Object(1) the grey image and Object(2)
  // the colour image. The count assertion guards those indexes.
  void SetUp() override {
    TestSupport::ObjectPage Page;
    // The colour image's bytes are two RGB pixels: FF 00 00, then 00 80 FF.
    Page.Images = {TestSupport::Deflated(TestSupport::GrayImage(3, 2, GreySamples)),
                   TestSupport::RgbImage(2, 1, Bytes({0xFF, 0, 0, 0, 0x80, 0xFF}))};
    Page.Content = TestSupport::ShowText("Hi", 10, 150) +
                   TestSupport::DrawImage(1, 10, 10, 30, 20) +
                   TestSupport::DrawImage(2, 50, 10, 20, 10);
    Pdf = TestSupport::MakeObjectDocument({Page});
    // Pdf is a member, so the bytes the document was loaded from outlive the document itself.
    Document.reset(PDFium::FPDF_LoadMemDocument(Pdf.data(), static_cast<int>(Pdf.size()), nullptr));
    ASSERT_NE(Document, nullptr);
    ImagePage.reset(PDFium::FPDF_LoadPage(Document.get(), 0));
    ASSERT_NE(ImagePage, nullptr);
    ASSERT_EQ(PDFium::FPDFPage_CountObjects(ImagePage.get()), 3);
  }

  FPDF_PAGEOBJECT Object(int Index) { return PDFium::FPDFPage_GetObject(ImagePage.get(), Index); }

  // Six samples, one byte for each of the 3 by 2 grey pixels.
  const std::string GreySamples = Bytes({0x00, 0x40, 0x80, 0xC0, 0xE0, 0xFF});
  std::string Pdf;
  Detail::TDocumentObject Document;
  Detail::TPageObject ImagePage;
};

} // namespace

// FindEngineSymbol returns null for both names, so the PDFium:: calls in the tests below run the
// unit's own code rather than the engine's.
TEST_F(ImageStandIns, TheEngineBuildLacksBothSoTheStandInsAnswer) {
  EXPECT_EQ(Detail::FindEngineSymbol("FPDFPageObj_GetImage"), nullptr);
  EXPECT_EQ(Detail::FindEngineSymbol("FPDFPageObj_GetDIB"), nullptr);
}

// A first call with a null buffer reports the sizes alone, with height before width and Size 6,
// which is 3 times 2. The second call fills the buffer.
TEST_F(ImageStandIns, GetImageGivesSizesFirstThenTheDecodedBytes) {
  int Height = -1, Width = -1;
  unsigned int Size = 0;
  ASSERT_TRUE(PDFium::FPDFPageObj_GetImage(Object(1), &Height, &Width, &Size, nullptr));
  EXPECT_EQ(Height, 2);
  EXPECT_EQ(Width, 3);
  ASSERT_EQ(Size, GreySamples.size());

  std::string Buffer(Size, '?');
  Height = Width = -1;
  ASSERT_TRUE(PDFium::FPDFPageObj_GetImage(Object(1), &Height, &Width, &Size,
                                           reinterpret_cast<unsigned char*>(Buffer.data())));
  EXPECT_EQ(Buffer, GreySamples);
  EXPECT_EQ(Height, 2);
  EXPECT_EQ(Width, 3);
}

// Every pixel becomes 4 bytes, so a 3-pixel row is 12 bytes, and a grey sample G becomes G, G, G,
// 0xFF.
TEST_F(ImageStandIns, GetDibGivesRowsOfFourBytesAPixel) {
  int Height = -1, Width = -1, Bpp = -1, Pitch = -1;
  ASSERT_TRUE(PDFium::FPDFPageObj_GetDIB(Object(1), &Height, &Width, &Bpp, &Pitch, nullptr));
  EXPECT_EQ(Height, 2);
  EXPECT_EQ(Width, 3);
  EXPECT_EQ(Bpp, 32);
  ASSERT_EQ(Pitch, 12); // not the engine's grey stride of 4

  // One spare byte past the end shows that nothing is written beyond it.
  std::vector<uint8_t> Grey(static_cast<size_t>(Height * Pitch) + 1, 0xAA);
  ASSERT_TRUE(PDFium::FPDFPageObj_GetDIB(Object(1), &Height, &Width, &Bpp, &Pitch, Grey.data()));
  std::vector<uint8_t> Expected;
  for (uint8_t G : GreySamples)
    Expected.insert(Expected.end(), {G, G, G, 0xFF});
  Expected.push_back(0xAA);
  EXPECT_EQ(Grey, Expected);

  // The colour image's pitch is 2 times 4, or 8. RGB FF 00 00 becomes 00 00 FF FF, in blue, green,
  // red, alpha order.
  std::vector<uint8_t> Colour(8);
  ASSERT_TRUE(PDFium::FPDFPageObj_GetDIB(Object(2), &Height, &Width, &Bpp, &Pitch, Colour.data()));
  EXPECT_EQ(Pitch, 8);
  EXPECT_EQ(Colour, (std::vector<uint8_t>{0, 0, 0xFF, 0xFF, 0xFF, 0x80, 0, 0xFF}));
}

// A text object and a null handle both fail, and the sentinels -1 and 7 show that no output was
// touched.
TEST_F(ImageStandIns, AnythingButAnImageObjectFailsAndLeavesTheOutputsAlone) {
  for (FPDF_PAGEOBJECT NotAnImage : {Object(0), static_cast<FPDF_PAGEOBJECT>(nullptr)}) {
    int Height = -1, Width = -1, Bpp = -1, Pitch = -1;
    unsigned int Size = 7;
    EXPECT_FALSE(PDFium::FPDFPageObj_GetImage(NotAnImage, &Height, &Width, &Size, nullptr));
    EXPECT_FALSE(PDFium::FPDFPageObj_GetDIB(NotAnImage, &Height, &Width, &Bpp, &Pitch, nullptr));
    EXPECT_EQ(Height, -1);
    EXPECT_EQ(Width, -1);
    EXPECT_EQ(Bpp, -1);
    EXPECT_EQ(Pitch, -1);
    EXPECT_EQ(Size, 7u);
  }
}
