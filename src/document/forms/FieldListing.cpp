#include "document/forms/FieldListing.hpp"

#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include "document/forms/FormPages.hpp"
#include "engine/Checks.hpp"
#include "engine/EngineText.hpp"

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace Velmont::FireMonkey::PDFium::Detail {

namespace {

// Parent chains deeper than this are taken for loops.
constexpr int MaxFieldDepth = 32;

// A /MaxLen entry as a character count; 0 for none or nonsense.
int32_t ReadMaxLength(FPDF_ANNOTATION Annotation) {
  float Value = 0;
  if (!FPDFAnnot_GetNumberValue(Annotation, "MaxLen", &Value) || !std::isfinite(Value) ||
      Value < 1 || Value > static_cast<float>(INT32_MAX / 2))
    return 0;
  return static_cast<int32_t>(Value);
}

// /MaxLen is inherited: the widget's own, else its nearest parent's. The
// engine opens a parent only when it is typed /Annot, so a chain it will not
// open ends the walk.
int32_t InheritedMaxLength(FPDF_ANNOTATION Widget) {
  if (int32_t Own = ReadMaxLength(Widget))
    return Own;
  TAnnotationObject Parent(FPDFAnnot_GetLinkedAnnot(Widget, "Parent"));
  for (int Depth = 0; Parent && Depth < MaxFieldDepth; ++Depth) {
    if (int32_t Inherited = ReadMaxLength(Parent.get()))
      return Inherited;
    Parent.reset(FPDFAnnot_GetLinkedAnnot(Parent.get(), "Parent"));
  }
  return 0;
}

Fmx::UnicodeString ReadFieldValue(FPDF_FORMHANDLE Form, FPDF_ANNOTATION Annotation) {
  return ReadEngineUtf16([&](void* Buffer, unsigned long Length) {
    return FPDFAnnot_GetFormFieldValue(Form, Annotation, static_cast<FPDF_WCHAR*>(Buffer), Length);
  });
}

// The engine tells an option's export value only as the value of a field
// where that option alone is selected; any other option reads as its label.
std::vector<Fmx::UnicodeString> OptionValues(const TPdfFormFieldInfo& Info,
                                             const Fmx::UnicodeString& Value) {
  std::vector<Fmx::UnicodeString> Values = Info.OptionLabels;
  size_t Selected = 0;
  size_t Last = 0;
  for (size_t Option = 0; Option < Info.OptionSelected.size(); ++Option)
    if (Info.OptionSelected[Option]) {
      ++Selected;
      Last = Option;
    }
  if (Selected == 1 && !Value.empty())
    Values[Last] = Value;
  return Values;
}

TPdfFormField NewField(TPdfFormFieldInfo&& Info, Fmx::UnicodeString&& Value,
                       FPDF_ANNOTATION Annotation) {
  TPdfFormField Field;
  Field.Name = std::move(Info.Name);
  Field.FieldType = Info.FieldType;
  Field.Flags = Info.Flags;
  Field.OptionValues = OptionValues(Info, Value);
  Field.Value = std::move(Value);
  Field.OptionLabels = std::move(Info.OptionLabels);
  Field.OptionSelected = std::move(Info.OptionSelected);
  if (Field.FieldType == fiTextField)
    Field.MaxLength = InheritedMaxLength(Annotation);
  return Field;
}

TPdfFormWidget NewWidget(int32_t PageNumber, int32_t Index, const TPdfFormFieldInfo& Info,
                         FPDF_ANNOTATION Annotation) {
  TPdfFormWidget Widget;
  Widget.PageNumber = PageNumber;
  Widget.AnnotationIndex = Index;
  FS_RECTF Rect{};
  if (!FPDFAnnot_GetRect(Annotation, &Rect))
    RaiseError(u"Cannot retrieve rectangle");
  Widget.Rectangle = {Rect.left, Rect.top, Rect.right, Rect.bottom};
  if (IsButtonField(Info.FieldType)) {
    Widget.ExportValue = Info.ExportValue;
    Widget.Checked = Info.Checked;
  }
  Widget.FontSize = Info.FontSize;
  return Widget;
}

} // namespace

TPdfFormFields ReadFormFields(FPDF_DOCUMENT Document, FPDF_FORMHANDLE Form) {
  TPdfFormFields Fields;
  // Where each named field is in Fields.
  std::map<Fmx::UnicodeString, size_t> Named;
  for (int32_t Number = 1, Pages = FPDF_GetPageCount(Document); Number <= Pages; ++Number) {
    // A damaged page or annotation the engine will not open holds no field
    // anyone can read or fill: the others are still listed.
    std::optional<TFormPage> Page;
    try {
      Page.emplace(Document, Form, Number);
    } catch (const EPdfError&) {
      continue;
    }
    for (int32_t Index = 0, Count = FPDFPage_GetAnnotCount(Page->Get()); Index < Count; ++Index) {
      const TAnnotationObject Annotation(FPDFPage_GetAnnot(Page->Get(), Index));
      if (!Annotation || FPDFAnnot_GetSubtype(Annotation.get()) != FPDF_ANNOT_WIDGET)
        continue;
      TPdfFormFieldInfo Info = GetFormFieldInfo(Form, Annotation.get());
      TPdfFormWidget Widget = NewWidget(Number, Index, Info, Annotation.get());
      const auto Known = Info.Name.empty() ? Named.end() : Named.find(Info.Name);
      size_t At = Fields.size();
      if (Known != Named.end()) {
        At = Known->second;
      } else {
        if (!Info.Name.empty())
          Named.emplace(Info.Name, At);
        Fields.push_back(
            NewField(std::move(Info), ReadFieldValue(Form, Annotation.get()), Annotation.get()));
      }
      Fields[At].Widgets.push_back(std::move(Widget));
    }
  }
  return Fields;
}

const TPdfFormField* FindFormField(const TPdfFormFields& Fields, const Fmx::UnicodeString& Name) {
  if (Name.empty())
    return nullptr;
  for (const TPdfFormField& Field : Fields)
    if (Field.Name == Name)
      return &Field;
  return nullptr;
}

} // namespace Velmont::FireMonkey::PDFium::Detail
