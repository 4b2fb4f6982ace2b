// The page navigator over a scroll box made by the test: the views and their
// layout, which page is current, going to pages and points, zoom modes and
// rotation.
#include "pages/PageNavigator.hpp"

#include "PartFixture.hpp"

#include <cmath>

using namespace FpdfView;

class ViewerPageNavigator : public TestSupport::TPartFixture {
protected:
  ViewerPageNavigator() {
    Box.SetBounds(0, 0, 700, 500);
    Navigator.SetOnChange([this](Fmx::TObject*) { ++Changes; });
    Navigator.SetOnViewCreated(
        [this](Fmx::TObject*, TPageView& View) { Created.push_back(&View); });
  }
  ~ViewerPageNavigator() override { Navigator.SetPdf(nullptr); }

  // Opens a document of Count letter-size pages at 100 %.
  void Show(int Count) {
    Pdf = OpenPdf(TestSupport::MakeNumberedDocument(Count));
    Navigator.SetPdf(Pdf.get());
    Navigator.SetZoom(1.0f);
  }
  float ViewportTop() const { return Navigator.GetViewportPosition().Y; }
  const Fmx::TRectF& PageRect(int Page) const {
    return Navigator.GetLayout().Pages[static_cast<size_t>(Page - 1)];
  }

  std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdf> Pdf;
  Fmx::TScrollBox Box{nullptr};
  TPageNavigator Navigator{Box};
  int Changes = 0;
  std::vector<TPageView*> Created;
};

TEST_F(ViewerPageNavigator, LaysOutEveryPageAndShowsViewsForThoseNearTheViewport) {
  EXPECT_EQ(Navigator.GetCurrentPage(), 0);
  Pdf = OpenPdf(TestSupport::MakeNumberedDocument(4));
  Navigator.SetPdf(Pdf.get());
  ASSERT_EQ(Navigator.GetPageCount(), 4);
  ASSERT_EQ(Navigator.GetLayout().Pages.size(), 4u);
  EXPECT_GT(Changes, 0);
  EXPECT_EQ(Navigator.GetCurrentPage(), 1);
  EXPECT_EQ(ViewportTop(), 0);
  // The width fits at first: pages of about 875 units, and views for those
  // within a screen (500 units) of the viewport, 1 and 2.
  EXPECT_EQ(Navigator.GetZoomMode(), TZoomMode::FitWidth);
  EXPECT_FLOAT_EQ(Navigator.GetZoom(), (700 - 2 * PageGap) / 612);
  ASSERT_EQ(Created.size(), 2u);
  for (int Page = 1; Page <= 4; ++Page) {
    TPageView* View = Navigator.GetPageView(Page - 1);
    if (Page > 2) {
      EXPECT_EQ(View, nullptr) << Page;
      continue;
    }
    ASSERT_NE(View, nullptr) << Page;
    EXPECT_EQ(View, Created[static_cast<size_t>(Page - 1)]);
    EXPECT_EQ(View->GetPageNumber(), Page);
    EXPECT_EQ(View->GetPdf(), Pdf.get());
    EXPECT_EQ(View->GetBoundsRect(), PageRect(Page));
  }
  EXPECT_EQ(Navigator.GetPageView(4), nullptr);
  EXPECT_EQ(Navigator.GetPageView(-1), nullptr);
  // The content is as large as the whole column.
  EXPECT_EQ(Box.GetContentSize().Y, Navigator.GetLayout().ContentHeight);

  // At the end, pages 3 and 4 are shown by the views pages 1 and 2 had.
  Navigator.GoToEnd();
  EXPECT_EQ(Created.size(), 2u);
  EXPECT_EQ(Navigator.GetPageView(0), nullptr);
  for (int Page : {3, 4}) {
    TPageView* View = Navigator.GetPageView(Page - 1);
    ASSERT_NE(View, nullptr) << Page;
    EXPECT_EQ(View->GetPageNumber(), Page);
    EXPECT_TRUE(View->GetActive());
    EXPECT_TRUE(View->GetVisible());
    EXPECT_EQ(View->GetBoundsRect(), PageRect(Page));
  }
  EXPECT_EQ(Navigator.GetLoadedPages(), (std::vector<int>{3, 4}));

  Changes = 0;
  Navigator.SetPdf(nullptr);
  EXPECT_EQ(Navigator.GetPageCount(), 0);
  EXPECT_EQ(Navigator.GetCurrentPage(), 0);
  EXPECT_EQ(Changes, 1);
  EXPECT_EQ(Navigator.GetBackground()->GetWidth(), 0);
  // The views went with the document: only the background is left.
  EXPECT_EQ(Box.GetContent()->GetChildrenCount(), 1);
  // Without pages, going anywhere does nothing.
  Navigator.GoToPage(1);
  EXPECT_EQ(Navigator.GetCurrentPage(), 0);
}

TEST_F(ViewerPageNavigator, GoingToPagesLoadsOnlyThePagesNearTheViewport) {
  Show(12);
  Navigator.GoToPage(6);
  EXPECT_EQ(Navigator.GetCurrentPage(), 6);
  EXPECT_EQ(ViewportTop(), PageRect(6).Top - PageGap);
  // A screen (500 units) above and below: pages 5 to 7.
  EXPECT_EQ(Navigator.GetLoadedPages(), (std::vector<int>{5, 6, 7}));
  EXPECT_EQ(Navigator.GetPageView(0), nullptr);
  EXPECT_TRUE(Navigator.GetPageView(5)->GetHitTest());

  for (int Page : {0, 13, -1}) {
    Navigator.GoToPage(Page);
    EXPECT_EQ(Navigator.GetCurrentPage(), 6) << Page;
  }
  Navigator.GoToPage(1);
  Navigator.GoToEnd();
  EXPECT_EQ(Navigator.GetCurrentPage(), 12);
  EXPECT_EQ(ViewportTop(), Navigator.GetLayout().ContentHeight - Box.GetHeight());
  EXPECT_EQ(Navigator.GetLoadedPages().back(), 12);

  // Near the end the viewport cannot reach a small page's top; the page is
  // still the current one.
  Navigator.SetZoom(0.5f);
  Navigator.GoToPage(1);
  Navigator.GoToPage(12);
  EXPECT_EQ(Navigator.GetCurrentPage(), 12);
  EXPECT_LT(ViewportTop(), PageRect(12).Top - PageGap);
}

TEST_F(ViewerPageNavigator, ScrollingMakesThePageAtAThirdOfTheViewportCurrent) {
  Show(5);
  struct TCase {
    float Top;
    int Page;
  };
  // A third of 500 is about 167 units below the viewport's top.
  for (const TCase& Case : {TCase{0, 1}, TCase{PageRect(2).Top - 200, 1},
                            TCase{PageRect(2).Top - 160, 2}, TCase{PageRect(4).Top, 4}}) {
    Navigator.ScrollTo(0, Case.Top);
    EXPECT_EQ(Navigator.GetCurrentPage(), Case.Page) << Case.Top;
  }
  const float Top = ViewportTop();
  Navigator.ScrollBy(0, NAN);
  Navigator.ScrollTo(INFINITY, 0);
  EXPECT_EQ(ViewportTop(), Top);
  // Scroll positions are whole units.
  Navigator.ScrollBy(0, 10.4f);
  EXPECT_EQ(ViewportTop(), Top + 10);
}

TEST_F(ViewerPageNavigator, GoToPagePointBringsThePointToTheUpperQuarter) {
  Show(3);
  Navigator.GoToPagePoint(2, 300, 500);
  EXPECT_EQ(Navigator.GetCurrentPage(), 2);
  // Page point (300, 500) lies 292 units below the page's top.
  EXPECT_NEAR(ViewportTop(), PageRect(2).Top + 292 - Box.GetHeight() / 4, 1);
  // The point is in view sideways already; the viewport stays there.
  EXPECT_EQ(Navigator.GetViewportPosition().X, 0);
  // A point no page has goes to the page's top.
  Navigator.GoToPagePoint(3, NAN, 100);
  EXPECT_EQ(Navigator.GetCurrentPage(), 3);
  EXPECT_EQ(ViewportTop(), std::min(PageRect(3).Top - PageGap,
                                    Navigator.GetLayout().ContentHeight - Box.GetHeight()));
}

TEST_F(ViewerPageNavigator, ZoomModesFollowTheBoxAndRotationKeepsThePage) {
  Show(3);
  Navigator.GoToPage(2);
  Navigator.FitPage();
  EXPECT_EQ(Navigator.GetZoomMode(), TZoomMode::FitPage);
  EXPECT_NEAR(PageRect(2).Height(), 500 - 2 * PageGap, 1);
  EXPECT_EQ(Navigator.GetCurrentPage(), 2);

  // A custom zoom stays when the box changes size; a fit follows it.
  Navigator.SetZoom(1.0f);
  Box.SetWidth(900);
  Navigator.ViewportResized();
  EXPECT_EQ(Navigator.GetZoom(), 1.0f);
  EXPECT_EQ(PageRect(1).Left, std::floor((900 - 612) / 2.0f));
  Navigator.FitWidth();
  Box.SetWidth(400);
  Navigator.ViewportResized();
  EXPECT_NEAR(PageRect(1).Width(), 400 - 2 * PageGap, 1);

  // Zoom steps and bounds.
  Navigator.SetZoom(1.0f);
  Navigator.ZoomIn();
  EXPECT_FLOAT_EQ(Navigator.GetZoom(), 1.1f);
  Navigator.SetZoom(100);
  EXPECT_EQ(Navigator.GetZoom(), MaxZoom);

  Navigator.SetZoom(1.0f);
  Navigator.GoToPage(3);
  Navigator.Rotate();
  EXPECT_EQ(Navigator.GetRotation(), Velmont::FireMonkey::PDFium::ro90);
  EXPECT_EQ(Navigator.GetCurrentPage(), 3);
  EXPECT_EQ(Navigator.GetPageView(2)->GetRotation(), Velmont::FireMonkey::PDFium::ro90);
  EXPECT_EQ(PageRect(1).Width(), 792);
  EXPECT_EQ(PageRect(1).Height(), 612);
  // A view that waited for a page while the display turned shows it turned.
  Navigator.GoToPage(1);
  EXPECT_EQ(Navigator.GetPageView(0)->GetRotation(), Velmont::FireMonkey::PDFium::ro90);
}
