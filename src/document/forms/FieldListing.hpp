// The form fields of a whole document, one record a field.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>
#include <Velmont/FireMonkey/PDFium/Types.hpp>

namespace Velmont::FireMonkey::PDFium::Detail {

// Every widget of every page, read through the form-fill environment Form
// with its page registered, gathered into fields by full name in page and
// annotation order. A widget without a name is a field of its own.
TPdfFormFields ReadFormFields(FPDF_DOCUMENT Document, FPDF_FORMHANDLE Form);

// The field named Name (never an unnamed one), or nullptr.
const TPdfFormField* FindFormField(const TPdfFormFields& Fields, const Fmx::UnicodeString& Name);

inline bool IsButtonField(TPdfFormFieldType Type) {
  return Type == fiCheckBox || Type == fiRadioButton;
}
inline bool IsChoiceField(TPdfFormFieldType Type) {
  return Type == fiComboBox || Type == fiListBox;
}

} // namespace Velmont::FireMonkey::PDFium::Detail
