/*
 * Takes ownership of the field a hit test returned, raising when it returned none, and writes a
 * field's value as a zero-terminated wide string.
 */
#include "page/FieldValues.hpp"

#include <Velmont/FireMonkey/PDFium/Engine.hpp>

#include "engine/Checks.hpp"

namespace Velmont::FireMonkey::PDFium::Detail {

TAnnotationObject RequireFormField(FPDF_ANNOTATION Found) {
  // Wrapped before the check, so a found handle is owned from the start.
  TAnnotationObject Field(Found);
  if (!Field)
    RaiseError(u"Incorrect position");
  return Field;
}

void WriteFormFieldValue(FPDF_ANNOTATION Field, const Fmx::UnicodeString& Value) {
  // The dictionary key of a field's value.
  Check(FPDFAnnot_SetStringValue(Field, "V", reinterpret_cast<FPDF_WIDESTRING>(Value.c_str())) != 0,
        u"Cannot set form field value");
}

} // namespace Velmont::FireMonkey::PDFium::Detail
