// Stand-in for the engine's public fpdf_doc.h, which is not installed here, for
// the tests that include it together with the unit's header: the engine's
// include guard and includes, and its definitions as the engine writes them.
#ifndef PUBLIC_FPDF_DOC_H_
#define PUBLIC_FPDF_DOC_H_

#include "fpdfview.h"

// Declares the calls for walking the bookmark tree, turning bookmarks and links into actions and
// destinations, reading link annotations on a page, and reading document-wide text such as
// metadata, page labels and file identifiers. Handles chain from one call to the next: a bookmark
// or link yields an FPDF_ACTION or FPDF_DEST, an action's kind is read with FPDFAction_GetType and
// compared with the PDFACTION_ codes, and a destination gives its page index, view code and
// location. The action codes run 0 to 5, with 0 named unsupported.
#define PDFACTION_UNSUPPORTED 0
#define PDFACTION_GOTO 1
#define PDFACTION_REMOTEGOTO 2
#define PDFACTION_URI 3
#define PDFACTION_LAUNCH 4
#define PDFACTION_EMBEDDEDGOTO 5

// FPDFDest_GetView returns one of these as an unsigned long; 0 marks a view outside the eight
// named modes, so check for it before using the returned parameters.
#define PDFDEST_VIEW_UNKNOWN_MODE 0
#define PDFDEST_VIEW_XYZ 1
#define PDFDEST_VIEW_FIT 2
#define PDFDEST_VIEW_FITH 3
#define PDFDEST_VIEW_FITV 4
#define PDFDEST_VIEW_FITR 5
#define PDFDEST_VIEW_FITB 6
#define PDFDEST_VIEW_FITBH 7
#define PDFDEST_VIEW_FITBV 8

#ifdef __cplusplus
extern "C" {
#endif

// Passed as id_type to FPDF_GetFileIdentifier to choose the permanent or the changing identifier;
// the explicit 0 and 1 keep the values fixed across the C boundary.
typedef enum {
  FILEIDTYPE_PERMANENT = 0,
  FILEIDTYPE_CHANGING = 1,
} FPDF_FILEIDTYPE;

// FPDFBookmark_GetFirstChild descends one level and FPDFBookmark_GetNextSibling moves across it,
// so a full walk alternates the two and recurses into each child until no further handle comes
// back.
FPDF_EXPORT FPDF_BOOKMARK FPDF_CALLCONV FPDFBookmark_GetFirstChild(FPDF_DOCUMENT document,
                                                                   FPDF_BOOKMARK bookmark);
FPDF_EXPORT FPDF_BOOKMARK FPDF_CALLCONV FPDFBookmark_GetNextSibling(FPDF_DOCUMENT document,
                                                                    FPDF_BOOKMARK bookmark);
// Title, file path, URI, metadata, page label and file identifier all use the same form: a void*
// buffer, an unsigned long buflen and an unsigned long result.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFBookmark_GetTitle(FPDF_BOOKMARK bookmark, void* buffer,
                                                              unsigned long buflen);
FPDF_EXPORT FPDF_BOOKMARK FPDF_CALLCONV FPDFBookmark_Find(FPDF_DOCUMENT document,
                                                          FPDF_WIDESTRING title);
FPDF_EXPORT FPDF_DEST FPDF_CALLCONV FPDFBookmark_GetDest(FPDF_DOCUMENT document,
                                                         FPDF_BOOKMARK bookmark);
FPDF_EXPORT FPDF_ACTION FPDF_CALLCONV FPDFBookmark_GetAction(FPDF_BOOKMARK bookmark);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFAction_GetType(FPDF_ACTION action);
FPDF_EXPORT FPDF_DEST FPDF_CALLCONV FPDFAction_GetDest(FPDF_DOCUMENT document, FPDF_ACTION action);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFAction_GetFilePath(FPDF_ACTION action, void* buffer,
                                                               unsigned long buflen);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFAction_GetURIPath(FPDF_DOCUMENT document,
                                                              FPDF_ACTION action, void* buffer,
                                                              unsigned long buflen);
FPDF_EXPORT int FPDF_CALLCONV FPDFDest_GetDestPageIndex(FPDF_DOCUMENT document, FPDF_DEST dest);
// The view code is the return value, and pNumParams receives how many floats were written to
// pParams, so pParams must have room for the view's parameters.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFDest_GetView(FPDF_DEST dest, unsigned long* pNumParams,
                                                         FS_FLOAT* pParams);
// Each of x, y and zoom holds a usable value only when its matching hasXVal, hasYVal or hasZoomVal
// comes back true, since a destination may leave any of them unspecified.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFDest_GetLocationInPage(FPDF_DEST dest, FPDF_BOOL* hasXVal,
                                                               FPDF_BOOL* hasYVal,
                                                               FPDF_BOOL* hasZoomVal, FS_FLOAT* x,
                                                               FS_FLOAT* y, FS_FLOAT* zoom);
FPDF_EXPORT FPDF_LINK FPDF_CALLCONV FPDFLink_GetLinkAtPoint(FPDF_PAGE page, double x, double y);
FPDF_EXPORT int FPDF_CALLCONV FPDFLink_GetLinkZOrderAtPoint(FPDF_PAGE page, double x, double y);
FPDF_EXPORT FPDF_DEST FPDF_CALLCONV FPDFLink_GetDest(FPDF_DOCUMENT document, FPDF_LINK link);
FPDF_EXPORT FPDF_ACTION FPDF_CALLCONV FPDFLink_GetAction(FPDF_LINK link);
// start_pos is an in-out cursor: start it at 0 and pass the same int back each time, receiving one
// link per call in link_annot until the call returns false.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFLink_Enumerate(FPDF_PAGE page, int* start_pos,
                                                       FPDF_LINK* link_annot);
FPDF_EXPORT FPDF_ANNOTATION FPDF_CALLCONV FPDFLink_GetAnnot(FPDF_PAGE page, FPDF_LINK link_annot);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFLink_GetAnnotRect(FPDF_LINK link_annot, FS_RECTF* rect);
FPDF_EXPORT int FPDF_CALLCONV FPDFLink_CountQuadPoints(FPDF_LINK link_annot);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFLink_GetQuadPoints(FPDF_LINK link_annot, int quad_index,
                                                           FS_QUADPOINTSF* quad_points);
FPDF_EXPORT FPDF_ACTION FPDF_CALLCONV FPDF_GetPageAAction(FPDF_PAGE page, int aa_type);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDF_GetFileIdentifier(FPDF_DOCUMENT document,
                                                               FPDF_FILEIDTYPE id_type,
                                                               void* buffer, unsigned long buflen);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDF_GetMetaText(FPDF_DOCUMENT document,
                                                         FPDF_BYTESTRING tag, void* buffer,
                                                         unsigned long buflen);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDF_GetPageLabel(FPDF_DOCUMENT document, int page_index,
                                                          void* buffer, unsigned long buflen);

FPDF_EXPORT int FPDF_CALLCONV FPDFBookmark_GetCount(FPDF_BOOKMARK bookmark);

#ifdef __cplusplus
}
#endif

#endif // PUBLIC_FPDF_DOC_H_
