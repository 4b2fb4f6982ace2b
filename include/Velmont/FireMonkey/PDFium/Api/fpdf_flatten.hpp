// The engine's fpdf_flatten.h: flattening annotations and fields into the page.
// Held under the engine header's own include guard, so that whichever of the
// two an application includes first declares it (see Api.hpp).
#ifndef PUBLIC_FPDF_FLATTEN_H_
#define PUBLIC_FPDF_FLATTEN_H_

#include <Velmont/FireMonkey/PDFium/Api/fpdfview.hpp>

// Page flattening.
#define FLATTEN_FAIL 0
#define FLATTEN_SUCCESS 1
#define FLATTEN_NOTHINGTODO 2
#define FLAT_NORMALDISPLAY 0
#define FLAT_PRINT 1

extern "C" {

int FPDFPage_Flatten(FPDF_PAGE page, int nFlag);

} // extern "C"

#endif // PUBLIC_FPDF_FLATTEN_H_
