/*
 * Renders one band of a page into an Fmx bitmap, in slices bounded by deadlines. The constructor
 * maps the bitmap for writing, wraps its pixels in an engine bitmap, fills the background and
 * starts a pausable render. Continue resumes the render until it is done or has failed. Finish
 * closes the render, draws form widgets, unmaps the bitmap and sets its pixel format. TakeBitmap
 * hands the result over only once the render is done, and Abandon closes a render still under way.
 */
#include "documentview/BandRender.hpp"

#include <Velmont/FireMonkey/PDFium/Engine.hpp>

#include "engine/Checks.hpp"

#include <cstring>

namespace Velmont::FireMonkey::PDFium::Detail {

namespace {

// A default render writes R, G, B, A; with reReverseByteOrder the engine's
// own B, G, R, A. The background fill must be in the same order.
FPDF_DWORD EngineBackground(Fmx::TAlphaColor Color, TRenderOptions Options) {
  return Options.Contains(reReverseByteOrder) ? Color : ColorToARGB(Color);
}

} // namespace

TBandRender::TBandRender(const TBandRequest& Request, TRenderClock::time_point Deadline)
    : FRequest(Request), FBitmap(std::make_unique<Fmx::TBitmap>()) {
  Fmx::Detail::SetSizeForOverwrite(*FBitmap, Request.Width, Request.Height);
  FMapping.emplace(*FBitmap, Fmx::TMapAccess::Write);
  if (!FMapping->Mapped())
    Detail::RaiseError(u"Cannot create bitmap");
  const Fmx::TBitmapData& Data = FMapping->Data();
  // BGRA keeps alpha when the page has transparency; otherwise the fourth byte is left unused.
  const int Format = FPDFPage_HasTransparency(Request.Page) ? FPDFBitmap_BGRA : FPDFBitmap_BGRx;
  // The engine writes straight into the mapped pixels at the mapping's pitch, so the mapping must
  // stay until Finish.
  FEngineBitmap.reset(
      FPDFBitmap_CreateEx(Request.Width, Request.Height, Format, Data.GetScanline(0), Data.Pitch));
  if (!FEngineBitmap) {
    // No bytes nothing wrote may ever be shown.
    std::memset(Data.Data, 0,
                static_cast<size_t>(Data.Pitch) * static_cast<size_t>(Request.Height));
    Detail::RaiseError(u"Cannot create bitmap");
  }
  FPDFBitmap_FillRect(FEngineBitmap.get(), 0, 0, Request.Width, Request.Height,
                      EngineBackground(Request.Color, Request.Options));
  // TPause extends IFSDK_PAUSE with Deadline, and that is how the static callback reaches the
  // current deadline.
  FPause.version = 1;
  FPause.NeedToPauseNow = &TBandRender::NeedToPauseNow;
  FPause.Deadline = Deadline;
  const int Flags = EncodeRenderOptions(Request.Options);
  int State = FPDF_RENDER_FAILED;
  if (Request.ColorScheme) {
    // Colours the engine draws with, unlike the fill above, go through its
    // byte order like the page's own: 0xAARRGGBB as they are.
    FScheme = {Request.ColorScheme->PathFill, Request.ColorScheme->PathStroke,
               Request.ColorScheme->TextFill, Request.ColorScheme->TextStroke};
    // The offsets -Left and -Top place page pixel (Left, Top) at the bitmap origin, so a band with
    // Top 600 shows page rows from 600 down.
    State = FPDF_RenderPageBitmapWithColorScheme_Start(
        FEngineBitmap.get(), Request.Page, -Request.Left, -Request.Top, Request.PageWidth,
        Request.PageHeight, Request.Rotation, Flags, &FScheme, &FPause);
  } else {
    State = FPDF_RenderPageBitmap_Start(FEngineBitmap.get(), Request.Page, -Request.Left,
                                        -Request.Top, Request.PageWidth, Request.PageHeight,
                                        Request.Rotation, Flags, &FPause);
  }
  FStarted = true;
  // Any state other than to-be-continued, failure included, goes straight to Finish.
  if (State != FPDF_RENDER_TOBECONTINUED)
    Finish();
}

FPDF_BOOL TBandRender::NeedToPauseNow(IFSDK_PAUSE* Pause) {
  // Returns 1 as soon as the deadline has passed, which makes the engine stop at its next check.
  return TRenderClock::now() >= static_cast<TPause*>(Pause)->Deadline ? 1 : 0;
}

bool TBandRender::Continue(TRenderClock::time_point Deadline) {
  if (FDone)
    return true;
  // An interrupted render stays unfinished; it is never retried.
  if (FInterrupted)
    return false;
  FPause.Deadline = Deadline;
  switch (FPDF_RenderPage_Continue(FRequest.Page, &FPause)) {
  case FPDF_RENDER_TOBECONTINUED:
    break;
  case FPDF_RENDER_FAILED:
    // Nothing left to close: the engine's work is gone.
    FStarted = false;
    FInterrupted = true;
    break;
  default:
    Finish();
    break;
  }
  return FDone;
}

void TBandRender::Finish() {
  FPDF_RenderPage_Close(FRequest.Page);
  FStarted = false;
  // Widgets are drawn over the rendered page, and only when the request carries a form handle.
  if (FRequest.Form)
    FPDF_FFLDraw(FRequest.Form, FEngineBitmap.get(), FRequest.Page, -FRequest.Left, -FRequest.Top,
                 FRequest.PageWidth, FRequest.PageHeight, FRequest.Rotation,
                 EncodeRenderOptions(FRequest.Options));
  // The engine bitmap points into the mapped memory, so it is released before the mapping is.
  FEngineBitmap.reset();
  FMapping.reset();
  // The pixel format follows the byte order that was written: RGBA by default, BGRA with
  // reReverseByteOrder.
  FBitmap->SetPixelFormat(FRequest.Options.Contains(reReverseByteOrder) ? Fmx::TPixelFormat::BGRA
                                                                        : Fmx::TPixelFormat::RGBA);
  FDone = true;
}

std::unique_ptr<Fmx::TBitmap> TBandRender::TakeBitmap() {
  // Returns null before the render is done and on any call after the first take, since the
  // moved-from pointer is null.
  if (!FDone)
    return nullptr;
  return std::move(FBitmap);
}

void TBandRender::Abandon() {
  // FStarted is false after Finish or after a failure, so only a render still under way is closed.
  if (FStarted)
    FPDF_RenderPage_Close(FRequest.Page);
  FStarted = false;
}

} // namespace Velmont::FireMonkey::PDFium::Detail
