// Dragging the pages: the point grabbed stays under the mouse while the
// viewport moves beneath it.
#pragma once

#include <Fmx/System.hpp>
#include <Fmx/UITypes.hpp>

namespace FpdfView {

class TPanning {
public:
  // Starts a drag when Button drags the pages where it was pressed: the
  // middle one anywhere, the left one on the background. At is the mouse in
  // form coordinates, Viewport the viewport's position then. True when it
  // started.
  bool Press(Fmx::TMouseButton Button, bool OnBackground, Fmx::TPointF At, Fmx::TPointF Viewport);
  bool IsActive() const { return FActive; }
  // Where the viewport goes with the mouse at At.
  Fmx::TPointF ViewportAt(Fmx::TPointF At) const;
  void Release() { FActive = false; }

private:
  bool FActive = false;
  Fmx::TPointF FStart;
  Fmx::TPointF FViewport;
};

} // namespace FpdfView
