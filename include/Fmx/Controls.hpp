// Controls: components that can be shown and take input. Only what the
// components of the unit need so far.
#pragma once

#include <Fmx/Classes.hpp>

namespace Fmx {

class TControl : public TComponent {
public:
  explicit TControl(TComponent* Owner) : TComponent(Owner) {}

  // Asks for the control to be drawn again; there is nothing to draw on yet.
  virtual void Repaint();

  bool GetCanFocus() const { return FCanFocus; }
  void SetCanFocus(bool Value) { FCanFocus = Value; }

private:
  bool FCanFocus = false;
};

} // namespace Fmx
