// Editing the focused form field of the view's page through the engine's
// form layer: select all, the selected text, replacing it, undo and redo.
#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include "api/EngineObjects.hpp"
#include "engine/EngineText.hpp"
#include "view/FormCalls.hpp"

namespace Velmont::FireMonkey::PDFium {

FPDF_ANNOTATION TFPdfView::OpenFocusedFormField() {
  const FPDF_FORMHANDLE Form = GetFormHandle();
  if (!Form || !FPage)
    return nullptr;
  int PageIndex = -1;
  FPDF_ANNOTATION Focused = nullptr;
  if (!FORM_GetFocusedAnnot(Form, &PageIndex, &Focused))
    return nullptr;
  Detail::TAnnotationObject Field(Focused);
  // The focus is the document's; another page's field is not this view's.
  if (!Field || PageIndex != FPageNumber - 1)
    return nullptr;
  return Field.release();
}

bool TFPdfView::IsMultilineFormFocus() {
  const Detail::TAnnotationObject Field(OpenFocusedFormField());
  return Field &&
         FPDFAnnot_GetFormFieldType(GetFormHandle(), Field.get()) == FPDF_FORMFIELD_TEXTFIELD &&
         (FPDFAnnot_GetFormFieldFlags(GetFormHandle(), Field.get()) &
          FPDF_FORMFLAG_TEXT_MULTILINE) != 0;
}

bool TFPdfView::GetHasFormFocus() {
  const Detail::TAnnotationObject Field(OpenFocusedFormField());
  return Field != nullptr;
}

bool TFPdfView::SelectAllFormText() {
  if (!GetHasFormFocus())
    return false;
  bool Selected = false;
  ForwardToForms([&] { Selected = FORM_SelectAllText(GetFormHandle(), FPage) != 0; });
  return Selected;
}

Fmx::UnicodeString TFPdfView::GetFormSelectedText() {
  if (!GetHasFormFocus())
    return {};
  Fmx::UnicodeString Text;
  ForwardToForms([&] {
    Text = Detail::ReadEngineUtf16([&](void* Buffer, unsigned long Length) {
      return FORM_GetSelectedText(GetFormHandle(), FPage, Buffer, Length);
    });
  });
  return Text;
}

bool TFPdfView::ReplaceFormSelection(const Fmx::UnicodeString& Text) {
  if (!GetHasFormFocus())
    return false;
  // The engine reads up to the first zero; text after one is not typed.
  const Fmx::UnicodeString Typed = Detail::UpToZero(Text);
  ForwardToForms([&] {
    FORM_ReplaceSelection(GetFormHandle(), FPage, reinterpret_cast<FPDF_WIDESTRING>(Typed.c_str()));
  });
  return true;
}

bool TFPdfView::FormCanUndo() {
  return GetHasFormFocus() && FORM_CanUndo(GetFormHandle(), FPage) != 0;
}

bool TFPdfView::FormCanRedo() {
  return GetHasFormFocus() && FORM_CanRedo(GetFormHandle(), FPage) != 0;
}

bool TFPdfView::FormUndo() {
  if (!FormCanUndo())
    return false;
  bool Done = false;
  ForwardToForms([&] { Done = FORM_Undo(GetFormHandle(), FPage) != 0; });
  return Done;
}

bool TFPdfView::FormRedo() {
  if (!FormCanRedo())
    return false;
  bool Done = false;
  ForwardToForms([&] { Done = FORM_Redo(GetFormHandle(), FPage) != 0; });
  return Done;
}

} // namespace Velmont::FireMonkey::PDFium
