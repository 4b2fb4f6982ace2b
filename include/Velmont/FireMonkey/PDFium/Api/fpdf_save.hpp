// The engine's fpdf_save.h: saving.
// Held under the engine header's own include guard, so that whichever of the
// two an application includes first declares it (see Api.hpp).
#ifndef PUBLIC_FPDF_SAVE_H_
#define PUBLIC_FPDF_SAVE_H_

#include <Velmont/FireMonkey/PDFium/Api/fpdfview.hpp>

// Saving.
#define FPDF_INCREMENTAL 1
#define FPDF_NO_INCREMENTAL 2
#define FPDF_REMOVE_SECURITY 3

extern "C" {

typedef struct FPDF_FILEWRITE_ {
  int version;
  int (*WriteBlock)(struct FPDF_FILEWRITE_* pThis, const void* pData, unsigned long size);
} FPDF_FILEWRITE;

FPDF_BOOL FPDF_SaveAsCopy(FPDF_DOCUMENT document, FPDF_FILEWRITE* pFileWrite, FPDF_DWORD flags);
FPDF_BOOL FPDF_SaveWithVersion(FPDF_DOCUMENT document, FPDF_FILEWRITE* pFileWrite, FPDF_DWORD flags,
                               int fileVersion);

} // extern "C"

#endif // PUBLIC_FPDF_SAVE_H_
