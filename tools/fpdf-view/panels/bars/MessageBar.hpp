// The bar above the pages that says what went wrong, until Escape or the
// next message.
#pragma once

#include <Fmx/StdCtrls.hpp>

namespace FpdfView {

class TFilledPanel;

class TMessageBar : public Fmx::TObject {
public:
  // Builds the bar, hidden, at the top of Parent; Owner owns its controls.
  TMessageBar(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent);

  void Show(const Fmx::UnicodeString& Text);
  void Clear();
  // Empty while the bar is hidden.
  const Fmx::UnicodeString& GetText() const { return FText; }
  bool GetVisible() const;

private:
  TFilledPanel* FBar = nullptr;
  Fmx::TLabel* FLabel = nullptr;
  Fmx::UnicodeString FText;
};

} // namespace FpdfView
