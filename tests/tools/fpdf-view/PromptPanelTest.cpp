// The prompt panel: asking, handing over what was typed, dismissing.
#include "panels/bars/PromptPanel.hpp"

#include "PanelFixture.hpp"

using namespace FpdfView;

// Records every OnEntered call in order, so a test can check how many times the text was handed
// over.
class ViewerPromptPanel : public TestSupport::TPanelFixture {
protected:
  ViewerPromptPanel() {
    Prompt.SetOnEntered([this](Fmx::TObject*, TPromptKind Kind, const Fmx::UnicodeString& Text) {
      Entered.emplace_back(Kind, Text);
    });
  }

  // The form lives in the base fixture, so it is built before the panel and still exists when the
  // panel is made on it.
  TPromptPanel Prompt{&Form, &Form};
  std::vector<std::pair<TPromptKind, Fmx::UnicodeString>> Entered;
};

TEST_F(ViewerPromptPanel, AsksTakesTheTextAndIsDismissedByEscape) {
  Fmx::TEdit& Box = *Prompt.GetBox();
  EXPECT_EQ(Prompt.GetKind(), TPromptKind::None);
  EXPECT_FALSE(Box.GetParentControl()->GetVisible());

  // The password kind masks the box and gives it the prompt "Password"; the third argument is
  // shown as the message.
  Prompt.Show(TPromptKind::Password, u"Password for a.pdf:", u"Wrong password");
  EXPECT_TRUE(Box.GetParentControl()->GetVisible());
  EXPECT_EQ(Form.GetFocused(), &Box);
  EXPECT_TRUE(Box.GetPassword());
  EXPECT_EQ(Box.GetTextPrompt(), u"Password");
  EXPECT_EQ(Prompt.GetMessage(), u"Wrong password");
  // Each character reaches the form as a key press with key 0 and goes to the focused box.
  Type(u"secret");
  // Enter hands the text over once, and the panel keeps its kind: closing is left to whoever
  // handles the answer.
  Press(Fmx::vkReturn);
  ASSERT_EQ(Entered.size(), 1u);
  EXPECT_EQ(Entered[0], (std::pair{TPromptKind::Password, Fmx::UnicodeString(u"secret")}));
  // It stays until the form hides it.
  EXPECT_EQ(Prompt.GetKind(), TPromptKind::Password);
  Prompt.SetMessage(u"Still wrong");
  EXPECT_EQ(Prompt.GetMessage(), u"Still wrong");

  // Escape hides the bar, empties the box and drops the focus without any further OnEntered call.
  Press(Fmx::vkEscape);
  EXPECT_EQ(Prompt.GetKind(), TPromptKind::None);
  EXPECT_FALSE(Box.GetParentControl()->GetVisible());
  EXPECT_EQ(Form.GetFocused(), nullptr);
  EXPECT_EQ(Box.GetText(), u"");
  EXPECT_EQ(Entered.size(), 1u);
}

TEST_F(ViewerPromptPanel, ASaveAsPromptStartsFromTheTextGiven) {
  // The fourth argument fills the box and is left selected.
  Prompt.Show(TPromptKind::SaveAs, u"Save as:", u"", u"/tmp/doc.pdf");
  Fmx::TEdit& Box = *Prompt.GetBox();
  EXPECT_FALSE(Box.GetPassword());
  EXPECT_EQ(Box.GetTextPrompt(), u"File name");
  EXPECT_EQ(Box.GetText(), u"/tmp/doc.pdf");
  EXPECT_EQ(Box.GetSelText(), u"/tmp/doc.pdf");
  // Typing replaces the selected text.
  Type(u"/tmp/copy.pdf");
  Press(Fmx::vkReturn);
  ASSERT_EQ(Entered.size(), 1u);
  EXPECT_EQ(Entered[0].second, u"/tmp/copy.pdf");
  // Hiding leaves the focus where it is when the box does not have it.
  auto* Other = new Fmx::TEdit(&Form);
  Other->SetParent(&Form);
  Other->SetFocus();
  ASSERT_EQ(Form.GetFocused(), Other);
  // A second Hide on the hidden panel must change nothing and leave the kind None.
  Prompt.Hide();
  EXPECT_EQ(Form.GetFocused(), Other);
  Prompt.Hide();
  EXPECT_EQ(Prompt.GetKind(), TPromptKind::None);
}
