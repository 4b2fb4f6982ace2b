// Rendering a letter page at 150 dpi into a framework bitmap: TFPdf against
// the raw engine calls doing the same work.
#include <Velmont.FireMonkey.PDFium.hpp>

#include "EngineFormFill.hpp"
#include "support/Drawings.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Velmont::FireMonkey::PDFium;

namespace {

// A letter page at 150 dpi: 8.5 in × 150 = 1275 wide, 11 in × 150 = 1650 high.
constexpr int Width = 1275;
constexpr int Height = 1650;
constexpr Fmx::TAlphaColor Background = Fmx::TAlphaColors::White;

const std::string& BusyPage() {
  static const std::string Document = TestSupport::MakeBusyPage();
  return Document;
}

void UnitRenderPage(benchmark::State& State) {
  TFPdf Pdf(nullptr);
  // Page 1 is chosen before the document is loaded.
  Pdf.SetPageNumber(1);
  Pdf.LoadDocument(BusyPage().data(), static_cast<int32_t>(BusyPage().size()), false);
  for (auto _ : State) {
    // Each pass gets a new bitmap, which is freed at the end of the pass, so allocation is timed
    // here as it is on the engine side.
    std::unique_ptr<Fmx::TBitmap> Bitmap =
        Pdf.RenderPage(0, 0, Width, Height, ro0, TRenderOptions(), Background);
    benchmark::DoNotOptimize(Bitmap.get());
  }
}

void EngineRenderPage(benchmark::State& State) {
  LoadLibrary();
  FPDF_DOCUMENT Document =
      FPDF_LoadMemDocument(BusyPage().data(), static_cast<int>(BusyPage().size()), "");
  // Held by pointer so that it can be reset after the page closes and before the document closes.
  auto Forms = std::make_unique<Bench::TEngineFormFill>(Document);
  FPDF_PAGE Page = FPDF_LoadPage(Document, 0);
  // The page's transparency picks the format once, outside the timed loop.
  const int Format = FPDFPage_HasTransparency(Page) ? FPDFBitmap_BGRA : FPDFBitmap_BGRx;
  for (auto _ : State) {
    // The engine draws straight onto the framework bitmap's pixels.
    auto Bitmap = std::make_unique<Fmx::TBitmap>(Width, Height);
    Fmx::TBitmapData Data;
    // If Map fails, the pass draws nothing but is still timed.
    if (Bitmap->Map(Fmx::TMapAccess::Write, Data)) {
      FPDF_BITMAP Engine =
          FPDFBitmap_CreateEx(Width, Height, Format, Data.GetScanline(0), Data.Pitch);
      FPDFBitmap_FillRect(Engine, 0, 0, Width, Height, ColorToARGB(Background));
      // FPDF_REVERSE_BYTE_ORDER reverses the engine's usual BGRA byte order, here and for the form
      // fields drawn over the page next.
      FPDF_RenderPageBitmap(Engine, Page, 0, 0, Width, Height, 0, FPDF_REVERSE_BYTE_ORDER);
      FPDF_FFLDraw(Forms->Handle(), Engine, Page, 0, 0, Width, Height, 0, FPDF_REVERSE_BYTE_ORDER);
      // Destroyed before Unmap, since it only borrows the mapped pixels.
      FPDFBitmap_Destroy(Engine);
      Bitmap->Unmap(Data);
    }
    benchmark::DoNotOptimize(Bitmap.get());
  }
  // Teardown order: the page, then the form-fill environment, then the document.
  FPDF_ClosePage(Page);
  Forms.reset();
  FPDF_CloseDocument(Document);
}

} // namespace

BENCHMARK(EngineRenderPage)->Unit(benchmark::kMillisecond);
BENCHMARK(UnitRenderPage)->Unit(benchmark::kMillisecond);
