// Zoom and rotation: the views are laid out anew at the new size (they
// render at the screen's scale, so their size is the zoom), and the page
// point under the anchor stays where it was.
#include "ViewerForm.hpp"

#include "PageView.hpp"
#include "Widgets.hpp"

#include <cmath>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

void TViewerForm::SetZoom(float Zoom) { ApplyZoom(Zoom, TZoomMode::Custom, {}, false); }

void TViewerForm::SetZoomAt(float Zoom, Fmx::TPointF Anchor) {
  ApplyZoom(Zoom, TZoomMode::Custom, Anchor, true);
}

void TViewerForm::ZoomIn() { SetZoom(StepZoom(FZoom, true)); }

void TViewerForm::ZoomOut() { SetZoom(StepZoom(FZoom, false)); }

void TViewerForm::FitWidth() { ApplyZoom(FZoom, TZoomMode::FitWidth, {}, false); }

void TViewerForm::FitPage() { ApplyZoom(FZoom, TZoomMode::FitPage, {}, false); }

void TViewerForm::ApplyZoom(float Zoom, TZoomMode Mode, Fmx::TPointF Anchor, bool HasAnchor) {
  FZoomMode = Mode;
  const bool Turned = FRotation == ro90 || FRotation == ro270;
  switch (Mode) {
  case TZoomMode::FitWidth:
    Zoom = FitWidthZoom(FPageSizes, Turned, FBox->GetWidth());
    break;
  case TZoomMode::FitPage:
    Zoom = FitPageZoom(FPageSizes, std::max(FCurrentPage - 1, 0), Turned, FBox->GetWidth(),
                       FBox->GetHeight());
    break;
  case TZoomMode::Custom:
    Zoom = ClampZoom(Zoom);
    break;
  }
  FZoom = Zoom;
  FZoomLabel->SetText(Fmx::FromUtf8(std::to_string(static_cast<int>(std::lround(FZoom * 100)))) +
                      u"%");
  if (!FPdf) {
    UpdateStatus();
    return;
  }
  // A new document has no layout yet: nothing on screen to keep in place.
  if (FLayout.Pages.size() != FViews.size() || FLayout.Pages.empty()) {
    ApplyLayout();
    ViewportChanged(true);
    return;
  }
  // The anchor in the box's coordinates, and the page point under it.
  const Fmx::TPointF Local = HasAnchor ? FBox->AbsoluteToLocal(Anchor)
                                       : Fmx::TPointF{FBox->GetWidth() / 2, FBox->GetHeight() / 2};
  const Fmx::TPointF Viewport = FBox->GetViewportPosition();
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
    FBox->SetViewportPosition({std::round(X), std::round(Y)});
  ViewportChanged(true);
}

void TViewerForm::Rotate() {
  FRotation = static_cast<TRotation>((FRotation + 1) % 4);
  for (const auto& View : FViews)
    View->SetRotation(FRotation);
  const int Current = FCurrentPage;
  ApplyZoom(FZoom, FZoomMode, {}, false);
  GoToPage(Current);
}

} // namespace FpdfView
