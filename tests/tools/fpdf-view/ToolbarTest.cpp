// The toolbar: its buttons, the page box (what it shows, what Enter and
// Escape do), the search box, and the search box kept at the right edge.
#include "panels/Toolbar.hpp"

#include "PanelFixture.hpp"

using namespace FpdfView;

class ViewerToolbar : public TestSupport::TPanelFixture {
protected:
  ViewerToolbar() {
    Toolbar.SetOnCommand(
        [this](Fmx::TObject*, TToolCommand Command) { Commands.push_back(Command); });
    Toolbar.SetOnPageEntered(
        [this](Fmx::TObject*, const Fmx::UnicodeString& Text) { PagesEntered.push_back(Text); });
    Toolbar.SetOnSearchEntered([this](Fmx::TObject*, const Fmx::UnicodeString& Text,
                                      bool Backward) { Searches.emplace_back(Text, Backward); });
  }

  TToolbar Toolbar{&Form, &Form};
  std::vector<TToolCommand> Commands;
  std::vector<Fmx::UnicodeString> PagesEntered;
  std::vector<std::pair<Fmx::UnicodeString, bool>> Searches;
};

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
  Toolbar.ShowZoom(1.254f);
  EXPECT_EQ(Toolbar.GetZoomLabel()->GetText(), u"125%");
}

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
  EXPECT_EQ(Toolbar.GetPageBox()->GetText(), u"4");
  EXPECT_EQ(PagesEntered.size(), 1u);
}

TEST_F(ViewerToolbar, TheSearchBoxSearchesBothWaysAndKeepsToTheRightEdge) {
  Toolbar.FocusSearchBox();
  Type(u"needle");
  Press(Fmx::vkReturn);
  Press(Fmx::vkReturn, {Fmx::ssShift});
  EXPECT_EQ(Searches, (std::vector<std::pair<Fmx::UnicodeString, bool>>{{u"needle", false},
                                                                        {u"needle", true}}));
  Press(Fmx::vkEscape);
  EXPECT_EQ(Form.GetFocused(), nullptr);

  Fmx::TEdit& Box = *Toolbar.GetSearchBox();
  const auto RightEdge = [&] { return Box.LocalToAbsolute({Box.GetWidth(), 0}).X; };
  EXPECT_EQ(RightEdge(), 900 - 6);
  Form.SetClientWidth(1200);
  EXPECT_EQ(RightEdge(), 1200 - 6);
  // Too narrow: it follows the other controls instead of covering them.
  Form.SetClientWidth(300);
  const Fmx::TControl& Rotate = *Toolbar.GetButton(TToolCommand::Rotate);
  EXPECT_GT(Box.GetPosition().X, Rotate.GetPosition().X + Rotate.GetWidth());
}
