// The engine's fpdf_thumbnail.h: embedded page thumbnails.
// Held under the engine header's own include guard, so that whichever of the
// two an application includes first declares it (see Api.hpp).
#ifndef PUBLIC_FPDF_THUMBNAIL_H_
#define PUBLIC_FPDF_THUMBNAIL_H_

#include <cstdint>

#include <Velmont/FireMonkey/PDFium/Api/fpdfview.hpp>

extern "C" {

unsigned long FPDFPage_GetDecodedThumbnailData(FPDF_PAGE page, void* buffer, unsigned long buflen);
unsigned long FPDFPage_GetRawThumbnailData(FPDF_PAGE page, void* buffer, unsigned long buflen);
FPDF_BITMAP FPDFPage_GetThumbnailAsBitmap(FPDF_PAGE page);

} // extern "C"

#endif // PUBLIC_FPDF_THUMBNAIL_H_
