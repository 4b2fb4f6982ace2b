/*
 * Implements TControl's geometry, visibility, enabled state, opacity, focus and event dispatch on
 * the TFmxObject tree. Geometry setters check their input and funnel into ChangeBounds, which
 * resizes, tells the parent and repaints. A parent control answers through ChildChanged by
 * realigning, and a form parent realigns itself. Absolute values such as position, visibility,
 * enablement, opacity and cursor are found by walking up the parent controls. Hiding, disabling,
 * removing or destroying a control makes the form forget its input state within that subtree.
 */
#include <Fmx/Controls.hpp>
#include <Fmx/Forms.hpp>
#include <Fmx/StoredForms.hpp>

#include "fmx/controls/Alignment.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Fmx {

namespace {

// Guards each public geometry setter, so NaN and infinities throw instead of being stored.
float CheckedCoordinate(float Value) {
  if (!std::isfinite(Value))
    throw EInvalidOperation(u"A control's position and size must be finite numbers");
  return Value;
}

// Stored values are doubles; one outside float's range would not convert.
float StoredCoordinate(double Value) {
  if (!std::isfinite(Value) || std::fabs(Value) > FLT_MAX)
    throw EInvalidOperation(u"A control's position and size must be finite numbers");
  return static_cast<float>(Value);
}

} // namespace

TControl::TControl(TComponent* Owner) : TFmxObject(Owner) {}

TControl::~TControl() {
  // The form must drop this control and everything below it before any of
  // it goes.
  if (TCommonCustomForm* Form = GetForm())
    Form->ForgetWithin(this);
}

void TControl::SetPosition(TPointF Value) {
  ChangeBounds({CheckedCoordinate(Value.X), CheckedCoordinate(Value.Y)}, FWidth, FHeight);
}

void TControl::SetWidth(float Value) { ChangeBounds(FPosition, CheckedCoordinate(Value), FHeight); }

void TControl::SetHeight(float Value) { ChangeBounds(FPosition, FWidth, CheckedCoordinate(Value)); }

void TControl::SetBounds(float X, float Y, float Width, float Height) {
  ChangeBounds({CheckedCoordinate(X), CheckedCoordinate(Y)}, CheckedCoordinate(Width),
               CheckedCoordinate(Height));
}

// Negative sizes are clamped to zero rather than rejected. Resize, and with it Realign and
// OnResize, runs only when the size changed. A pure move skips it but still notifies the parent,
// which may realign on any child change. The fields are set before any call, so handlers see the
// new bounds.
void TControl::ChangeBounds(TPointF Position, float Width, float Height) {
  Width = std::max(Width, 0.0f);
  Height = std::max(Height, 0.0f);
  bool Resized = Width != FWidth || Height != FHeight;
  if (!Resized && Position == FPosition)
    return;
  FPosition = Position;
  FWidth = Width;
  FHeight = Height;
  if (Resized)
    Resize();
  NotifyParent();
  Repaint();
}

TRectF TControl::GetBoundsRect() const {
  return {FPosition.X, FPosition.Y, FPosition.X + FWidth, FPosition.Y + FHeight};
}

TRectF TControl::GetClipRect() const { return GetLocalRect(); }

// Sums the positions of this control and every control ancestor; non-control objects in the chain
// add nothing. E.g. a control at (5,5) inside one at (10,20) maps local (1,1) to (16,26).
TPointF TControl::LocalToAbsolute(TPointF Point) const {
  for (const TFmxObject* Object = this; Object; Object = Object->GetParent())
    if (auto* Control = dynamic_cast<const TControl*>(Object)) {
      Point.X += Control->FPosition.X;
      Point.Y += Control->FPosition.Y;
    }
  return Point;
}

// Inverse of LocalToAbsolute: it subtracts the absolute origin, so only translation is undone.
TPointF TControl::AbsoluteToLocal(TPointF Point) const {
  TPointF Origin = LocalToAbsolute({0, 0});
  return {Point.X - Origin.X, Point.Y - Origin.Y};
}

TRectF TControl::GetAbsoluteRect() const {
  TPointF Origin = LocalToAbsolute({0, 0});
  return {Origin.X, Origin.Y, Origin.X + FWidth, Origin.Y + FHeight};
}

TControl* TControl::GetParentControl() const { return dynamic_cast<TControl*>(GetParent()); }

// The nearest control, starting with this one, whose cursor is not crDefault decides. The result
// is crDefault only if no control up the chain sets a cursor.
TCursor TControl::GetEffectiveCursor() const {
  for (const TControl* Control = this; Control; Control = Control->GetParentControl())
    if (Control->FCursor != TCursor::crDefault)
      return Control->FCursor;
  return TCursor::crDefault;
}

TCommonCustomForm* TControl::GetForm() const {
  for (TFmxObject* Object = GetParent(); Object; Object = Object->GetParent())
    if (auto* Form = dynamic_cast<TCommonCustomForm*>(Object))
      return Form;
  return nullptr;
}

void TControl::SetVisible(bool Value) {
  if (Value == FVisible)
    return;
  if (!Value)
    Repaint();
  FVisible = Value;
  // Hiding clears focus, capture, hover and last-press state if any of them lies in this subtree,
  // so no further input is routed to a hidden control.
  if (!Value)
    if (TCommonCustomForm* Form = GetForm())
      Form->ForgetWithin(this);
  NotifyParent();
  Repaint();
}

bool TControl::GetAbsoluteVisible() const {
  for (const TControl* Control = this; Control; Control = Control->GetParentControl())
    if (!Control->FVisible)
      return false;
  return true;
}

// Disabling, like hiding, clears form input state within this subtree. The parent is not notified,
// because the enabled state takes no part in alignment.
void TControl::SetEnabled(bool Value) {
  if (Value == FEnabled)
    return;
  FEnabled = Value;
  if (!Value)
    if (TCommonCustomForm* Form = GetForm())
      Form->ForgetWithin(this);
  Repaint();
}

bool TControl::GetAbsoluteEnabled() const {
  for (const TControl* Control = this; Control; Control = Control->GetParentControl())
    if (!Control->FEnabled)
      return false;
  return true;
}

void TControl::SetOpacity(float Value) {
  if (std::isnan(Value))
    throw EInvalidOperation(u"Opacity must be a number");
  // NaN is rejected above because std::clamp would return it unchanged. Out-of-range values are
  // clamped, so 1.5 becomes 1.
  Value = std::clamp(Value, 0.0f, 1.0f);
  if (Value == FOpacity)
    return;
  FOpacity = Value;
  Repaint();
}

// Product of this control's opacity and its ancestors' opacities, each in 0..1. E.g. 0.5 inside
// 0.5 gives 0.25.
float TControl::GetAbsoluteOpacity() const {
  float Opacity = 1;
  for (const TControl* Control = this; Control; Control = Control->GetParentControl())
    Opacity *= Control->FOpacity;
  return Opacity;
}

bool TControl::GetIsFocused() const {
  TCommonCustomForm* Form = GetForm();
  return Form && Form->GetFocused() == this;
}

// Does nothing outside a form. The form may also refuse a control that cannot take focus.
void TControl::SetFocus() {
  if (TCommonCustomForm* Form = GetForm())
    Form->SetFocused(this);
}

void TControl::SetAlign(TAlignLayout Value) {
  if (Value == FAlign)
    return;
  FAlign = Value;
  NotifyParent();
}

// A control parent hears of the change through ChildChanged, which by default realigns; a form
// parent realigns directly. With any other parent, or none, nothing happens.
void TControl::NotifyParent() {
  if (TControl* Parent = GetParentControl())
    Parent->ChildChanged(this);
  else if (auto* Form = dynamic_cast<TCommonCustomForm*>(GetParent()))
    Form->Realign();
}

void TControl::ChildChanged(TControl*) { Realign(); }

void TControl::Repaint() {
  if (TCommonCustomForm* Form = GetForm())
    Form->Invalidate();
}

// Maps both corners to form coordinates and re-sorts them with min and max, so the rectangle
// handed to the form stays ordered even if ARect was given reversed.
void TControl::InvalidateRect(const TRectF& ARect) {
  TCommonCustomForm* Form = GetForm();
  if (!Form)
    return;
  const TPointF TopLeft = LocalToAbsolute({ARect.Left, ARect.Top});
  const TPointF BottomRight = LocalToAbsolute({ARect.Right, ARect.Bottom});
  Form->InvalidateRect({std::min(TopLeft.X, BottomRight.X), std::min(TopLeft.Y, BottomRight.Y),
                        std::max(TopLeft.X, BottomRight.X), std::max(TopLeft.Y, BottomRight.Y)});
}

// FRealigning stays set until return. This stops recursion when docking a child changes its
// bounds, which notifies this control and calls Realign again.
void TControl::Realign() {
  if (FRealigning)
    return;
  Detail::TReentryGuard Guard(FRealigning);
  Detail::AlignChildren(*this, GetLocalRect());
}

// Children are realigned before OnResize runs, so the handler sees the new layout.
void TControl::Resize() {
  Realign();
  if (FOnResize)
    FOnResize(this);
}

void TControl::ParentChanged() {
  // Takes its place in the new parent's layout.
  NotifyParent();
  Repaint();
}

void TControl::DoAddObject(TFmxObject*) { Repaint(); }

// Realigns because the removed child may have been docked, and its strip is now free.
void TControl::DoRemoveObject(TFmxObject* Child) {
  // Child may be half destroyed: it is only compared, never called.
  if (TCommonCustomForm* Form = GetForm())
    Form->ForgetWithin(Child);
  Realign();
  Repaint();
}

void TControl::Paint() {}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  if (FOnMouseDown)
    FOnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, float X, float Y) {
  if (FOnMouseMove)
    FOnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  if (FOnMouseUp)
    FOnMouseUp(this, Button, Shift, X, Y);
}

void TControl::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
  if (FOnMouseWheel)
    FOnMouseWheel(this, Shift, WheelDelta, Handled);
}

void TControl::KeyDown(uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
  if (FOnKeyDown)
    FOnKeyDown(this, Key, KeyChar, Shift);
}

void TControl::KeyUp(uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
  if (FOnKeyUp)
    FOnKeyUp(this, Key, KeyChar, Shift);
}

void TControl::DoEnter() {
  Repaint();
  if (FOnEnter)
    FOnEnter(this);
}

void TControl::DoExit() {
  Repaint();
  if (FOnExit)
    FOnExit(this);
}

void TControl::DoMouseEnter() {
  if (FOnMouseEnter)
    FOnMouseEnter(this);
}

void TControl::DoMouseLeave() {
  if (FOnMouseLeave)
    FOnMouseLeave(this);
}

void TControl::Click() {
  if (FOnClick)
    FOnClick(this);
}

void TControl::DblClick() {
  if (FOnDblClick)
    FOnDblClick(this);
}

void TControl::PublishProperties(TPropertyList& Properties) {
  TFmxObject::PublishProperties(Properties);
  Properties.Enumeration(
      "Align", {"None", "Top", "Left", "Right", "Bottom", "Client"},
      [this] { return static_cast<int>(FAlign); },
      [this](int Value) { SetAlign(static_cast<TAlignLayout>(Value)); }, 0);
  Properties.Boolean(
      "Enabled", [this] { return FEnabled; }, [this](bool Value) { SetEnabled(Value); }, true);
  // Stored values arrive as doubles. StoredCoordinate rejects non-finite values and values beyond
  // float's range before the setter narrows them.
  Properties.Float(
      "Height", [this] { return double{FHeight}; },
      [this](double Value) { SetHeight(StoredCoordinate(Value)); }, 100);
  Properties.Boolean(
      "HitTest", [this] { return FHitTest; }, [this](bool Value) { SetHitTest(Value); }, true);
  Properties.Boolean(
      "Locked", [this] { return FLocked; }, [this](bool Value) { SetLocked(Value); }, false);
  Properties.Float(
      "Opacity", [this] { return double{FOpacity}; },
      [this](double Value) {
        // NaN is checked here because clamping a double NaN would keep it. The double is clamped
        // before narrowing, so a value like 1e300 becomes 1 before the conversion to float.
        if (std::isnan(Value))
          throw EInvalidOperation(u"Opacity must be a number");
        SetOpacity(static_cast<float>(std::clamp(Value, 0.0, 1.0)));
      },
      1);
  // Position.X and Position.Y are set one at a time, each keeping the other coordinate as it is.
  Properties.Float(
      "Position.X", [this] { return double{FPosition.X}; },
      [this](double Value) {
        SetPosition({StoredCoordinate(Value), FPosition.Y});
      },
      0);
  Properties.Float(
      "Position.Y", [this] { return double{FPosition.Y}; },
      [this](double Value) {
        SetPosition({FPosition.X, StoredCoordinate(Value)});
      },
      0);
  Properties.Boolean(
      "Visible", [this] { return FVisible; }, [this](bool Value) { SetVisible(Value); }, true);
  Properties.Float(
      "Width", [this] { return double{FWidth}; },
      [this](double Value) { SetWidth(StoredCoordinate(Value)); }, 100);
}

} // namespace Fmx
