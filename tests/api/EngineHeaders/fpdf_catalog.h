// Stand-in for the engine's public fpdf_catalog.h, which is not installed here, for
// the tests that include it together with the unit's header: the engine's
// include guard and includes, and its definitions as the engine writes them.
#ifndef PUBLIC_FPDF_CATALOG_H_
#define PUBLIC_FPDF_CATALOG_H_

#include "fpdfview.h"

#ifdef __cplusplus
extern "C" {
#endif

FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFCatalog_IsTagged(FPDF_DOCUMENT document);

#ifdef __cplusplus
}
#endif

#endif // PUBLIC_FPDF_CATALOG_H_
