// The raw engine's side of a document opened with a form-fill environment, as
// TFPdf opens one by default: the same calls, with no host callbacks served.
#pragma once

#include <Velmont.FireMonkey.PDFium.hpp>

namespace Bench {

class TEngineFormFill {
public:
  explicit TEngineFormFill(FPDF_DOCUMENT Document) {
    FInfo.version = 1;
    FHandle = FPDFDOC_InitFormFillEnvironment(Document, &FInfo);
    FPDF_SetFormFieldHighlightColor(FHandle, 0, 0xDDE4FF);
    FPDF_SetFormFieldHighlightAlpha(FHandle, 100);
    FORM_DoDocumentJSAction(FHandle);
    FORM_DoDocumentOpenAction(FHandle);
  }
  ~TEngineFormFill() {
    FORM_DoDocumentAAction(FHandle, FPDFDOC_AACTION_WC);
    FPDFDOC_ExitFormFillEnvironment(FHandle);
  }
  TEngineFormFill(const TEngineFormFill&) = delete;
  TEngineFormFill& operator=(const TEngineFormFill&) = delete;

  FPDF_FORMHANDLE Handle() const { return FHandle; }

private:
  FPDF_FORMFILLINFO FInfo{};
  FPDF_FORMHANDLE FHandle = nullptr;
};

} // namespace Bench
