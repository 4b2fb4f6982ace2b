// Reading a whole page's text, text page included: TFPdf against the raw engine.
#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/PdfWriter.hpp"
#include "support/TextPages.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;

namespace {

// 50 lines of 80 characters: about 4000 characters on one page.
const std::string& TextDocument() {
  // Built once, on the first call, by a lambda that runs immediately.
  static const std::string Document = [] {
    std::vector<std::string> Lines;
    for (int Line = 0; Line < 50; ++Line) {
      std::string Text;
      for (int Word = 0; Text.size() < 80; ++Word)
        Text += "word" + std::to_string(Line * 100 + Word) + " ";
      // Cuts any overshoot so that each line has exactly 80 characters.
      Lines.push_back(Text.substr(0, 80));
    }
    // The braces make a list of one page that holds all 50 lines.
    return TestSupport::MakeTextDocument({Lines}, TestSupport::TextLayout{9});
  }();
  return Document;
}

void UnitPageText(benchmark::State& State) {
  TFPdf Pdf(nullptr);
  Pdf.SetPageNumber(1);
  Pdf.LoadDocument(TextDocument().data(), static_cast<int32_t>(TextDocument().size()), false);
  // Characters read are summed over all passes and reported as items, so the rate is characters
  // per second.
  int64_t Characters = 0;
  for (auto _ : State) {
    // Reopening the page drops its text page, so each pass builds a new one.
    Pdf.ReloadPage();
    // Reads from character 0 through the whole count, so the whole page's text is taken in one
    // call.
    Fmx::UnicodeString Text = Pdf.Text(0, Pdf.GetCharacterCount());
    Characters += static_cast<int64_t>(Text.size());
    benchmark::DoNotOptimize(Text.data());
  }
  State.SetItemsProcessed(Characters);
}

void EnginePageText(benchmark::State& State) {
  LoadLibrary();
  FPDF_DOCUMENT Document =
      FPDF_LoadMemDocument(TextDocument().data(), static_cast<int>(TextDocument().size()), nullptr);
  FPDF_PAGE Page = FPDF_LoadPage(Document, 0);
  int64_t Characters = 0;
  for (auto _ : State) {
    // Closes the page from the previous pass, or the one loaded before the loop on the first pass,
    // so each pass builds its text page from a newly loaded page, as ReloadPage does for TFPdf.
    FPDF_ClosePage(Page);
    Page = FPDF_LoadPage(Document, 0);
    FPDF_TEXTPAGE TextPage = FPDFText_LoadPage(Page);
    int Count = FPDFText_CountChars(TextPage);
    // One unit more than Count, because FPDFText_GetText also writes a terminating null and counts
    // it in what it returns.
    Fmx::UnicodeString Text(static_cast<size_t>(Count) + 1, u'\0');
    int Written =
        FPDFText_GetText(TextPage, 0, Count, reinterpret_cast<unsigned short*>(Text.data()));
    // Drops the terminator. For example, 4000 characters return 4001 and leave 4000; a return of 0
    // or 1 leaves the string empty.
    Text.resize(Written > 1 ? static_cast<size_t>(Written - 1) : 0);
    FPDFText_ClosePage(TextPage);
    Characters += static_cast<int64_t>(Text.size());
    benchmark::DoNotOptimize(Text.data());
  }
  // Closes the page loaded on the last pass.
  FPDF_ClosePage(Page);
  FPDF_CloseDocument(Document);
  State.SetItemsProcessed(Characters);
}

} // namespace

BENCHMARK(EnginePageText)->Unit(benchmark::kMicrosecond);
BENCHMARK(UnitPageText)->Unit(benchmark::kMicrosecond);
