/*
 * Builds the top bar of buttons, page box, page-count and zoom labels, and search box, and passes
 * on what the user does as events: button clicks as commands, Enter in the page box as page text,
 * and Enter in the search box as search text with the Shift state. Controls made through
 * AddControl are laid out left to right, in creation order, on every resize, while the search box
 * sits apart at the right. Page texts are kept in fields so they can be put back once the page box
 * no longer has the focus.
 */
#include "panels/Toolbar.hpp"

#include "controls/FilledPanel.hpp"
#include "panels/PanelLook.hpp"

#include <Fmx/Forms.hpp>

#include <algorithm>
#include <cmath>

namespace FpdfView {

TToolbar::TToolbar(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent) : FOwner(Owner) {
  FPanel = new TFilledPanel(Owner, BarColor);
  FPanel->SetParent(Parent);
  FPanel->SetAlign(Fmx::TAlignLayout::Top);
  FPanel->SetHeight(BarHeight);
  FPanel->SetLineColor(LineColor);

  AddButton(TToolCommand::ToggleOutline, u"\u2630", 32);
  FPageBox = AddControl<Fmx::TEdit>(52);
  FPageBox->SetTextAlign(Fmx::TTextAlign::Trailing);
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

  FSearchBox = new Fmx::TEdit(Owner);
  FSearchBox->SetParent(FPanel);
  FSearchBox->SetWidth(220);
  FSearchBox->SetHeight(ControlHeight);
  FSearchBox->SetTextPrompt(u"Search (Ctrl+F)");
  FSearchBox->SetOnKeyDown([this](Fmx::TObject*, uint16_t& Key, char16_t&, Fmx::TShiftState Shift) {
    SearchBoxKeyDown(Key, Shift);
  });
  FPanel->SetOnResize([this](Fmx::TObject*) { LayOut(); });
  LayOut();
}

template <typename T> T* TToolbar::AddControl(float Width) {
  auto* Control = new T(FOwner);
  Control->SetParent(FPanel);
  Control->SetWidth(Width);
  Control->SetHeight(ControlHeight);
  // Only controls added here take part in LayOut's left-to-right row; the search box is kept out
  // of this list.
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
  // Stored at the command's index, so GetButton finds a button by its command.
  FButtons[static_cast<size_t>(Command)] = Button;
}

Fmx::TButton* TToolbar::GetButton(TToolCommand Command) const {
  return FButtons[static_cast<size_t>(Command)];
}

void TToolbar::LayOut() {
  float X = 6;
  for (Fmx::TControl* Control : FControls) {
    Control->SetPosition({X, ControlTop});
    // Each control is followed by a 4-pixel gap; the search box then sits at least 8 more past the
    // last one.
    X += Control->GetWidth() + 4;
  }
  // The search box keeps to the right edge when there is room.
  const float Right = FPanel->GetWidth() - FSearchBox->GetWidth() - 6;
  // Example: on a 1000-wide bar a 220-wide box goes to 1000 - 220 - 6 = 774, unless the row
  // already reaches past 766.
  FSearchBox->SetPosition({std::max(X + 8, Right), ControlTop});
}

void TToolbar::ShowPage(int Current, int Count, const Fmx::UnicodeString& Label) {
  // A current page below 1, as with no document, blanks both texts.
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
  // While the page box has the focus its text is left as typed; the stored texts wait for a later
  // call, such as the one after Escape.
  if (FPageBox->GetIsFocused())
    return;
  FPageBox->SetText(FPageText);
  FPageCountLabel->SetText(FCountText);
}

void TToolbar::ShowZoom(float Zoom) {
  // Zoom is a factor: 1.25 shows as 125%.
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
  // Clearing the form's focus takes it off the box; a box with no form keeps it.
  if (Fmx::TCommonCustomForm* Form = Box.GetForm())
    Form->SetFocused(nullptr);
}

void TToolbar::PageBoxKeyDown(uint16_t& Key) {
  if (Key == Fmx::vkReturn) {
    // Setting Key to 0 marks Enter as handled, so it goes no further.
    Key = 0;
    if (FOnPageEntered)
      FOnPageEntered(this, FPageBox->GetText());
  } else if (Key == Fmx::vkEscape) {
    Key = 0;
    Leave(*FPageBox);
    ApplyPageTexts();
  }
}

void TToolbar::SearchBoxKeyDown(uint16_t& Key, Fmx::TShiftState Shift) {
  if (Key == Fmx::vkReturn) {
    Key = 0;
    // Whether Shift was held with Enter is passed as the third argument.
    if (FOnSearchEntered)
      FOnSearchEntered(this, FSearchBox->GetText(), Shift.Contains(Fmx::ssShift));
  } else if (Key == Fmx::vkEscape) {
    Key = 0;
    Leave(*FSearchBox);
  }
}

} // namespace FpdfView
