// Opening a document for a command.
#pragma once

#include "Commands.hpp"

#include <Velmont.FireMonkey.PDFium.hpp>

#include <memory>

namespace Fpdf {

// Adds FILE and --password to a command.
void AddDocumentOptions(CLI::App& Command, DocumentOptions& Options);

// An active TFPdf on the document, with no page open.
std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdf> OpenDocument(const DocumentOptions& Options);

} // namespace Fpdf
