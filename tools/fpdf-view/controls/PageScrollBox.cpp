/*
 * Each override runs the base behaviour first and only then notifies, so handlers see the viewport
 * or size already updated.
 */
#include "controls/PageScrollBox.hpp"

namespace FpdfView {

void TPageScrollBox::MouseWheel(Fmx::TShiftState Shift, int WheelDelta, bool& Handled) {
  Fmx::TScrollBox::MouseWheel(Shift, WheelDelta, Handled);
  if (FOnScrolled)
    FOnScrolled(this);
}

void TPageScrollBox::Resize() {
  Fmx::TScrollBox::Resize();
  if (FOnResized)
    FOnResized(this);
}

} // namespace FpdfView
