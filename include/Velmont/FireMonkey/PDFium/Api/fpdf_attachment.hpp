// The engine's fpdf_attachment.h: attached files.
// Held under the engine header's own include guard, so that whichever of the
// two an application includes first declares it (see Api.hpp).
#ifndef PUBLIC_FPDF_ATTACHMENT_H_
#define PUBLIC_FPDF_ATTACHMENT_H_

#include <Velmont/FireMonkey/PDFium/Api/fpdfview.hpp>

extern "C" {

int FPDFDoc_GetAttachmentCount(FPDF_DOCUMENT document);
FPDF_ATTACHMENT FPDFDoc_AddAttachment(FPDF_DOCUMENT document, FPDF_WIDESTRING name);
FPDF_ATTACHMENT FPDFDoc_GetAttachment(FPDF_DOCUMENT document, int index);
FPDF_BOOL FPDFDoc_DeleteAttachment(FPDF_DOCUMENT document, int index);
unsigned long FPDFAttachment_GetName(FPDF_ATTACHMENT attachment, FPDF_WCHAR* buffer,
                                     unsigned long buflen);
FPDF_BOOL FPDFAttachment_HasKey(FPDF_ATTACHMENT attachment, FPDF_BYTESTRING key);
FPDF_OBJECT_TYPE FPDFAttachment_GetValueType(FPDF_ATTACHMENT attachment, FPDF_BYTESTRING key);
FPDF_BOOL FPDFAttachment_SetStringValue(FPDF_ATTACHMENT attachment, FPDF_BYTESTRING key,
                                        FPDF_WIDESTRING value);
unsigned long FPDFAttachment_GetStringValue(FPDF_ATTACHMENT attachment, FPDF_BYTESTRING key,
                                            FPDF_WCHAR* buffer, unsigned long buflen);
FPDF_BOOL FPDFAttachment_SetFile(FPDF_ATTACHMENT attachment, FPDF_DOCUMENT document,
                                 const void* contents, unsigned long len);
FPDF_BOOL FPDFAttachment_GetFile(FPDF_ATTACHMENT attachment, void* buffer, unsigned long buflen,
                                 unsigned long* out_buflen);

// Exported by the engine but not published by the unit: declared all the same,
// as the engine's header would have been, for applications that call them.
unsigned long FPDFAttachment_GetSubtype(FPDF_ATTACHMENT attachment, FPDF_WCHAR* buffer,
                                        unsigned long buflen);

} // extern "C"

#endif // PUBLIC_FPDF_ATTACHMENT_H_
