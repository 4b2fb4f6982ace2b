// The engine's form-fill environment of a document: its making and ending,
// the host callbacks through which the engine asks for repaints, a timer and
// focus notifications, and the form fields of a page by index and by position.
// The free functions work on any engine page so that the view can offer the
// same operations on its own page.
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include <Fmx/Timers.hpp>

#include "api/EngineObjects.hpp"
#include "engine/CallbackExceptions.hpp"
#include "engine/Checks.hpp"
#include "engine/EngineText.hpp"
#include "engine/Shared.hpp"
#include "page/FieldValues.hpp"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace Velmont::FireMonkey::PDFium {

namespace {

// Passed as the field type to the highlight call, so one color and alpha apply to every field
// type.
constexpr int AllFieldTypes = 0;

// The engine hands each callback the address of the record it was given; the
// component follows it in the enclosing record.
TFPdf* PdfOf(FPDF_FORMFILLINFO* pThis) { return reinterpret_cast<PPdfFormFillInfo>(pThis)->Pdf; }

// Raises rather than returning an empty handle, so callers can use get() at once.
Detail::TAnnotationObject OpenAnnotation(FPDF_PAGE Page, int32_t Index) {
  Detail::TAnnotationObject Annotation(FPDFPage_GetAnnot(Page, Index));
  if (!Annotation)
    Detail::RaiseError(u"Cannot retrieve annotation");
  return Annotation;
}

// Every component gets its own timer identifier, never 0.
int32_t NextTimerId() {
  // Shared by every component; the atomic increment keeps ids distinct across threads.
  static std::atomic<uint32_t> Last{0};
  uint32_t Id = ++Last;
  // Past INT32_MAX the counter restarts at 1, so ids stay positive and 0 is never returned.
  if (Id > static_cast<uint32_t>(INT32_MAX)) {
    Last = 1;
    Id = 1;
  }
  return static_cast<int32_t>(Id);
}

} // namespace

// Free functions on any page.

Fmx::UnicodeString GetFormField(FPDF_ANNOTATION Annotation) {
  // Reads the V entry, the field's value, as UTF-16.
  return Detail::ReadEngineUtf16([&](void* Buffer, unsigned long Length) {
    return FPDFAnnot_GetStringValue(Annotation, FPDFANNOT_TEXTTYPE_V,
                                    static_cast<FPDF_WCHAR*>(Buffer), Length);
  });
}

Fmx::UnicodeString GetFormField(FPDF_PAGE Page, int32_t Index) {
  return GetFormField(OpenAnnotation(Page, Index).get());
}

void SetFormField(FPDF_PAGE Page, int32_t Index, const Fmx::UnicodeString& Value) {
  // The temporary handle lives until the end of the full expression, so the annotation is still
  // open while the value is written.
  Detail::WriteFormFieldValue(OpenAnnotation(Page, Index).get(), Value);
}

TPdfFormFieldInfo GetFormFieldInfo(FPDF_FORMHANDLE FormHandle, FPDF_ANNOTATION Annotation) {
  // No result here raises: each part takes whatever the engine reports, failure values included.
  TPdfFormFieldInfo Info;
  Info.Name = Detail::ReadEngineUtf16([&](void* Buffer, unsigned long Length) {
    return FPDFAnnot_GetFormFieldName(FormHandle, Annotation, static_cast<FPDF_WCHAR*>(Buffer),
                                      Length);
  });
  Info.FieldType = DecodeFormFieldType(FPDFAnnot_GetFormFieldType(FormHandle, Annotation));
  Info.Flags = DecodeFormFieldFlags(FPDFAnnot_GetFormFieldFlags(FormHandle, Annotation));
  const int Options = FPDFAnnot_GetOptionCount(FormHandle, Annotation);
  // The engine's failure value -1 and a field without options alike give none.
  for (int Option = 0; Option < Options; ++Option) {
    Info.OptionLabels.push_back(Detail::ReadEngineUtf16([&](void* Buffer, unsigned long Length) {
      return FPDFAnnot_GetOptionLabel(FormHandle, Annotation, Option,
                                      static_cast<FPDF_WCHAR*>(Buffer), Length);
    }));
    // Labels and selection flags are pushed together, so both lists share index and length.
    Info.OptionSelected.push_back(FPDFAnnot_IsOptionSelected(FormHandle, Annotation, Option) != 0);
  }
  float FontSize = 0;
  // −1 marks a font size the engine did not report, as distinct from any size it did report.
  Info.FontSize = FPDFAnnot_GetFontSize(FormHandle, Annotation, &FontSize) ? FontSize : -1.0f;
  Info.Checked = FPDFAnnot_IsChecked(FormHandle, Annotation) != 0;
  Info.ExportValue = Detail::ReadEngineUtf16([&](void* Buffer, unsigned long Length) {
    return FPDFAnnot_GetFormFieldExportValue(FormHandle, Annotation,
                                             static_cast<FPDF_WCHAR*>(Buffer), Length);
  });
  // The count and index come straight from the engine, so its failure values pass through
  // unchanged.
  Info.GroupCount = FPDFAnnot_GetFormControlCount(FormHandle, Annotation);
  Info.GroupIndex = FPDFAnnot_GetFormControlIndex(FormHandle, Annotation);
  return Info;
}

TPdfFormFieldInfo GetFormFieldInfo(FPDF_FORMHANDLE FormHandle, FPDF_PAGE Page, int32_t Index) {
  return GetFormFieldInfo(FormHandle, OpenAnnotation(Page, Index).get());
}

// The engine's host callbacks.

void FormFillInvalidate(FPDF_FORMFILLINFO* pThis, FPDF_PAGE Page, double Left, double Top,
                        double Right, double Bottom) {
  // GuardCallback keeps an exception from crossing back into the engine by holding it in
  // FCallbackError until RethrowCallbackError raises it.
  TFPdf* Pdf = PdfOf(pThis);
  Detail::GuardCallback(Pdf->FCallbackError, [&] {
    if (!Pdf->FPdfViews)
      return;
    const TPdfRectangle Area{Left, Top, Right, Bottom};
    // The first view that reports a repaint ends the loop.
    for (Detail::TBoundView* View : *Pdf->FPdfViews)
      if (View->RepaintIfShowing(Page, Area))
        return;
  });
}

int FormFillSetTimer(FPDF_FORMFILLINFO* pThis, int Elapse, TimerCallback TimerFunc) {
  TFPdf* Pdf = PdfOf(pThis);
  // If the body throws, the engine receives 0 as the timer id.
  return Detail::GuardCallback(Pdf->FCallbackError, 0, [&] {
    // Each component has one timer and one id; a later SetTimer reuses both and replaces the
    // callback, handler and interval.
    if (!Pdf->FTimerId)
      Pdf->FTimerId = NextTimerId();
    if (!Pdf->FTimer)
      Pdf->FTimer = new Fmx::TTimer(Pdf);
    Pdf->FTimerCallback = TimerFunc;
    Pdf->FTimer->SetOnTimer([Pdf](Fmx::TObject* Sender) { Pdf->OnTimer(Sender); });
    // A negative interval would read as a huge unsigned one.
    Pdf->FTimer->SetInterval(static_cast<uint32_t>(std::max(Elapse, 0)));
    Pdf->FTimer->SetEnabled(true);
    return Pdf->FTimerId;
  });
}

void FormFillKillTimer(FPDF_FORMFILLINFO* pThis, int TimerID) {
  TFPdf* Pdf = PdfOf(pThis);
  Detail::GuardCallback(Pdf->FCallbackError, [&] {
    // Only the component's own id stops the timer, and the timer object is kept for the next
    // SetTimer.
    if (TimerID == Pdf->FTimerId && Pdf->FTimer)
      Pdf->FTimer->SetEnabled(false);
  });
}

void FormFillSetTextFieldFocus(FPDF_FORMFILLINFO* pThis, FPDF_WIDESTRING Value, FPDF_DWORD ValueLen,
                               FPDF_BOOL IsFocus) {
  TFPdf* Pdf = PdfOf(pThis);
  Detail::GuardCallback(Pdf->FCallbackError,
                        [&] { Pdf->SetTextFieldFocus(Value, ValueLen, IsFocus); });
}

void FormFillChange(FPDF_FORMFILLINFO* pThis) {
  TFPdf* Pdf = PdfOf(pThis);
  Detail::GuardCallback(Pdf->FCallbackError, [&] {
    if (Pdf->FOnFormChange)
      Pdf->FOnFormChange(Pdf);
  });
}

// The component's side.

void TFPdf::InitializeFormFill() {
  if (!FFormFill)
    return;
  FFormFillInfo = TPdfFormFillInfo{};
  FFormFillInfo.Pdf = this;
  // The record's version is 2 only when the engine reports XFA.
  FFormFillInfo.Info.version = GetXFA() ? 2 : 1;
  FFormFillInfo.Info.FFI_Invalidate = &FormFillInvalidate;
  FFormFillInfo.Info.FFI_SetTimer = &FormFillSetTimer;
  FFormFillInfo.Info.FFI_KillTimer = &FormFillKillTimer;
  FFormFillInfo.Info.FFI_SetTextFieldFocus = &FormFillSetTextFieldFocus;
  FFormFillInfo.Info.FFI_OnChange = &FormFillChange;
  FFormHandle = FPDFDOC_InitFormFillEnvironment(FDocument, &FFormFillInfo.Info);
  // Only a failed opening leaves a reason with the engine.
  Check(FFormHandle != nullptr, u"Cannot initialize form fill environment");
  FPDF_SetFormFieldHighlightColor(FFormHandle, AllFieldTypes, Detail::FormHighlightColor);
  FPDF_SetFormFieldHighlightAlpha(FFormHandle, Detail::FormHighlightAlpha);
  // The document-level JavaScript runs first and then the open action, both while Call is held.
  const TFormCall Call(this);
  FORM_DoDocumentJSAction(FFormHandle);
  FORM_DoDocumentOpenAction(FFormHandle);
}

// Clearing FFormHandle makes a second call do nothing.
void TFPdf::ExitFormFill() {
  if (FFormHandle) {
    const TFormCall Call(this);
    FPDFDOC_ExitFormFillEnvironment(FFormHandle);
    FFormHandle = nullptr;
  }
}

void TFPdf::SetTextFieldFocus(FPDF_WIDESTRING Value, FPDF_DWORD ValueLen, FPDF_BOOL IsFocus) {
  // Gaining focus with no enter handler, or losing it with no exit handler, does nothing.
  if (IsFocus != 0 && FOnFormFieldEnter) {
    // The engine's text carries no terminator; a length without text is none.
    Fmx::UnicodeString Text;
    if (Value && ValueLen > 0)
      Text.assign(reinterpret_cast<const char16_t*>(Value), static_cast<size_t>(ValueLen));
    FOnFormFieldEnter(this, Text);
  } else if (IsFocus == 0 && FOnFormFieldExit) {
    FOnFormFieldExit(this);
  }
}

// The inner block destroys Call before any exception stored by a host callback during the engine's
// timer call is rethrown.
void TFPdf::OnTimer(Fmx::TObject*) {
  if (FTimerCallback) {
    {
      const TFormCall Call(this);
      FTimerCallback(FTimerId);
    }
    RethrowCallbackError();
  }
}

void TFPdf::CheckNoFormCall(const char16_t* Message) const {
  if (FFormCalls > 0)
    Detail::RaiseError(Message);
}

// False before the first SetTimer, while no timer exists.
bool TFPdf::IsFormFillTimerEnabled() const { return FTimer && FTimer->GetEnabled(); }

void TFPdf::RethrowCallbackError() { Detail::RethrowCallbackException(FCallbackError); }

// Form fields of the current page.

int32_t TFPdf::GetFormFieldCount() {
  CheckPageActive();
  // Counts every annotation, so field indexes are the page's annotation indexes.
  return FPDFPage_GetAnnotCount(FPage);
}

Fmx::UnicodeString TFPdf::GetFormField(int32_t Index) {
  // A negative index raises here before the page is checked, because && skips GetFormFieldCount.
  Check(Index >= 0 && Index < GetFormFieldCount(), u"Incorrect index");
  return PDFium::GetFormField(FPage, Index);
}

void TFPdf::SetFormField(int32_t Index, const Fmx::UnicodeString& Value) {
  Check(Index >= 0 && Index < GetFormFieldCount(), u"Incorrect index");
  PDFium::SetFormField(FPage, Index, Value);
}

TPdfFormFieldInfo TFPdf::GetFormFieldInfo(int32_t Index) {
  Check(Index >= 0 && Index < GetFormFieldCount(), u"Incorrect index");
  // Uses the form handle set up by InitializeFormFill.
  return PDFium::GetFormFieldInfo(FFormHandle, FPage, Index);
}

FPDF_ANNOTATION TFPdf::GetFormFieldAtPos(float X, float Y) {
  CheckPageActive();
  const FS_POINTF Point{X, Y};
  // Returns an annotation the caller must close, or nullptr when no field lies at the point.
  return FPDFAnnot_GetFormFieldAtPoint(FFormHandle, FPage, &Point);
}

Fmx::UnicodeString TFPdf::GetFormFieldAt(float X, float Y) {
  // RequireFormField's handle closes the annotation once the value has been read.
  return PDFium::GetFormField(Detail::RequireFormField(GetFormFieldAtPos(X, Y)).get());
}

void TFPdf::SetFormFieldAt(float X, float Y, const Fmx::UnicodeString& Value) {
  Detail::WriteFormFieldValue(Detail::RequireFormField(GetFormFieldAtPos(X, Y)).get(), Value);
}

TPdfFormFieldInfo TFPdf::GetFormFieldInfoAt(float X, float Y) {
  return PDFium::GetFormFieldInfo(FFormHandle,
                                  Detail::RequireFormField(GetFormFieldAtPos(X, Y)).get());
}

bool TFPdf::GetHasFormFieldAt(float X, float Y) {
  // Wrapping the result closes any annotation found at once; only whether one exists is kept.
  const Detail::TAnnotationObject Field(GetFormFieldAtPos(X, Y));
  return Field != nullptr;
}

} // namespace Velmont::FireMonkey::PDFium
