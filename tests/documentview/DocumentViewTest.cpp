// TFPdfDocumentView: the layout of the pages at their own proportions, zoom
// and fit modes, views only near the viewport, the paint hook, following the
// document component, and stored forms.
#include "DocumentViewFixture.hpp"
#include "documentview/PageLoads.hpp"

#include "support/Pixels.hpp"

#include <Fmx/StoredForms.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::TDocumentViewFixture;
using TestSupport::UnitsPerPoint;

namespace {

// Letter, landscape, a tall strip, and a page turned by its own /Rotate.
std::string MixedDocument() {
  return TestSupport::MakeDocument({{612, 792, "one", 0, ""},
                                    {842, 595, "two", 0, ""},
                                    {200, 1400, "three", 0, ""},
                                    {612, 792, "four", 90, ""}});
}

// Each page's display size in points, its own /Rotate applied.
const std::vector<std::pair<double, double>> MixedSizes = {
    {612, 792}, {842, 595}, {200, 1400}, {792, 612}};

} // namespace

class DocumentView : public TDocumentViewFixture {};

TEST_F(DocumentView, PagesKeepTheirProportionsAtAnySizeAndInEveryMode) {
  Open(MixedDocument());
  ASSERT_EQ(Pages->GetPageCount(), 4);
  struct TCase {
    float Width, Height;
    TZoomMode Mode;
    TRotation Rotation;
  };
  for (const TCase& Case : {TCase{600, 400, zmFitWidth, ro0}, TCase{90, 700, zmFitWidth, ro0},
                            TCase{900, 60, zmFitPage, ro0}, TCase{333, 777, zmFitPage, ro90},
                            TCase{1500, 200, zmCustom, ro270}, TCase{40, 40, zmFitWidth, ro180}}) {
    Pages->SetBounds(0, 0, Case.Width, Case.Height);
    Pages->SetRotation(Case.Rotation);
    Pages->SetZoomMode(Case.Mode);
    const bool Turned = Case.Rotation == ro90 || Case.Rotation == ro270;
    for (int Page = 1; Page <= 4; ++Page) {
      auto [PageWidth, PageHeight] = MixedSizes[static_cast<size_t>(Page - 1)];
      if (Turned)
        std::swap(PageWidth, PageHeight);
      const Fmx::TRectF Rect = Pages->GetPageRect(Page);
      const double PageScale = Pages->GetZoom() / 100 * UnitsPerPoint;
      // Whole units: each side within a unit of the page's own size.
      EXPECT_NEAR(Rect.Width(), std::max(1.0, PageWidth * PageScale), 1.0)
          << Page << " " << Case.Width;
      EXPECT_NEAR(Rect.Height(), std::max(1.0, PageHeight * PageScale), 1.0)
          << Page << " " << Case.Width;
      if (TFPdfView* View = Pages->GetPageView(Page)) {
        EXPECT_EQ(View->GetBoundsRect(), Rect) << Page;
      }
    }
  }
}

TEST_F(DocumentView, FitModesHoldAcrossResizes) {
  Open(MixedDocument());
  const float Gap = Pages->GetPageGap();
  // Fit width is the default: the widest page (842 points) fills the width.
  EXPECT_EQ(Pages->GetZoomMode(), zmFitWidth);
  EXPECT_NEAR(Pages->GetPageRect(2).Width(), 600 - 2 * Gap, 1);
  ZoomChanges = 0;
  Pages->SetWidth(900);
  EXPECT_NEAR(Pages->GetPageRect(2).Width(), 900 - 2 * Gap, 1);
  EXPECT_EQ(ZoomChanges, 1);

  // Fit page shows the current page whole, whatever the size.
  Pages->GoToPage(3);
  Pages->SetZoomMode(zmFitPage);
  for (const Fmx::TPointF Size : {Fmx::TPointF{900, 400}, Fmx::TPointF{300, 900}}) {
    Pages->SetBounds(0, 0, Size.X, Size.Y);
    const Fmx::TRectF Rect = Pages->GetPageRect(3);
    EXPECT_LE(Rect.Width(), Size.X - 2 * Gap);
    EXPECT_LE(Rect.Height(), Size.Y - 2 * Gap);
    EXPECT_TRUE(std::abs(Rect.Width() - (Size.X - 2 * Gap)) <= 1 ||
                std::abs(Rect.Height() - (Size.Y - 2 * Gap)) <= 1);
    EXPECT_EQ(Pages->GetPageNumber(), 3);
    EXPECT_EQ(ViewportTop(), Rect.Top - Gap);
  }

  // A custom zoom stays; the column stays centred.
  Pages->SetZoom(50);
  Pages->SetWidth(1200);
  EXPECT_EQ(Pages->GetZoomMode(), zmCustom);
  EXPECT_EQ(Pages->GetZoom(), 50);
  const Fmx::TRectF Rect = Pages->GetPageRect(1);
  EXPECT_NEAR(Rect.Left + Rect.Width() / 2, 600, 1);
}

TEST_F(DocumentView, ZoomIsInPercentOfThePhysicalSizeOnA96DpiScreen) {
  TestSupport::TScreenScale Retina(2);
  // Controls read the scale when they are made.
  auto* Scaled = new TFPdfDocumentView(&Form);
  Scaled->SetParent(&Form);
  Scaled->SetBounds(0, 0, 600, 400);
  Pdf->SetFileName(TestSupport::Path16(Dir.Write("doc.pdf", TestSupport::MakeNumberedDocument(2))));
  Pdf->SetActive(true);
  Scaled->SetPdf(Pdf);
  Scaled->SetZoom(100);
  // An inch is 96 logical units, which the screen shows as 192 pixels.
  EXPECT_EQ(Scaled->GetPageRect(1).Width(), 816);
  EXPECT_EQ(Scaled->GetPageRect(1).Height(), 1056);
  EXPECT_EQ(Scaled->GetPageView(1)->GetScreenScale(), 2);

  // The range, and numbers that are none.
  Scaled->SetZoom(0.001);
  EXPECT_EQ(Scaled->GetZoom(), TFPdfDocumentView::MinZoom);
  Scaled->SetZoom(1e9);
  EXPECT_EQ(Scaled->GetZoom(), TFPdfDocumentView::MaxZoom);
  for (double Bad : {std::nan(""), std::numeric_limits<double>::infinity()})
    EXPECT_THROW(Scaled->SetZoom(Bad), EPdfError);
  EXPECT_EQ(Scaled->GetZoom(), TFPdfDocumentView::MaxZoom);
  Scaled->SetZoom(100);
  Scaled->ZoomIn();
  EXPECT_EQ(Scaled->GetZoom(), 110);
  Scaled->ZoomOut();
  Scaled->ZoomOut();
  EXPECT_EQ(Scaled->GetZoom(), 90);
  EXPECT_THROW(Scaled->SetPageGap(-1), EPdfError);
  EXPECT_THROW(Scaled->SetPageGap(NAN), EPdfError);
  EXPECT_THROW(Scaled->SetRotation(static_cast<TRotation>(4)), EPdfError);
  EXPECT_THROW(Scaled->SetZoomMode(static_cast<TZoomMode>(3)), EPdfError);
  Scaled->SetPdf(nullptr);
}

TEST_F(DocumentView, FitPageShowsEvenTheLargestPageWhole) {
  // 14400 points, the largest page there is, in a small control.
  Open(TestSupport::MakeDocument({{14400, 14400, "", 0, ""}}));
  Pages->SetBounds(0, 0, 150, 120);
  Pages->SetZoomMode(zmFitPage);
  const Fmx::TRectF Rect = Pages->GetPageRect(1);
  EXPECT_LT(Pages->GetZoom(), TFPdfDocumentView::MinZoom);
  EXPECT_LE(Rect.Height(), 120 - 2 * Pages->GetPageGap());
  EXPECT_GE(Rect.Height(), 120 - 2 * Pages->GetPageGap() - 1);
}

// Thousands of pages cost what a few do: sizes come from the page tree, and
// the engine loads only the pages near the viewport.
TEST_F(DocumentView, ALongDocumentLoadsOnlyThePagesNearTheViewport) {
  constexpr int Count = 2000;
  const std::string Bytes = TestSupport::MakeNumberedDocument(Count);
  int Loads = TestSupport::PageLoadCount();
  Open(Bytes);
  ASSERT_EQ(Pages->GetPageCount(), Count);
  const std::vector<int> Loaded = LoadedPages();
  ASSERT_FALSE(Loaded.empty());
  EXPECT_EQ(Loaded.front(), 1);
  EXPECT_LE(Loaded.back(), 3);
  EXPECT_EQ(TestSupport::PageLoadCount() - Loads, static_cast<int>(Loaded.size()));

  Loads = TestSupport::PageLoadCount();
  Pages->GoToPage(1500);
  EXPECT_LE(TestSupport::PageLoadCount() - Loads, 4);
  EXPECT_EQ(Pages->GetPageView(1), nullptr);
  for (int Page : LoadedPages())
    EXPECT_NEAR(Page, 1500, 2);
  // Scrolling far keeps as few views, recycled.
  for (int Step = 0; Step < 30; ++Step)
    Pages->SetViewportPosition({0, ViewportTop() + 300});
  EXPECT_LE(Pages->GetContent()->GetChildrenCount(), 16);
  for (int Page : LoadedPages())
    EXPECT_NEAR(Page, Pages->GetPageNumber(), 2);
}

TEST_F(DocumentView, ThePaintHookDrawsOverTheRightPageInItsCoordinates) {
  Open(TestSupport::MakeNumberedDocument(3));
  Pages->SetZoom(75);
  Pages->SetViewportPosition({0, 700});
  std::vector<std::pair<TFPdfView*, int32_t>> Calls;
  Pages->SetOnPaintPage(
      [&](Fmx::TObject* Sender, TFPdfView* View, int32_t Page, Fmx::TCanvas* Canvas) {
        EXPECT_EQ(Sender, Pages);
        Calls.emplace_back(View, Page);
        Canvas->GetFill()->SetColor(Fmx::TAlphaColors::Red);
        Canvas->FillRect({0, 0, 10, 10}, 0, 0, Fmx::AllCorners, 1);
      });
  auto Bitmap = Fmx::PaintForm(Form);
  // Pages 1 and 2 share the viewport.
  ASSERT_EQ(Calls.size(), 2u);
  std::sort(Calls.begin(), Calls.end(),
            [](const auto& A, const auto& B) { return A.second < B.second; });
  for (const auto& [View, Page] : Calls) {
    EXPECT_EQ(View, Pages->GetPageView(Page));
    EXPECT_EQ(View->GetPageNumber(), Page);
  }
  EXPECT_EQ(Calls[0].second, 1);
  EXPECT_EQ(Calls[1].second, 2);
  // Page 2's corner, in form coordinates.
  const Fmx::TPointF Corner = Pages->GetPageView(2)->LocalToAbsolute({2, 2});
  EXPECT_EQ(TestSupport::PixelOf(*Bitmap, static_cast<int>(Corner.X), static_cast<int>(Corner.Y)),
            Fmx::TAlphaColors::Red);
}

TEST_F(DocumentView, FollowsTheComponentOpeningAndClosingItsDocument) {
  Pdf->SetFileName(TestSupport::Path16(Dir.Write("a.pdf", TestSupport::MakeNumberedDocument(3))));
  // Bound before the document opens: nothing to show yet.
  Pages->SetPdf(Pdf);
  EXPECT_EQ(Pages->GetPageCount(), 0);
  EXPECT_EQ(Pages->GetPageNumber(), 0);
  Pdf->SetActive(true);
  Fmx::PaintForm(Form);
  EXPECT_EQ(Pages->GetPageCount(), 3);
  EXPECT_EQ(Pages->GetPageNumber(), 1);
  EXPECT_EQ(LoadedPages().front(), 1);

  // Closed, then opened on another file: the pages follow.
  Pdf->SetActive(false);
  Fmx::PaintForm(Form);
  EXPECT_EQ(Pages->GetPageCount(), 0);
  EXPECT_TRUE(LoadedPages().empty());
  Pdf->SetFileName(TestSupport::Path16(Dir.Write("b.pdf", TestSupport::MakeNumberedDocument(5))));
  Pdf->SetActive(true);
  Pages->GoToPage(5);
  EXPECT_EQ(Pages->GetPageCount(), 5);
  EXPECT_EQ(Pages->GetPageNumber(), 5);
  EXPECT_EQ(Pages->GetPageView(5)->Text(0, 6), u"Page 5");

  // The component going away takes the views with it.
  delete Pdf;
  Pdf = nullptr;
  EXPECT_EQ(Pages->GetPdf(), nullptr);
  EXPECT_EQ(Pages->GetPageCount(), 0);
  EXPECT_EQ(Pages->GetPageView(5), nullptr);
  EXPECT_NO_THROW(Fmx::PaintForm(Form));
}

TEST_F(DocumentView, ADamagedPageIsReportedAndStaysBlank) {
  std::vector<int32_t> Failed;
  Pages->SetOnPageError([&](Fmx::TObject*, int32_t PageNumber, const Fmx::UnicodeString&) {
    Failed.push_back(PageNumber);
  });
  // Small pages: all three are near the viewport.
  Pages->SetZoom(25);
  Open(TestSupport::MakeDocumentWithDamagedPage(3, 2));
  EXPECT_EQ(Failed, (std::vector<int32_t>{2}));
  ASSERT_NE(Pages->GetPageView(2), nullptr);
  EXPECT_FALSE(Pages->GetPageView(2)->GetActive());
  EXPECT_FALSE(Pages->GetPageView(2)->GetHitTest());
  EXPECT_EQ(LoadedPages(), (std::vector<int>{1, 3}));
  EXPECT_NO_THROW(Fmx::PaintForm(Form));
}

TEST_F(DocumentView, StoredFormsKeepItsPropertiesAndShowTheDocument) {
  EXPECT_NE(Fmx::FindClass("TFPdfDocumentView"), nullptr);
  Pdf->SetFileName(TestSupport::Path16(Dir.Write("doc.pdf", TestSupport::MakeNumberedDocument(4))));
  Pdf->SetActive(true);
  Pages->SetPdf(Pdf);
  Pages->SetZoom(150);
  Pages->SetPageGap(4);
  Pages->SetRotation(ro90);
  Pages->SetColor(Fmx::TAlphaColors::Black);
  const std::string Text = Fmx::WriteComponentText(&Form);
  for (const char* Line : {"Pdf = Pdf1", "Zoom = 150", "ZoomMode = zmCustom", "PageGap = 4",
                           "Rotation = ro90", "Color = claBlack"})
    EXPECT_NE(Text.find(Line), std::string::npos) << Line << "\n" << Text;

  Fmx::TForm Copy(nullptr);
  Fmx::ReadComponentText(Text, &Copy);
  TFPdfDocumentView* Read = nullptr;
  for (int Index = 0; Index < Copy.GetComponentCount(); ++Index)
    if (auto* Found = dynamic_cast<TFPdfDocumentView*>(Copy.GetComponent(Index)))
      Read = Found;
  ASSERT_NE(Read, nullptr);
  EXPECT_EQ(Read->GetZoomMode(), zmCustom);
  EXPECT_EQ(Read->GetZoom(), 150);
  EXPECT_EQ(Read->GetPageGap(), 4);
  EXPECT_EQ(Read->GetRotation(), ro90);
  EXPECT_EQ(Read->GetColor(), Fmx::TAlphaColors::Black);
  ASSERT_NE(Read->GetPdf(), nullptr);
  EXPECT_EQ(Read->GetPageCount(), 4);
  EXPECT_EQ(Read->GetPageRect(1).Width(), std::floor(792 * 1.5 * UnitsPerPoint));

  // A fitted zoom is not stored: it follows the size.
  Pages->SetZoomMode(zmFitPage);
  const std::string Fitted = Fmx::WriteComponentText(&Form);
  EXPECT_EQ(Fitted.find("Zoom = "), std::string::npos) << Fitted;
  EXPECT_NE(Fitted.find("ZoomMode = zmFitPage"), std::string::npos) << Fitted;
}
