// Runs the unit's search on the document component's current page, which
// the viewer uses for nothing else, so the pages on screen stay untouched.
#include "search/DocumentSearch.hpp"

#include <algorithm>
#include <chrono>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

TDocumentSearch::TDocumentSearch() : FTimer(std::make_unique<Fmx::TTimer>(nullptr)) {
  FTimer->SetEnabled(false);
  // The next slice as soon as the loop has served what is pending.
  FTimer->SetInterval(1);
  FTimer->SetOnTimer([this](Fmx::TObject*) { SearchSlice(); });
}

TDocumentSearch::~TDocumentSearch() = default;

void TDocumentSearch::Reset(TFPdf* Pdf, const Fmx::UnicodeString& Text) {
  Stop();
  FPdf = Pdf;
  FText = Text;
  FPages.clear();
  FHasCurrent = false;
  FCurrentIndex = -1;
  FSwept = 0;
  FError.clear();
}

void TDocumentSearch::Stop() {
  FRunning = false;
  FTimer->SetEnabled(false);
}

int TDocumentSearch::GetPageCount() { return FPdf ? std::max(FPdf->GetPageCount(), 0) : 0; }

bool TDocumentSearch::IsComplete() {
  return IsActive() && static_cast<int>(FPages.size()) >= GetPageCount();
}

void TDocumentSearch::Start(int From) {
  Stop();
  FSwept = 0;
  FError.clear();
  if (!IsActive())
    return;
  const int Pages = GetPageCount();
  FFrom = Pages > 0 ? std::clamp(From, 0, Pages - 1) : 0;
  FRunning = true;
  SearchSlice();
}

void TDocumentSearch::SearchSlice() {
  if (!FRunning)
    return;
  const int Pages = GetPageCount();
  const auto Began = std::chrono::steady_clock::now();
  const auto Budget = std::chrono::milliseconds(std::max(FSliceTime, 0));
  while (FSwept < Pages) {
    const int Page = (FFrom + FSwept) % Pages;
    ++FSwept;
    try {
      const std::vector<TMatch>& Matches = MatchesOn(Page);
      // The first match reached is the one to show.
      if (!FHasCurrent && !Matches.empty()) {
        FCurrent = Matches.front();
        FCurrentIndex = 0;
        FHasCurrent = true;
      }
    } catch (const Fmx::Exception& Error) {
      // A damaged page has no matches; the others are still searched.
      if (FError.empty())
        FError = u"page " + Fmx::IntToStr(Page + 1) + u": " + Error.Message();
    }
    if (std::chrono::steady_clock::now() - Began >= Budget)
      break;
  }
  if (FSwept >= Pages)
    Stop();
  else
    FTimer->SetEnabled(true);
  if (FOnProgress)
    FOnProgress(this);
}

const std::vector<TMatch>& TDocumentSearch::MatchesOn(int Page) {
  auto Found = FPages.find(Page);
  if (Found != FPages.end())
    return Found->second;
  // Only pages of the document are kept: their number says when all are done.
  static const std::vector<TMatch> NoMatches;
  if (!IsActive() || Page < 0 || Page >= GetPageCount())
    return NoMatches;
  // Kept before the engine is asked: a page that fails is not asked again.
  std::vector<TMatch>& Matches = FPages[Page];
  FPdf->SetPageNumber(Page + 1);
  const int Count = static_cast<int>(FText.size());
  for (int Start = FPdf->FindFirst(FText, {}, 0, true); Start >= 0; Start = FPdf->FindNext()) {
    // The engine can report a match again at the same place; never loop.
    if (!Matches.empty() && Start <= Matches.back().Start)
      break;
    Matches.push_back({Page, Start, Count});
  }
  return Matches;
}

int TDocumentSearch::CountFound() const {
  int Total = 0;
  for (const auto& [Page, Matches] : FPages)
    Total += static_cast<int>(Matches.size());
  return Total;
}

int TDocumentSearch::CountAll() {
  if (!IsActive())
    return 0;
  int Total = 0;
  const int Pages = FPdf->GetPageCount();
  for (int Page = 0; Page < Pages; ++Page)
    Total += static_cast<int>(MatchesOn(Page).size());
  return Total;
}

int TDocumentSearch::GetCurrentOrdinal() {
  if (!FHasCurrent)
    return 0;
  int Before = 0;
  for (int Page = 0; Page < FCurrent.Page; ++Page)
    Before += static_cast<int>(MatchesOn(Page).size());
  return Before + FCurrentIndex + 1;
}

bool TDocumentSearch::FindFrom(int Page, int Index, bool Forward, bool SearchedOnly) {
  if (!IsActive())
    return false;
  const int Pages = FPdf->GetPageCount();
  if (Pages <= 0)
    return false;
  // Each page once, then the start page again for the matches before Index.
  for (int Turn = 0; Turn <= Pages; ++Turn) {
    const int At = ((Page + (Forward ? Turn : -Turn)) % Pages + Pages) % Pages;
    if (SearchedOnly && !FPages.contains(At))
      return false;
    const std::vector<TMatch>& Matches = MatchesOn(At);
    if (Matches.empty())
      continue;
    const int Count = static_cast<int>(Matches.size());
    int Chosen = -1;
    if (Turn == 0)
      Chosen =
          Forward ? (Index < Count ? Index : -1) : (Index >= 0 ? std::min(Index, Count - 1) : -1);
    else
      Chosen = Forward ? 0 : Count - 1;
    if (Chosen < 0)
      continue;
    FCurrent = Matches[static_cast<size_t>(Chosen)];
    FCurrentIndex = Chosen;
    FHasCurrent = true;
    return true;
  }
  return false;
}

bool TDocumentSearch::First(int From, bool Forward) {
  return FindFrom(From, Forward ? 0 : static_cast<int>(MatchesOn(From).size()) - 1, Forward, false);
}

bool TDocumentSearch::Step(bool Forward) {
  // While a search runs, only the pages it has done are known; searching
  // the others here would hold up the window.
  if (!FHasCurrent)
    return !FRunning && First(0, Forward);
  return FindFrom(FCurrent.Page, FCurrentIndex + (Forward ? 1 : -1), Forward, FRunning);
}

bool TDocumentSearch::GetCurrentOrigin(double& PageX, double& PageY) {
  if (!FHasCurrent || !IsActive())
    return false;
  try {
    FPdf->SetPageNumber(FCurrent.Page + 1);
    if (FPdf->RectangleCount(FCurrent.Start, FCurrent.Count) <= 0)
      return false;
    const TPdfRectangle Rect = FPdf->GetRectangle(0);
    PageX = Rect.Left;
    PageY = Rect.Top;
    return true;
  } catch (const Fmx::Exception&) {
    return false;
  }
}

void TDocumentSearch::PaintOn(TFPdfView& View) {
  if (!IsActive())
    return;
  const int Page = View.GetPageNumber() - 1;
  const TMatch* Current = GetCurrent();
  for (const TMatch& Match : MatchesOn(Page)) {
    const bool IsCurrent = Current && Current->Page == Page && Current->Start == Match.Start;
    View.PaintSelection(Match.Start, Match.Start + Match.Count - 1,
                        IsCurrent ? CurrentMatchColor : MatchColor);
  }
}

} // namespace FpdfView
