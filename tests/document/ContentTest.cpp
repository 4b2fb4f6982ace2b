/*
 * Tests the TFPdf members that change page content: adding and deleting pages, adding and
 * replacing text, placing bitmaps and JPEG images, and building paths. Results are read back
 * through raw PDFium calls (object counts, bounds, colours, matrices, path modes) and by rendering
 * pages to bitmaps. The Content fixture opens generated documents and counts OnPageChange events.
 * Its Reopen saves to a stream, keeps the raw bytes and loads them into a second component, so
 * each test can check both the live page and what a saved file holds. Box and pixel comparisons
 * allow small tolerances where geometry or JPEG compression is inexact.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/Drawings.hpp"
#include "support/EngineErrorOverride.hpp"
#include "support/Jpeg.hpp"
#include "support/PdfWriter.hpp"
#include "support/Pixels.hpp"
#include "support/Raised.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::DrawnPage;
using TestSupport::PdfErrorOf;

namespace {

constexpr Fmx::TAlphaColor White = Fmx::TAlphaColors::White;
const Fmx::UnicodeString InactivePage = u"Cannot perform this operation on an inactive page";

// Field order matches the out parameters of FPDFPageObj_GetBounds: left, bottom, right, top in
// page units.
struct Box {
  float Left = 0, Bottom = 0, Right = 0, Top = 0;
};

std::ostream& operator<<(std::ostream& Out, const Box& B) {
  return Out << '(' << B.Left << ',' << B.Bottom << ")-(" << B.Right << ',' << B.Top << ')';
}

::testing::AssertionResult Near(const Box& Actual, const Box& Expected, float Tolerance = 0.01f) {
  // Each edge is compared on its own; returning an AssertionResult lets EXPECT_TRUE print both
  // boxes when any edge is off.
  bool Close = std::abs(Actual.Left - Expected.Left) <= Tolerance &&
               std::abs(Actual.Bottom - Expected.Bottom) <= Tolerance &&
               std::abs(Actual.Right - Expected.Right) <= Tolerance &&
               std::abs(Actual.Top - Expected.Top) <= Tolerance;
  if (Close)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << Actual << " is not " << Expected;
}

// Channels as the engine reports them, 0 to 255 each; the defaulted == lets EXPECT_EQ compare
// whole colours.
struct Rgba {
  unsigned int R = 0, G = 0, B = 0, A = 0;
  bool operator==(const Rgba&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const Rgba& C) {
  return Out << C.R << ',' << C.G << ',' << C.B << ',' << C.A;
}

// The page's objects, read straight from the engine.
int ObjectCount(TFPdf& Pdf) { return FPDFPage_CountObjects(Pdf.GetPage()); }

FPDF_PAGEOBJECT LastObject(TFPdf& Pdf) {
  // Objects added to a page are appended, so the last index is the one just added.
  return FPDFPage_GetObject(Pdf.GetPage(), ObjectCount(Pdf) - 1);
}

Box BoundsOf(FPDF_PAGEOBJECT Object) {
  Box B;
  // EXPECT rather than ASSERT, so a failed read is recorded and an all-zero box is returned for
  // the caller to compare.
  EXPECT_TRUE(FPDFPageObj_GetBounds(Object, &B.Left, &B.Bottom, &B.Right, &B.Top));
  return B;
}

Rgba FillOf(FPDF_PAGEOBJECT Object) {
  Rgba C;
  EXPECT_TRUE(FPDFPageObj_GetFillColor(Object, &C.R, &C.G, &C.B, &C.A));
  return C;
}

Rgba StrokeOf(FPDF_PAGEOBJECT Object) {
  Rgba C;
  EXPECT_TRUE(FPDFPageObj_GetStrokeColor(Object, &C.R, &C.G, &C.B, &C.A));
  return C;
}

using TestSupport::PixelOf;

// Colour channels within Tolerance of each other, for lossy JPEG pixels.
::testing::AssertionResult Resembles(Fmx::TAlphaColor Actual, Fmx::TAlphaColor Expected,
                                     int Tolerance) {
  // The four shifts cover all four bytes, alpha included; for example 0xFFF01008 is near
  // 0xFFFF0000 at tolerance 24, since the largest channel gap is 0x10 = 16.
  for (int Shift : {0, 8, 16, 24}) {
    int A = static_cast<int>((Actual >> Shift) & 0xFF);
    int E = static_cast<int>((Expected >> Shift) & 0xFF);
    if (std::abs(A - E) > Tolerance)
      return ::testing::AssertionFailure() << std::hex << Actual << " is not near " << Expected;
  }
  return ::testing::AssertionSuccess();
}

Fmx::TMemoryStream StreamOf(const std::string& Bytes) {
  // Returns the stream holding exactly Bytes, used to feed generated JPEG data to AddJpegImage.
  Fmx::TMemoryStream Stream;
  Stream.WriteBuffer(Bytes.data(), static_cast<int64_t>(Bytes.size()));
  return Stream;
}

class Content : public ::testing::Test {
protected:
  Content() {
    Pdf.SetName(u"Pdf1");
    // Counts every OnPageChange, so tests can tell which members announce a page change and which
    // change the page silently.
    Pdf.SetOnPageChange([this](Fmx::TObject*) { ++PageChanges; });
  }

  void Open(const std::string& Document, int32_t PageNumber = 1) {
    Bytes = TestSupport::ToBytes(Document);
    // The page number is set before loading, so the load opens that page; 0 loads the document
    // with no page open, which tests needing an inactive page rely on.
    Pdf.SetPageNumber(PageNumber);
    Pdf.LoadDocument(Bytes, false);
    // Reset after loading so that only changes made by the test body are counted.
    PageChanges = 0;
  }

  // An empty 200 by 200 page.
  void OpenBlank() { Open(TestSupport::MakeDrawing({DrawnPage{200, 200, {}}})); }

  // Saves the document and opens what was written in Saved, on PageNumber:
  // what a later reader of the file sees.
  TFPdf& Reopen(int32_t PageNumber = 1) {
    Fmx::TMemoryStream Stream;
    EXPECT_TRUE(Pdf.SaveAs(Stream, saNone, pvUnknown));
    // The raw bytes are kept so tests can search the saved file for names such as /Multiply.
    SavedBytes.assign(static_cast<const char*>(Stream.Memory()),
                      static_cast<size_t>(Stream.GetSize()));
    // Deactivated first so that a second Reopen in the same test replaces the document loaded by
    // the first.
    Saved.SetActive(false);
    Saved.SetPageNumber(PageNumber);
    Saved.LoadDocument(Stream, true);
    return Saved;
  }

  Fmx::UnicodeString PageText(TFPdf& Document) {
    // All characters of the current page, from index 0 to the character count.
    return Document.Text(0, Document.GetCharacterCount());
  }

  // A member, declared before Pdf, so the loaded bytes are destroyed after Pdf.
  TBytes Bytes;
  TFPdf Pdf{nullptr};
  TFPdf Saved{nullptr};
  std::string SavedBytes;
  int PageChanges = 0;
};

} // namespace

// ---------------------------------------------------------------------------
// Pages

using ContentPages = Content;

TEST_F(ContentPages, AddPageAppendsOrInsertsAndMakesTheNewPageCurrentSilently) {
  // Three numbered pages, opened on page 2.
  Open(TestSupport::MakeNumberedDocument(3), 2);

  // Asking for page 4 of a three-page document appends, and the new page becomes current with the
  // requested size and no objects.
  Pdf.AddPage(4, 612, 792);
  EXPECT_EQ(Pdf.GetPageNumber(), 4);
  EXPECT_EQ(Pdf.GetPageCount(), 4);
  EXPECT_DOUBLE_EQ(Pdf.GetPageWidth(), 612);
  EXPECT_DOUBLE_EQ(Pdf.GetPageHeight(), 792);
  EXPECT_EQ(ObjectCount(Pdf), 0);

  // Inserting at 1 pushes the former pages down; PageChanges staying 0 shows that neither add
  // fired OnPageChange.
  Pdf.AddPage(1, 300, 400);
  EXPECT_EQ(Pdf.GetPageNumber(), 1);
  EXPECT_EQ(Pdf.GetPageCount(), 5);
  EXPECT_DOUBLE_EQ(Pdf.GetPageWidth(), 300);
  EXPECT_EQ(PageChanges, 0);

  // The former first page is now the second; the appended one is last.
  TFPdf& File = Reopen(2);
  EXPECT_EQ(File.GetPageCount(), 5);
  EXPECT_EQ(PageText(File), u"Page 1");
  File.SetPageNumber(1);
  EXPECT_DOUBLE_EQ(File.GetPageWidth(), 300);
  EXPECT_DOUBLE_EQ(File.GetPageHeight(), 400);
  File.SetPageNumber(5);
  EXPECT_DOUBLE_EQ(File.GetPageWidth(), 612);
  EXPECT_EQ(ObjectCount(File), 0);
}

TEST_F(ContentPages, ANumberOutsideTheDocumentAddsAtTheNearerEndAndSaysSo) {
  struct Case {
    int32_t Asked, Number;
  };
  // Numbers below 1 go to the front and numbers past the end are appended as page 4; GetPageNumber
  // reports where the page actually went.
  for (const Case& C : {Case{0, 1}, Case{-3, 1}, Case{99, 4}}) {
    // Deactivated so that each case starts from a freshly loaded three-page document.
    Pdf.SetActive(false);
    Open(TestSupport::MakeNumberedDocument(3), 2);
    Pdf.AddPage(C.Asked, 100, 50);
    EXPECT_EQ(Pdf.GetPageNumber(), C.Number) << C.Asked;
    // Reopening the current page finds the new one under that number.
    Pdf.ReloadPage();
    EXPECT_DOUBLE_EQ(Pdf.GetPageWidth(), 100) << C.Asked;
    EXPECT_EQ(Pdf.GetPageCount(), 4);
  }
}

TEST_F(ContentPages, AddPageBuildsADocumentFromNothing) {
  // CreateDocument starts with no pages, so AddPage provides the page that AddText needs.
  Pdf.CreateDocument();
  Pdf.AddPage(1, 200, 100);
  Pdf.AddText(u"Hello", u"Helvetica", 12, 10, 10);
  TFPdf& File = Reopen();
  EXPECT_EQ(File.GetPageCount(), 1);
  EXPECT_EQ(PageText(File), u"Hello");
}

TEST_F(ContentPages, AddPageAndDeletePageNeedADocument) {
  // Without a document both members raise the component message, which names the component as set
  // in the fixture.
  const Fmx::UnicodeString Inactive =
      u"Cannot perform this operation on an inactive Pdf1 component";
  EXPECT_EQ(PdfErrorOf([&] { Pdf.AddPage(1, 612, 792); }), Inactive);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.DeletePage(1); }), Inactive);
}

TEST_F(ContentPages, DeletingAPageBeforeTheCurrentOneShowsTheNextPageUnderTheSameNumber) {
  Open(TestSupport::MakeNumberedDocument(5), 3);
  // Deleting page 1 while page 3 is current keeps the number 3, which now shows the document's
  // former fourth page, and fires one page change.
  Pdf.DeletePage(1);
  EXPECT_EQ(Pdf.GetPageCount(), 4);
  EXPECT_EQ(Pdf.GetPageNumber(), 3);
  EXPECT_EQ(PageText(Pdf), u"Page 4");
  EXPECT_EQ(PageChanges, 1);

  TFPdf& File = Reopen(1);
  EXPECT_EQ(File.GetPageCount(), 4);
  // In the saved file the former page 2 is now first.
  EXPECT_EQ(PageText(File), u"Page 2");
}

TEST_F(ContentPages, DeletingTheCurrentLastPageStandsButCannotReopenIt) {
  Open(TestSupport::MakeNumberedDocument(5), 5);
  TestSupport::ScopedLastError NoEngineReason(0);
  // Page 5 is gone after the deletion, so reopening the current number fails, but the deletion
  // itself stands: four pages, no open page and no page-change event.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.DeletePage(5); }), u"Cannot open page 5");
  EXPECT_EQ(Pdf.GetPageCount(), 4);
  EXPECT_EQ(Pdf.GetPage(), nullptr);
  EXPECT_EQ(PageChanges, 0);

  TFPdf& File = Reopen(4);
  EXPECT_EQ(File.GetPageCount(), 4);
  EXPECT_EQ(PageText(File), u"Page 4");
}

// ---------------------------------------------------------------------------
// Text

using ContentText = Content;

TEST_F(ContentText, TextWithoutAngleIsPlacedByTranslationAlone) {
  OpenBlank();
  // With no angle given, the text object's matrix is the identity plus the origin; 30.5 and 40.25
  // are exact in float, so plain equality holds.
  Pdf.AddText(u"Level", u"Helvetica", 20, 30.5, 40.25);
  FS_MATRIX Matrix{};
  ASSERT_TRUE(FPDFPageObj_GetMatrix(LastObject(Pdf), &Matrix));
  EXPECT_EQ(Matrix.a, 1);
  EXPECT_EQ(Matrix.b, 0);
  EXPECT_EQ(Matrix.c, 0);
  EXPECT_EQ(Matrix.d, 1);
  EXPECT_EQ(Matrix.e, 30.5f);
  EXPECT_EQ(Matrix.f, 40.25f);
}

TEST_F(ContentText, TextTurnedByAnAngleRunsThatWayFromItsOrigin) {
  OpenBlank();
  Pdf.AddText(u"Level", u"Helvetica", 20, 100, 50);
  // Bounds are taken right after each add, while that text is the last object.
  Box Flat = BoundsOf(LastObject(Pdf));
  Pdf.AddText(u"Level", u"Helvetica", 20, 100, 50, Fmx::TAlphaColors::Black, 90);
  Box Upwards = BoundsOf(LastObject(Pdf));

  // Flat: to the right of x = 100, sitting on y = 50 ("Level" has no descender).
  EXPECT_NEAR(Flat.Left, 100, 2);
  EXPECT_NEAR(Flat.Bottom, 50, 1);
  EXPECT_GT(Flat.Right - Flat.Left, Flat.Top - Flat.Bottom);
  // Turned a quarter counter-clockwise: upwards from y = 50, left of x = 100,
  // as long as the flat one is wide.
  EXPECT_NEAR(Upwards.Bottom, 50, 2);
  EXPECT_NEAR(Upwards.Right, 100, 1);
  EXPECT_NEAR(Upwards.Top - Upwards.Bottom, Flat.Right - Flat.Left, 0.5);
  EXPECT_NEAR(Upwards.Right - Upwards.Left, Flat.Top - Flat.Bottom, 0.5);

  TFPdf& File = Reopen();
  ASSERT_EQ(ObjectCount(File), 2);
  // Object 1 in the saved file is the turned text, the second one added, and its bounds survive
  // saving within half a unit.
  EXPECT_TRUE(Near(BoundsOf(FPDFPage_GetObject(File.GetPage(), 1)), Upwards, 0.5f));
  // Only the first five characters are checked, because the page text holds both copies of Level.
  EXPECT_EQ(PageText(File).substr(0, 5), u"Level");
}

TEST_F(ContentText, TheColourReachesTheEngineAsRedGreenBlueAlpha) {
  struct Case {
    Fmx::TAlphaColor Color;
    Rgba Expected;
  };
  for (const Case& C :
       {Case{0xFFFF0000, {255, 0, 0, 255}}, Case{0x80336699, {0x33, 0x66, 0x99, 0x80}}}) {
    // Deactivated so each case starts from a fresh blank page and its single object.
    Pdf.SetActive(false);
    OpenBlank();
    Pdf.AddText(u"Tinted", u"Times-Roman", 12, 10, 10, C.Color);
    ASSERT_EQ(FPDFPageObj_GetType(LastObject(Pdf)), FPDF_PAGEOBJ_TEXT);
    EXPECT_EQ(FillOf(LastObject(Pdf)), C.Expected);

    TFPdf& File = Reopen();
    ASSERT_EQ(ObjectCount(File), 1);
    EXPECT_EQ(FillOf(LastObject(File)), C.Expected) << std::hex << C.Color;
    EXPECT_EQ(PageText(File), u"Tinted");
  }
}

TEST_F(ContentText, AnUnknownFontOrNoPageAddsNothing) {
  TestSupport::ScopedLastError NoEngineReason(0);
  // Refusals in order: no document, then a document with no page open, then an open page with an
  // unknown font name.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.AddText(u"x", u"Helvetica", 12, 0, 0); }),
            u"Cannot perform this operation on an inactive Pdf1 component");
  Open(TestSupport::MakeNumberedDocument(1), 0);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.AddText(u"x", u"Helvetica", 12, 0, 0); }), InactivePage);
  Pdf.SetPageNumber(1);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.AddText(u"x", u"No Such Font", 12, 0, 0); }),
            u"Cannot create text object");
  // The one-page numbered document already holds one object, so the count still being 1 shows the
  // refused text added nothing.
  EXPECT_EQ(ObjectCount(Pdf), 1);
}

TEST_F(ContentText, SetTextReplacesTheTextOfATextObjectOnly) {
  // A page with the text Original and a filled red square, which gives one text object at index 0
  // and one path object at index 1.
  Open(TestSupport::MakeDocument({{612, 792, "Original", 0, "1 0 0 rg 0 0 10 10 re f"}}));
  ASSERT_EQ(ObjectCount(Pdf), 2);
  ASSERT_EQ(FPDFPageObj_GetType(FPDFPage_GetObject(Pdf.GetPage(), 0)), FPDF_PAGEOBJ_TEXT);

  Pdf.SetText(0, u"Replaced");
  // Index 1 is the path, so it is refused for its type rather than its position; -1 and 2, the
  // object count, are refused as out of range.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.SetText(1, u"Path"); }), u"Text object required");
  for (int32_t Outside : {-1, 2})
    EXPECT_EQ(PdfErrorOf([&] { Pdf.SetText(Outside, u"Nowhere"); }), u"Incorrect index") << Outside;

  // A text object added here can be changed the same way.
  Pdf.AddText(u"Added", u"Courier", 12, 72, 500);
  // The object just added is the last, at count minus one.
  Pdf.SetText(ObjectCount(Pdf) - 1, u"Changed");

  TFPdf& File = Reopen();
  ASSERT_EQ(ObjectCount(File), 3);
  // The path stays in place at index 1 behind the replaced text, with the added text after it.
  EXPECT_EQ(FPDFPageObj_GetType(FPDFPage_GetObject(File.GetPage(), 1)), FPDF_PAGEOBJ_PATH);
  Fmx::UnicodeString Text = PageText(File);
  EXPECT_NE(Text.find(u"Replaced"), Fmx::UnicodeString::npos) << Fmx::ToUtf8(Text);
  EXPECT_NE(Text.find(u"Changed"), Fmx::UnicodeString::npos) << Fmx::ToUtf8(Text);
  EXPECT_EQ(Text.find(u"Original"), Fmx::UnicodeString::npos) << Fmx::ToUtf8(Text);
}

TEST_F(ContentText, SetTextNeedsAPage) {
  // Opened with page 0, so SetText finds no open page.
  Open(TestSupport::MakeNumberedDocument(1), 0);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.SetText(0, u"x"); }), InactivePage);
}

// ---------------------------------------------------------------------------
// Pictures

using ContentPictures = Content;

TEST_F(ContentPictures, OnePixelBecomesOnePointOrTheRectangleIsFilled) {
  OpenBlank();
  Fmx::TBitmap Bitmap(200, 100);
  Bitmap.SetPixelFormat(Fmx::TPixelFormat::BGRA);
  // Without a size the picture takes one point per pixel, so a 200 by 100 bitmap at (10, 20) spans
  // 10 to 210 and 20 to 120.
  Pdf.AddPicture(&Bitmap, 10, 20);
  EXPECT_TRUE(Near(BoundsOf(LastObject(Pdf)), {10, 20, 210, 120}));
  // Given a size, the picture is stretched to fill it: 50 by 25 at (30, 40) spans 30 to 80 and 40
  // to 65.
  Pdf.AddPicture(&Bitmap, 30, 40, 50, 25);
  EXPECT_TRUE(Near(BoundsOf(LastObject(Pdf)), {30, 40, 80, 65}));

  TFPdf& File = Reopen();
  ASSERT_EQ(ObjectCount(File), 2);
  FPDF_PAGEOBJECT First = FPDFPage_GetObject(File.GetPage(), 0);
  EXPECT_EQ(FPDFPageObj_GetType(First), FPDF_PAGEOBJ_IMAGE);
  EXPECT_TRUE(Near(BoundsOf(First), {10, 20, 210, 120}));
  EXPECT_TRUE(Near(BoundsOf(LastObject(File)), {30, 40, 80, 65}));
}

TEST_F(ContentPictures, ABitmapWithoutAKnownByteOrderIsRefusedAndNothingIsAdded) {
  OpenBlank();
  Fmx::TBitmap Unlabelled(4, 4);
  Unlabelled.SetPixelFormat(Fmx::TPixelFormat::None);
  // A bitmap whose pixel format is None is refused by both overloads of AddPicture.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.AddPicture(&Unlabelled, 0, 0); }), u"Unsupported pixel format");
  EXPECT_EQ(PdfErrorOf([&] { Pdf.AddPicture(&Unlabelled, 0, 0, 8, 8); }),
            u"Unsupported pixel format");
  EXPECT_EQ(PdfErrorOf([&] { Pdf.AddPicture(nullptr, 0, 0); }), u"Bitmap not assigned");
  // The free AddBitmap, which takes the document and page handles directly, refuses a null bitmap
  // with the same message as the member.
  EXPECT_EQ(PdfErrorOf([&] { AddBitmap(Pdf.GetDocument(), Pdf.GetPage(), nullptr, 0, 0, 1, 1); }),
            u"Bitmap not assigned");
  EXPECT_EQ(ObjectCount(Pdf), 0);
  // After the refusals the page is still empty and the document still saves and reopens with its
  // one page.
  EXPECT_EQ(Reopen().GetPageCount(), 1);
  EXPECT_EQ(ObjectCount(Saved), 0);
}

TEST_F(ContentPictures, ARenderedPagePlacedBackKeepsItsColoursInEitherByteOrder) {
  // Red, green and blue squares side by side on a 90 by 30 page.
  TFPdf Source(nullptr);
  TBytes Drawing = TestSupport::ToBytes(TestSupport::MakeDrawing({DrawnPage{
      90, 30, {{0, 0, 30, 30, 0xFF0000}, {30, 0, 30, 30, 0x00FF00}, {60, 0, 30, 30, 0x0000FF}}}}));
  Source.SetPageNumber(1);
  Source.LoadDocument(Drawing, false);
  const Fmx::TAlphaColor Squares[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF};

  for (TRenderOptions Options : {TRenderOptions{}, TRenderOptions{reReverseByteOrder}}) {
    // The second set of options renders with reversed byte order, so AddPicture must follow the
    // bitmap's pixel format to keep red and blue apart.
    auto Rendered = Source.RenderPage(0, 0, 90, 30, ro0, Options, White);
    Pdf.SetActive(false);
    Pdf.CreateDocument();
    Pdf.AddPage(1, 90, 30);
    Pdf.AddPicture(Rendered.get(), 0, 0);

    // Both pointers are taken before the loop body runs, so Reopen saves the document after
    // AddPicture and the check covers the live page and the saved copy.
    for (TFPdf* Document : {&Pdf, &Reopen()}) {
      auto Shown = Document->RenderPage(0, 0, 90, 30, ro0, {}, White);
      for (int I = 0; I < 3; ++I)
        EXPECT_EQ(PixelOf(*Shown, 15 + 30 * I, 15), Squares[I])
            << "square " << I << ", label " << int(Rendered->GetPixelFormat());
    }
  }
}

// ---------------------------------------------------------------------------
// JPEG images

using ContentJpeg = Content;

TEST_F(ContentJpeg, AJpegIsReadFromItsStartWhereverTheStreamStands) {
  OpenBlank();
  Fmx::TMemoryStream Stream = StreamOf(TestSupport::MakeJpeg(40, 20, 0xFF0000, 0x0000FF));
  // Leaving the stream at its end checks that AddJpegImage reads from position 0 rather than from
  // where the stream stands.
  Stream.Seek(0, Fmx::soEnd);
  EXPECT_TRUE(Pdf.AddJpegImage(Stream, 20, 30, 100, 50));
  ASSERT_EQ(ObjectCount(Pdf), 1);
  // Position and size given explicitly: 100 by 50 at (20, 30) spans 20 to 120 and 30 to 80.
  EXPECT_TRUE(Near(BoundsOf(LastObject(Pdf)), {20, 30, 120, 80}));

  TFPdf& File = Reopen();
  ASSERT_EQ(ObjectCount(File), 1);
  FPDF_PAGEOBJECT Image = LastObject(File);
  EXPECT_EQ(FPDFPageObj_GetType(Image), FPDF_PAGEOBJ_IMAGE);
  EXPECT_TRUE(Near(BoundsOf(Image), {20, 30, 120, 80}));
  // Left half red, right half blue; the page is 200 high, so y = 55 is row 145.
  auto Shown = File.RenderPage(0, 0, 200, 200, ro0, {}, White);
  // x 40 falls in the left half of the image (20 to 70) and x 100 in the right half (70 to 120);
  // the tolerance of 24 allows for lossy JPEG colours.
  EXPECT_TRUE(Resembles(PixelOf(*Shown, 40, 145), 0xFFFF0000, 24));
  EXPECT_TRUE(Resembles(PixelOf(*Shown, 100, 145), 0xFF0000FF, 24));
}

// A stream that refuses to be read, as a dropped connection would.
class UnreadableStream : public Fmx::TMemoryStream {
public:
  // Every read throws, whatever the stream holds.
  int64_t Read(void*, int64_t) override { throw Fmx::EReadError(u"Connection lost"); }
};

TEST_F(ContentJpeg, DataTheEngineCannotTakeAddsNothingAndRaisesNothing) {
  OpenBlank();
  Fmx::TBitmap Picture(8, 8);
  Fmx::TMemoryStream Png;
  Picture.SaveToStream(Png);
  Fmx::TMemoryStream Empty;
  UnreadableStream Unreadable;
  std::string Jpeg = TestSupport::MakeJpeg(8, 8, 0x00FF00);
  // The unreadable stream holds a valid JPEG, so its only fault is the failing read.
  Unreadable.WriteBuffer(Jpeg.data(), static_cast<int64_t>(Jpeg.size()));

  struct Case {
    const char* Name;
    Fmx::TStream& Stream;
  };
  // Bytes that are not JPEG, no bytes at all, and a throwing read: each returns false, adds no
  // object, and lets no exception escape.
  for (const Case& C : {Case{"png", Png}, Case{"empty", Empty}, Case{"unreadable", Unreadable}}) {
    EXPECT_FALSE(Pdf.AddJpegImage(C.Stream, 0, 0, 10, 10)) << C.Name;
    EXPECT_EQ(ObjectCount(Pdf), 0) << C.Name;
  }
  // The page stays empty after all three failures and still saves and reopens.
  EXPECT_EQ(Reopen().GetPageCount(), 1);
  EXPECT_EQ(ObjectCount(Saved), 0);
}

TEST_F(ContentJpeg, TheFreeFunctionTakesRawHandlesAndTheMethodNeedsAPage) {
  OpenBlank();
  Fmx::TMemoryStream Stream = StreamOf(TestSupport::MakeJpeg(4, 4, 0x808080));
  // The free function takes the engine's document and page handles directly and needs no component
  // state.
  EXPECT_TRUE(AddJpegImage(Pdf.GetDocument(), Pdf.GetPage(), Stream, 0, 0, 4, 4));
  EXPECT_EQ(ObjectCount(Pdf), 1);
  Pdf.SetPageNumber(0);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.AddJpegImage(Stream, 0, 0, 4, 4); }), InactivePage);
}

// ---------------------------------------------------------------------------
// Paths

using ContentPaths = Content;

TEST_F(ContentPaths, BuildingWithoutAPathRaisesEvenOnAnInactiveComponent) {
  // Every path step other than CreatePath.
  const std::function<void()> Steps[] = {
      [&] { Pdf.MoveTo(1, 1); }, [&] { Pdf.LineTo(1, 1); }, [&] { Pdf.BezierTo(1, 1, 2, 2, 3, 3); },
      [&] { Pdf.ClosePath(); },  [&] { Pdf.AddPath(); },
  };
  // Each step refuses first for the missing path, so the same message comes with no document at
  // all as with a page open.
  for (const auto& Step : Steps)
    EXPECT_EQ(PdfErrorOf(Step), u"Path was not created");
  OpenBlank();
  for (const auto& Step : Steps)
    EXPECT_EQ(PdfErrorOf(Step), u"Path was not created");
  Pdf.SetPageNumber(0);
  // CreatePath itself does need a page, in both its point and its rectangle forms.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.CreatePath(0, 0); }), InactivePage);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.CreatePath(0, 0, 5, 5); }), InactivePage);
}

TEST_F(ContentPaths, OnePathAtATimeAndEachIsAddedOnce) {
  OpenBlank();
  Pdf.CreatePath(10, 10);
  Pdf.LineTo(50, 10);
  // A second CreatePath while one is being built is refused, and the path under construction keeps
  // going.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.CreatePath(0, 0, 100, 100); }), u"Path was already created");
  Pdf.LineTo(50, 50);
  // The path under construction is not among the page's objects.
  EXPECT_EQ(ObjectCount(Pdf), 0);
  Pdf.AddPath();
  // AddPath hands the path to the page and ends it, so a second AddPath finds no path.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.AddPath(); }), u"Path was not created");

  // The first path, untouched by the refused second one.
  ASSERT_EQ(ObjectCount(Pdf), 1);
  // The bounds come from (10, 10), (50, 10) and (50, 50); the refused rectangle from 0 to 100 took
  // no part.
  EXPECT_TRUE(Near(BoundsOf(LastObject(Pdf)), {10, 10, 50, 50}));
  Pdf.CreatePath(0, 0, 5, 5);
  Pdf.AddPath();
  EXPECT_EQ(ObjectCount(Pdf), 2);
}

TEST_F(ContentPaths, APageChangeOrClosingDropsThePath) {
  Open(TestSupport::MakeNumberedDocument(2));
  Pdf.CreatePath(10, 10, 40, 40);
  // Changing the page drops the path under construction without adding it.
  Pdf.SetPageNumber(2);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.AddPath(); }), u"Path was not created");
  Pdf.SetPageNumber(1);
  // Back on page 1 only the page's own object is there; the dropped path was not added.
  EXPECT_EQ(ObjectCount(Pdf), 1);

  Pdf.CreatePath(10, 10, 40, 40);
  // Adding a page, which makes the new page current, drops the path too.
  Pdf.AddPage(3, 100, 100);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.LineTo(5, 5); }), u"Path was not created");

  // Dropped with the document: nothing is left behind.
  Pdf.CreatePath(10, 10, 40, 40);
  Pdf.SetActive(false);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.AddPath(); }), u"Path was not created");
}

TEST_F(ContentPaths, AFilledAndStrokedPathIsWrittenWithItsStyle) {
  OpenBlank();
  // In order: start point, fill mode, fill colour, stroke on, stroke colour, stroke width, line
  // cap, line join and blend mode; the colours reach the engine as 11,22,33,FF and 44,55,66,80.
  Pdf.CreatePath(10, 10, fmWinding, 0xFF112233, true, 0x80445566, 3, lcRound, ljBevel, bmMultiply);
  Pdf.LineTo(100, 10);
  Pdf.BezierTo(120, 40, 80, 80, 50, 90);
  Pdf.ClosePath();
  Pdf.MoveTo(150, 150);
  Pdf.LineTo(180, 170);
  Pdf.AddPath();
  // Move, line, three Bezier points, then the second subpath's move and line.
  EXPECT_EQ(FPDFPath_CountSegments(LastObject(Pdf)), 7);

  TFPdf& File = Reopen();
  ASSERT_EQ(ObjectCount(File), 1);
  FPDF_PAGEOBJECT Path = LastObject(File);
  ASSERT_EQ(FPDFPageObj_GetType(Path), FPDF_PAGEOBJ_PATH);
  int FillMode = -1;
  FPDF_BOOL Stroke = 0;
  ASSERT_TRUE(FPDFPath_GetDrawMode(Path, &FillMode, &Stroke));
  EXPECT_EQ(FillMode, FPDF_FILLMODE_WINDING);
  EXPECT_TRUE(Stroke);
  EXPECT_EQ(FillOf(Path), (Rgba{0x11, 0x22, 0x33, 0xFF}));
  EXPECT_EQ(StrokeOf(Path), (Rgba{0x44, 0x55, 0x66, 0x80}));
  float Width = 0;
  ASSERT_TRUE(FPDFPageObj_GetStrokeWidth(Path, &Width));
  EXPECT_EQ(Width, 3);
  EXPECT_EQ(FPDFPageObj_GetLineCap(Path), FPDF_LINECAP_ROUND);
  EXPECT_EQ(FPDFPageObj_GetLineJoin(Path), FPDF_LINEJOIN_BEVEL);
  // The blend mode is checked by its name in the saved bytes.
  EXPECT_NE(SavedBytes.find("/Multiply"), std::string::npos);
  // Both subpaths, widened by the stroke.
  Box Bounds = BoundsOf(Path);
  // The tolerance of 5 allows for the stroke's width widening the box around the outer points at x
  // 10 to 180 and y 10 to 170.
  EXPECT_NEAR(Bounds.Left, 10, 5);
  EXPECT_NEAR(Bounds.Bottom, 10, 5);
  EXPECT_NEAR(Bounds.Right, 180, 5);
  EXPECT_NEAR(Bounds.Top, 170, 5);
}

TEST_F(ContentPaths, ARectangleIsFilledWhereItStands) {
  OpenBlank();
  // The rectangle form takes x, y, width and height: 40 by 50 at (20, 30) spans 20 to 60 and 30 to
  // 80.
  Pdf.CreatePath(20, 30, 40, 50, fmAlternate, 0xFF00FF00);
  Pdf.AddPath();
  TFPdf& File = Reopen();
  ASSERT_EQ(ObjectCount(File), 1);
  EXPECT_TRUE(Near(BoundsOf(LastObject(File)), {20, 30, 60, 80}));
  auto Shown = File.RenderPage(0, 0, 200, 200, ro0, {}, White);
  // Bitmap rows count down from the top, so page y 55 on the 200-high page is row 145; x 40 lies
  // inside the rectangle and x 70 outside.
  EXPECT_EQ(PixelOf(*Shown, 40, 200 - 55), 0xFF00FF00u);
  EXPECT_EQ(PixelOf(*Shown, 70, 200 - 55), White);
}

TEST_F(ContentPaths, CapsJoinsAndBlendModesApplyWithoutStrokeToo) {
  OpenBlank();
  // Stroke is off, yet the round cap, round join and Screen blend mode are still applied.
  Pdf.CreatePath(0, 0, 10, 10, fmAlternate, 0xFF000000, false, 0xFFFF0000, 5, lcRound, ljRound,
                 bmScreen);
  Pdf.AddPath();
  FPDF_PAGEOBJECT Path = LastObject(Pdf);
  EXPECT_EQ(FPDFPageObj_GetLineCap(Path), FPDF_LINECAP_ROUND);
  EXPECT_EQ(FPDFPageObj_GetLineJoin(Path), FPDF_LINEJOIN_ROUND);
  int FillMode = -1;
  // Starting from 1 means a false reading can only come from the engine.
  FPDF_BOOL Stroke = 1;
  ASSERT_TRUE(FPDFPath_GetDrawMode(Path, &FillMode, &Stroke));
  EXPECT_EQ(FillMode, FPDF_FILLMODE_ALTERNATE);
  EXPECT_FALSE(Stroke);
  // Without a stroke neither its colour nor its width is set.
  float Width = 0;
  ASSERT_TRUE(FPDFPageObj_GetStrokeWidth(Path, &Width));
  // Width 1 rather than the requested 5, because the width was never set.
  EXPECT_EQ(Width, 1);
  Reopen();
  EXPECT_NE(SavedBytes.find("/Screen"), std::string::npos);
}

TEST_F(ContentPaths, ARefusedStrokeWidthLeavesNoPathBehind) {
  OpenBlank();
  TestSupport::ScopedLastError NoEngineReason(0);
  // A negative width is refused while the path is being created, and the partly built path is not
  // kept.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.CreatePath(0, 0, fmNone, 0, true, 0xFF000000, -2); }),
            u"Cannot set stroke width");
  EXPECT_EQ(PdfErrorOf([&] { Pdf.LineTo(5, 5); }), u"Path was not created");
  // A fresh CreatePath works after the refusal, so no leftover path blocks it.
  Pdf.CreatePath(0, 0, 10, 10);
  Pdf.AddPath();
  EXPECT_EQ(ObjectCount(Pdf), 1);
}
