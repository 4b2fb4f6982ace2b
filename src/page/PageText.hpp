// The text page of an engine page, its geometry and the search on it, for
// both components: TFPdf's current page and each view's own page. Each
// caller runs its own guard checks first.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>
#include <Velmont/FireMonkey/PDFium/Types.hpp>

#include <Fmx/System.hpp>

#include <cstdint>

namespace Velmont::FireMonkey::PDFium::Detail {

// The text page of Page, opened when TextPage is still nil; raises "Cannot
// open text page".
void LoadTextPage(FPDF_PAGE Page, FPDF_TEXTPAGE& TextPage);

// A search over TextPage; Empty tells whether the engine sees an empty text,
// for which its FindNext and FindPrev never return. Raises "Cannot start find".
FPDF_SCHHANDLE StartSearch(FPDF_TEXTPAGE TextPage, const Fmx::UnicodeString& Text,
                           TSearchOptions Options, int32_t StartIndex, bool& Empty);
// The next (or previous) match's first character, or -1. An empty text
// matches nothing; the engine would look for it for ever.
int32_t SearchStep(FPDF_SCHHANDLE Find, bool Empty, bool Forward);

// The text inside the rectangle, in page points; empty without asking for it
// when the engine counts nothing there.
Fmx::UnicodeString BoundedText(FPDF_TEXTPAGE TextPage, double Left, double Top, double Right,
                               double Bottom);
// The rectangles that cover Count characters from StartIndex. The engine
// adds the two in 32 bits and stops the process when that overflows; a count
// past the last character means "to the end" to it, so it is cut to fit.
int32_t CountTextRects(FPDF_TEXTPAGE TextPage, int32_t StartIndex, int32_t Count);
// A rectangle of the last CountTextRects; raises "Cannot retrieve rectangle".
TPdfRectangle TextRectangle(FPDF_TEXTPAGE TextPage, int32_t Index);
// Raises "Cannot retrieve character rectangle".
TPdfRectangle CharacterBox(FPDF_TEXTPAGE TextPage, int32_t Index);

} // namespace Velmont::FireMonkey::PDFium::Detail
