/*
 * Builds a hidden top bar that asks about unsaved changes, with a question label and three buttons
 * for Save, Discard and Cancel, made in that order from the Answers table. Each button's click and
 * keys lead to Answer, which hides the bar before it calls the answer handler. ButtonKey handles
 * Escape, movement between the buttons and the letter keys.
 */
#include "panels/bars/SaveQuestion.hpp"

#include "controls/FilledPanel.hpp"
#include "panels/PanelLook.hpp"

#include <Fmx/Forms.hpp>
#include <Fmx/Layouts.hpp>

namespace FpdfView {

namespace {

constexpr Fmx::TAlphaColor QuestionColor = 0xFFFFF1C2;
constexpr float ButtonWidth = 84;
constexpr float ButtonGap = 8;

// The order matches TSaveAnswer, so Index(answer) picks both the caption and the slot in FButtons.
constexpr std::array<TSaveAnswer, 3> Answers{TSaveAnswer::Save, TSaveAnswer::Discard,
                                             TSaveAnswer::Cancel};
constexpr std::array<const char16_t*, 3> Captions{u"Save", u"Discard", u"Cancel"};

} // namespace

TSaveQuestion::TSaveQuestion(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent) {
  FPanel = new TFilledPanel(Owner, QuestionColor);
  FPanel->SetParent(Parent);
  FPanel->SetAlign(Fmx::TAlignLayout::Top);
  FPanel->SetHeight(BarHeight);
  FPanel->SetLineColor(LineColor);
  FPanel->SetVisible(false);
  // The buttons keep to the right edge, so a narrow window still shows
  // them; the question takes what is left.
  auto* Buttons = new Fmx::TLayout(Owner);
  Buttons->SetParent(FPanel);
  Buttons->SetAlign(Fmx::TAlignLayout::Right);
  // Three buttons of 84, each with an 8-pixel gap before it and one more after the last: 3 * (84 +
  // 8) + 8 = 284.
  Buttons->SetWidth(static_cast<float>(Answers.size()) * (ButtonWidth + ButtonGap) + ButtonGap);
  float X = ButtonGap;
  for (TSaveAnswer Each : Answers) {
    auto* Button = new Fmx::TButton(Owner);
    Button->SetParent(Buttons);
    Button->SetBounds(X, ControlTop, ButtonWidth, ControlHeight);
    Button->SetText(Captions[Index(Each)]);
    Button->SetOnClick([this, Each](Fmx::TObject*) { Answer(Each); });
    Button->SetOnKeyDown(
        [this, Each](Fmx::TObject*, uint16_t& Key, char16_t& KeyChar, Fmx::TShiftState Shift) {
          ButtonKey(Each, Key, KeyChar, Shift);
        });
    FButtons[Index(Each)] = Button;
    X += ButtonWidth + ButtonGap;
  }
  FQuestion = new Fmx::TLabel(Owner);
  FQuestion->SetParent(FPanel);
  FQuestion->SetAlign(Fmx::TAlignLayout::Client);
}

void TSaveQuestion::Ask(const Fmx::UnicodeString& Question) {
  FText = Question;
  FQuestion->SetText(u"  " + Question);
  FPanel->SetVisible(true);
  GetButton(TSaveAnswer::Save)->SetFocus();
  FPanel->Repaint();
}

void TSaveQuestion::Hide() {
  if (!FPanel->GetVisible())
    return;
  // The focus is taken off a focused button before the bar hides, so no hidden button keeps it.
  for (Fmx::TButton* Button : FButtons)
    if (Button->GetIsFocused())
      Button->GetForm()->SetFocused(nullptr);
  FPanel->SetVisible(false);
  FPanel->Repaint();
}

bool TSaveQuestion::GetVisible() const { return FPanel->GetVisible(); }

void TSaveQuestion::Answer(TSaveAnswer Given) {
  Hide();
  if (FOnAnswer)
    FOnAnswer(this, Given);
}

void TSaveQuestion::ButtonKey(TSaveAnswer Button, uint16_t& Key, char16_t& KeyChar,
                              Fmx::TShiftState Shift) {
  // Enter and Space are the button's own: it clicks.
  const auto Take = [&] {
    Key = 0;
    KeyChar = 0;
  };
  const size_t At = Index(Button);
  switch (Key) {
  case Fmx::vkEscape:
    Take();
    Answer(TSaveAnswer::Cancel);
    return;
  case Fmx::vkLeft:
  case Fmx::vkRight:
  case Fmx::vkTab: {
    // Left and Shift+Tab move back, Right and Tab move forward, wrapping: back from Save (0) gives
    // (0 + 3 - 1) % 3 = 2, Cancel.
    const bool Back = Key == Fmx::vkLeft || (Key == Fmx::vkTab && Shift.Contains(Fmx::ssShift));
    Take();
    FButtons[(At + (Back ? FButtons.size() - 1 : 1)) % FButtons.size()]->SetFocus();
    return;
  }
  case u'S':
  case u'D':
  case u'C': {
    // A letter with any modifier held, such as Ctrl+S, is left unhandled.
    if (!Shift.Empty())
      return;
    const TSaveAnswer Given = Key == u'S'
                                  ? TSaveAnswer::Save
                                  : (Key == u'D' ? TSaveAnswer::Discard : TSaveAnswer::Cancel);
    Take();
    Answer(Given);
    return;
  }
  default:
    return;
  }
}

} // namespace FpdfView
