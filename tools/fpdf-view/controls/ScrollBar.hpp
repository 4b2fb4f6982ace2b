// The vertical scroll bar beside the pages: a thumb to drag, a track that
// pages up and down when clicked.
#pragma once

#include <Fmx/Controls.hpp>
#include <Fmx/Layouts.hpp>

namespace FpdfView {

class TViewerScrollBar : public Fmx::TControl {
public:
  TViewerScrollBar(Fmx::TComponent* Owner, Fmx::TScrollBox& Box);

  // After the bar moved the viewport.
  void SetOnScrolled(Fmx::TNotifyEvent Handler) { FOnScrolled = std::move(Handler); }
  // The thumb, in the bar's coordinates; empty when everything is in view.
  Fmx::TRectF GetThumbRect() const;

  void MouseDown(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) override;
  void MouseMove(Fmx::TShiftState Shift, float X, float Y) override;
  void MouseUp(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) override;

protected:
  void Paint() override;

private:
  void ScrollTo(float Top);

  Fmx::TScrollBox& FBox;
  bool FDragging = false;
  // Where in the thumb the drag took it.
  float FGrip = 0;
  Fmx::TNotifyEvent FOnScrolled;
};

} // namespace FpdfView
