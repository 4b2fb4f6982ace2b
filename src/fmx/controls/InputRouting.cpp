#include <Fmx/Forms.hpp>
#include <Fmx/Timers.hpp>

#include "fmx/controls/LiveSet.hpp"

#include <cmath>
#include <vector>

namespace Fmx {

namespace {

bool IsFinite(float X, float Y) { return std::isfinite(X) && std::isfinite(Y); }

TControl* FindAt(const TControl& Control, TPointF Point);

// The topmost control among Parent's children (Point in Parent's coordinates).
TControl* FindAmong(const TFmxObject& Parent, TPointF Point) {
  for (int I = Parent.GetChildrenCount() - 1; I >= 0; --I) {
    TFmxObject* Child = Parent.GetChild(I);
    TControl* Found = nullptr;
    if (auto* Control = dynamic_cast<TControl*>(Child)) {
      TPointF Position = Control->GetPosition();
      Found = FindAt(*Control, {Point.X - Position.X, Point.Y - Position.Y});
    } else {
      // An object that is no control has no place of its own.
      Found = FindAmong(*Child, Point);
    }
    if (Found)
      return Found;
  }
  return nullptr;
}

// Deepest first: a child shows above its parent. Point is in Control's
// coordinates.
TControl* FindAt(const TControl& Control, TPointF Point) {
  if (!Control.GetVisible() || !Control.GetEnabled())
    return nullptr;
  if (Control.GetClipRect().Contains(Point))
    if (TControl* Found = FindAmong(Control, Point))
      return Found;
  if (Control.GetHitTest() && Control.GetLocalRect().Contains(Point))
    return const_cast<TControl*>(&Control);
  return nullptr;
}

} // namespace

TControl* TCommonCustomForm::ObjectAtPoint(TPointF Point) const {
  if (!GetClientRect().Contains(Point))
    return nullptr;
  return FindAmong(*this, Point);
}

void TCommonCustomForm::SetHovered(TControl* Control) {
  if (Control == FHovered)
    return;
  TControl* Old = FHovered;
  FHovered = Control;
  if (Old)
    Old->DoMouseLeave();
  // The old control's handler may have freed or hidden the new one; the
  // form then forgot it.
  if (Control && FHovered == Control)
    Control->DoMouseEnter();
}

void TCommonCustomForm::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  if (!IsFinite(X, Y))
    return;
  TPointF Point{X, Y};
  FMousePoint = Point;
  if (FCaptured) {
    // Another button while one is down goes where the first went.
    TPointF Local = FCaptured->AbsoluteToLocal(Point);
    FCaptured->MouseDown(Button, Shift, Local.X, Local.Y);
    return;
  }
  TControl* Target = ObjectAtPoint(Point);
  Detail::TLiveSet Live;
  Live.Watch(Target);
  SetHovered(Target);
  if (!Target || !Live.Alive(Target) || FHovered != Target) {
    FHasLastPress = false;
    return;
  }
  // The distance is a square around the first press, as desktops measure it.
  int64_t Now = Application().Now();
  const bool InRow = FHasLastPress && FLastPressed == Target && FLastPressButton == Button &&
                     Now >= FLastPressTime && Now - FLastPressTime <= DoubleClickTime &&
                     std::fabs(X - FLastPressPoint.X) <= DoubleClickDistance &&
                     std::fabs(Y - FLastPressPoint.Y) <= DoubleClickDistance;
  FClickCount = InRow ? FClickCount + 1 : 1;
  // Every second press of a row is a double click: a third press starts a
  // new pair, and a double press's release is no Click (the double click
  // stands for it). The row itself goes on, for triple clicks.
  const bool Double = FClickCount % 2 == 0;
  if (Double)
    Shift << ssDouble;
  FHasLastPress = true;
  FLastPressed = Target;
  FLastPressButton = Button;
  FLastPressTime = Now;
  FLastPressPoint = Point;
  FCaptured = Target;
  FCaptureDouble = Double;
  if (Target->GetCanFocus())
    SetFocused(Target);
  // A focus handler may have hidden or freed it.
  if (!Live.Alive(Target) || FCaptured != Target)
    return;
  TPointF Local = Target->AbsoluteToLocal(Point);
  Target->MouseDown(Button, Shift, Local.X, Local.Y);
  if (Double && Live.Alive(Target))
    Target->DblClick();
}

void TCommonCustomForm::MouseMove(TShiftState Shift, float X, float Y) {
  if (!IsFinite(X, Y))
    return;
  TPointF Point{X, Y};
  FMousePoint = Point;
  if (FCaptured) {
    TPointF Local = FCaptured->AbsoluteToLocal(Point);
    FCaptured->MouseMove(Shift, Local.X, Local.Y);
    return;
  }
  SetHovered(ObjectAtPoint(Point));
  if (TControl* Target = FHovered) {
    TPointF Local = Target->AbsoluteToLocal(Point);
    Target->MouseMove(Shift, Local.X, Local.Y);
  }
}

void TCommonCustomForm::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  bool Finite = IsFinite(X, Y);
  TPointF Point{X, Y};
  TControl* Target = FCaptured;
  bool Double = FCaptureDouble;
  FCaptured = nullptr;
  FCaptureDouble = false;
  if (!Finite)
    return;
  if (!Target) {
    // A release without a press here (the press began outside the window).
    Target = ObjectAtPoint(Point);
    Double = true;
  }
  Detail::TLiveSet Live;
  if (Target) {
    Live.Watch(Target);
    TPointF Local = Target->AbsoluteToLocal(Point);
    bool Inside = Target->GetLocalRect().Contains(Local);
    Target->MouseUp(Button, Shift, Local.X, Local.Y);
    if (Button == mbLeft && !Double && Inside && Live.Alive(Target))
      Target->Click();
  }
  SetHovered(ObjectAtPoint(Point));
}

void TCommonCustomForm::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
  // What lies under a mouse held still changes as the wheel scrolls (and the
  // control it was over may be gone): look again, as the pointer would.
  if (FMousePoint && !FCaptured)
    SetHovered(ObjectAtPoint(*FMousePoint));
  std::vector<TControl*> Chain;
  Detail::TLiveSet Live;
  for (TControl* Control = FHovered; Control; Control = Control->GetParentControl()) {
    Chain.push_back(Control);
    Live.Watch(Control);
  }
  for (TControl* Control : Chain) {
    if (Handled)
      break;
    if (Live.Alive(Control))
      Control->MouseWheel(Shift, WheelDelta, Handled);
  }
}

void TCommonCustomForm::KeyDown(uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
  if (FFocused)
    FFocused->KeyDown(Key, KeyChar, Shift);
}

void TCommonCustomForm::KeyUp(uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
  if (FFocused)
    FFocused->KeyUp(Key, KeyChar, Shift);
}

void TCommonCustomForm::MouseLeave() {
  FMousePoint.reset();
  SetHovered(nullptr);
}

} // namespace Fmx
