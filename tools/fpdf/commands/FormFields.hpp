// How fields and fill name the form field types and flags.
#pragma once

#include <Velmont.FireMonkey.PDFium.hpp>

#include <string>
#include <vector>

namespace Fpdf {

// "text", "check-box", ... as both commands name the field types.
const char* FieldTypeName(Velmont::FireMonkey::PDFium::TPdfFormFieldType Type);
std::vector<std::string> FieldFlagList(Velmont::FireMonkey::PDFium::TPdfFormFieldFlags Flags);

inline bool IsButton(Velmont::FireMonkey::PDFium::TPdfFormFieldType Type) {
  return Type == Velmont::FireMonkey::PDFium::fiCheckBox ||
         Type == Velmont::FireMonkey::PDFium::fiRadioButton;
}

} // namespace Fpdf
