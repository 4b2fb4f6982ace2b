// The form fields of a page as fields and fill read them: one entry a widget,
// the control of a field that a page shows.
#pragma once

#include <Velmont.FireMonkey.PDFium.hpp>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Fpdf {

using AnnotationHandle =
    std::unique_ptr<std::remove_pointer_t<FPDF_ANNOTATION>,
                    decltype(&Velmont::FireMonkey::PDFium::FPDFPage_CloseAnnot)>;

// Annotation Index of the current page, closed however the caller ends;
// "Cannot retrieve annotation" when the engine will not open it.
AnnotationHandle OpenAnnotation(Velmont::FireMonkey::PDFium::TFPdf& Pdf, int32_t Index);

struct FormWidget {
  int32_t Page = 0;
  int32_t Index = 0;
  Velmont::FireMonkey::PDFium::TPdfFormFieldInfo Info;
  // UTF-8 forms of the name and of the field's value: the value is the
  // field's, which a radio button's widget shares with its siblings.
  std::string Name;
  std::string Value;
  Velmont::FireMonkey::PDFium::TPdfRectangle Rectangle;
};

// The current page registered with the document's form-fill environment
// while this lives. The engine knows a widget's state (checked, export value,
// font size) and takes input for it only on a registered page; the
// component's own page is not one until this registers it.
class FormPageRegistration {
public:
  explicit FormPageRegistration(Velmont::FireMonkey::PDFium::TFPdf& Pdf);
  ~FormPageRegistration();
  FormPageRegistration(const FormPageRegistration&) = delete;
  FormPageRegistration& operator=(const FormPageRegistration&) = delete;

private:
  FPDF_FORMHANDLE FForm;
  FPDF_PAGE FPage;
};

// The widget at Index of the current page, read through the document's
// form-fill environment with the page registered; false for an annotation
// that is no widget.
bool ReadWidget(Velmont::FireMonkey::PDFium::TFPdf& Pdf, int32_t Page, int32_t Index,
                FormWidget& Widget);

// "text", "check-box", ... as both commands name the field types.
const char* FieldTypeName(Velmont::FireMonkey::PDFium::TPdfFormFieldType Type);
std::vector<std::string> FieldFlagList(Velmont::FireMonkey::PDFium::TPdfFormFieldFlags Flags);

inline bool IsButton(Velmont::FireMonkey::PDFium::TPdfFormFieldType Type) {
  return Type == Velmont::FireMonkey::PDFium::fiCheckBox ||
         Type == Velmont::FireMonkey::PDFium::fiRadioButton;
}

inline bool IsChoice(Velmont::FireMonkey::PDFium::TPdfFormFieldType Type) {
  return Type == Velmont::FireMonkey::PDFium::fiComboBox ||
         Type == Velmont::FireMonkey::PDFium::fiListBox;
}

} // namespace Fpdf
