// The page views: every page has its place in the column, but only the pages
// within about a screen of the viewport have a view, with their page loaded.
// Views of pages that moved away serve the pages that come near.
#include <Velmont/FireMonkey/PDFium/PdfDocumentView.hpp>

#include <Fmx/Forms.hpp>

#include "documentview/Arranging.hpp"
#include "documentview/PageColumn.hpp"
#include "documentview/PageView.hpp"

#include <algorithm>

namespace Velmont::FireMonkey::PDFium {

namespace {

// Hidden views kept for the pages to come; beyond, a retired view goes.
constexpr size_t MaxSpareViews = 8;

// Leaving the focus hands what a form field holds to the document.
void LeaveFocus(Detail::TPageView& View) {
  if (View.GetIsFocused())
    if (Fmx::TCommonCustomForm* Form = View.GetForm())
      Form->SetFocused(nullptr);
}

} // namespace

TFPdfView* TFPdfDocumentView::GetPageView(int32_t PageNumber) const {
  const auto Found = FViews.find(PageNumber - 1);
  return Found == FViews.end() ? nullptr : Found->second.get();
}

void TFPdfDocumentView::UpdateViews() {
  TPageFailures Failures;
  {
    const Detail::TArrangingScope Arranging(FArranging);
    const Fmx::TRectF Viewport = GetViewportRect();
    const float Margin = std::max(GetHeight(), 200.0f);
    const auto [First, Last] =
        FColumn->IsLaidOut()
            ? FColumn->PagesBetween(Viewport.Top - Margin, Viewport.Bottom + Margin)
            : std::pair<int32_t, int32_t>{0, -1};
    // Views of the pages that moved away first, so that the new ones reuse
    // them.
    for (auto It = FViews.begin(); It != FViews.end();) {
      if ((It->first >= First && It->first <= Last) || !RetireView(*It->second, Failures)) {
        ++It;
        continue;
      }
      if (FSpareViews.size() < MaxSpareViews)
        FSpareViews.push_back(std::move(It->second));
      It = FViews.erase(It);
    }
    for (int32_t Index = First; Index <= Last; ++Index)
      if (!FViews.contains(Index))
        ShowView(Index, Failures);
    FKnownViewport = GetViewportPosition();
  }
  // Told once the views are in place: a handler may change the layout.
  ReportFailures(Failures);
}

void TFPdfDocumentView::ReportFailures(const TPageFailures& Failures) {
  for (const auto& [PageNumber, Message] : Failures)
    if (FOnPageError)
      FOnPageError(this, PageNumber, Message);
}

bool TFPdfDocumentView::RetireView(Detail::TPageView& View, TPageFailures& Failures) {
  try {
    LeaveFocus(View);
    View.SetLoaded(false);
  } catch (const Fmx::Exception& Error) {
    Failures.emplace_back(View.GetPageNumber(), Error.Message());
  }
  // A page the engine is working on stays; the next change tries again.
  if (View.GetActive())
    return false;
  View.SetVisible(false);
  return true;
}

void TFPdfDocumentView::ShowView(int32_t Index, TPageFailures& Failures) {
  std::unique_ptr<Detail::TPageView> View = TakeSpareView();
  Detail::TPageView& Shown = *View;
  const Fmx::TRectF& Rect = FColumn->GetPage(Index);
  Shown.SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
  FViews.emplace(Index, std::move(View));
  try {
    // The number loads the page of a bound, active document: set it last.
    Shown.SetPageNumber(Index + 1);
    Shown.SetLoaded(true);
  } catch (const Fmx::Exception& Error) {
    // A damaged page stays a blank sheet; the others still show.
    Failures.emplace_back(Index + 1, Error.Message());
  }
  // An unloaded page is no target for the mouse: it would reach the engine.
  Shown.SetHitTest(Shown.GetActive());
  Shown.SetVisible(true);
}

std::unique_ptr<Detail::TPageView> TFPdfDocumentView::TakeSpareView() {
  if (!FSpareViews.empty()) {
    std::unique_ptr<Detail::TPageView> View = std::move(FSpareViews.back());
    FSpareViews.pop_back();
    // The display may have turned while it waited.
    View->SetRotation(FRotation);
    return View;
  }
  auto View = std::make_unique<Detail::TPageView>(nullptr, *FRenderBudget);
  Detail::TPageView* Target = View.get();
  View->SetVisible(false);
  ApplyRenderSettings(*View);
  View->SetPdf(FPdf);
  View->SetRotation(FRotation);
  View->SetParent(this);
  View->SetOnPaint([this, Target](Fmx::TObject*, Fmx::TCanvas* Canvas) {
    if (FOnPaintPage && Canvas)
      FOnPaintPage(this, Target, Target->GetPageNumber(), Canvas);
  });
  if (FOnViewCreated)
    FOnViewCreated(this, Target);
  return View;
}

void TFPdfDocumentView::DropViews(bool CommitFocus) {
  const Detail::TArrangingScope Arranging(FArranging);
  if (CommitFocus)
    for (const auto& [Index, View] : FViews) {
      try {
        LeaveFocus(*View);
      } catch (const Fmx::Exception&) {
        // The view goes all the same; its page closes with it.
      }
    }
  FViews.clear();
  FSpareViews.clear();
}

} // namespace Velmont::FireMonkey::PDFium
