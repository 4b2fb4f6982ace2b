// Zoom and rotation in the window (the document view has its own tests).
#include "ViewerFixture.hpp"

#include "support/TextPages.hpp"

#include <cmath>

using namespace FpdfView;
using TestSupport::TViewerFixture;

namespace {
// Gap the document view leaves around each page; a fitted page is the scroll box's size less one
// gap on each side, hence the 2 * PageGap below.
constexpr float PageGap = Velmont::FireMonkey::PDFium::TFPdfDocumentView::DefaultPageGap;
} // namespace

class ViewerLayout : public TViewerFixture {};

TEST_F(ViewerLayout, FitWidthFillsTheViewportAndFitPageShowsAWholePage) {
  Open(TestSupport::MakeNumberedDocument(3));
  const float BoxWidth = Form->GetScrollBox()->GetWidth();
  EXPECT_EQ(Form->GetPages().GetZoomMode(), Velmont::FireMonkey::PDFium::zmFitWidth);
  // A freshly opened document is in fit-width mode; the one-unit tolerance allows for rounding of
  // the page's width.
  EXPECT_NEAR(View(1).GetWidth(), BoxWidth - 2 * PageGap, 1.0f);
  Form->GetPages().SetZoomMode(Velmont::FireMonkey::PDFium::zmFitPage);
  // Here the page is bound by the box's height: it must not be taller than the viewport, yet fill
  // it to within a unit.
  EXPECT_LE(View(1).GetHeight(), Form->GetScrollBox()->GetHeight() - 2 * PageGap + 1);
  EXPECT_NEAR(View(1).GetHeight(), Form->GetScrollBox()->GetHeight() - 2 * PageGap, 1.0f);
  // A fit follows the window.
  Form->GetPages().SetZoomMode(Velmont::FireMonkey::PDFium::zmFitWidth);
  // Widening the window by 200 widens the scroll box by exactly 200, and fit width recomputes the
  // page's width from the new box.
  Form->SetClientWidth(Form->GetClientWidth() + 200);
  EXPECT_NEAR(View(1).GetWidth(), Form->GetScrollBox()->GetWidth() - 2 * PageGap, 1.0f);
  EXPECT_EQ(Form->GetScrollBox()->GetWidth(), BoxWidth + 200);
}

TEST_F(ViewerLayout, ZoomKeepsThePagePointUnderTheMouse) {
  Open(TestSupport::MakeNumberedDocument(4));
  // Narrower than the page, so that the viewport can move sideways too.
  Form->SetClientWidth(500);
  Form->GetPages().SetZoom(75);
  Form->GetPages().GoToPage(2);
  // With 100 % meaning page size at 96 dpi, 75 % gives one unit per point: 612 pt × 96 / 72 × 0.75
  // = 612.
  EXPECT_EQ(View(2).GetWidth(), 612);
  EXPECT_EQ(View(2).GetHeight(), 792);
  // The document view's percent: 100 % is a page's size on a 96-dpi screen.
  EXPECT_EQ(Form->GetToolbar().GetZoomLabel()->GetText(), u"75%");

  const Fmx::TPointF Mouse = At(2, 200, 300);
  double PageX = 0, PageY = 0;
  // Records which page point lies under the mouse before zooming, to compare after.
  ASSERT_TRUE(View(2).DeviceToPage(200, 300, PageX, PageY));
  Form->MouseMove({}, Mouse.X, Mouse.Y);
  bool Handled = false;
  // Three wheel notches of 120 with Ctrl, each multiplying the zoom by 1.1: 75 × 1.331 = 99.825.
  Form->MouseWheel({Fmx::ssCtrl}, 3 * 120, Handled);
  EXPECT_TRUE(Handled);
  EXPECT_NEAR(Form->GetPages().GetZoom(), 75 * std::pow(1.1, 3.0), 0.001);

  // The same page point lies under the mouse again.
  const Fmx::TPointF Local = View(2).AbsoluteToLocal(Mouse);
  double AfterX = 0, AfterY = 0;
  ASSERT_TRUE(
      View(2).DeviceToPage(static_cast<int>(Local.X), static_cast<int>(Local.Y), AfterX, AfterY));
  EXPECT_NEAR(AfterX, PageX, 2.0);
  EXPECT_NEAR(AfterY, PageY, 2.0);

  // Keys zoom around the centre, in steps; a plain wheel scrolls instead.
  Form->GetPages().SetZoom(100);
  // Keys step by ten percent here, not by the wheel's factor: 100 → 110, then Ctrl+minus and the
  // keypad's minus give 100 → 90.
  Press(Fmx::vkEqual, {Fmx::ssCtrl});
  EXPECT_DOUBLE_EQ(Form->GetPages().GetZoom(), 110);
  Press(Fmx::vkMinus, {Fmx::ssCtrl});
  Press(Fmx::vkSubtract, {Fmx::ssCtrl});
  EXPECT_DOUBLE_EQ(Form->GetPages().GetZoom(), 90);
  const float Top = Form->GetScrollBox()->GetViewportPosition().Y;
  Handled = false;
  // A negative delta without Ctrl scrolls down, raising the viewport's Y, and leaves the zoom as
  // it was.
  Form->MouseWheel({}, -120, Handled);
  EXPECT_GT(Form->GetScrollBox()->GetViewportPosition().Y, Top);
  EXPECT_DOUBLE_EQ(Form->GetPages().GetZoom(), 90);
}

TEST_F(ViewerLayout, RotationTurnsEveryViewAndSwapsItsSides) {
  Open(TestSupport::MakeNumberedDocument(2));
  Form->GetPages().SetZoom(75);
  // Ctrl+R turns every page a quarter; at 75 % each view's sides swap from 612 × 792 to 792 × 612.
  Press(u'R', {Fmx::ssCtrl});
  EXPECT_EQ(Form->GetPages().GetRotation(), Velmont::FireMonkey::PDFium::ro90);
  for (int Page = 1; Page <= 2; ++Page) {
    EXPECT_EQ(View(Page).GetRotation(), Velmont::FireMonkey::PDFium::ro90);
    EXPECT_EQ(View(Page).GetWidth(), 792);
    EXPECT_EQ(View(Page).GetHeight(), 612);
  }
  // Three more turns by the toolbar button make four quarters in all, back to no rotation.
  for (int Turn = 0; Turn < 3; ++Turn)
    Form->GetToolbar().GetButton(TToolCommand::Rotate)->Click();
  EXPECT_EQ(Form->GetPages().GetRotation(), Velmont::FireMonkey::PDFium::ro0);
  EXPECT_EQ(View(1).GetWidth(), 612);
}
