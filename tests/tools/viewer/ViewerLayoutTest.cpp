// Page layout, zoom and rotation.
#include "ViewerFixture.hpp"

#include "PageLayout.hpp"

#include "support/TextPages.hpp"

#include <cmath>

using namespace FpdfView;
using TestSupport::TViewerFixture;

class ViewerLayout : public TViewerFixture {};

// The layout is traced for an 800-wide viewport. Page 0 is 612 wide, so it starts at (800 - 612) /
// 2 = 94 and ends at 706. Page 1 is 300 wide and starts at 250. Each page sits below a gap, so
// page 1's top is 2 * PageGap + 792. ContentHeight also adds a gap after the last page.
TEST_F(ViewerLayout, PagesFormACentredColumnWithGaps) {
  const std::vector<TPageSize> Sizes = {{612, 792}, {300, 400}};
  const TPageLayout Layout = LayOutPages(Sizes, 1.0f, false, 800);
  ASSERT_EQ(Layout.Pages.size(), 2u);
  EXPECT_EQ(Layout.Pages[0], (Fmx::TRectF{94, PageGap, 706, PageGap + 792}));
  EXPECT_EQ(Layout.Pages[1], (Fmx::TRectF{250, 2 * PageGap + 792, 550, 2 * PageGap + 1192}));
  EXPECT_EQ(Layout.ContentHeight, 3 * PageGap + 1192);
  // Turned, each page is as wide as it was tall; a column wider than the
  // viewport starts at the gap.
  const TPageLayout Turned = LayOutPages(Sizes, 1.0f, true, 500);
  // Turned, page 0 is 792 wide, which is more than the 500 viewport, so it starts at PageGap
  // instead of being centred. ContentWidth is the widest page plus a gap on each side.
  EXPECT_EQ(Turned.Pages[0], (Fmx::TRectF{PageGap, PageGap, PageGap + 792, PageGap + 612}));
  EXPECT_EQ(Turned.ContentWidth, 792 + 2 * PageGap);
  // A y above the first page falls to page 0, and a y far below the last page still gives the last
  // page.
  EXPECT_EQ(PageAtY(Layout, 0), 0);
  EXPECT_EQ(PageAtY(Layout, 800), 0);
  EXPECT_EQ(PageAtY(Layout, 820), 1);
  EXPECT_EQ(PageAtY(Layout, 1e9f), 1);
}

TEST_F(ViewerLayout, ZoomsAreClampedAndStepped) {
  // A NaN zoom falls back to 1.0; values out of range clamp to MinZoom or MaxZoom.
  EXPECT_EQ(ClampZoom(NAN), 1.0f);
  EXPECT_EQ(ClampZoom(9), MaxZoom);
  EXPECT_EQ(ClampZoom(0.01f), MinZoom);
  // From 1.0 one step gives 1.1 up or 0.9 down. From 1.3 the next step up is 1.5, not 1.3 * 1.1.
  // At 4.0 stepping up and at 0.5 stepping down leave the zoom unchanged.
  EXPECT_EQ(StepZoom(1.0f, true), 1.1f);
  EXPECT_EQ(StepZoom(1.0f, false), 0.9f);
  EXPECT_EQ(StepZoom(1.3f, true), 1.5f);
  EXPECT_EQ(StepZoom(4.0f, true), 4.0f);
  EXPECT_EQ(StepZoom(0.5f, false), 0.5f);
  // A NaN or zero side is replaced by 612 for width and 792 for height; a valid 200 is kept.
  EXPECT_EQ(SanePageSize(NAN, 10).Width, 612);
  EXPECT_EQ(SanePageSize(0, 10).Height, 792);
  EXPECT_EQ(SanePageSize(200, 100).Width, 200);
}

TEST_F(ViewerLayout, FitWidthFillsTheViewportAndFitPageShowsAWholePage) {
  Open(TestSupport::MakeNumberedDocument(3));
  const float BoxWidth = Form->GetScrollBox()->GetWidth();
  EXPECT_EQ(Form->GetZoomMode(), TZoomMode::FitWidth);
  // In FitWidth mode the page spans the scroll box less one PageGap on each side, within a pixel.
  EXPECT_NEAR(View(1).GetWidth(), BoxWidth - 2 * PageGap, 1.0f);
  Form->FitPage();
  // FitPage must not overflow the viewport height less two gaps, apart from one pixel of rounding.
  EXPECT_LE(View(1).GetHeight(), Form->GetScrollBox()->GetHeight() - 2 * PageGap + 1);
  EXPECT_NEAR(View(1).GetHeight(), Form->GetScrollBox()->GetHeight() - 2 * PageGap, 1.0f);
  // A fit follows the window.
  Form->FitWidth();
  // The fit mode persists, so widening the client by 200 widens the scroll box by 200 and the page
  // is fitted again.
  Form->SetClientWidth(Form->GetClientWidth() + 200);
  EXPECT_NEAR(View(1).GetWidth(), Form->GetScrollBox()->GetWidth() - 2 * PageGap, 1.0f);
  EXPECT_EQ(Form->GetScrollBox()->GetWidth(), BoxWidth + 200);
}

TEST_F(ViewerLayout, ZoomKeepsThePagePointUnderTheMouse) {
  Open(TestSupport::MakeNumberedDocument(4));
  // Narrower than the page, so that the viewport can move sideways too.
  Form->SetClientWidth(500);
  Form->SetZoom(1.0f);
  Form->GoToPage(2);
  EXPECT_EQ(View(2).GetWidth(), 612);
  EXPECT_EQ(View(2).GetHeight(), 792);
  EXPECT_EQ(Form->GetZoomLabel()->GetText(), u"100%");

  // The page point under device (200, 300) of page 2 is recorded before zooming, so it can be
  // compared afterwards.
  const Fmx::TPointF Mouse = At(2, 200, 300);
  double PageX = 0, PageY = 0;
  ASSERT_TRUE(View(2).DeviceToPage(200, 300, PageX, PageY));
  Form->MouseMove({}, Mouse.X, Mouse.Y);
  bool Handled = false;
  // Each 120-unit notch with Ctrl multiplies the zoom by 1.1, so three notches give 1.1^3 ≈ 1.331.
  Form->MouseWheel({Fmx::ssCtrl}, 3 * 120, Handled);
  EXPECT_TRUE(Handled);
  EXPECT_NEAR(Form->GetZoom(), std::pow(1.1f, 3.0f), 0.001f);

  // The same page point lies under the mouse again.
  const Fmx::TPointF Local = View(2).AbsoluteToLocal(Mouse);
  double AfterX = 0, AfterY = 0;
  ASSERT_TRUE(
      View(2).DeviceToPage(static_cast<int>(Local.X), static_cast<int>(Local.Y), AfterX, AfterY));
  // The tolerance covers truncating the local point to int before converting it back.
  EXPECT_NEAR(AfterX, PageX, 2.0);
  EXPECT_NEAR(AfterY, PageY, 2.0);

  // Keys zoom around the centre, in steps; a plain wheel scrolls instead.
  Form->SetZoom(1.0f);
  // Ctrl+= steps up. Ctrl+minus and Ctrl+numpad subtract each step down, so two presses from 1.1
  // give 1.0 and then 0.9.
  Press(Fmx::vkEqual, {Fmx::ssCtrl});
  EXPECT_FLOAT_EQ(Form->GetZoom(), 1.1f);
  Press(Fmx::vkMinus, {Fmx::ssCtrl});
  Press(Fmx::vkSubtract, {Fmx::ssCtrl});
  EXPECT_FLOAT_EQ(Form->GetZoom(), 0.9f);
  const float Top = Form->GetScrollBox()->GetViewportPosition().Y;
  Handled = false;
  // Without Ctrl a negative wheel delta scrolls the viewport down and leaves the zoom alone.
  Form->MouseWheel({}, -120, Handled);
  EXPECT_GT(Form->GetScrollBox()->GetViewportPosition().Y, Top);
  EXPECT_FLOAT_EQ(Form->GetZoom(), 0.9f);
}

TEST_F(ViewerLayout, RotationTurnsEveryViewAndSwapsItsSides) {
  Open(TestSupport::MakeNumberedDocument(2));
  Form->SetZoom(1.0f);
  // Ctrl+R turns by 90 degrees. Every view takes the same rotation, and at zoom 1 its sides swap
  // to 792 by 612.
  Press(u'R', {Fmx::ssCtrl});
  EXPECT_EQ(Form->GetRotation(), Velmont::FireMonkey::PDFium::ro90);
  for (int Page = 1; Page <= 2; ++Page) {
    EXPECT_EQ(View(Page).GetRotation(), Velmont::FireMonkey::PDFium::ro90);
    EXPECT_EQ(View(Page).GetWidth(), 792);
    EXPECT_EQ(View(Page).GetHeight(), 612);
  }
  // Three more turns complete 360 degrees and return to ro0 with the original width.
  for (int Turn = 0; Turn < 3; ++Turn)
    Form->Rotate();
  EXPECT_EQ(Form->GetRotation(), Velmont::FireMonkey::PDFium::ro0);
  EXPECT_EQ(View(1).GetWidth(), 612);
}
