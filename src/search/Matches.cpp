// Searching one page on its own engine page, and the matches kept.
#include <Velmont/FireMonkey/PDFium/PdfSearch.hpp>

#include "engine/Checks.hpp"
#include "engine/Shared.hpp"
#include "page/PageText.hpp"
#include "search/PageMatches.hpp"

#include <exception>

namespace Velmont::FireMonkey::PDFium {

int32_t TFPdfSearch::GetPageCount() {
  return FPdf && FPdf->GetDocument() ? FPdf->GetPageCount() : 0;
}

void TFPdfSearch::ClosePage() noexcept {
  if (FTextPage) {
    FPDFText_ClosePage(FTextPage);
    FTextPage = nullptr;
  }
  if (FPage) {
    FPDF_ClosePage(FPage);
    FPage = nullptr;
  }
}

TPdfSearchMatches TFPdfSearch::ReadPage(int32_t PageNumber) {
  // The engine would look for an empty text for ever: no page needs opening.
  if (FText.empty())
    return {};
  FPage = FPDF_LoadPage(FPdf->GetDocument(), Detail::EngineIndex(PageNumber));
  if (!FPage)
    Detail::RaiseCannotOpenPage(PageNumber);
  Detail::LoadTextPage(FPage, FTextPage);
  return Detail::FindPageMatches(FTextPage, PageNumber, FText, FOptions);
}

bool TFPdfSearch::SearchOnePage(int32_t PageNumber, bool RaisePageError) {
  const uint64_t Generation = FGeneration;
  // The page stays open for OnMatch, and closes on every way out.
  struct TClosing {
    TFPdfSearch& Search;
    ~TClosing() { Search.ClosePage(); }
  } Closing{*this};
  TPdfSearchMatches Found;
  std::exception_ptr PageError;
  try {
    Found = ReadPage(PageNumber);
  } catch (const Fmx::Exception& Error) {
    // A damaged page has no matches; the other pages are still searched.
    ClosePage();
    if (FErrorPageNumber == 0) {
      FErrorPageNumber = PageNumber;
      FError = Error.Message();
    }
    if (RaisePageError)
      PageError = std::current_exception();
  }
  FPages[PageNumber] = Found;
  if (!Found.empty()) {
    FMatchCount += static_cast<int32_t>(Found.size());
    FMatchesStale = true;
  }
  // What an application's handler threw inside the engine while it opened
  // the page surfaces here, as it would from the component's own page.
  FPdf->RethrowCallbackError();
  if (PageError)
    std::rethrow_exception(PageError);
  if (FOnMatch)
    for (const TPdfSearchMatch& Match : Found) {
      FOnMatch(this, Match);
      if (Generation != FGeneration)
        return false;
    }
  return true;
}

TPdfSearchMatches TFPdfSearch::SearchPage(int32_t PageNumber) {
  CheckDocument();
  if (PageNumber < 1 || PageNumber > FPdf->GetPageCount())
    Detail::RaiseError(u"Incorrect page number");
  if (!FPages.contains(PageNumber))
    SearchOnePage(PageNumber, true);
  return GetPageMatches(PageNumber);
}

TPdfSearchMatches TFPdfSearch::GetPageMatches(int32_t PageNumber) const {
  const auto Found = FPages.find(PageNumber);
  return Found == FPages.end() ? TPdfSearchMatches{} : Found->second;
}

const TPdfSearchMatches& TFPdfSearch::GetMatches() {
  if (FMatchesStale) {
    FMatches.clear();
    FMatches.reserve(static_cast<size_t>(FMatchCount));
    for (const auto& [Page, Matches] : FPages)
      FMatches.insert(FMatches.end(), Matches.begin(), Matches.end());
    FMatchesStale = false;
  }
  return FMatches;
}

} // namespace Velmont::FireMonkey::PDFium
