// Ctrl+wheel zooming: how far a turn of the wheel zooms.
#pragma once

namespace FpdfView {

// The zoom after the wheel turned by WheelDelta (120 a notch) from Zoom:
// about a tenth a notch, at most ten notches a turn. Not clamped.
double WheelZoom(double Zoom, int WheelDelta);

} // namespace FpdfView
