#include <Velmont/FireMonkey/PDFium/Engine.hpp>

#include <utility>

namespace Velmont::FireMonkey::PDFium {

EPdfFormFieldError::EPdfFormFieldError(Fmx::UnicodeString FieldName, Fmx::UnicodeString Message)
    : EPdfError(std::move(Message)), FFieldName(std::move(FieldName)) {}

void Check(bool Condition, const Fmx::UnicodeString& Message) {
  if (!Condition)
    throw EPdfError(Message);
}

void CheckPdf(bool Condition, const Fmx::UnicodeString& Message) {
  if (Condition)
    return;
  // The engine's reason, when it recorded one, says more than our own text.
  // It is recorded only by a failed opening and kept until the next one, so
  // only the openings ask for it; other failures raise through Check.
  Fmx::UnicodeString EngineReason = LastPdfError();
  Check(false, EngineReason.empty() ? Message : EngineReason);
}

Fmx::UnicodeString LastPdfError() {
  switch (FPDF_GetLastError()) {
  case FPDF_ERR_SUCCESS:
    return {};
  case FPDF_ERR_FILE:
    return u"File not found or could not be opened";
  case FPDF_ERR_FORMAT:
    return u"File not in PDF format or corrupted";
  case FPDF_ERR_PASSWORD:
    return u"Password required or incorrect password";
  case FPDF_ERR_SECURITY:
    return u"Unsupported security scheme";
  case FPDF_ERR_PAGE:
    return u"Page not found or content error";
  default:
    return u"Unknown error";
  }
}

} // namespace Velmont::FireMonkey::PDFium
