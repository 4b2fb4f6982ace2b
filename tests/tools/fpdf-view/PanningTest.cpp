// Panning: which presses drag the pages, and where the viewport goes.
#include "input/Panning.hpp"

#include <gtest/gtest.h>

using namespace FpdfView;

TEST(ViewerPanning, TheMiddleButtonDragsAnywhereAndTheLeftOnlyOnTheBackground) {
  struct TCase {
    Fmx::TMouseButton Button;
    bool OnBackground;
    bool Starts;
  };
  for (const TCase& Case : {TCase{Fmx::mbMiddle, false, true}, TCase{Fmx::mbMiddle, true, true},
                            TCase{Fmx::mbLeft, true, true}, TCase{Fmx::mbLeft, false, false},
                            TCase{Fmx::mbRight, true, false}, TCase{Fmx::mbRight, false, false}}) {
    TPanning Panning;
    EXPECT_EQ(Panning.Press(Case.Button, Case.OnBackground, {10, 10}, {0, 0}), Case.Starts)
        << int(Case.Button) << Case.OnBackground;
    EXPECT_EQ(Panning.IsActive(), Case.Starts);
  }
}

TEST(ViewerPanning, TheGrabbedPointStaysUnderTheMouse) {
  TPanning Panning;
  ASSERT_TRUE(Panning.Press(Fmx::mbMiddle, false, {100, 200}, {40, 1000}));
  // Down and to the right by the mouse: the viewport moves up and left.
  EXPECT_EQ(Panning.ViewportAt({130, 350}), (Fmx::TPointF{10, 850}));
  EXPECT_EQ(Panning.ViewportAt({100, 200}), (Fmx::TPointF{40, 1000}));
  EXPECT_EQ(Panning.ViewportAt({60, 150}), (Fmx::TPointF{80, 1050}));
  Panning.Release();
  EXPECT_FALSE(Panning.IsActive());
  // A press that does not start a drag leaves it stopped.
  EXPECT_FALSE(Panning.Press(Fmx::mbLeft, false, {0, 0}, {0, 0}));
  EXPECT_FALSE(Panning.IsActive());
}
