/*
 * Tests how TFPdfView converts between its own logical units and page points, and the queries
 * built on that conversion: characters, text, links, form fields and painted selections. Each
 * fixture test opens a document through the base's Open and queries View. The corner cases assume
 * a letter page over a 612 by 792 view at one unit per point. Page y grows upward, so device y at
 * rotation 0 is 792 minus page y. An inactive view raises the shared message from the support
 * header, and PdfErrorOf turns each raise into its text for comparison.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include <Fmx/Forms.hpp>
#include <Fmx/Platform.hpp>

#include "support/NavigationPages.hpp"
#include "support/PdfWriter.hpp"
#include "support/Pixels.hpp"
#include "support/Raised.hpp"
#include "support/ScreenScale.hpp"
#include "support/TextPages.hpp"
#include "view/ViewFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::Path16;
using TestSupport::PdfErrorOf;

namespace {

const Fmx::UnicodeString& Inactive = TestSupport::InactiveView1;

class Mapping : public TestSupport::TViewFixture {};

// A device point and the page point it must map to, checked within 0.01.
struct Corner {
  int32_t X, Y;
  double PageX, PageY;
};

// A device point and the link index expected there, -1 when no link is hit.
struct Hit {
  int32_t X, Y;
  int32_t Index;
};

// One letter-size page whose link annotations have the given rectangles
// (left bottom right top, in points), in this order.
std::string MakeLinkPage(const std::vector<std::string>& Rects) {
  // Catalog and Pages are reserved first because the page names Pages as its parent before either
  // object's text exists. The loop collects each link's object number as "N 0 R " for the page's
  // /Annots array, so annotation index follows the order of Rects.
  TestSupport::PdfWriter W;
  const int Catalog = W.Reserve();
  const int Pages = W.Reserve();
  std::string Annots;
  for (const std::string& Rect : Rects)
    Annots += std::to_string(W.AddObject("<< /Type /Annot /Subtype /Link /Rect [" + Rect +
                                         "] /A << /S /URI /URI (https://example.com/) >> >>")) +
              " 0 R ";
  // The media box is 612 by 792, so the mapping tests can reason with the same numbers as the
  // fixture's view.
  const int Page = W.AddObject("<< /Type /Page /Parent " + std::to_string(Pages) +
                               " 0 R /MediaBox [0 0 612 792] /Annots [" + Annots + "] >>");
  W.SetObject(Pages, "<< /Type /Pages /Kids [" + std::to_string(Page) + " 0 R] /Count 1 >>");
  W.SetObject(Catalog, "<< /Type /Catalog /Pages " + std::to_string(Pages) + " 0 R >>");
  return W.Build(Catalog);
}

using TestSupport::PixelsOf;

// Color composed over an opaque pixel, straight alpha.
Fmx::TAlphaColor Over(Fmx::TAlphaColor Under, Fmx::TAlphaColor Color) {
  // Blue, green and red sit at shifts 0, 8 and 16 and are mixed by the colour's alpha; the result
  // is opaque because the pixel under it is. Example: 0x800000FF over white gives A = 128/255, so
  // red is 255 times 127/255 = 127 and blue is 255, giving 0xFF7F7FFF.
  const double A = (Color >> 24) / 255.0;
  Fmx::TAlphaColor Result = 0xFF000000;
  for (int Shift : {0, 8, 16}) {
    const double Mixed = ((Color >> Shift) & 0xFF) * A + ((Under >> Shift) & 0xFF) * (1 - A);
    Result |= static_cast<Fmx::TAlphaColor>(std::lround(Mixed)) << Shift;
  }
  return Result;
}

// Every channel, alpha included, may differ by one, which absorbs rounding between this blend and
// the canvas's own.
bool Near(Fmx::TAlphaColor A, Fmx::TAlphaColor B) {
  for (int Shift : {0, 8, 16, 24})
    if (std::abs(static_cast<int>((A >> Shift) & 0xFF) - static_cast<int>((B >> Shift) & 0xFF)) > 1)
      return false;
  return true;
}

} // namespace

// At ro0 the view's top-left (0,0) is the page's top-left (0,792) and the quarter point (153,198)
// is page (153,594). The other rotations move the origin to a different page corner. The round
// trip goes through integer device points, so it can lose up to one unit.
TEST_F(Mapping, EveryRotationMapsThePageOverTheView) {
  Open(TestSupport::MakeNumberedDocument(1));
  const struct {
    TRotation Rotation;
    std::vector<Corner> Corners;
  } Cases[] = {
      {ro0, {{0, 0, 0, 792}, {612, 792, 612, 0}, {153, 198, 153, 594}}},
      {ro90, {{0, 0, 0, 0}, {612, 792, 612, 792}, {153, 198, 153, 198}}},
      {ro180, {{0, 0, 612, 0}, {612, 792, 0, 792}, {153, 198, 459, 198}}},
      {ro270, {{0, 0, 612, 792}, {612, 792, 0, 0}, {153, 198, 459, 594}}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(static_cast<int>(Case.Rotation));
    View->SetRotation(Case.Rotation);
    for (const Corner& C : Case.Corners) {
      double PageX = -1, PageY = -1;
      ASSERT_TRUE(View->DeviceToPage(C.X, C.Y, PageX, PageY));
      EXPECT_NEAR(PageX, C.PageX, 0.01);
      EXPECT_NEAR(PageY, C.PageY, 0.01);
    }
    // There and back again loses at most a logical unit.
    for (const TPdfPoint& Point :
         {TPdfPoint{100, 700}, TPdfPoint{306.5, 396.25}, TPdfPoint{600, 10}}) {
      int32_t X = 0, Y = 0;
      double PageX = 0, PageY = 0;
      ASSERT_TRUE(View->PageToDevice(Point.X, Point.Y, X, Y));
      ASSERT_TRUE(View->DeviceToPage(X, Y, PageX, PageY));
      EXPECT_NEAR(PageX, Point.X, 1.0);
      EXPECT_NEAR(PageY, Point.Y, 1.0);
    }
  }
}

// Page rectangle {72,720,144,700} becomes device x 72 and 144 and device y 792-720 = 72 and
// 792-700 = 92. At ro180 device x is 612 minus page x, giving 540 and 468, and device y equals
// page y. The corners are not swapped back into order.
TEST_F(Mapping, RectanglesMapCornerByCornerWithoutNormalising) {
  Open(TestSupport::MakeNumberedDocument(1));
  const TPdfRectangle OnPage{72, 720, 144, 700};
  EXPECT_EQ(View->PageToDevice(OnPage), (Fmx::TRect{72, 72, 144, 92}));
  EXPECT_EQ(View->DeviceToPage(Fmx::TRect{72, 72, 144, 92}), OnPage);
  // Turned half round, left comes out right of right.
  View->SetRotation(ro180);
  EXPECT_EQ(View->PageToDevice(OnPage), (Fmx::TRect{540, 720, 468, 700}));
}

TEST_F(Mapping, TheSizeDecidesTheMappingAndTheScreenScaleNever) {
  // The screen scale of 2 is in force only while the view is constructed, and the view keeps it,
  // as the next assertion shows.
  auto* Scaled = [&] {
    TestSupport::TScreenScale Screen(2);
    return new TFPdfView(&Owner);
  }();
  ASSERT_FLOAT_EQ(Scaled->GetScreenScale(), 2.0f);
  Open(TestSupport::MakeNumberedDocument(1));
  Scaled->SetPdf(Pdf);
  Scaled->SetBounds(0, 0, 612, 792);
  Scaled->SetActive(true);

  double PageX = 0, PageY = 0;
  ASSERT_TRUE(Scaled->DeviceToPage(612, 792, PageX, PageY));
  EXPECT_NEAR(PageX, 612, 0.01);
  EXPECT_NEAR(PageY, 0, 0.01);

  // Halving the bounds to 306 by 396 halves the mapping: device (306,396) is still the page's
  // bottom-right (612,0), whatever the screen scale.
  Scaled->SetBounds(0, 0, 306, 396);
  ASSERT_TRUE(Scaled->DeviceToPage(306, 396, PageX, PageY));
  EXPECT_NEAR(PageX, 612, 0.01);
  EXPECT_NEAR(PageY, 0, 0.01);
  int32_t X = 0, Y = 0;
  ASSERT_TRUE(Scaled->PageToDevice(612, 0, X, Y));
  EXPECT_EQ(X, 306);
  EXPECT_EQ(Y, 396);

  // Fractions of a logical unit are cut off, not rounded.
  View->SetBounds(0, 0, 612.9f, 792.9f);
  // Bounds of 612.9 by 792.9 act as 612 by 792, so device (612,792) lands exactly on page (612,0).
  ASSERT_TRUE(View->DeviceToPage(612, 792, PageX, PageY));
  EXPECT_NEAR(PageX, 612, 0.001);
  EXPECT_NEAR(PageY, 0, 0.001);
}

TEST_F(Mapping, SizesAndPointsBeyondTheEngineRangeStayDefined) {
  Open(TestSupport::MakeNumberedDocument(1));
  // These bounds do not fit in 32 bits. DeviceToPage must still succeed and give finite page
  // points rather than a wrapped size.
  View->SetBounds(0, 0, 3e9f, 1e30f);
  double PageX = std::nan(""), PageY = std::nan("");
  EXPECT_TRUE(View->DeviceToPage(0, 0, PageX, PageY));
  EXPECT_TRUE(std::isfinite(PageX) && std::isfinite(PageY));

  View->SetBounds(0, 0, 612, 792);
  int32_t X = 7, Y = 7;
  // NaN, infinity and 1e300 have no 32-bit device point. The point form returns false for each,
  // also when negated in the other coordinate, while the rectangle form raises the error.
  for (double Bad : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300}) {
    EXPECT_FALSE(View->PageToDevice(Bad, 100, X, Y));
    EXPECT_FALSE(View->PageToDevice(100, -Bad, X, Y));
  }
  EXPECT_EQ(PdfErrorOf([&] {
              View->PageToDevice(TPdfRectangle{0, 0, 1e300, 0});
            }),
            u"Cannot convert to device coordinates");
}

TEST_F(Mapping, CharacterGeometryInDeviceCoordinates) {
  // Each inner list appears to be one page's lines; this document has a single page.
  Open(TestSupport::MakeTextDocument({{"Hello world", "Second line"}}));
  Pdf->SetPageNumber(1);
  // The first baseline stands 72 points below the top, from x = 72.
  EXPECT_EQ(View->GetCharacterOrigin(0), (Fmx::TPoint{72, 72}));
  // The view's character rectangle is the document's rectangle mapped corner by corner, so Top
  // below Bottom shows the mapping flips page y.
  const Fmx::TRect H = View->GetCharacterRectangle(0);
  EXPECT_LT(H.Left, H.Right);
  EXPECT_LT(H.Top, H.Bottom);
  EXPECT_EQ(H, View->PageToDevice(Pdf->GetCharacterRectangle(0)));

  const Fmx::TRect E = View->GetCharacterRectangle(1);
  EXPECT_EQ(View->CharacterIndexAtPos((E.Left + E.Right) / 2, (E.Top + E.Bottom) / 2, 0, 0), 1);
  // Left of the first character: found only once the tolerance reaches it.
  EXPECT_EQ(View->CharacterIndexAtPos(H.Left - 6, (H.Top + H.Bottom) / 2, 0, 0), -1);
  EXPECT_EQ(View->CharacterIndexAtPos(H.Left - 6, (H.Top + H.Bottom) / 2, 20, 20), 0);
  EXPECT_EQ(View->CharacterIndexAtPos(500, 700, 0, 0), -1);

  // Characters 0 to 4, "Hello", lie on one line, so they give a single rectangle spanning H's left
  // to the fifth character's right.
  ASSERT_EQ(View->RectangleCount(0, 5), 1);
  const Fmx::TRect Hello = View->GetRectangle(0);
  EXPECT_NEAR(Hello.Left, H.Left, 1);
  EXPECT_NEAR(Hello.Right, View->GetCharacterRectangle(4).Right, 1);

  // TextInRectangle takes device left, top, right and bottom; 40 to 80 covers the first line's
  // baseline at y 72.
  EXPECT_EQ(View->TextInRectangle(60, 40, 400, 80), u"Hello world");
  EXPECT_EQ(View->TextInRectangle(Fmx::TRect{60, 40, 400, 80}), u"Hello world");
  EXPECT_EQ(View->TextInRectangle(400, 400, 500, 500), u"");

  // Indexes the engine rejects give no made-up geometry.
  EXPECT_EQ(PdfErrorOf([&] { View->GetCharacterRectangle(999); }),
            u"Cannot retrieve character rectangle");
  EXPECT_EQ(PdfErrorOf([&] { View->GetCharacterOrigin(999); }),
            u"Cannot retrieve character origin");
  EXPECT_EQ(PdfErrorOf([&] { View->GetRectangle(5); }), u"Cannot retrieve rectangle");
}

TEST_F(Mapping, LinkAnnotationsAreHitOnTheirBordersToo) {
  // The first link covers page [72 500 272 530]: device x 72..272, y 262..292.
  Open(TestSupport::MakeNavigationDocument());
  // The first link's page y 500..530 becomes device y 792-530 = 262 up to 292. Both border values
  // hit, while one unit beyond any side misses. (100,400) lies over the second link.
  const Hit Hits[] = {{72, 262, 0},   {272, 292, 0},  {172, 277, 0},  {71, 277, -1},
                      {273, 277, -1}, {172, 261, -1}, {172, 293, -1}, {100, 400, 1}};
  for (const Hit& H : Hits) {
    SCOPED_TRACE(std::to_string(H.X) + "," + std::to_string(H.Y));
    EXPECT_EQ(View->LinkAnnotationAtPos(H.X, H.Y), H.Index);
  }
  // The rotation is part of the mapping.
  View->SetRotation(ro180);
  // Under ro180 device x is 612 minus page x, so link 0 is now around x 440, and its old position
  // (172,277) misses.
  EXPECT_EQ(View->LinkAnnotationAtPos(440, 515), 0);
  EXPECT_EQ(View->LinkAnnotationAtPos(172, 277), -1);
}

TEST_F(Mapping, OverlappingLinksGoToTheLowerIndex) {
  // Device (250,550) is page (250,242), which lies inside both rectangles, so index 0 wins. Device
  // (350,450) is page (350,342), which lies only in the second.
  Open(MakeLinkPage({"100 100 300 300", "200 200 400 400"}));
  EXPECT_EQ(View->LinkAnnotationAtPos(250, 550), 0);
  EXPECT_EQ(View->LinkAnnotationAtPos(350, 450), 1);
  EXPECT_EQ(View->LinkAnnotationAtPos(50, 50), -1);
}

TEST_F(Mapping, WebLinksAreHitWhereTheirTextStands) {
  Open(TestSupport::MakeNavigationDocument());
  Pdf->SetPageNumber(1);
  ASSERT_EQ(View->GetWebLinkCount(), 2);
  for (int32_t Index : {0, 1}) {
    const TWebLink Link = View->GetWebLink(Index);
    ASSERT_FALSE(Link.Rectangles.empty());
    // The first rectangle of each web link is mapped to the device, and its centre must find that
    // same link.
    const Fmx::TRect R = View->PageToDevice(Link.Rectangles[0]);
    EXPECT_EQ(View->WebLinkAtPos((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2), Index);
  }
  EXPECT_EQ(View->WebLinkAtPos(500, 700), -1);
  EXPECT_EQ(View->GetWebLink(0).Url, Pdf->GetWebLink(0).Url);
}

TEST_F(Mapping, TheLinkCachesBelongToTheirPage) {
  Open(TestSupport::MakeNavigationDocument());
  ASSERT_EQ(View->GetLinkAnnotationCount(), 4);
  ASSERT_EQ(View->GetWebLinkCount(), 2);
  // Page 2 has no links. Going back to page 1 must find link 0 again, so the cached links follow
  // the page.
  View->SetPageNumber(2);
  EXPECT_EQ(View->GetLinkAnnotationCount(), 0);
  EXPECT_EQ(View->GetWebLinkCount(), 0);
  EXPECT_EQ(View->LinkAnnotationAtPos(172, 277), -1);
  View->SetPageNumber(1);
  EXPECT_EQ(View->LinkAnnotationAtPos(172, 277), 0);

  // A page without links is asked again each time: a link added since is found.
  View->SetPageNumber(3);
  // The first miss must not be kept. Without a fresh query the new link at device x 100..200, y
  // 92..192 would go unfound.
  EXPECT_EQ(View->LinkAnnotationAtPos(150, 142), -1);
  TPdfAnnotation Link;
  Link.Subtype = anLink;
  Link.Rectangle = {100, 700, 200, 600};
  View->CreateAnnotation(Link);
  EXPECT_EQ(View->LinkAnnotationAtPos(150, 142), 0);
  EXPECT_EQ(View->GetLinkAnnotation(0).Rectangle, (TPdfRectangle{100, 700, 200, 600}));

  // Editing the annotations drops the cached links of the page.
  View->SetPageNumber(1);
  ASSERT_EQ(View->GetLinkAnnotationCount(), 4);
  ASSERT_EQ(View->GetAnnotation(0).Subtype, anLink);
  // Deleting annotation 0, a link, must drop it from the count and from hit testing.
  View->DeleteAnnotation(0);
  EXPECT_EQ(View->GetLinkAnnotationCount(), 3);
  EXPECT_EQ(View->LinkAnnotationAtPos(172, 277), -1);
}

TEST_F(Mapping, LinkIndexesOutsideTheirRange) {
  // A negative index is refused before the caches are read, even inactive.
  EXPECT_EQ(PdfErrorOf([&] { View->GetWebLink(-1); }), u"Incorrect index");
  EXPECT_EQ(PdfErrorOf([&] { View->GetLinkAnnotation(-1); }), u"Incorrect index");
  Open(TestSupport::MakeNavigationDocument());
  // The navigation document's first page has 2 web links and 4 link annotations, so 2 and 4 are
  // each one past the end.
  EXPECT_EQ(PdfErrorOf([&] { View->GetWebLink(2); }), u"Incorrect index");
  EXPECT_EQ(PdfErrorOf([&] { View->GetLinkAnnotation(4); }), u"Incorrect index");
}

TEST_F(Mapping, NoFormFieldsWithoutAFormFillEnvironment) {
  Open(TestSupport::MakeNavigationDocument());
  // Two view corners and a point over a link: no field is reported at any of them, and no field
  // object is returned.
  for (const Fmx::TPoint& P : {Fmx::TPoint{0, 0}, Fmx::TPoint{172, 277}, Fmx::TPoint{611, 791}}) {
    EXPECT_FALSE(View->GetHasFormFieldAt(P.X, P.Y));
    EXPECT_EQ(View->GetFormFieldAtPos(P.X, P.Y), nullptr);
  }
}

TEST_F(Mapping, AnInactiveViewRefusesEveryPositionQuery) {
  const std::vector<std::function<void()>> Queries = {
      [&] {
        // The outputs are left unset; every call must raise before it writes them.
        double X, Y;
        View->DeviceToPage(0, 0, X, Y);
      },
      [&] {
        int32_t X, Y;
        View->PageToDevice(0, 0, X, Y);
      },
      [&] { View->DeviceToPage(Fmx::TRect{}); },
      [&] { View->PageToDevice(TPdfRectangle{}); },
      [&] { View->CharacterIndexAtPos(0, 0, 1, 1); },
      [&] { View->TextInRectangle(0, 0, 10, 10); },
      [&] { View->RectangleCount(0, 1); },
      [&] { View->GetRectangle(0); },
      [&] { View->GetCharacterRectangle(0); },
      [&] { View->GetCharacterOrigin(0); },
      [&] { View->PaintSelection(0, 3, Fmx::TAlphaColors::Red); },
      [&] { View->GetWebLinkCount(); },
      [&] { View->GetLinkAnnotationCount(); },
      [&] { View->WebLinkAtPos(0, 0); },
      [&] { View->LinkAnnotationAtPos(0, 0); },
      [&] { View->GetHasFormFieldAt(0, 0); },
  };
  // SCOPED_TRACE(I) names which query of the list failed.
  for (size_t I = 0; I < Queries.size(); ++I) {
    SCOPED_TRACE(I);
    EXPECT_EQ(PdfErrorOf(Queries[I]), Inactive);
  }
  // An end at -1 selects nothing, so there is nothing to check.
  EXPECT_EQ(PdfErrorOf([&] { View->PaintSelection(-1, 4, Fmx::TAlphaColors::Red); }),
            u"<nothing raised>");
  EXPECT_EQ(PdfErrorOf([&] { View->PaintSelection(4, -1, Fmx::TAlphaColors::Red); }),
            u"<nothing raised>");
}

TEST_F(Mapping, ASelectionOutsidePaintingDrawsNothingWhateverItsEnds) {
  Open(TestSupport::MakeTextDocument({{"Hello world"}}));
  // Outside painting the view has no canvas. Reversed ends and ends at the int32 extremes must all
  // return without raising.
  ASSERT_EQ(View->GetCanvas(), nullptr);
  const int32_t Max = std::numeric_limits<int32_t>::max();
  const int32_t Min = std::numeric_limits<int32_t>::min();
  for (auto [Start, End] : {std::pair{5, 2}, std::pair{0, Max}, std::pair{Max, 3},
                            std::pair{Min, Max}, std::pair{Max, Max}}) {
    SCOPED_TRACE(std::to_string(Start) + ".." + std::to_string(End));
    EXPECT_EQ(PdfErrorOf([&] { View->PaintSelection(Start, End, Fmx::TAlphaColors::Red); }),
              u"<nothing raised>");
  }
}

TEST_F(Mapping, ASelectionFillsTheRectanglesOfItsCharacters) {
  Fmx::TForm Form(nullptr);
  Form.SetClientWidth(612);
  Form.SetClientHeight(792);
  View->SetParent(&Form);
  Open(TestSupport::MakeTextDocument({{"Hello world"}}));

  // Characters 2 to 5, "llo ", whichever end comes first.
  std::vector<Fmx::TRect> Selected;
  for (int32_t I = 0, N = View->RectangleCount(2, 4); I < N; ++I)
    Selected.push_back(View->GetRectangle(I));
  ASSERT_FALSE(Selected.empty());
  // A pixel counts as selected when its centre lies strictly inside one of the selection's
  // rectangles.
  auto IsSelected = [&](int X, int Y) {
    for (const Fmx::TRect& R : Selected)
      if (X + 0.5 > R.Left && X + 0.5 < R.Right && Y + 0.5 > R.Top && Y + 0.5 < R.Bottom)
        return true;
    return false;
  };

  const auto PlainBitmap = Fmx::PaintForm(Form);
  const std::vector<Fmx::TAlphaColor> Plain = PixelsOf(*PlainBitmap);
  ASSERT_EQ(Plain.size(), 612u * 792u);
  // Opaque red checks a plain fill. Half-transparent blue checks that the fill is blended over the
  // page, as Over computes.
  for (Fmx::TAlphaColor Color : {Fmx::TAlphaColor{0xFFFF0000}, Fmx::TAlphaColor{0x800000FF}}) {
    SCOPED_TRACE(Color);
    // The handler runs during painting, when the view has a canvas, and must receive the view and
    // that canvas.
    View->SetOnPaint([&](Fmx::TObject* Sender, Fmx::TCanvas* Canvas) {
      EXPECT_EQ(Sender, View);
      EXPECT_EQ(Canvas, View->GetCanvas());
      View->PaintSelection(5, 2, Color);
    });
    const auto Bitmap = Fmx::PaintForm(Form);
    const std::vector<Fmx::TAlphaColor> Painted = PixelsOf(*Bitmap);
    ASSERT_EQ(Painted.size(), Plain.size());
    int Filled = 0, Wrong = 0;
    for (int Y = 0; Y < 792; ++Y)
      for (int X = 0; X < 612; ++X) {
        const size_t At = static_cast<size_t>(Y) * 612 + static_cast<size_t>(X);
        const bool Inside = IsSelected(X, Y);
        Filled += Inside;
        if (!Near(Painted[At], Inside ? Over(Plain[At], Color) : Plain[At]))
          ++Wrong;
      }
    // More than 100 filled pixels proves the selection covers real area. Zero wrong pixels proves
    // nothing was painted outside it.
    EXPECT_GT(Filled, 100);
    EXPECT_EQ(Wrong, 0);
  }

  // An end at -1 paints nothing.
  View->SetOnPaint(
      [&](Fmx::TObject*, Fmx::TCanvas*) { View->PaintSelection(-1, 4, Fmx::TAlphaColors::Red); });
  // A paint with a -1 end must leave the image identical to the plain one.
  const auto Unselected = Fmx::PaintForm(Form);
  EXPECT_EQ(PixelsOf(*Unselected), Plain);
}
