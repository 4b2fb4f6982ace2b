// Searching from the search box: Enter searches (again: the next match),
// Shift+Enter goes back; the current match is scrolled into view. Escape
// cancels a running search; the option toggles run the search again.
#include "form/ViewerForm.hpp"

#include <algorithm>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

void TViewerForm::Search(const Fmx::UnicodeString& Text) {
  // A search asked for by code shows in the box as if typed there.
  Fmx::TEdit* Box = FToolbar->GetSearchBox();
  if (Box->GetText() != Text)
    Box->SetText(Text);
  FSearch->Reset(FSession->GetPdf(), Text);
  FWentToFirstMatch = false;
  if (!FSearch->IsActive()) {
    ShowSearchNote();
    return;
  }
  FSearch->Start(std::max(FPages->GetPageNumber() - 1, 0));
}

void TViewerForm::SearchProgressed() {
  if (!FSearch->IsRunning() && !FSearch->GetError().empty())
    ShowMessage(u"Search: " + FSearch->GetError());
  // The first match found is gone to at once; the reader moves on from it.
  if (FSearch->GetCurrent() && !FWentToFirstMatch) {
    FWentToFirstMatch = true;
    ShowCurrentMatch();
  } else {
    ShowSearchNote();
  }
}

bool TViewerForm::NextMatch() {
  if (!FSearch->IsActive() || !FSearch->Step(true))
    return false;
  ShowCurrentMatch();
  return true;
}

bool TViewerForm::PreviousMatch() {
  if (!FSearch->IsActive() || !FSearch->Step(false))
    return false;
  ShowCurrentMatch();
  return true;
}

void TViewerForm::CancelSearch() {
  if (!FSearch->IsRunning())
    return;
  FSearch->Cancel();
  ShowSearchNote();
}

void TViewerForm::SetMatchCase(bool Value) {
  if (Value == FToolbar->GetMatchCase())
    return;
  FToolbar->SetMatchCase(Value);
  SearchOptionsChanged();
}

void TViewerForm::SetWholeWords(bool Value) {
  if (Value == FToolbar->GetWholeWords())
    return;
  FToolbar->SetWholeWords(Value);
  SearchOptionsChanged();
}

void TViewerForm::SearchOptionsChanged() {
  TSearchOptions Options;
  if (FToolbar->GetMatchCase())
    Options << seCaseSensitive;
  if (FToolbar->GetWholeWords())
    Options << seWholeWord;
  FSearch->SetOptions(Options);
  // The matches of the old options are gone: find those of the new ones.
  if (!FSearch->GetText().empty())
    Search(FSearch->GetText());
}

void TViewerForm::SearchEntered(const Fmx::UnicodeString& Text, bool Backward) {
  // A cancelled search runs again rather than stepping among what it found.
  if (Text != FSearch->GetText() || !FSearch->IsActive() || FSearch->IsCancelled())
    Search(Text);
  else if (Backward)
    PreviousMatch();
  else
    NextMatch();
}

void TViewerForm::ShowCurrentMatch() {
  if (const TMatch* Match = FSearch->GetCurrent()) {
    const int Page = Match->Page + 1;
    double X = 0, Y = 0;
    if (FSearch->GetCurrentOrigin(X, Y))
      FPages->GoToDestination(Page, X, Y);
    else
      FPages->GoToPage(Page);
  }
  ShowSearchNote();
}

void TViewerForm::ShowSearchNote() {
  Fmx::UnicodeString Note;
  if (!FSearch->IsActive()) {
    // Nothing searched for.
  } else if (FSearch->IsRunning()) {
    Note = u"Searching\u2026 page " + Fmx::IntToStr(FSearch->GetSweptPages()) + u" of " +
           Fmx::IntToStr(FSearch->GetPageCount());
    if (const int Found = FSearch->CountFound(); Found > 0)
      Note += u", " + Fmx::IntToStr(Found) + (Found == 1 ? u" match" : u" matches") + u" so far";
  } else if (FSearch->IsCancelled()) {
    Note = u"Search cancelled";
    if (const int Found = FSearch->CountFound(); FSearch->GetCurrent())
      Note += u": match " + Fmx::IntToStr(FSearch->GetCurrentOrdinal()) + u" of " +
              Fmx::IntToStr(Found) + u" found";
    else if (Found > 0)
      Note += u": " + Fmx::IntToStr(Found) + (Found == 1 ? u" match" : u" matches") + u" found";
  } else if (!FSearch->GetCurrent()) {
    Note = u"No matches";
  } else {
    // Every page is searched: counting is looking up.
    Note = u"match " + Fmx::IntToStr(FSearch->GetCurrentOrdinal()) + u" of " +
           Fmx::IntToStr(FSearch->CountFound());
  }
  FStatusLine->SetNote(Note);
  Invalidate();
}

} // namespace FpdfView
