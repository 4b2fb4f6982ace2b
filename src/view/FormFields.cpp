// The form fields of the view's page: by annotation index, and under a device
// position through the engine's form hit test.
#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include "api/EngineObjects.hpp"
#include "engine/Checks.hpp"
#include "page/FieldValues.hpp"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Velmont::FireMonkey::PDFium {

namespace {

// A negative index is refused before the count is asked, so even on an
// inactive view.
void CheckFieldIndex(TFPdfView& View, int32_t Index) {
  if (Index < 0 || Index >= View.GetFormFieldCount())
    Detail::RaiseError(u"Incorrect index");
}

// The engine's hit test takes float points; a page point beyond float has no
// field under it.
bool IsFloatPoint(double Value) {
  return std::isfinite(Value) && std::fabs(Value) <= std::numeric_limits<float>::max();
}

} // namespace

int32_t TFPdfView::GetFormFieldCount() { return GetAnnotationCount(); }

Fmx::UnicodeString TFPdfView::GetFormField(int32_t Index) {
  CheckFieldIndex(*this, Index);
  return PDFium::GetFormField(FPage, Index);
}

void TFPdfView::SetFormField(int32_t Index, const Fmx::UnicodeString& Value) {
  CheckFieldIndex(*this, Index);
  PDFium::SetFormField(FPage, Index, Value);
}

TPdfFormFieldInfo TFPdfView::GetFormFieldInfo(int32_t Index) {
  CheckFieldIndex(*this, Index);
  return PDFium::GetFormFieldInfo(GetFormHandle(), FPage, Index);
}

FPDF_ANNOTATION TFPdfView::GetFormFieldAtPos(int32_t X, int32_t Y) {
  double PageX = 0, PageY = 0;
  Check(DeviceToPage(X, Y, PageX, PageY), u"Cannot convert to page coordinates");
  const FPDF_FORMHANDLE Form = GetFormHandle();
  // Without a form-fill environment there are no fields to find.
  if (!Form || !IsFloatPoint(PageX) || !IsFloatPoint(PageY))
    return nullptr;
  const FS_POINTF Point{static_cast<float>(PageX), static_cast<float>(PageY)};
  return FPDFAnnot_GetFormFieldAtPoint(Form, FPage, &Point);
}

bool TFPdfView::GetHasFormFieldAt(int32_t X, int32_t Y) {
  const Detail::TAnnotationObject Field(GetFormFieldAtPos(X, Y));
  return Field != nullptr;
}

Fmx::UnicodeString TFPdfView::GetFormFieldAt(int32_t X, int32_t Y) {
  return PDFium::GetFormField(Detail::RequireFormField(GetFormFieldAtPos(X, Y)).get());
}

// Straight into the annotation: nothing is repainted.
void TFPdfView::SetFormFieldAt(int32_t X, int32_t Y, const Fmx::UnicodeString& Value) {
  Detail::WriteFormFieldValue(Detail::RequireFormField(GetFormFieldAtPos(X, Y)).get(), Value);
}

TPdfFormFieldInfo TFPdfView::GetFormFieldInfoAt(int32_t X, int32_t Y) {
  return PDFium::GetFormFieldInfo(GetFormHandle(),
                                  Detail::RequireFormField(GetFormFieldAtPos(X, Y)).get());
}

} // namespace Velmont::FireMonkey::PDFium
