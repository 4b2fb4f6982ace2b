/*
 * Builds a hidden top bar with a caption, an edit box and a message label at fixed positions, and
 * reports Enter in the box together with the current prompt kind. Show sets the kind and the texts
 * and gives the box the focus. Hide resets the kind to None, empties the box and drops its focus.
 */
#include "panels/bars/PromptPanel.hpp"

#include "controls/FilledPanel.hpp"
#include "panels/PanelLook.hpp"

#include <Fmx/Forms.hpp>

namespace FpdfView {

namespace {

constexpr Fmx::TAlphaColor PromptColor = 0xFFFFF8DC;
constexpr Fmx::TAlphaColor ErrorTextColor = 0xFFB42318;

} // namespace

TPromptPanel::TPromptPanel(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent) {
  FPanel = new TFilledPanel(Owner, PromptColor);
  FPanel->SetParent(Parent);
  FPanel->SetAlign(Fmx::TAlignLayout::Top);
  FPanel->SetHeight(BarHeight);
  FPanel->SetLineColor(LineColor);
  FPanel->SetVisible(false);
  FCaption = new Fmx::TLabel(Owner);
  FCaption->SetParent(FPanel);
  // The box starts 4 pixels past the caption's end, and the message starts 10 past the box's end.
  FCaption->SetBounds(10, ControlTop, 200, ControlHeight);
  FBox = new Fmx::TEdit(Owner);
  FBox->SetParent(FPanel);
  FBox->SetBounds(214, ControlTop, 320, ControlHeight);
  FBox->SetOnKeyDown([this](Fmx::TObject*, uint16_t& Key, char16_t&, Fmx::TShiftState) {
    if (Key == Fmx::vkReturn) {
      Key = 0;
      if (FOnEntered)
        FOnEntered(this, FKind, FBox->GetText());
    } else if (Key == Fmx::vkEscape) {
      Key = 0;
      Hide();
    }
  });
  FMessage = new Fmx::TLabel(Owner);
  FMessage->SetParent(FPanel);
  FMessage->SetBounds(544, ControlTop, 400, ControlHeight);
  FMessage->SetFontColor(ErrorTextColor);
}

void TPromptPanel::Show(TPromptKind Kind, const Fmx::UnicodeString& Caption,
                        const Fmx::UnicodeString& Message, const Fmx::UnicodeString& Text) {
  FKind = Kind;
  FCaption->SetText(Caption);
  FMessage->SetText(Message);
  // Masking follows the kind, so a save-as name asked after a password shows in plain text.
  FBox->SetPassword(Kind == TPromptKind::Password);
  FBox->SetText(Text);
  FBox->SetTextPrompt(Kind == TPromptKind::Password ? u"Password" : u"File name");
  FPanel->SetVisible(true);
  FBox->SetFocus();
  FBox->SelectAll();
  FPanel->Repaint();
}

void TPromptPanel::Hide() {
  // A kind of None means the panel is already hidden, so a second Hide does nothing.
  if (FKind == TPromptKind::None)
    return;
  FKind = TPromptKind::None;
  // Emptying the box means a typed password is gone once the panel hides.
  FBox->SetText(u"");
  FPanel->SetVisible(false);
  if (FBox->GetIsFocused())
    FBox->GetForm()->SetFocused(nullptr);
  FPanel->Repaint();
}

Fmx::UnicodeString TPromptPanel::GetMessage() const { return FMessage->GetText(); }

void TPromptPanel::SetMessage(const Fmx::UnicodeString& Text) { FMessage->SetText(Text); }

} // namespace FpdfView
