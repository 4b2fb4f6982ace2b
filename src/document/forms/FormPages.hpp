// Pages opened for work on form fields by name: the component's current page
// and the views' pages stay as they are.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include "api/EngineObjects.hpp"

#include <cstdint>

namespace Velmont::FireMonkey::PDFium::Detail {

// A page loaded and registered with the form-fill environment while this
// lives: the engine knows a widget's state (checked, export value, font
// size) and takes input for it only on a registered page. Closed on every
// path; raises "Cannot open page N" when the engine cannot load it.
class TFormPage {
public:
  TFormPage(FPDF_DOCUMENT Document, FPDF_FORMHANDLE Form, int32_t PageNumber);
  ~TFormPage();
  TFormPage(const TFormPage&) = delete;
  TFormPage& operator=(const TFormPage&) = delete;

  FPDF_PAGE Get() const { return FPage.get(); }

private:
  TPageObject FPage;
  FPDF_FORMHANDLE FForm;
};

// Annotation Index of Page; raises "Cannot retrieve annotation".
TAnnotationObject OpenFormAnnotation(FPDF_PAGE Page, int32_t Index);

} // namespace Velmont::FireMonkey::PDFium::Detail
