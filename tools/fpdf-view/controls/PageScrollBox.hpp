// The scroll box the pages live in: it tells when it scrolled by the wheel
// and when it changed size.
#pragma once

#include <Fmx/Layouts.hpp>

namespace FpdfView {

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

} // namespace FpdfView
