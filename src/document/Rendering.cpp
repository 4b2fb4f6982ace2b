// Rendering the current page into framework bitmaps, engine bitmaps copied
// into framework ones, and the page geometry that rendering needs.
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include "api/EngineObjects.hpp"
#include "engine/Checks.hpp"
#include "engine/Shared.hpp"
#include "page/EngineBitmaps.hpp"
#include "page/PageProperties.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Velmont::FireMonkey::PDFium {

namespace {

// The engine fills in its own B, G, R, A order. A default render writes
// R, G, B, A, so the fill swaps red and blue to match; a render with
// reReverseByteOrder stays in the engine's order, and so must the fill, or
// its background would come out with red and blue exchanged.
FPDF_DWORD BackgroundColor(Fmx::TAlphaColor Color, TRenderOptions Options) {
  return Options.Contains(reReverseByteOrder) ? Color : ColorToARGB(Color);
}

Fmx::TPixelFormat RenderedFormat(TRenderOptions Options) {
  return Options.Contains(reReverseByteOrder) ? Fmx::TPixelFormat::BGRA : Fmx::TPixelFormat::RGBA;
}

// The engine works out where the page image ends as start + size in 32 bits;
// both must stay inside that range, or its sums overflow.
bool FitsEngineRange(int64_t Start, int64_t Size) {
  constexpr int64_t Lowest = std::numeric_limits<int32_t>::min();
  constexpr int64_t Highest = std::numeric_limits<int32_t>::max();
  return Start >= Lowest && Start <= Highest && Start + Size >= Lowest && Start + Size <= Highest;
}

// One side of a page in points, in pixels at Dpi: at least one, and kept
// within what a bitmap side can be so that the cast below is defined.
double SideInPixels(double Points, double Dpi) {
  const double Pixels = std::max(1.0, std::round(Points * Dpi / 72));
  return std::min(Pixels, double{std::numeric_limits<int32_t>::max()});
}

// The size of the page at Dpi, refused before anything is allocated when no
// bitmap may hold it.
void CheckPageImageSize(int64_t Width, int64_t Height) {
  try {
    Fmx::CheckBitmapSize(Width, Height);
  } catch (const Fmx::EBitmapSizeTooBig& Error) {
    Detail::RaiseError(u"Cannot render the page at this resolution: " + Error.Message());
  }
}

// The form fields over a rendered page. A printing render gets no field
// highlight, a screen aid; the environment's highlight is put back afterwards.
void DrawFormLayer(FPDF_FORMHANDLE FormHandle, FPDF_BITMAP Bitmap, FPDF_PAGE Page, int32_t StartX,
                   int32_t StartY, int32_t SizeX, int32_t SizeY, TRotation Rotation,
                   TRenderOptions Options) {
  const bool Printing = Options.Contains(rePrinting);
  if (Printing)
    FPDF_RemoveFormFieldHighlight(FormHandle);
  FPDF_FFLDraw(FormHandle, Bitmap, Page, StartX, StartY, SizeX, SizeY, Rotation,
               EncodeRenderOptions(Options));
  if (Printing) {
    FPDF_SetFormFieldHighlightColor(FormHandle, 0, Detail::FormHighlightColor);
    FPDF_SetFormFieldHighlightAlpha(FormHandle, Detail::FormHighlightAlpha);
  }
}

// Renders into Bitmap, or into a new one that the caller will own: the engine
// draws straight onto its pixels (no second buffer, no copy), background
// filled, page at (StartX, StartY) laid out at SizeX by SizeY, form layer on
// top. The label then says in which order the render wrote them.
Fmx::TBitmap* RenderInto(Fmx::TBitmap* Bitmap, FPDF_FORMHANDLE FormHandle, FPDF_PAGE Page,
                         int32_t Width, int32_t Height, int32_t StartX, int32_t StartY,
                         int32_t SizeX, int32_t SizeY, TRotation Rotation, TRenderOptions Options,
                         Fmx::TAlphaColor Color) {
  std::unique_ptr<Fmx::TBitmap> Created;
  if (!Bitmap) {
    Created = std::make_unique<Fmx::TBitmap>();
    Bitmap = Created.get();
  }
  // The background fill below sets every byte of the whole bitmap, wherever
  // the page lies and whatever the colour's alpha (a translucent colour is
  // stored, not blended), so the pixels need no zero pass first.
  // A size the framework cannot hold is one the engine could not make; one
  // over the pixel limit says so, and which limit.
  try {
    Fmx::Detail::SetSizeForOverwrite(*Bitmap, Width, Height);
  } catch (const Fmx::EBitmapPixelLimit&) {
    throw;
  } catch (const Fmx::EBitmapSizeTooBig&) {
    Detail::RaiseError(u"Cannot create bitmap");
  }
  {
    const Fmx::TBitmapMapping Mapping(*Bitmap, Fmx::TMapAccess::Write);
    if (!Mapping.Mapped())
      Detail::RaiseError(u"Cannot create bitmap");
    const Fmx::TBitmapData& Data = Mapping.Data();
    int Format = FPDFPage_HasTransparency(Page) ? FPDFBitmap_BGRA : FPDFBitmap_BGRx;
    Detail::TBitmapObject Engine(
        FPDFBitmap_CreateEx(Width, Height, Format, Data.GetScanline(0), Data.Pitch));
    if (!Engine) {
      // The caller's bitmap must not keep bytes nothing wrote.
      std::memset(Data.Data, 0, static_cast<size_t>(Data.Pitch) * static_cast<size_t>(Height));
      Detail::RaiseError(u"Cannot create bitmap");
    }
    FPDFBitmap_FillRect(Engine.get(), 0, 0, Width, Height, BackgroundColor(Color, Options));
    int Flags = EncodeRenderOptions(Options);
    FPDF_RenderPageBitmap(Engine.get(), Page, StartX, StartY, SizeX, SizeY, Rotation, Flags);
    if (FormHandle)
      DrawFormLayer(FormHandle, Engine.get(), Page, StartX, StartY, SizeX, SizeY, Rotation,
                    Options);
  }
  Bitmap->SetPixelFormat(RenderedFormat(Options));
  return Created ? Created.release() : Bitmap;
}

} // namespace

Fmx::TBitmap* RenderPage(FPDF_FORMHANDLE FormHandle, Fmx::TBitmap* Bitmap, FPDF_PAGE Page,
                         int32_t X, int32_t Y, int32_t Width, int32_t Height, TRotation Rotation,
                         TRenderOptions Options, Fmx::TAlphaColor Color) {
  if (Width < 1 || Height < 1)
    return nullptr;
  if (!FitsEngineRange(X, Width) || !FitsEngineRange(Y, Height))
    Detail::RaiseError(u"Incorrect position");
  return RenderInto(Bitmap, FormHandle, Page, Width, Height, X, Y, Width, Height, Rotation, Options,
                    Color);
}

Fmx::TBitmap* RenderTile(FPDF_FORMHANDLE FormHandle, Fmx::TBitmap* Bitmap, FPDF_PAGE Page,
                         int32_t X, int32_t Y, int32_t Width, int32_t Height, int32_t RenderWidth,
                         int32_t RenderHeight, TRotation Rotation, TRenderOptions Options,
                         Fmx::TAlphaColor Color) {
  if (Width < 1 || Height < 1)
    return nullptr;
  // The page image is shifted by the tile's offset: -X of the most negative X
  // has no 32-bit value.
  const int64_t StartX = -int64_t{X};
  const int64_t StartY = -int64_t{Y};
  if (!FitsEngineRange(StartX, RenderWidth) || !FitsEngineRange(StartY, RenderHeight))
    Detail::RaiseError(u"Incorrect tile");
  return RenderInto(Bitmap, FormHandle, Page, Width, Height, static_cast<int32_t>(StartX),
                    static_cast<int32_t>(StartY), RenderWidth, RenderHeight, Rotation, Options,
                    Color);
}

void ToBitmap(FPDF_BITMAP Source, Fmx::TBitmap* Bitmap) {
  Detail::CopyEngineBitmap(Source, *Bitmap);
}

std::unique_ptr<Fmx::TBitmap> ToBitmap(FPDF_BITMAP Source) {
  auto Bitmap = std::make_unique<Fmx::TBitmap>(0, 0);
  ToBitmap(Source, Bitmap.get());
  return Bitmap;
}

std::unique_ptr<Fmx::TBitmap> TFPdf::RenderPage(int32_t X, int32_t Y, int32_t Width, int32_t Height,
                                                TRotation Rotation, TRenderOptions Options,
                                                Fmx::TAlphaColor Color) {
  CheckPageActive();
  return std::unique_ptr<Fmx::TBitmap>(PDFium::RenderPage(FFormHandle, nullptr, FPage, X, Y, Width,
                                                          Height, Rotation, Options, Color));
}

std::unique_ptr<Fmx::TBitmap> TFPdf::RenderPage(double Dpi, TRenderOptions Options,
                                                Fmx::TAlphaColor Color) {
  CheckPageActive();
  if (!std::isfinite(Dpi) || Dpi <= 0)
    Detail::RaiseError(u"Incorrect resolution");
  const auto Width = static_cast<int32_t>(SideInPixels(FPDF_GetPageWidth(FPage), Dpi));
  const auto Height = static_cast<int32_t>(SideInPixels(FPDF_GetPageHeight(FPage), Dpi));
  CheckPageImageSize(Width, Height);
  return RenderPage(0, 0, Width, Height, ro0, Options, Color);
}

void TFPdf::RenderPage(Fmx::TBitmap* Bitmap, int32_t X, int32_t Y, int32_t Width, int32_t Height,
                       TRotation Rotation, TRenderOptions Options, Fmx::TAlphaColor Color) {
  CheckPageActive();
  if (Bitmap)
    PDFium::RenderPage(FFormHandle, Bitmap, FPage, X, Y, Width, Height, Rotation, Options, Color);
}

std::unique_ptr<Fmx::TBitmap> TFPdf::RenderTile(int32_t X, int32_t Y, int32_t Width, int32_t Height,
                                                int32_t RenderWidth, int32_t RenderHeight,
                                                TRotation Rotation, TRenderOptions Options,
                                                Fmx::TAlphaColor Color) {
  CheckPageActive();
  return std::unique_ptr<Fmx::TBitmap>(PDFium::RenderTile(FFormHandle, nullptr, FPage, X, Y, Width,
                                                          Height, RenderWidth, RenderHeight,
                                                          Rotation, Options, Color));
}

void TFPdf::RenderTile(Fmx::TBitmap* Bitmap, int32_t X, int32_t Y, int32_t Width, int32_t Height,
                       int32_t RenderWidth, int32_t RenderHeight, TRotation Rotation,
                       TRenderOptions Options, Fmx::TAlphaColor Color) {
  CheckPageActive();
  if (Bitmap)
    PDFium::RenderTile(FFormHandle, Bitmap, FPage, X, Y, Width, Height, RenderWidth, RenderHeight,
                       Rotation, Options, Color);
}

bool TFPdf::DeviceToPage(int32_t DeviceX, int32_t DeviceY, int32_t X, int32_t Y, int32_t Width,
                         int32_t Height, TRotation Rotation, double& PageX, double& PageY) {
  CheckPageActive();
  return FPDF_DeviceToPage(FPage, X, Y, Width, Height, Rotation, DeviceX, DeviceY, &PageX,
                           &PageY) != 0;
}

bool TFPdf::PageToDevice(double PageX, double PageY, int32_t X, int32_t Y, int32_t Width,
                         int32_t Height, TRotation Rotation, int32_t& DeviceX, int32_t& DeviceY) {
  CheckPageActive();
  return FPDF_PageToDevice(FPage, X, Y, Width, Height, Rotation, PageX, PageY, &DeviceX,
                           &DeviceY) != 0;
}

TPdfRectangle TFPdf::GetPageBounds() {
  CheckPageActive();
  return Detail::PageBounds(FPage);
}

double TFPdf::GetPageWidth() {
  CheckPageActive();
  return FPDF_GetPageWidth(FPage);
}

double TFPdf::GetPageHeight() {
  CheckPageActive();
  return FPDF_GetPageHeight(FPage);
}

TRotation TFPdf::GetPageRotation() {
  CheckPageActive();
  return Detail::PageRotation(FPage);
}

void TFPdf::SetPageRotation(TRotation Value) {
  CheckPageActive();
  FPDFPage_SetRotation(FPage, Value);
  ReloadPage();
}

std::unique_ptr<Fmx::TBitmap> TFPdf::GetThumbnail() {
  CheckPageActive();
  return Detail::Thumbnail(FPage);
}

bool TFPdf::GetTransparent() {
  CheckPageActive();
  return FPDFPage_HasTransparency(FPage) != 0;
}

} // namespace Velmont::FireMonkey::PDFium
