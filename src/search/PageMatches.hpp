// The matches of a text on one open text page, for TFPdfSearch.
#pragma once

#include <Velmont/FireMonkey/PDFium/PdfSearch.hpp>

namespace Velmont::FireMonkey::PDFium::Detail {

// Every match of Text on TextPage, in text order, each with the rectangles
// that cover it; PageNumber only labels them. Raises what the engine cannot
// do ("Cannot start find", "Cannot retrieve rectangle").
TPdfSearchMatches FindPageMatches(FPDF_TEXTPAGE TextPage, int32_t PageNumber,
                                  const Fmx::UnicodeString& Text, TSearchOptions Options);

} // namespace Velmont::FireMonkey::PDFium::Detail
