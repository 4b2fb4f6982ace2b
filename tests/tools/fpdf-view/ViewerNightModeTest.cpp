// Night mode: Ctrl+I draws the pages' text and lines light on a dark sheet,
// and again gives them back their own colours.
#include "ViewerFixture.hpp"

#include <algorithm>

using namespace FpdfView;
using TestSupport::Green;
using TestSupport::PixelOf;
using TestSupport::Red;
using TestSupport::TViewerFixture;

class ViewerNightMode : public TViewerFixture {};

TEST_F(ViewerNightMode, CtrlITurnsItOnAndOff) {
  // One page whose content fills the rectangle from 100,100 to 500,700 with black, so the page's
  // centre is black by day.
  Open(TestSupport::MakeDocument({{612, 792, "", 0, "0 0 0 rg 100 100 400 600 re f"}}));
  const auto CentreOfPage = [this] {
    std::unique_ptr<Fmx::TBitmap> Image;
    PaintedPages(&Image);
    const Fmx::TRectF Page = View(1).GetAbsoluteRect();
    // The sample is kept 10 units above the box's bottom, so it stays on screen when the page runs
    // past the viewport.
    return PixelOf(*Image, static_cast<int>(Page.Left + Page.Width() / 2),
                   static_cast<int>(std::min(Page.Top + Page.Height() / 2,
                                             Form->GetScrollBox()->GetHeight() - 10)));
  };
  const Fmx::TAlphaColor Day = CentreOfPage();
  EXPECT_EQ(Day, Fmx::TAlphaColors::Black);

  Press(u'I', Fmx::TShiftState{Fmx::ssCtrl});
  EXPECT_TRUE(Form->GetNightMode());
  const Fmx::TAlphaColor Night = CentreOfPage();
  // The black fill turns light: red and green both above 0xA0.
  EXPECT_GT(Red(Night), 0xA0);
  EXPECT_GT(Green(Night), 0xA0);

  Press(u'I', Fmx::TShiftState{Fmx::ssCtrl});
  EXPECT_FALSE(Form->GetNightMode());
  // Turning night mode off again gives back exactly the day colour.
  EXPECT_EQ(CentreOfPage(), Day);
}
