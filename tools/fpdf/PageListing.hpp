// The walk that every per-page listing command shares.
#pragma once

#include "Commands.hpp"
#include "Document.hpp"
#include "Output.hpp"

#include <exception>
#include <functional>
#include <string>

namespace Fpdf {

using PagePrinter = std::function<void(Velmont::FireMonkey::PDFium::TFPdf&, int32_t, Console&)>;
using PageJsonWriter = std::function<Json(Velmont::FireMonkey::PDFium::TFPdf&, int32_t)>;

// Opens the document and shows each page of Range (all pages when empty):
// as text, page after page, or as one {"file", "pages": [...]} object. A page
// that cannot be opened or read is reported and left out; the rest go on.
void ListPages(const DocumentOptions& Document, const std::string& Range, bool AsJson,
               Console& Console, const PagePrinter& Print, const PageJsonWriter& ToJson);

// Makes Page the current page. One the engine cannot open is reported
// ("page 3: ...") and answers false, so that the command goes on with the rest.
bool OpenListedPage(Velmont::FireMonkey::PDFium::TFPdf& Pdf, int32_t Page, Console& Console);

// Reports an item of a listing that failed: "page 3: Cannot open page 3",
// "page 3, annotation 2: Cannot retrieve annotation".
void ReportItemProblem(Console& Console, const std::string& Item, const std::exception& Error);
std::string PageItem(int32_t Page);
std::string PageItem(int32_t Page, const char* Kind, int32_t Index);

} // namespace Fpdf
