// The engine's fpdf_signature.h: signatures.
// Held under the engine header's own include guard, so that whichever of the
// two an application includes first declares it (see Api.hpp).
#ifndef PUBLIC_FPDF_SIGNATURE_H_
#define PUBLIC_FPDF_SIGNATURE_H_

#include <Velmont/FireMonkey/PDFium/Api/fpdfview.hpp>

extern "C" {

int FPDF_GetSignatureCount(FPDF_DOCUMENT document);
FPDF_SIGNATURE FPDF_GetSignatureObject(FPDF_DOCUMENT document, int index);
unsigned long FPDFSignatureObj_GetContents(FPDF_SIGNATURE signature, void* buffer,
                                           unsigned long length);
unsigned long FPDFSignatureObj_GetByteRange(FPDF_SIGNATURE signature, int* buffer,
                                            unsigned long length);
unsigned long FPDFSignatureObj_GetSubFilter(FPDF_SIGNATURE signature, char* buffer,
                                            unsigned long length);
unsigned long FPDFSignatureObj_GetReason(FPDF_SIGNATURE signature, void* buffer,
                                         unsigned long length);
unsigned long FPDFSignatureObj_GetTime(FPDF_SIGNATURE signature, char* buffer,
                                       unsigned long length);
unsigned int FPDFSignatureObj_GetDocMDPPermission(FPDF_SIGNATURE signature);

} // extern "C"

#endif // PUBLIC_FPDF_SIGNATURE_H_
