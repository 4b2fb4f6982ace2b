// Stand-in for the engine's public fpdf_signature.h, which is not installed here, for
// the tests that include it together with the unit's header: the engine's
// include guard and includes, and its definitions as the engine writes them.
#ifndef PUBLIC_FPDF_SIGNATURE_H_
#define PUBLIC_FPDF_SIGNATURE_H_

#include "fpdfview.h"

#ifdef __cplusplus
extern "C" {
#endif

FPDF_EXPORT int FPDF_CALLCONV FPDF_GetSignatureCount(FPDF_DOCUMENT document);
FPDF_EXPORT FPDF_SIGNATURE FPDF_CALLCONV FPDF_GetSignatureObject(FPDF_DOCUMENT document, int index);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFSignatureObj_GetContents(FPDF_SIGNATURE signature,
                                                                     void* buffer,
                                                                     unsigned long length);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFSignatureObj_GetByteRange(FPDF_SIGNATURE signature,
                                                                      int* buffer,
                                                                      unsigned long length);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFSignatureObj_GetSubFilter(FPDF_SIGNATURE signature,
                                                                      char* buffer,
                                                                      unsigned long length);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFSignatureObj_GetReason(FPDF_SIGNATURE signature,
                                                                   void* buffer,
                                                                   unsigned long length);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFSignatureObj_GetTime(FPDF_SIGNATURE signature,
                                                                 char* buffer,
                                                                 unsigned long length);
FPDF_EXPORT unsigned int FPDF_CALLCONV
FPDFSignatureObj_GetDocMDPPermission(FPDF_SIGNATURE signature);

#ifdef __cplusplus
}
#endif

#endif // PUBLIC_FPDF_SIGNATURE_H_
