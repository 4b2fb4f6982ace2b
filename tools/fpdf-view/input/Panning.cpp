/*
 * Records the mouse and the viewport at the press, then moves the viewport opposite to the mouse's
 * travel so the grabbed point stays put.
 */
#include "input/Panning.hpp"

namespace FpdfView {

bool TPanning::Press(Fmx::TMouseButton Button, bool OnBackground, Fmx::TPointF At,
                     Fmx::TPointF Viewport) {
  if (Button != Fmx::mbMiddle && !(OnBackground && Button == Fmx::mbLeft))
    return false;
  FActive = true;
  FStart = At;
  FViewport = Viewport;
  return true;
}

Fmx::TPointF TPanning::ViewportAt(Fmx::TPointF At) const {
  return {FViewport.X - (At.X - FStart.X), FViewport.Y - (At.Y - FStart.Y)};
}

} // namespace FpdfView
