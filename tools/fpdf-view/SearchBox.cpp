// The search box: Enter searches (again: next match), Shift+Enter goes
// back, Escape leaves the box; the current match is scrolled into view.
#include "ViewerForm.hpp"

#include "PageView.hpp"

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

int TViewerForm::Search(const Fmx::UnicodeString& Text) {
  // A search asked for by code shows in the box as if typed there.
  if (FSearchBox && FSearchBox->GetText() != Text)
    FSearchBox->SetText(Text);
  FSearch.Reset(FPdf.get(), Text);
  if (!FSearch.IsActive()) {
    SetNote({});
    Invalidate();
    return 0;
  }
  int Count = 0;
  try {
    Count = FSearch.CountAll();
    if (Count > 0)
      FSearch.First(std::max(FCurrentPage - 1, 0), true);
  } catch (const Fmx::Exception& Error) {
    ShowMessage(u"Search failed: " + Error.Message());
  }
  ShowCurrentMatch();
  return Count;
}

bool TViewerForm::NextMatch() {
  if (!FSearch.IsActive() || !FSearch.Step(true))
    return false;
  ShowCurrentMatch();
  return true;
}

bool TViewerForm::PreviousMatch() {
  if (!FSearch.IsActive() || !FSearch.Step(false))
    return false;
  ShowCurrentMatch();
  return true;
}

void TViewerForm::ShowCurrentMatch() {
  const TMatch* Match = FSearch.GetCurrent();
  if (!Match) {
    SetNote(FSearch.IsActive() ? u"No matches" : u"");
    Invalidate();
    return;
  }
  const int Page = Match->Page + 1;
  const int Start = Match->Start;
  const int Count = Match->Count;
  // The match's first rectangle, read on the component's page.
  try {
    FPdf->SetPageNumber(Page);
    if (FPdf->RectangleCount(Start, Count) > 0) {
      const TPdfRectangle Rect = FPdf->GetRectangle(0);
      GoToPagePoint(Page, Rect.Left, Rect.Top);
    } else {
      GoToPage(Page);
    }
  } catch (const Fmx::Exception&) {
    GoToPage(Page);
  }
  SetNote(u"match " + Fmx::FromUtf8(std::to_string(FSearch.GetCurrentOrdinal())) + u" of " +
          Fmx::FromUtf8(std::to_string(FSearch.CountAll())));
  Invalidate();
}

void TViewerForm::SearchBoxKeyDown(uint16_t& Key, Fmx::TShiftState Shift) {
  if (Key == Fmx::vkReturn) {
    Key = 0;
    const Fmx::UnicodeString Text = FSearchBox->GetText();
    if (Text != FSearch.GetText() || !FSearch.IsActive())
      Search(Text);
    else if (Shift.Contains(Fmx::ssShift))
      PreviousMatch();
    else
      NextMatch();
  } else if (Key == Fmx::vkEscape) {
    Key = 0;
    SetFocused(nullptr);
  }
}

} // namespace FpdfView
