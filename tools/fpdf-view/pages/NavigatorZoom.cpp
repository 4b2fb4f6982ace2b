// Zoom and rotation: the views are laid out anew at the new size (they
// render at the screen's scale, so their size is the zoom), and the page
// point under the anchor stays where it was.
#include "pages/PageNavigator.hpp"

#include <algorithm>
#include <cmath>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

void TPageNavigator::SetZoom(float Zoom) { ApplyZoom(Zoom, TZoomMode::Custom, std::nullopt); }

void TPageNavigator::SetZoomAt(float Zoom, Fmx::TPointF Anchor) {
  ApplyZoom(Zoom, TZoomMode::Custom, Anchor);
}

void TPageNavigator::ZoomIn() { SetZoom(StepZoom(FZoom, true)); }

void TPageNavigator::ZoomOut() { SetZoom(StepZoom(FZoom, false)); }

void TPageNavigator::FitWidth() { ApplyZoom(FZoom, TZoomMode::FitWidth, std::nullopt); }

void TPageNavigator::FitPage() { ApplyZoom(FZoom, TZoomMode::FitPage, std::nullopt); }

void TPageNavigator::ApplyZoom(float Zoom, TZoomMode Mode, std::optional<Fmx::TPointF> Anchor) {
  FZoomMode = Mode;
  switch (Mode) {
  case TZoomMode::FitWidth:
    Zoom = FitWidthZoom(FPageSizes, IsTurned(), FBox.GetWidth());
    break;
  case TZoomMode::FitPage:
    Zoom = FitPageZoom(FPageSizes, std::max(FCurrentPage - 1, 0), IsTurned(), FBox.GetWidth(),
                       FBox.GetHeight());
    break;
  case TZoomMode::Custom:
    Zoom = ClampZoom(Zoom);
    break;
  }
  FZoom = Zoom;
  if (!FPdf) {
    Changed();
    return;
  }
  // A new document has no layout yet: nothing on screen to keep in place.
  if (FLayout.Pages.size() != FPageSizes.size() || FLayout.Pages.empty()) {
    ApplyLayout();
    ViewportChanged(true);
    return;
  }
  // The anchor in the box's coordinates, and the page point under it.
  const Fmx::TPointF Local = Anchor ? FBox.AbsoluteToLocal(*Anchor)
                                    : Fmx::TPointF{FBox.GetWidth() / 2, FBox.GetHeight() / 2};
  const Fmx::TPointF Viewport = FBox.GetViewportPosition();
  const Fmx::TPointF Content{Viewport.X + Local.X, Viewport.Y + Local.Y};
  const int Index = PageAtY(FLayout, Content.Y);
  const Fmx::TRectF Before = FLayout.Pages[static_cast<size_t>(Index)];
  const float FractionX = (Content.X - Before.Left) / Before.Width();
  const float FractionY = (Content.Y - Before.Top) / Before.Height();
  const int Current = FCurrentPage;

  ApplyLayout();
  if (Mode == TZoomMode::FitPage) {
    GoToPage(Current);
    return;
  }
  const Fmx::TRectF After = FLayout.Pages[static_cast<size_t>(Index)];
  const float X = After.Left + FractionX * After.Width() - Local.X;
  const float Y = After.Top + FractionY * After.Height() - Local.Y;
  if (std::isfinite(X) && std::isfinite(Y))
    SetViewport(X, Y);
  ViewportChanged(true);
}

void TPageNavigator::ViewportResized() {
  if (!FPdf)
    return;
  if (FZoomMode == TZoomMode::Custom) {
    // The column stays centred in the new width; the scroll position stays.
    const Fmx::TPointF At = FBox.GetViewportPosition();
    ApplyLayout();
    FBox.SetViewportPosition(At);
    ViewportChanged(false);
  } else {
    ApplyZoom(FZoom, FZoomMode, std::nullopt);
  }
}

void TPageNavigator::Rotate() {
  FRotation = static_cast<TRotation>((FRotation + 1) % 4);
  for (const auto& [Index, View] : FViews)
    View->SetRotation(FRotation);
  const int Current = FCurrentPage;
  ApplyZoom(FZoom, FZoomMode, std::nullopt);
  GoToPage(Current);
}

} // namespace FpdfView
