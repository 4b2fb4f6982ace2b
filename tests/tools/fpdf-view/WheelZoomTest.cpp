// Ctrl+wheel zooming: a tenth a notch, within ten notches a turn.
#include "input/WheelZoom.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace FpdfView;

TEST(ViewerWheelZoom, TheWheelZoomsByATenthANotchWithinTenNotches) {
  struct TCase {
    int WheelDelta;
    double Notches;
  };
  for (const TCase& Case : {TCase{120, 1}, TCase{-120, -1}, TCase{360, 3}, TCase{60, 0.5},
                            TCase{0, 0}, TCase{120 * 50, 10}, TCase{-120 * 50, -10}})
    EXPECT_DOUBLE_EQ(WheelZoom(200, Case.WheelDelta), 200 * std::pow(1.1, Case.Notches))
        << Case.WheelDelta;
}
