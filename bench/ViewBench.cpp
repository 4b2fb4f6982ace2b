// Painting a view on a headless form against the raw engine rendering what
// the form shows: a view four times larger than its scrolling parent, whose
// paint renders only the window on screen, and a view the size of its form.
#include <Velmont.FireMonkey.PDFium.hpp>

#include <Fmx/Fmx.hpp>

#include "EngineFormFill.hpp"
#include "support/Drawings.hpp"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Velmont::FireMonkey::PDFium;

namespace {

// The scroll box's viewport, and the page-sized view: a letter page at 75 dpi
// is about this size, so both cases render the same number of pixels.
constexpr int ViewportWidth = 600;
constexpr int ViewportHeight = 800;
constexpr Fmx::TAlphaColor Background = Fmx::TAlphaColors::White;

const std::string& BusyPage() {
  static const std::string Document = TestSupport::MakeBusyPage();
  return Document;
}

// The engine's render of the page at Width by Height, laid out at SizeX by
// SizeY from (StartX, StartY): what one paint of the view asks of it.
void EngineRender(FPDF_FORMHANDLE Forms, FPDF_PAGE Page, int Width, int Height, int StartX,
                  int StartY, int SizeX, int SizeY) {
  FPDF_BITMAP Bitmap = FPDFBitmap_Create(Width, Height, FPDFPage_HasTransparency(Page));
  FPDFBitmap_FillRect(Bitmap, 0, 0, Width, Height, ColorToARGB(Background));
  const int Flags = FPDF_LCD_TEXT | FPDF_REVERSE_BYTE_ORDER;
  FPDF_RenderPageBitmap(Bitmap, Page, StartX, StartY, SizeX, SizeY, 0, Flags);
  FPDF_FFLDraw(Forms, Bitmap, Page, StartX, StartY, SizeX, SizeY, 0, Flags);
  benchmark::DoNotOptimize(FPDFBitmap_GetBuffer(Bitmap));
  FPDFBitmap_Destroy(Bitmap);
}

// A form showing one view of the busy page; the view's parent is Parent, or
// the form.
struct ViewForm {
  ViewForm() {
    Pdf->LoadDocument(BusyPage().data(), static_cast<int32_t>(BusyPage().size()), false);
    View->SetPdf(Pdf);
  }
  void Show(Fmx::TFmxObject* Parent, float Width, float Height) {
    View->SetParent(Parent);
    View->SetBounds(0, 0, Width, Height);
    View->SetActive(true);
  }

  Fmx::TForm Form{nullptr};
  TFPdf* Pdf = new TFPdf(&Form);
  TFPdfView* View = new TFPdfView(&Form);
};

// A 2400 by 3200 view in a 600 by 800 scroll box scrolled to its middle.
void UnitPaintScrolledView(benchmark::State& State) {
  ViewForm On;
  On.Form.SetClientWidth(ViewportWidth);
  On.Form.SetClientHeight(ViewportHeight);
  auto* Box = new Fmx::TScrollBox(&On.Form);
  Box->SetParent(&On.Form);
  Box->SetBounds(0, 0, ViewportWidth, ViewportHeight);
  On.Show(Box, 4 * ViewportWidth, 4 * ViewportHeight);
  Box->SetViewportPosition({1.5f * ViewportWidth, 1.5f * ViewportHeight});
  for (auto _ : State) {
    std::unique_ptr<Fmx::TBitmap> Painted = Fmx::PaintForm(On.Form);
    benchmark::DoNotOptimize(Painted.get());
  }
}

// The busy page open in the engine as a view holds its page: registered with
// the document's form-fill environment.
class EngineViewPage {
public:
  EngineViewPage() {
    LoadLibrary();
    FDocument = FPDF_LoadMemDocument(BusyPage().data(), static_cast<int>(BusyPage().size()), "");
    FForms = std::make_unique<Bench::TEngineFormFill>(FDocument);
    FPage = FPDF_LoadPage(FDocument, 0);
    FORM_OnAfterLoadPage(FPage, Forms());
    FORM_DoPageAAction(FPage, Forms(), FPDFPAGE_AACTION_OPEN);
  }
  ~EngineViewPage() {
    FORM_DoPageAAction(FPage, Forms(), FPDFPAGE_AACTION_CLOSE);
    FORM_OnBeforeClosePage(FPage, Forms());
    FPDF_ClosePage(FPage);
    FForms.reset();
    FPDF_CloseDocument(FDocument);
  }
  EngineViewPage(const EngineViewPage&) = delete;
  EngineViewPage& operator=(const EngineViewPage&) = delete;

  FPDF_FORMHANDLE Forms() const { return FForms->Handle(); }
  FPDF_PAGE Page() const { return FPage; }

private:
  FPDF_DOCUMENT FDocument;
  std::unique_ptr<Bench::TEngineFormFill> FForms;
  FPDF_PAGE FPage;
};

void EngineRenderViewport(benchmark::State& State) {
  const EngineViewPage On;
  for (auto _ : State)
    EngineRender(On.Forms(), On.Page(), ViewportWidth, ViewportHeight, 0, 0, ViewportWidth,
                 ViewportHeight);
}

// What the scrolled view asks of the engine: the viewport's window of the
// page laid out four times larger. Against EngineRenderViewport it shows
// what the engine itself charges for the larger layout.
void EngineRenderScrolledWindow(benchmark::State& State) {
  const EngineViewPage On;
  for (auto _ : State)
    EngineRender(On.Forms(), On.Page(), ViewportWidth, ViewportHeight, -3 * ViewportWidth / 2,
                 -3 * ViewportHeight / 2, 4 * ViewportWidth, 4 * ViewportHeight);
}

// A view as large as its form.
void UnitPaintPageView(benchmark::State& State) {
  ViewForm On;
  On.Form.SetClientWidth(ViewportWidth);
  On.Form.SetClientHeight(ViewportHeight);
  On.Show(&On.Form, ViewportWidth, ViewportHeight);
  for (auto _ : State) {
    std::unique_ptr<Fmx::TBitmap> Painted = Fmx::PaintForm(On.Form);
    benchmark::DoNotOptimize(Painted.get());
  }
}

} // namespace

BENCHMARK(EngineRenderViewport)->Unit(benchmark::kMillisecond);
BENCHMARK(EngineRenderScrolledWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(UnitPaintScrolledView)->Unit(benchmark::kMillisecond);
BENCHMARK(UnitPaintPageView)->Unit(benchmark::kMillisecond);
