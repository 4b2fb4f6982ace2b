// The engine's fpdf_catalog.h: the document catalog.
// Held under the engine header's own include guard, so that whichever of the
// two an application includes first declares it (see Api.hpp).
#ifndef PUBLIC_FPDF_CATALOG_H_
#define PUBLIC_FPDF_CATALOG_H_

#include <Velmont/FireMonkey/PDFium/Api/fpdfview.hpp>

extern "C" {

FPDF_BOOL FPDFCatalog_IsTagged(FPDF_DOCUMENT document);

} // extern "C"

#endif // PUBLIC_FPDF_CATALOG_H_
