/*
 * Implements the form's own state: client size, the pending repaint area, alignment of its
 * children over the client area, and focus. Setting either client dimension realigns, invalidates
 * and fires OnResize, in that order. ForgetWithin clears the focus, capture, hover and last-press
 * pointers that lie within a subtree. Controls call it when they are hidden, disabled, destroyed
 * or lose a child, and the form calls it from DoRemoveObject.
 */
#include <Fmx/Forms.hpp>
#include <Fmx/StoredForms.hpp>

#include "fmx/controls/Alignment.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Fmx {

namespace {

const bool Registered = RegisterClass<TForm>("TForm");

// Stored sizes arrive as 64-bit values: anything above int's range throws, and negatives become 0.
int CheckedClientSize(int64_t Value) {
  if (Value > std::numeric_limits<int>::max())
    throw EInvalidOperation(u"Client size out of range");
  return static_cast<int>(std::max<int64_t>(Value, 0));
}

// True when Ancestor is Object itself or any parent of it, and false for a null Object.
bool IsWithin(const TFmxObject* Object, const TFmxObject* Ancestor) {
  for (; Object; Object = Object->GetParent())
    if (Object == Ancestor)
      return true;
  return false;
}

} // namespace

TCommonCustomForm::TCommonCustomForm(TComponent* Owner) : TFmxObject(Owner) {}

TCommonCustomForm::~TCommonCustomForm() {
  // The controls stay alive (their owner frees them) but leave the form.
  FFocused = nullptr;
  FCaptured = nullptr;
  FHovered = nullptr;
  FLastPressed = nullptr;
  FHasLastPress = false;
}

void TCommonCustomForm::SetClientWidth(int Value) {
  Value = std::max(Value, 0);
  if (Value == FClientWidth)
    return;
  FClientWidth = Value;
  Realign();
  Invalidate();
  if (FOnResize)
    FOnResize(this);
}

void TCommonCustomForm::SetClientHeight(int Value) {
  Value = std::max(Value, 0);
  if (Value == FClientHeight)
    return;
  FClientHeight = Value;
  Realign();
  Invalidate();
  if (FOnResize)
    FOnResize(this);
}

// Non-finite or empty areas are ignored. If nothing is pending, or the pending area is empty, the
// new area replaces it. Otherwise the two merge into their bounding box, e.g. (0,0,10,10) and
// (20,5,30,15) give (0,0,30,15). When FWholeInvalid is set, the area is not recorded and only the
// paint flag is set.
void TCommonCustomForm::InvalidateRect(const TRectF& Area) {
  if (!std::isfinite(Area.Left) || !std::isfinite(Area.Top) || !std::isfinite(Area.Right) ||
      !std::isfinite(Area.Bottom) || Area.IsEmpty())
    return;
  if (!FNeedsPaint || (!FWholeInvalid && FInvalidArea.IsEmpty())) {
    FInvalidArea = Area;
  } else if (!FWholeInvalid) {
    FInvalidArea = {std::min(FInvalidArea.Left, Area.Left), std::min(FInvalidArea.Top, Area.Top),
                    std::max(FInvalidArea.Right, Area.Right),
                    std::max(FInvalidArea.Bottom, Area.Bottom)};
  }
  FNeedsPaint = true;
}

std::optional<TRectF> TCommonCustomForm::GetInvalidArea() const {
  if (FWholeInvalid)
    return std::nullopt;
  return FInvalidArea;
}

TRectF TCommonCustomForm::GetClientRect() const {
  return {0, 0, static_cast<float>(FClientWidth), static_cast<float>(FClientHeight)};
}

void TCommonCustomForm::Realign() {
  if (FRealigning)
    return;
  Detail::TReentryGuard Guard(FRealigning);
  Detail::AlignChildren(*this, GetClientRect());
}

// A control must belong to this form, be focusable, and be visible and enabled together with all
// its ancestor controls.
bool TCommonCustomForm::CanTakeFocus(const TControl* Control) const {
  return Control->GetForm() == this && Control->GetCanFocus() && Control->GetAbsoluteVisible() &&
         Control->GetAbsoluteEnabled();
}

// A null Control clears the focus. A control that cannot take focus is ignored, and the old focus
// stays.
void TCommonCustomForm::SetFocused(TControl* Control) {
  if (Control == FFocused || (Control && !CanTakeFocus(Control)))
    return;
  TControl* Old = FFocused;
  // The new control holds the focus while the old one hears of its loss; a
  // handler that moves the focus elsewhere or frees the new control wins.
  FFocused = Control;
  if (Old)
    Old->DoExit();
  if (Control && FFocused == Control)
    Control->DoEnter();
}

void TCommonCustomForm::ForgetWithin(const TFmxObject* Object) {
  if (!Object)
    return;
  if (IsWithin(FFocused, Object))
    FFocused = nullptr;
  if (IsWithin(FCaptured, Object)) {
    FCaptured = nullptr;
    FCaptureDouble = false;
  }
  if (IsWithin(FHovered, Object))
    FHovered = nullptr;
  if (IsWithin(FLastPressed, Object)) {
    FLastPressed = nullptr;
    FHasLastPress = false;
  }
}

void TCommonCustomForm::DoRemoveObject(TFmxObject* Child) {
  // Child may be half destroyed: it is only compared, never called.
  ForgetWithin(Child);
  Realign();
  Invalidate();
}

void TCommonCustomForm::PublishProperties(TPropertyList& Properties) {
  TFmxObject::PublishProperties(Properties);
  Properties.String(
      "Caption", [this] { return FCaption; },
      [this](const UnicodeString& Value) { SetCaption(Value); }, u"");
  Properties.Integer(
      "ClientHeight", [this] { return int64_t{FClientHeight}; },
      [this](int64_t Value) { SetClientHeight(CheckedClientSize(Value)); }, 480);
  Properties.Integer(
      "ClientWidth", [this] { return int64_t{FClientWidth}; },
      [this](int64_t Value) { SetClientWidth(CheckedClientSize(Value)); }, 640);
}

} // namespace Fmx
