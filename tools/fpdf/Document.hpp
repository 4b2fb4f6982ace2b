// Opening a document for a command.
#pragma once

#include <Velmont.FireMonkey.PDFium.hpp>

#include <Fmx/SafeFiles.hpp>

#include <CLI/CLI.hpp>

#include <functional>
#include <memory>
#include <string>

namespace Fpdf {

// What every command that opens one document takes.
struct DocumentOptions {
  std::string File;
  std::string Password;
};

// Adds FILE and --password to a command.
void AddDocumentOptions(CLI::App& Command, DocumentOptions& Options);
void AddPasswordOption(CLI::App& Command, std::string& Password);

// Refuses anything but a regular file (a FIFO, a device, a directory) that a
// command is about to read, as the reader would block or fail obscurely; a
// missing file is left to the reader, which names the problem itself.
void RequireRegularFile(const std::string& File);

// An active TFPdf on the document, with no page open. Its errors name File.
// With FormFill it has the engine's form layer (the component's default);
// without, renders show the page without its form fields.
std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdf>
OpenDocument(const std::string& File, const std::string& Password, bool FormFill = true);
inline std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdf>
OpenDocument(const DocumentOptions& Options, bool FormFill = true) {
  return OpenDocument(Options.File, Options.Password, FormFill);
}

// Makes Page the current page of a document a command changes; a page the
// document does not have is a usage error.
void OpenPage(Velmont::FireMonkey::PDFium::TFPdf& Pdf, int32_t Page);

// Writes a file the safe way: Write fills a stream whose bytes land in Path
// only once Write has returned (a temporary file beside Path, or beside the
// file a symbolic link names, that then replaces it with Path's permissions).
// Anything that is not a regular file (a device, a FIFO) is written directly.
// Errors name Path and the system's reason, never the temporary file.
// Sync says whether a new file is waited for until it is on the disk; one
// that replaces another always is.
void WriteFileSafely(const std::string& Path, const std::function<void(Fmx::TStream&)>& Write,
                     Fmx::TFileSync Sync = Fmx::TFileSync::Always);

// A bitmap as a PNG file, through WriteFileSafely; one of many images, so a
// new file is not waited for.
void SaveBitmap(const Fmx::TBitmap& Bitmap, const std::string& Path,
                Fmx::TPngCompression Compression = Fmx::TPngCompression::Default);

// Writes the document to Output through a temporary file beside it that
// replaces Output only once the whole document is written, so that a failed
// save loses nothing and a document can be saved over its own file.
void SaveDocument(Velmont::FireMonkey::PDFium::TFPdf& Pdf, const std::string& Output,
                  Velmont::FireMonkey::PDFium::TSaveOption Option,
                  Velmont::FireMonkey::PDFium::TPdfVersion Version);

// How a command that changes a document saves it. A signature covers the
// bytes of the file as it was signed, so a signed document gets its changes
// appended to those bytes unless the user asks for a rewrite.
struct SaveChoice {
  Velmont::FireMonkey::PDFium::TSaveOption Option = Velmont::FireMonkey::PDFium::saNone;
  // The signatures of the document as opened that the rewrite leaves behind.
  int32_t BrokenSignatures = 0;
};

// Asked is the option the user gave, saNone for none; Unsigned is the
// command's own for a document without signatures. Call it before the
// document changes.
SaveChoice ChooseSave(Velmont::FireMonkey::PDFium::TFPdf& Pdf,
                      Velmont::FireMonkey::PDFium::TSaveOption Asked,
                      Velmont::FireMonkey::PDFium::TSaveOption Unsigned);

struct Console;

// SaveDocument as chosen, then a warning on Console.Err when the rewrite
// left signatures that no longer cover the document.
void SaveDocument(Velmont::FireMonkey::PDFium::TFPdf& Pdf, const std::string& Output,
                  const SaveChoice& Choice, Velmont::FireMonkey::PDFium::TPdfVersion Version,
                  Console& Console);

// Adds --no-incremental, the explicit request to rewrite even a signed document.
void AddRewriteFlag(CLI::App& Command, bool& Rewrite);

} // namespace Fpdf
