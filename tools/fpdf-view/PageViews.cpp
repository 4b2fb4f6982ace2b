// The page views: one per page in the scroll box, laid out in a column;
// only those within about a screen of the viewport keep their page loaded.
#include "ViewerForm.hpp"

#include "PageView.hpp"
#include "ScrollBar.hpp"
#include "Widgets.hpp"

#include <algorithm>
#include <cmath>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

namespace {

std::vector<TPageSize> ReadPageSizes(TFPdf& Pdf) {
  std::vector<TPageSize> Sizes;
  const int Count = Pdf.GetPageCount();
  Sizes.reserve(static_cast<size_t>(std::max(Count, 0)));
  for (int Index = 0; Index < Count; ++Index) {
    // Read from the page tree without loading the page.
    FS_SIZEF Size{};
    if (FPDF_GetPageSizeByIndexF(Pdf.GetDocument(), Index, &Size))
      Sizes.push_back(SanePageSize(Size.width, Size.height));
    else
      Sizes.push_back({});
  }
  return Sizes;
}

} // namespace

void TViewerForm::BuildPageViews() {
  FPageSizes = ReadPageSizes(*FPdf);
  FViews.reserve(FPageSizes.size());
  for (int Index = 0; Index < static_cast<int>(FPageSizes.size()); ++Index) {
    auto View = std::make_unique<TPageView>(nullptr);
    View->SetPdf(FPdf.get());
    View->SetPageNumber(Index + 1);
    View->SetRotation(FRotation);
    View->SetParent(FBox);
    TPageView* Raw = View.get();
    View->SetOnPaint([this, Raw](Fmx::TObject*, Fmx::TCanvas* Canvas) {
      if (Canvas)
        PaintPageOverlay(*Raw, *Canvas);
    });
    HookPageInput(*View, Index);
    FViews.push_back(std::move(View));
  }
}

Fmx::TRectF TViewerForm::GetViewportRect() const {
  const Fmx::TPointF At = FBox->GetViewportPosition();
  return {At.X, At.Y, At.X + FBox->GetWidth(), At.Y + FBox->GetHeight()};
}

void TViewerForm::ApplyLayout() {
  const bool Turned = FRotation == ro90 || FRotation == ro270;
  FLayout = LayOutPages(FPageSizes, FZoom, Turned, FBox->GetWidth());
  // The background spans the content, which makes the content that large.
  FBackground->SetBounds(0, 0, FLayout.ContentWidth, FLayout.ContentHeight);
  for (size_t Index = 0; Index < FViews.size(); ++Index) {
    const Fmx::TRectF& Rect = FLayout.Pages[Index];
    FViews[Index]->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
  }
}

void TViewerForm::UpdateLoadedViews() {
  const Fmx::TRectF Viewport = GetViewportRect();
  const float Margin = std::max(FBox->GetHeight(), 200.0f);
  const float Top = Viewport.Top - Margin;
  const float Bottom = Viewport.Bottom + Margin;
  for (size_t Index = 0; Index < FViews.size(); ++Index) {
    const Fmx::TRectF& Rect = FLayout.Pages[Index];
    const bool Near = Rect.Bottom > Top && Rect.Top < Bottom;
    TPageView& View = *FViews[Index];
    if (View.GetActive() == Near)
      continue;
    try {
      View.SetLoaded(Near);
    } catch (const Fmx::Exception& Error) {
      // A damaged page stays a white sheet; the others still show.
      ShowMessage(u"Page " + Number(Index + 1) + u": " + Error.Message());
    }
    // An unloaded page is no target for the mouse: it would reach the engine.
    View.SetHitTest(View.GetActive());
  }
}

void TViewerForm::UpdateCurrentPage() {
  const Fmx::TRectF Viewport = GetViewportRect();
  // The page at a third of the viewport's height is the one being read.
  const int Index = PageAtY(FLayout, Viewport.Top + Viewport.Height() / 3);
  FCurrentPage = Index + 1;
}

void TViewerForm::ViewportChanged(bool FollowScroll) {
  if (FPdf) {
    UpdateLoadedViews();
    if (FollowScroll)
      UpdateCurrentPage();
  }
  UpdatePageBox();
  UpdateStatus();
  FScrollBar->Repaint();
  Invalidate();
}

void TViewerForm::ScrollTo(float X, float Y) {
  if (!std::isfinite(X) || !std::isfinite(Y))
    return;
  FBox->SetViewportPosition({std::round(X), std::round(Y)});
  ViewportChanged(true);
}

void TViewerForm::ScrollBy(float DX, float DY) {
  const Fmx::TPointF At = FBox->GetViewportPosition();
  ScrollTo(At.X + DX, At.Y + DY);
}

void TViewerForm::GoToPage(int Page) {
  if (!FPdf || Page < 1 || Page > GetPageCount())
    return;
  const Fmx::TRectF& Rect = FLayout.Pages[static_cast<size_t>(Page - 1)];
  FBox->SetViewportPosition({FBox->GetViewportPosition().X, Rect.Top - PageGap});
  // Near the end the viewport cannot reach the page's top; the page asked
  // for is still the current one.
  ViewportChanged(false);
  FCurrentPage = Page;
  UpdatePageBox();
  UpdateStatus();
}

void TViewerForm::GoToPagePoint(int Page, double PageX, double PageY) {
  GoToPage(Page);
  TPageView* View = GetPageView(Page - 1);
  if (!View || !View->GetActive() || !std::isfinite(PageX) || !std::isfinite(PageY))
    return;
  int32_t X = 0, Y = 0;
  if (!View->PageToDevice(PageX, PageY, X, Y))
    return;
  const Fmx::TPointF At = View->GetPosition();
  const Fmx::TRectF Viewport = GetViewportRect();
  const float ContentX = At.X + static_cast<float>(X);
  const float ContentY = At.Y + static_cast<float>(Y);
  float Left = Viewport.Left;
  if (ContentX < Viewport.Left || ContentX >= Viewport.Right)
    Left = ContentX - Viewport.Width() / 2;
  FBox->SetViewportPosition({std::round(Left), std::round(ContentY - Viewport.Height() / 4)});
  ViewportChanged(false);
  FCurrentPage = Page;
  UpdatePageBox();
  UpdateStatus();
}

void TViewerForm::BoxResized() {
  if (!FPdf)
    return;
  if (FZoomMode == TZoomMode::Custom) {
    // The column stays centred in the new width; the scroll position stays.
    const Fmx::TPointF At = FBox->GetViewportPosition();
    ApplyLayout();
    FBox->SetViewportPosition(At);
    ViewportChanged(false);
  } else {
    ApplyZoom(FZoom, FZoomMode, {}, false);
  }
}

void TViewerForm::PaintPageOverlay(TPageView& View, Fmx::TCanvas&) {
  const int Index = View.GetPageNumber() - 1;
  try {
    if (FSearch.IsActive()) {
      const TMatch* Current = FSearch.GetCurrent();
      for (const TMatch& Match : FSearch.MatchesOn(Index)) {
        const bool IsCurrent = Current && Current->Page == Index && Current->Start == Match.Start;
        View.PaintSelection(Match.Start, Match.Start + Match.Count - 1,
                            IsCurrent ? CurrentMatchColor : MatchColor);
      }
    }
    if (FSelectionPage == Index && FSelectionStart >= 0 && FSelectionEnd >= 0)
      View.PaintSelection(FSelectionStart, FSelectionEnd, SelectionColor);
  } catch (const Fmx::Exception&) {
    // The page still shows; only its highlights are missing.
  }
}

} // namespace FpdfView
