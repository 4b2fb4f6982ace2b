// One band of a page rendered with the engine's pausable rendering, so that
// a page that takes long (a large scan, a huge page) leaves the window to
// its events between slices of work instead of holding it until it is done.
// The engine keeps its progress on the page itself: the band's owner says
// whether that page is still open before anything touches it again.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>
#include <Velmont/FireMonkey/PDFium/Types.hpp>

#include <Fmx/Graphics.hpp>

#include "api/EngineObjects.hpp"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

namespace Velmont::FireMonkey::PDFium::Detail {

using TRenderClock = std::chrono::steady_clock;

// What a band shows: the Width by Height pixels at (Left, Top) of the page
// laid out at PageWidth by PageHeight device pixels, its form layer on top.
struct TBandRequest {
  FPDF_PAGE Page = nullptr;
  FPDF_FORMHANDLE Form = nullptr;
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Width = 0;
  int32_t Height = 0;
  int32_t PageWidth = 0;
  int32_t PageHeight = 0;
  TRotation Rotation = ro0;
  TRenderOptions Options;
  Fmx::TAlphaColor Color = Fmx::TAlphaColors::White;
  std::optional<TPdfColorScheme> ColorScheme;
};

class TBandRender {
public:
  // Allocates the band and starts the engine on it, working until Deadline.
  // Raises what allocating raises (a size over the pixel limit).
  TBandRender(const TBandRequest& Request, TRenderClock::time_point Deadline);
  TBandRender(const TBandRender&) = delete;
  TBandRender& operator=(const TBandRender&) = delete;

  // Works on until Deadline; true once the band is complete, the form layer
  // drawn over it and the engine's work on the page closed.
  bool Continue(TRenderClock::time_point Deadline);
  bool GetDone() const { return FDone; }
  // The engine lost its work on the page (another render of the same page
  // replaced it): the band is incomplete and must start again.
  bool GetInterrupted() const { return FInterrupted; }
  // The complete band; nullptr before.
  std::unique_ptr<Fmx::TBitmap> TakeBitmap();
  // Leaves an unfinished band, ending the engine's work on the page. Only
  // while the page is open: a closed page took that work with it.
  void Abandon();

private:
  // The engine asks between objects whether to stop.
  struct TPause : IFSDK_PAUSE {
    TRenderClock::time_point Deadline;
  };
  static FPDF_BOOL NeedToPauseNow(IFSDK_PAUSE* Pause);
  // After the engine said it is done (or failed): closes its work and draws
  // the form layer.
  void Finish();

  TBandRequest FRequest;
  std::unique_ptr<Fmx::TBitmap> FBitmap;
  std::optional<Fmx::TBitmapMapping> FMapping;
  TBitmapObject FEngineBitmap;
  TPause FPause{};
  FPDF_COLORSCHEME FScheme{};
  bool FStarted = false;
  bool FDone = false;
  bool FInterrupted = false;
};

} // namespace Velmont::FireMonkey::PDFium::Detail
