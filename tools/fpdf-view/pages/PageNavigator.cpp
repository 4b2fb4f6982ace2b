// The layout and the views: every page has its place in the column, but
// only the pages within about a screen of the viewport have a view, with
// their page loaded. A document of thousands of pages thus costs no more
// controls, engine pages or form-layer pages than a short one; views of
// pages that moved away serve the pages that come near.
#include "pages/PageNavigator.hpp"

#include <Fmx/Forms.hpp>

#include <algorithm>
#include <cmath>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// Hidden views kept for the pages to come; beyond, a retired view goes.
constexpr size_t MaxSpareViews = 8;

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
TPageNavigator::~TPageNavigator() {
  FViews.clear();
  FSpareViews.clear();
}

void TPageNavigator::SetPdf(TFPdf* Pdf) {
  // Views go before the document component they show.
  FViews.clear();
  FSpareViews.clear();
  FPaintedPages.clear();
  FPageSizes.clear();
  FLayout = {};
  FCurrentPage = 0;
  FBackground->SetBounds(0, 0, 0, 0);
  FPdf = Pdf;
  if (!FPdf) {
    Changed();
    return;
  }
  FPageSizes = ReadPageSizes(*FPdf);
  FCurrentPage = GetPageCount() > 0 ? 1 : 0;
  FBox.SetViewportPosition({0, 0});
  ApplyZoom(FZoom, FZoomMode, std::nullopt);
  GoToPage(1);
}

TPageView* TPageNavigator::GetPageView(int Index) const {
  const auto Found = FViews.find(Index);
  return Found == FViews.end() ? nullptr : Found->second.get();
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
  for (const auto& [Index, View] : FViews) {
    const Fmx::TRectF& Rect = FLayout.Pages[static_cast<size_t>(Index)];
    View->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
  }
}

std::pair<int, int> TPageNavigator::NearPages() const {
  const Fmx::TRectF Viewport = GetViewportRect();
  const float Margin = std::max(FBox.GetHeight(), 200.0f);
  const float Top = Viewport.Top - Margin;
  const float Bottom = Viewport.Bottom + Margin;
  // The pages lie one below the other: those from the first reaching below
  // Top to the last starting above Bottom.
  const auto& Pages = FLayout.Pages;
  const auto First = std::partition_point(
      Pages.begin(), Pages.end(), [Top](const Fmx::TRectF& Page) { return Page.Bottom <= Top; });
  const auto End = std::partition_point(
      First, Pages.end(), [Bottom](const Fmx::TRectF& Page) { return Page.Top < Bottom; });
  return {static_cast<int>(First - Pages.begin()), static_cast<int>(End - Pages.begin()) - 1};
}

void TPageNavigator::UpdateViews() {
  const auto [First, Last] = NearPages();
  TPageFailures Failures;
  // Views of the pages that moved away first, so that the new ones reuse them.
  for (auto It = FViews.begin(); It != FViews.end();) {
    if ((It->first >= First && It->first <= Last) || !RetireView(*It->second, Failures)) {
      ++It;
      continue;
    }
    if (FSpareViews.size() < MaxSpareViews)
      FSpareViews.push_back(std::move(It->second));
    It = FViews.erase(It);
  }
  for (int Index = First; Index <= Last; ++Index)
    if (!FViews.contains(Index))
      ShowView(Index, Failures);
  for (const auto& [Page, Message] : Failures)
    if (FOnPageError)
      FOnPageError(this, Page, Message);
}

bool TPageNavigator::RetireView(TPageView& View, TPageFailures& Failures) {
  try {
    // Leaving the focus hands what a form field holds to the document.
    if (View.GetIsFocused())
      if (Fmx::TCommonCustomForm* Form = View.GetForm())
        Form->SetFocused(nullptr);
    View.SetLoaded(false);
  } catch (const Fmx::Exception& Error) {
    Failures.emplace_back(View.GetPageNumber(), Error.Message());
  }
  // A page the engine is working on stays; the next change tries again.
  if (View.GetActive())
    return false;
  if (View.GetPaintCount() > 0)
    FPaintedPages.push_back(View.GetPageNumber());
  View.ResetPaintCount();
  View.SetVisible(false);
  return true;
}

void TPageNavigator::ShowView(int Index, TPageFailures& Failures) {
  std::unique_ptr<TPageView> View = TakeSpareView();
  TPageView& Shown = *View;
  const Fmx::TRectF& Rect = FLayout.Pages[static_cast<size_t>(Index)];
  Shown.SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
  FViews.emplace(Index, std::move(View));
  try {
    Shown.SetPageNumber(Index + 1);
    Shown.SetLoaded(true);
  } catch (const Fmx::Exception& Error) {
    // A damaged page stays a white sheet; the others still show.
    Failures.emplace_back(Index + 1, Error.Message());
  }
  // An unloaded page is no target for the mouse: it would reach the engine.
  Shown.SetHitTest(Shown.GetActive());
  Shown.SetVisible(true);
}

std::unique_ptr<TPageView> TPageNavigator::TakeSpareView() {
  if (!FSpareViews.empty()) {
    std::unique_ptr<TPageView> View = std::move(FSpareViews.back());
    FSpareViews.pop_back();
    // The display may have turned while it waited.
    View->SetRotation(FRotation);
    return View;
  }
  auto View = std::make_unique<TPageView>(nullptr);
  View->SetVisible(false);
  View->SetPdf(FPdf);
  View->SetRotation(FRotation);
  View->SetParent(&FBox);
  if (FOnViewCreated)
    FOnViewCreated(this, *View);
  return View;
}

void TPageNavigator::ViewportChanged(bool FollowScroll) {
  if (FPdf) {
    UpdateViews();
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
  UpdateViews();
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
  if (View && View->GetActive() && std::isfinite(PageX) && std::isfinite(PageY) &&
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
    UpdateViews();
  }
  Changed();
}

void TPageNavigator::GoToEnd() {
  SetViewport(FBox.GetViewportPosition().X, FLayout.ContentHeight);
  if (FPdf) {
    UpdateViews();
    FCurrentPage = GetPageCount();
  }
  Changed();
}

void TPageNavigator::ResetPaintCounts() {
  FPaintedPages.clear();
  for (const auto& [Index, View] : FViews)
    View->ResetPaintCount();
}

std::vector<int> TPageNavigator::GetPaintedPages() const {
  std::vector<int> Pages = FPaintedPages;
  for (const auto& [Index, View] : FViews)
    if (View->GetPaintCount() > 0)
      Pages.push_back(Index + 1);
  std::sort(Pages.begin(), Pages.end());
  Pages.erase(std::unique(Pages.begin(), Pages.end()), Pages.end());
  return Pages;
}

std::vector<int> TPageNavigator::GetLoadedPages() const {
  std::vector<int> Pages;
  for (const auto& [Index, View] : FViews)
    if (View->GetActive())
      Pages.push_back(Index + 1);
  return Pages;
}

} // namespace FpdfView
