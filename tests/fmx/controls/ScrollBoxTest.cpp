/*
 * Tests the scroll box: children are moved into a content control placed at the negated viewport
 * position, the viewport is clamped to the content, the wheel scrolls it, and hit testing sees
 * only what the viewport shows. The fixture puts a 100 by 80 box at 10,10 on a 300 by 300 form,
 * with a 250 by 400 page inside. The viewport can therefore move up to 150 across and 320 down.
 * Box and Page are owned by the form.
 */
#include <Fmx/Forms.hpp>
#include <Fmx/Layouts.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Fmx;

namespace {

class FmxScrollBox : public ::testing::Test {
protected:
  FmxScrollBox() {
    Form.SetClientWidth(300);
    Form.SetClientHeight(300);
    Box->SetParent(&Form);
    Box->SetBounds(10, 10, 100, 80);
    // Parenting to the box places the page in the box's content, as the first test checks.
    Page->SetParent(Box);
    Page->SetBounds(0, 0, 250, 400);
  }

  TForm Form{nullptr};
  TScrollBox* Box = new TScrollBox(&Form);
  TControl* Page = new TControl(&Form);
};

TEST_F(FmxScrollBox, ChildrenLiveInTheContentWhichMovesUnderTheViewport) {
  TControl* Content = Box->GetContent();
  EXPECT_EQ(Page->GetParent(), Content);
  EXPECT_EQ(Box->GetChildrenCount(), 1);
  EXPECT_EQ(Box->GetContentSize(), (TPointF{250, 400}));
  Box->SetViewportPosition({30, 40});
  EXPECT_EQ(Content->GetPosition(), (TPointF{-30, -40}));
  // The content's clip is the viewport: 30,40 plus the box's 100 by 80.
  EXPECT_EQ(Content->GetClipRect(), (TRectF{30, 40, 130, 120}));
  // Page point 30,40 is the viewport's corner, which is the box's 10,10 on the form.
  EXPECT_EQ(Page->LocalToAbsolute({30, 40}), (TPointF{10, 10}));
}

TEST_F(FmxScrollBox, TheViewportStaysInsideTheContent) {
  struct TCase {
    TPointF Asked, Kept;
  } Cases[] = {
      {{-5, -5}, {0, 0}},
      {{150, 320}, {150, 320}},
      {{1000, 1000}, {150, 320}},
      {{std::numeric_limits<float>::infinity(), 7}, {150, 7}},
  };
  // Each axis is clamped to 0 through content minus box size, 250 minus 100 and 400 minus 80.
  // Infinity clamps like any large value, while NaN throws.
  for (const TCase& Case : Cases) {
    Box->SetViewportPosition(Case.Asked);
    EXPECT_EQ(Box->GetViewportPosition(), Case.Kept);
  }
  EXPECT_THROW(Box->SetViewportPosition({std::nanf(""), 0}), EInvalidOperation);
  // Shrinking the content or growing the box pulls the viewport back.
  Box->SetViewportPosition({1000, 1000});
  Page->SetHeight(200);
  // A 200 high page allows at most 200 minus 80, which is 120, down.
  EXPECT_EQ(Box->GetViewportPosition(), (TPointF{150, 120}));
  Box->SetBounds(10, 10, 300, 300);
  // A 300 by 300 box exceeds the page on both axes, so the viewport returns to 0,0.
  EXPECT_EQ(Box->GetViewportPosition(), (TPointF{0, 0}));
}

TEST_F(FmxScrollBox, TheWheelScrollsByNotchesSidewaysWithShift) {
  Form.MouseMove({}, 50, 50);
  ASSERT_EQ(Form.GetHovered(), Page);
  bool Handled = false;
  Form.MouseWheel({}, -240, Handled);
  EXPECT_TRUE(Handled);
  // -240 is two notches of 120, scrolling down two WheelSteps.
  EXPECT_EQ(Box->GetViewportPosition(), (TPointF{0, 2 * TScrollBox::WheelStep}));
  Handled = false;
  Form.MouseWheel({ssShift}, -60, Handled);
  // With Shift, -60, half a notch, scrolls sideways half a step, and the vertical 96 stays.
  EXPECT_EQ(Box->GetViewportPosition(), (TPointF{TScrollBox::WheelStep / 2, 96}));
  Handled = false;
  Form.MouseWheel({}, 120 * 100, Handled);
  EXPECT_TRUE(Handled);
  // A huge positive delta scrolls up and stops at 0, keeping the horizontal 24.
  EXPECT_EQ(Box->GetViewportPosition(), (TPointF{24, 0}));
  // Nothing to scroll: the parents may have it.
  Page->SetWidth(50);
  Handled = false;
  Box->MouseWheel({ssShift}, -120, Handled);
  // A 50 wide page fits the 100 wide box, so a sideways wheel goes unhandled.
  EXPECT_FALSE(Handled);
}

TEST_F(FmxScrollBox, WhatTheViewportHidesIsNotHit) {
  EXPECT_EQ(Form.ObjectAtPoint({50, 50}), Page);
  EXPECT_EQ(Form.ObjectAtPoint({150, 50}), nullptr);
  Box->SetViewportPosition({0, 100});
  TControl Marker(nullptr);
  Marker.SetParent(Box);
  Marker.SetBounds(0, 0, 20, 20); // scrolled out above the viewport
  EXPECT_EQ(Form.ObjectAtPoint({15, 15}), Page);
  // Form 15,15 is 5,5 in the box, and the viewport's 100 down adds to y.
  EXPECT_EQ(Page->AbsoluteToLocal({15, 15}), (TPointF{5, 105}));
}

} // namespace
