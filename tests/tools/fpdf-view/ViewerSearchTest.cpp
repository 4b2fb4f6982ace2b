// Search: every match highlighted, the current one stronger, Enter and F3
// moving across pages.
#include "ViewerFixture.hpp"

#include "support/TextPages.hpp"

using namespace FpdfView;
using TestSupport::TViewerFixture;

namespace {

// The highlight colours over white paper.
bool IsCurrentMatch(Fmx::TAlphaColor Color) {
  using namespace TestSupport;
  return Red(Color) >= 230 && Green(Color) >= 150 && Green(Color) <= 200 && Blue(Color) >= 80 &&
         Blue(Color) <= 125;
}

bool IsOtherMatch(Fmx::TAlphaColor Color) {
  using namespace TestSupport;
  return Red(Color) >= 240 && Green(Color) >= 230 && Blue(Color) >= 130 && Blue(Color) <= 175;
}

} // namespace

class ViewerSearch : public TViewerFixture {
protected:
  void SetUp() override {
    Open(TestSupport::MakeTextDocument(
        {{"nothing to see"}, {"find the needle here"}, {"one more needle", "needle again"}}));
    Form->GetNavigator().SetZoom(1.0f);
  }

  // The first rectangle of the current match: its page, and where it is
  // on the page view.
  std::pair<int, Fmx::TRect> CurrentMatchRect() {
    const TMatch* Match = Form->GetSearch().GetCurrent();
    EXPECT_NE(Match, nullptr);
    if (!Match)
      return {};
    TPageView& Page = View(Match->Page + 1);
    EXPECT_GT(Page.RectangleCount(Match->Start, Match->Count), 0);
    return {Match->Page + 1, Page.GetRectangle(0)};
  }
  // Such a rectangle where it is in the form now.
  Fmx::TRectF OnForm(const std::pair<int, Fmx::TRect>& Match) {
    const Fmx::TRect& Rect = Match.second;
    const Fmx::TPointF TopLeft =
        View(Match.first)
            .LocalToAbsolute({static_cast<float>(Rect.Left), static_cast<float>(Rect.Top)});
    return {TopLeft.X, TopLeft.Y, TopLeft.X + static_cast<float>(Rect.Width()),
            TopLeft.Y + static_cast<float>(Rect.Height())};
  }
};

TEST_F(ViewerSearch, HighlightsTheCurrentMatchAndStepsAcrossPages) {
  Press(u'F', {Fmx::ssCtrl});
  ASSERT_EQ(Form->GetFocused(), Form->GetToolbar().GetSearchBox());
  Type(u"needle");
  Press(Fmx::vkReturn);
  EXPECT_EQ(Form->GetSearch().CountAll(), 3);
  EXPECT_EQ(Form->GetNavigator().GetCurrentPage(), 2);
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"match 1 of 3"), std::u16string::npos)
      << Fmx::ToUtf8(Form->GetStatusLine().GetText());

  const Fmx::TRectF Rect = OnForm(CurrentMatchRect());
  ASSERT_FALSE(Rect.IsEmpty());
  auto Bitmap = Fmx::PaintForm(*Form);
  const int Area = static_cast<int>(Rect.Width() * Rect.Height());
  EXPECT_GT(CountPixels(*Bitmap, Rect, IsCurrentMatch), Area / 3);

  // Enter again: the next match, on the next page; the one before it there
  // is highlighted in the lighter colour.
  Press(Fmx::vkReturn);
  EXPECT_EQ(Form->GetNavigator().GetCurrentPage(), 3);
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"match 2 of 3"), std::u16string::npos);
  Press(0x72);
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"match 3 of 3"), std::u16string::npos);
  const auto ThirdMatch = CurrentMatchRect();
  Press(Fmx::vkReturn, {Fmx::ssShift});
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"match 2 of 3"), std::u16string::npos);
  Bitmap = Fmx::PaintForm(*Form);
  const Fmx::TRectF Third = OnForm(ThirdMatch);
  EXPECT_GT(CountPixels(*Bitmap, Third, IsOtherMatch),
            static_cast<int>(Third.Width() * Third.Height()) / 3);
  EXPECT_EQ(CountPixels(*Bitmap, Third, IsCurrentMatch), 0);

  // F3 wraps around to the first.
  Press(0x72);
  Press(0x72);
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"match 1 of 3"), std::u16string::npos);
  EXPECT_EQ(Form->GetNavigator().GetCurrentPage(), 2);

  Press(Fmx::vkEscape);
  EXPECT_EQ(Form->GetFocused(), nullptr);
}

TEST_F(ViewerSearch, SaysSoWhenNothingMatches) {
  EXPECT_EQ(Form->Search(u"haystack"), 0);
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"No matches"), std::u16string::npos);
  EXPECT_FALSE(Form->NextMatch());
  EXPECT_EQ(Form->GetNavigator().GetCurrentPage(), 1);
  // A new document forgets the search.
  Open(TestSupport::MakeNumberedDocument(2), "other.pdf");
  EXPECT_FALSE(Form->GetSearch().IsActive());
}
