// TFPdf's form fields by name: the whole document read, and values filled
// through the engine's form layer on pages opened for the work, so that the
// component's current page never changes.
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include "document/forms/FieldListing.hpp"
#include "document/forms/FillActions.hpp"
#include "document/forms/FillMessages.hpp"
#include "document/forms/FillPlans.hpp"
#include "engine/Checks.hpp"

#include <cstdint>
#include <exception>
#include <vector>

namespace Velmont::FireMonkey::PDFium {

namespace {

constexpr const char16_t* FormCallUnderWay =
    u"Cannot work on form fields while the engine is working on the form";

void CheckFormFill(FPDF_FORMHANDLE Form) {
  if (!Form)
    Detail::RaiseError(u"Form fields by name need the form-fill environment (FormFill)");
}

} // namespace

TPdfFormFields TFPdf::GetFormFields() {
  CheckActive();
  CheckNoFormCall(FormCallUnderWay);
  CheckFormFill(FFormHandle);
  TPdfFormFields Fields;
  {
    const TFormCall Call(this);
    Fields = Detail::ReadFormFields(FDocument, FFormHandle);
  }
  RethrowCallbackError();
  return Fields;
}

TPdfFormField TFPdf::GetFormFieldByName(const Fmx::UnicodeString& Name) {
  const TPdfFormFields Fields = GetFormFields();
  const TPdfFormField* Field = Detail::FindFormField(Fields, Name);
  if (!Field)
    throw EPdfFormFieldError(Name, u"there is no field " + Detail::Quoted(Name));
  return *Field;
}

void TFPdf::FillFormField(const Fmx::UnicodeString& Name, const Fmx::UnicodeString& Value) {
  FillFormFields({{Name, Value}});
}

void TFPdf::FillFormFields(const TPdfFormFieldValues& Values) {
  CheckActive();
  CheckNoFormCall(FormCallUnderWay);
  CheckFormFill(FFormHandle);
  std::vector<int32_t> Changed;
  // Views showing a changed page take it afresh, even when a step failed.
  auto RefreshViews = [this, &Changed] {
    if (!FPdfViews)
      return;
    for (int32_t Page : Changed)
      for (Detail::TBoundView* View : *FPdfViews)
        View->RefreshFormPage(Page);
  };
  try {
    const TFormCall Call(this);
    const TPdfFormFields Fields = Detail::ReadFormFields(FDocument, FFormHandle);
    const std::vector<Detail::TFieldChange> Changes = Detail::PlanFieldChanges(Fields, Values);
    if (!Changes.empty()) {
      Detail::ApplyFieldChanges(FDocument, FFormHandle, Changes, Changed);
      Detail::VerifyFieldChanges(Detail::ReadFormFields(FDocument, FFormHandle), Changes);
    }
  } catch (...) {
    RefreshViews();
    throw;
  }
  RefreshViews();
  RethrowCallbackError();
}

} // namespace Velmont::FireMonkey::PDFium
