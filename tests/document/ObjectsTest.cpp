/*
 * Tests the page object queries: object count, type, handle, bounds and transparency, the images
 * numbered among the objects, their decoded data and their bitmaps. Each test builds an in-memory
 * document from ObjectPage descriptions and loads it through the fixture's Open on page 1.
 * MixedPage gives a fixed set of five objects that most tests index into. The BytesOf and PixelsOf
 * helpers read bitmaps back for comparison. Support counters for the pixel limit and for image
 * data decodings check when decoding is refused or repeated.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include "api/EngineObjects.hpp"
#include "support/ImageDecodings.hpp"
#include "support/ImagePages.hpp"
#include "support/PdfWriter.hpp"
#include "support/PixelLimit.hpp"
#include "support/Pixels.hpp"
#include "support/Raised.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::DrawImage;
using TestSupport::ImageXObject;
using TestSupport::ObjectPage;
using TestSupport::PdfErrorOf;

namespace {

// Message shared by every member given an index outside its range.
const Fmx::UnicodeString IncorrectIndex = u"Incorrect index";

// Builds a byte string from listed values, so image samples can be written as numbers, zeros
// included.
std::string Bytes(std::initializer_list<uint8_t> Values) {
  return std::string(Values.begin(), Values.end());
}

// Red, then a sky blue.
ImageXObject RedAndSky() { return TestSupport::RgbImage(2, 1, Bytes({0xFF, 0, 0, 0, 0x80, 0xFF})); }
// Three by two grey samples behind a Flate filter.
ImageXObject DeflatedGrey() {
  // Six grey samples, one per pixel of a 3 by 2 image, compressed so the engine has a filter to
  // undo.
  return TestSupport::Deflated(
      TestSupport::GrayImage(3, 2, Bytes({0x00, 0x40, 0x80, 0xC0, 0xE0, 0xFF})));
}

// Text, image, path, image, blended path: the objects in painting order.
ObjectPage MixedPage() {
  // The five objects land at indexes 0 to 4: text, image 1, path, image 2, blended path.
  ObjectPage Page;
  Page.Images = {RedAndSky(), DeflatedGrey()};
  // DrawImage counts images from 1, matching their order in Page.Images.
  Page.Content = TestSupport::ShowText("Hi", 10, 150) + DrawImage(1, 10, 100, 20, 10) +
                 TestSupport::FillBox(10, 20, 30, 40) + DrawImage(2, 50, 100, 30, 20) +
                 TestSupport::FillBlendedBox(100, 20, 30, 30);
  return Page;
}

using TestSupport::PixelsOf;

// Copies a bitmap's raw bytes row by row, four per pixel, leaving out any padding past each row; a
// 2 by 1 bitmap gives 8 bytes. A bitmap that cannot be mapped gives an empty result.
std::vector<uint8_t> BytesOf(Fmx::TBitmap& Bitmap) {
  Fmx::TBitmapData Data;
  if (!Bitmap.Map(Fmx::TMapAccess::Read, Data))
    return {};
  std::vector<uint8_t> Result;
  for (int Y = 0; Y < Bitmap.GetHeight(); ++Y) {
    const auto* Row = static_cast<const uint8_t*>(Data.GetScanline(Y));
    Result.insert(Result.end(), Row, Row + Bitmap.GetWidth() * 4);
  }
  Bitmap.Unmap(Data);
  return Result;
}

// Fixture that loads an in-memory document built from page descriptions.
class Objects : public ::testing::Test {
protected:
  Objects() { Pdf.SetName(u"Pdf1"); }

  // The page number is set before loading so the load opens page 1; the bytes are held in the
  // fixture for the whole test.
  void Open(const std::vector<ObjectPage>& Pages) {
    Document = TestSupport::ToBytes(TestSupport::MakeObjectDocument(Pages));
    Pdf.SetPageNumber(1);
    Pdf.LoadDocument(Document, false);
  }

  TBytes Document;
  TFPdf Pdf{nullptr};
};

} // namespace

TEST_F(Objects, ObjectsComeInPaintingOrderAndImagesAreNumberedAmongThem) {
  Open({MixedPage()});
  // Object counts include every object kind, not only images.
  ASSERT_EQ(Pdf.GetObjectCount(), 5);
  const TObjectType Types[] = {otText, otImage, otPath, otImage, otPath};
  for (int32_t I = 0; I < 5; ++I) {
    EXPECT_EQ(Pdf.GetObjectType(I), Types[I]) << I;
    // Each handle is the engine's own object at the same index on the open page.
    EXPECT_EQ(Pdf.GetObjectHandle(I), FPDFPage_GetObject(Pdf.GetPage(), I)) << I;
  }
  // Image and bitmap counts both count only the image objects among the five.
  EXPECT_EQ(Pdf.GetImageCount(), 2);
  EXPECT_EQ(Pdf.GetBitmapCount(), 2);

  // Image n is the (n+1)-th image object: objects 1 and 3.
  for (auto [ImageIndex, ObjectIndex] : {std::pair{0, 1}, std::pair{1, 3}}) {
    const TPdfImage Image = Pdf.GetImage(ImageIndex);
    const TPdfImage Object = GetImage(Pdf.GetObjectHandle(ObjectIndex));
    EXPECT_EQ(Image.Width, Object.Width);
    EXPECT_EQ(Image.Height, Object.Height);
    EXPECT_EQ(Image.Data, Object.Data);
  }
  EXPECT_EQ(Pdf.GetImage(0).Width, 2);
  EXPECT_EQ(Pdf.GetImage(1).Width, 3);
  // The second image is the 3 by 2 grey one, so its bitmap takes those sizes.
  auto Second = Pdf.GetBitmap(1);
  ASSERT_NE(Second, nullptr);
  EXPECT_EQ(Second->GetWidth(), 3);
  EXPECT_EQ(Second->GetHeight(), 2);
}

// Every per-object member rejects -1 and 5, the object count; the image members reject -1 and 2,
// the image count.
TEST_F(Objects, IndexesOutsideTheRangeAreRejected) {
  Open({MixedPage()});
  const std::vector<std::pair<const char*, std::function<void(int32_t)>>> ByObject = {
      {"ObjectHandle", [&](int32_t I) { Pdf.GetObjectHandle(I); }},
      {"ObjectType", [&](int32_t I) { Pdf.GetObjectType(I); }},
      {"ObjectBounds", [&](int32_t I) { Pdf.GetObjectBounds(I); }},
      {"ObjectTransparent", [&](int32_t I) { Pdf.GetObjectTransparent(I); }},
      {"ObjectBitmap", [&](int32_t I) { Pdf.GetObjectBitmap(I); }}};
  for (const auto& [Name, Member] : ByObject)
    for (int32_t Index : {-1, 5})
      EXPECT_EQ(PdfErrorOf([&] { Member(Index); }), IncorrectIndex) << Name << ' ' << Index;
  for (int32_t Index : {-1, 2}) {
    EXPECT_EQ(PdfErrorOf([&] { Pdf.GetImage(Index); }), IncorrectIndex) << Index;
    EXPECT_EQ(PdfErrorOf([&] { Pdf.GetBitmap(Index); }), IncorrectIndex) << Index;
  }
}

// An empty page counts zero of each kind, so even index 0 is out of range.
TEST_F(Objects, APageWithoutObjectsHasNoneToGive) {
  Open({ObjectPage{}});
  EXPECT_EQ(Pdf.GetObjectCount(), 0);
  EXPECT_EQ(Pdf.GetImageCount(), 0);
  EXPECT_EQ(Pdf.GetBitmapCount(), 0);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetObjectHandle(0); }), IncorrectIndex);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetImage(0); }), IncorrectIndex);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetBitmap(0); }), IncorrectIndex);
}

TEST_F(Objects, BoundsTransparencyAndBitmapOfEachKind) {
  Open({MixedPage()});
  // The engine answers left, bottom, right, top; the record reads left, top,
  // right, bottom.
  EXPECT_EQ(Pdf.GetObjectBounds(2), (TPdfRectangle{10, 60, 40, 20}));
  // The second image is drawn at 50, 100 with size 30 by 20, so its top is 120 and its right is
  // 80.
  EXPECT_EQ(Pdf.GetObjectBounds(3), (TPdfRectangle{50, 120, 80, 100}));

  // Only the blended path counts as transparent; the plain fill does not.
  EXPECT_TRUE(Pdf.GetObjectTransparent(4));
  EXPECT_FALSE(Pdf.GetObjectTransparent(2));

  // Text and path objects give no bitmap rather than raising.
  EXPECT_EQ(Pdf.GetObjectBitmap(0), nullptr);
  EXPECT_EQ(Pdf.GetObjectBitmap(2), nullptr);
  auto Bitmap = Pdf.GetObjectBitmap(1);
  ASSERT_NE(Bitmap, nullptr);
  EXPECT_EQ(Bitmap->GetPixelFormat(), Fmx::TPixelFormat::BGRA);
  // PixelsOf gives each pixel as 0xAARRGGBB, here red then sky blue, both opaque.
  EXPECT_EQ(PixelsOf(*Bitmap), (std::vector<Fmx::TAlphaColor>{0xFFFF0000, 0xFF0080FF}));
}

TEST_F(Objects, BitmapsOfEveryImageFormatAreViewable) {
  ImageXObject Masked = RedAndSky();
  // The soft mask gives the two pixels different alphas, yet the bitmap's pixels stay opaque.
  Masked.SoftMask = Bytes({0x40, 0xC0});
  ObjectPage Page;
  Page.Images = {RedAndSky(), TestSupport::GrayImage(2, 1, Bytes({0x10, 0xF0})),
                 // Rows 101 and 010: white, black, white over black, white, black.
                 TestSupport::BilevelImage(3, 2, Bytes({0xA0, 0x40})), DeflatedGrey(), Masked};
  // Each of the five images is drawn 30 points to the right of the one before.
  for (int I = 1; I <= 5; ++I)
    Page.Content += DrawImage(I, 30 * I, 10, 20, 20);
  Open({Page});

  // The engine keeps no alpha of its own for these images, not even behind
  // an /SMask: every pixel is opaque.
  const std::vector<std::vector<Fmx::TAlphaColor>> Expected = {
      {0xFFFF0000, 0xFF0080FF},
      {0xFF101010, 0xFFF0F0F0},
      {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000},
      {0xFF000000, 0xFF404040, 0xFF808080, 0xFFC0C0C0, 0xFFE0E0E0, 0xFFFFFFFF},
      {0xFFFF0000, 0xFF0080FF}};
  // All five image objects are counted, whatever their format.
  ASSERT_EQ(Pdf.GetBitmapCount(), 5);
  for (int32_t I = 0; I < 5; ++I) {
    auto Bitmap = Pdf.GetBitmap(I);
    ASSERT_NE(Bitmap, nullptr);
    EXPECT_EQ(Bitmap->GetPixelFormat(), Fmx::TPixelFormat::BGRA) << I;
    EXPECT_EQ(PixelsOf(*Bitmap), Expected[static_cast<size_t>(I)]) << I;
  }
  // In memory: the engine's B, G, R and an opaque fourth byte.
  auto Colour = Pdf.GetBitmap(0);
  // Red is stored as bytes 0, 0, FF, FF: blue, green, red, then alpha.
  EXPECT_EQ(BytesOf(*Colour), (std::vector<uint8_t>{0, 0, 0xFF, 0xFF, 0xFF, 0x80, 0, 0xFF}));
}

TEST_F(Objects, ImagesOverThePixelLimitAreRefusedBeforeTheyAreDecoded) {
  ObjectPage Page;
  Page.Images = {TestSupport::GrayImage(10, 10, std::string(100, '\x80')),
                 TestSupport::GrayImage(11, 10, std::string(110, '\x80'))};
  Page.Content = DrawImage(1, 10, 10, 20, 20) + DrawImage(2, 40, 10, 20, 20);
  Open({Page});
  // A limit of 100 pixels admits the 10 by 10 image exactly and refuses the 11 by 10 one, 110
  // pixels.
  TestSupport::PixelLimit Limit(100);
  EXPECT_EQ(Pdf.GetBitmap(0)->GetWidth(), 10);
  EXPECT_EQ(Pdf.GetObjectBitmap(0)->GetWidth(), 10);
  // The exception carries the refused size and the limit in force.
  try {
    Pdf.GetBitmap(1);
    FAIL();
  } catch (const Fmx::EBitmapPixelLimit& E) {
    EXPECT_EQ(E.GetWidth(), 11);
    EXPECT_EQ(E.GetHeight(), 10);
    EXPECT_EQ(E.GetLimit(), 100);
  }
  // The per-object path applies the same limit.
  EXPECT_THROW(Pdf.GetObjectBitmap(1), Fmx::EBitmapPixelLimit);
}

TEST_F(Objects, AnImageMadeFromAnEngineBitmapComesBackInItsColours) {
  Open({ObjectPage{}});
  // A 2 by 1 engine bitmap with alpha, filled with raw bytes whose first pixel is half
  // transparent.
  Detail::TBitmapObject Source(FPDFBitmap_Create(2, 1, 1));
  ASSERT_NE(Source, nullptr);
  const uint8_t Pixels[] = {0x10, 0x20, 0x30, 0x80, 0x40, 0x50, 0x60, 0xFF};
  std::memcpy(FPDFBitmap_GetBuffer(Source.get()), Pixels, sizeof Pixels);
  Detail::TPageObjectObject Image(FPDFPageObj_NewImageObj(Pdf.GetDocument()));
  FPDF_PAGE Page = Pdf.GetPage();
  // The page is passed as a one-element array for the engine to set the image's bitmap.
  ASSERT_TRUE(FPDFImageObj_SetBitmap(&Page, 1, Image.get(), Source.get()));
  // Release hands the object to the page, which owns it once inserted.
  FPDFPage_InsertObject(Page, Image.release());

  auto Bitmap = Pdf.GetBitmap(0);
  ASSERT_NE(Bitmap, nullptr);
  // The engine stores colour samples only, so the alpha is not kept.
  EXPECT_EQ(BytesOf(*Bitmap),
            (std::vector<uint8_t>{0x10, 0x20, 0x30, 0xFF, 0x40, 0x50, 0x60, 0xFF}));
}

// Image data is the stream's content after its filters are undone, not pixels converted for
// display.
TEST_F(Objects, ImageDataIsTheStreamWithItsFiltersUndone) {
  ObjectPage Page;
  Page.Images = {RedAndSky(),
                 DeflatedGrey(),
                 // A 2 by 2 image whose stream holds nothing.
                 {"/Width 2 /Height 2 /ColorSpace /DeviceGray /BitsPerComponent 8", "", ""}};
  for (int I = 1; I <= 3; ++I)
    Page.Content += DrawImage(I, 30 * I, 10, 20, 20);
  Open({Page});

  const TPdfImage Colour = Pdf.GetImage(0);
  EXPECT_EQ(Colour.Width, 2);
  EXPECT_EQ(Colour.Height, 1);
  // The unfiltered image's data equals the bytes it was written with.
  EXPECT_EQ(Colour.Data, TestSupport::ToBytes(RedAndSky().Data));

  const TPdfImage Grey = Pdf.GetImage(1);
  EXPECT_EQ(Grey.Width, 3);
  EXPECT_EQ(Grey.Height, 2);
  // The deflated image comes back as its six original grey samples.
  EXPECT_EQ(Grey.Data, (TBytes{0x00, 0x40, 0x80, 0xC0, 0xE0, 0xFF}));

  const TPdfImage Empty = Pdf.GetImage(2);
  EXPECT_EQ(Empty.Width, 2);
  EXPECT_EQ(Empty.Height, 2);
  EXPECT_TRUE(Empty.Data.empty());
}

// Image data decoding is counted, and the count must stay within what the engine needs.
TEST_F(Objects, ImageDataIsDecodedNoMoreThanTheEngineNeedsAndOnlyWithinThePixelLimit) {
  Open({MixedPage()});
  // The engine tells the decoded length only by decoding: one decoding for
  // the length, one for the bytes, never a third.
  int Before = TestSupport::ImageDataDecodings();
  EXPECT_EQ(Pdf.GetImage(1).Data, (TBytes{0x00, 0x40, 0x80, 0xC0, 0xE0, 0xFF}));
  EXPECT_EQ(TestSupport::ImageDataDecodings() - Before, 2);

  // A limit of 5 pixels is below the grey image's 6, so both the member and the free function must
  // raise before any decoding.
  const TestSupport::PixelLimit Limit(5);
  Before = TestSupport::ImageDataDecodings();
  EXPECT_THROW(Pdf.GetImage(1), Fmx::EBitmapPixelLimit);
  EXPECT_THROW(GetImage(Pdf.GetObjectHandle(3)), Fmx::EBitmapPixelLimit);
  EXPECT_EQ(TestSupport::ImageDataDecodings() - Before, 0);
}

TEST_F(Objects, ObjectsThatAreNotImagesHaveNoImageData) {
  Open({MixedPage()});
  const Fmx::UnicodeString CannotRetrieve = u"Cannot retrieve image data";
  // Text and path objects, and a null handle, have no image data to give.
  EXPECT_EQ(PdfErrorOf([&] { GetImage(Pdf.GetObjectHandle(0)); }), CannotRetrieve);
  EXPECT_EQ(PdfErrorOf([&] { GetBitmap(Pdf.GetObjectHandle(2)); }), CannotRetrieve);
  EXPECT_EQ(PdfErrorOf([] { GetBitmap(nullptr); }), CannotRetrieve);
  // An image object without data has no pixels to give.
  Detail::TPageObjectObject Blank(FPDFPageObj_NewImageObj(Pdf.GetDocument()));
  EXPECT_EQ(PdfErrorOf([&] { GetBitmap(Blank.get()); }), CannotRetrieve);
}

// The inactive-component check comes before the index check, so even index -1 reports the inactive
// component.
TEST_F(Objects, MembersNeedAnOpenPage) {
  const Fmx::UnicodeString Inactive =
      u"Cannot perform this operation on an inactive Pdf1 component";
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetObjectCount(); }), Inactive);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetImage(-1); }), Inactive);

  Open({MixedPage()});
  // Page number zero closes the page while the document stays loaded.
  Pdf.SetPageNumber(0);
  const Fmx::UnicodeString NoPage = u"Cannot perform this operation on an inactive page";
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetObjectHandle(0); }), NoPage);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetImageCount(); }), NoPage);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetBitmap(0); }), NoPage);
}
