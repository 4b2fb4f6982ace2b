/*
 * Paints flat rectangles: FillRectangle fills with a solid brush at the given corner radius,
 * TFilledPanel fills its whole rect and then an optional one-unit edge line, and
 * NewFilledScrollBox gives a plain scroll box the same fill through its painting handler.
 */
#include "controls/FilledPanel.hpp"

namespace FpdfView {

void FillRectangle(Fmx::TCanvas& Canvas, const Fmx::TRectF& Rect, Fmx::TAlphaColor Color,
                   float Radius) {
  Canvas.GetFill()->SetKind(Fmx::TBrushKind::Solid);
  Canvas.GetFill()->SetColor(Color);
  Canvas.FillRect(Rect, Radius, Radius, Fmx::AllCorners, 1);
}

TFilledPanel::TFilledPanel(Fmx::TComponent* Owner, Fmx::TAlphaColor Color)
    : Fmx::TControl(Owner), FColor(Color) {}

void TFilledPanel::SetColor(Fmx::TAlphaColor Value) {
  // Setting the same colour again returns before Repaint, so no redraw is queued.
  if (Value == FColor)
    return;
  FColor = Value;
  Repaint();
}

void TFilledPanel::Paint() {
  Fmx::TCanvas* Canvas = GetCanvas();
  if (!Canvas)
    return;
  FillRectangle(*Canvas, GetLocalRect(), FColor);
  // The strip is one unit tall, so a panel under one unit high gets none; Null as the line colour
  // turns it off.
  if (FLineColor != Fmx::TAlphaColors::Null && GetHeight() >= 1) {
    const Fmx::TRectF Local = GetLocalRect();
    const Fmx::TRectF Line =
        GetAlign() == Fmx::TAlignLayout::Bottom
            ? Fmx::TRectF{Local.Left, Local.Top, Local.Right, Local.Top + 1}
            : Fmx::TRectF{Local.Left, Local.Bottom - 1, Local.Right, Local.Bottom};
    FillRectangle(*Canvas, Line, FLineColor);
  }
}

Fmx::TScrollBox* NewFilledScrollBox(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent,
                                    Fmx::TAlphaColor Color) {
  auto* Box = new Fmx::TScrollBox(Owner);
  Box->SetParent(Parent);
  Box->SetAlign(Fmx::TAlignLayout::Client);
  Box->SetVisible(false);
  Box->SetOnPainting([Color](Fmx::TObject* Sender, Fmx::TCanvas* Canvas, const Fmx::TRectF&) {
    if (Canvas)
      FillRectangle(*Canvas, static_cast<Fmx::TControl*>(Sender)->GetLocalRect(), Color);
  });
  return Box;
}

} // namespace FpdfView
