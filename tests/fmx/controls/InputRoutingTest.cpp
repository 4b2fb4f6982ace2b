/*
 * Tests how a form routes mouse, wheel and key input to its controls: which control a point hits,
 * how a press moves hover, focus and capture, when clicks and double clicks fire, and how the
 * wheel bubbles. Each test builds controls on the fixture's 300 by 200 form. It feeds events
 * through the form's MouseDown, MouseMove, MouseUp, MouseWheel and KeyDown. It then compares the
 * shared log that TProbe handlers append to. Take empties that log between steps, so each
 * expectation sees only the events since the last call.
 */
#include <Fmx/Forms.hpp>
#include <Fmx/Layouts.hpp>
#include <Fmx/Timers.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Fmx;

namespace {

using TLog = std::vector<std::string>;

// Truncates both coordinates toward zero, so 5.7 and -0.5 become "5,0", keeping log entries short
// and exact to compare.
std::string Point(float X, float Y) {
  return std::to_string(static_cast<int>(X)) + "," + std::to_string(static_cast<int>(Y));
}

// A control that writes every input it gets to a log, under its name.
class TProbe : public TControl {
public:
  // Bounds are left, top, right, bottom, turned into position and size: {50,50,150,150} becomes a
  // 100 by 100 control at 50,50. The handlers capture this, so the probe must outlive any event
  // sent to it.
  TProbe(TFmxObject* Parent, const std::string& Name, TRectF Bounds, TLog& Log)
      : TControl(nullptr), FLog(Log), FName(Name) {
    SetParent(Parent);
    SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
    SetOnMouseDown([this](TObject*, TMouseButton, TShiftState Shift, float X, float Y) {
      // A press whose shift state contains ssDouble is logged as "double" instead of "down", which
      // lets the double-click test tell the second press of a pair from a first one.
      Add(std::string(Shift.Contains(ssDouble) ? "double " : "down ") + Point(X, Y));
    });
    SetOnMouseMove([this](TObject*, TShiftState, float X, float Y) { Add("move " + Point(X, Y)); });
    SetOnMouseUp([this](TObject*, TMouseButton, TShiftState, float X, float Y) {
      Add("up " + Point(X, Y));
    });
    SetOnClick([this](TObject*) { Add("click"); });
    SetOnDblClick([this](TObject*) { Add("dblclick"); });
    SetOnEnter([this](TObject*) { Add("enter"); });
    SetOnExit([this](TObject*) { Add("exit"); });
    SetOnMouseEnter([this](TObject*) { Add("hover"); });
    SetOnMouseLeave([this](TObject*) { Add("leave"); });
    SetOnKeyDown([this](TObject*, uint16_t& Key, char16_t&, TShiftState) {
      Add("key " + std::to_string(Key));
    });
  }
  // Prefixes the probe's name, so entries read like "inner down 5,10", with coordinates local to
  // that probe.
  void Add(const std::string& Event) { FLog.push_back(FName + " " + Event); }

private:
  // Held by reference, so the log must outlive the probe; the fixture's Log does.
  TLog& FLog;
  std::string FName;
};

class FmxInputRouting : public ::testing::Test {
protected:
  FmxInputRouting() {
    Form.SetClientWidth(300);
    Form.SetClientHeight(200);
  }
  // Swaps the log out instead of copying it, leaving it empty so the next expectation sees only
  // new events.
  TLog Take() {
    TLog Taken;
    Taken.swap(Log);
    return Taken;
  }

  TTestClock Clock{1000};
  TForm Form{nullptr};
  TLog Log;
};

TEST_F(FmxInputRouting, PressGoesToTheTopmostHitControlInItsCoordinates) {
  TProbe Back(&Form, "back", {0, 0, 200, 200}, Log);
  TProbe Front(&Form, "front", {50, 50, 150, 150}, Log);
  TLayout Group(nullptr); // not hit itself, its children are
  Group.SetParent(&Form);
  Group.SetBounds(100, 100, 100, 100);
  TProbe Inner(&Group, "inner", {20, 20, 40, 40}, Log);
  // It covers the whole client area, so any hit it gave would show up in every case below.
  TProbe Hidden(&Form, "hidden", {0, 0, 300, 200}, Log);
  Hidden.SetVisible(false);
  TLayout Disabled(nullptr);
  Disabled.SetParent(&Form);
  Disabled.SetBounds(0, 0, 300, 200);
  Disabled.SetEnabled(false);
  // Under a disabled parent it is not hit either: at 250,50 only it and Hidden lie under the
  // point, and that case expects nullptr.
  TProbe UnderDisabled(&Disabled, "under-disabled", {0, 0, 300, 200}, Log);

  struct TCase {
    float X, Y;
    TControl* Expected;
  } Cases[] = {
      {10, 10, &Back},    {60, 60, &Front},  {125, 125, &Inner}, {149, 149, &Front},
      {110, 110, &Front}, {160, 160, &Back}, {250, 50, nullptr}, {-1, 5, nullptr},
  };
  // 125,125 lies in Inner at form 120 to 140. 110,110 is inside Group but outside Inner, so it
  // falls through to Front.
  for (const TCase& Case : Cases)
    EXPECT_EQ(Form.ObjectAtPoint({Case.X, Case.Y}), Case.Expected) << Case.X << "," << Case.Y;

  // 125,130 minus Group's 100,100 and Inner's 20,20 gives the logged 5,10. The press first makes
  // Inner hovered, which is why "inner hover" comes before "down".
  Form.MouseDown(mbLeft, {}, 125, 130);
  Form.MouseUp(mbLeft, {}, 125, 130);
  EXPECT_EQ(Take(), (TLog{"inner hover", "inner down 5,10", "inner up 5,10", "inner click"}));
}

TEST_F(FmxInputRouting, ClipRectsOfParentsHideWhatLiesOutside) {
  TProbe Parent(&Form, "parent", {0, 0, 100, 100}, Log);
  TProbe Sticking(&Parent, "child", {50, 50, 200, 200}, Log);
  EXPECT_EQ(Form.ObjectAtPoint({60, 60}), &Sticking);
  // The child reaches to 200,200, but its parent ends at 100,100, so a point inside the child
  // alone hits nothing.
  EXPECT_EQ(Form.ObjectAtPoint({150, 150}), nullptr);
  Parent.SetHitTest(false);
  // With hit testing off the parent is skipped, and 20,20 lies outside the child, which starts at
  // 50,50.
  EXPECT_EQ(Form.ObjectAtPoint({20, 20}), nullptr);
}

TEST_F(FmxInputRouting, PressMovesTheFocusExitBeforeEnter) {
  TProbe A(&Form, "a", {0, 0, 100, 100}, Log);
  TProbe B(&Form, "b", {100, 0, 200, 100}, Log);
  TProbe Plain(&Form, "plain", {200, 0, 300, 100}, Log);
  A.SetCanFocus(true);
  B.SetCanFocus(true);
  Form.MouseDown(mbLeft, {}, 10, 10);
  Form.MouseUp(mbLeft, {}, 10, 10);
  Take();
  Form.MouseDown(mbLeft, {}, 110, 10);
  // One press logs the hover change first, then exit before enter, then the press in B's
  // coordinates: 110 minus B's left of 100 gives 10.
  EXPECT_EQ(Take(), (TLog{"a leave", "b hover", "a exit", "b enter", "b down 10,10"}));
  Form.MouseUp(mbLeft, {}, 110, 10);
  Take();
  // A control that cannot take the focus leaves it where it is.
  Form.MouseDown(mbLeft, {}, 210, 10);
  // Plain cannot take the focus, so B keeps it and receives the key that follows.
  EXPECT_EQ(Form.GetFocused(), &B);
  Form.MouseUp(mbLeft, {}, 210, 10);
  uint16_t Key = vkReturn;
  char16_t Char = 0;
  Take();
  Form.KeyDown(Key, Char, {});
  EXPECT_EQ(Take(), (TLog{"b key 13"}));
}

TEST_F(FmxInputRouting, TheCaptureHoldsUntilReleaseAndClickNeedsTheReleaseInside) {
  TProbe A(&Form, "a", {0, 0, 100, 100}, Log);
  TProbe B(&Form, "b", {100, 0, 200, 100}, Log);
  Form.MouseDown(mbLeft, {}, 10, 10);
  // The move goes to A, which captured the press, although 150,20 is over B; its coordinates stay
  // relative to A at 0,0.
  Form.MouseMove({}, 150, 20);
  Form.MouseUp(mbLeft, {}, 150, 20);
  // Hover passes to B only once the release has ended the capture.
  EXPECT_EQ(Take(), (TLog{"a hover", "a down 10,10", "a move 150,20", "a up 150,20", "a leave",
                          "b hover"}));
  EXPECT_EQ(Form.GetCaptured(), nullptr);
  // Out and back in again before the release still clicks.
  Clock.Advance(1000);
  Form.MouseDown(mbLeft, {}, 150, 20);
  Form.MouseMove({}, 10, 10);
  Form.MouseUp(mbLeft, {}, 190, 90);
  // B's left of 100 turns 150,20 into 50,20 and 10,10 into -90,10. The release at 190,90 is back
  // inside B, so the click fires.
  EXPECT_EQ(Take(), (TLog{"b down 50,20", "b move -90,10", "b up 90,90", "b click"}));
  // Only the left button clicks.
  Clock.Advance(1000);
  // The right button still delivers down and up to B, but no click.
  Form.MouseDown(mbRight, {}, 150, 20);
  Form.MouseUp(mbRight, {}, 150, 20);
  EXPECT_EQ(Take(), (TLog{"b down 50,20", "b up 50,20"}));
}

TEST_F(FmxInputRouting, DoubleClicksNeedTimeDistanceAndTheSameControl) {
  TProbe A(&Form, "a", {0, 0, 100, 100}, Log);
  TProbe B(&Form, "b", {100, 0, 200, 100}, Log);
  auto Press = [&](float X, float Y) {
    Form.MouseDown(mbLeft, {}, X, Y);
    Form.MouseUp(mbLeft, {}, X, Y);
  };
  Press(10, 10);
  EXPECT_EQ(Form.GetClickCount(), 1);
  // Waiting exactly DoubleClickTime still pairs the presses, and 14,6 is 4 away from 10,10 on each
  // axis, which is near enough.
  Clock.Advance(TCommonCustomForm::DoubleClickTime);
  Press(14, 6);
  EXPECT_EQ(Form.GetClickCount(), 2);
  // The second press logs "double" and fires dblclick at once, before its up; no click follows
  // that release.
  EXPECT_EQ(Take(), (TLog{"a hover", "a down 10,10", "a up 10,10", "a click", "a double 14,6",
                          "a dblclick", "a up 14,6"}));
  // A third press starts a new pair, and counts on as a triple click.
  Press(14, 6);
  EXPECT_EQ(Take(), (TLog{"a down 14,6", "a up 14,6", "a click"}));
  // The fourth press pairs with the third, as the second did with the first.
  EXPECT_EQ(Form.GetClickCount(), 3);
  Press(14, 6);
  EXPECT_EQ(Take(), (TLog{"a double 14,6", "a dblclick", "a up 14,6"}));
  EXPECT_EQ(Form.GetClickCount(), 4);
  struct TCase {
    int64_t Wait;
    float X, Y;
  } NotDouble[] = {{TCommonCustomForm::DoubleClickTime + 1, 20, 20}, {10, 25, 20}, {10, 20, 25}};
  for (const TCase& Case : NotDouble) {
    Clock.Advance(1000);
    Press(20, 20);
    Clock.Advance(Case.Wait);
    Take();
    Press(Case.X, Case.Y);
    // The second press logs a plain down, and the count restarts at 1.
    EXPECT_EQ(Take().at(0), "a down " + Point(Case.X, Case.Y));
    EXPECT_EQ(Form.GetClickCount(), 1);
  }
  // Near in time and place, but on another control.
  Clock.Advance(1000);
  // 98,10 is on A and 101,10 on B, only 3 apart, yet B logs a click, not a double click.
  Press(98, 10);
  Press(101, 10);
  EXPECT_EQ(Take().back(), "b click");
}

TEST_F(FmxInputRouting, HoverFollowsTheMouseAndLeavesWithIt) {
  TProbe A(&Form, "a", {0, 0, 100, 100}, Log);
  TProbe Child(&A, "child", {10, 10, 20, 20}, Log);
  Form.MouseMove({}, 5, 5);
  Form.MouseMove({}, 6, 5);
  // 15,15 is in Child, whose origin is A's 10,10, so it logs move 5,5; A leaves as its child takes
  // the hover.
  Form.MouseMove({}, 15, 15);
  // Over no control, Child leaves and nothing is hovered.
  Form.MouseMove({}, 250, 150);
  Form.MouseMove({}, 5, 5);
  Form.MouseLeave();
  EXPECT_EQ(Take(), (TLog{"a hover", "a move 5,5", "a move 6,5", "a leave", "child hover",
                          "child move 5,5", "child leave", "a hover", "a move 5,5", "a leave"}));
}

TEST_F(FmxInputRouting, TheWheelBubblesUpUntilHandled) {
  TProbe Outer(&Form, "outer", {0, 0, 200, 200}, Log);
  TProbe Middle(&Outer, "middle", {0, 0, 100, 100}, Log);
  TProbe Inner(&Middle, "inner", {0, 0, 50, 50}, Log);
  // Middle handles only positive deltas, so a negative one passes on to Outer.
  Middle.SetOnMouseWheel([&](TObject*, TShiftState, int Delta, bool& Handled) {
    Middle.Add("wheel " + std::to_string(Delta));
    Handled = Delta > 0;
  });
  // Outer never sets Handled, so the form reports false for the negative delta.
  Outer.SetOnMouseWheel([&](TObject*, TShiftState, int, bool&) { Outer.Add("wheel"); });
  // 10,10 hovers Inner, which has no wheel handler and logs nothing, so the wheel reaches Middle.
  Form.MouseMove({}, 10, 10);
  Take();
  bool Handled = false;
  Form.MouseWheel({}, 120, Handled);
  EXPECT_TRUE(Handled);
  EXPECT_EQ(Take(), (TLog{"middle wheel 120"}));
  Handled = false;
  Form.MouseWheel({}, -120, Handled);
  EXPECT_FALSE(Handled);
  EXPECT_EQ(Take(), (TLog{"middle wheel -120", "outer wheel"}));
}

// Scrolling moves controls under a mouse held still, and may hide the one it
// was over: the wheel goes to what is under the mouse now.
TEST_F(FmxInputRouting, TheWheelGoesToWhatIsUnderTheStillMouseNow) {
  TProbe Box(&Form, "box", {0, 0, 300, 200}, Log);
  TProbe First(&Box, "first", {0, 0, 300, 100}, Log);
  TProbe Second(&Box, "second", {0, 100, 300, 200}, Log);
  for (TProbe* Probe : {&Box, &First, &Second})
    Probe->SetOnMouseWheel([Probe](TObject*, TShiftState, int, bool& Handled) {
      Probe->Add("wheel");
      Handled = true;
    });
  Form.MouseMove({}, 10, 150);
  Take();
  // The content scrolls up by a hundred: the first control is under it now.
  Second.SetPosition({0, 200});
  First.SetPosition({0, 100});
  bool Handled = false;
  Form.MouseWheel({}, -120, Handled);
  // The wheel itself rechecks what is under the mouse and logs the hover change before the wheel.
  EXPECT_EQ(Take(), (TLog{"second leave", "first hover", "first wheel"}));
  // Hidden, it leaves the wheel to what lies beneath.
  First.SetVisible(false);
  Handled = false;
  Form.MouseWheel({}, -120, Handled);
  // With First hidden, Box is hit directly; Second was already left, so only Box's entries appear.
  EXPECT_EQ(Take(), (TLog{"box hover", "box wheel"}));
  // Once the mouse has left the form, the wheel goes nowhere.
  Form.MouseLeave();
  Take();
  Handled = false;
  Form.MouseWheel({}, -120, Handled);
  EXPECT_FALSE(Handled);
  EXPECT_TRUE(Take().empty());
}

// Handlers that free the control they are told about end the routing there.
TEST_F(FmxInputRouting, HandlersMayFreeTheControlTheyAreTold) {
  auto* A = new TControl(nullptr);
  A->SetParent(&Form);
  A->SetCanFocus(true);
  // Deleting A inside its own enter handler must leave neither focus nor capture pointing at it.
  A->SetOnEnter([&](TObject*) { delete A; });
  Form.MouseDown(mbLeft, {}, 10, 10);
  EXPECT_EQ(Form.GetFocused(), nullptr);
  EXPECT_EQ(Form.GetCaptured(), nullptr);
  Form.MouseUp(mbLeft, {}, 10, 10);

  auto* B = new TControl(nullptr);
  B->SetParent(&Form);
  // B is freed during its mouse-up, so the click that a release inside would bring never comes.
  B->SetOnMouseUp([&](TObject*, TMouseButton, TShiftState, float, float) { delete B; });
  int Clicks = 0;
  B->SetOnClick([&](TObject*) { ++Clicks; });
  Form.MouseDown(mbLeft, {}, 10, 10);
  Form.MouseUp(mbLeft, {}, 10, 10);
  EXPECT_EQ(Clicks, 0);

  auto* Parent = new TControl(nullptr);
  Parent->SetParent(&Form);
  TControl Child(nullptr);
  Child.SetParent(Parent);
  // Deleting Parent from the child's wheel handler detaches the stack-held Child and ends the
  // routing there, unhandled.
  Child.SetOnMouseWheel([&](TObject*, TShiftState, int, bool&) { delete Parent; });
  Form.MouseMove({}, 10, 10);
  bool Handled = false;
  Form.MouseWheel({}, 120, Handled);
  EXPECT_FALSE(Handled);
  EXPECT_EQ(Child.GetParent(), nullptr);
}

} // namespace
