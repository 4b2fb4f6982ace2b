// Search: every match highlighted, the current one stronger, Enter and F3
// moving across pages; a long search leaving the window to its events.
#include "ViewerFixture.hpp"

#include "support/TextPages.hpp"

#include <functional>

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
    Form->GetPages().SetZoom(75);
  }

  // Serves the application's messages, as the window's loop does, until the
  // search has searched every page.
  void FinishSearch() {
    Fmx::TTestClock Clock;
    for (int Turn = 0; Turn < 10'000 && Form->GetSearch().IsRunning(); ++Turn) {
      Clock.Advance(1);
      Fmx::Application().ProcessMessages();
    }
    ASSERT_FALSE(Form->GetSearch().IsRunning());
  }
  static Fmx::TPointF CentreOfControl(const Fmx::TControl& Control) {
    return Control.LocalToAbsolute({Control.GetWidth() / 2, Control.GetHeight() / 2});
  }
  bool StatusSays(const std::u16string& Text) const {
    return Form->GetStatusLine().GetText().find(Text) != std::u16string::npos;
  }

  // The first rectangle of the current match: its page, and where it is
  // on the page view.
  std::pair<int, Fmx::TRect> CurrentMatchRect() {
    const TMatch* Match = Form->GetSearch().GetCurrent();
    EXPECT_NE(Match, nullptr);
    if (!Match)
      return {};
    Velmont::FireMonkey::PDFium::TFPdfView& Page = View(Match->Page + 1);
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
  FinishSearch();
  EXPECT_EQ(Form->GetSearch().CountAll(), 3);
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 2);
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
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 3);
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
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 2);

  Press(Fmx::vkEscape);
  EXPECT_EQ(Form->GetFocused(), nullptr);
}

TEST_F(ViewerSearch, SaysSoWhenNothingMatches) {
  Form->Search(u"haystack");
  FinishSearch();
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"No matches"), std::u16string::npos);
  EXPECT_FALSE(Form->NextMatch());
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 1);
  // A new document forgets the search.
  Open(TestSupport::MakeNumberedDocument(2), "other.pdf");
  EXPECT_FALSE(Form->GetSearch().IsActive());
}

// The search of a long document returns to the loop after each slice of
// pages, shows its progress, goes to the first match as soon as it is
// found, and stops for a new search or when the document closes.
TEST_F(ViewerSearch, ALongSearchLeavesTheWindowToItsEvents) {
  std::vector<std::vector<std::string>> Pages(300, {"hay"});
  Pages[149] = {"a needle"};
  Open(TestSupport::MakeTextDocument(Pages), "long.pdf");
  Form->GetSearch().SetSliceTime(0);
  Fmx::TTestClock Clock;
  auto Turn = [&] {
    Clock.Advance(1);
    Fmx::Application().ProcessMessages();
  };

  Form->Search(u"needle");
  EXPECT_TRUE(Form->GetSearch().IsRunning());
  EXPECT_TRUE(StatusSays(u"Searching\u2026 page 1 of 300"))
      << Fmx::ToUtf8(Form->GetStatusLine().GetText());
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 1);
  for (int Slice = 0; Slice < 150 && !Form->GetSearch().GetCurrent(); ++Slice)
    Turn();
  // Page 150 is shown while the rest is still being searched.
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 150);
  EXPECT_TRUE(Form->GetSearch().IsRunning());
  EXPECT_TRUE(StatusSays(u"page 150 of 300, 1 match so far"))
      << Fmx::ToUtf8(Form->GetStatusLine().GetText());
  // The reader moves on; the search does not pull the view back.
  Form->GetPages().GoToPage(3);
  Turn();
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 3);
  FinishSearch();
  EXPECT_TRUE(StatusSays(u"match 1 of 1")) << Fmx::ToUtf8(Form->GetStatusLine().GetText());

  // A new search replaces the running one, which does no more.
  Form->Search(u"hay");
  ASSERT_TRUE(Form->GetSearch().IsRunning());
  Form->Search(u"straw");
  Turn();
  EXPECT_EQ(Form->GetSearch().GetText(), u"straw");
  EXPECT_EQ(Form->GetSearch().CountFound(), 0);
  FinishSearch();
  EXPECT_TRUE(StatusSays(u"No matches"));

  // Closing the document stops the search.
  Form->Search(u"hay");
  ASSERT_TRUE(Form->GetSearch().IsRunning());
  Form->CloseDocument();
  EXPECT_FALSE(Form->GetSearch().IsRunning());
  Turn();
  EXPECT_FALSE(StatusSays(u"Searching"));
}

// Escape stops a running search: what it found stays and F3 moves among
// it, no page is searched any more, not even those shown; Enter in the box
// runs it again.
TEST_F(ViewerSearch, EscapeCancelsASearchAndKeepsWhatItFound) {
  std::vector<std::vector<std::string>> Pages(40, {"hay"});
  Pages[2] = {"a needle"};
  Pages[30] = {"needle"};
  Open(TestSupport::MakeTextDocument(Pages), "long.pdf");
  Form->GetSearch().SetSliceTime(0);
  Fmx::TTestClock Clock;
  Form->Search(u"needle");
  for (int Slice = 0; Slice < 5; ++Slice) {
    Clock.Advance(1);
    Fmx::Application().ProcessMessages();
  }
  ASSERT_TRUE(Form->GetSearch().IsRunning());
  ASSERT_NE(Form->GetSearch().GetCurrent(), nullptr);

  Press(Fmx::vkEscape);
  EXPECT_FALSE(Form->GetSearch().IsRunning());
  EXPECT_TRUE(StatusSays(u"Search cancelled: match 1 of 1 found"))
      << Fmx::ToUtf8(Form->GetStatusLine().GetText());
  const int Swept = Form->GetSearch().GetSweptPages();
  Clock.Advance(1);
  Fmx::Application().ProcessMessages();
  Form->GetPages().GoToPage(31);
  Fmx::PaintForm(*Form);
  EXPECT_FALSE(Form->NextMatch());
  EXPECT_FALSE(Form->PreviousMatch());
  EXPECT_EQ(Form->GetSearch().GetSweptPages(), Swept);
  EXPECT_EQ(Form->GetSearch().CountFound(), 1);

  // A press of Escape with no search running changes nothing of it.
  Press(Fmx::vkEscape);
  EXPECT_TRUE(Form->GetSearch().IsCancelled());

  Press(u'F', {Fmx::ssCtrl});
  Press(Fmx::vkReturn);
  EXPECT_TRUE(Form->GetSearch().IsRunning());
  FinishSearch();
  EXPECT_EQ(Form->GetSearch().CountFound(), 2);
  // From the page shown on, as every search.
  EXPECT_TRUE(StatusSays(u"match 2 of 2")) << Fmx::ToUtf8(Form->GetStatusLine().GetText());
}

// Alt+C and Alt+W, or the toolbar's toggles, set the options and run the
// current search again with them.
TEST_F(ViewerSearch, TheOptionsRunTheSearchAgain) {
  // Wide enough for the whole toolbar.
  Form->SetClientWidth(1000);
  Open(TestSupport::MakeTextDocument({{"Needle and needles"}, {"a needle"}}), "options.pdf");
  Form->Search(u"needle");
  FinishSearch();
  EXPECT_EQ(Form->GetSearch().CountFound(), 3);
  struct TStep {
    std::function<void()> Act;
    bool MatchCase, WholeWords;
    int Found;
  };
  Press(u'F', {Fmx::ssCtrl});
  const TStep Steps[] = {
      {[&] { Press(u'C', {Fmx::ssAlt}); }, true, false, 2},
      {[&] { Press(u'W', {Fmx::ssAlt}); }, true, true, 1},
      {[&] { Click(CentreOfControl(*Form->GetToolbar().GetMatchCaseButton())); }, false, true, 2},
      {[&] { Click(CentreOfControl(*Form->GetToolbar().GetWholeWordsButton())); }, false, false, 3},
  };
  for (const TStep& Step : Steps) {
    Step.Act();
    EXPECT_EQ(Form->GetToolbar().GetMatchCase(), Step.MatchCase);
    EXPECT_EQ(Form->GetToolbar().GetWholeWords(), Step.WholeWords);
    FinishSearch();
    EXPECT_EQ(Form->GetSearch().CountFound(), Step.Found);
  }
  // The character a window sends after Alt+W types nothing in the box.
  Form->GetToolbar().FocusSearchBox();
  uint16_t Key = 0;
  char16_t Char = u'w';
  Form->KeyDown(Key, Char, {Fmx::ssAlt});
  EXPECT_EQ(Form->GetToolbar().GetSearchBox()->GetText(), u"needle");
}
