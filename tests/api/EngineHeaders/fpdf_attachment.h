// Stand-in for the engine's public fpdf_attachment.h, which is not installed here, for
// the tests that include it together with the unit's header: the engine's
// include guard and includes, and its definitions as the engine writes them.
#ifndef PUBLIC_FPDF_ATTACHMENT_H_
#define PUBLIC_FPDF_ATTACHMENT_H_

#include "fpdfview.h"

#ifdef __cplusplus
extern "C" {
#endif

// Declares, with C linkage for C++ callers, the calls that list, add, fetch and delete a
// document's embedded file attachments by integer index, and that read and write each attachment's
// name, dictionary keys, string values, file contents and subtype. Every FPDFAttachment_ call
// takes an FPDF_ATTACHMENT handle, and only FPDFDoc_AddAttachment and FPDFDoc_GetAttachment return
// one, so a caller obtains a handle before touching any attribute. Text comes back in caller
// buffers of FPDF_WCHAR sized by an unsigned long, while keys go in as byte strings.
FPDF_EXPORT int FPDF_CALLCONV FPDFDoc_GetAttachmentCount(FPDF_DOCUMENT document);
FPDF_EXPORT FPDF_ATTACHMENT FPDF_CALLCONV FPDFDoc_AddAttachment(FPDF_DOCUMENT document,
                                                                FPDF_WIDESTRING name);
FPDF_EXPORT FPDF_ATTACHMENT FPDF_CALLCONV FPDFDoc_GetAttachment(FPDF_DOCUMENT document, int index);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFDoc_DeleteAttachment(FPDF_DOCUMENT document, int index);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFAttachment_GetName(FPDF_ATTACHMENT attachment,
                                                               FPDF_WCHAR* buffer,
                                                               unsigned long buflen);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAttachment_HasKey(FPDF_ATTACHMENT attachment,
                                                          FPDF_BYTESTRING key);
FPDF_EXPORT FPDF_OBJECT_TYPE FPDF_CALLCONV FPDFAttachment_GetValueType(FPDF_ATTACHMENT attachment,
                                                                       FPDF_BYTESTRING key);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAttachment_SetStringValue(FPDF_ATTACHMENT attachment,
                                                                  FPDF_BYTESTRING key,
                                                                  FPDF_WIDESTRING value);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFAttachment_GetStringValue(FPDF_ATTACHMENT attachment,
                                                                      FPDF_BYTESTRING key,
                                                                      FPDF_WCHAR* buffer,
                                                                      unsigned long buflen);
// SetFile is the only attachment call that takes both the handle and the owning document, and its
// contents are raw bytes counted by len rather than a string.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAttachment_SetFile(FPDF_ATTACHMENT attachment,
                                                           FPDF_DOCUMENT document,
                                                           const void* contents, unsigned long len);
// The return is only an FPDF_BOOL, so the size of the contents comes back through out_buflen,
// letting a caller learn the size first and call again with a large enough buffer.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAttachment_GetFile(FPDF_ATTACHMENT attachment, void* buffer,
                                                           unsigned long buflen,
                                                           unsigned long* out_buflen);

FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFAttachment_GetSubtype(FPDF_ATTACHMENT attachment,
                                                                  FPDF_WCHAR* buffer,
                                                                  unsigned long buflen);

#ifdef __cplusplus
}
#endif

#endif // PUBLIC_FPDF_ATTACHMENT_H_
