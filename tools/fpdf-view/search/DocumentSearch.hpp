// Searching the whole document for the viewer: the unit's TFPdfSearch finds
// the matches, a slice of pages at a time between the application's
// messages, so that a long document never freezes the window; this part adds
// the current match, moving between matches, and painting them. The first
// match reached becomes the current one as soon as it is found.
#pragma once

#include <Velmont/FireMonkey/PDFium/Pdf.hpp>
#include <Velmont/FireMonkey/PDFium/PdfSearch.hpp>
#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include <memory>
#include <vector>

namespace FpdfView {

struct TMatch {
  // 0-based page index, first character and character count.
  int Page = 0;
  int Start = 0;
  int Count = 0;
};

class TDocumentSearch : public Fmx::TObject {
public:
  TDocumentSearch();
  ~TDocumentSearch() override;
  TDocumentSearch(const TDocumentSearch&) = delete;
  TDocumentSearch& operator=(const TDocumentSearch&) = delete;

  // Forgets every match and stops the running search; an empty Text
  // searches nothing.
  void Reset(Velmont::FireMonkey::PDFium::TFPdf* Pdf, const Fmx::UnicodeString& Text);
  const Fmx::UnicodeString& GetText() const { return FSearch->GetText(); }
  bool IsActive() const { return FSearch->GetPdf() && !FSearch->GetText().empty(); }
  // Case and whole words; a change forgets every match and stops the search.
  Velmont::FireMonkey::PDFium::TSearchOptions GetOptions() const { return FSearch->GetOptions(); }
  void SetOptions(Velmont::FireMonkey::PDFium::TSearchOptions Value);

  // Searches every page, from page From (0-based) to the end and on from
  // the first page, a slice of pages now and the others a slice at a time
  // from a timer of the application, telling OnProgress after each slice.
  void Start(int From);
  bool IsRunning() const { return FSearch->GetRunning(); }
  // Stops the running search. The matches found so far stay, and are all
  // there is until the next Start: no page is searched for them any more.
  void Cancel();
  bool IsCancelled() const { return FCancelled; }
  // Searches the next slice: at least one page, then more while the slice
  // has taken less than SliceTime. Then tells OnProgress.
  void SearchSlice() { FSearch->Step(); }
  // How long a slice may go on (milliseconds) before the application's
  // messages are served; 0 searches one page a slice.
  void SetSliceTime(int Milliseconds) { FSearch->SetSliceTime(Milliseconds); }
  // Pages of the running or last search done, and the document's pages.
  int GetSweptPages() const { return FSearch->GetPagesSearched(); }
  int GetPageCount() { return FSearch->GetPageCount(); }
  // Every page has been searched.
  bool IsComplete();
  // The first page the running or last search could not read, and why;
  // empty when it read every page.
  Fmx::UnicodeString GetError() const;
  void SetOnProgress(Fmx::TNotifyEvent Handler) { FOnProgress = std::move(Handler); }

  // The matches of a page, searched on the first call.
  std::vector<TMatch> MatchesOn(int Page);
  // The matches found so far.
  int CountFound() const { return FSearch->GetMatchCount(); }
  // Searches every page not searched yet; the total.
  int CountAll();
  // The current match, when there is one.
  const TMatch* GetCurrent() const { return FHasCurrent ? &FCurrent : nullptr; }
  // 1-based position of the current match among all of them (among those
  // found, while the search runs or once it was cancelled), 0 without one.
  int GetCurrentOrdinal();
  // Moves to the first match at or after (Forward) or at or before page
  // From, or to the next / previous one after the current match, wrapping
  // around the document. False when there is none. While a search runs, or
  // once it was cancelled, Step goes only as far as the pages searched:
  // false when the next match is not known yet.
  bool First(int From, bool Forward);
  bool Step(bool Forward);
  // The top-left corner of the current match's first rectangle, in page
  // points; false without a current match or when the page cannot say.
  bool GetCurrentOrigin(double& PageX, double& PageY);

  // Highlights the matches on View's page, the current one stronger; call it
  // while the view paints.
  void PaintOn(Velmont::FireMonkey::PDFium::TFPdfView& View);
  static constexpr Fmx::TAlphaColor MatchColor = 0x66FFE100;
  static constexpr Fmx::TAlphaColor CurrentMatchColor = 0x99FF7A00;

private:
  // The matches of a page, searched now only while no search runs and none
  // was cancelled.
  std::vector<TMatch> KnownMatchesOn(int Page);
  // SearchedOnly stops at the first page not searched yet.
  bool FindFrom(int Page, int Index, bool Forward, bool SearchedOnly);
  // After each slice: the first match the sweep has reached, if none is
  // current yet, then OnProgress.
  void SliceDone();

  std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdfSearch> FSearch;
  TMatch FCurrent;
  // Index of the current match in its page's list.
  int FCurrentIndex = -1;
  bool FHasCurrent = false;
  // The running search's first page, and how many pages from it the sweep
  // has passed without a match.
  int FFrom = 0;
  int FPassedWithout = 0;
  bool FCancelled = false;
  Fmx::TNotifyEvent FOnProgress;
};

} // namespace FpdfView
