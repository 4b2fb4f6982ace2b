// Containers: a plain layout, and a scroll box whose content moves under a
// viewport.
#pragma once

#include <Fmx/Controls.hpp>

namespace Fmx {

namespace Detail {
class TScrollContent;
}

// Groups and aligns controls; paints nothing and is not hit by the mouse
// itself (HitTest is false by default), though its children are.
class TLayout : public TControl {
public:
  explicit TLayout(TComponent* Owner);
  void PublishProperties(TPropertyList& Properties) override;
};

// Children given to a scroll box live in its content, whose clip rectangle
// is the part the viewport shows, in content coordinates. The content spans
// the children's bounds; the viewport position stays within
// 0 .. content size - viewport size (0 when the content is smaller). The
// wheel scrolls it (Shift: sideways).
class TScrollBox : public TControl {
public:
  explicit TScrollBox(TComponent* Owner);
  ~TScrollBox() override;

  // The top-left corner of the view into the content, in content
  // coordinates.
  TPointF GetViewportPosition() const { return FViewportPosition; }
  void SetViewportPosition(TPointF Value);
  // The control that holds the children; owned by the scroll box and never
  // stored in forms.
  TControl* GetContent() const { return FContent; }
  // The size of the content: the right and bottom edges of its furthest
  // children, at least 0.
  TPointF GetContentSize() const;
  // How far one wheel notch (a delta of 120) scrolls, in logical units.
  static constexpr float WheelStep = 48;

  void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;

protected:
  TFmxObject* GetChildrenHost() override;
  void Resize() override;

private:
  friend class Detail::TScrollContent;

  // Sizes the content to its children (at least the viewport), keeps the
  // viewport inside it and moves the content under it.
  void UpdateContent();

  TControl* FContent = nullptr;
  TPointF FViewportPosition;
  bool FUpdatingContent = false;
};

} // namespace Fmx
