// Forms: the top of a tree of controls, which routes input to them the
// framework's way, and the painter that draws a form as a window shows it.
#pragma once

#include <Fmx/Canvas.hpp>
#include <Fmx/Controls.hpp>
#include <Fmx/Graphics.hpp>

#include <cstdint>
#include <memory>
#include <optional>

namespace Fmx {

class TCommonCustomForm : public TFmxObject {
public:
  explicit TCommonCustomForm(TComponent* Owner);
  ~TCommonCustomForm() override;

  const UnicodeString& GetCaption() const { return FCaption; }
  void SetCaption(const UnicodeString& Value) { FCaption = Value; }
  // The client area in logical units. A new form is 640 by 480; sizes
  // below 0 become 0. A change lays out the aligned controls again and
  // fires OnResize.
  int GetClientWidth() const { return FClientWidth; }
  void SetClientWidth(int Value);
  int GetClientHeight() const { return FClientHeight; }
  void SetClientHeight(int Value);
  // (0, 0, ClientWidth, ClientHeight).
  TRectF GetClientRect() const;
  // The background; solid white by default.
  TBrush* GetFill() { return &FFill; }

  // The control with the keyboard focus, or nullptr.
  TControl* GetFocused() const { return FFocused; }
  // Moves the focus: the old control gets DoExit, then the new one DoEnter.
  // A control that cannot take the focus (hidden, disabled, not CanFocus,
  // on another form) leaves it where it is; nullptr clears it.
  void SetFocused(TControl* Control);
  // The control that pressed mouse input goes to until the button is up.
  TControl* GetCaptured() const { return FCaptured; }
  // The control under the mouse, as the last move found it.
  TControl* GetHovered() const { return FHovered; }
  // The topmost visible, enabled, hit-testable control under Point (form
  // coordinates) that no parent clips away, or nullptr.
  TControl* ObjectAtPoint(TPointF Point) const;

  // Records that the form must be painted; a window host paints it on the
  // next turn of the message loop, PaintForm clears the mark.
  void Invalidate() {
    FNeedsPaint = true;
    FWholeInvalid = true;
  }
  // Records that Area (form coordinates) must be painted again; when nothing
  // asked for more, a window host paints and shows only that part. Empty
  // and non-finite areas are ignored.
  void InvalidateRect(const TRectF& Area);
  bool GetNeedsPaint() const { return FNeedsPaint; }
  // What must be painted: the union of the areas asked for, or nothing
  // (std::nullopt) when the whole form must be.
  std::optional<TRectF> GetInvalidArea() const;

  // Input in form coordinates. A press goes to the topmost control under
  // the point, in its local coordinates, and gives it the focus when it can
  // take it; moves and the release go to the pressed control until the
  // button is up; a second press within DoubleClickTime and DoubleClickDistance
  // of the first carries ssDouble (and fires DblClick); a press and release
  // on one control fire its Click. Moves without a button go to the control
  // under the mouse, with DoMouseEnter / DoMouseLeave as it changes. The
  // wheel goes to the control under the mouse, then its parents, until one
  // handles it (the control under the mouse as it is now: scrolling moves
  // controls under a mouse held still); keys go to the focused control.
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y);
  virtual void MouseMove(TShiftState Shift, float X, float Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y);
  virtual void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled);
  virtual void KeyDown(uint16_t& Key, char16_t& KeyChar, TShiftState Shift);
  virtual void KeyUp(uint16_t& Key, char16_t& KeyChar, TShiftState Shift);
  // The mouse left the window.
  virtual void MouseLeave();

  static constexpr int64_t DoubleClickTime = 500; // milliseconds, on Application().Now()
  static constexpr float DoubleClickDistance = 4;
  // The presses in a row of the last press, each within DoubleClickTime and
  // DoubleClickDistance of the one before on the same control: 1 for a
  // single press, 2 for a double click, 3 for a triple click.
  int GetClickCount() const { return FClickCount; }

  const TNotifyEvent& GetOnResize() const { return FOnResize; }
  void SetOnResize(TNotifyEvent Handler) { FOnResize = std::move(Handler); }

  // Caption, ClientHeight, ClientWidth.
  void PublishProperties(TPropertyList& Properties) override;

protected:
  void DoRemoveObject(TFmxObject* Child) override;
  // Lays out the aligned controls over the client area.
  virtual void Realign();

private:
  friend class TControl;
  // Clears the paint mark once the form is painted.
  friend class Detail::TPainter;
  // Object and everything below it leaving the form (destroyed, hidden,
  // disabled, moved away) stop being focused, captured or hovered, without
  // events.
  void ForgetWithin(const TFmxObject* Object);
  bool CanTakeFocus(const TControl* Control) const;
  // Moves the hover to Control, with DoMouseLeave and DoMouseEnter.
  void SetHovered(TControl* Control);

  UnicodeString FCaption;
  int FClientWidth = 640;
  int FClientHeight = 480;
  TBrush FFill{TBrushKind::Solid, TAlphaColors::White};
  TControl* FFocused = nullptr;
  TControl* FCaptured = nullptr;
  TControl* FHovered = nullptr;
  bool FNeedsPaint = true;
  bool FWholeInvalid = true;
  TRectF FInvalidArea;
  // Where the mouse was last seen over the form.
  std::optional<TPointF> FMousePoint;
  // The last press, for double clicks.
  int64_t FLastPressTime = 0;
  TPointF FLastPressPoint;
  TControl* FLastPressed = nullptr;
  TMouseButton FLastPressButton = mbLeft;
  bool FHasLastPress = false;
  int FClickCount = 0;
  // The press that made the capture was a double click: its release is no
  // Click.
  bool FCaptureDouble = false;
  bool FRealigning = false;
  TNotifyEvent FOnResize;
};

class TForm : public TCommonCustomForm {
public:
  using TCommonCustomForm::TCommonCustomForm;
};

// Paints Form into a new bitmap of trunc(ClientWidth x S) by
// trunc(ClientHeight x S) pixels, S being the screen scale (the
// IFMXScreenService, 1 without one): the background first, then the visible
// controls in order, each clipped to its parents. This is what a window
// shows. The form's paint mark is cleared.
std::unique_ptr<TBitmap> PaintForm(TCommonCustomForm& Form);
// The same into a bitmap the caller keeps between frames, at its size and
// at Scale device pixels per logical unit.
void PaintForm(TCommonCustomForm& Form, TBitmap& Into, float Scale);
// Paints only the device pixels of Area into a bitmap the caller keeps
// between frames (the pixels around it stay as they are); the form's paint
// mark is cleared all the same.
void PaintForm(TCommonCustomForm& Form, TBitmap& Into, float Scale, const TRect& Area);

} // namespace Fmx
