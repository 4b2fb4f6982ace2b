// Where the reader is: the viewport, the current page, going to pages and
// destinations, and the history of those jumps.
#include <Velmont/FireMonkey/PDFium/PdfDocumentView.hpp>

#include "documentview/Arranging.hpp"
#include "documentview/PageColumn.hpp"
#include "documentview/PageView.hpp"

#include <algorithm>
#include <cmath>

namespace Velmont::FireMonkey::PDFium {

// The visible part of the content, in content coordinates: the control's local rectangle shifted
// by the scroll position.
Fmx::TRectF TFPdfDocumentView::GetViewportRect() const {
  Fmx::TRectF Rect = GetLocalRect();
  const Fmx::TPointF At = GetViewportPosition();
  Rect.Offset(At.X, At.Y);
  return Rect;
}

void TFPdfDocumentView::MoveViewport(float X, float Y) {
  // A NaN or infinite coordinate leaves the viewport where it is.
  if (!std::isfinite(X) || !std::isfinite(Y))
    return;
  // While the scope is held, ChildChanged ignores the content move this call causes, so a
  // programmatic move does not count as the reader's scroll.
  const Detail::TArrangingScope Arranging(FArranging);
  // Whole units keep the pages on whole device pixels at scale 1.
  SetViewportPosition({std::round(X), std::round(Y)});
  // The position is stored as the box reports it back, so ChildChanged later compares like with
  // like and sees only moves made elsewhere.
  FKnownViewport = GetViewportPosition();
}

void TFPdfDocumentView::ChildChanged(Fmx::TControl* Child) {
  Fmx::TScrollBox::ChildChanged(Child);
  // Only a move of the content that this control did not make itself, and that actually changed
  // the position, counts as a scroll.
  if (FArranging || Child != GetContent() || GetViewportPosition() == FKnownViewport)
    return;
  ViewportChanged(true);
}

void TFPdfDocumentView::ViewportChanged(bool FollowScroll) {
  if (!FDocument)
    return;
  UpdateViews();
  // With no page inside the viewport, MostVisiblePage gives -1 and the current page stays as it
  // was.
  if (FollowScroll)
    if (const int32_t Index = FColumn->MostVisiblePage(GetViewportRect()); Index >= 0)
      SetCurrentPage(Index + 1);
}

void TFPdfDocumentView::SetCurrentPage(int32_t PageNumber) {
  if (PageNumber == FPageNumber)
    return;
  FPageNumber = PageNumber;
  if (FOnPageChange)
    FOnPageChange(this);
}

bool TFPdfDocumentView::ShowPageTop(int32_t PageNumber) {
  if (!FDocument || PageNumber < 1 || PageNumber > GetPageCount() || !FColumn->IsLaidOut())
    return false;
  const Fmx::TRectF& Rect = FColumn->GetPage(PageNumber - 1);
  // The horizontal scroll is kept, and the page's top sits one gap below the viewport's top, so
  // the gap above the page stays in view.
  MoveViewport(GetViewportPosition().X, Rect.Top - FPageGap);
  UpdateViews();
  return true;
}

void TFPdfDocumentView::GoToPage(int32_t PageNumber) {
  SyncDocument();
  if (!FDocument || PageNumber < 1 || PageNumber > GetPageCount())
    return;
  // The jump is recorded before FPageNumber changes, so the saved location is the one being left.
  RecordJump();
  const int32_t Before = FPageNumber;
  // Near the end the viewport cannot reach the page's top; the page asked
  // for is still the current one. It is also the one a fit-page layout fits.
  FPageNumber = PageNumber;
  if (FZoomMode == zmFitPage)
    ApplyZoom(FZoom, zmFitPage, std::nullopt);
  else
    ShowPageTop(PageNumber);
  // Going to the page that is already current still records a jump but raises no page-change
  // event.
  if (FPageNumber != Before && FOnPageChange)
    FOnPageChange(this);
}

void TFPdfDocumentView::GoToDestination(int32_t PageNumber, double X, double Y) {
  SyncDocument();
  if (!FDocument || PageNumber < 1 || PageNumber > GetPageCount())
    return;
  const int32_t Before = FPageNumber;
  RecordJump();
  FPageNumber = PageNumber;
  if (FZoomMode == zmFitPage)
    ApplyZoom(FZoom, zmFitPage, std::nullopt);
  else
    ShowPageTop(PageNumber);
  // The view of the page is loaded now that its top is in view.
  TFPdfView* View = GetPageView(PageNumber);
  // A non-finite coordinate means that axis was not given: it is mapped as 0, and the viewport
  // then keeps its position on that axis.
  const bool HasX = std::isfinite(X);
  const bool HasY = std::isfinite(Y);
  int32_t DeviceX = 0, DeviceY = 0;
  if (View && View->GetActive() && (HasX || HasY) &&
      View->PageToDevice(HasX ? X : 0, HasY ? Y : 0, DeviceX, DeviceY)) {
    const Fmx::TRectF Page = View->GetBoundsRect();
    const Fmx::TRectF Viewport = GetViewportRect();
    // A point beyond the page goes to its edge.
    const float ContentX =
        std::clamp(Page.Left + static_cast<float>(DeviceX), Page.Left, Page.Right);
    const float ContentY =
        std::clamp(Page.Top + static_cast<float>(DeviceY), Page.Top, Page.Bottom);
    // Horizontally the viewport moves only when the point lies outside it: with the viewport at
    // 0..800, a point at 300 leaves Left at 0, while one at 1000 sets Left to 1000.
    float Left = Viewport.Left;
    if (HasX && (ContentX < Viewport.Left || ContentX >= Viewport.Right))
      Left = ContentX;
    MoveViewport(Left, HasY ? ContentY : Viewport.Top);
    UpdateViews();
  }
  if (FPageNumber != Before && FOnPageChange)
    FOnPageChange(this);
}

TFPdfDocumentView::TLocation TFPdfDocumentView::CurrentLocation() const {
  if (GetPageCount() == 0 || !FColumn->IsLaidOut())
    return {};
  const Fmx::TPointF At = GetViewportPosition();
  const int32_t Index = FColumn->PageAtY(At.Y);
  const Fmx::TRectF& Page = FColumn->GetPage(Index);
  // The fractions survive a new layout at another zoom: viewport Y 1100 on a page with Top 1000
  // and height 400 gives FractionY 0.25.
  return {FPageNumber, Index + 1, (At.X - Page.Left) / Page.Width(),
          (At.Y - Page.Top) / Page.Height()};
}

void TFPdfDocumentView::ShowLocation(const TLocation& Location) {
  if (GetPageCount() == 0 || !FColumn->IsLaidOut() || Location.TopPage < 1)
    return;
  // TopPage is clamped to the page count, so a location saved before a reload that left fewer
  // pages still lands on the last page.
  const Fmx::TRectF& Page = FColumn->GetPage(std::min(Location.TopPage, GetPageCount()) - 1);
  MoveViewport(static_cast<float>(Page.Left + Location.FractionX * Page.Width()),
               static_cast<float>(Page.Top + Location.FractionY * Page.Height()));
  UpdateViews();
  SetCurrentPage(std::clamp(Location.PageNumber, 1, GetPageCount()));
}

void TFPdfDocumentView::RecordJump() {
  FBack.push_back(CurrentLocation());
  // The history holds at most MaxHistory entries, and the oldest one goes first; any new jump
  // clears the forward list.
  if (FBack.size() > MaxHistory)
    FBack.erase(FBack.begin());
  FForward.clear();
}

void TFPdfDocumentView::GoBack() {
  SyncDocument();
  if (FBack.empty())
    return;
  // The current location is pushed onto the forward list first, so GoForward can return here.
  FForward.push_back(CurrentLocation());
  const TLocation Location = FBack.back();
  FBack.pop_back();
  ShowLocation(Location);
}

void TFPdfDocumentView::GoForward() {
  SyncDocument();
  if (FForward.empty())
    return;
  FBack.push_back(CurrentLocation());
  const TLocation Location = FForward.back();
  FForward.pop_back();
  ShowLocation(Location);
}

} // namespace Velmont::FireMonkey::PDFium
