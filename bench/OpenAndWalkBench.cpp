// Opening a document and visiting every page: TFPdf against the raw engine.
#include <Velmont.FireMonkey.PDFium.hpp>

#include "EngineFormFill.hpp"
#include "support/PdfWriter.hpp"

#include <benchmark/benchmark.h>

using namespace Velmont::FireMonkey::PDFium;

namespace {

constexpr int PageCount = 500;

// One folder for the whole run, made on the first call and kept in a function-local static, so
// every later call returns the same one.
const TestSupport::TempDir& Folder() {
  static const TestSupport::TempDir Dir;
  return Dir;
}

// The first call writes the 500-page numbered document into that folder. Later calls return the
// same path, so both benchmarks read one file.
const std::string& DocumentPath() {
  static const std::string Path =
      Folder().Write("walk.pdf", TestSupport::MakeNumberedDocument(PageCount)).string();
  return Path;
}

void UnitOpenAndWalk(benchmark::State& State) {
  TFPdf Pdf(nullptr);
  Pdf.SetFileName(Fmx::FromUtf8(DocumentPath()));
  for (auto _ : State) {
    // Each pass opens the file, walks it and closes it again, so opening is timed on every pass
    // and not just once.
    Pdf.SetActive(true);
    int32_t Count = Pdf.GetPageCount();
    for (int32_t Number = 1; Number <= Count; ++Number)
      Pdf.SetPageNumber(Number);
    Pdf.SetActive(false);
    // Sets the page number back to 0 after closing, before the next pass opens the file again.
    Pdf.SetPageNumber(0);
  }
  // Items are pages, counted as PageCount for each pass.
  State.SetItemsProcessed(State.iterations() * PageCount);
}

void EngineOpenAndWalk(benchmark::State& State) {
  LoadLibrary();
  for (auto _ : State) {
    FPDF_DOCUMENT Document = FPDF_LoadDocument(DocumentPath().c_str(), "");
    {
      // Kept in its own scope so that its destructor runs the document's close action and exits
      // the form-fill environment before FPDF_CloseDocument frees the document.
      const Bench::TEngineFormFill Forms(Document);
      int Count = FPDF_GetPageCount(Document);
      for (int Index = 0; Index < Count; ++Index) {
        FPDF_PAGE Page = FPDF_LoadPage(Document, Index);
        // Keeps the loaded page from being optimized away.
        benchmark::DoNotOptimize(Page);
        FPDF_ClosePage(Page);
      }
    }
    FPDF_CloseDocument(Document);
  }
  State.SetItemsProcessed(State.iterations() * PageCount);
}

} // namespace

BENCHMARK(EngineOpenAndWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(UnitOpenAndWalk)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
