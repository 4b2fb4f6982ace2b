#include "Document.hpp"

#include <filesystem>
#include <random>
#include <stdexcept>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

void AddDocumentOptions(CLI::App& Command, DocumentOptions& Options) {
  Command.add_option("FILE", Options.File, "PDF document")->required();
  AddPasswordOption(Command, Options.Password);
}

void AddPasswordOption(CLI::App& Command, std::string& Password) {
  Command.add_option("--password", Password, "Password of an encrypted document");
}

std::unique_ptr<TFPdf> OpenDocument(const std::string& File, const std::string& Password) {
  auto Pdf = std::make_unique<TFPdf>(nullptr);
  Pdf->SetFileName(Fmx::FromUtf8(File));
  Pdf->SetPassword(Fmx::FromUtf8(Password));
  Pdf->SetActive(true);
  return Pdf;
}

// Interim: replaced by the safe write.
void WriteFileSafely(const std::string& Path, const std::function<void(Fmx::TStream&)>& Write) {
  Fmx::TFileStream Stream(Fmx::FromUtf8(Path), Fmx::fmCreate);
  Write(Stream);
}

void SaveBitmap(const Fmx::TBitmap& Bitmap, const std::string& Path) {
  WriteFileSafely(Path, [&](Fmx::TStream& Stream) { Bitmap.SaveToStream(Stream); });
}

void SaveDocument(TFPdf& Pdf, const std::string& Output, TSaveOption Option, TPdfVersion Version) {
  namespace fs = std::filesystem;
  fs::path Target(Output);
  fs::path Temporary = Target;
  Temporary += ".fpdf-" + std::to_string(std::random_device{}()) + ".tmp";
  bool Saved = false;
  try {
    Fmx::TFileStream Stream(Fmx::FromUtf8(Temporary.string()), Fmx::fmCreate);
    Saved = Pdf.SaveAs(Stream, Option, Version);
  } catch (...) {
    std::error_code Ignored;
    fs::remove(Temporary, Ignored);
    throw;
  }
  if (!Saved) {
    std::error_code Ignored;
    fs::remove(Temporary, Ignored);
    std::string Reason = "the engine could not write the document";
    if (std::exception_ptr Error = Pdf.GetSaveError()) {
      try {
        std::rethrow_exception(Error);
      } catch (const std::exception& StreamError) {
        Reason = StreamError.what();
      } catch (...) {
      }
    }
    throw std::runtime_error("cannot save " + Output + ": " + Reason);
  }
  std::error_code Failure;
  fs::rename(Temporary, Target, Failure);
  if (Failure) {
    std::error_code Ignored;
    fs::remove(Temporary, Ignored);
    throw std::runtime_error("cannot save " + Output + ": " + Failure.message());
  }
}

} // namespace Fpdf
