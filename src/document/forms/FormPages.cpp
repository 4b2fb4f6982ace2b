/*
 * Opens a page for form work. The constructor loads it and registers it with the form handle, and
 * the destructor unregisters it before the FPage member is destroyed. OpenFormAnnotation turns a
 * failed annotation lookup into an error.
 */
#include "document/forms/FormPages.hpp"

#include "engine/Checks.hpp"
#include "engine/Shared.hpp"

namespace Velmont::FireMonkey::PDFium::Detail {

TFormPage::TFormPage(FPDF_DOCUMENT Document, FPDF_FORMHANDLE Form, int32_t PageNumber)
    : FPage(FPDF_LoadPage(Document, EngineIndex(PageNumber))), FForm(Form) {
  // Throwing here means the destructor never runs, so a page that never loaded is never
  // unregistered.
  if (!FPage)
    RaiseCannotOpenPage(PageNumber);
  FORM_OnAfterLoadPage(FPage.get(), FForm);
}

TFormPage::~TFormPage() { FORM_OnBeforeClosePage(FPage.get(), FForm); }

TAnnotationObject OpenFormAnnotation(FPDF_PAGE Page, int32_t Index) {
  TAnnotationObject Annotation(FPDFPage_GetAnnot(Page, Index));
  if (!Annotation)
    RaiseError(u"Cannot retrieve annotation");
  return Annotation;
}

} // namespace Velmont::FireMonkey::PDFium::Detail
