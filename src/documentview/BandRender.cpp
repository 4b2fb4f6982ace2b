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

TBandRender::TBandRender(const TBandSpec& Spec, TRenderClock::time_point Deadline)
    : FSpec(Spec), FBitmap(std::make_unique<Fmx::TBitmap>()) {
  Fmx::Detail::SetSizeForOverwrite(*FBitmap, Spec.Width, Spec.Height);
  FMapping.emplace(*FBitmap, Fmx::TMapAccess::Write);
  if (!FMapping->Mapped())
    Detail::RaiseError(u"Cannot create bitmap");
  const Fmx::TBitmapData& Data = FMapping->Data();
  const int Format = FPDFPage_HasTransparency(Spec.Page) ? FPDFBitmap_BGRA : FPDFBitmap_BGRx;
  FEngineBitmap.reset(
      FPDFBitmap_CreateEx(Spec.Width, Spec.Height, Format, Data.GetScanline(0), Data.Pitch));
  if (!FEngineBitmap) {
    // No bytes nothing wrote may ever be shown.
    std::memset(Data.Data, 0, static_cast<size_t>(Data.Pitch) * static_cast<size_t>(Spec.Height));
    Detail::RaiseError(u"Cannot create bitmap");
  }
  FPDFBitmap_FillRect(FEngineBitmap.get(), 0, 0, Spec.Width, Spec.Height,
                      EngineBackground(Spec.Color, Spec.Options));
  FPause.version = 1;
  FPause.NeedToPauseNow = &TBandRender::NeedToPauseNow;
  FPause.Deadline = Deadline;
  const int Flags = EncodeRenderOptions(Spec.Options);
  int State = FPDF_RENDER_FAILED;
  if (Spec.ColorScheme) {
    // Colours the engine draws with, unlike the fill above, go through its
    // byte order like the page's own: 0xAARRGGBB as they are.
    FScheme = {Spec.ColorScheme->PathFill, Spec.ColorScheme->PathStroke, Spec.ColorScheme->TextFill,
               Spec.ColorScheme->TextStroke};
    State = FPDF_RenderPageBitmapWithColorScheme_Start(FEngineBitmap.get(), Spec.Page, -Spec.Left,
                                                       -Spec.Top, Spec.PageWidth, Spec.PageHeight,
                                                       Spec.Rotation, Flags, &FScheme, &FPause);
  } else {
    State =
        FPDF_RenderPageBitmap_Start(FEngineBitmap.get(), Spec.Page, -Spec.Left, -Spec.Top,
                                    Spec.PageWidth, Spec.PageHeight, Spec.Rotation, Flags, &FPause);
  }
  FStarted = true;
  if (State != FPDF_RENDER_TOBECONTINUED)
    Finish();
}

FPDF_BOOL TBandRender::NeedToPauseNow(IFSDK_PAUSE* Pause) {
  return TRenderClock::now() >= static_cast<TPause*>(Pause)->Deadline ? 1 : 0;
}

bool TBandRender::Continue(TRenderClock::time_point Deadline) {
  if (FDone)
    return true;
  if (FInterrupted)
    return false;
  FPause.Deadline = Deadline;
  switch (FPDF_RenderPage_Continue(FSpec.Page, &FPause)) {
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
  FPDF_RenderPage_Close(FSpec.Page);
  FStarted = false;
  if (FSpec.Form)
    FPDF_FFLDraw(FSpec.Form, FEngineBitmap.get(), FSpec.Page, -FSpec.Left, -FSpec.Top,
                 FSpec.PageWidth, FSpec.PageHeight, FSpec.Rotation,
                 EncodeRenderOptions(FSpec.Options));
  FEngineBitmap.reset();
  FMapping.reset();
  FBitmap->SetPixelFormat(FSpec.Options.Contains(reReverseByteOrder) ? Fmx::TPixelFormat::BGRA
                                                                     : Fmx::TPixelFormat::RGBA);
  FDone = true;
}

std::unique_ptr<Fmx::TBitmap> TBandRender::TakeBitmap() {
  if (!FDone)
    return nullptr;
  return std::move(FBitmap);
}

void TBandRender::Abandon() {
  if (FStarted)
    FPDF_RenderPage_Close(FSpec.Page);
  FStarted = false;
}

} // namespace Velmont::FireMonkey::PDFium::Detail
