/*
 * Opens, checks and saves documents for the commands, on top of the engine component and the
 * safe-file stream. OpenDocument rejects anything that is not a regular file before the component
 * goes active, and it puts the path in front of the engine's error. WriteFileSafely commits its
 * stream only after the writer callback returns, and SaveBitmap and the SaveDocument overloads
 * build on it or on the component's own SaveAs. ChooseSave has to run on the unchanged document,
 * because the signature count it records is the one the Console overload of SaveDocument later
 * warns about.
 */
#include "Document.hpp"

#include "Commands.hpp"

#include <Fmx/SafeFiles.hpp>

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

void AddDocumentOptions(CLI::App& Command, DocumentOptions& Options) {
  Command.add_option("FILE", Options.File, "PDF document")->required();
  AddPasswordOption(Command, Options.Password);
}

void AddPasswordOption(CLI::App& Command, std::string& Password) {
  Command.add_option("--password", Password, "Password of an encrypted document");
}

void RequireRegularFile(const std::string& File) {
  std::error_code Failure;
  // The error_code overload does not throw, so a missing path or a failed lookup gives a status
  // that does not exist and passes the check.
  std::filesystem::file_status Status = std::filesystem::status(File, Failure);
  if (std::filesystem::exists(Status) && !std::filesystem::is_regular_file(Status))
    throw std::runtime_error(File + ": not a regular file");
}

std::unique_ptr<TFPdf> OpenDocument(const std::string& File, const std::string& Password,
                                    bool FormFill) {
  // The engine opens the path with a blocking read, so a FIFO would hang it.
  RequireRegularFile(File);
  auto Pdf = std::make_unique<TFPdf>(nullptr);
  Pdf->SetFileName(Fmx::FromUtf8(File));
  Pdf->SetPassword(Fmx::FromUtf8(Password));
  Pdf->SetFormFill(FormFill);
  try {
    // Activating the component is the step that reads the file, so this is where a wrong password
    // or a damaged file shows up.
    Pdf->SetActive(true);
  } catch (const EPdfError& Error) {
    // The engine's reason alone does not say which of several inputs failed.
    throw EPdfError(Fmx::FromUtf8(File + ": ") + Error.Message());
  }
  return Pdf;
}

void OpenPage(TFPdf& Pdf, int32_t Page) {
  // With 5 pages, page 6 gives "page 6 is outside 1-5" as std::invalid_argument, which Run reports
  // as a usage error with status 2.
  if (Page < 1 || Page > Pdf.GetPageCount())
    throw std::invalid_argument("page " + std::to_string(Page) + " is outside 1-" +
                                std::to_string(Pdf.GetPageCount()));
  Pdf.SetPageNumber(Page);
}

void WriteFileSafely(const std::string& Path, const std::function<void(Fmx::TStream&)>& Write,
                     Fmx::TFileSync Sync) {
  Fmx::TSafeFileStream Stream(Fmx::FromUtf8(Path), Sync);
  Write(Stream);
  // Commit is reached only when Write returns without throwing.
  Stream.Commit();
}

void SaveBitmap(const Fmx::TBitmap& Bitmap, const std::string& Path,
                Fmx::TPngCompression Compression) {
  // WhenReplacing syncs only when an existing file is replaced, so a run of new PNGs does not wait
  // for the disk on each one.
  WriteFileSafely(
      Path, [&](Fmx::TStream& Stream) { Bitmap.SaveToStream(Stream, Compression); },
      Fmx::TFileSync::WhenReplacing);
}

// The library's file form writes safely, also over the document's own file.
void SaveDocument(TFPdf& Pdf, const std::string& Output, TSaveOption Option, TPdfVersion Version) {
  if (Pdf.SaveAs(Fmx::FromUtf8(Output), Option, Version))
    return;
  // The file's own error names it and the system's reason.
  if (std::exception_ptr Error = Pdf.GetSaveError())
    std::rethrow_exception(Error);
  throw std::runtime_error("cannot save " + Output + ": the engine could not write the document");
}

SaveChoice ChooseSave(TFPdf& Pdf, TSaveOption Asked, TSaveOption Unsigned) {
  int32_t Signatures = Pdf.GetSignatureCount();
  // If the user gave no option, a signed document is always appended to and an unsigned one uses
  // the command's default. If the user gave any option other than saIncremental, every signature
  // counts as broken: with 2 signatures, saNoIncremental gives {saNoIncremental, 2}, while saNone
  // gives {saIncremental, 0}.
  if (Asked == saNone)
    return {Signatures > 0 ? saIncremental : Unsigned, 0};
  return {Asked, Asked == saIncremental ? 0 : Signatures};
}

void SaveDocument(TFPdf& Pdf, const std::string& Output, const SaveChoice& Choice,
                  TPdfVersion Version, Console& Console) {
  SaveDocument(Pdf, Output, Choice.Option, Version);
  // This is reached only after a save that succeeded, because the call above throws on failure.
  if (Choice.BrokenSignatures > 0)
    Console.Err << "fpdf: warning: " << Output << " is written anew, so "
                << (Choice.BrokenSignatures == 1 ? "its signature no longer covers"
                                                 : "its signatures no longer cover")
                << " the document\n";
}

void AddRewriteFlag(CLI::App& Command, bool& Rewrite) {
  Command.add_flag("--no-incremental", Rewrite,
                   "Write the whole file anew, even a signed one: its signatures then no longer "
                   "cover it (by default a signed document gets the changes appended)");
}

} // namespace Fpdf
