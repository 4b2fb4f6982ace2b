/*
 * A scroll box keeps its children inside an ownerless inner content control and shows them through
 * a viewport. The content control is shifted by the negative viewport position and sized to at
 * least the box. The content size is the farthest right and bottom edge of the visible, unaligned
 * children. Any child added, removed or changed in the content calls UpdateContent, which clamps
 * the viewport to the content size less the box size and then sets the content bounds. The box and
 * the content hold raw pointers to each other, and each destructor clears the other's pointer
 * first.
 */
#include <Fmx/Layouts.hpp>
#include <Fmx/StoredForms.hpp>

#include "fmx/controls/Alignment.hpp"

#include <algorithm>
#include <cmath>

namespace Fmx {

namespace Detail {

// The inner control of a scroll box. It has no owner, so that stored forms
// never see it; the scroll box frees it.
class TScrollContent : public TControl {
public:
  explicit TScrollContent(TScrollBox* Box) : TControl(nullptr), FBox(Box) { SetHitTest(false); }
  // After this, GetChildrenHost falls back to the box itself and UpdateContent returns at once.
  ~TScrollContent() override {
    if (FBox)
      FBox->FContent = nullptr;
  }

  // The viewport, in the content's coordinates.
  TRectF GetClipRect() const override {
    // A content control whose box is gone clips to its own rectangle.
    if (!FBox)
      return GetLocalRect();
    TPointF Origin = FBox->GetViewportPosition();
    // Example: with the viewport at (30, 40) and a 100×50 box, the clip is {30, 40, 130, 90}.
    return {Origin.X, Origin.Y, Origin.X + FBox->GetWidth(), Origin.Y + FBox->GetHeight()};
  }

  TScrollBox* FBox;

protected:
  void ChildChanged(TControl* Child) override {
    TControl::ChildChanged(Child);
    Update();
  }
  void DoAddObject(TFmxObject* Child) override {
    TControl::DoAddObject(Child);
    Update();
  }
  void DoRemoveObject(TFmxObject* Child) override {
    TControl::DoRemoveObject(Child);
    Update();
  }

private:
  void Update() {
    if (FBox)
      FBox->UpdateContent();
  }
};

} // namespace Detail

namespace {
const bool Registered = RegisterClass<TScrollBox>("TScrollBox");

// A negative Limit (content smaller than the box) leaves only 0, so Clamp(15, -20) gives 0 and
// Clamp(250, 200) gives 200.
float Clamp(float Value, float Limit) { return std::clamp(Value, 0.0f, std::max(Limit, 0.0f)); }
} // namespace

TScrollBox::TScrollBox(TComponent* Owner) : TControl(Owner) {
  auto* Content = new Detail::TScrollContent(this);
  Content->SetParent(this);
  FContent = Content;
  UpdateContent();
}

TScrollBox::~TScrollBox() {
  // FBox is cleared before the delete, so the content's destructor and its child-removal callbacks
  // do not call back into this half-destroyed box.
  if (auto* Content = static_cast<Detail::TScrollContent*>(FContent)) {
    Content->FBox = nullptr;
    FContent = nullptr;
    delete Content;
  }
}

// Children given to the box go into the content while it exists.
TFmxObject* TScrollBox::GetChildrenHost() {
  if (FContent)
    return FContent;
  return this;
}

TPointF TScrollBox::GetContentSize() const {
  TPointF Size;
  if (!FContent)
    return Size;
  for (int I = 0; I < FContent->GetChildrenCount(); ++I) {
    auto* Child = dynamic_cast<TControl*>(FContent->GetChild(I));
    // Aligned children follow the content's size rather than make it.
    if (!Child || !Child->GetVisible() || Child->GetAlign() != TAlignLayout::None)
      continue;
    // The size is measured from the content's origin and starts at (0, 0), so children at negative
    // positions add nothing.
    TRectF Bounds = Child->GetBoundsRect();
    Size.X = std::max(Size.X, Bounds.Right);
    Size.Y = std::max(Size.Y, Bounds.Bottom);
  }
  return Size;
}

void TScrollBox::SetViewportPosition(TPointF Value) {
  if (std::isnan(Value.X) || std::isnan(Value.Y))
    throw EInvalidOperation(u"The viewport position must be a number");
  TPointF Size = GetContentSize();
  // Example: with content 300 high and a box 100 high, Y may range from 0 to 200, so 250 becomes
  // 200.
  Value = {Clamp(Value.X, Size.X - GetWidth()), Clamp(Value.Y, Size.Y - GetHeight())};
  // An unchanged position neither moves the content nor repaints.
  if (Value == FViewportPosition)
    return;
  FViewportPosition = Value;
  UpdateContent();
  Repaint();
}

void TScrollBox::UpdateContent() {
  if (!FContent || FUpdatingContent)
    return;
  // FUpdatingContent stays set for this call, so a call back into UpdateContent from SetBounds
  // returns at the check above.
  Detail::TReentryGuard Guard(FUpdatingContent);
  TPointF Size = GetContentSize();
  FViewportPosition = {Clamp(FViewportPosition.X, Size.X - GetWidth()),
                       Clamp(FViewportPosition.Y, Size.Y - GetHeight())};
  // Example: at position (0, 120), with content 300×400 and a 200×100 box, the bounds are (0,
  // -120, 300, 400). The minimum size of the box lets aligned children fill the viewport.
  FContent->SetBounds(-FViewportPosition.X, -FViewportPosition.Y, std::max(Size.X, GetWidth()),
                      std::max(Size.Y, GetHeight()));
}

void TScrollBox::Resize() {
  // The viewport is clamped to the new size before the base Resize runs.
  UpdateContent();
  TControl::Resize();
}

void TScrollBox::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
  TControl::MouseWheel(Shift, WheelDelta, Handled);
  if (Handled || WheelDelta == 0)
    return;
  // Shift or a horizontal wheel scrolls along X, and anything else scrolls along Y.
  bool Sideways = Shift.Contains(ssShift) || Shift.Contains(ssHorizontal);
  TPointF Size = GetContentSize();
  float Range = Sideways ? Size.X - GetWidth() : Size.Y - GetHeight();
  // Nothing to scroll this way: the parents may take it.
  if (Range <= 0)
    return;
  // Wheel up (a positive delta) moves towards the top.
  float Step = static_cast<float>(-static_cast<double>(WheelDelta) / 120.0 * WheelStep);
  // The wheel is marked handled whenever there is range this way, even at an edge where the
  // position stays the same.
  TPointF Position = FViewportPosition;
  if (Sideways)
    Position.X = Clamp(Position.X + Step, Range);
  else
    Position.Y = Clamp(Position.Y + Step, Range);
  SetViewportPosition(Position);
  Handled = true;
}

} // namespace Fmx
