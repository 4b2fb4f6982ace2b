// The engine's fpdf_searchex.h: between character and text indexes.
// Held under the engine header's own include guard, so that whichever of the
// two an application includes first declares it (see Api.hpp).
#ifndef PUBLIC_FPDF_SEARCHEX_H_
#define PUBLIC_FPDF_SEARCHEX_H_

#include <Velmont/FireMonkey/PDFium/Api/fpdfview.hpp>

extern "C" {

int FPDFText_GetCharIndexFromTextIndex(FPDF_TEXTPAGE text_page, int nTextIndex);
int FPDFText_GetTextIndexFromCharIndex(FPDF_TEXTPAGE text_page, int nCharIndex);

} // extern "C"

#endif // PUBLIC_FPDF_SEARCHEX_H_
