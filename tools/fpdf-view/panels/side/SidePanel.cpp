/*
 * Lays out the left side panel: a tab bar with two buttons above the outline and thumbnail panels,
 * which share the same layout. FPage records the chosen tab. ShowPage brings the button colours
 * and the visibility of both panels in line with FPage. It runs after each change of tab and each
 * change of the panel's own visibility. Build, Clear and ShowPosition pass on to both panels, and
 * the outline scrolls to its current row only while it can be seen.
 */
#include "panels/side/SidePanel.hpp"

#include "controls/FilledPanel.hpp"
#include "panels/PanelLook.hpp"

#include <utility>

namespace FpdfView {

namespace {

constexpr float TabsHeight = 32;
constexpr Fmx::TAlphaColor ChosenColor = 0xFF1D4ED8;
constexpr Fmx::TAlphaColor OtherColor = 0xFF4B5563;

} // namespace

TSidePanel::TSidePanel(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent) {
  FPanel = new Fmx::TLayout(Owner);
  FPanel->SetParent(Parent);
  FPanel->SetAlign(Fmx::TAlignLayout::Left);
  FPanel->SetWidth(Width);
  FPanel->SetVisible(false);
  FTabs = new TFilledPanel(Owner, BarColor);
  FTabs->SetParent(FPanel);
  FTabs->SetAlign(Fmx::TAlignLayout::Top);
  FTabs->SetHeight(TabsHeight);
  FTabs->SetLineColor(LineColor);
  FOutlineButton = new Fmx::TButton(Owner);
  FThumbnailsButton = new Fmx::TButton(Owner);
  // Buttons 80 wide are placed 84 apart, starting at x = 6: the first spans 6 to 86, the second 90
  // to 170.
  float X = 6;
  for (auto [Button, Text] :
       {std::pair{FOutlineButton, u"Outline"}, std::pair{FThumbnailsButton, u"Pages"}}) {
    Button->SetParent(FTabs);
    Button->SetBounds(X, 4, 80, 24);
    Button->SetText(Text);
    Button->SetFontSize(12);
    // Keys stay with the pages after a click.
    Button->SetCanFocus(false);
    X += 84;
  }
  FOutlineButton->SetOnClick([this](Fmx::TObject*) { SetPage(TSidePage::Outline); });
  FThumbnailsButton->SetOnClick([this](Fmx::TObject*) { SetPage(TSidePage::Thumbnails); });
  FOutline = std::make_unique<TOutlinePanel>(Owner, FPanel);
  FThumbnails = std::make_unique<TThumbnailPanel>(Owner, FPanel);
  ShowPage();
}

Fmx::TButton* TSidePanel::GetPageButton(TSidePage Page) const {
  return Page == TSidePage::Outline ? FOutlineButton : FThumbnailsButton;
}

void TSidePanel::SetVisible(bool Value) {
  FPanel->SetVisible(Value);
  ShowPage();
}

void TSidePanel::SetPage(TSidePage Value) {
  FPage = Value;
  ShowPage();
}

void TSidePanel::ShowPage() {
  const bool Outline = FPage == TSidePage::Outline;
  FOutlineButton->SetFontColor(Outline ? ChosenColor : OtherColor);
  FThumbnailsButton->SetFontColor(Outline ? OtherColor : ChosenColor);
  // The outline follows only the chosen tab; as a child of FPanel it is still hidden while FPanel
  // is.
  FOutline->SetVisible(Outline);
  // Shown, the thumbnails scroll to the current page.
  FThumbnails->SetVisible(!Outline && FPanel->GetVisible());
  if (Outline && FPanel->GetVisible())
    FOutline->ShowCurrentRow();
}

void TSidePanel::Build(Velmont::FireMonkey::PDFium::TFPdf* Pdf) {
  FOutline->Build(Pdf);
  FThumbnails->Build(Pdf);
}

void TSidePanel::Clear() {
  FOutline->Clear();
  FThumbnails->Clear();
}

void TSidePanel::ShowPosition(int Page) {
  // The thumbnails take the page even while hidden, so the right one is marked when they are
  // shown.
  FThumbnails->SetCurrentPage(Page);
  if (FPanel->GetVisible() && FPage == TSidePage::Outline)
    FOutline->ShowCurrentRow();
}

} // namespace FpdfView
