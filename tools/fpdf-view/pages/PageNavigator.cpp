// The views and the viewport: one view a page in the box, laid out in a
// column; only those within about a screen of the viewport keep their page
// loaded.
#include "pages/PageNavigator.hpp"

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

TPageNavigator::TPageNavigator(Fmx::TScrollBox& Box)
    : FBox(Box), FBackground(std::make_unique<Fmx::TControl>(nullptr)) {
  // First in the box, so that it lies behind the pages and a drag on the
  // grey reaches it.
  FBackground->SetParent(&FBox);
  FBackground->SetHitTest(true);
}

// Views go before the background, and both before the box.
TPageNavigator::~TPageNavigator() { FViews.clear(); }

void TPageNavigator::SetPdf(TFPdf* Pdf) {
  // Views go before the document component they show.
  FViews.clear();
  FPageSizes.clear();
  FLayout = {};
  FCurrentPage = 0;
  FBackground->SetBounds(0, 0, 0, 0);
  FPdf = Pdf;
  if (!FPdf) {
    Changed();
    return;
  }
  BuildViews();
  FCurrentPage = GetPageCount() > 0 ? 1 : 0;
  FBox.SetViewportPosition({0, 0});
  ApplyZoom(FZoom, FZoomMode, std::nullopt);
  GoToPage(1);
}

void TPageNavigator::BuildViews() {
  FPageSizes = ReadPageSizes(*FPdf);
  FViews.reserve(FPageSizes.size());
  for (int Index = 0; Index < static_cast<int>(FPageSizes.size()); ++Index) {
    auto View = std::make_unique<TPageView>(nullptr);
    View->SetPdf(FPdf);
    View->SetPageNumber(Index + 1);
    View->SetRotation(FRotation);
    View->SetParent(&FBox);
    if (FOnViewCreated)
      FOnViewCreated(this, *View);
    FViews.push_back(std::move(View));
  }
}

TPageView* TPageNavigator::GetPageView(int Index) const {
  if (Index < 0 || Index >= GetPageCount())
    return nullptr;
  return FViews[static_cast<size_t>(Index)].get();
}

Fmx::TRectF TPageNavigator::GetViewportRect() const {
  Fmx::TRectF Rect = FBox.GetLocalRect();
  const Fmx::TPointF At = FBox.GetViewportPosition();
  Rect.Offset(At.X, At.Y);
  return Rect;
}

bool TPageNavigator::IsTurned() const { return FRotation == ro90 || FRotation == ro270; }

void TPageNavigator::ApplyLayout() {
  FLayout = LayOutPages(FPageSizes, FZoom, IsTurned(), FBox.GetWidth());
  // The background spans the content, which makes the content that large.
  FBackground->SetBounds(0, 0, FLayout.ContentWidth, FLayout.ContentHeight);
  for (size_t Index = 0; Index < FViews.size(); ++Index) {
    const Fmx::TRectF& Rect = FLayout.Pages[Index];
    FViews[Index]->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
  }
}

void TPageNavigator::UpdateLoadedViews() {
  const Fmx::TRectF Viewport = GetViewportRect();
  const float Margin = std::max(FBox.GetHeight(), 200.0f);
  // The whole width of the column, from a margin above the viewport to one
  // below it.
  const Fmx::TRectF Near{0, Viewport.Top - Margin, FLayout.ContentWidth, Viewport.Bottom + Margin};
  for (size_t Index = 0; Index < FViews.size(); ++Index) {
    const bool Wanted = FLayout.Pages[Index].IntersectsWith(Near);
    TPageView& View = *FViews[Index];
    if (View.GetActive() == Wanted)
      continue;
    try {
      View.SetLoaded(Wanted);
    } catch (const Fmx::Exception& Error) {
      // A damaged page stays a white sheet; the others still show.
      if (FOnPageError)
        FOnPageError(this, static_cast<int>(Index) + 1, Error.Message());
    }
    // An unloaded page is no target for the mouse: it would reach the engine.
    View.SetHitTest(View.GetActive());
  }
}

void TPageNavigator::ViewportChanged(bool FollowScroll) {
  if (FPdf) {
    UpdateLoadedViews();
    if (FollowScroll) {
      const Fmx::TRectF Viewport = GetViewportRect();
      // The page at a third of the viewport's height is the one being read.
      FCurrentPage = PageAtY(FLayout, Viewport.Top + Viewport.Height() / 3) + 1;
    }
  }
  Changed();
}

void TPageNavigator::Changed() {
  if (FOnChange)
    FOnChange(this);
}

void TPageNavigator::ViewportScrolled() { ViewportChanged(true); }

void TPageNavigator::SetViewport(float X, float Y) {
  FBox.SetViewportPosition({std::round(X), std::round(Y)});
}

void TPageNavigator::ScrollTo(float X, float Y) {
  if (!std::isfinite(X) || !std::isfinite(Y))
    return;
  SetViewport(X, Y);
  ViewportChanged(true);
}

void TPageNavigator::ScrollBy(float DX, float DY) {
  const Fmx::TPointF At = FBox.GetViewportPosition();
  ScrollTo(At.X + DX, At.Y + DY);
}

bool TPageNavigator::ShowPageTop(int Page) {
  if (!FPdf || Page < 1 || Page > GetPageCount())
    return false;
  const Fmx::TRectF& Rect = FLayout.Pages[static_cast<size_t>(Page - 1)];
  FBox.SetViewportPosition({FBox.GetViewportPosition().X, Rect.Top - PageGap});
  UpdateLoadedViews();
  return true;
}

void TPageNavigator::GoToPage(int Page) {
  if (!ShowPageTop(Page))
    return;
  // Near the end the viewport cannot reach the page's top; the page asked
  // for is still the current one.
  FCurrentPage = Page;
  Changed();
}

void TPageNavigator::GoToPagePoint(int Page, double PageX, double PageY) {
  if (!ShowPageTop(Page))
    return;
  FCurrentPage = Page;
  TPageView* View = GetPageView(Page - 1);
  int32_t X = 0, Y = 0;
  if (View->GetActive() && std::isfinite(PageX) && std::isfinite(PageY) &&
      View->PageToDevice(PageX, PageY, X, Y)) {
    const Fmx::TPointF At = View->GetPosition();
    const Fmx::TRectF Viewport = GetViewportRect();
    const float ContentX = At.X + static_cast<float>(X);
    const float ContentY = At.Y + static_cast<float>(Y);
    // Sideways only when the point is out of view.
    float Left = Viewport.Left;
    if (ContentX < Viewport.Left || ContentX >= Viewport.Right)
      Left = ContentX - Viewport.Width() / 2;
    SetViewport(Left, ContentY - Viewport.Height() / 4);
    UpdateLoadedViews();
  }
  Changed();
}

void TPageNavigator::GoToEnd() {
  SetViewport(FBox.GetViewportPosition().X, FLayout.ContentHeight);
  if (FPdf) {
    UpdateLoadedViews();
    FCurrentPage = GetPageCount();
  }
  Changed();
}

void TPageNavigator::ResetPaintCounts() {
  for (const auto& View : FViews)
    View->ResetPaintCount();
}

std::vector<int> TPageNavigator::GetPaintedPages() const {
  std::vector<int> Pages;
  for (int Index = 0; Index < GetPageCount(); ++Index)
    if (FViews[static_cast<size_t>(Index)]->GetPaintCount() > 0)
      Pages.push_back(Index + 1);
  return Pages;
}

std::vector<int> TPageNavigator::GetLoadedPages() const {
  std::vector<int> Pages;
  for (int Index = 0; Index < GetPageCount(); ++Index)
    if (FViews[static_cast<size_t>(Index)]->GetActive())
      Pages.push_back(Index + 1);
  return Pages;
}

} // namespace FpdfView
