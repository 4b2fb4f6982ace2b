// The question about unsaved changes: every way to answer it by keyboard.
#include "panels/bars/SaveQuestion.hpp"

#include "PanelFixture.hpp"

#include <optional>

using namespace FpdfView;

// Keeps the last answer given; the optional tells "no answer yet" apart from any answer.
class ViewerSaveQuestion : public TestSupport::TPanelFixture {
protected:
  ViewerSaveQuestion() {
    Question.SetOnAnswer([this](Fmx::TObject*, TSaveAnswer Answer) { Answered = Answer; });
  }

  TSaveQuestion Question{&Form, &Form};
  std::optional<TSaveAnswer> Answered;
};

TEST_F(ViewerSaveQuestion, KeysMoveBetweenTheButtonsAndAnswer) {
  struct TCase {
    const char* Name;
    std::vector<std::pair<uint16_t, Fmx::TShiftState>> Keys;
    TSaveAnswer Expected;
  };
  const Fmx::TShiftState None;
  // The cases show the buttons run Save, Discard, Cancel: Right from Save reaches Discard, Left
  // wraps to Cancel, and Tab, Tab, Shift+Tab ends on Discard.
  const TCase Cases[] = {
      {"Enter answers with Save at first", {{Fmx::vkReturn, None}}, TSaveAnswer::Save},
      {"Escape cancels", {{Fmx::vkEscape, None}}, TSaveAnswer::Cancel},
      {"Right then Space", {{Fmx::vkRight, None}, {Fmx::vkSpace, None}}, TSaveAnswer::Discard},
      {"Left wraps to the last", {{Fmx::vkLeft, None}, {Fmx::vkReturn, None}}, TSaveAnswer::Cancel},
      {"Tab, Tab, Shift+Tab",
       {{Fmx::vkTab, None},
        {Fmx::vkTab, None},
        {Fmx::vkTab, {Fmx::ssShift}},
        {Fmx::vkReturn, None}},
       TSaveAnswer::Discard},
      {"D", {{u'D', None}}, TSaveAnswer::Discard},
      {"S", {{u'S', None}}, TSaveAnswer::Save},
      {"C", {{u'C', None}}, TSaveAnswer::Cancel},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Name);
    // Cleared before each question, so a case that never answers cannot pass on the last case's
    // answer.
    Answered.reset();
    // Each Ask focuses Save again, so every case starts from the same button.
    Question.Ask(u"Save the changes to a.pdf before closing?");
    EXPECT_TRUE(Question.GetVisible());
    EXPECT_EQ(Question.GetQuestion(), u"Save the changes to a.pdf before closing?");
    EXPECT_EQ(Form.GetFocused(), Question.GetButton(TSaveAnswer::Save));
    for (const auto& [Key, Shift] : Case.Keys)
      Press(Key, Shift);
    EXPECT_EQ(Answered, Case.Expected);
    // Answered, the bar is gone and the focus with it.
    EXPECT_FALSE(Question.GetVisible());
    EXPECT_EQ(Form.GetFocused(), nullptr);
  }
  // Letters with Ctrl are the viewer's shortcuts, not answers.
  Answered.reset();
  Question.Ask(u"?");
  // With Ctrl held the letter gives no answer and the bar stays open, so the click on Discard that
  // follows still answers.
  Press(u'S', {Fmx::ssCtrl});
  EXPECT_FALSE(Answered);
  Click(*Question.GetButton(TSaveAnswer::Discard));
  EXPECT_EQ(Answered, TSaveAnswer::Discard);
}
