// The pages of one document in a continuous column inside a scroll box: the
// layout of every page for the zoom and the rotation, and page views, with
// their pages loaded, only for the pages near the viewport; which page is
// being read, and going to pages and page points. It knows the unit and the
// framework only, so that it can become a multi-page view control of the
// library.
#pragma once

#include "pages/PageLayout.hpp"
#include "pages/PageView.hpp"

#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include <Fmx/Layouts.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace FpdfView {

enum class TZoomMode : uint8_t { Custom, FitWidth, FitPage };

// Page (1-based) could not be loaded, for the reason Message.
using TPageErrorEvent =
    std::function<void(Fmx::TObject* Sender, int Page, const Fmx::UnicodeString& Message)>;
using TPageViewEvent = std::function<void(Fmx::TObject* Sender, TPageView& View)>;

class TPageNavigator : public Fmx::TObject {
public:
  // The views go into Box, which must outlive the navigator.
  explicit TPageNavigator(Fmx::TScrollBox& Box);
  ~TPageNavigator() override;
  TPageNavigator(const TPageNavigator&) = delete;
  TPageNavigator& operator=(const TPageNavigator&) = delete;

  // Shows the pages of Pdf (nullptr: none) from the first one, in the current
  // zoom mode and rotation. The views use Pdf until the next call: set
  // nullptr before Pdf goes.
  void SetPdf(Velmont::FireMonkey::PDFium::TFPdf* Pdf);
  Velmont::FireMonkey::PDFium::TFPdf* GetPdf() const { return FPdf; }

  // Pages are 1-based, views and layout rectangles 0-based.
  int GetPageCount() const { return static_cast<int>(FPageSizes.size()); }
  // The page being read: the one at a third of the viewport's height, or the
  // one last gone to; 0 without pages.
  int GetCurrentPage() const { return FCurrentPage; }
  // The view showing page Index; nullptr for a page far from the viewport,
  // which has none. A view shows another page once its own moves away.
  TPageView* GetPageView(int Index) const;
  const TPageLayout& GetLayout() const { return FLayout; }
  // Behind the pages and as large as the content: the grey around them.
  Fmx::TControl* GetBackground() const { return FBackground.get(); }

  void GoToPage(int Page);
  // Scrolls page Page's point (PageX, PageY) (points) to the upper part of
  // the viewport.
  void GoToPagePoint(int Page, double PageX, double PageY);
  // The end of the last page; it becomes the current page.
  void GoToEnd();
  void ScrollTo(float X, float Y);
  void ScrollBy(float DX, float DY);
  Fmx::TPointF GetViewportPosition() const { return FBox.GetViewportPosition(); }
  // The part of the content in view, in content coordinates.
  Fmx::TRectF GetViewportRect() const;
  // The box moved its viewport itself (the wheel, a scroll bar), or changed
  // size.
  void ViewportScrolled();
  void ViewportResized();

  // Zoom: 1 is one logical unit per point.
  float GetZoom() const { return FZoom; }
  TZoomMode GetZoomMode() const { return FZoomMode; }
  // Keeps the page point under Anchor (form coordinates) in place; without
  // one, the viewport's centre.
  void SetZoom(float Zoom);
  void SetZoomAt(float Zoom, Fmx::TPointF Anchor);
  void ZoomIn();
  void ZoomOut();
  void FitWidth();
  void FitPage();
  // Turns the display by a further 90 degrees, staying on the current page.
  void Rotate();
  Velmont::FireMonkey::PDFium::TRotation GetRotation() const { return FRotation; }

  // 1-based pages whose view painted since the last reset, and those whose
  // view holds its page loaded now.
  void ResetPaintCounts();
  std::vector<int> GetPaintedPages() const;
  std::vector<int> GetLoadedPages() const;

  // After the viewport, the current page, the zoom or the pages changed.
  void SetOnChange(Fmx::TNotifyEvent Handler) { FOnChange = std::move(Handler); }
  void SetOnPageError(TPageErrorEvent Handler) { FOnPageError = std::move(Handler); }
  // For each new view, once, before it shows its first page: where its
  // input and painting are connected. The view then serves other pages too.
  void SetOnViewCreated(TPageViewEvent Handler) { FOnViewCreated = std::move(Handler); }

private:
  bool IsTurned() const;
  void ApplyLayout();
  void ApplyZoom(float Zoom, TZoomMode Mode, std::optional<Fmx::TPointF> Anchor);
  // Shows the views near the viewport and, when FollowScroll, takes the
  // current page from it; then tells.
  void ViewportChanged(bool FollowScroll);
  // Gives each page near the viewport a view with its page loaded, taking
  // the views of the pages that moved away.
  void UpdateViews();
  // The first and last page index within a screen of the viewport; Last <
  // First when there is none.
  std::pair<int, int> NearPages() const;
  // Pages (1-based) that could not be loaded or closed, and why: told once
  // the views are in place, as a handler may change the layout and so
  // come back here.
  using TPageFailures = std::vector<std::pair<int, Fmx::UnicodeString>>;
  // Unloads the view and keeps it for another page; false when its page
  // cannot close now (the engine is working on it).
  bool RetireView(TPageView& View, TPageFailures& Failures);
  // Shows page Index in a spare view, or a new one, and loads it.
  void ShowView(int Index, TPageFailures& Failures);
  std::unique_ptr<TPageView> TakeSpareView();
  void SetViewport(float X, float Y);
  // Moves the viewport to page Page's top; false for no such page.
  bool ShowPageTop(int Page);
  void Changed();

  Fmx::TScrollBox& FBox;
  std::unique_ptr<Fmx::TControl> FBackground;
  Velmont::FireMonkey::PDFium::TFPdf* FPdf = nullptr;
  // The views of the pages near the viewport by page index, and hidden
  // views waiting for a page.
  std::map<int, std::unique_ptr<TPageView>> FViews;
  std::vector<std::unique_ptr<TPageView>> FSpareViews;
  // 1-based pages painted since the last reset by views that show another
  // page now.
  std::vector<int> FPaintedPages;
  std::vector<TPageSize> FPageSizes;
  TPageLayout FLayout;
  float FZoom = 1;
  TZoomMode FZoomMode = TZoomMode::FitWidth;
  Velmont::FireMonkey::PDFium::TRotation FRotation = Velmont::FireMonkey::PDFium::ro0;
  int FCurrentPage = 0;
  Fmx::TNotifyEvent FOnChange;
  TPageErrorEvent FOnPageError;
  TPageViewEvent FOnViewCreated;
};

} // namespace FpdfView
