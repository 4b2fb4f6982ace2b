// Searching the whole document: matches collected page by page and kept per
// page; one of them is the current match. A search of every page runs in
// slices between the application's messages, so that a long document never
// freezes the window, and its first match shows as soon as it is reached.
#pragma once

#include <Velmont/FireMonkey/PDFium/Pdf.hpp>
#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include <Fmx/Timers.hpp>

#include <map>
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
  const Fmx::UnicodeString& GetText() const { return FText; }
  bool IsActive() const { return FPdf && !FText.empty(); }

  // Searches every page, from page From (0-based) to the end and on from
  // the first page, a slice of pages now and the others a slice at a time
  // from a timer of the application, telling OnProgress after each slice.
  // The first match reached becomes the current one.
  void Start(int From);
  bool IsRunning() const { return FRunning; }
  // Searches the next slice: at least one page, then more while the slice
  // has taken less than SliceTime. Then tells OnProgress.
  void SearchSlice();
  // How long a slice may go on (milliseconds) before the application's
  // messages are served; 0 searches one page a slice.
  void SetSliceTime(int Milliseconds) { FSliceTime = Milliseconds; }
  // Pages of the running or last search done, and the document's pages.
  int GetSweptPages() const { return FSwept; }
  int GetPageCount();
  // Every page has been searched.
  bool IsComplete();
  // The first page the running or last search could not read, and why;
  // empty when it read every page.
  const Fmx::UnicodeString& GetError() const { return FError; }
  void SetOnProgress(Fmx::TNotifyEvent Handler) { FOnProgress = std::move(Handler); }

  // The matches of a page, searched on the first call.
  const std::vector<TMatch>& MatchesOn(int Page);
  // The matches found so far.
  int CountFound() const;
  // Searches every page not searched yet; the total.
  int CountAll();
  // The current match, when there is one.
  const TMatch* GetCurrent() const { return FHasCurrent ? &FCurrent : nullptr; }
  // 1-based position of the current match among all of them, 0 without one.
  int GetCurrentOrdinal();
  // Moves to the first match at or after (Forward) or at or before page
  // From, or to the next / previous one after the current match, wrapping
  // around the document. False when there is none. While a search runs,
  // Step goes only as far as the pages searched: false when the next match
  // is not known yet.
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
  // SearchedOnly stops at the first page not searched yet.
  bool FindFrom(int Page, int Index, bool Forward, bool SearchedOnly);
  void Stop();

  Velmont::FireMonkey::PDFium::TFPdf* FPdf = nullptr;
  Fmx::UnicodeString FText;
  std::map<int, std::vector<TMatch>> FPages;
  TMatch FCurrent;
  // Index of the current match in its page's list.
  int FCurrentIndex = -1;
  bool FHasCurrent = false;

  // The running search: its first page and how many pages it has done.
  std::unique_ptr<Fmx::TTimer> FTimer;
  bool FRunning = false;
  int FFrom = 0;
  int FSwept = 0;
  int FSliceTime = 30;
  Fmx::UnicodeString FError;
  Fmx::TNotifyEvent FOnProgress;
};

} // namespace FpdfView
