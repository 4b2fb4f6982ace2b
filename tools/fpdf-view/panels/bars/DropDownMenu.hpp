// A menu that drops down from a button: a column of items drawn with the
// framework's buttons over everything else on the form. Up and Down move
// between items, Enter or Space chooses, Escape closes; choosing closes it.
#pragma once

#include <Fmx/StdCtrls.hpp>

#include <functional>
#include <vector>

namespace FpdfView {

class TFilledPanel;

struct TMenuItem {
  Fmx::UnicodeString Text;
  std::function<void()> Action;
};

class TDropDownMenu : public Fmx::TObject {
public:
  static constexpr float ItemHeight = 28;

  // Shown on Host (the form), over its other controls; Owner owns the
  // controls.
  TDropDownMenu(Fmx::TComponent* Owner, Fmx::TFmxObject* Host);

  // Shows Items with the menu's top-right corner at (Right, Top), form
  // coordinates, kept on the form; the first item takes the focus.
  void Show(std::vector<TMenuItem> Items, float Right, float Top);
  void Close();
  bool IsOpen() const;
  int GetItemCount() const { return static_cast<int>(FItems.size()); }
  Fmx::TButton* GetItem(int Index) const { return FButtons.at(static_cast<size_t>(Index)); }
  // The menu's rectangle in form coordinates; empty while closed.
  Fmx::TRectF GetBounds() const;

private:
  void ItemKeyDown(int Index, uint16_t& Key);
  void Choose(int Index);

  Fmx::TComponent* FOwner;
  Fmx::TFmxObject* FHost;
  TFilledPanel* FPanel = nullptr;
  // As many as the most items shown so far; those past the items are hidden.
  std::vector<Fmx::TButton*> FButtons;
  std::vector<TMenuItem> FItems;
};

} // namespace FpdfView
