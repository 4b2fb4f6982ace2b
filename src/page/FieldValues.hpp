// The value of a form field, read and written in its dictionary, for both
// components.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include <Fmx/System.hpp>

#include "api/EngineObjects.hpp"

namespace Velmont::FireMonkey::PDFium::Detail {

// The form field a hit test found, owned; raises "Incorrect position" when it
// found none.
TAnnotationObject RequireFormField(FPDF_ANNOTATION Found);
// Writes the field's value into its dictionary; raises "Cannot set form field
// value".
void WriteFormFieldValue(FPDF_ANNOTATION Field, const Fmx::UnicodeString& Value);

} // namespace Velmont::FireMonkey::PDFium::Detail
