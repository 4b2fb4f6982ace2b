#include "Document.hpp"

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

void AddDocumentOptions(CLI::App& Command, DocumentOptions& Options) {
  Command.add_option("FILE", Options.File, "PDF document")->required();
  Command.add_option("--password", Options.Password, "Password of an encrypted document");
}

std::unique_ptr<TFPdf> OpenDocument(const DocumentOptions& Options) {
  auto Pdf = std::make_unique<TFPdf>(nullptr);
  Pdf->SetFileName(Fmx::FromUtf8(Options.File));
  Pdf->SetPassword(Fmx::FromUtf8(Options.Password));
  Pdf->SetActive(true);
  return Pdf;
}

} // namespace Fpdf
