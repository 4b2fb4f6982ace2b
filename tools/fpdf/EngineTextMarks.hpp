// An engine function the unit does not publish. Prototype as the engine's
// fpdf_text.h declares it.
#pragma once

#include <Velmont.FireMonkey.PDFium.hpp>

extern "C" {
// 1 when the character is a hyphen the engine took out at a line break (its
// text shows U+FFFE there), 0 when not, -1 on error.
int FPDFText_IsHyphen(FPDF_TEXTPAGE text_page, int index);
}
