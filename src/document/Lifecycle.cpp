// Opening and closing the document, the current page, and the guard checks.
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include <Fmx/StoredForms.hpp>
#include <Fmx/Timers.hpp>

#include "document/UnsupportedFeatures.hpp"
#include "engine/Checks.hpp"
#include "engine/Shared.hpp"
#include "page/PageProperties.hpp"

#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace Velmont::FireMonkey::PDFium {

namespace {

const Fmx::UnicodeString CannotLoadDocument = u"Cannot load PDF document";

const bool Registered = Fmx::RegisterClass<TFPdf>("TFPdf");

} // namespace

TFPdf::TFPdf(Fmx::TComponent* Owner)
    : Fmx::TComponent(Owner), FPdfViews(std::make_unique<std::vector<Detail::TBoundView*>>()) {
  (void)Registered;
}

TFPdf::~TFPdf() {
  // The timer goes first, so that no tick reaches a closing document; kill
  // requests the engine sends while closing then find no timer.
  delete FTimer;
  FTimer = nullptr;
  // Whether designing, loading or not, the document closes here.
  UnloadDocument();
  FActive = false;
  // What a handler threw while the document closed has no caller left to reach.
  FCallbackError = nullptr;

  // The views learn of the removal while this component is still whole; they
  // find no list to leave and only drop their binding.
  FPdfViews.reset();
  NotifyDestruction();
  Detail::ForgetUnsupportedFeatureHandler(this);
}

void TFPdf::PublishProperties(Fmx::TPropertyList& Properties) {
  Fmx::TComponent::PublishProperties(Properties);
  // A constant: forms that hold it are read, but it is never written.
  Properties
      .String(
          "About", [this] { return GetAbout(); },
          [this](const Fmx::UnicodeString& V) { SetAbout(V); }, u"")
      .NeverStored();
  Properties.Boolean(
      "Active", [this] { return GetActive(); }, [this](bool V) { SetActive(V); }, false);
  Properties.String(
      "FileName", [this] { return FFileName; },
      [this](const Fmx::UnicodeString& V) { SetFileName(V); }, u"");
  // A document password does not belong in a form file in the clear: it is
  // read from older forms but never written.
  Properties
      .String(
          "Password", [this] { return FPassword; },
          [this](const Fmx::UnicodeString& V) { SetPassword(V); }, u"")
      .NeverStored();
  Properties.Integer(
      "PageNumber", [this] { return FPageNumber; },
      [this](int64_t V) { SetPageNumber(static_cast<int32_t>(V)); }, 0);
  Properties.Boolean(
      "FormFill", [this] { return FFormFill; }, [this](bool V) { SetFormFill(V); }, true);
}

void TFPdf::Loaded() {
  Fmx::TComponent::Loaded();
  SetActive(FActive);
  // Views read from the same form before this component was ready. A view's
  // activation may change the list: each index is checked again.
  for (size_t I = FPdfViews->size(); I-- > 0;)
    if (I < FPdfViews->size())
      (*FPdfViews)[I]->ApplyStoredActive();
}

void TFPdf::AttachView(Detail::TBoundView& View) { FPdfViews->push_back(&View); }

bool TFPdf::DetachView(Detail::TBoundView& View) {
  if (!FPdfViews)
    return false;
  std::erase(*FPdfViews, &View);
  return true;
}

void TFPdf::DeactivateViews() {
  for (size_t I = FPdfViews ? FPdfViews->size() : 0; I-- > 0;)
    if (I < FPdfViews->size())
      (*FPdfViews)[I]->CloseWithDocument();
}

std::exception_ptr TFPdf::TakeCallbackError() { return std::exchange(FCallbackError, nullptr); }

void TFPdf::CheckActive() {
  if (!IsDesigning())
    Detail::CheckComponentActive(GetActive(), GetName());
}

void TFPdf::CheckInactive() {
  if (!IsDesigning())
    Detail::CheckComponentInactive(GetActive(), GetName());
}

void TFPdf::CheckPageActive() {
  CheckActive();
  if (!FPage)
    Detail::RaiseError(u"Cannot perform this operation on an inactive page");
}

bool TFPdf::GetActive() { return IsDesigning() ? FActive : FDocument != nullptr; }

void TFPdf::SetActive(bool Value) {
  if (GetActive() != Value && !IsDesigning() && !IsLoading()) {
    if (Value) {
      LoadDocument();
      ReloadPage();
    } else {
      CheckNoFormCall(u"Cannot close the document while the engine is working on it");
      UnloadDocument();
      FActive = false;
      // The document is closed whatever a handler threw meanwhile.
      RethrowCallbackError();
    }
  }
  FActive = Value;
}

void TFPdf::SetFileName(const Fmx::UnicodeString& Value) {
  CheckInactive();
  FFileName = Value;
}

void TFPdf::SetPassword(const Fmx::UnicodeString& Value) {
  CheckInactive();
  FPassword = Value;
}

void TFPdf::SetFormFill(bool Value) {
  CheckInactive();
  FFormFill = Value;
}

void TFPdf::SetPageNumber(int32_t Value) {
  if (Value == FPageNumber)
    return;
  FPageNumber = Value;
  if (GetActive() && !IsDesigning() && !IsLoading())
    ReloadPage();
}

Fmx::UnicodeString TFPdf::GetAbout() const { return Detail::AboutText; }

void TFPdf::SetAbout(const Fmx::UnicodeString&) {}

int32_t TFPdf::GetPageCount() {
  CheckActive();
  return FPDF_GetPageCount(FDocument);
}

// The steps every way of opening starts with.
void TFPdf::BeginOpening() {
  CheckInactive();
  // While designing the guard passes on the stored Active alone; a document
  // opened explicitly then is still open, and opening over it would lose its
  // handle and free the bytes the engine reads.
  if (FDocument)
    Detail::CheckComponentInactive(true, GetName());
  FOpenedFile.reset();
  LoadLibrary();
  if (FOnUnsupportedFeature)
    SetUnsupportedFeatureHandler(this);
  FBuffer.clear();
}

// An application's handler that raised inside the engine's open surfaces here,
// after the handle (if any) is in place and will be closed as usual.
void TFPdf::FinishOpening(bool OpenPage) {
  RethrowCallbackError();
  InitializeFormFill();
  // The document's open actions ran inside the engine.
  RethrowCallbackError();
  if (OpenPage)
    ReloadPage();
}

void TFPdf::LoadDocument() {
  BeginOpening();
  // A NUL inside the name would silently open a different, shorter path.
  bool NameIsPlain = FFileName.find(u'\0') == Fmx::UnicodeString::npos;
  if (!NameIsPlain)
    Detail::RaiseError(CannotLoadDocument + u" " + FFileName);
  // Taken before the engine opens the file: a change while it opens shows
  // as a change, never the reverse.
  FOpenedFile = Fmx::ReadFileStamp(FFileName);
  FDocument = FPDF_LoadDocument(Fmx::ToUtf8(FFileName).c_str(), Fmx::ToUtf8(FPassword).c_str());
  if (!FDocument)
    RethrowCallbackError();
  if (!FDocument)
    CheckPdf(false, CannotLoadDocument + u" " + FFileName);
  FinishOpening(true);
}

void TFPdf::LoadDocument(const void* Data, int32_t Size, bool CopyData) {
  BeginOpening();
  // The engine would read through a null block or take a negative size as a
  // huge one.
  Check(Size >= 0 && (Data != nullptr || Size == 0), CannotLoadDocument);
  if (CopyData && Size >= 1) {
    FBuffer.resize(static_cast<size_t>(Size));
    std::memcpy(FBuffer.data(), Data, FBuffer.size());
  }
  const void* Block = CopyData ? (FBuffer.empty() ? nullptr : FBuffer.data()) : Data;
  FDocument = FPDF_LoadMemDocument(Block, Size, Fmx::ToUtf8(FPassword).c_str());
  if (!FDocument)
    RethrowCallbackError();
  CheckPdf(FDocument != nullptr, CannotLoadDocument);
  FinishOpening(true);
}

void TFPdf::LoadDocument(const TBytes& Bytes, bool CopyData) {
  // A byte array larger than the engine's size type cannot be passed whole.
  Check(Bytes.size() <= static_cast<size_t>(std::numeric_limits<int32_t>::max()),
        CannotLoadDocument);
  LoadDocument(Bytes.empty() ? nullptr : Bytes.data(), static_cast<int32_t>(Bytes.size()),
               CopyData);
}

void TFPdf::LoadDocument(Fmx::TMemoryStream& Stream, bool CopyData) {
  // Cutting a larger stream's size to 32 bits would hand the engine a wrong
  // length: refuse it instead.
  Check(Stream.GetSize() <= std::numeric_limits<int32_t>::max(), CannotLoadDocument);
  LoadDocument(Stream.Memory(), static_cast<int32_t>(Stream.GetSize()), CopyData);
}

void TFPdf::CreateDocument() {
  BeginOpening();
  FDocument = FPDF_CreateNewDocument();
  // The engine records no reason for a failed creation.
  Check(FDocument != nullptr, u"Cannot create PDF document");
  FinishOpening(false);
}

void TFPdf::UnloadDocument() {
  UnloadPage();
  // Views close their pages while the document and the form handle still exist.
  // Nothing a handler throws meanwhile may stop the closing half way: it is
  // kept, and the caller rethrows it once all is closed.
  DeactivateViews();
  if (FDocument) {
    if (FFormHandle) {
      const TFormCall Call(this);
      FORM_DoDocumentAAction(FFormHandle, FPDFDOC_AACTION_WC);
    }
    ExitFormFill();
    FPDF_CloseDocument(FDocument);
    FDocument = nullptr;
    FBuffer.clear();
  }
  FOpenedFile.reset();
}

void TFPdf::UnloadPage() {
  // A path never added to the page belongs to no one else.
  if (FPath) {
    FPDFPageObj_Destroy(FPath);
    FPath = nullptr;
  }
  UnloadTextPage();
  if (FPage) {
    FPDF_ClosePage(FPage);
    FPage = nullptr;
  }
  FLinkAnnotations.clear();
}

void TFPdf::ReloadPage() {
  UnloadPage();
  CheckActive();
  if (FPageNumber != 0) {
    FPage = FPDF_LoadPage(FDocument, Detail::EngineIndex(FPageNumber));
    RethrowCallbackError();
    if (!FPage)
      Detail::RaiseCannotOpenPage(FPageNumber);
  }
  if (FOnPageChange)
    FOnPageChange(this);
}

void TFPdf::UpdatePage() {
  CheckPageActive();
  Detail::GeneratePageContent(FPage);
}

} // namespace Velmont::FireMonkey::PDFium
