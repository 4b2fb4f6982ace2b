// The keys of the viewer, in one table, and the overlay F1 shows them in.
// A new key is one more line of the table (KeyHelp.cpp).
#pragma once

#include <Fmx/Controls.hpp>

#include <vector>

namespace FpdfView {

struct TKeyHelpLine {
  // Lines of one group follow each other; the groups show in this order.
  const char16_t* Group;
  const char16_t* Keys;
  const char16_t* Action;
};

const std::vector<TKeyHelpLine>& KeyHelpLines();

// Over the pages, on a dimmed background: the table in columns, as many as
// the width takes. The form shows and closes it (F1, Escape, a click).
class TKeyHelpOverlay : public Fmx::TControl {
public:
  static constexpr float LineHeight = 19;
  static constexpr float ColumnWidth = 470;

  explicit TKeyHelpOverlay(Fmx::TComponent* Owner);

  // How many columns the table takes at the overlay's width.
  int GetColumnCount() const;

protected:
  void Paint() override;
};

} // namespace FpdfView
