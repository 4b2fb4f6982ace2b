/*
 * Shows one line of text in a hidden, top-aligned coloured bar. Show sets the text and shows the
 * bar; Clear empties the text and hides the bar.
 */
#include "panels/bars/MessageBar.hpp"

#include "controls/FilledPanel.hpp"

namespace FpdfView {

namespace {

constexpr Fmx::TAlphaColor MessageColor = 0xFFFDE2E1;
constexpr Fmx::TAlphaColor MessageTextColor = 0xFF9B1C1C;

} // namespace

TMessageBar::TMessageBar(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent) {
  FBar = new TFilledPanel(Owner, MessageColor);
  FBar->SetParent(Parent);
  FBar->SetAlign(Fmx::TAlignLayout::Top);
  FBar->SetHeight(28);
  FBar->SetVisible(false);
  FLabel = new Fmx::TLabel(Owner);
  FLabel->SetParent(FBar);
  FLabel->SetAlign(Fmx::TAlignLayout::Client);
  FLabel->SetFontColor(MessageTextColor);
}

void TMessageBar::Show(const Fmx::UnicodeString& Text) {
  FText = Text;
  // The leading spaces keep the text off the bar's left edge, while FText keeps it without them.
  FLabel->SetText(u"  " + Text);
  if (!FBar->GetVisible())
    FBar->SetVisible(true);
  FBar->Repaint();
}

void TMessageBar::Clear() {
  FText.clear();
  if (FBar->GetVisible())
    FBar->SetVisible(false);
  FBar->Repaint();
}

bool TMessageBar::GetVisible() const { return FBar->GetVisible(); }

} // namespace FpdfView
