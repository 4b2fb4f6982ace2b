// TFPdfSearch: finds a text in every page of a TFPdf's document, in steps of
// bounded work, without touching the component's current page.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>
#include <Velmont/FireMonkey/PDFium/Types.hpp>

#include <Fmx/Classes.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Fmx {
class TTimer;
}

namespace Velmont::FireMonkey::PDFium {

// One occurrence of the text: its page (1-based), its first character and
// the engine's character count, and the rectangles that cover it, in page
// points.
struct TPdfSearchMatch {
  int32_t PageNumber = 0;
  int32_t StartIndex = 0;
  int32_t Count = 0;
  std::vector<TPdfRectangle> Rectangles;
};
using TPdfSearchMatches = std::vector<TPdfSearchMatch>;

using TPdfSearchMatchEvent =
    std::function<void(Fmx::TObject* Sender, const TPdfSearchMatch& Match)>;

// A search runs page by page. Start begins it; each Step searches at least
// one page, then another only while one of the pages' usual cost still fits
// in SliceTime (milliseconds), so that a caller serving a window between
// steps stays responsive; FindAll runs every step at once. With Background set, a started search
// runs its steps by itself from a timer of the application's message loop.
//
// Each page is opened for the search alone and closed before the step ends:
// the TFPdf's current page, its text page and its own search stay as they
// were, and OnPageChange never fires. A page that cannot be read is skipped;
// the first such page and its error are kept (GetErrorPageNumber, GetError).
//
// Changing Pdf, Text or Options, closing the document, and adding or deleting
// pages (noticed by the next step) cancel the search and forget its matches.
// Handlers may cancel, restart or reconfigure the search, or close the
// document; they must not destroy the component.
class TFPdfSearch : public Fmx::TComponent, private Detail::TBoundView {
public:
  explicit TFPdfSearch(Fmx::TComponent* Owner);
  ~TFPdfSearch() override;

  std::string ClassName() const override { return "TFPdfSearch"; }
  void PublishProperties(Fmx::TPropertyList& Properties) override;
  void Notification(Fmx::TComponent* AComponent, Fmx::TOperation Operation) override;

  TFPdf* GetPdf() const { return FPdf; }
  void SetPdf(TFPdf* Value);
  // An empty text finds nothing (and opens no page).
  const Fmx::UnicodeString& GetText() const { return FText; }
  void SetText(const Fmx::UnicodeString& Value);
  TSearchOptions GetOptions() const { return FOptions; }
  void SetOptions(TSearchOptions Value);
  // 0 searches exactly one page a step. Negative values raise.
  int32_t GetSliceTime() const { return FSliceTime; }
  void SetSliceTime(int32_t Value);
  bool GetBackground() const { return FBackground; }
  void SetBackground(bool Value);

  // Forgets the matches and the error of any earlier search and starts a new
  // one at FromPage, going on to the last page and around from the first.
  // Needs Pdf set and active; FromPage must be a page of the document (1 for
  // a document without pages). Searches nothing itself.
  void Start(int32_t FromPage = 1);
  // Searches the next pages; true while pages remain. Without a running
  // search it does nothing and answers false.
  bool Step();
  // Stops the search; the matches found so far stay.
  void Cancel();
  // Cancels and forgets the matches and the error.
  void Clear();
  // Searches every page from the first, in the caller's thread, and returns
  // the matches.
  const TPdfSearchMatches& FindAll();
  bool GetRunning() const { return FRunning; }

  // Pages searched so far, and the pages of Pdf's document (0 without one).
  int32_t GetPagesSearched() const { return static_cast<int32_t>(FPages.size()); }
  int32_t GetPageCount();

  // Every match found so far, in page order and on a page in text order.
  const TPdfSearchMatches& GetMatches();
  int32_t GetMatchCount() const { return FMatchCount; }
  bool GetPageSearched(int32_t PageNumber) const { return FPages.contains(PageNumber); }
  // The matches of a page searched so far; none for a page not searched.
  TPdfSearchMatches GetPageMatches(int32_t PageNumber) const;
  // The matches of one page, searching it now when it has not been searched
  // yet (with OnMatch, without OnProgress). A page that cannot be read raises
  // its error on the call that searches it, and counts as searched without
  // matches.
  TPdfSearchMatches SearchPage(int32_t PageNumber);

  // The first page that could not be read (0 when every page could), and why.
  int32_t GetErrorPageNumber() const { return FErrorPageNumber; }
  const Fmx::UnicodeString& GetError() const { return FError; }

  // The text page being searched, for an OnMatch handler that wants the text
  // around a match (GetText); nullptr outside OnMatch.
  FPDF_TEXTPAGE GetTextPage() const { return FTextPage; }

  // Each match, once its page is searched and its matches are kept.
  const TPdfSearchMatchEvent& GetOnMatch() const { return FOnMatch; }
  void SetOnMatch(TPdfSearchMatchEvent Handler) { FOnMatch = std::move(Handler); }
  // After each step.
  const TNotifyEvent& GetOnProgress() const { return FOnProgress; }
  void SetOnProgress(TNotifyEvent Handler) { FOnProgress = std::move(Handler); }
  // Once every page is searched, after the last step's OnProgress.
  const TNotifyEvent& GetOnFinished() const { return FOnFinished; }
  void SetOnFinished(TNotifyEvent Handler) { FOnFinished = std::move(Handler); }

private:
  // What the document component asks of the components bound to it.
  void ApplyStoredActive() override {}
  void CloseWithDocument() override;
  bool RepaintIfShowing(FPDF_PAGE, const TPdfRectangle&) override { return false; }

  void LeavePdf();
  void CheckDocument();
  // Searches PageNumber, keeps its matches and reports them to OnMatch. A
  // page the engine cannot read is kept without matches, its error noted and,
  // with RaisePageError, raised. False when a handler ended the search.
  bool SearchOnePage(int32_t PageNumber, bool RaisePageError);
  // Opens the page and finds the matches on it.
  TPdfSearchMatches ReadPage(int32_t PageNumber);
  // The next page of the running search not searched yet, or 0.
  int32_t NextPage();
  // Keeps the usual time a page takes, for Step's budget.
  void NotePageTime(int64_t Microseconds);
  void Finish();
  void UpdateTimer();
  // Ends the running search, forgetting its pages when Forget is set.
  void Stop(bool Forget);

  // Closes the page being searched, if any.
  void ClosePage() noexcept;

  TFPdf* FPdf = nullptr;
  Fmx::UnicodeString FText;
  TSearchOptions FOptions;
  int32_t FSliceTime = 30;
  bool FBackground = false;

  // Every page searched, with its matches (often none).
  std::map<int32_t, TPdfSearchMatches> FPages;
  int32_t FMatchCount = 0;
  // GetMatches' flat list, rebuilt when a page was added since.
  TPdfSearchMatches FMatches;
  bool FMatchesStale = false;
  int32_t FErrorPageNumber = 0;
  Fmx::UnicodeString FError;

  bool FRunning = false;
  int32_t FFromPage = 1;
  int32_t FPageCount = 0;
  // Pages of the running search passed so far, in its order from FFromPage.
  int32_t FPassed = 0;
  // The mean time a page of this document took to search, in microseconds.
  int64_t FPageMicroseconds = 0;
  // Changes whenever a search starts, stops or is forgotten, so that a step
  // learns that a handler ended it.
  uint64_t FGeneration = 0;
  // The page being searched; closed as soon as its matches are reported, or
  // at once when the document closes under a handler.
  FPDF_PAGE FPage = nullptr;
  FPDF_TEXTPAGE FTextPage = nullptr;
  std::unique_ptr<Fmx::TTimer> FTimer;

  TPdfSearchMatchEvent FOnMatch;
  TNotifyEvent FOnProgress;
  TNotifyEvent FOnFinished;
};

} // namespace Velmont::FireMonkey::PDFium
