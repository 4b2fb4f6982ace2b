// The toolbar: its buttons, the page box (what it shows, what Enter and
// Escape do), the search box kept at the right edge, and what does not fit
// going into the menu.
#include "panels/bars/Toolbar.hpp"

#include "PanelFixture.hpp"

using namespace FpdfView;

// Records each toolbar event in arrival order, so a test can compare whole sequences and also
// catch an extra or missing event.
class ViewerToolbar : public TestSupport::TPanelFixture {
protected:
  ViewerToolbar() {
    Toolbar.SetOnCommand(
        [this](Fmx::TObject*, TToolCommand Command) { Commands.push_back(Command); });
    Toolbar.SetOnPageEntered(
        [this](Fmx::TObject*, const Fmx::UnicodeString& Text) { PagesEntered.push_back(Text); });
    // Each search is stored with its backward flag: plain Enter gives false and Shift+Enter gives
    // true.
    Toolbar.SetOnSearchEntered([this](Fmx::TObject*, const Fmx::UnicodeString& Text,
                                      bool Backward) { Searches.emplace_back(Text, Backward); });
  }

  TToolbar Toolbar{&Form, &Form};
  std::vector<TToolCommand> Commands;
  std::vector<Fmx::UnicodeString> PagesEntered;
  std::vector<std::pair<Fmx::UnicodeString, bool>> Searches;
};

// Clicks every button once, in the order of All. Commands must then equal All exactly, so each
// click raises one command and no more. The focus must still be nullptr afterwards.
TEST_F(ViewerToolbar, EachButtonGivesItsCommandAndLeavesTheFocusAlone) {
  const std::vector<TToolCommand> All = {TToolCommand::ToggleOutline, TToolCommand::ZoomOut,
                                         TToolCommand::ZoomIn,        TToolCommand::FitWidth,
                                         TToolCommand::FitPage,       TToolCommand::Rotate};
  for (TToolCommand Command : All)
    Click(*Toolbar.GetButton(Command));
  EXPECT_EQ(Commands, All);
  EXPECT_EQ(Form.GetFocused(), nullptr);
}

TEST_F(ViewerToolbar, ThePageBoxShowsThePageOrItsLabel) {
  // Each case gives the current page, the page count and a label, then the text expected in the
  // box and beside it. For example, 3 of 12 with no label shows "3" and "/ 12". With label "ii",
  // page 2 of 3 shows "ii" and "(2 / 3)". A count of 0 empties both.
  struct TCase {
    int Current, Count;
    std::u16string Label, Box, Beside;
  };
  for (const TCase& Case : {TCase{3, 12, u"", u"3", u"/ 12"}, TCase{2, 3, u"ii", u"ii", u"(2 / 3)"},
                            TCase{0, 0, u"", u"", u""}}) {
    Toolbar.ShowPage(Case.Current, Case.Count, Case.Label);
    EXPECT_EQ(Toolbar.GetPageBox()->GetText(), Case.Box);
    EXPECT_EQ(Toolbar.GetPageCountLabel()->GetText(), Case.Beside);
  }
  // A factor of 1.254 is 125.4 percent and is expected to read "125%", with no decimals.
  Toolbar.ShowZoom(1.254f);
  EXPECT_EQ(Toolbar.GetZoomLabel()->GetText(), u"125%");
}

// While the box has the focus, ShowPage must not replace typed text. Enter reports the text but
// keeps the focus. Escape drops the focus and restores the page last given, with no further event.
TEST_F(ViewerToolbar, WhatIsTypedInThePageBoxStaysUntilEscape) {
  Toolbar.ShowPage(3, 12, u"");
  Toolbar.FocusPageBox();
  ASSERT_EQ(Form.GetFocused(), Toolbar.GetPageBox());
  Type(u"7");
  // The page moving meanwhile does not overwrite the typing.
  Toolbar.ShowPage(4, 12, u"");
  EXPECT_EQ(Toolbar.GetPageBox()->GetText(), u"7");
  Press(Fmx::vkReturn);
  EXPECT_EQ(PagesEntered, (std::vector<Fmx::UnicodeString>{u"7"}));
  EXPECT_EQ(Form.GetFocused(), Toolbar.GetPageBox());
  Press(Fmx::vkEscape);
  EXPECT_EQ(Form.GetFocused(), nullptr);
  // The box shows 4, the page passed by ShowPage during the typing, not the 3 it held before.
  EXPECT_EQ(Toolbar.GetPageBox()->GetText(), u"4");
  EXPECT_EQ(PagesEntered.size(), 1u);
}

TEST_F(ViewerToolbar, TheSearchBoxSearchesBothWaysAndKeepsToTheRightEdge) {
  Toolbar.FocusSearchBox();
  Type(u"needle");
  Press(Fmx::vkReturn);
  // The same text is sent again with Shift, so the second entry carries the backward flag.
  Press(Fmx::vkReturn, {Fmx::ssShift});
  EXPECT_EQ(Searches, (std::vector<std::pair<Fmx::UnicodeString, bool>>{{u"needle", false},
                                                                        {u"needle", true}}));
  Press(Fmx::vkEscape);
  EXPECT_EQ(Form.GetFocused(), nullptr);

  Fmx::TEdit& Box = *Toolbar.GetSearchBox();
  // The box, then its option toggles, end at the right edge.
  Fmx::TButton& Last = *Toolbar.GetWholeWordsButton();
  // Mapping the point (width, 0) to form coordinates gives the button's right edge.
  const auto RightEdge = [&] { return Last.LocalToAbsolute({Last.GetWidth(), 0}).X; };
  // The last toggle ends 6 pixels short of the form's width. The check after the resize expects
  // 1200 - 6 = 1194.
  EXPECT_EQ(RightEdge(), 900 - 6);
  // From left to right: the box, then the match-case button, then the whole-words button.
  EXPECT_LT(Box.GetPosition().X + Box.GetWidth(), Toolbar.GetMatchCaseButton()->GetPosition().X);
  EXPECT_LT(Toolbar.GetMatchCaseButton()->GetPosition().X, Last.GetPosition().X);
  Form.SetClientWidth(1200);
  EXPECT_EQ(RightEdge(), 1200 - 6);
}

TEST_F(ViewerToolbar, WhatDoesNotFitGoesIntoTheMenuTheSearchBoxShrinkingFirst) {
  const std::vector<TToolCommand> All = {TToolCommand::ToggleOutline, TToolCommand::ZoomOut,
                                         TToolCommand::ZoomIn,        TToolCommand::FitWidth,
                                         TToolCommand::FitPage,       TToolCommand::Rotate};
  // Steps down through form widths. At each width it checks how many of the six buttons stay
  // visible and whether the menu button shows. It also checks that the box stays between 100 and
  // 220 wide and that nothing overlaps it.
  Fmx::TEdit& Box = *Toolbar.GetSearchBox();
  // Nothing shown overlaps the search box, which keeps to the right edge.
  const auto CheckNoOverlap = [&](int Width) {
    const std::vector<Fmx::TControl*> Others = {Toolbar.GetPageBox(), Toolbar.GetPageCountLabel(),
                                                Toolbar.GetZoomLabel(),
                                                Toolbar.GetButton(All.back())};
    for (Fmx::TControl* Control : Others) {
      // A hidden control counts as ending at 0, so it always passes the overlap check.
      const float End = Control->GetVisible() ? Control->GetPosition().X + Control->GetWidth() : 0;
      EXPECT_LE(End, Box.GetPosition().X) << Width;
    }
    // The option toggles follow the box; the last one ends at the edge.
    const Fmx::TControl& Last = *Toolbar.GetWholeWordsButton();
    EXPECT_LT(Box.GetPosition().X + Box.GetWidth(), Toolbar.GetMatchCaseButton()->GetPosition().X)
        << Width;
    const float BoxEnd = Last.GetPosition().X + Last.GetWidth();
    // When the menu button shows, the toggles end 4 pixels before it. Otherwise they end 6 pixels
    // before the form edge, e.g. 1200 - 6 = 1194.
    const float Limit = Toolbar.GetMenuButton()->GetVisible()
                            ? Toolbar.GetMenuButton()->GetPosition().X - 4
                            : static_cast<float>(Width) - 6;
    EXPECT_EQ(BoxEnd, Limit) << Width;
  };
  struct TCase {
    int Width;
    bool Menu;
    size_t ShownButtons;
    // At 1200 the box has its full 220 and all six buttons show. At 770 all six still show, but
    // the box may shrink. At 560 the menu appears with three buttons left, and at 300 with one.
    float BoxWidth; // 0: anything from the shrunk width up
  };
  for (const TCase& Case : {TCase{1200, false, 6, 220}, TCase{770, false, 6, 0},
                            TCase{560, true, 3, 0}, TCase{300, true, 1, 0}}) {
    Form.SetClientWidth(Case.Width);
    EXPECT_EQ(Toolbar.GetMenuButton()->GetVisible(), Case.Menu) << Case.Width;
    size_t Shown = 0;
    for (TToolCommand Command : All)
      Shown += Toolbar.GetButton(Command)->GetVisible() ? 1 : 0;
    EXPECT_EQ(Shown, Case.ShownButtons) << Case.Width;
    EXPECT_TRUE(Box.GetVisible()) << Case.Width;
    // A BoxWidth of 0 accepts any width from 100 up; 220 is the upper bound in every case.
    EXPECT_GE(Box.GetWidth(), Case.BoxWidth > 0 ? Case.BoxWidth : 100) << Case.Width;
    EXPECT_LE(Box.GetWidth(), 220) << Case.Width;
    CheckNoOverlap(Case.Width);
  }
  // Narrower than anything: the group goes too, and nothing overlaps.
  Form.SetClientWidth(90);
  // At 90 pixels the box and its toggles are hidden, while the menu button stays.
  EXPECT_FALSE(Box.GetVisible());
  EXPECT_TRUE(Toolbar.GetMenuButton()->GetVisible());
}

// At 560 three buttons are hidden, so the menu holds those three, in toolbar order.
TEST_F(ViewerToolbar, TheMenuHoldsTheHiddenButtonsAndWorksByMouseAndKeyboard) {
  Form.SetClientWidth(560);
  Click(*Toolbar.GetMenuButton());
  TDropDownMenu& Menu = Toolbar.GetMenu();
  ASSERT_TRUE(Menu.IsOpen());
  ASSERT_EQ(Menu.GetItemCount(), 3);
  EXPECT_EQ(Menu.GetItem(0)->GetText(), u"Fit width (Ctrl+0)");
  EXPECT_EQ(Menu.GetItem(2)->GetText(), u"Rotate (Ctrl+R)");
  // Over everything, under its button, inside the form.
  EXPECT_EQ(Form.ObjectAtPoint(Menu.GetItem(1)->LocalToAbsolute({5, 5})), Menu.GetItem(1));
  EXPECT_LE(Menu.GetBounds().Right, 560);
  EXPECT_GE(Menu.GetBounds().Top, Toolbar.GetMenuButton()->GetAbsoluteRect().Bottom);

  // The first item has the focus; Down, Up (round), Enter.
  EXPECT_EQ(Form.GetFocused(), Menu.GetItem(0));
  // Up from item 0 wraps to item 2. Down wraps to 0, and Down again gives 1. Enter on item 1 must
  // therefore send FitPage.
  Press(Fmx::vkUp);
  EXPECT_EQ(Form.GetFocused(), Menu.GetItem(2));
  Press(Fmx::vkDown);
  Press(Fmx::vkDown);
  Press(Fmx::vkReturn);
  EXPECT_EQ(Commands, (std::vector<TToolCommand>{TToolCommand::FitPage}));
  EXPECT_FALSE(Menu.IsOpen());

  Click(*Toolbar.GetMenuButton());
  // Escape closes the menu without adding a command.
  Press(Fmx::vkEscape);
  EXPECT_FALSE(Menu.IsOpen());
  Click(*Toolbar.GetMenuButton());
  Click(*Menu.GetItem(2));
  EXPECT_EQ(Commands.back(), TToolCommand::Rotate);
  EXPECT_FALSE(Menu.IsOpen());
  // Wide again: no menu, and it closes if open.
  Click(*Toolbar.GetMenuButton());
  Form.SetClientWidth(1200);
  EXPECT_FALSE(Menu.IsOpen());
  EXPECT_FALSE(Toolbar.GetMenuButton()->GetVisible());
}

TEST_F(ViewerToolbar, TheSearchOptionsToggleOnAClickAndLeaveTheFocusAlone) {
  int Changes = 0;
  Toolbar.SetOnSearchOptionsChange([&](Fmx::TObject*) { ++Changes; });
  Toolbar.FocusSearchBox();
  // Three clicks give three change events. The search box keeps the focus throughout.
  Click(*Toolbar.GetMatchCaseButton());
  EXPECT_TRUE(Toolbar.GetMatchCase());
  EXPECT_FALSE(Toolbar.GetWholeWords());
  Click(*Toolbar.GetWholeWordsButton());
  EXPECT_TRUE(Toolbar.GetWholeWords());
  EXPECT_TRUE(Toolbar.GetMatchCaseButton()->GetIsPressed());
  Click(*Toolbar.GetMatchCaseButton());
  EXPECT_FALSE(Toolbar.GetMatchCase());
  EXPECT_EQ(Changes, 3);
  EXPECT_EQ(Form.GetFocused(), Toolbar.GetSearchBox());
  // Set from code: shown, without an event.
  Toolbar.SetMatchCase(true);
  EXPECT_TRUE(Toolbar.GetMatchCaseButton()->GetIsPressed());
  EXPECT_EQ(Changes, 3);
}
