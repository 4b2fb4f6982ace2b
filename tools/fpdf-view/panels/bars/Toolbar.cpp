/*
 * Builds the bar's controls left to right, registering each in FControls, and keeps the search box
 * with its two toggles as a separate group pinned to the right, beside a "≡" button shown only
 * when something has been dropped. LayOut runs on every resize of the panel: it drops controls
 * from the right until the shrunk box fits, then PlaceSearchGroup places the group or hides it.
 * Each command button sits in FButtons at its command's value, which lets ShowMenu turn hidden
 * buttons back into commands for the same FOnCommand handler. Page texts are held aside so typing
 * in the focused page box is not overwritten.
 */
#include "panels/bars/Toolbar.hpp"

#include "controls/FilledPanel.hpp"
#include "panels/PanelLook.hpp"

#include <Fmx/Forms.hpp>

#include <algorithm>
#include <cmath>

namespace FpdfView {

namespace {

constexpr float Edge = 6;
constexpr float Spacing = 4;
// Between the other controls and the search group.
constexpr float GroupGap = 8;
constexpr float SearchBoxWidth = 220;
// The box shrinks to this before anything goes into the menu, and to
// MinSearchBox before the search group goes too.
constexpr float ShrunkSearchBox = 120;
constexpr float MinSearchBox = 48;
constexpr float MenuButtonWidth = 32;

// How a button reads in the menu.
Fmx::UnicodeString MenuText(TToolCommand Command) {
  // Each enumerator has its case; the empty string after the switch covers a value outside the
  // enumeration.
  switch (Command) {
  case TToolCommand::ToggleOutline:
    return u"Side panel (F9)";
  case TToolCommand::ZoomOut:
    return u"Zoom out (Ctrl+\u2212)";
  case TToolCommand::ZoomIn:
    return u"Zoom in (Ctrl++)";
  case TToolCommand::FitWidth:
    return u"Fit width (Ctrl+0)";
  case TToolCommand::FitPage:
    return u"Fit page";
  case TToolCommand::Rotate:
    return u"Rotate (Ctrl+R)";
  }
  return {};
}
constexpr float OptionToggleWidth = 28;

} // namespace

TToolbar::TToolbar(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent) : FOwner(Owner) {
  FPanel = new TFilledPanel(Owner, BarColor);
  FPanel->SetParent(Parent);
  FPanel->SetAlign(Fmx::TAlignLayout::Top);
  FPanel->SetHeight(BarHeight);
  FPanel->SetLineColor(LineColor);

  // The order of these calls is the left-to-right order in FControls, which LayOut places and
  // drops from the right.
  AddButton(TToolCommand::ToggleOutline, u"\u2630", 32);
  FPageBox = AddControl<Fmx::TEdit>(52);
  FPageBox->SetTextAlign(Fmx::TTextAlign::Trailing);
  // The handler takes Key by reference so that PageBoxKeyDown can zero a key it has handled.
  FPageBox->SetOnKeyDown(
      [this](Fmx::TObject*, uint16_t& Key, char16_t&, Fmx::TShiftState) { PageBoxKeyDown(Key); });
  FPageCountLabel = AddControl<Fmx::TLabel>(96);
  AddButton(TToolCommand::ZoomOut, u"\u2212", 30);
  FZoomLabel = AddControl<Fmx::TLabel>(52);
  FZoomLabel->SetTextAlign(Fmx::TTextAlign::Center);
  AddButton(TToolCommand::ZoomIn, u"+", 30);
  AddButton(TToolCommand::FitWidth, u"Fit width", 74);
  AddButton(TToolCommand::FitPage, u"Fit page", 70);
  AddButton(TToolCommand::Rotate, u"Rotate", 62);

  // Not made through AddControl, so the box stays out of FControls and is placed only by
  // PlaceSearchGroup.
  FSearchBox = new Fmx::TEdit(Owner);
  FSearchBox->SetParent(FPanel);
  FSearchBox->SetWidth(220);
  FSearchBox->SetHeight(ControlHeight);
  FSearchBox->SetTextPrompt(u"Search (Ctrl+F)");
  FSearchBox->SetOnKeyDown([this](Fmx::TObject*, uint16_t& Key, char16_t&, Fmx::TShiftState Shift) {
    SearchBoxKeyDown(Key, Shift);
  });
  FMenuButton = new Fmx::TButton(Owner);
  FMenuButton->SetParent(FPanel);
  FMenuButton->SetBounds(0, ControlTop, MenuButtonWidth, ControlHeight);
  FMenuButton->SetText(u"\u2261");
  FMenuButton->SetCanFocus(false);
  FMenuButton->SetOnClick([this](Fmx::TObject*) { ShowMenu(); });
  FMenu = std::make_unique<TDropDownMenu>(Owner, Parent);
  FMatchCaseButton = AddOptionToggle(u"Aa");
  FWholeWordsButton = AddOptionToggle(u"W");
  // The toggles lay out with the box, right of it.
  FSearchGroup.push_back(FMatchCaseButton);
  FSearchGroup.push_back(FWholeWordsButton);
  // LayOut runs again at every resize; the call below places everything for the starting width.
  FPanel->SetOnResize([this](Fmx::TObject*) { LayOut(); });
  LayOut();
}

bool TToolbar::GetVisible() const { return FPanel->GetVisible(); }

void TToolbar::SetVisible(bool Value) {
  FPanel->SetVisible(Value);
  // An open menu is closed with the bar so it does not stay up while its button is hidden.
  if (!Value)
    FMenu->Close();
}

void TToolbar::ShowMenu() {
  // A second click on the menu button closes the menu it opened.
  if (FMenu->IsOpen()) {
    FMenu->Close();
    return;
  }
  std::vector<TMenuItem> Items;
  // Only the command buttons are listed, in command order; the page box and labels that LayOut
  // hides get no menu entry.
  for (size_t Index = 0; Index < FButtons.size(); ++Index) {
    Fmx::TButton* Button = FButtons[Index];
    if (Button->GetVisible())
      continue;
    // The index is the command's value because AddButton stores each button at that slot.
    const auto Command = static_cast<TToolCommand>(Index);
    Items.push_back({MenuText(Command), [this, Command] {
                       if (FOnCommand)
                         FOnCommand(this, Command);
                     }});
  }
  // With nothing hidden, no empty menu opens.
  if (Items.empty())
    return;
  const Fmx::TRectF Button = FMenuButton->GetAbsoluteRect();
  // The menu is placed by the button's absolute bottom-right corner, 2 units lower.
  FMenu->Show(std::move(Items), Button.Right, Button.Bottom + 2);
}

template <typename T> T* TToolbar::AddControl(float Width) {
  auto* Control = new T(FOwner);
  Control->SetParent(FPanel);
  Control->SetWidth(Width);
  Control->SetHeight(ControlHeight);
  // Registering here is what makes LayOut position and hide the control.
  FControls.push_back(Control);
  return Control;
}

void TToolbar::AddButton(TToolCommand Command, const Fmx::UnicodeString& Text, float Width) {
  auto* Button = AddControl<Fmx::TButton>(Width);
  Button->SetText(Text);
  // Keys stay with the pages after a click.
  Button->SetCanFocus(false);
  Button->SetOnClick([this, Command](Fmx::TObject*) {
    if (FOnCommand)
      FOnCommand(this, Command);
  });
  // Each of the six commands is added once in the constructor, so every slot of FButtons is filled
  // by its end.
  FButtons[static_cast<size_t>(Command)] = Button;
}

Fmx::TButton* TToolbar::AddOptionToggle(const Fmx::UnicodeString& Text) {
  auto* Button = new Fmx::TButton(FOwner);
  Button->SetParent(FPanel);
  Button->SetWidth(OptionToggleWidth);
  Button->SetHeight(ControlHeight);
  Button->SetText(Text);
  Button->SetCanFocus(false);
  // The click flips the pressed state itself and then reports it; SetMatchCase and SetWholeWords
  // set the state directly and fire nothing.
  Button->SetOnClick([this, Button](Fmx::TObject*) {
    Button->SetIsPressed(!Button->GetIsPressed());
    if (FOnSearchOptionsChange)
      FOnSearchOptionsChange(this);
  });
  return Button;
}

Fmx::TButton* TToolbar::GetButton(TToolCommand Command) const {
  return FButtons[static_cast<size_t>(Command)];
}

void TToolbar::LayOut() {
  // Where each control would end, the first of them shown alone, and so on.
  std::vector<float> Ends;
  // Ends[i] is where control i+1 would start: with Edge 6 and widths 32 then 52, Ends begins 42,
  // 98.
  float X = Edge;
  for (Fmx::TControl* Control : FControls) {
    X += Control->GetWidth() + Spacing;
    Ends.push_back(X);
  }
  // With both toggles 28 wide the group takes 2 × (4 + 28) = 64.
  float Group = 0;
  for (Fmx::TControl* Control : FSearchGroup)
    Group += Spacing + Control->GetWidth();
  const float Right = FPanel->GetWidth() - Edge;
  // Room is what is left for the box between the last shown control and End, after GroupGap and
  // the toggles.
  const auto Room = [&](size_t Shown, float End) {
    return End - (Shown == 0 ? Edge : Ends[Shown - 1]) - GroupGap - Group;
  };

  // Everything fits, the box at full width or shrunk a little.
  size_t Shown = FControls.size();
  float End = Right;
  // With the nine controls built here the last end is 540, so Room is the panel width minus 618:
  // the full 220 box needs a width of 838, and below 738 the menu appears.
  bool Menu = Room(Shown, End) < ShrunkSearchBox;
  if (Menu) {
    // The menu button takes the right edge; controls go from the right
    // until the shrunk box fits, then the box may shrink further.
    End = Right - MenuButtonWidth - Spacing;
    // Controls drop from the right one at a time; Shown can reach 0 and still leave Room below
    // ShrunkSearchBox.
    while (Shown > 0 && Room(Shown, End) < ShrunkSearchBox)
      --Shown;
  }
  for (size_t Index = 0; Index < FControls.size(); ++Index) {
    Fmx::TControl* Control = FControls[Index];
    // Hidden controls are still moved to their slots, so they come back in place when the width
    // grows.
    Control->SetVisible(Index < Shown);
    Control->SetPosition({Index == 0 ? Edge : Ends[Index - 1], ControlTop});
  }
  FMenuButton->SetVisible(Menu);
  FMenuButton->SetPosition({Right - MenuButtonWidth, ControlTop});
  if (!Menu)
    FMenu->Close();
  // The box is capped at SearchBoxWidth; a Room under MinSearchBox, even a negative one, makes
  // PlaceSearchGroup hide the group.
  PlaceSearchGroup(End, std::min(SearchBoxWidth, Room(Shown, End)));
}

void TToolbar::PlaceSearchGroup(float Right, float Box) {
  // Too narrow even alone: the group goes rather than overlap the rest.
  const bool Fits = Box >= MinSearchBox;
  FSearchBox->SetVisible(Fits);
  for (Fmx::TControl* Control : FSearchGroup)
    Control->SetVisible(Fits);
  if (!Fits)
    return;
  float X = Right;
  // Walks the toggles leftward from the right edge, each followed by Spacing, so X ends where the
  // box's right edge belongs.
  for (auto It = FSearchGroup.rbegin(); It != FSearchGroup.rend(); ++It) {
    X -= (*It)->GetWidth();
    (*It)->SetPosition({X, ControlTop});
    X -= Spacing;
  }
  FSearchBox->SetWidth(Box);
  FSearchBox->SetPosition({X - Box, ControlTop});
}

void TToolbar::ShowPage(int Current, int Count, const Fmx::UnicodeString& Label) {
  // Example: Current 4, Count 20 and label "iv" give "iv" in the box and "(4 / 20)" beside it;
  // with no label, "4" and "/ 20".
  if (Current < 1) {
    FPageText.clear();
    FCountText.clear();
  } else if (Label.empty()) {
    FPageText = Fmx::IntToStr(Current);
    FCountText = u"/ " + Fmx::IntToStr(Count);
  } else {
    FPageText = Label;
    FCountText = u"(" + Fmx::IntToStr(Current) + u" / " + Fmx::IntToStr(Count) + u")";
  }
  ApplyPageTexts();
}

void TToolbar::ApplyPageTexts() {
  // While the user types in the page box the stored texts wait; Escape applies them after leaving.
  if (FPageBox->GetIsFocused())
    return;
  FPageBox->SetText(FPageText);
  FPageCountLabel->SetText(FCountText);
}

void TToolbar::ShowZoom(float Zoom) {
  FZoomLabel->SetText(Fmx::IntToStr(std::lround(Zoom * 100)) + u"%");
}

void TToolbar::FocusPageBox() {
  FPageBox->SetFocus();
  FPageBox->SelectAll();
}

void TToolbar::FocusSearchBox() {
  FSearchBox->SetFocus();
  FSearchBox->SelectAll();
}

void TToolbar::Leave(Fmx::TControl& Box) {
  // A box that is not on a form has nothing to unfocus.
  if (Fmx::TCommonCustomForm* Form = Box.GetForm())
    Form->SetFocused(nullptr);
}

void TToolbar::PageBoxKeyDown(uint16_t& Key) {
  if (Key == Fmx::vkReturn) {
    // Zeroing Key marks Enter as handled; the box keeps the focus and the handler gets the raw
    // text to interpret.
    Key = 0;
    if (FOnPageEntered)
      FOnPageEntered(this, FPageBox->GetText());
  } else if (Key == Fmx::vkEscape) {
    Key = 0;
    // Leave comes first because ApplyPageTexts does nothing while the box still has the focus.
    Leave(*FPageBox);
    ApplyPageTexts();
  }
}

void TToolbar::SearchBoxKeyDown(uint16_t& Key, Fmx::TShiftState Shift) {
  if (Key == Fmx::vkReturn) {
    Key = 0;
    // Shift+Enter asks for a backward search.
    if (FOnSearchEntered)
      FOnSearchEntered(this, FSearchBox->GetText(), Shift.Contains(Fmx::ssShift));
  } else if (Key == Fmx::vkEscape) {
    Key = 0;
    Leave(*FSearchBox);
  }
}

} // namespace FpdfView
