#include "input/WheelZoom.hpp"

#include <algorithm>
#include <cmath>

namespace FpdfView {

double WheelZoom(double Zoom, int WheelDelta) {
  // Larger deltas (fast wheels) go further.
  const double Notches = std::clamp(static_cast<double>(WheelDelta) / 120.0, -10.0, 10.0);
  return Zoom * std::pow(1.1, Notches);
}

} // namespace FpdfView
