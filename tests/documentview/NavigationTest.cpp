// TFPdfDocumentView: the current page, going to pages and destinations, and
// the history of those jumps.
#include "DocumentViewFixture.hpp"

#include <algorithm>
#include <cmath>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::TDocumentViewFixture;

class DocumentViewNavigation : public TDocumentViewFixture {
protected:
  // Letter-size pages at 75 %: one point is one unit, a page 612 by 792.
  void Show(int Count) {
    Open(TestSupport::MakeNumberedDocument(Count));
    Pages->SetZoom(75);
    PageChanges = 0;
  }
  float Gap() const { return Pages->GetPageGap(); }
};

TEST_F(DocumentViewNavigation, TheCurrentPageIsTheOneThatFillsMostOfTheViewport) {
  Show(5);
  EXPECT_EQ(Pages->GetPageNumber(), 1);
  struct TCase {
    float Top;
    int Page;
  };
  // The viewport is 400 units high.
  const float Second = Pages->GetPageRect(2).Top;
  for (const TCase& Case : {TCase{Second - 250, 1}, TCase{Second - 150, 2}, TCase{Second + 100, 2},
                            TCase{Pages->GetPageRect(4).Top, 4}, TCase{0, 1}}) {
    Pages->SetViewportPosition({0, Case.Top});
    EXPECT_EQ(Pages->GetPageNumber(), Case.Page) << Case.Top;
  }
  EXPECT_EQ(PageChanges, 3);

  // The wheel scrolls the box like any other move of its viewport.
  for (int Notch = 0; Notch < 20; ++Notch) {
    bool Handled = false;
    Pages->MouseWheel({}, -120, Handled);
    EXPECT_TRUE(Handled);
  }
  EXPECT_EQ(ViewportTop(), 20 * Fmx::TScrollBox::WheelStep);
  EXPECT_EQ(Pages->GetPageNumber(), 2);
  EXPECT_NE(Pages->GetPageView(2), nullptr);
}

TEST_F(DocumentViewNavigation, GoingToAPageShowsItsTopAndMakesItCurrent) {
  Show(12);
  Pages->GoToPage(6);
  EXPECT_EQ(Pages->GetPageNumber(), 6);
  EXPECT_EQ(PageChanges, 1);
  EXPECT_EQ(ViewportTop(), Pages->GetPageRect(6).Top - Gap());
  ASSERT_NE(Pages->GetPageView(6), nullptr);
  EXPECT_TRUE(Pages->GetPageView(6)->GetActive());
  EXPECT_EQ(Pages->GetPageView(1), nullptr);
  for (int Page : {0, 13, -1}) {
    Pages->GoToPage(Page);
    EXPECT_EQ(Pages->GetPageNumber(), 6) << Page;
  }
  // Near the end the viewport cannot reach the page's top; the page asked
  // for is current all the same.
  Pages->SetZoom(25);
  Pages->GoToPage(12);
  EXPECT_EQ(Pages->GetPageNumber(), 12);
  EXPECT_LT(ViewportTop(), Pages->GetPageRect(12).Top - Gap());
}

TEST_F(DocumentViewNavigation, ADestinationGoesToTheTopOfTheViewport) {
  Show(3);
  Pages->SetWidth(300);
  struct TCase {
    double X, Y;
    float Top, Left;
  };
  const Fmx::TRectF Page = Pages->GetPageRect(2);
  // Point (400, 500) lies 292 units below the page's top and out of view
  // sideways; a NaN leaves its direction at the page's top or where it is.
  // The viewport goes no further right than the content.
  const float Right = Pages->GetContentSize().X - Pages->GetWidth();
  // A point beyond the page goes to its edge.
  for (const TCase& Case : {TCase{100, 500, Page.Top + 292, 0},
                            TCase{400, 500, Page.Top + 292, std::min(Page.Left + 400, Right)},
                            TCase{NAN, 700, Page.Top + 92, 0}, TCase{100, NAN, Page.Top - Gap(), 0},
                            TCase{100, -50, Page.Bottom, 0}}) {
    Pages->SetViewportPosition({0, 0});
    Pages->GoToDestination(2, Case.X, Case.Y);
    EXPECT_EQ(Pages->GetPageNumber(), 2);
    EXPECT_EQ(ViewportTop(), Case.Top) << Case.X << " " << Case.Y;
    EXPECT_EQ(Pages->GetViewportPosition().X, Case.Left) << Case.X << " " << Case.Y;
  }
  Pages->GoToDestination(9, 0, 0);
  EXPECT_EQ(Pages->GetPageNumber(), 2);
}

TEST_F(DocumentViewNavigation, JumpsAreRecordedForBackAndForward) {
  Show(10);
  EXPECT_FALSE(Pages->GetCanGoBack());
  EXPECT_FALSE(Pages->GetCanGoForward());
  // The reader scrolls a little into page 2, then follows a link.
  Pages->SetViewportPosition({0, Pages->GetPageRect(2).Top + 100});
  const float Before = ViewportTop();
  Pages->GoToDestination(7, 0, 400);
  const float There = ViewportTop();
  Pages->GoToPage(9);
  EXPECT_TRUE(Pages->GetCanGoBack());

  Pages->GoBack();
  EXPECT_EQ(ViewportTop(), There);
  EXPECT_EQ(Pages->GetPageNumber(), 7);
  EXPECT_TRUE(Pages->GetCanGoForward());
  Pages->GoBack();
  EXPECT_EQ(ViewportTop(), Before);
  EXPECT_EQ(Pages->GetPageNumber(), 2);
  EXPECT_FALSE(Pages->GetCanGoBack());
  Pages->GoBack();
  EXPECT_EQ(ViewportTop(), Before);

  // Where the reader was holds at another zoom, a page's fraction.
  Pages->SetZoom(150);
  Pages->GoForward();
  EXPECT_EQ(Pages->GetPageNumber(), 7);
  EXPECT_NEAR(ViewportTop(), Pages->GetPageRect(7).Top + (792 - 400) * 2, 1);
  Pages->GoForward();
  EXPECT_EQ(Pages->GetPageNumber(), 9);
  EXPECT_FALSE(Pages->GetCanGoForward());

  // A new jump forgets the way forward; scrolling is no jump.
  Pages->GoBack();
  Pages->SetViewportPosition({0, 0});
  EXPECT_TRUE(Pages->GetCanGoForward());
  Pages->GoToPage(3);
  EXPECT_FALSE(Pages->GetCanGoForward());
  // Another document starts a history of its own.
  Pages->SetPdf(nullptr);
  EXPECT_FALSE(Pages->GetCanGoBack());
}

TEST_F(DocumentViewNavigation, RotationAndZoomStayOnThePage) {
  Show(4);
  Pages->GoToPage(3);
  Pages->SetRotation(ro90);
  EXPECT_EQ(Pages->GetPageNumber(), 3);
  EXPECT_EQ(ViewportTop(), Pages->GetPageRect(3).Top - Gap());
  EXPECT_EQ(Pages->GetPageRect(3).Width(), 792);
  EXPECT_EQ(Pages->GetPageView(3)->GetRotation(), ro90);
  // A view that waited for a page while the display turned shows it turned.
  Pages->GoToPage(1);
  EXPECT_EQ(Pages->GetPageView(1)->GetRotation(), ro90);

  // Zooming keeps the page point at the centre, or under the anchor.
  Pages->SetRotation(ro0);
  Pages->GoToPage(2);
  const Fmx::TRectF Before = Pages->GetPageRect(2);
  const float Fraction = (ViewportTop() + 100 - Before.Top) / Before.Height();
  Pages->SetZoomAt(150, {50, 100});
  const Fmx::TRectF After = Pages->GetPageRect(2);
  EXPECT_NEAR((ViewportTop() + 100 - After.Top) / After.Height(), Fraction, 0.01);
  EXPECT_THROW(Pages->SetZoomAt(100, {NAN, 0}), EPdfError);
}
