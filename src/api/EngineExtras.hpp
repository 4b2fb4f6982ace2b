// Engine functions outside the published interface that the stand-ins fall
// back on. They are looked up at run time like the originals, so that the
// library still loads with an engine build that lacks them.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include <cstddef>

namespace Velmont::FireMonkey::PDFium::Detail {

// The text object that holds a character of a text page (fpdf_text.h).
using FPDFText_GetTextObjectFunction = FPDF_PAGEOBJECT (*)(FPDF_TEXTPAGE text_page, int index);

// The font's base name, UTF-8; the result is the length needed (fpdf_edit.h).
using FPDFFont_GetBaseFontNameFunction = size_t (*)(FPDF_FONT font, char* buffer, size_t length);

} // namespace Velmont::FireMonkey::PDFium::Detail
