// The view's binding to its document component and the life of its own page.
#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include <Fmx/Platform.hpp>
#include <Fmx/StoredForms.hpp>

#include "engine/Checks.hpp"
#include "engine/Shared.hpp"
#include "page/PageText.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace Velmont::FireMonkey::PDFium {

namespace {

const bool Registered = Fmx::RegisterClass<TFPdfView>("TFPdfView");

const char16_t* const PageInUse = u"Cannot close the page while the engine is working on it";

const std::vector<std::string> RotationNames = {"ro0", "ro90", "ro180", "ro270"};
const std::vector<std::string> RenderOptionNames = {
    "reAnnotations",      "reLcd",           "reNoNativeText", "reGrayscale", "reDebugInfo",
    "reNoCatchException", "reLimitCache",    "reHalftone",     "rePrinting",  "reReverseByteOrder",
    "reNoSmoothText",     "reNoSmoothImage", "reNoSmoothPath"};

} // namespace

TFPdfView::TFPdfView(Fmx::TComponent* Owner) : Fmx::TControl(Owner) {
  (void)Registered;
  SetCanFocus(true);
  SetOptions(TRenderOptions{reLcd});
  if (auto* Screen =
          Fmx::TPlatformServices::Current().SupportsPlatformService<Fmx::IFMXScreenService>())
    FScale = Screen->GetScreenScale();
}

TFPdfView::~TFPdfView() {
  ClosePage();
  FActive = false;
  // Never leave a destroyed view in the document component's list.
  if (FPdf) {
    // What a handler threw while the page closed has no caller left to reach.
    (void)FPdf->TakeCallbackError();
    LeavePdf();
    FPdf = nullptr;
  }
}

void TFPdfView::PublishProperties(Fmx::TPropertyList& Properties) {
  Fmx::TControl::PublishProperties(Properties);
  // A constant: forms that hold it are read, but it is never written.
  Properties
      .String(
          "About", [this] { return GetAbout(); },
          [this](const Fmx::UnicodeString& V) { SetAbout(V); }, u"")
      .NeverStored();
  Properties.Boolean(
      "Active", [this] { return GetActive(); }, [this](bool V) { SetActive(V); }, false);
  Properties.Color(
      "Color", [this] { return FColor; }, [this](Fmx::TAlphaColor V) { SetColor(V); },
      Fmx::TAlphaColors::White);
  Properties.SetOf(
      "Options", RenderOptionNames, [this] { return uint64_t{FOptions.ToInt()}; },
      [this](uint64_t V) { SetOptions(TRenderOptions::FromInt(static_cast<uint16_t>(V))); },
      TRenderOptions{reLcd}.ToInt());
  Properties.Integer(
      "PageNumber", [this] { return FPageNumber; },
      [this](int64_t V) { SetPageNumber(static_cast<int32_t>(V)); }, 1);
  Properties.Component(
      "Pdf", [this] { return FPdf; },
      [this](Fmx::TComponent* V) { SetPdf(dynamic_cast<TFPdf*>(V)); });
  Properties.Enumeration(
      "Rotation", RotationNames, [this] { return int{FRotation}; },
      [this](int V) { SetRotation(static_cast<TRotation>(V)); }, ro0);
}

void TFPdfView::Loaded() {
  Fmx::TControl::Loaded();
  SetActive(FActive);
}

void TFPdfView::Notification(Fmx::TComponent* AComponent, Fmx::TOperation Operation) {
  Fmx::TControl::Notification(AComponent, Operation);
  if (Operation == Fmx::opRemove && AComponent != nullptr && AComponent == FPdf) {
    // The component closed this view's page before it went; there is nothing
    // left to report to.
    ClosePage();
    FActive = false;
    LeavePdf();
    FPdf = nullptr;
  }
}

// Leaves the component's view list, unless the component is being destroyed
// and has released it already.
void TFPdfView::LeavePdf() {
  if (FPdf->DetachView(*this))
    FPdf->RemoveFreeNotification(this);
}

void TFPdfView::SetPdf(TFPdf* Value) {
  if (!IsDesigning() && !IsLoading())
    CheckInactive();
  if (Value == FPdf)
    return;
  if (FPdf)
    LeavePdf();
  FPdf = Value;
  if (FPdf) {
    FPdf->AttachView(*this);
    FPdf->FreeNotification(this);
  }
}

bool TFPdfView::GetActive() { return IsDesigning() ? FActive : FPage != nullptr; }

void TFPdfView::SetActive(bool Value) {
  if (GetActive() == Value || IsDesigning() || IsLoading()) {
    FActive = Value;
    return;
  }
  if (Value) {
    if (!FPdf) {
      FActive = true;
      return;
    }
    // The component re-applies the stored value once it has been loaded.
    if (FPdf->IsLoading())
      return;
    FPdf->SetActive(true);
    Check(FPageNumber != 0, u"Incorrect page number");
    ReloadPage();
  } else {
    UnloadPage();
    FActive = false;
    // The page is closed whatever a handler threw meanwhile.
    if (FPdf)
      FPdf->RethrowCallbackError();
  }
  FActive = Value;
}

void TFPdfView::SetPageNumber(int32_t Value) {
  if (Value == FPageNumber)
    return;
  const bool Reload = FPdf && FPdf->GetActive() && !IsDesigning() && !IsLoading();
  // A page that cannot close now keeps its number.
  if (Reload && FPage)
    FPdf->CheckNoFormCall(PageInUse);
  FPageNumber = Value;
  if (Reload)
    ReloadPage();
}

void TFPdfView::SetOptions(TRenderOptions Value) {
  if (Value == FOptions)
    return;
  FOptions = Value;
  Repaint();
}

void TFPdfView::SetRotation(TRotation Value) {
  if (Value == FRotation)
    return;
  FRotation = Value;
  Repaint();
}

Fmx::UnicodeString TFPdfView::GetAbout() const { return Detail::AboutText; }

void TFPdfView::SetAbout(const Fmx::UnicodeString&) {}

FPDF_FORMHANDLE TFPdfView::GetFormHandle() const { return FPdf ? FPdf->GetFormHandle() : nullptr; }

void TFPdfView::CheckActive() {
  if (!IsDesigning())
    Detail::CheckComponentActive(GetActive(), GetName());
}

void TFPdfView::CheckInactive() {
  if (!IsDesigning())
    Detail::CheckComponentInactive(GetActive(), GetName());
}

void TFPdfView::CheckFindActive() {
  CheckActive();
  if (!FFind)
    Detail::RaiseError(u"Uninitialized search");
}

void TFPdfView::ReloadPage() {
  UnloadPage();
  if (!FPdf)
    Detail::RaiseError(u"Pdf property not set");
  FPdf->CheckActive();
  if (FPageNumber != 0) {
    FPage = FPDF_LoadPage(FPdf->GetDocument(), Detail::EngineIndex(FPageNumber));
    // Also what a handler threw while the old page closed surfaces here.
    FPdf->RethrowCallbackError();
    if (!FPage)
      Detail::RaiseCannotOpenPage(FPageNumber);
    if (FPDF_FORMHANDLE Form = GetFormHandle()) {
      {
        const TFPdf::TFormCall Call(FPdf);
        FORM_OnAfterLoadPage(FPage, Form);
        FORM_DoPageAAction(FPage, Form, FPDFPAGE_AACTION_OPEN);
      }
      FPdf->RethrowCallbackError();
    }
  }
  if (FOnPageChange)
    FOnPageChange(this);
  else
    Repaint();
}

void TFPdfView::CloseWithDocument() {
  ClosePage();
  FActive = false;
}

bool TFPdfView::RepaintIfShowing(FPDF_PAGE Page, const TPdfRectangle& Area) {
  if (FPage != Page)
    return false;
  // The engine's rectangles reach a little past a caret or a field's
  // border: one unit more on each side covers what it draws.
  constexpr double Margin = 1;
  const double Limit = std::numeric_limits<float>::max() / 2;
  const bool Usable = std::isfinite(Area.Left) && std::isfinite(Area.Top) &&
                      std::isfinite(Area.Right) && std::isfinite(Area.Bottom) &&
                      std::max({std::fabs(Area.Left), std::fabs(Area.Top), std::fabs(Area.Right),
                                std::fabs(Area.Bottom)}) < Limit;
  if (!Usable) {
    Repaint();
    return true;
  }
  const Fmx::TRect Device = PageToDevice(Area);
  const auto Low = [](int32_t A, int32_t B) { return static_cast<float>(std::min(A, B) - Margin); };
  const auto High = [](int32_t A, int32_t B) {
    return static_cast<float>(std::max(A, B) + Margin);
  };
  const Fmx::TRectF Local{Low(Device.Left, Device.Right), Low(Device.Top, Device.Bottom),
                          High(Device.Left, Device.Right), High(Device.Top, Device.Bottom)};
  const Fmx::TRectF Shown = Fmx::TRectF::Intersect(Local, GetLocalRect());
  if (!Shown.IsEmpty())
    PageAreaChanged(Shown);
  return true;
}

void TFPdfView::PageAreaChanged(const Fmx::TRectF& Area) { InvalidateRect(Area); }

// The page stays open: its text page, links and the application's view of it
// stay valid; only the form layer's widgets of it are made anew.
void TFPdfView::RefreshFormPage(int32_t PageNumber) {
  const FPDF_FORMHANDLE Form = GetFormHandle();
  if (!FPage || !Form || PageNumber != FPageNumber)
    return;
  {
    const TFPdf::TFormCall Call(FPdf);
    FORM_OnBeforeClosePage(FPage, Form);
    FORM_OnAfterLoadPage(FPage, Form);
  }
  Repaint();
}

void TFPdfView::UnloadPage() {
  if (FPage && FPdf)
    FPdf->CheckNoFormCall(PageInUse);
  ClosePage();
}

void TFPdfView::ClosePage() {
  UnloadTextPage();
  if (FPage) {
    if (FPDF_FORMHANDLE Form = GetFormHandle()) {
      const TFPdf::TFormCall Call(FPdf);
      FORM_DoPageAAction(FPage, Form, FPDFPAGE_AACTION_CLOSE);
      FORM_OnBeforeClosePage(FPage, Form);
    }
    FPDF_ClosePage(FPage);
    FPage = nullptr;
  }
  // Its handles belong to the page just closed.
  FLinkAnnotations.clear();
}

void TFPdfView::LoadTextPage() {
  CheckActive();
  Detail::LoadTextPage(FPage, FTextPage);
}

void TFPdfView::UnloadTextPage() {
  UnloadFind();
  if (FTextPage) {
    FPDFText_ClosePage(FTextPage);
    FTextPage = nullptr;
  }
  FWebLinks.clear();
}

void TFPdfView::ReloadFind(const Fmx::UnicodeString& Text, TSearchOptions Options,
                           int32_t StartIndex) {
  UnloadFind();
  LoadTextPage();
  FFind = Detail::StartSearch(FTextPage, Text, Options, StartIndex, FFindEmpty);
}

void TFPdfView::UnloadFind() {
  if (FFind) {
    FPDFText_FindClose(FFind);
    FFind = nullptr;
  }
}

} // namespace Velmont::FireMonkey::PDFium
