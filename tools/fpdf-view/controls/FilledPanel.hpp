// A rectangle of one colour, with an optional line along its bottom or top,
// and the fill the viewer's own controls paint with.
#pragma once

#include <Fmx/Canvas.hpp>
#include <Fmx/Controls.hpp>
#include <Fmx/Layouts.hpp>

namespace FpdfView {

class TFilledPanel : public Fmx::TControl {
public:
  TFilledPanel(Fmx::TComponent* Owner, Fmx::TAlphaColor Color);
  void SetColor(Fmx::TAlphaColor Value);
  Fmx::TAlphaColor GetColor() const { return FColor; }
  // Along the top edge of a panel aligned to the bottom, else along the
  // bottom edge.
  void SetLineColor(Fmx::TAlphaColor Value) { FLineColor = Value; }

protected:
  void Paint() override;

private:
  Fmx::TAlphaColor FColor;
  Fmx::TAlphaColor FLineColor = Fmx::TAlphaColors::Null;
};

void FillRectangle(Fmx::TCanvas& Canvas, const Fmx::TRectF& Rect, Fmx::TAlphaColor Color,
                   float Radius = 0);

// A scroll box filling Parent's client area, hidden at first, painted in
// Color behind its content; Owner owns it.
Fmx::TScrollBox* NewFilledScrollBox(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent,
                                    Fmx::TAlphaColor Color);

} // namespace FpdfView
