// Small controls of the viewer's frame: a filled panel, and the scroll box
// that tells the viewer when it scrolled or changed size.
#pragma once

#include <Fmx/Canvas.hpp>
#include <Fmx/Controls.hpp>
#include <Fmx/Layouts.hpp>

namespace FpdfView {

// A rectangle of one colour, with an optional line along its bottom or top.
class TFilledPanel : public Fmx::TControl {
public:
  TFilledPanel(Fmx::TComponent* Owner, Fmx::TAlphaColor Color);
  void SetColor(Fmx::TAlphaColor Value);
  Fmx::TAlphaColor GetColor() const { return FColor; }
  void SetLineColor(Fmx::TAlphaColor Value) { FLineColor = Value; }

protected:
  void Paint() override;

private:
  Fmx::TAlphaColor FColor;
  Fmx::TAlphaColor FLineColor = Fmx::TAlphaColors::Null;
};

class TPageScrollBox : public Fmx::TScrollBox {
public:
  using Fmx::TScrollBox::TScrollBox;

  // After the wheel moved the viewport, and after the box was resized.
  void SetOnScrolled(Fmx::TNotifyEvent Handler) { FOnScrolled = std::move(Handler); }
  void SetOnResized(Fmx::TNotifyEvent Handler) { FOnResized = std::move(Handler); }

  void MouseWheel(Fmx::TShiftState Shift, int WheelDelta, bool& Handled) override;

protected:
  void Resize() override;

private:
  Fmx::TNotifyEvent FOnScrolled;
  Fmx::TNotifyEvent FOnResized;
};

// Value in decimal, for the texts the window shows.
Fmx::UnicodeString Number(int Value);

void FillRectangle(Fmx::TCanvas& Canvas, const Fmx::TRectF& Rect, Fmx::TAlphaColor Color,
                   float Radius = 0);

} // namespace FpdfView
