// The page column's geometry: where pages go, which page is where, fitting,
// and the zoom steps.
#include "documentview/PageColumn.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace Velmont::FireMonkey::PDFium::Detail;

TEST(DocumentViewPageColumn, PagesFormACentredColumnWithGaps) {
  TPageColumn Column;
  Column.SetSizes({{612, 792}, {300, 400}});
  Column.LayOut(1, false, 800, 12);
  ASSERT_TRUE(Column.IsLaidOut());
  EXPECT_EQ(Column.GetPage(0), (Fmx::TRectF{94, 12, 706, 12 + 792}));
  EXPECT_EQ(Column.GetPage(1), (Fmx::TRectF{250, 2 * 12 + 792, 550, 2 * 12 + 1192}));
  EXPECT_EQ(Column.GetContentHeight(), 3 * 12 + 1192);
  // Turned, each page is as wide as it was tall; a column wider than the
  // viewport starts at the gap. Sizes are whole units, at least one.
  Column.LayOut(0.5, true, 300, 12);
  EXPECT_EQ(Column.GetPage(0), (Fmx::TRectF{12, 12, 12 + 396, 12 + 306}));
  EXPECT_EQ(Column.GetContentWidth(), 396 + 24);
  Column.LayOut(0.0001, false, 300, 0);
  EXPECT_EQ(Column.GetPage(1).Width(), 1);
  Column.SetSizes({});
  EXPECT_EQ(Column.PageAtY(0), -1);
  EXPECT_EQ(Column.MostVisiblePage({0, 0, 100, 100}), -1);
}

TEST(DocumentViewPageColumn, FindsPagesByHeightAndByWhatFillsAViewport) {
  TPageColumn Column;
  Column.SetSizes({{612, 792}, {300, 400}, {612, 792}});
  Column.LayOut(1, false, 800, 12);
  // Page 1 spans 12 .. 804, page 2 816 .. 1216, page 3 1228 .. 2020.
  EXPECT_EQ(Column.PageAtY(0), 0);
  EXPECT_EQ(Column.PageAtY(810), 0);
  EXPECT_EQ(Column.PageAtY(820), 1);
  EXPECT_EQ(Column.PageAtY(1e9f), 2);
  struct TCase {
    float Top, Bottom;
    int Page;
  };
  // By area: a wide page fills more than a narrow one of more rows.
  for (const TCase& Case : {TCase{0, 400, 0}, TCase{600, 1000, 0}, TCase{700, 1100, 1},
                            TCase{700, 1300, 1}, TCase{1100, 1500, 2}, TCase{3000, 3400, -1}})
    EXPECT_EQ(Column.MostVisiblePage({0, Case.Top, 800, Case.Bottom}), Case.Page) << Case.Top;
  EXPECT_EQ(Column.PagesBetween(800, 1230), (std::pair<int32_t, int32_t>{0, 2}));
  EXPECT_EQ(Column.PagesBetween(805, 815), (std::pair<int32_t, int32_t>{1, 0}));
}

TEST(DocumentViewPageColumn, FitScalesLeaveTheGapsAround) {
  TPageColumn Column;
  Column.SetSizes({{612, 792}, {842, 595}});
  EXPECT_DOUBLE_EQ(Column.FitWidthScale(false, 866, 12), 1);
  EXPECT_DOUBLE_EQ(Column.FitWidthScale(true, 816, 12), 1);
  EXPECT_DOUBLE_EQ(Column.FitPageScale(0, false, 1000, 816, 12), 1);
  EXPECT_DOUBLE_EQ(Column.FitPageScale(1, false, 866, 2000, 12), 1);
  EXPECT_EQ(Column.FitPageScale(2, false, 866, 2000, 12), 0);
  EXPECT_EQ(Column.FitWidthScale(false, 10, 12), 0);
}

TEST(DocumentViewPageColumn, ZoomStepsAndSanePageSizes) {
  EXPECT_EQ(StepZoom(100, true), 110);
  EXPECT_EQ(StepZoom(100, false), 90);
  EXPECT_EQ(StepZoom(130, true), 150);
  EXPECT_EQ(StepZoom(149.9, true), 200);
  EXPECT_EQ(StepZoom(6400, true), 6400);
  EXPECT_EQ(StepZoom(1, false), 1);
  EXPECT_EQ(SanePageSize(NAN, 10).Width, 612);
  EXPECT_EQ(SanePageSize(0, 10).Height, 792);
  EXPECT_EQ(SanePageSize(14401, 10).Width, 612);
  EXPECT_EQ(SanePageSize(200, 100).Width, 200);
}
