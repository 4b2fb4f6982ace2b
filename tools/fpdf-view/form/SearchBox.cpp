// Searching from the search box: Enter searches (again: the next match),
// Shift+Enter goes back; the current match is scrolled into view.
#include "form/ViewerForm.hpp"

#include <algorithm>

namespace FpdfView {

int TViewerForm::Search(const Fmx::UnicodeString& Text) {
  // A search asked for by code shows in the box as if typed there.
  Fmx::TEdit* Box = FToolbar->GetSearchBox();
  if (Box->GetText() != Text)
    Box->SetText(Text);
  FSearch->Reset(FSession->GetPdf(), Text);
  if (!FSearch->IsActive()) {
    FStatusLine->SetNote({});
    Invalidate();
    return 0;
  }
  int Count = 0;
  try {
    Count = FSearch->CountAll();
    if (Count > 0)
      FSearch->First(std::max(FNavigator->GetCurrentPage() - 1, 0), true);
  } catch (const Fmx::Exception& Error) {
    ShowMessage(u"Search failed: " + Error.Message());
  }
  ShowCurrentMatch();
  return Count;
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

void TViewerForm::SearchEntered(const Fmx::UnicodeString& Text, bool Backward) {
  if (Text != FSearch->GetText() || !FSearch->IsActive())
    Search(Text);
  else if (Backward)
    PreviousMatch();
  else
    NextMatch();
}

void TViewerForm::ShowCurrentMatch() {
  const TMatch* Match = FSearch->GetCurrent();
  if (!Match) {
    FStatusLine->SetNote(FSearch->IsActive() ? u"No matches" : u"");
    Invalidate();
    return;
  }
  const int Page = Match->Page + 1;
  double X = 0, Y = 0;
  if (FSearch->GetCurrentOrigin(X, Y))
    FNavigator->GoToPagePoint(Page, X, Y);
  else
    FNavigator->GoToPage(Page);
  FStatusLine->SetNote(u"match " + Fmx::IntToStr(FSearch->GetCurrentOrdinal()) + u" of " +
                       Fmx::IntToStr(FSearch->CountAll()));
  Invalidate();
}

} // namespace FpdfView
