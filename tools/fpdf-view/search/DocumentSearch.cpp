// The viewer's search on the unit's TFPdfSearch, which opens each page for
// itself: the component's current page and the pages on screen stay as they
// are.
#include "search/DocumentSearch.hpp"

#include <algorithm>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

TDocumentSearch::TDocumentSearch() : FSearch(std::make_unique<TFPdfSearch>(nullptr)) {
  FSearch->SetBackground(true);
  FSearch->SetOnProgress([this](Fmx::TObject*) { SliceDone(); });
}

TDocumentSearch::~TDocumentSearch() = default;

void TDocumentSearch::Reset(TFPdf* Pdf, const Fmx::UnicodeString& Text) {
  // Also for the same document and text: its pages may have changed.
  FSearch->Clear();
  FSearch->SetPdf(Pdf);
  FSearch->SetText(Text);
  FHasCurrent = false;
  FCurrentIndex = -1;
  FPassedWithout = 0;
  FCancelled = false;
}

void TDocumentSearch::SetOptions(TSearchOptions Value) {
  if (Value == FSearch->GetOptions())
    return;
  FSearch->SetOptions(Value);
  FHasCurrent = false;
  FCurrentIndex = -1;
  FPassedWithout = 0;
  FCancelled = false;
}

void TDocumentSearch::Cancel() {
  if (!IsRunning())
    return;
  FSearch->Cancel();
  FCancelled = true;
}

bool TDocumentSearch::IsComplete() { return IsActive() && GetSweptPages() >= GetPageCount(); }

Fmx::UnicodeString TDocumentSearch::GetError() const {
  const int Page = FSearch->GetErrorPageNumber();
  return Page == 0 ? Fmx::UnicodeString{}
                   : u"page " + Fmx::IntToStr(Page) + u": " + FSearch->GetError();
}

void TDocumentSearch::Start(int From) {
  FSearch->Cancel();
  if (!IsActive())
    return;
  const int Pages = GetPageCount();
  FFrom = Pages > 0 ? std::clamp(From, 0, Pages - 1) : 0;
  FHasCurrent = false;
  FCurrentIndex = -1;
  FPassedWithout = 0;
  FCancelled = false;
  FSearch->Start(FFrom + 1);
  // The first slice at once; the timer runs the others.
  FSearch->Step();
}

void TDocumentSearch::SliceDone() {
  // The first match the sweep has reached is the one to show. Pages the
  // sweep passes were searched by it, or before it for the screen.
  const int Pages = FSearch->GetPageCount();
  while (!FHasCurrent && FPassedWithout < Pages) {
    const int Page = (FFrom + FPassedWithout) % Pages;
    if (!FSearch->GetPageSearched(Page + 1))
      break;
    if (!FSearch->GetPageMatches(Page + 1).empty())
      FindFrom(Page, 0, true, true);
    else
      ++FPassedWithout;
  }
  if (FOnProgress)
    FOnProgress(this);
}

std::vector<TMatch> TDocumentSearch::MatchesOn(int Page) {
  std::vector<TMatch> Matches;
  if (!IsActive() || Page < 0 || Page >= GetPageCount())
    return Matches;
  TPdfSearchMatches Found;
  try {
    Found = FSearch->SearchPage(Page + 1);
  } catch (const Fmx::Exception&) {
    // A damaged page has no matches; the search keeps its error.
  }
  for (const TPdfSearchMatch& Match : Found)
    Matches.push_back({Page, Match.StartIndex, Match.Count});
  return Matches;
}

int TDocumentSearch::CountAll() {
  if (!IsActive())
    return 0;
  const int Pages = GetPageCount();
  for (int Page = 0; Page < Pages; ++Page)
    if (!FSearch->GetPageSearched(Page + 1))
      MatchesOn(Page);
  return CountFound();
}

int TDocumentSearch::GetCurrentOrdinal() {
  if (!FHasCurrent)
    return 0;
  int Before = 0;
  for (int Page = 0; Page < FCurrent.Page; ++Page)
    Before += static_cast<int>(KnownMatchesOn(Page).size());
  return Before + FCurrentIndex + 1;
}

std::vector<TMatch> TDocumentSearch::KnownMatchesOn(int Page) {
  if (!IsRunning() && !FCancelled)
    return MatchesOn(Page);
  std::vector<TMatch> Matches;
  for (const TPdfSearchMatch& Match : FSearch->GetPageMatches(Page + 1))
    Matches.push_back({Page, Match.StartIndex, Match.Count});
  return Matches;
}

bool TDocumentSearch::FindFrom(int Page, int Index, bool Forward, bool SearchedOnly) {
  if (!IsActive())
    return false;
  const int Pages = GetPageCount();
  if (Pages <= 0)
    return false;
  // Each page once, then the start page again for the matches before Index.
  for (int Turn = 0; Turn <= Pages; ++Turn) {
    const int At = ((Page + (Forward ? Turn : -Turn)) % Pages + Pages) % Pages;
    if (SearchedOnly && !FSearch->GetPageSearched(At + 1))
      return false;
    const std::vector<TMatch> Matches = MatchesOn(At);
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
  // While a search runs, or once it was cancelled, only the pages it has
  // done are known; searching the others here would hold up the window.
  const bool Partial = IsRunning() || FCancelled;
  if (!FHasCurrent)
    return !Partial && First(0, Forward);
  return FindFrom(FCurrent.Page, FCurrentIndex + (Forward ? 1 : -1), Forward, Partial);
}

bool TDocumentSearch::GetCurrentOrigin(double& PageX, double& PageY) {
  if (!FHasCurrent || !IsActive())
    return false;
  const TPdfSearchMatches OnPage = FSearch->GetPageMatches(FCurrent.Page + 1);
  const auto Index = static_cast<size_t>(FCurrentIndex);
  if (Index >= OnPage.size() || OnPage[Index].Rectangles.empty())
    return false;
  PageX = OnPage[Index].Rectangles.front().Left;
  PageY = OnPage[Index].Rectangles.front().Top;
  return true;
}

void TDocumentSearch::PaintOn(TFPdfView& View) {
  if (!IsActive())
    return;
  const int Page = View.GetPageNumber() - 1;
  const TMatch* Current = GetCurrent();
  // A page shown is searched at once, unless the reader cancelled the search.
  for (const TMatch& Match : FCancelled ? KnownMatchesOn(Page) : MatchesOn(Page)) {
    const bool IsCurrent = Current && Current->Page == Page && Current->Start == Match.Start;
    View.PaintSelection(Match.Start, Match.Start + Match.Count - 1,
                        IsCurrent ? CurrentMatchColor : MatchColor);
  }
}

} // namespace FpdfView
