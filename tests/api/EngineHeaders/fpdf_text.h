// Stand-in for the engine's public fpdf_text.h, which is not installed here, for
// the tests that include it together with the unit's header: the engine's
// include guard and includes, and its definitions as the engine writes them.
#ifndef PUBLIC_FPDF_TEXT_H_
#define PUBLIC_FPDF_TEXT_H_

#include "fpdfview.h"

// Bits for FPDFText_FindStart's flags. Being distinct bits they combine: MATCHCASE with
// MATCHWHOLEWORD is 3.
#define FPDF_MATCHCASE 0x00000001
#define FPDF_MATCHWHOLEWORD 0x00000002
#define FPDF_CONSECUTIVE 0x00000004

#ifdef __cplusplus
extern "C" {
#endif

// A text page must be closed with FPDFText_ClosePage. Character indexes in the calls below run
// from 0 to one less than FPDFText_CountChars.
FPDF_EXPORT FPDF_TEXTPAGE FPDF_CALLCONV FPDFText_LoadPage(FPDF_PAGE page);
FPDF_EXPORT void FPDF_CALLCONV FPDFText_ClosePage(FPDF_TEXTPAGE text_page);
FPDF_EXPORT int FPDF_CALLCONV FPDFText_CountChars(FPDF_TEXTPAGE text_page);
FPDF_EXPORT unsigned int FPDF_CALLCONV FPDFText_GetUnicode(FPDF_TEXTPAGE text_page, int index);
FPDF_EXPORT double FPDF_CALLCONV FPDFText_GetFontSize(FPDF_TEXTPAGE text_page, int index);
// Writes the font name into buffer within buflen and returns the length that name needs; flags
// receives the font's flags.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFText_GetFontInfo(FPDF_TEXTPAGE text_page, int index,
                                                             void* buffer, unsigned long buflen,
                                                             int* flags);
FPDF_EXPORT int FPDF_CALLCONV FPDFText_GetFontWeight(FPDF_TEXTPAGE text_page, int index);
// Each channel comes back through its own pointer; the FPDF_BOOL tells whether they were written.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFText_GetFillColor(FPDF_TEXTPAGE text_page, int index,
                                                          unsigned int* R, unsigned int* G,
                                                          unsigned int* B, unsigned int* A);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFText_GetStrokeColor(FPDF_TEXTPAGE text_page, int index,
                                                            unsigned int* R, unsigned int* G,
                                                            unsigned int* B, unsigned int* A);
FPDF_EXPORT float FPDF_CALLCONV FPDFText_GetCharAngle(FPDF_TEXTPAGE text_page, int index);
// Takes left, right, bottom, top in that order, which differs both from FPDFText_GetRect's left,
// top, right, bottom and from the field order of the FS_RECTF filled by GetLooseCharBox.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFText_GetCharBox(FPDF_TEXTPAGE text_page, int index,
                                                        double* left, double* right, double* bottom,
                                                        double* top);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFText_GetLooseCharBox(FPDF_TEXTPAGE text_page, int index,
                                                             FS_RECTF* rect);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFText_GetMatrix(FPDF_TEXTPAGE text_page, int index,
                                                       FS_MATRIX* matrix);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFText_GetCharOrigin(FPDF_TEXTPAGE text_page, int index,
                                                           double* x, double* y);
// Hit-tests a page point, allowing xTolerance and yTolerance around it, and returns a character
// index as an int.
FPDF_EXPORT int FPDF_CALLCONV FPDFText_GetCharIndexAtPos(FPDF_TEXTPAGE text_page, double x,
                                                         double y, double xTolerance,
                                                         double yTolerance);
// Copies count characters, starting at start_index, into result as 16-bit units.
FPDF_EXPORT int FPDF_CALLCONV FPDFText_GetText(FPDF_TEXTPAGE text_page, int start_index, int count,
                                               unsigned short* result);
// Works out the rectangles covering a character range and returns how many there are;
// FPDFText_GetRect then reads them one at a time by rect_index, so the count call comes first.
FPDF_EXPORT int FPDF_CALLCONV FPDFText_CountRects(FPDF_TEXTPAGE text_page, int start_index,
                                                  int count);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFText_GetRect(FPDF_TEXTPAGE text_page, int rect_index,
                                                     double* left, double* top, double* right,
                                                     double* bottom);
// buflen counts unsigned short units, not bytes.
FPDF_EXPORT int FPDF_CALLCONV FPDFText_GetBoundedText(FPDF_TEXTPAGE text_page, double left,
                                                      double top, double right, double bottom,
                                                      unsigned short* buffer, int buflen);
// A search runs from FindStart through FindNext or FindPrev, which step to a match and return
// FPDF_BOOL, while GetSchResultIndex and GetSchCount read the current match, until FindClose frees
// the handle.
FPDF_EXPORT FPDF_SCHHANDLE FPDF_CALLCONV FPDFText_FindStart(FPDF_TEXTPAGE text_page,
                                                            FPDF_WIDESTRING findwhat,
                                                            unsigned long flags, int start_index);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFText_FindNext(FPDF_SCHHANDLE handle);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFText_FindPrev(FPDF_SCHHANDLE handle);
FPDF_EXPORT int FPDF_CALLCONV FPDFText_GetSchResultIndex(FPDF_SCHHANDLE handle);
FPDF_EXPORT int FPDF_CALLCONV FPDFText_GetSchCount(FPDF_SCHHANDLE handle);
FPDF_EXPORT void FPDF_CALLCONV FPDFText_FindClose(FPDF_SCHHANDLE handle);
// Web links found in the text page's text are held under one FPDF_PAGELINK handle, read by link
// index and freed with FPDFLink_CloseWebLinks.
FPDF_EXPORT FPDF_PAGELINK FPDF_CALLCONV FPDFLink_LoadWebLinks(FPDF_TEXTPAGE text_page);
FPDF_EXPORT int FPDF_CALLCONV FPDFLink_CountWebLinks(FPDF_PAGELINK link_page);
// buffer and buflen are in 16-bit units, like FPDFText_GetText's result.
FPDF_EXPORT int FPDF_CALLCONV FPDFLink_GetURL(FPDF_PAGELINK link_page, int link_index,
                                              unsigned short* buffer, int buflen);
FPDF_EXPORT int FPDF_CALLCONV FPDFLink_CountRects(FPDF_PAGELINK link_page, int link_index);
// Rectangles are addressed by link index and then by rect_index, below the count from
// FPDFLink_CountRects.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFLink_GetRect(FPDF_PAGELINK link_page, int link_index,
                                                     int rect_index, double* left, double* top,
                                                     double* right, double* bottom);
// The link's span of text as a starting character index plus a count.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFLink_GetTextRange(FPDF_PAGELINK link_page, int link_index,
                                                          int* start_char_index, int* char_count);
FPDF_EXPORT void FPDF_CALLCONV FPDFLink_CloseWebLinks(FPDF_PAGELINK link_page);

// Maps a character index back to the page object that draws it.
FPDF_EXPORT FPDF_PAGEOBJECT FPDF_CALLCONV FPDFText_GetTextObject(FPDF_TEXTPAGE text_page,
                                                                 int index);
// These flags come back as int, not FPDF_BOOL.
FPDF_EXPORT int FPDF_CALLCONV FPDFText_IsGenerated(FPDF_TEXTPAGE text_page, int index);
FPDF_EXPORT int FPDF_CALLCONV FPDFText_IsHyphen(FPDF_TEXTPAGE text_page, int index);
FPDF_EXPORT int FPDF_CALLCONV FPDFText_HasUnicodeMapError(FPDF_TEXTPAGE text_page, int index);

#ifdef __cplusplus
}
#endif

#endif // PUBLIC_FPDF_TEXT_H_
