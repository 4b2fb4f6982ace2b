/*
 * Presents one page at a time: a black panel fills Parent, and a PDF view on it is sized and
 * centred by FitPage after each page change and each resize. Start binds the document and shows
 * the panel, Stop hides it and drops the document, and every move, from the mouse, the wheel or
 * KeyDown, goes through GoToPage, which ignores pages out of range. Escape only calls FOnLeave.
 */
#include "panels/overlays/Presentation.hpp"

#include "controls/FilledPanel.hpp"

#include <algorithm>
#include <cmath>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

namespace {

constexpr Fmx::TAlphaColor ScreenColor = 0xFF000000;

} // namespace

TPresentation::TPresentation(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent) {
  FScreen = new TFilledPanel(Owner, ScreenColor);
  FScreen->SetParent(Parent);
  FScreen->SetAlign(Fmx::TAlignLayout::Client);
  FScreen->SetVisible(false);
  // Owned by the screen: the view lives as long as the screen whose
  // resizing reaches it.
  FView = new TFPdfView(FScreen);
  FView->SetParent(FScreen);
  // The screen takes the mouse: a click anywhere goes on, even on a link.
  FView->SetHitTest(false);
  FView->SetCanFocus(false);
  FScreen->SetOnMouseDown(
      [this](Fmx::TObject*, Fmx::TMouseButton Button, Fmx::TShiftState, float, float) {
        if (Button == Fmx::mbLeft)
          GoToPage(FPage + 1);
        else if (Button == Fmx::mbRight)
          GoToPage(FPage - 1);
      });
  FScreen->SetOnMouseWheel([this](Fmx::TObject*, Fmx::TShiftState, int Delta, bool& Handled) {
    // The wheel is always consumed; turning it down (negative Delta) goes forward.
    Handled = true;
    if (Delta != 0)
      GoToPage(FPage + (Delta < 0 ? 1 : -1));
  });
  FScreen->SetOnResize([this](Fmx::TObject*) { FitPage(); });
}

Fmx::TControl* TPresentation::GetScreen() const { return FScreen; }

bool TPresentation::IsActive() const { return FScreen->GetVisible(); }

void TPresentation::Start(TFPdf& Pdf, int Page, TRotation Rotation) {
  FRotation = Rotation;
  FPageCount = std::max(Pdf.GetPageCount(), 0);
  // Reset so that GoToPage does not skip the requested page as the one already shown.
  FPage = 0;
  FView->SetActive(false);
  FView->SetPdf(&Pdf);
  FView->SetRotation(Rotation);
  // Shown first, since GoToPage does nothing while the screen is hidden.
  FScreen->SetVisible(true);
  // Page 0 becomes 1 and page 50 of 12 becomes 12; with no pages the clamp gives 1, which GoToPage
  // rejects, so no page loads.
  GoToPage(std::clamp(Page, 1, std::max(FPageCount, 1)));
}

void TPresentation::Stop() {
  FScreen->SetVisible(false);
  FView->SetActive(false);
  FView->SetPdf(nullptr);
  FPage = 0;
  FPageCount = 0;
}

void TPresentation::GoToPage(int Page) {
  if (!IsActive() || Page < 1 || Page > FPageCount || Page == FPage)
    return;
  // Set before loading, so a page that fails still counts as current and the next move goes on
  // from it.
  FPage = Page;
  try {
    FView->SetActive(false);
    FView->SetPageNumber(Page);
    FView->SetActive(true);
  } catch (const Fmx::Exception&) {
    // A page that cannot be loaded shows as black; the next one may.
    FView->SetActive(false);
  }
  FitPage();
}

void TPresentation::FitPage() {
  if (!FView->GetActive()) {
    FView->SetVisible(false);
    return;
  }
  double Width = FView->GetPageWidth();
  double Height = FView->GetPageHeight();
  // A quarter turn swaps the sides, so a 612 × 792 page is fitted as 792 × 612.
  if (FRotation == ro90 || FRotation == ro270)
    std::swap(Width, Height);
  // Example: a 1000 × 800 screen and a 600 × 800 page give Room min(1.67, 1) = 1, a 600 × 800 view
  // at (200, 0).
  const double Room = std::min(FScreen->GetWidth() / Width, FScreen->GetHeight() / Height);
  // A zero or invalid page size makes Room infinite or NaN, and the view is hidden then.
  if (!(Width > 0) || !(Height > 0) || !std::isfinite(Room) || !(Room > 0)) {
    FView->SetVisible(false);
    return;
  }
  // Whole units keep the page on whole pixels.
  const auto ShownWidth = static_cast<float>(std::floor(Width * Room));
  const auto ShownHeight = static_cast<float>(std::floor(Height * Room));
  FView->SetBounds(std::round((FScreen->GetWidth() - ShownWidth) / 2),
                   std::round((FScreen->GetHeight() - ShownHeight) / 2), ShownWidth, ShownHeight);
  FView->SetVisible(true);
}

bool TPresentation::KeyDown(uint16_t Key, Fmx::TShiftState Shift) {
  if (!IsActive())
    return false;
  switch (Key) {
  case Fmx::vkNext:
  case Fmx::vkRight:
  case Fmx::vkDown:
  case Fmx::vkReturn:
    GoToPage(FPage + 1);
    return true;
  case Fmx::vkSpace:
    GoToPage(FPage + (Shift.Contains(Fmx::ssShift) ? -1 : 1));
    return true;
  case Fmx::vkPrior:
  case Fmx::vkLeft:
  case Fmx::vkUp:
  case Fmx::vkBack:
    GoToPage(FPage - 1);
    return true;
  case Fmx::vkHome:
    GoToPage(1);
    return true;
  case Fmx::vkEnd:
    GoToPage(FPageCount);
    return true;
  case Fmx::vkEscape:
    // Leaving is up to the handler; the presentation stays active until Stop.
    if (FOnLeave)
      FOnLeave(this);
    return true;
  default:
    return false;
  }
}

} // namespace FpdfView
