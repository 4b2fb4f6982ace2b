// How the document view draws its pages: annotations, the sheet's colour and
// a forced colour scheme, rendering in slices across paints, and a change the
// form layer makes repainted on its own.
#include "DocumentViewFixture.hpp"

#include "support/Drawings.hpp"
#include "support/FormPages.hpp"
#include "support/Pixels.hpp"

#include <cstdlib>
#include <memory>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::PixelOf;
using TestSupport::PixelsOf;
using TestSupport::TDocumentViewFixture;

namespace {

// A 200 x 100 point page: a black box at [20 20 60 60] drawn by the page, and
// a Square annotation at [120 20 180 80] whose appearance fills it red.
std::string PageWithAnnotation() {
  // The catalog and page tree get their object numbers before their contents exist, because the
  // page must name its parent and the catalog must name the tree; SetObject fills both in once the
  // page's number is known.
  TestSupport::PdfWriter Writer;
  const int Catalog = Writer.Reserve();
  const int PageTree = Writer.Reserve();
  // The BBox is 60 by 60, the same size as the annotation's Rect, so the red fill covers the whole
  // annotation.
  const int Appearance = Writer.AddStream("/Type /XObject /Subtype /Form /BBox [0 0 60 60]",
                                          "1 0 0 rg 0 0 60 60 re f");
  // /F 4 is the annotation's Print flag, the bit that afPrint encodes to.
  const int Annotation = Writer.AddObject("<< /Type /Annot /Subtype /Square /Rect [120 20 180 80] "
                                          "/F 4 /AP << /N " +
                                          std::to_string(Appearance) + " 0 R >> >>");
  // Fills a black box from (20, 20), 40 points each way, so it ends at (60, 60).
  const int Content = Writer.AddStream("", "0 0 0 rg 20 20 40 40 re f");
  const int Page =
      Writer.AddObject("<< /Type /Page /Parent " + std::to_string(PageTree) +
                       " 0 R /MediaBox [0 0 200 100] " + "/Contents " + std::to_string(Content) +
                       " 0 R /Annots [" + std::to_string(Annotation) + " 0 R] >>");
  Writer.SetObject(PageTree,
                   "<< /Type /Pages /Kids [" + std::to_string(Page) + " 0 R] /Count 1 >>");
  Writer.SetObject(Catalog, "<< /Type /Catalog /Pages " + std::to_string(PageTree) + " 0 R >>");
  return Writer.Build(Catalog);
}

// Compares the low three bytes, blue, green and red, each within 8, and ignores alpha in the top
// byte: 0xFF000000 and 0x00080808 count as near, while 0xFF000009 and 0xFF000000 do not.
bool Near(Fmx::TAlphaColor A, Fmx::TAlphaColor B) {
  for (int Shift : {0, 8, 16})
    if (std::abs(static_cast<int>((A >> Shift) & 0xFF) - static_cast<int>((B >> Shift) & 0xFF)) > 8)
      return false;
  return true;
}

} // namespace

class DocumentViewRendering : public TDocumentViewFixture {
protected:
  // The form pixel at page point (X, Y) of page 1, y upwards, at 75 % (a
  // point a unit).
  Fmx::TAlphaColor PagePixel(Fmx::TBitmap& Image, int X, int Y) {
    // The page rect and the viewport position are both in form units, so subtracting the viewport
    // puts the page's corner where it lands on the form.
    const Fmx::TRectF Page = Pages->GetPageRect(1);
    const Fmx::TPointF Viewport = Pages->GetViewportPosition();
    // Rows count downwards, so Y is measured up from the page's bottom edge: with Page.Top 10,
    // viewport Y 0 and a height of 100, Y = 40 reads row 10 + 100 - 40 - 1 = 69.
    return PixelOf(Image, static_cast<int>(Page.Left - Viewport.X) + X,
                   static_cast<int>(Page.Top - Viewport.Y + Page.Height()) - Y - 1);
  }
};

TEST_F(DocumentViewRendering, AnnotationsAreDrawnUnlessTheOptionsLeaveThemOut) {
  Open(PageWithAnnotation());
  Pages->SetZoom(75);
  // The red check below relies on the default options drawing annotations.
  EXPECT_EQ(Pages->GetOptions(), TFPdfDocumentView::DefaultOptions);
  std::unique_ptr<Fmx::TBitmap> Image = Fmx::PaintForm(Form);
  // (150, 50) lies inside the annotation's Rect and (40, 40) inside the box the page content
  // draws.
  EXPECT_TRUE(Near(PagePixel(*Image, 150, 50), Fmx::TAlphaColors::Red));
  EXPECT_TRUE(Near(PagePixel(*Image, 40, 40), Fmx::TAlphaColors::Black));

  // An empty option set leaves annotations out, so their area shows the white sheet while the page
  // content is still drawn.
  Pages->SetOptions({});
  Image = Fmx::PaintForm(Form);
  EXPECT_TRUE(Near(PagePixel(*Image, 150, 50), Fmx::TAlphaColors::White));
  EXPECT_TRUE(Near(PagePixel(*Image, 40, 40), Fmx::TAlphaColors::Black));
}

TEST_F(DocumentViewRendering, AColorSchemeRecoloursPathsOnTheSheetColourAndCanBeUndone) {
  Open(PageWithAnnotation());
  Pages->SetZoom(75);
  // Colours with distinct red and blue, so that a swap of the two shows.
  const Fmx::TAlphaColor Ink = 0xFFE0B020;
  const Fmx::TAlphaColor Sheet = 0xFF102040;
  // Every entry of the scheme is Ink, so the black box comes out in Ink whichever entry applies to
  // it.
  Pages->SetColorScheme(TPdfColorScheme{Ink, Ink, Ink, Ink});
  Pages->SetPageColor(Sheet);
  std::unique_ptr<Fmx::TBitmap> Image = Fmx::PaintForm(Form);
  EXPECT_TRUE(Near(PagePixel(*Image, 40, 40), Ink)) << std::hex << PagePixel(*Image, 40, 40);
  // (90, 50) lies between the box and the annotation, where only the sheet shows.
  EXPECT_TRUE(Near(PagePixel(*Image, 90, 50), Sheet)) << std::hex << PagePixel(*Image, 90, 50);

  // nullopt drops the scheme, so the content's own black returns.
  Pages->SetColorScheme(std::nullopt);
  Pages->SetPageColor(Fmx::TAlphaColors::White);
  Image = Fmx::PaintForm(Form);
  EXPECT_TRUE(Near(PagePixel(*Image, 40, 40), Fmx::TAlphaColors::Black));
  EXPECT_TRUE(Near(PagePixel(*Image, 90, 50), Fmx::TAlphaColors::White));
}

TEST_F(DocumentViewRendering, InSlicesAPageFinishesOverLaterPaintsAsItWouldInOne) {
  Open(TestSupport::MakeBusyPage());
  // The reference frame: the busy page drawn in a single paint, which leaves nothing pending.
  const std::vector<Fmx::TAlphaColor> AtOnce = PixelsOf(*Fmx::PaintForm(Form));
  EXPECT_FALSE(Form.GetNeedsPaint());

  // Both a negative slice and one above MaxRenderSlice are refused.
  EXPECT_THROW(Pages->SetRenderSlice(-1), EPdfError);
  EXPECT_THROW(Pages->SetRenderSlice(TFPdfDocumentView::MaxRenderSlice + 1), EPdfError);
  Pages->SetRenderSlice(1);
  // The repaint makes the form need a paint again, this time under slice 1.
  Pages->GetPageView(1)->Repaint();
  auto Frame = std::make_unique<Fmx::TBitmap>();
  int Paints = 0;
  // Each paint asks for the next while anything in view is missing.
  do {
    Frame = Fmx::PaintForm(Form);
    ++Paints;
  } while (Form.GetNeedsPaint() && Paints < 100000);
  EXPECT_GE(Paints, 1);
  // The last sliced frame must match the one-paint frame pixel for pixel.
  EXPECT_EQ(PixelsOf(*Frame), AtOnce);
}

TEST_F(DocumentViewRendering, ATypedCharacterRepaintsOnlyItsFieldAndTheResultIsTheFullPaints) {
  Open(TestSupport::MakeFormDocument());
  Pages->SetZoom(75);
  TFPdfView& View = *Pages->GetPageView(1);
  // Into "person.name" at [100 700 300 720].
  int32_t X = 0;
  int32_t Y = 0;
  // (200, 710) is the centre of the field; PageToDevice turns it into the view's own coordinates.
  ASSERT_TRUE(View.PageToDevice(200, 710, X, Y));
  // Scrolls so that point sits 100 units below the top of the viewport, which keeps the field on
  // screen.
  Pages->SetViewportPosition({0, View.GetPosition().Y + static_cast<float>(Y) - 100});
  std::unique_ptr<Fmx::TBitmap> Frame = Fmx::PaintForm(Form);
  // Mouse events take form coordinates, so the view-local point is mapped onto the form.
  const Fmx::TPointF Press = View.LocalToAbsolute({static_cast<float>(X), static_cast<float>(Y)});
  // A move, a press and a release at the centre of the field make a click on it.
  Form.MouseMove({}, Press.X, Press.Y);
  Form.MouseDown(Fmx::mbLeft, {}, Press.X, Press.Y);
  Form.MouseUp(Fmx::mbLeft, {}, Press.X, Press.Y);
  // Paints into Frame itself, so the later partial paint lands on an up-to-date frame.
  Fmx::PaintForm(Form, *Frame, 1);

  uint16_t Key = 0;
  char16_t Char = u'Q';
  // Key 0 with Char 'Q' types a plain character.
  Form.KeyDown(Key, Char, {});
  ASSERT_TRUE(Form.GetNeedsPaint());
  // Typing leaves a bounded invalid area rather than marking the whole form.
  ASSERT_TRUE(Form.GetInvalidArea().has_value());
  const Fmx::TRectF Area = *Form.GetInvalidArea();
  // The field is 200 by 20 points: the area stays within about it.
  EXPECT_LE(Area.Width(), 210);
  EXPECT_LE(Area.Height(), 30);
  // The area lies inside this box exactly when intersecting the two leaves the area unchanged.
  const Fmx::TRectF Field{Press.X - 110, Press.Y - 20, Press.X + 110, Press.Y + 20};
  EXPECT_TRUE(Fmx::TRectF::Intersect(Area, Field) == Area);

  // The casts truncate, so Right and Bottom get one more to take in a partly covered pixel: Left
  // 12.6 and Right 50.2 give columns 12 to 51.
  const Fmx::TRect Device{static_cast<int32_t>(Area.Left), static_cast<int32_t>(Area.Top),
                          static_cast<int32_t>(Area.Right) + 1,
                          static_cast<int32_t>(Area.Bottom) + 1};
  // Repaints only that rectangle into Frame.
  Fmx::PaintForm(Form, *Frame, 1, Device);
  // Forces a full repaint for comparison; equal pixels show that the partial paint left nothing
  // out.
  Pages->GetPageView(1)->Repaint();
  EXPECT_EQ(PixelsOf(*Frame), PixelsOf(*Fmx::PaintForm(Form)));
}
