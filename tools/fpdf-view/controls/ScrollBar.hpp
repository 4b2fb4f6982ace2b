// The scroll bars beside and under the pages: a thumb to drag, a track that
// pages when clicked. The vertical one moves the viewport up and down, the
// horizontal one sideways.
#pragma once

#include <Fmx/Controls.hpp>
#include <Fmx/Layouts.hpp>

namespace FpdfView {

enum class TScrollOrientation : uint8_t { Vertical, Horizontal };

class TViewerScrollBar : public Fmx::TControl {
public:
  TViewerScrollBar(Fmx::TComponent* Owner, Fmx::TScrollBox& Box,
                   TScrollOrientation Orientation = TScrollOrientation::Vertical);

  TScrollOrientation GetOrientation() const { return FOrientation; }
  // Whether the content is longer than the viewport along the bar.
  bool IsNeeded() const;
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
  bool IsVertical() const { return FOrientation == TScrollOrientation::Vertical; }
  // Along the bar: the content's length, the viewport's, the track's, and
  // where the viewport is.
  float ContentLength() const;
  float ViewportLength() const;
  float TrackLength() const;
  float ViewportStart() const;
  void MoveViewportTo(float Start);
  void ScrollTo(float ThumbStart);

  Fmx::TScrollBox& FBox;
  TScrollOrientation FOrientation;
  bool FDragging = false;
  // Where in the thumb the drag took it.
  float FGrip = 0;
  Fmx::TNotifyEvent FOnScrolled;
};

} // namespace FpdfView
