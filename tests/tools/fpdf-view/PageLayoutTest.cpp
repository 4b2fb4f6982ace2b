// The page column's geometry: where pages go, and the zoom arithmetic.
#include "pages/PageLayout.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace FpdfView;

TEST(ViewerPageLayout, PagesFormACentredColumnWithGaps) {
  const std::vector<TPageSize> Sizes = {{612, 792}, {300, 400}};
  // With zoom 1 in an 800-unit viewport, page one (612 wide) starts at (800-612)/2 = 94 and page
  // two (300 wide) at 250. Vertically each page follows a gap, and a final gap ends the column.
  const TPageLayout Layout = LayOutPages(Sizes, 1.0f, false, 800);
  ASSERT_EQ(Layout.Pages.size(), 2u);
  EXPECT_EQ(Layout.Pages[0], (Fmx::TRectF{94, PageGap, 706, PageGap + 792}));
  EXPECT_EQ(Layout.Pages[1], (Fmx::TRectF{250, 2 * PageGap + 792, 550, 2 * PageGap + 1192}));
  EXPECT_EQ(Layout.ContentHeight, 3 * PageGap + 1192);
  // Turned, each page is as wide as it was tall; a column wider than the
  // viewport starts at the gap.
  const TPageLayout Turned = LayOutPages(Sizes, 1.0f, true, 500);
  // Rotated, the first page is 792 wide, which does not fit in 500, so it starts at PageGap. The
  // content width becomes 792 plus two gaps.
  EXPECT_EQ(Turned.Pages[0], (Fmx::TRectF{PageGap, PageGap, PageGap + 792, PageGap + 612}));
  EXPECT_EQ(Turned.ContentWidth, 792 + 2 * PageGap);
  EXPECT_EQ(PageAtY(Layout, 0), 0);
  // Y=800 still falls on the first page and 820 on the second. A Y far past the content gives the
  // last page.
  EXPECT_EQ(PageAtY(Layout, 800), 0);
  EXPECT_EQ(PageAtY(Layout, 820), 1);
  EXPECT_EQ(PageAtY(Layout, 1e9f), 1);
}

TEST(ViewerPageLayout, ZoomsAreClampedAndStepped) {
  // NaN becomes 1 and values outside the range are clamped. Steps go 1 to 1.1 and 0.9, but 1.3
  // goes to 1.5. At 4.0 going up and 0.5 going down the zoom stays put.
  EXPECT_EQ(ClampZoom(NAN), 1.0f);
  EXPECT_EQ(ClampZoom(9), MaxZoom);
  EXPECT_EQ(ClampZoom(0.01f), MinZoom);
  EXPECT_EQ(StepZoom(1.0f, true), 1.1f);
  EXPECT_EQ(StepZoom(1.0f, false), 0.9f);
  EXPECT_EQ(StepZoom(1.3f, true), 1.5f);
  EXPECT_EQ(StepZoom(4.0f, true), 4.0f);
  EXPECT_EQ(StepZoom(0.5f, false), 0.5f);
  // A NaN or zero width gives the default 612×792 size. Sane sizes pass through unchanged.
  EXPECT_EQ(SanePageSize(NAN, 10).Width, 612);
  EXPECT_EQ(SanePageSize(0, 10).Height, 792);
  EXPECT_EQ(SanePageSize(200, 100).Width, 200);
}

TEST(ViewerPageLayout, TheWheelZoomsByATenthANotchWithinTenNotches) {
  struct TCase {
    int WheelDelta;
    float Notches;
  };
  // 120 wheel units make one notch, and each notch multiplies the zoom by 1.1. A delta of 6000 is
  // 50 notches but is capped at 10, so 2.0 becomes 2.0×1.1^10.
  for (const TCase& Case : {TCase{120, 1}, TCase{-120, -1}, TCase{360, 3}, TCase{60, 0.5f},
                            TCase{0, 0}, TCase{120 * 50, 10}, TCase{-120 * 50, -10}})
    EXPECT_FLOAT_EQ(WheelZoom(2.0f, Case.WheelDelta), 2.0f * std::pow(1.1f, Case.Notches))
        << Case.WheelDelta;
}
