// The walk that every per-page listing command shares.
#pragma once

#include "Commands.hpp"
#include "Document.hpp"
#include "Output.hpp"

#include <functional>
#include <string>

namespace Fpdf {

using PagePrinter = std::function<void(Velmont::FireMonkey::PDFium::TFPdf&, int32_t, Console&)>;
using PageJsonWriter = std::function<Json(Velmont::FireMonkey::PDFium::TFPdf&, int32_t)>;

// Opens the document and shows each page of Range (all pages when empty):
// as text, page after page, or as one {"file", "pages": [...]} object.
void ListPages(const DocumentOptions& Document, const std::string& Range, bool AsJson,
               Console& Console, const PagePrinter& Print, const PageJsonWriter& ToJson);

} // namespace Fpdf
