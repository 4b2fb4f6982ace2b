/*
 * Checks the control tree that forms and layouts are built from: children are kept in attach
 * order, loops are refused, and links are dropped when an object is freed or moves, the form's
 * focus, capture and hover among them. It also covers geometry that refuses non-finite values and
 * floors sizes at zero, resize events, coordinate mapping through parents, opacity and enabled
 * state combined with the parents', repaint marking and the conditions for focus.
 */
#include <Fmx/Forms.hpp>
#include <Fmx/Layouts.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

using namespace Fmx;

namespace {

const float NaN = std::numeric_limits<float>::quiet_NaN();
const float Inf = std::numeric_limits<float>::infinity();

// Children are kept in the order they were attached: C, D, B.
TEST(FmxControls, SetParentAppendsMovesAndDetaches) {
  TLayout A(nullptr), B(nullptr), C(nullptr), D(nullptr);
  C.SetParent(&A);
  D.SetParent(&A);
  B.SetParent(&A);
  ASSERT_EQ(A.GetChildrenCount(), 3);
  EXPECT_EQ(A.GetChild(0), &C);
  EXPECT_EQ(A.GetChild(2), &B);
  // Moving C to B also removes it from A, so D moves up to index 0.
  C.SetParent(&B);
  EXPECT_EQ(A.GetChildrenCount(), 2);
  EXPECT_EQ(A.GetChild(0), &D);
  EXPECT_EQ(C.GetParent(), &B);
  EXPECT_EQ(C.GetParentControl(), &B);
  C.SetParent(nullptr);
  EXPECT_EQ(C.GetParent(), nullptr);
  EXPECT_EQ(B.GetChildrenCount(), 0);
  // Indexes outside 0 to count - 1 throw EListError.
  EXPECT_THROW(A.GetChild(2), EListError);
  EXPECT_THROW(A.GetChild(-1), EListError);
}

TEST(FmxControls, RefusesCycles) {
  TLayout A(nullptr), B(nullptr), C(nullptr);
  B.SetParent(&A);
  C.SetParent(&B);
  // A is C's grandparent, so either call would close a loop; each throws and leaves the links as
  // they were.
  EXPECT_THROW(A.SetParent(&A), EInvalidOperation);
  EXPECT_THROW(A.SetParent(&C), EInvalidOperation);
  EXPECT_EQ(A.GetParent(), nullptr);
  EXPECT_EQ(C.GetParent(), &B);
}

TEST(FmxControls, DestroyedObjectsLeaveTheirParentAndOrphanTheirChildren) {
  TLayout Parent(nullptr);
  auto Child = std::make_unique<TLayout>(nullptr);
  TLayout Grandchild(nullptr);
  Child->SetParent(&Parent);
  Grandchild.SetParent(Child.get());
  // Destroying the middle object detaches it from Parent and leaves Grandchild alive with no
  // parent.
  Child.reset();
  EXPECT_EQ(Parent.GetChildrenCount(), 0);
  EXPECT_EQ(Grandchild.GetParent(), nullptr);
}

// A form owning a scroll box with controls inside, the focus, capture and
// hover deep in it; built in either order and freed in every way. The
// sanitizer build catches any touch of a freed object.
TEST(FmxControls, OwnersAndParentsFreeInAnyOrder) {
  // Two creation orders times three ways of freeing make six runs, each named by SCOPED_TRACE.
  enum TOrder { BoxFirst, ControlsFirst };
  enum TFree { FreeForm, FreeBoxThenForm, FreeControlThenForm };
  for (TOrder Order : {BoxFirst, ControlsFirst})
    for (TFree Free : {FreeForm, FreeBoxThenForm, FreeControlThenForm}) {
      SCOPED_TRACE(testing::Message() << Order << " " << Free);
      auto Form = std::make_unique<TForm>(nullptr);
      TScrollBox* Box = nullptr;
      TLayout* Inner = nullptr;
      // Box is created before or after View and Inner, so the form owns them in either order.
      if (Order == BoxFirst)
        Box = new TScrollBox(Form.get());
      auto* View = new TControl(Form.get());
      Inner = new TLayout(Form.get());
      if (Order == ControlsFirst)
        Box = new TScrollBox(Form.get());
      // The parent chain Form, Box, Inner, View is set apart from ownership, which lies with the
      // form for all three.
      Box->SetParent(Form.get());
      Inner->SetParent(Box);
      View->SetParent(Inner);
      View->SetCanFocus(true);
      View->SetFocus();
      // (50, 50) lies inside View's default 100 by 100 bounds, so the press focuses, captures and
      // hovers it.
      Form->MouseDown(mbLeft, {}, 50, 50);
      ASSERT_EQ(Form->GetFocused(), View);
      ASSERT_EQ(Form->GetCaptured(), View);
      ASSERT_EQ(Form->GetHovered(), View);
      if (Free == FreeBoxThenForm) {
        // Inner stays alive, still owned by the form, but loses its parent, and the form drops
        // View's focus and capture.
        delete Box;
        EXPECT_EQ(Form->GetFocused(), nullptr);
        EXPECT_EQ(Form->GetCaptured(), nullptr);
        EXPECT_EQ(Inner->GetParent(), nullptr);
      } else if (Free == FreeControlThenForm) {
        // Freeing View removes it from Inner and clears the form's focus and hover.
        delete View;
        EXPECT_EQ(Form->GetFocused(), nullptr);
        EXPECT_EQ(Form->GetHovered(), nullptr);
        EXPECT_EQ(Inner->GetChildrenCount(), 0);
      }
      // The release must reach no freed control; destroying the form then frees whatever it still
      // owns.
      Form->MouseUp(mbLeft, {}, 50, 50);
      Form.reset();
    }
}

TEST(FmxControls, ControlsOutliveTheirForm) {
  auto Form = std::make_unique<TForm>(nullptr);
  // Control has no owner, only the form as its parent, so it outlives the form.
  TControl Control(nullptr);
  Control.SetParent(Form.get());
  Control.SetCanFocus(true);
  Control.SetFocus();
  Form.reset();
  EXPECT_EQ(Control.GetParent(), nullptr);
  EXPECT_EQ(Control.GetForm(), nullptr);
  EXPECT_FALSE(Control.GetIsFocused());
}

TEST(FmxControls, GeometryRefusesNaNAndInfinitiesAndFloorsSizesAtZero) {
  TControl Control(nullptr);
  // A new control starts at (0, 0) with a size of 100 by 100.
  EXPECT_EQ(Control.GetBoundsRect(), (TRectF{0, 0, 100, 100}));
  const std::function<void(float)> Setters[] = {
      [&](float V) { Control.SetWidth(V); },
      [&](float V) { Control.SetHeight(V); },
      [&](float V) { Control.SetPosition({V, 0}); },
      [&](float V) { Control.SetPosition({0, V}); },
      [&](float V) { Control.SetBounds(V, 0, 1, 1); },
      [&](float V) { Control.SetBounds(0, 0, 1, V); },
  };
  for (const auto& Set : Setters)
    for (float Bad : {NaN, Inf, -Inf})
      EXPECT_THROW(Set(Bad), EInvalidOperation);
  // Every refused value left the bounds untouched.
  EXPECT_EQ(Control.GetBoundsRect(), (TRectF{0, 0, 100, 100}));
  // A negative width is floored at 0, so Left and Right are both -5, and the local rect starts at
  // (0, 0).
  Control.SetBounds(-5, 7, -1, 20);
  EXPECT_EQ(Control.GetBoundsRect(), (TRectF{-5, 7, -5, 27}));
  EXPECT_EQ(Control.GetLocalRect(), (TRectF{0, 0, 0, 20}));
}

TEST(FmxControls, ResizeFiresOnResizeOnlyWhenTheSizeChanges) {
  TControl Control(nullptr);
  int Resizes = 0;
  Control.SetOnResize([&](TObject*) { ++Resizes; });
  Control.SetPosition({3, 4});
  Control.SetBounds(3, 4, 100, 100);
  // Moves, and bounds that keep the size, fire nothing.
  EXPECT_EQ(Resizes, 0);
  Control.SetWidth(50);
  Control.SetBounds(0, 0, 50, 60);
  // One event for the width, one for the height going from 100 to 60.
  EXPECT_EQ(Resizes, 2);
}

TEST(FmxControls, CoordinatesMapThroughParentsToTheForm) {
  TForm Form(nullptr);
  TLayout Outer(nullptr), Inner(nullptr);
  Outer.SetParent(&Form);
  Inner.SetParent(&Outer);
  Outer.SetPosition({10, 20});
  Inner.SetBounds(5, 6, 30, 40);
  // Outer at (10, 20) plus Inner at (5, 6) plus (1, 2) gives (16, 28).
  EXPECT_EQ(Inner.LocalToAbsolute({1, 2}), (TPointF{16, 28}));
  EXPECT_EQ(Inner.AbsoluteToLocal({16, 28}), (TPointF{1, 2}));
  EXPECT_EQ(Inner.GetAbsoluteRect(), (TRectF{15, 26, 45, 66}));
  EXPECT_EQ(Inner.GetForm(), &Form);
}

TEST(FmxControls, OpacityAndEnabledCombineWithTheParents) {
  TLayout Parent(nullptr), Child(nullptr);
  Child.SetParent(&Parent);
  Parent.SetOpacity(0.5f);
  // Opacity is clamped to 0 to 1, so 2 becomes 1 and the absolute opacity is 1 × 0.5.
  Child.SetOpacity(2);
  EXPECT_EQ(Child.GetOpacity(), 1);
  EXPECT_FLOAT_EQ(Child.GetAbsoluteOpacity(), 0.5f);
  Child.SetOpacity(-1);
  EXPECT_EQ(Child.GetAbsoluteOpacity(), 0);
  EXPECT_THROW(Child.SetOpacity(NaN), EInvalidOperation);
  Parent.SetEnabled(false);
  // Enabled stays the control's own flag; GetAbsoluteEnabled also consults the parents.
  EXPECT_TRUE(Child.GetEnabled());
  EXPECT_FALSE(Child.GetAbsoluteEnabled());
}

TEST(FmxControls, RepaintMarksTheForm) {
  TForm Form(nullptr);
  TLayout Outer(nullptr), Inner(nullptr);
  Outer.SetParent(&Form);
  Inner.SetParent(&Outer);
  PaintForm(Form);
  ASSERT_FALSE(Form.GetNeedsPaint());
  // A repaint deep in the tree marks the whole form.
  Inner.Repaint();
  EXPECT_TRUE(Form.GetNeedsPaint());
  PaintForm(Form);
  Inner.SetOpacity(0.5f);
  EXPECT_TRUE(Form.GetNeedsPaint());
}

TEST(FmxControls, FocusNeedsAVisibleEnabledFocusableControlOnTheForm) {
  TForm Form(nullptr), Other(nullptr);
  TLayout Parent(nullptr);
  TControl Control(nullptr), Elsewhere(nullptr);
  Parent.SetParent(&Form);
  Control.SetParent(&Parent);
  Elsewhere.SetParent(&Other);
  Elsewhere.SetCanFocus(true);
  // CanFocus is still false, so the request is ignored.
  Control.SetFocus();
  EXPECT_EQ(Form.GetFocused(), nullptr);
  Control.SetCanFocus(true);
  Parent.SetVisible(false);
  // The hidden parent keeps the control from the focus, and below, the disabled parent does the
  // same.
  Control.SetFocus();
  EXPECT_EQ(Form.GetFocused(), nullptr);
  Parent.SetVisible(true);
  Parent.SetEnabled(false);
  Control.SetFocus();
  EXPECT_EQ(Form.GetFocused(), nullptr);
  Parent.SetEnabled(true);
  Control.SetFocus();
  EXPECT_TRUE(Control.GetIsFocused());
  // Elsewhere belongs to Other, so this form keeps its focus.
  Form.SetFocused(&Elsewhere);
  EXPECT_EQ(Form.GetFocused(), &Control);
}

// Hiding, disabling or taking away a control (or a parent of it) makes the
// form drop it quietly: no exit, no leave.
TEST(FmxControls, ControlsLeavingTheFormAreForgottenWithoutEvents) {
  // Five ways out: hide or disable the parent, detach it, detach the control itself, or move the
  // parent to another form.
  const std::function<void(TLayout&, TForm&)> Leaves[] = {
      [](TLayout& P, TForm&) { P.SetVisible(false); },
      [](TLayout& P, TForm&) { P.SetEnabled(false); },
      [](TLayout& P, TForm&) { P.SetParent(nullptr); },
      [](TLayout& P, TForm&) { P.GetChild(0)->SetParent(nullptr); },
      [](TLayout& P, TForm& Other) { P.SetParent(&Other); },
  };
  for (const auto& Leave : Leaves) {
    TForm Form(nullptr), Other(nullptr);
    TLayout Parent(nullptr);
    TControl Control(nullptr);
    Parent.SetParent(&Form);
    Control.SetParent(&Parent);
    Control.SetCanFocus(true);
    int Events = 0;
    Control.SetOnExit([&](TObject*) { ++Events; });
    Control.SetOnMouseLeave([&](TObject*) { ++Events; });
    Control.SetOnMouseUp([&](TObject*, TMouseButton, TShiftState, float, float) { ++Events; });
    // The press at (10, 10) falls on Control, which becomes focused, captured and hovered.
    Form.MouseDown(mbLeft, {}, 10, 10);
    ASSERT_TRUE(Control.GetIsFocused());
    Leave(Parent, Other);
    EXPECT_EQ(Form.GetFocused(), nullptr);
    EXPECT_EQ(Form.GetCaptured(), nullptr);
    EXPECT_EQ(Form.GetHovered(), nullptr);
    // The release lands away from the control, and no event reaches it any more.
    Form.MouseUp(mbLeft, {}, 300, 300);
    EXPECT_EQ(Events, 0);
  }
}

} // namespace
