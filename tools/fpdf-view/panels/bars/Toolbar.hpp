// The toolbar above the pages: the side panel button, the page box and the
// page count, the zoom buttons and the zoom, fitting, rotation, and the
// search box with its two option toggles (match case, whole words) at the
// right edge. In a narrow window the box shrinks first; then what does not
// fit goes, from the right, and its buttons are found in the menu of the "≡"
// button at the right edge.
#pragma once

#include "panels/PanelEvents.hpp"
#include "panels/bars/DropDownMenu.hpp"

#include <Fmx/StdCtrls.hpp>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace FpdfView {

class TFilledPanel;

enum class TToolCommand : uint8_t { ToggleOutline, ZoomOut, ZoomIn, FitWidth, FitPage, Rotate };

using TToolCommandEvent = std::function<void(Fmx::TObject* Sender, TToolCommand Command)>;
// Enter in the search box; Backward with Shift.
using TSearchEnteredEvent =
    std::function<void(Fmx::TObject* Sender, const Fmx::UnicodeString& Text, bool Backward)>;

class TToolbar : public Fmx::TObject {
public:
  // Builds the toolbar at the top of Parent; Owner owns its controls.
  TToolbar(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent);

  // The page shown in the page box (its label when it has one) and the count
  // beside it; Current 0 shows none. While the box has the focus it keeps
  // what is typed there, and shows the page once Escape leaves it.
  void ShowPage(int Current, int Count, const Fmx::UnicodeString& Label);
  void ShowZoom(float Zoom);
  void FocusPageBox();
  void FocusSearchBox();

  Fmx::TEdit* GetPageBox() const { return FPageBox; }
  Fmx::TLabel* GetPageCountLabel() const { return FPageCountLabel; }
  Fmx::TLabel* GetZoomLabel() const { return FZoomLabel; }
  Fmx::TEdit* GetSearchBox() const { return FSearchBox; }
  Fmx::TButton* GetButton(TToolCommand Command) const;
  // The "≡" button, shown while something does not fit, and its menu.
  Fmx::TButton* GetMenuButton() const { return FMenuButton; }
  TDropDownMenu& GetMenu() const { return *FMenu; }
  void ShowMenu();
  // Shows or hides the whole bar.
  bool GetVisible() const;
  void SetVisible(bool Value);
  // The search options' toggles ("Aa", "W"), shown pressed while on. Setting
  // one from code fires no event.
  Fmx::TButton* GetMatchCaseButton() const { return FMatchCaseButton; }
  Fmx::TButton* GetWholeWordsButton() const { return FWholeWordsButton; }
  bool GetMatchCase() const { return FMatchCaseButton->GetIsPressed(); }
  void SetMatchCase(bool Value) { FMatchCaseButton->SetIsPressed(Value); }
  bool GetWholeWords() const { return FWholeWordsButton->GetIsPressed(); }
  void SetWholeWords(bool Value) { FWholeWordsButton->SetIsPressed(Value); }

  // A button was clicked.
  void SetOnCommand(TToolCommandEvent Handler) { FOnCommand = std::move(Handler); }
  // Enter in the page box, with its text.
  void SetOnPageEntered(TTextEvent Handler) { FOnPageEntered = std::move(Handler); }
  void SetOnSearchEntered(TSearchEnteredEvent Handler) { FOnSearchEntered = std::move(Handler); }
  // A click turned a search option on or off.
  void SetOnSearchOptionsChange(Fmx::TNotifyEvent Handler) {
    FOnSearchOptionsChange = std::move(Handler);
  }

private:
  void AddButton(TToolCommand Command, const Fmx::UnicodeString& Text, float Width);
  Fmx::TButton* AddOptionToggle(const Fmx::UnicodeString& Text);
  template <typename T> T* AddControl(float Width);
  void LayOut();
  // Places the search group with its box Box wide, its right end at Right.
  void PlaceSearchGroup(float Right, float Box);
  void PageBoxKeyDown(uint16_t& Key);
  void SearchBoxKeyDown(uint16_t& Key, Fmx::TShiftState Shift);
  void ApplyPageTexts();
  // Gives the focus back to the form (the pages).
  void Leave(Fmx::TControl& Box);

  Fmx::TComponent* FOwner;
  TFilledPanel* FPanel = nullptr;
  Fmx::TEdit* FPageBox = nullptr;
  Fmx::TLabel* FPageCountLabel = nullptr;
  Fmx::TLabel* FZoomLabel = nullptr;
  Fmx::TEdit* FSearchBox = nullptr;
  Fmx::TButton* FMatchCaseButton = nullptr;
  Fmx::TButton* FWholeWordsButton = nullptr;
  std::array<Fmx::TButton*, 6> FButtons{};
  // Left to right, the search box apart.
  std::vector<Fmx::TControl*> FControls;
  // Right of the search box, laid out with it as one group that keeps to
  // the right edge.
  std::vector<Fmx::TControl*> FSearchGroup;
  Fmx::TButton* FMenuButton = nullptr;
  std::unique_ptr<TDropDownMenu> FMenu;
  Fmx::UnicodeString FPageText;
  Fmx::UnicodeString FCountText;
  TToolCommandEvent FOnCommand;
  TTextEvent FOnPageEntered;
  TSearchEnteredEvent FOnSearchEntered;
  Fmx::TNotifyEvent FOnSearchOptionsChange;
};

} // namespace FpdfView
