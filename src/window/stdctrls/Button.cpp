/*
 * A push button that paints a rounded, bordered face whose shade follows hover and press, plus a
 * dashed focus rectangle when focused. The mouse handlers share FPressed and FHot: a left press
 * sets both, moves flip FHot as the pointer leaves or re-enters, and the release clears FPressed.
 * FIsPressed is a separate pressed look set from code. Space or Return without modifiers clicks,
 * as does a double press released inside the button. After calls whose handlers may free the
 * button, a liveness check runs before the button touches itself again.
 */
#include <Fmx/StdCtrls.hpp>
#include <Fmx/StoredForms.hpp>

#include "fmx/controls/LiveSet.hpp"
#include "window/stdctrls/TextMetrics.hpp"

#include <algorithm>

namespace Fmx {

namespace {

// Runs during static initialisation so that the class can be created by name; the bool itself is
// never read.
const bool Registered = RegisterClass<TButton>("TButton");

constexpr TAlphaColor BorderColor = 0xFFA8A8A8;
constexpr TAlphaColor FaceColor = 0xFFE4E4E4;
constexpr TAlphaColor HotFaceColor = 0xFFF0F0F0;
constexpr TAlphaColor PressedFaceColor = 0xFFC8C8C8;
constexpr TAlphaColor DisabledTextColor = 0xFF9A9A9A;
constexpr TAlphaColor FocusColor = 0xFF303030;
constexpr float Radius = 3;

} // namespace

TButton::TButton(TComponent* Owner) : TTextControl(Owner) {
  SetCanFocus(true);
  SetDefaultTextAlign(TTextAlign::Center);
}

void TButton::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  if (Button == mbLeft) {
    FPressed = true;
    FHot = true;
    FDoublePress = Shift.Contains(ssDouble);
    Repaint();
  }
  TTextControl::MouseDown(Button, Shift, X, Y);
}

void TButton::MouseMove(TShiftState Shift, float X, float Y) {
  // While pressed the form sends every move here; the face shows whether a
  // release would click.
  if (FPressed && GetLocalRect().Contains({X, Y}) != FHot) {
    FHot = !FHot;
    Repaint();
  }
  TTextControl::MouseMove(Shift, X, Y);
}

void TButton::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  // Computed before FPressed and FDoublePress are cleared below, and true only when the release
  // lands inside the button.
  const bool DoubleClick =
      Button == mbLeft && FPressed && FDoublePress && GetLocalRect().Contains({X, Y});
  if (Button == mbLeft) {
    FPressed = false;
    FDoublePress = false;
    Repaint();
  }
  Detail::TLiveSet Live;
  Live.Watch(this);
  TTextControl::MouseUp(Button, Shift, X, Y);
  // A single press is clicked by the form.
  if (DoubleClick && Live.Alive(this))
    Click();
}

void TButton::KeyDown(uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
  Detail::TLiveSet Live;
  Live.Watch(this);
  TTextControl::KeyDown(Key, KeyChar, Shift);
  // The base handler may have taken the key by zeroing it, or may have freed the button. Any held
  // modifier also leaves the key alone.
  if (!Live.Alive(this) || (Key != vkSpace && Key != vkReturn) || !Shift.Empty())
    return;
  Key = 0;
  KeyChar = 0;
  Click();
}

void TButton::DoMouseEnter() {
  FHot = true;
  Repaint();
  TTextControl::DoMouseEnter();
}

void TButton::DoMouseLeave() {
  FHot = false;
  Repaint();
  TTextControl::DoMouseLeave();
}

void TButton::SetIsPressed(bool Value) {
  if (Value == FIsPressed)
    return;
  FIsPressed = Value;
  Repaint();
}

void TButton::Paint() {
  TCanvas& Canvas = *GetCanvas();
  const float Pixel = 1 / Detail::TextScale(Canvas);
  const float Opacity = GetAbsoluteOpacity();
  const TRectF Bounds = GetLocalRect();
  const bool Enabled = GetAbsoluteEnabled();
  TAlphaColor Face = FaceColor;
  // The pressed look wins while the pointer is still over a held button or while FIsPressed is
  // set. A disabled button always shows the plain face.
  if (Enabled && ((FPressed && FHot) || FIsPressed))
    Face = PressedFaceColor;
  else if (Enabled && FHot)
    Face = HotFaceColor;
  Canvas.GetFill()->SetKind(TBrushKind::Solid);
  Canvas.GetFill()->SetColor(BorderColor);
  Canvas.FillRect(Bounds, Radius, Radius, AllCorners, Opacity);
  Canvas.GetFill()->SetColor(Face);
  // Insetting by one pixel leaves the border colour showing as a ring. At a text scale of 2, Pixel
  // is 0.5, which gives an inner radius of 2.5.
  Canvas.FillRect(
      {Bounds.Left + Pixel, Bounds.Top + Pixel, Bounds.Right - Pixel, Bounds.Bottom - Pixel},
      std::max(0.f, Radius - Pixel), std::max(0.f, Radius - Pixel), AllCorners, Opacity);
  FillText(Canvas, Bounds, GetText(), GetFontSize(), Enabled ? GetFontColor() : DisabledTextColor,
           GetTextAlign(), GetVertTextAlign(), Opacity);
  if (GetIsFocused()) {
    constexpr float Inset = 3;
    const TRectF Focus{Bounds.Left + Inset, Bounds.Top + Inset, Bounds.Right - Inset,
                       Bounds.Bottom - Inset};
    if (!Focus.IsEmpty())
      Canvas.DrawDashRect(Focus, 0, 0, AllCorners, Opacity, FocusColor);
  }
}

} // namespace Fmx
