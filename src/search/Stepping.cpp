// Running a search: starting, stepping within the time budget, stopping.
#include <Velmont/FireMonkey/PDFium/PdfSearch.hpp>

#include "engine/Checks.hpp"

#include <algorithm>
#include <chrono>

namespace Velmont::FireMonkey::PDFium {

void TFPdfSearch::CheckDocument() {
  if (!FPdf)
    Detail::RaiseError(u"Pdf property not set");
  Detail::CheckComponentActive(FPdf->GetDocument() != nullptr, FPdf->GetName());
}

void TFPdfSearch::Start(int32_t FromPage) {
  CheckDocument();
  const int32_t Pages = FPdf->GetPageCount();
  if (FromPage < 1 || FromPage > std::max(Pages, 1))
    Detail::RaiseError(u"Incorrect page number");
  Stop(true);
  FFromPage = FromPage;
  FPageCount = Pages;
  FPassed = 0;
  FRunning = true;
  UpdateTimer();
}

bool TFPdfSearch::Step() {
  if (!FRunning)
    return false;
  // Pages added or deleted since the start have moved the pages after them:
  // what was found no longer says where.
  if (FPdf->GetPageCount() != FPageCount) {
    Stop(true);
    return false;
  }
  const uint64_t Generation = FGeneration;
  const auto Began = std::chrono::steady_clock::now();
  const auto Budget = std::chrono::microseconds(int64_t{FSliceTime} * 1000);
  bool First = true;
  for (int32_t Page = NextPage(); Page != 0; Page = NextPage()) {
    const auto PageBegan = std::chrono::steady_clock::now();
    // Another page only when one of the usual cost still fits: checking
    // after the page would let every slice run over by a page.
    if (!First && PageBegan - Began + std::chrono::microseconds(FPageMicroseconds) > Budget)
      break;
    First = false;
    if (!SearchOnePage(Page, false) || Generation != FGeneration)
      return FRunning;
    NotePageTime(std::chrono::duration_cast<std::chrono::microseconds>(
                     std::chrono::steady_clock::now() - PageBegan)
                     .count());
  }
  const bool Finished = NextPage() == 0;
  if (Finished) {
    FRunning = false;
    UpdateTimer();
  }
  if (FOnProgress) {
    FOnProgress(this);
    // The handler started another search, or ended this one.
    if (Generation != FGeneration)
      return FRunning;
  }
  if (Finished && FOnFinished)
    FOnFinished(this);
  return FRunning;
}

void TFPdfSearch::NotePageTime(int64_t Microseconds) {
  // A running mean that follows the document's pages without one odd page
  // ruling it.
  FPageMicroseconds =
      FPageMicroseconds == 0 ? Microseconds : (3 * FPageMicroseconds + Microseconds) / 4;
}

int32_t TFPdfSearch::NextPage() {
  for (; FPassed < FPageCount; ++FPassed) {
    // Pages from FFromPage to the last, then from the first.
    const int32_t Page = (FFromPage - 1 + FPassed) % FPageCount + 1;
    if (!FPages.contains(Page))
      return Page;
  }
  return 0;
}

void TFPdfSearch::Cancel() { Stop(false); }

void TFPdfSearch::Clear() { Stop(true); }

void TFPdfSearch::Stop(bool Forget) {
  ++FGeneration;
  FRunning = false;
  UpdateTimer();
  if (Forget) {
    FPages.clear();
    FMatches.clear();
    FMatchesStale = false;
    FMatchCount = 0;
    FErrorPageNumber = 0;
    FError.clear();
  }
}

const TPdfSearchMatches& TFPdfSearch::FindAll() {
  Start(1);
  while (Step()) {
  }
  return GetMatches();
}

} // namespace Velmont::FireMonkey::PDFium
