// The document view's binding to its document component, its published
// properties, and following the component's document as it opens and closes.
#include <Velmont/FireMonkey/PDFium/PdfDocumentView.hpp>

#include <Fmx/Forms.hpp>
#include <Fmx/StoredForms.hpp>

#include "documentview/Arranging.hpp"
#include "documentview/PageColumn.hpp"
#include "documentview/PageView.hpp"
#include "engine/Checks.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

namespace Velmont::FireMonkey::PDFium {

namespace {

const bool Registered = Fmx::RegisterClass<TFPdfDocumentView>("TFPdfDocumentView");

const std::vector<std::string> RotationNames = {"ro0", "ro90", "ro180", "ro270"};
const std::vector<std::string> ZoomModeNames = {"zmCustom", "zmFitWidth", "zmFitPage"};

std::vector<Detail::TPageSize> ReadPageSizes(TFPdf& Pdf) {
  std::vector<Detail::TPageSize> Sizes;
  const int32_t Count = std::max(Pdf.GetPageCount(), 0);
  Sizes.reserve(static_cast<size_t>(Count));
  for (int32_t Index = 0; Index < Count; ++Index) {
    // Read from the page tree without loading the page.
    FS_SIZEF Size{};
    if (FPDF_GetPageSizeByIndexF(Pdf.GetDocument(), Index, &Size))
      Sizes.push_back(Detail::SanePageSize(Size.width, Size.height));
    else
      Sizes.push_back({});
  }
  return Sizes;
}

} // namespace

TFPdfDocumentView::TFPdfDocumentView(Fmx::TComponent* Owner)
    : Fmx::TScrollBox(Owner), FColumn(std::make_unique<Detail::TPageColumn>()),
      FSpacer(std::make_unique<Fmx::TControl>(nullptr)),
      FRenderBudget(std::make_unique<Detail::TRenderBudget>()) {
  (void)Registered;
  const Detail::TArrangingScope Arranging(FArranging);
  // Paints nothing and lets the mouse through to the box, which has the
  // background.
  FSpacer->SetHitTest(false);
  FSpacer->SetBounds(0, 0, 0, 0);
  FSpacer->SetParent(this);
}

TFPdfDocumentView::~TFPdfDocumentView() {
  // Nothing is laid out any more while the children go.
  FArranging = true;
  DropViews(false);
  FSpacer.reset();
  if (FPdf)
    FPdf->RemoveFreeNotification(this);
}

void TFPdfDocumentView::PublishProperties(Fmx::TPropertyList& Properties) {
  Fmx::TScrollBox::PublishProperties(Properties);
  Properties.Color(
      "Color", [this] { return FColor; }, [this](Fmx::TAlphaColor V) { SetColor(V); },
      DefaultColor);
  Properties.Color(
      "PageColor", [this] { return FPageColor; }, [this](Fmx::TAlphaColor V) { SetPageColor(V); },
      Fmx::TAlphaColors::White);
  Properties.Float(
      "PageGap", [this] { return double{FPageGap}; },
      [this](double V) { SetPageGap(static_cast<float>(V)); }, double{DefaultPageGap});
  Properties.Component(
      "Pdf", [this] { return FPdf; },
      [this](Fmx::TComponent* V) { SetPdf(dynamic_cast<TFPdf*>(V)); });
  Properties.Integer(
      "RenderSlice", [this] { return int64_t{FRenderSlice}; },
      [this](int64_t V) {
        if (V < 0 || V > MaxRenderSlice)
          Detail::RaiseError(u"Render slice out of range: " + Fmx::IntToStr(V));
        SetRenderSlice(static_cast<int32_t>(V));
      },
      0);
  Properties.Enumeration(
      "Rotation", RotationNames, [this] { return int{FRotation}; },
      [this](int V) { SetRotation(static_cast<TRotation>(V)); }, ro0);
  // A fitted zoom follows the control's size: only a custom one is stored,
  // and reading one does not change the stored mode.
  Properties.Float(
      "Zoom", [this] { return FZoomMode == zmCustom ? FZoom : 100.0; },
      [this](double V) {
        if (IsLoadingOrDesigning())
          FZoom = std::isfinite(V) ? std::clamp(V, MinZoom, MaxZoom) : 100.0;
        else
          SetZoom(V);
      },
      100);
  Properties.Enumeration(
      "ZoomMode", ZoomModeNames, [this] { return int{FZoomMode}; },
      [this](int V) { SetZoomMode(static_cast<TZoomMode>(V)); }, zmFitWidth);
}

void TFPdfDocumentView::Loaded() {
  Fmx::TScrollBox::Loaded();
  SyncDocument();
}

void TFPdfDocumentView::Notification(Fmx::TComponent* AComponent, Fmx::TOperation Operation) {
  Fmx::TScrollBox::Notification(AComponent, Operation);
  if (Operation == Fmx::opRemove && AComponent != nullptr && AComponent == FPdf) {
    FPdf = nullptr;
    CloseDocument();
  }
}

bool TFPdfDocumentView::IsLoadingOrDesigning() const {
  const auto State = ComponentState();
  return State.Contains(Fmx::csLoading) || State.Contains(Fmx::csDesigning);
}

void TFPdfDocumentView::SetPdf(TFPdf* Value) {
  if (Value == FPdf)
    return;
  if (FPdf)
    FPdf->RemoveFreeNotification(this);
  CloseDocument();
  FPdf = Value;
  if (FPdf)
    FPdf->FreeNotification(this);
  SyncDocument();
}

bool TFPdfDocumentView::DocumentChanged() const {
  const FPDF_DOCUMENT Now = FPdf && FPdf->GetActive() ? FPdf->GetDocument() : nullptr;
  if (Now != FDocument)
    return true;
  // Closing and opening again may give the same handle; the pages the views
  // had loaded were closed with the old document.
  return std::any_of(FViews.begin(), FViews.end(), [](const auto& Entry) {
    return Entry.second->GetMeantLoaded() && !Entry.second->GetActive();
  });
}

void TFPdfDocumentView::SyncDocument() {
  if (IsLoadingOrDesigning() || !DocumentChanged())
    return;
  if (FPdf && FPdf->GetActive())
    OpenDocument();
  else
    CloseDocument();
}

void TFPdfDocumentView::Reload() {
  if (IsLoadingOrDesigning())
    return;
  if (!FPdf || !FPdf->GetActive()) {
    CloseDocument();
    return;
  }
  const TLocation Here = CurrentLocation();
  const int32_t Current = FPageNumber;
  const std::vector<TLocation> Back = FBack;
  const std::vector<TLocation> Forward = FForward;
  OpenDocument();
  // The history stays with the same document.
  FBack = Back;
  FForward = Forward;
  if (Current > 1 && GetPageCount() > 0) {
    ShowLocation(Here);
    SetCurrentPage(std::min(Current, GetPageCount()));
  }
}

void TFPdfDocumentView::OpenDocument() {
  DropViews(true);
  FBack.clear();
  FForward.clear();
  FDocument = FPdf->GetDocument();
  FColumn->SetSizes(ReadPageSizes(*FPdf));
  MoveViewport(0, 0);
  // The first page is the one a fit-page layout fits.
  FPageNumber = GetPageCount() > 0 ? 1 : 0;
  ApplyZoom(FZoom, FZoomMode, std::nullopt);
  ShowPageTop(FPageNumber);
  if (FOnPageChange)
    FOnPageChange(this);
}

void TFPdfDocumentView::CloseDocument() {
  const bool HadPages = FPageNumber != 0;
  DropViews(FPdf != nullptr);
  FDocument = nullptr;
  FColumn->SetSizes({});
  FBack.clear();
  FForward.clear();
  {
    const Detail::TArrangingScope Arranging(FArranging);
    FSpacer->SetBounds(0, 0, 0, 0);
    SetViewportPosition({0, 0});
    FKnownViewport = GetViewportPosition();
  }
  FPageNumber = 0;
  if (HadPages && FOnPageChange)
    FOnPageChange(this);
}

int32_t TFPdfDocumentView::GetPageCount() const { return FColumn->GetCount(); }

Fmx::TRectF TFPdfDocumentView::GetPageRect(int32_t PageNumber) const {
  if (PageNumber < 1 || PageNumber > GetPageCount() || !FColumn->IsLaidOut())
    return {};
  return FColumn->GetPage(PageNumber - 1);
}

void TFPdfDocumentView::SetColor(Fmx::TAlphaColor Value) {
  if (Value == FColor)
    return;
  FColor = Value;
  Repaint();
}

void TFPdfDocumentView::Paint() {
  // A document opened or closed since the last look shows now.
  SyncDocument();
  // The page views paint after the control: they render within this.
  FRenderBudget->Start(FRenderSlice > 0
                           ? Detail::TRenderClock::now() + std::chrono::milliseconds(FRenderSlice)
                           : Detail::TRenderClock::time_point::max());
  Fmx::TCanvas* Canvas = GetCanvas();
  if (!Canvas)
    return;
  Canvas->GetFill()->SetKind(Fmx::TBrushKind::Solid);
  Canvas->GetFill()->SetColor(FColor);
  Canvas->FillRect(GetLocalRect(), 0, 0, Fmx::AllCorners, GetAbsoluteOpacity());
}

} // namespace Velmont::FireMonkey::PDFium
