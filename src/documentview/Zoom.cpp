// Zoom, fit modes, page gap and rotation: the pages are laid out anew at the
// new size, and the page point under the anchor stays where it was.
#include <Velmont/FireMonkey/PDFium/PdfDocumentView.hpp>

#include "documentview/Arranging.hpp"
#include "documentview/PageColumn.hpp"
#include "documentview/PageView.hpp"
#include "engine/Checks.hpp"

#include <algorithm>
#include <cmath>

namespace Velmont::FireMonkey::PDFium {

namespace {

// Turns a fit scale in units per point into a zoom percentage, the inverse of UnitsPerPoint. A
// scale of twice UnitsPerPointAt100 gives 200; the result is clamped between MinFitZoom and
// MaxZoom.
double ZoomOfScale(double Scale) {
  return std::clamp(Scale / Detail::UnitsPerPointAt100 * 100, Detail::MinFitZoom,
                    TFPdfDocumentView::MaxZoom);
}

} // namespace

// At 90 or 270 degrees a page's width and height trade places, so the column's fitting and layout
// take this flag.
bool TFPdfDocumentView::IsTurned() const { return FRotation == ro90 || FRotation == ro270; }

double TFPdfDocumentView::UnitsPerPoint() const { return FZoom / 100 * Detail::UnitsPerPointAt100; }

void TFPdfDocumentView::SetZoomMode(TZoomMode Value) {
  if (Value > zmFitPage)
    Detail::RaiseError(u"Incorrect zoom mode");
  // With no document, or while loading or designing, only the mode is stored; no zoom is computed
  // and nothing is laid out.
  if (IsLoadingOrDesigning() || !FDocument) {
    FZoomMode = Value;
    return;
  }
  ApplyZoom(FZoom, Value, std::nullopt);
}

void TFPdfDocumentView::SetZoom(double Value) {
  if (!std::isfinite(Value))
    Detail::RaiseError(u"Zoom must be a number");
  ApplyZoom(Value, zmCustom, std::nullopt);
}

void TFPdfDocumentView::SetZoomAt(double Value, Fmx::TPointF Anchor) {
  if (!std::isfinite(Value))
    Detail::RaiseError(u"Zoom must be a number");
  if (!std::isfinite(Anchor.X) || !std::isfinite(Anchor.Y))
    Detail::RaiseError(u"The zoom's anchor must be a point");
  ApplyZoom(Value, zmCustom, Anchor);
}

void TFPdfDocumentView::ZoomIn() { SetZoom(Detail::StepZoom(FZoom, true)); }

void TFPdfDocumentView::ZoomOut() { SetZoom(Detail::StepZoom(FZoom, false)); }

void TFPdfDocumentView::SetPageGap(float Value) {
  // Written negated so that NaN, which fails both comparisons, is rejected too.
  if (!(Value >= 0 && Value <= MaxPageGap))
    Detail::RaiseError(u"The page gap must be between 0 and 1000");
  if (Value == FPageGap)
    return;
  FPageGap = Value;
  if (!IsLoadingOrDesigning() && FDocument)
    ApplyZoom(FZoom, FZoomMode, std::nullopt);
}

void TFPdfDocumentView::SetRotation(TRotation Value) {
  if (Value > ro270)
    Detail::RaiseError(u"Incorrect rotation");
  if (Value == FRotation)
    return;
  FRotation = Value;
  for (const auto& [Index, View] : FViews)
    View->SetRotation(FRotation);
  if (IsLoadingOrDesigning() || !FDocument)
    return;
  // Kept before ApplyZoom, which moves the viewport and may change the current page; that page's
  // top is then shown.
  const int32_t Current = FPageNumber;
  ApplyZoom(FZoom, FZoomMode, std::nullopt);
  ShowPageTop(Current);
  SetCurrentPage(Current);
}

void TFPdfDocumentView::ApplyZoom(double Value, TZoomMode Mode,
                                  std::optional<Fmx::TPointF> Anchor) {
  // Kept so that OnZoomChange fires only when the zoom really changed.
  const double Before = FZoom;
  FZoomMode = Mode;
  // The fit modes ignore Value; with no pages the zoom stays as it was.
  double Zoom = FZoom;
  const bool HasPages = GetPageCount() > 0;
  switch (Mode) {
  case zmFitWidth:
    if (HasPages)
      Zoom = ZoomOfScale(FColumn->FitWidthScale(IsTurned(), GetWidth(), FPageGap));
    break;
  case zmFitPage:
    if (HasPages)
      Zoom = ZoomOfScale(FColumn->FitPageScale(std::max(FPageNumber - 1, 0), IsTurned(), GetWidth(),
                                               GetHeight(), FPageGap));
    break;
  case zmCustom:
    Zoom = std::clamp(Value, MinZoom, MaxZoom);
    break;
  }
  FZoom = Zoom;
  if (!HasPages || IsLoadingOrDesigning() || !FColumn->IsLaidOut()) {
    // Nothing on screen to keep in place.
    if (HasPages && !IsLoadingOrDesigning()) {
      ApplyLayout();
      ViewportChanged(false);
    }
  } else {
    // The anchor in the box's coordinates, and the page point under it.
    const Fmx::TPointF Local = Anchor.value_or(Fmx::TPointF{GetWidth() / 2, GetHeight() / 2});
    const Fmx::TPointF Viewport = GetViewportPosition();
    const Fmx::TPointF Content{Viewport.X + Local.X, Viewport.Y + Local.Y};
    const int32_t Index = FColumn->PageAtY(Content.Y);
    const Fmx::TRectF Old = FColumn->GetPage(Index);
    // The anchor's position as a fraction of its page survives the new layout. Page top 1000,
    // height 600, content Y 1300 gives FractionY 0.5; if the page then has top 2000 and height
    // 1200, the point lies at 2600, and the viewport moves to 2600 minus Local.Y.
    const double FractionX = (Content.X - Old.Left) / Old.Width();
    const double FractionY = (Content.Y - Old.Top) / Old.Height();
    ApplyLayout();
    if (Mode == zmFitPage) {
      // Fit page shows the current page from its top instead of keeping the anchor.
      ShowPageTop(FPageNumber);
    } else {
      const Fmx::TRectF New = FColumn->GetPage(Index);
      const double X = New.Left + FractionX * New.Width() - Local.X;
      const double Y = New.Top + FractionY * New.Height() - Local.Y;
      MoveViewport(static_cast<float>(X), static_cast<float>(Y));
    }
    ViewportChanged(Mode != zmFitPage);
  }
  // Told after the layout and the viewport are settled, so a handler sees the new state.
  if (FZoom != Before && FOnZoomChange && !IsLoadingOrDesigning())
    FOnZoomChange(this);
}

void TFPdfDocumentView::ApplyLayout() {
  const Detail::TArrangingScope Arranging(FArranging);
  FColumn->LayOut(UnitsPerPoint(), IsTurned(), GetWidth(), FPageGap);
  // The spacer spans the content, which makes the content that large.
  FSpacer->SetBounds(0, 0, FColumn->GetContentWidth(), FColumn->GetContentHeight());
  // Views that already exist move to their pages' new rectangles; views for pages newly in range
  // are placed when they are shown.
  for (const auto& [Index, View] : FViews) {
    const Fmx::TRectF& Rect = FColumn->GetPage(Index);
    View->SetBounds(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
  }
  FKnownViewport = GetViewportPosition();
}

void TFPdfDocumentView::Resize() {
  Fmx::TScrollBox::Resize();
  if (IsLoadingOrDesigning() || GetPageCount() == 0 || !FColumn->IsLaidOut())
    return;
  // Custom zoom keeps its value across a resize, while the fit modes compute a new zoom for the
  // new size.
  if (FZoomMode == zmCustom) {
    // The column stays centred in the new width; the scroll position stays.
    const Fmx::TPointF At = GetViewportPosition();
    ApplyLayout();
    MoveViewport(At.X, At.Y);
    ViewportChanged(false);
  } else {
    ApplyZoom(FZoom, FZoomMode, std::nullopt);
  }
}

} // namespace Velmont::FireMonkey::PDFium
