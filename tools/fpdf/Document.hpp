// Opening a document for a command.
#pragma once

#include <Velmont.FireMonkey.PDFium.hpp>

#include <CLI/CLI.hpp>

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

// An active TFPdf on the document, with no page open.
std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdf> OpenDocument(const std::string& File,
                                                                 const std::string& Password);
inline std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdf>
OpenDocument(const DocumentOptions& Options) {
  return OpenDocument(Options.File, Options.Password);
}

// Writes the document to Output through a temporary file beside it that
// replaces Output only once the whole document is written, so that a failed
// save loses nothing and a document can be saved over its own file.
void SaveDocument(Velmont::FireMonkey::PDFium::TFPdf& Pdf, const std::string& Output,
                  Velmont::FireMonkey::PDFium::TSaveOption Option,
                  Velmont::FireMonkey::PDFium::TPdfVersion Version);

} // namespace Fpdf
