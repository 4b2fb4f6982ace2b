// TFPdfDocumentView: a scroll box that shows every page of a bound TFPdf one
// under the other, each at its own proportions, with a history of jumps.
// Only the pages near the viewport have a TFPdfView (with its page loaded);
// the others are known by their size alone, so that a document of thousands
// of pages costs no more than a short one.
#pragma once

#include <Velmont/FireMonkey/PDFium/Pdf.hpp>
#include <Velmont/FireMonkey/PDFium/PdfView.hpp>
#include <Velmont/FireMonkey/PDFium/Types.hpp>

#include <Fmx/Canvas.hpp>
#include <Fmx/Layouts.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Velmont::FireMonkey::PDFium {

namespace Detail {
class TPageColumn;
class TPageView;
struct TRenderBudget;
} // namespace Detail

// Raised after a page view has drawn its page, with the canvas in the view's
// coordinates: the place to paint highlights over page PageNumber (1-based).
using TPdfPagePaintEvent = std::function<void(Fmx::TObject* Sender, TFPdfView* View,
                                              int32_t PageNumber, Fmx::TCanvas* Canvas)>;
// Page PageNumber (1-based) could not be loaded; it shows as a blank sheet.
using TPdfPageErrorEvent = std::function<void(Fmx::TObject* Sender, int32_t PageNumber,
                                              const Fmx::UnicodeString& Message)>;
// A new page view, told once before it shows its first page.
using TPdfPageViewEvent = std::function<void(Fmx::TObject* Sender, TFPdfView* View)>;

class TFPdfDocumentView : public Fmx::TScrollBox {
public:
  // Zoom is in percent: at 100 % a point (1/72 inch) is 96/72 logical units,
  // the page's physical size on a 96-dpi screen; logical units already carry
  // the screen scale, so on a scaled screen that is 96/72 x scale device
  // pixels. Zoom, ZoomIn and ZoomOut keep within MinZoom .. MaxZoom; the fit
  // modes keep below MaxZoom and go as low as it takes to show any page whole.
  static constexpr double MinZoom = 1;
  static constexpr double MaxZoom = 6400;
  static constexpr float DefaultPageGap = 12;
  // Page gaps above this many logical units are refused.
  static constexpr float MaxPageGap = 1000;
  static constexpr Fmx::TAlphaColor DefaultColor = Fmx::TAlphaColors::Gray;
  // How many jumps back the history reaches.
  static constexpr size_t MaxHistory = 100;

  explicit TFPdfDocumentView(Fmx::TComponent* Owner);
  ~TFPdfDocumentView() override;

  std::string ClassName() const override { return "TFPdfDocumentView"; }
  void Loaded() override;
  void Notification(Fmx::TComponent* AComponent, Fmx::TOperation Operation) override;
  // Color, PageColor, PageGap, Pdf, RenderSlice, Rotation, Zoom, ZoomMode,
  // and the control's own.
  void PublishProperties(Fmx::TPropertyList& Properties) override;

  // The pages of Pdf show from the first one once it is active; nullptr
  // shows none. The control follows the component opening and closing its
  // document (looked at when it paints); call Reload after pages were added,
  // removed or resized.
  TFPdf* GetPdf() const { return FPdf; }
  void SetPdf(TFPdf* Value);
  // Reads the page sizes again and lays the pages out anew, staying on the
  // current page when it still exists.
  void Reload();

  TZoomMode GetZoomMode() const { return FZoomMode; }
  // A fit mode holds across resizes; zmCustom keeps the zoom.
  void SetZoomMode(TZoomMode Value);
  // The zoom in effect, also the one a fit mode computed.
  double GetZoom() const { return FZoom; }
  // Clamped to MinZoom .. MaxZoom; switches to zmCustom. Keeps the page point
  // at the viewport's centre in place; SetZoomAt keeps the one under Anchor
  // (the control's local coordinates). NaN and infinities raise EPdfError.
  void SetZoom(double Value);
  void SetZoomAt(double Value, Fmx::TPointF Anchor);
  // The next zoom step above or below the zoom in effect.
  void ZoomIn();
  void ZoomOut();
  float GetPageGap() const { return FPageGap; }
  // Logical units around each page; 0 .. MaxPageGap, else EPdfError.
  void SetPageGap(float Value);
  // Turns the display of every page, staying on the current page.
  TRotation GetRotation() const { return FRotation; }
  void SetRotation(TRotation Value);
  // The background around the pages.
  Fmx::TAlphaColor GetColor() const { return FColor; }
  void SetColor(Fmx::TAlphaColor Value);

  // How pages are drawn: the sheet's colour under the page (white by
  // default), the engine's render options (annotations drawn by default),
  // and a forced colour scheme for paths and text (none by default; a night
  // mode gives light colours on a dark sheet).
  Fmx::TAlphaColor GetPageColor() const { return FPageColor; }
  void SetPageColor(Fmx::TAlphaColor Value);
  TRenderOptions GetOptions() const { return FOptions; }
  void SetOptions(TRenderOptions Value);
  const std::optional<TPdfColorScheme>& GetColorScheme() const { return FColorScheme; }
  void SetColorScheme(const std::optional<TPdfColorScheme>& Value);
  // Milliseconds of rendering one paint may spend; what is left of the pages
  // in view then renders in the next paints (the control asks for them),
  // showing as blank sheets meanwhile, so that a window handles its input
  // between them even while a heavy page renders. 0, the default, renders
  // everything in view within the paint, as a headless painter needs.
  int32_t GetRenderSlice() const { return FRenderSlice; }
  // 0 .. MaxRenderSlice, else EPdfError.
  void SetRenderSlice(int32_t Milliseconds);
  static constexpr int32_t MaxRenderSlice = 10000;
  static constexpr TRenderOptions DefaultOptions = TRenderOptions{reAnnotations};

  // Pages are 1-based. The page count of the laid-out document, 0 without.
  int32_t GetPageCount() const;
  // The current page: the one that fills most of the viewport, or the one
  // last gone to until the viewport moves; 0 without pages.
  int32_t GetPageNumber() const { return FPageNumber; }
  // Scrolls page PageNumber's top into view and makes it current; a number
  // out of range is ignored. A jump: the history records where it left.
  void GoToPage(int32_t PageNumber);
  // Scrolls page PageNumber's point (X, Y) (page points, as links and outline
  // items give it) to the top of the viewport, sideways only when X is out of
  // view; a NaN coordinate leaves that direction at the page's top (Y) or
  // where it is (X). A jump, like GoToPage.
  void GoToDestination(int32_t PageNumber, double X, double Y);
  bool GetCanGoBack() const { return !FBack.empty(); }
  bool GetCanGoForward() const { return !FForward.empty(); }
  // Returns to where the last jump left, or undoes GoBack.
  void GoBack();
  void GoForward();

  // The view that shows page PageNumber; nullptr for a page far from the
  // viewport, which has none. A view shows other pages once its own moved
  // away: keep no pointer past the next scroll.
  TFPdfView* GetPageView(int32_t PageNumber) const;
  // Page PageNumber's rectangle in content coordinates; empty for no page.
  Fmx::TRectF GetPageRect(int32_t PageNumber) const;

  const TNotifyEvent& GetOnPageChange() const { return FOnPageChange; }
  void SetOnPageChange(TNotifyEvent Handler) { FOnPageChange = std::move(Handler); }
  // After the zoom in effect changed, also by a fit mode following a resize.
  const TNotifyEvent& GetOnZoomChange() const { return FOnZoomChange; }
  void SetOnZoomChange(TNotifyEvent Handler) { FOnZoomChange = std::move(Handler); }
  const TPdfPagePaintEvent& GetOnPaintPage() const { return FOnPaintPage; }
  void SetOnPaintPage(TPdfPagePaintEvent Handler) { FOnPaintPage = std::move(Handler); }
  // Without a handler a page that fails to load stays blank and says nothing.
  const TPdfPageErrorEvent& GetOnPageError() const { return FOnPageError; }
  void SetOnPageError(TPdfPageErrorEvent Handler) { FOnPageError = std::move(Handler); }
  // For wiring a view's input; its OnPaint belongs to the control (use
  // OnPaintPage).
  const TPdfPageViewEvent& GetOnViewCreated() const { return FOnViewCreated; }
  void SetOnViewCreated(TPdfPageViewEvent Handler) { FOnViewCreated = std::move(Handler); }

protected:
  void Paint() override;
  void Resize() override;
  // The content moved under the viewport (the wheel, a scroll bar, code).
  void ChildChanged(Fmx::TControl* Child) override;

private:
  // Where the reader was, independent of the zoom: the current page, and
  // the page at the viewport's top-left corner with the fractions of it
  // there.
  struct TLocation {
    int32_t PageNumber = 0;
    int32_t TopPage = 0;
    double FractionX = 0;
    double FractionY = 0;
  };

  bool IsLoadingOrDesigning() const;
  // The document as the control laid it out is no longer the component's.
  bool DocumentChanged() const;
  // Opens or closes the layout when the component's document did.
  void SyncDocument();
  // Reads the pages of the bound component, from the first page.
  void OpenDocument();
  void CloseDocument();
  bool IsTurned() const;
  double UnitsPerPoint() const;
  // Lays the pages out at the zoom in effect and places the views.
  void ApplyLayout();
  // Computes the zoom of a fit mode, lays out and keeps the point under
  // Anchor (local coordinates) in place.
  void ApplyZoom(double Value, TZoomMode Mode, std::optional<Fmx::TPointF> Anchor);
  void SetZoomValue(double Value);
  // Moves the viewport without taking it for the reader's own scrolling.
  void MoveViewport(float X, float Y);
  Fmx::TRectF GetViewportRect() const;
  // After the viewport moved: the views near it and, when FollowScroll, the
  // current page from what fills it.
  void ViewportChanged(bool FollowScroll);
  void SetCurrentPage(int32_t PageNumber);
  // Gives each page near the viewport a view with its page loaded.
  void UpdateViews();
  bool ShowPageTop(int32_t PageNumber);
  TLocation CurrentLocation() const;
  void ShowLocation(const TLocation& Location);
  void RecordJump();

  // Views (Views.cpp).
  using TPageFailures = std::vector<std::pair<int32_t, Fmx::UnicodeString>>;
  bool RetireView(Detail::TPageView& View, TPageFailures& Failures);
  void ShowView(int32_t Index, TPageFailures& Failures);
  std::unique_ptr<Detail::TPageView> TakeSpareView();
  // CommitFocus first hands what a focused form field holds to the document.
  void DropViews(bool CommitFocus);
  void ReportFailures(const TPageFailures& Failures);
  // The page colour, options and colour scheme onto a page view (Rendering.cpp).
  void ApplyRenderSettings(Detail::TPageView& View) const;
  void ApplyRenderSettings();

  TFPdf* FPdf = nullptr;
  // What the layout was made from: the component's document handle.
  FPDF_DOCUMENT FDocument = nullptr;
  std::unique_ptr<Detail::TPageColumn> FColumn;
  // The views of the pages near the viewport by 0-based index, and hidden
  // views waiting for a page.
  std::map<int32_t, std::unique_ptr<Detail::TPageView>> FViews;
  std::vector<std::unique_ptr<Detail::TPageView>> FSpareViews;
  // Spans the content, so that the scroll box knows its size.
  std::unique_ptr<Fmx::TControl> FSpacer;
  TZoomMode FZoomMode = zmFitWidth;
  double FZoom = 100;
  float FPageGap = DefaultPageGap;
  TRotation FRotation = ro0;
  Fmx::TAlphaColor FColor = DefaultColor;
  Fmx::TAlphaColor FPageColor = Fmx::TAlphaColors::White;
  TRenderOptions FOptions = DefaultOptions;
  std::optional<TPdfColorScheme> FColorScheme;
  int32_t FRenderSlice = 0;
  // The share of time of the paint under way, which the page views consult.
  std::unique_ptr<Detail::TRenderBudget> FRenderBudget;
  int32_t FPageNumber = 0;
  std::vector<TLocation> FBack;
  std::vector<TLocation> FForward;
  // The viewport as the control last placed or saw it.
  Fmx::TPointF FKnownViewport;
  // While the control moves its own children and content.
  bool FArranging = false;
  TNotifyEvent FOnPageChange;
  TNotifyEvent FOnZoomChange;
  TPdfPagePaintEvent FOnPaintPage;
  TPdfPageErrorEvent FOnPageError;
  TPdfPageViewEvent FOnViewCreated;
};

} // namespace Velmont::FireMonkey::PDFium
