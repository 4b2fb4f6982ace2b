// Visual objects: TFmxObject, which has a parent and children, and TControl,
// a rectangle of a form that paints itself and takes input. Coordinates are
// logical units (float), y downwards; a control's position is in its
// parent's coordinates.
#pragma once

#include <Fmx/Classes.hpp>
#include <Fmx/System.hpp>
#include <Fmx/UITypes.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace Fmx {

class TCanvas;
class TCommonCustomForm;
class TControl;

namespace Detail {
class TPainter;
}

using TMouseEvent =
    std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, float X, float Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, float X, float Y)>;
using TMouseWheelEvent =
    std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta, bool& Handled)>;
using TKeyEvent =
    std::function<void(TObject* Sender, uint16_t& Key, char16_t& KeyChar, TShiftState Shift)>;
using TOnPaintEvent = std::function<void(TObject* Sender, TCanvas* Canvas, const TRectF& ARect)>;

// Parent and owner are separate: owners destroy, parents show. A destroyed
// object leaves its parent, and its children lose theirs.
class TFmxObject : public TComponent {
public:
  explicit TFmxObject(TComponent* Owner);
  ~TFmxObject() override;

  TFmxObject* GetParent() const { return FParent; }
  // Appends this object to Value's children and leaves its old parent;
  // nullptr detaches it. Raises EInvalidOperation when Value is this object
  // or one of its descendants.
  void SetParent(TFmxObject* Value);
  int GetChildrenCount() const { return static_cast<int>(FChildren.size()); }
  // Raises EListError outside 0 .. GetChildrenCount() - 1.
  TFmxObject* GetChild(int Index) const;

  // Stored forms nest an object inside its parent's.
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* Value) override;
  int GetParentIndex() const override;

protected:
  // The object that takes the children given to this one: itself, or an
  // inner container (a scroll box hands them to its content).
  virtual TFmxObject* GetChildrenHost() { return this; }
  // Told after a child joined or left, and after this object's parent
  // changed.
  virtual void DoAddObject(TFmxObject* Child);
  virtual void DoRemoveObject(TFmxObject* Child);
  virtual void ParentChanged();

private:
  void Attach(TFmxObject* Child);
  void Detach(TFmxObject* Child);

  TFmxObject* FParent = nullptr;
  std::vector<TFmxObject*> FChildren;
};

class EInvalidOperation : public Exception {
  using Exception::Exception;
};

class TControl : public TFmxObject {
public:
  explicit TControl(TComponent* Owner);
  ~TControl() override;

  // Geometry, in the parent's coordinates. A new control is 100 by 100 at
  // (0, 0). Sizes below 0 become 0; NaN and infinities raise EInvalidOperation.
  TPointF GetPosition() const { return FPosition; }
  void SetPosition(TPointF Value);
  float GetWidth() const { return FWidth; }
  void SetWidth(float Value);
  float GetHeight() const { return FHeight; }
  void SetHeight(float Value);
  void SetBounds(float X, float Y, float Width, float Height);
  // (0, 0, Width, Height).
  TRectF GetLocalRect() const { return {0, 0, FWidth, FHeight}; }
  // The control's rectangle in its parent's coordinates.
  TRectF GetBoundsRect() const;
  // The part of its own area where its children show, in its own
  // coordinates: its local rectangle (a scroll box's content answers the
  // viewport).
  virtual TRectF GetClipRect() const;
  // Between the control's coordinates and its form's client coordinates.
  TPointF LocalToAbsolute(TPointF Point) const;
  TPointF AbsoluteToLocal(TPointF Point) const;
  TRectF GetAbsoluteRect() const;

  // The parent when it is a control, else nullptr.
  TControl* GetParentControl() const;
  // The form the control is on, through its parents, or nullptr.
  TCommonCustomForm* GetForm() const;

  bool GetVisible() const { return FVisible; }
  void SetVisible(bool Value);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool Value);
  // Enabled, and every parent control too.
  bool GetAbsoluteEnabled() const;
  float GetOpacity() const { return FOpacity; }
  // Clamped to 0 .. 1.
  void SetOpacity(float Value);
  // Its own opacity times that of every parent control.
  float GetAbsoluteOpacity() const;
  // A locked control cannot be moved or resized by a designer.
  bool GetLocked() const { return FLocked; }
  void SetLocked(bool Value) { FLocked = Value; }
  // Whether the mouse finds this control (its children are searched anyway).
  bool GetHitTest() const { return FHitTest; }
  void SetHitTest(bool Value) { FHitTest = Value; }
  bool GetCanFocus() const { return FCanFocus; }
  void SetCanFocus(bool Value) { FCanFocus = Value; }
  bool GetIsFocused() const;
  // Takes the focus of its form when it can (visible, enabled, CanFocus).
  void SetFocus();
  TAlignLayout GetAlign() const { return FAlign; }
  void SetAlign(TAlignLayout Value);
  // The mouse pointer over the control; crDefault takes its parent's. A
  // window host shows it for the control under the mouse (or the pressed one).
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor Value) { FCursor = Value; }
  // The first cursor other than crDefault from this control up its parents.
  TCursor GetEffectiveCursor() const;

  // Marks the control's form for painting on the next turn of the message
  // loop; nothing is painted now.
  virtual void Repaint();
  // Marks only ARect (local coordinates) for painting: where nothing else
  // asked for more, the window shows just that part anew.
  void InvalidateRect(const TRectF& ARect);
  // The canvas while the control paints, else nullptr.
  TCanvas* GetCanvas() const { return FCanvas; }
  // Paints the control and its children into Canvas, its local rectangle
  // stretched over ARect (logical units of Canvas).
  void PaintTo(TCanvas& Canvas, const TRectF& ARect);
  // True while PaintTo runs.
  bool GetInPaintTo() const { return FInPaintTo; }

  // Input, in the control's own coordinates. Forms, window hosts and tests
  // call these; each base handler fires the matching event.
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y);
  virtual void MouseMove(TShiftState Shift, float X, float Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y);
  virtual void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled);
  virtual void KeyDown(uint16_t& Key, char16_t& KeyChar, TShiftState Shift);
  virtual void KeyUp(uint16_t& Key, char16_t& KeyChar, TShiftState Shift);
  virtual void DoEnter();
  virtual void DoExit();
  virtual void DoMouseEnter();
  virtual void DoMouseLeave();
  virtual void Click();
  virtual void DblClick();

  const TNotifyEvent& GetOnClick() const { return FOnClick; }
  void SetOnClick(TNotifyEvent Handler) { FOnClick = std::move(Handler); }
  const TNotifyEvent& GetOnDblClick() const { return FOnDblClick; }
  void SetOnDblClick(TNotifyEvent Handler) { FOnDblClick = std::move(Handler); }
  const TMouseEvent& GetOnMouseDown() const { return FOnMouseDown; }
  void SetOnMouseDown(TMouseEvent Handler) { FOnMouseDown = std::move(Handler); }
  const TMouseEvent& GetOnMouseUp() const { return FOnMouseUp; }
  void SetOnMouseUp(TMouseEvent Handler) { FOnMouseUp = std::move(Handler); }
  const TMouseMoveEvent& GetOnMouseMove() const { return FOnMouseMove; }
  void SetOnMouseMove(TMouseMoveEvent Handler) { FOnMouseMove = std::move(Handler); }
  const TMouseWheelEvent& GetOnMouseWheel() const { return FOnMouseWheel; }
  void SetOnMouseWheel(TMouseWheelEvent Handler) { FOnMouseWheel = std::move(Handler); }
  const TNotifyEvent& GetOnMouseEnter() const { return FOnMouseEnter; }
  void SetOnMouseEnter(TNotifyEvent Handler) { FOnMouseEnter = std::move(Handler); }
  const TNotifyEvent& GetOnMouseLeave() const { return FOnMouseLeave; }
  void SetOnMouseLeave(TNotifyEvent Handler) { FOnMouseLeave = std::move(Handler); }
  const TKeyEvent& GetOnKeyDown() const { return FOnKeyDown; }
  void SetOnKeyDown(TKeyEvent Handler) { FOnKeyDown = std::move(Handler); }
  const TKeyEvent& GetOnKeyUp() const { return FOnKeyUp; }
  void SetOnKeyUp(TKeyEvent Handler) { FOnKeyUp = std::move(Handler); }
  const TNotifyEvent& GetOnEnter() const { return FOnEnter; }
  void SetOnEnter(TNotifyEvent Handler) { FOnEnter = std::move(Handler); }
  const TNotifyEvent& GetOnExit() const { return FOnExit; }
  void SetOnExit(TNotifyEvent Handler) { FOnExit = std::move(Handler); }
  // Raised before the control paints, with its local rectangle.
  const TOnPaintEvent& GetOnPainting() const { return FOnPainting; }
  void SetOnPainting(TOnPaintEvent Handler) { FOnPainting = std::move(Handler); }
  const TNotifyEvent& GetOnResize() const { return FOnResize; }
  void SetOnResize(TNotifyEvent Handler) { FOnResize = std::move(Handler); }

  // Align, Enabled, Height, HitTest, Locked, Opacity, Position.X,
  // Position.Y, Visible, Width.
  void PublishProperties(TPropertyList& Properties) override;

protected:
  // Draws the control on GetCanvas(), in its local coordinates. The base
  // draws nothing.
  virtual void Paint();
  // After the size changed: fires OnResize and lays out aligned children.
  virtual void Resize();
  // Lays out the aligned children over the local rectangle.
  virtual void Realign();

  void ParentChanged() override;
  void DoAddObject(TFmxObject* Child) override;
  void DoRemoveObject(TFmxObject* Child) override;
  // Told after a child control moved, was resized, shown, hidden or aligned
  // anew: the base lays out the aligned children again.
  virtual void ChildChanged(TControl* Child);

private:
  friend class Detail::TPainter;
  friend class TCommonCustomForm;

  void ChangeBounds(TPointF Position, float Width, float Height);
  // Tells the parent (a control or the form) that this control changed.
  void NotifyParent();
  // Shown with every parent, up to the form or the top.
  bool GetAbsoluteVisible() const;

  TPointF FPosition;
  float FWidth = 100;
  float FHeight = 100;
  bool FVisible = true;
  bool FEnabled = true;
  float FOpacity = 1;
  bool FLocked = false;
  bool FHitTest = true;
  bool FCanFocus = false;
  TAlignLayout FAlign = TAlignLayout::None;
  TCursor FCursor = TCursor::crDefault;
  TCanvas* FCanvas = nullptr;
  bool FInPaintTo = false;
  bool FRealigning = false;

  TNotifyEvent FOnClick;
  TNotifyEvent FOnDblClick;
  TMouseEvent FOnMouseDown;
  TMouseEvent FOnMouseUp;
  TMouseMoveEvent FOnMouseMove;
  TMouseWheelEvent FOnMouseWheel;
  TNotifyEvent FOnMouseEnter;
  TNotifyEvent FOnMouseLeave;
  TKeyEvent FOnKeyDown;
  TKeyEvent FOnKeyUp;
  TNotifyEvent FOnEnter;
  TNotifyEvent FOnExit;
  TOnPaintEvent FOnPainting;
  TNotifyEvent FOnResize;
};

} // namespace Fmx
