/*
 * Shows a list of text-and-action items as a column of buttons in a panel on the host form, sized
 * to the widest text and kept inside a form's client area. Buttons are made on demand and reused
 * across shows, and the ones not needed are hidden. Each button's index ties its click to Choose
 * and its keys to ItemKeyDown. Choosing copies the action, closes the menu and only then runs the
 * action.
 */
#include "panels/bars/DropDownMenu.hpp"

#include "controls/FilledPanel.hpp"
#include "panels/PanelLook.hpp"

#include <Fmx/Forms.hpp>

#include <algorithm>

namespace FpdfView {

namespace {

constexpr float Padding = 4;
constexpr float MinWidth = 150;
constexpr float FontSize = 13;

} // namespace

TDropDownMenu::TDropDownMenu(Fmx::TComponent* Owner, Fmx::TFmxObject* Host)
    : FOwner(Owner), FHost(Host) {
  FPanel = new TFilledPanel(Owner, BarColor);
  FPanel->SetParent(Host);
  FPanel->SetLineColor(LineColor);
  FPanel->SetVisible(false);
}

bool TDropDownMenu::IsOpen() const { return FPanel->GetVisible(); }

Fmx::TRectF TDropDownMenu::GetBounds() const {
  return IsOpen() ? FPanel->GetAbsoluteRect() : Fmx::TRectF{};
}

void TDropDownMenu::Show(std::vector<TMenuItem> Items, float Right, float Top) {
  Close();
  FItems = std::move(Items);
  float Width = MinWidth;
  for (const TMenuItem& Item : FItems) {
    try {
      // Width is the widest text plus 32, never below MinWidth: a 200-pixel text gives 232.
      Width = std::max(Width, Fmx::MeasureText(Item.Text, FontSize) + 32);
    } catch (const Fmx::Exception&) {
      // Without a font the menu keeps its least width.
    }
  }
  // Buttons are kept and reused, never freed: an item's action may show the
  // menu again from inside that item's click.
  while (FButtons.size() < FItems.size()) {
    auto* Button = new Fmx::TButton(FOwner);
    Button->SetParent(FPanel);
    Button->SetTextAlign(Fmx::TTextAlign::Leading);
    // The index is fixed when the button is made and is captured by its handlers, so a reused
    // button needs no new handlers.
    const int At = static_cast<int>(FButtons.size());
    Button->SetOnClick([this, At](Fmx::TObject*) { Choose(At); });
    Button->SetOnKeyDown([this, At](Fmx::TObject*, uint16_t& Key, char16_t&, Fmx::TShiftState) {
      ItemKeyDown(At, Key);
    });
    FButtons.push_back(Button);
  }
  for (size_t Index = 0; Index < FButtons.size(); ++Index) {
    Fmx::TButton* Button = FButtons[Index];
    Button->SetVisible(Index < FItems.size());
    if (Index >= FItems.size())
      continue;
    Button->SetBounds(Padding, Padding + ItemHeight * static_cast<float>(Index),
                      Width - 2 * Padding, ItemHeight - 2);
    Button->SetText(FItems[Index].Text);
  }
  // Three items give 2*4 + 3*28 = 92.
  const float Height = 2 * Padding + ItemHeight * static_cast<float>(FItems.size());
  float Left = Right - Width;
  float Y = Top;
  // Only a form host clamps: the menu is pushed left or up to stay inside the client area, and to
  // 0 when it is wider or taller than that area.
  if (auto* Form = dynamic_cast<Fmx::TCommonCustomForm*>(FHost)) {
    Left =
        std::clamp(Left, 0.0f, std::max(0.0f, static_cast<float>(Form->GetClientWidth()) - Width));
    Y = std::clamp(Y, 0.0f, std::max(0.0f, static_cast<float>(Form->GetClientHeight()) - Height));
  }
  FPanel->SetBounds(Left, Y, Width, Height);
  // Last among the form's children: painted over the rest and found first
  // by the mouse.
  FPanel->SetParent(nullptr);
  FPanel->SetParent(FHost);
  FPanel->SetVisible(true);
  if (!FItems.empty())
    FButtons.front()->SetFocus();
}

void TDropDownMenu::Close() {
  if (!IsOpen())
    return;
  FPanel->SetVisible(false);
}

void TDropDownMenu::ItemKeyDown(int Index, uint16_t& Key) {
  const int Count = GetItemCount();
  switch (Key) {
  case Fmx::vkEscape:
    Key = 0;
    Close();
    break;
  case Fmx::vkDown:
    Key = 0;
    // Down past the last item wraps to the first, and Up before the first wraps to the last: with
    // 3 items, Up from 0 gives (0 + 3 - 1) % 3 = 2.
    GetItem((Index + 1) % Count)->SetFocus();
    break;
  case Fmx::vkUp:
    Key = 0;
    GetItem((Index + Count - 1) % Count)->SetFocus();
    break;
  default:
    break;
  }
}

void TDropDownMenu::Choose(int Index) {
  // Closed first: the action may open the menu again or free what it shows.
  const std::function<void()> Action = FItems.at(static_cast<size_t>(Index)).Action;
  Close();
  if (Action)
    Action();
}

} // namespace FpdfView
