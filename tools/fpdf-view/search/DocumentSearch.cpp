// Runs the unit's search on the document component's current page, which
// the viewer uses for nothing else, so the pages on screen stay untouched.
#include "search/DocumentSearch.hpp"

#include <algorithm>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

void TDocumentSearch::Reset(TFPdf* Pdf, const Fmx::UnicodeString& Text) {
  FPdf = Pdf;
  FText = Text;
  FPages.clear();
  FHasCurrent = false;
  FCurrentIndex = -1;
}

const std::vector<TMatch>& TDocumentSearch::MatchesOn(int Page) {
  auto Found = FPages.find(Page);
  if (Found != FPages.end())
    return Found->second;
  std::vector<TMatch>& Matches = FPages[Page];
  if (!IsActive() || Page < 0 || Page >= FPdf->GetPageCount())
    return Matches;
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

bool TDocumentSearch::FindFrom(int Page, int Index, bool Forward) {
  if (!IsActive())
    return false;
  const int Pages = FPdf->GetPageCount();
  if (Pages <= 0)
    return false;
  // Each page once, then the start page again for the matches before Index.
  for (int Turn = 0; Turn <= Pages; ++Turn) {
    const int At = ((Page + (Forward ? Turn : -Turn)) % Pages + Pages) % Pages;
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
  return FindFrom(From, Forward ? 0 : static_cast<int>(MatchesOn(From).size()) - 1, Forward);
}

bool TDocumentSearch::Step(bool Forward) {
  if (!FHasCurrent)
    return First(0, Forward);
  return FindFrom(FCurrent.Page, FCurrentIndex + (Forward ? 1 : -1), Forward);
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
