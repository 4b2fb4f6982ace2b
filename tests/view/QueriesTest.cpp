/*
 * Checks that a TFPdfView answers page queries for its own page number rather than for the page
 * its TFPdf component is on. The tests build documents in memory and open them through the
 * fixture's Open, which binds View1 to a page. Views made by OtherView share the same TFPdf.
 * Together the tests cover text, objects, images, annotations, search, page size, rotation and
 * thumbnails, how added pictures are placed, the refusal of corners past the 32-bit range, and the
 * error an inactive view raises for every page query.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/Drawings.hpp"
#include "support/ImagePages.hpp"
#include "support/Jpeg.hpp"
#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"
#include "support/TextPages.hpp"
#include "view/ViewFixture.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::Path16;
using TestSupport::PdfErrorOf;

namespace {

// Tests compare raised messages against this reference, so a change to the fixture's wording
// reaches every test in this file.
const Fmx::UnicodeString& Inactive = TestSupport::InactiveView1;

// Adds only a way to open extra views on the fixture's shared TFPdf.
class Queries : public TestSupport::TViewFixture {
protected:
  // A second view of the same document on Page.
  TFPdfView* OtherView(int32_t Page) {
    // Owner frees the view when the fixture is torn down, so callers never delete it.
    auto* Other = new TFPdfView(&Owner);
    // The view is bound before it is activated. StoredViewsTest shows that SetPdf on an active
    // view raises.
    Other->SetPdf(Pdf);
    Other->SetPageNumber(Page);
    Other->SetActive(true);
    return Other;
  }
};

Fmx::TMemoryStream StreamOf(const std::string& Bytes) {
  Fmx::TMemoryStream Stream;
  // Copies the bytes as written, with no terminator, so the stream length equals Bytes.size().
  Stream.WriteBuffer(Bytes.data(), static_cast<int64_t>(Bytes.size()));
  return Stream;
}

TestSupport::ObjectPage ImagesAmongOthers() {
  TestSupport::ObjectPage Page;
  // Each image's byte string is exactly width times height times samples long: 2×1×3 = 6 for the
  // RGB image and 3×2×1 = 6 for the gray one.
  Page.Images = {TestSupport::RgbImage(2, 1, std::string("\xFF\x00\x00\x00\x00\xFF", 6)),
                 TestSupport::GrayImage(3, 2, std::string(6, '\x80'))};
  // The content stream yields four page objects in this order: text, image 1, filled path, image
  // 2. The tests index them in that order.
  Page.Content = TestSupport::ShowText("Hi", 10, 150) + TestSupport::DrawImage(1, 10, 100, 20, 10) +
                 TestSupport::FillBox(10, 20, 30, 40) + TestSupport::DrawImage(2, 50, 100, 30, 20);
  return Page;
}

} // namespace

TEST_F(Queries, EachViewAnswersForItsOwnPage) {
  TestSupport::ObjectPage Busy = ImagesAmongOthers();
  TestSupport::ObjectPage Quiet;
  Quiet.Content = TestSupport::ShowText("A longer line of text", 10, 150);
  Open(TestSupport::MakeObjectDocument({Busy, Quiet}));
  TFPdfView* Second = OtherView(2);
  // The component is moved onto the second view's page so that View, still on page 1, must answer
  // for its own page.
  Pdf->SetPageNumber(2);

  EXPECT_EQ(View->GetCharacterCount(), 2);
  // "A longer line of text" has 21 characters, spaces included.
  EXPECT_EQ(Second->GetCharacterCount(), 21);
  EXPECT_EQ(View->Text(0, 2), u"Hi");
  EXPECT_EQ(View->GetCharacter(1), u'i');
  EXPECT_NEAR(View->GetFontSize(0), 12, 0.01);
  // This counts all four objects: the text, both images and the box.
  EXPECT_EQ(View->GetObjectCount(), 4);
  EXPECT_EQ(Second->GetObjectCount(), 1);

  TPdfAnnotation Note;
  Note.Subtype = anSquare;
  Note.Rectangle = {10, 190, 50, 170};
  Second->CreateAnnotation(Note);
  EXPECT_EQ(View->GetAnnotationCount(), 0);
  EXPECT_EQ(Second->GetAnnotationCount(), 1);
  // The annotation lives on page 2, so only views on page 2 and the component, now on page 2,
  // count it.
  EXPECT_EQ(Pdf->GetAnnotationCount(), 1);
  EXPECT_EQ(Second->GetAnnotation(0).Rectangle, (TPdfRectangle{10, 190, 50, 170}));
  Second->DeleteAnnotation(0);
  EXPECT_EQ(Second->GetAnnotationCount(), 0);

  // The component's own page moving on changes nothing for the views.
  Pdf->SetPageNumber(1);
  EXPECT_EQ(Second->GetCharacterCount(), 21);
  EXPECT_EQ(View->GetObjectCount(), 4);
}

TEST_F(Queries, ObjectsAndImagesInPageOrder) {
  Open(TestSupport::MakeObjectDocument({ImagesAmongOthers()}));
  EXPECT_EQ(View->GetObjectType(0), otText);
  EXPECT_EQ(View->GetObjectType(1), otImage);
  EXPECT_EQ(View->GetObjectType(2), otPath);
  EXPECT_FALSE(View->GetObjectTransparent(2));
  // FillBox(10, 20, 30, 40) spans x 10 to 40 and y 20 to 60. Its bounds come back as left 10, top
  // 60, right 40, bottom 20.
  EXPECT_EQ(View->GetObjectBounds(2), (TPdfRectangle{10, 60, 40, 20}));
  ASSERT_NE(View->GetObjectBitmap(1), nullptr);
  EXPECT_EQ(View->GetObjectBitmap(1)->GetWidth(), 2);
  // The path object has no bitmap, so null comes back rather than an error.
  EXPECT_EQ(View->GetObjectBitmap(2), nullptr);

  ASSERT_EQ(View->GetImageCount(), 2);
  // Only the two image objects count, so images are counted apart from the text and path.
  EXPECT_EQ(View->GetBitmapCount(), View->GetImageCount());
  const TPdfImage First = View->GetImage(0);
  EXPECT_EQ(First.Width, 2);
  EXPECT_EQ(First.Height, 1);
  EXPECT_EQ(View->GetImage(1).Width, 3);
  const auto Second = View->GetBitmap(1);
  ASSERT_NE(Second, nullptr);
  EXPECT_EQ(Second->GetWidth(), 3);
  EXPECT_EQ(Second->GetHeight(), 2);

  // Both ends of the range are refused: one below 0 and one past the two images.
  for (int32_t Index : {-1, 2}) {
    EXPECT_EQ(PdfErrorOf([&] { View->GetImage(Index); }), u"Incorrect index");
    EXPECT_EQ(PdfErrorOf([&] { View->GetBitmap(Index); }), u"Incorrect index");
  }
  // With four objects the last valid handle index is 3.
  EXPECT_EQ(PdfErrorOf([&] { View->GetObjectHandle(4); }), u"Incorrect index");
  EXPECT_EQ(PdfErrorOf([&] { View->GetObjectHandle(-1); }), u"Incorrect index");
}

TEST_F(Queries, SearchForwardBackwardAndForNothing) {
  Open(TestSupport::MakeTextDocument({{"one two one two one"}}));
  // FindNext raises until FindFirst has set up a search.
  EXPECT_EQ(PdfErrorOf([&] { View->FindNext(); }), u"Uninitialized search");
  EXPECT_EQ(View->FindFirst(u"one", {}, 0, true), 0);
  // "one" sits at offsets 0, 8 and 16 of "one two one two one". Each FindNext continues past the
  // last match and gives -1 after the third.
  EXPECT_EQ(View->FindNext(), 8);
  EXPECT_EQ(View->FindNext(), 16);
  EXPECT_EQ(View->FindNext(), -1);
  // Backwards from the end of the second "two".
  EXPECT_EQ(View->FindFirst(u"one", {}, 11, false), 8);
  EXPECT_EQ(View->FindPrevious(), 0);
  EXPECT_EQ(View->FindPrevious(), -1);
  // The engine would never finish a search for nothing.
  EXPECT_EQ(View->FindFirst(u"", {}, 0, true), -1);
  EXPECT_EQ(View->FindNext(), -1);
  EXPECT_EQ(View->FindFirst(u"", {}, 5, false), -1);
  EXPECT_EQ(View->FindPrevious(), -1);
}

TEST_F(Queries, PageInformationOfTheViewsPage) {
  TestSupport::DrawnPage Plain;
  TestSupport::DrawnPage Rich;
  Rich.Width = 300;
  Rich.Height = 150;
  Rich.Boxes = {{10, 10, 50, 50, 0xFF0000, true}};
  Rich.ThumbWidth = 4;
  Rich.ThumbHeight = 2;
  Rich.ThumbColor = 0x2080C0;
  Open(TestSupport::MakeDrawing({Plain, Rich}));
  TFPdfView* Second = OtherView(2);

  EXPECT_EQ(View->GetPageCount(), 2);
  EXPECT_EQ(View->GetPageWidth(), 200);
  // Each view reports the size of its own page: 200 for the plain page and 300 for Rich.
  EXPECT_EQ(Second->GetPageWidth(), 300);
  EXPECT_EQ(Second->GetPageHeight(), 150);
  EXPECT_EQ(Second->GetPageBounds(), (TPdfRectangle{0, 150, 300, 0}));
  EXPECT_FALSE(View->GetTransparent());
  EXPECT_TRUE(Second->GetTransparent());
  // A thumbnail comes back only for the page given a thumbnail size. The plain page gets null and
  // no error.
  EXPECT_EQ(View->GetThumbnail(), nullptr);
  const auto Thumbnail = Second->GetThumbnail();
  ASSERT_NE(Thumbnail, nullptr);
  EXPECT_EQ(Thumbnail->GetWidth(), 4);
  EXPECT_EQ(View->GetPageLabel(), Pdf->GetPageLabel(1));
  EXPECT_NO_THROW(View->UpdatePage());

  // A view built without an owner and never bound reports 0 pages rather than raising.
  TFPdfView Unbound(nullptr);
  EXPECT_EQ(Unbound.GetPageCount(), 0);
}

TEST_F(Queries, WritingThePageRotationReloadsThePageOnce) {
  Open(TestSupport::MakeNumberedDocument(2));
  int Changes = 0;
  View->SetOnPageChange([&](Fmx::TObject*) { ++Changes; });
  EXPECT_EQ(View->GetPageRotation(), ro0);
  // The rotation is written to the page and reloaded once, so OnPageChange fires exactly once.
  View->SetPageRotation(ro90);
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(View->GetPageRotation(), ro90);
  // The page itself turned; the view's display did not.
  EXPECT_EQ(View->GetRotation(), ro0);
  // After the turn, the letter page's 792-point height becomes its width.
  EXPECT_EQ(View->GetPageWidth(), 792);
  Pdf->SetPageNumber(1);
  // The rotation is stored in the shared document, so the component sees it when it moves to that
  // page.
  EXPECT_EQ(Pdf->GetPageRotation(), ro90);
}

TEST_F(Queries, PicturesLandOnTheDeviceRectangleAsked) {
  Open(TestSupport::MakeNumberedDocument(1));
  const int32_t Before = View->GetObjectCount();
  Fmx::TBitmap Picture(5, 4);
  View->AddPicture(&Picture, 10, 100, 50, 40);
  ASSERT_EQ(View->GetObjectCount(), Before + 1);
  EXPECT_EQ(View->GetObjectType(Before), otImage);
  // Y is the lower device edge and the picture rises Height above it. At 10, 100 with 50×40 the
  // rectangle runs from 10, 60 to 60, 100. The view is letter size over a letter page, so page
  // units and device units match.
  EXPECT_EQ(View->PageToDevice(View->GetObjectBounds(Before)), (Fmx::TRect{10, 60, 60, 100}));

  // Without a size, the picture's own pixels are device units.
  View->AddPicture(&Picture, 200, 300);
  EXPECT_EQ(View->PageToDevice(View->GetObjectBounds(Before + 1)),
            (Fmx::TRect{200, 296, 205, 300}));

  Fmx::TMemoryStream Jpeg = StreamOf(TestSupport::MakeJpeg(8, 8, 0x00FF00));
  EXPECT_TRUE(View->AddJpegImage(Jpeg, 300, 500, 80, 20));
  EXPECT_EQ(View->PageToDevice(View->GetObjectBounds(Before + 2)),
            (Fmx::TRect{300, 480, 380, 500}));
  Fmx::TMemoryStream NotJpeg = StreamOf("not a JPEG");
  // Bytes that are not a JPEG return false and add no object, as the count on the next line shows.
  EXPECT_FALSE(View->AddJpegImage(NotJpeg, 0, 100, 10, 10));
  EXPECT_EQ(View->GetObjectCount(), Before + 3);
  // A null bitmap raises even when no size is given.
  EXPECT_EQ(PdfErrorOf([&] { View->AddPicture(nullptr, 0, 0); }), u"Bitmap not assigned");
}

TEST_F(Queries, PictureCornersBeyondThirtyTwoBitsAreRefused) {
  Open(TestSupport::MakeNumberedDocument(1));
  Fmx::TBitmap Picture(2, 2);
  Fmx::TMemoryStream Jpeg = StreamOf(TestSupport::MakeJpeg(8, 8, 0x00FF00));
  const int32_t Max = std::numeric_limits<int32_t>::max();
  const int32_t Min = std::numeric_limits<int32_t>::min();
  const struct {
    int32_t X, Y, Width, Height;
  } Cases[] = {{Max, 0, 1, 1}, {0, Min, 1, 1}, {Min, 0, -1, 1}, {0, Max, 1, -1}};
  for (const auto& C : Cases) {
    EXPECT_EQ(PdfErrorOf([&] { View->AddPicture(&Picture, C.X, C.Y, C.Width, C.Height); }),
              u"Incorrect position");
    EXPECT_EQ(PdfErrorOf([&] { View->AddJpegImage(Jpeg, C.X, C.Y, C.Width, C.Height); }),
              u"Incorrect position");
  }
  // The only object left is the page's own one: refused calls added nothing.
  EXPECT_EQ(View->GetObjectCount(), 1);
}

TEST_F(Queries, AnInactiveViewRefusesEveryPageQuery) {
  Fmx::TBitmap Picture(2, 2);
  Fmx::TMemoryStream Jpeg = StreamOf(TestSupport::MakeJpeg(8, 8, 0x00FF00));
  // The view was never opened, so every call here should raise the inactive message. The list
  // includes GetObjectHandle(-1), which checks activity before the index.
  const std::vector<std::function<void()>> Calls = {
      [&] { View->GetCharacterCount(); },
      [&] { View->GetCharacter(0); },
      [&] { View->GetCharcode(0); },
      [&] { View->GetFontSize(0); },
      [&] { View->Text(0, 1); },
      [&] { View->FindFirst(u"a", {}, 0, true); },
      [&] { View->FindNext(); },
      [&] { View->FindPrevious(); },
      [&] { View->GetObjectCount(); },
      [&] { View->GetObjectHandle(-1); },
      [&] { View->GetObjectType(0); },
      [&] { View->GetImageCount(); },
      [&] { View->GetBitmapCount(); },
      [&] { View->GetImage(0); },
      [&] { View->GetAnnotationCount(); },
      [&] { View->GetAnnotation(0); },
      [&] { View->CreateAnnotation(TPdfAnnotation{}); },
      [&] { View->DeleteAnnotation(0); },
      [&] { View->GetPageBounds(); },
      [&] { View->GetPageWidth(); },
      [&] { View->GetPageHeight(); },
      [&] { View->GetPageLabel(); },
      [&] { View->GetPageRotation(); },
      [&] { View->SetPageRotation(ro90); },
      [&] { View->GetThumbnail(); },
      [&] { View->GetTransparent(); },
      [&] { View->AddPicture(&Picture, 0, 0, 1, 1); },
      [&] { View->AddJpegImage(Jpeg, 0, 0, 1, 1); },
      [&] { View->UpdatePage(); },
  };
  for (size_t I = 0; I < Calls.size(); ++I) {
    // Tags a failure with its index into Calls, since the lambdas have no names.
    SCOPED_TRACE(I);
    EXPECT_EQ(PdfErrorOf(Calls[I]), Inactive);
  }
  // An image index below 0 names no image before the page is asked.
  EXPECT_EQ(PdfErrorOf([&] { View->GetImage(-1); }), u"Incorrect index");
}
