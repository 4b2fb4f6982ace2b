#include "FormFields.hpp"

#include "Output.hpp"

#include <iterator>
#include <stdexcept>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// Indexed by the type's ordinal.
constexpr const char* TypeNames[] = {"unknown",   "push-button", "check-box", "radio-button",
                                     "combo-box", "list-box",    "text",      "signature"};
static_assert(std::size(TypeNames) == fiSignature + 1);

// Indexed by the flag's ordinal.
constexpr const char* FlagNames[] = {"read-only", "required", "no-export",
                                     "multiline", "combo",    "edit"};
static_assert(std::size(FlagNames) == ffChoiceEdit + 1);

// The engine's two-call read of a UTF-16 text: the length in bytes with the
// terminator first, then the text; below two code units the text is empty.
template <typename Getter> Fmx::UnicodeString ReadEngineText(Getter Get) {
  unsigned long Bytes = Get(nullptr, 0);
  if (Bytes < 4)
    return {};
  Fmx::UnicodeString Text(Bytes / 2, u'\0');
  if (Get(reinterpret_cast<FPDF_WCHAR*>(Text.data()), Bytes) != Bytes)
    return {};
  Text.resize(Bytes / 2 - 1);
  return Text;
}

} // namespace

FormPageRegistration::FormPageRegistration(TFPdf& Pdf)
    : FForm(Pdf.GetFormHandle()), FPage(Pdf.GetPage()) {
  if (FForm && FPage)
    FORM_OnAfterLoadPage(FPage, FForm);
}

FormPageRegistration::~FormPageRegistration() {
  if (FForm && FPage)
    FORM_OnBeforeClosePage(FPage, FForm);
}

AnnotationHandle OpenAnnotation(TFPdf& Pdf, int32_t Index) {
  AnnotationHandle Handle(FPDFPage_GetAnnot(Pdf.GetPage(), Index), &FPDFPage_CloseAnnot);
  if (!Handle)
    throw EPdfError(u"Cannot retrieve annotation");
  return Handle;
}

bool ReadWidget(TFPdf& Pdf, int32_t Page, int32_t Index, FormWidget& Widget) {
  AnnotationHandle Annotation = OpenAnnotation(Pdf, Index);
  if (FPDFAnnot_GetSubtype(Annotation.get()) != FPDF_ANNOT_WIDGET)
    return false;
  FPDF_FORMHANDLE Form = Pdf.GetFormHandle();
  Widget.Page = Page;
  Widget.Index = Index;
  Widget.Info = GetFormFieldInfo(Form, Annotation.get());
  Widget.Name = Utf8(Widget.Info.Name);
  Widget.Value = Utf8(ReadEngineText([&](FPDF_WCHAR* Buffer, unsigned long Length) {
    return FPDFAnnot_GetFormFieldValue(Form, Annotation.get(), Buffer, Length);
  }));
  FS_RECTF Rect{};
  if (!FPDFAnnot_GetRect(Annotation.get(), &Rect))
    throw EPdfError(u"Cannot retrieve rectangle");
  Widget.Rectangle = {Rect.left, Rect.top, Rect.right, Rect.bottom};
  return true;
}

const char* FieldTypeName(TPdfFormFieldType Type) {
  return static_cast<size_t>(Type) < std::size(TypeNames) ? TypeNames[Type] : "unknown";
}

std::vector<std::string> FieldFlagList(TPdfFormFieldFlags Flags) {
  std::vector<std::string> Names;
  for (size_t Flag = 0; Flag < std::size(FlagNames); ++Flag)
    if (Flags.Contains(static_cast<TPdfFormFieldFlag>(Flag)))
      Names.push_back(FlagNames[Flag]);
  return Names;
}

} // namespace Fpdf
