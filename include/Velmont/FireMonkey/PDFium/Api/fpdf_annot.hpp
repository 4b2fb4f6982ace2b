// The engine's fpdf_annot.h: annotations and form fields.
// Held under the engine header's own include guard, so that whichever of the
// two an application includes first declares it (see Api.hpp).
#ifndef PUBLIC_FPDF_ANNOT_H_
#define PUBLIC_FPDF_ANNOT_H_

#include <cstddef>

#include <Velmont/FireMonkey/PDFium/Api/fpdf_doc.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdf_formfill.hpp>
#include <Velmont/FireMonkey/PDFium/Api/fpdfview.hpp>

// Annotation subtypes.
#define FPDF_ANNOT_UNKNOWN 0
// These codes are the FPDF_ANNOTATION_SUBTYPE values that FPDFAnnot_GetSubtype returns and that
// FPDFPage_CreateAnnot and FPDFAnnot_SetFocusableSubtypes take; FPDF_ANNOT_UNKNOWN above is 0.
#define FPDF_ANNOT_TEXT 1
#define FPDF_ANNOT_LINK 2
#define FPDF_ANNOT_FREETEXT 3
#define FPDF_ANNOT_LINE 4
#define FPDF_ANNOT_SQUARE 5
#define FPDF_ANNOT_CIRCLE 6
#define FPDF_ANNOT_POLYGON 7
#define FPDF_ANNOT_POLYLINE 8
#define FPDF_ANNOT_HIGHLIGHT 9
#define FPDF_ANNOT_UNDERLINE 10
#define FPDF_ANNOT_SQUIGGLY 11
#define FPDF_ANNOT_STRIKEOUT 12
#define FPDF_ANNOT_STAMP 13
#define FPDF_ANNOT_CARET 14
#define FPDF_ANNOT_INK 15
#define FPDF_ANNOT_POPUP 16
#define FPDF_ANNOT_FILEATTACHMENT 17
#define FPDF_ANNOT_SOUND 18
#define FPDF_ANNOT_MOVIE 19
#define FPDF_ANNOT_WIDGET 20
#define FPDF_ANNOT_SCREEN 21
#define FPDF_ANNOT_PRINTERMARK 22
#define FPDF_ANNOT_TRAPNET 23
#define FPDF_ANNOT_WATERMARK 24
#define FPDF_ANNOT_THREED 25
#define FPDF_ANNOT_RICHMEDIA 26
#define FPDF_ANNOT_XFAWIDGET 27
#define FPDF_ANNOT_REDACT 28

// Annotation flags.
#define FPDF_ANNOT_FLAG_NONE 0
// Each flag is a single bit, so flags combine with bitwise OR and travel as one int through
// FPDFAnnot_GetFlags and FPDFAnnot_SetFlags; for example PRINT | READONLY is 4 | 64 = 68.
#define FPDF_ANNOT_FLAG_INVISIBLE (1 << 0)
#define FPDF_ANNOT_FLAG_HIDDEN (1 << 1)
#define FPDF_ANNOT_FLAG_PRINT (1 << 2)
#define FPDF_ANNOT_FLAG_NOZOOM (1 << 3)
#define FPDF_ANNOT_FLAG_NOROTATE (1 << 4)
#define FPDF_ANNOT_FLAG_NOVIEW (1 << 5)
#define FPDF_ANNOT_FLAG_READONLY (1 << 6)
#define FPDF_ANNOT_FLAG_LOCKED (1 << 7)
#define FPDF_ANNOT_FLAG_TOGGLENOVIEW (1 << 8)

// Appearance streams.
#define FPDF_ANNOT_APPEARANCEMODE_NORMAL 0
// A mode picks which appearance stream FPDFAnnot_SetAP and FPDFAnnot_GetAP address.
#define FPDF_ANNOT_APPEARANCEMODE_ROLLOVER 1
#define FPDF_ANNOT_APPEARANCEMODE_DOWN 2
// COUNT equals the number of modes above it (0, 1 and 2), so it works as a loop bound or array
// size rather than as a mode.
#define FPDF_ANNOT_APPEARANCEMODE_COUNT 3

// Form field flags.
#define FPDF_FORMFLAG_NONE 0
// Bits 0 to 2 apply to any field. The higher bits are meaningful only for some field types: bits
// 12 and 13 for text fields, and bits 17, 18 and 21 for choice fields. For example, CHOICE_COMBO
// is 1 << 17 = 131072.
#define FPDF_FORMFLAG_READONLY (1 << 0)
#define FPDF_FORMFLAG_REQUIRED (1 << 1)
#define FPDF_FORMFLAG_NOEXPORT (1 << 2)
#define FPDF_FORMFLAG_TEXT_MULTILINE (1 << 12)
#define FPDF_FORMFLAG_TEXT_PASSWORD (1 << 13)
#define FPDF_FORMFLAG_CHOICE_COMBO (1 << 17)
#define FPDF_FORMFLAG_CHOICE_EDIT (1 << 18)
#define FPDF_FORMFLAG_CHOICE_MULTI_SELECT (1 << 21)

// Additional actions of form fields.
#define FPDF_ANNOT_AACTION_KEY_STROKE 12
// These codes go in the event argument of FPDFAnnot_GetFormAdditionalActionJavaScript.
#define FPDF_ANNOT_AACTION_FORMAT 13
#define FPDF_ANNOT_AACTION_VALIDATE 14
#define FPDF_ANNOT_AACTION_CALCULATE 15

extern "C" {

// Selects which color FPDFAnnot_SetColor and FPDFAnnot_GetColor address; InteriorColor takes the
// implicit value 1.
typedef enum FPDFANNOT_COLORTYPE {
  FPDFANNOT_COLORTYPE_Color = 0,
  FPDFANNOT_COLORTYPE_InteriorColor,
} FPDFANNOT_COLORTYPE;

FPDF_BOOL FPDFAnnot_IsSupportedSubtype(FPDF_ANNOTATION_SUBTYPE subtype);
// The returned handle is released with FPDFPage_CloseAnnot. Closing the handle leaves the
// annotation on the page; only FPDFPage_RemoveAnnot, working by index, takes it off.
FPDF_ANNOTATION FPDFPage_CreateAnnot(FPDF_PAGE page, FPDF_ANNOTATION_SUBTYPE subtype);
// Valid indices for FPDFPage_GetAnnot and FPDFPage_RemoveAnnot run from 0 to this count minus 1,
// and FPDFPage_GetAnnotIndex maps a handle back to such an index.
int FPDFPage_GetAnnotCount(FPDF_PAGE page);
FPDF_ANNOTATION FPDFPage_GetAnnot(FPDF_PAGE page, int index);
int FPDFPage_GetAnnotIndex(FPDF_PAGE page, FPDF_ANNOTATION annot);
void FPDFPage_CloseAnnot(FPDF_ANNOTATION annot);
FPDF_BOOL FPDFPage_RemoveAnnot(FPDF_PAGE page, int index);
FPDF_ANNOTATION_SUBTYPE FPDFAnnot_GetSubtype(FPDF_ANNOTATION annot);
FPDF_BOOL FPDFAnnot_IsObjectSupportedSubtype(FPDF_ANNOTATION_SUBTYPE subtype);
FPDF_BOOL FPDFAnnot_UpdateObject(FPDF_ANNOTATION annot, FPDF_PAGEOBJECT obj);
// The int result is the new stroke's index in the ink list, or -1 on failure.
// FPDFAnnot_GetInkListCount and FPDFAnnot_GetInkListPath read the strokes back.
int FPDFAnnot_AddInkStroke(FPDF_ANNOTATION annot, const FS_POINTF* points, size_t point_count);
FPDF_BOOL FPDFAnnot_RemoveInkList(FPDF_ANNOTATION annot);
// Object indices run from 0 to FPDFAnnot_GetObjectCount minus 1. After changing an object obtained
// from FPDFAnnot_GetObject, call FPDFAnnot_UpdateObject so the change reaches the annotation's
// appearance.
FPDF_BOOL FPDFAnnot_AppendObject(FPDF_ANNOTATION annot, FPDF_PAGEOBJECT obj);
int FPDFAnnot_GetObjectCount(FPDF_ANNOTATION annot);
FPDF_PAGEOBJECT FPDFAnnot_GetObject(FPDF_ANNOTATION annot, int index);
FPDF_BOOL FPDFAnnot_RemoveObject(FPDF_ANNOTATION annot, int index);
// Each channel takes 0 to 255, and alpha is included, unlike FPDFAnnot_SetFontColor below.
FPDF_BOOL FPDFAnnot_SetColor(FPDF_ANNOTATION annot, FPDFANNOT_COLORTYPE type, unsigned int R,
                             unsigned int G, unsigned int B, unsigned int A);
FPDF_BOOL FPDFAnnot_GetColor(FPDF_ANNOTATION annot, FPDFANNOT_COLORTYPE type, unsigned int* R,
                             unsigned int* G, unsigned int* B, unsigned int* A);
FPDF_BOOL FPDFAnnot_HasAttachmentPoints(FPDF_ANNOTATION annot);
// Quad indices run from 0 to FPDFAnnot_CountAttachmentPoints minus 1. Set replaces an existing
// quad, while FPDFAnnot_AppendAttachmentPoints adds one at the end.
FPDF_BOOL FPDFAnnot_SetAttachmentPoints(FPDF_ANNOTATION annot, size_t quad_index,
                                        const FS_QUADPOINTSF* quad_points);
FPDF_BOOL FPDFAnnot_AppendAttachmentPoints(FPDF_ANNOTATION annot,
                                           const FS_QUADPOINTSF* quad_points);
size_t FPDFAnnot_CountAttachmentPoints(FPDF_ANNOTATION annot);
FPDF_BOOL FPDFAnnot_GetAttachmentPoints(FPDF_ANNOTATION annot, size_t quad_index,
                                        FS_QUADPOINTSF* quad_points);
FPDF_BOOL FPDFAnnot_SetRect(FPDF_ANNOTATION annot, const FS_RECTF* rect);
FPDF_BOOL FPDFAnnot_GetRect(FPDF_ANNOTATION annot, FS_RECTF* rect);
// Returns the number of points available and leaves the buffer untouched when length is too small,
// so a first call with a null buffer and length 0 tells the caller how much to allocate.
unsigned long FPDFAnnot_GetVertices(FPDF_ANNOTATION annot, FS_POINTF* buffer, unsigned long length);
unsigned long FPDFAnnot_GetInkListCount(FPDF_ANNOTATION annot);
unsigned long FPDFAnnot_GetInkListPath(FPDF_ANNOTATION annot, unsigned long path_index,
                                       FS_POINTF* buffer, unsigned long length);
FPDF_BOOL FPDFAnnot_GetLine(FPDF_ANNOTATION annot, FS_POINTF* start, FS_POINTF* end);
FPDF_BOOL FPDFAnnot_SetBorder(FPDF_ANNOTATION annot, float horizontal_radius, float vertical_radius,
                              float border_width);
FPDF_BOOL FPDFAnnot_GetBorder(FPDF_ANNOTATION annot, float* horizontal_radius,
                              float* vertical_radius, float* border_width);
FPDF_BOOL FPDFAnnot_HasKey(FPDF_ANNOTATION annot, FPDF_BYTESTRING key);
FPDF_OBJECT_TYPE FPDFAnnot_GetValueType(FPDF_ANNOTATION annot, FPDF_BYTESTRING key);
FPDF_BOOL FPDFAnnot_SetStringValue(FPDF_ANNOTATION annot, FPDF_BYTESTRING key,
                                   FPDF_WIDESTRING value);
// Returns the needed size in bytes, including the two-byte UTF-16 terminator, so an empty value
// still reports 2; size the buffer with a first call that passes a null buffer.
unsigned long FPDFAnnot_GetStringValue(FPDF_ANNOTATION annot, FPDF_BYTESTRING key,
                                       FPDF_WCHAR* buffer, unsigned long buflen);
FPDF_BOOL FPDFAnnot_GetNumberValue(FPDF_ANNOTATION annot, FPDF_BYTESTRING key, float* value);
FPDF_BOOL FPDFAnnot_SetAP(FPDF_ANNOTATION annot, FPDF_ANNOT_APPEARANCEMODE appearanceMode,
                          FPDF_WIDESTRING value);
unsigned long FPDFAnnot_GetAP(FPDF_ANNOTATION annot, FPDF_ANNOT_APPEARANCEMODE appearanceMode,
                              FPDF_WCHAR* buffer, unsigned long buflen);
// The key names an entry that refers to another annotation; the returned handle is closed with
// FPDFPage_CloseAnnot like any other.
FPDF_ANNOTATION FPDFAnnot_GetLinkedAnnot(FPDF_ANNOTATION annot, FPDF_BYTESTRING key);
int FPDFAnnot_GetFlags(FPDF_ANNOTATION annot);
FPDF_BOOL FPDFAnnot_SetFlags(FPDF_ANNOTATION annot, int flags);
// Functions taking an FPDF_FORMHANDLE need the form environment from fpdf_formfill, set up for the
// same document the annotation belongs to.
int FPDFAnnot_GetFormFieldFlags(FPDF_FORMHANDLE handle, FPDF_ANNOTATION annot);
// The point is in page coordinates. The result is a handle to close with FPDFPage_CloseAnnot, or
// null when no field lies under the point.
FPDF_ANNOTATION FPDFAnnot_GetFormFieldAtPoint(FPDF_FORMHANDLE hHandle, FPDF_PAGE page,
                                              const FS_POINTF* point);
unsigned long FPDFAnnot_GetFormFieldName(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot,
                                         FPDF_WCHAR* buffer, unsigned long buflen);
int FPDFAnnot_GetFormFieldType(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot);
unsigned long FPDFAnnot_GetFormFieldValue(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot,
                                          FPDF_WCHAR* buffer, unsigned long buflen);
// Option indices run from 0 to FPDFAnnot_GetOptionCount minus 1, and are meaningful for choice
// fields.
int FPDFAnnot_GetOptionCount(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot);
unsigned long FPDFAnnot_GetOptionLabel(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot, int index,
                                       FPDF_WCHAR* buffer, unsigned long buflen);
FPDF_BOOL FPDFAnnot_IsOptionSelected(FPDF_FORMHANDLE handle, FPDF_ANNOTATION annot, int index);
FPDF_BOOL FPDFAnnot_GetFontSize(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot, float* value);
FPDF_BOOL FPDFAnnot_IsChecked(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot);
// Replaces the whole list of focusable subtypes. When reading the list back,
// FPDFAnnot_GetFocusableSubtypes needs a count at least as large as
// FPDFAnnot_GetFocusableSubtypesCount.
FPDF_BOOL FPDFAnnot_SetFocusableSubtypes(FPDF_FORMHANDLE hHandle,
                                         const FPDF_ANNOTATION_SUBTYPE* subtypes, size_t count);
int FPDFAnnot_GetFocusableSubtypesCount(FPDF_FORMHANDLE hHandle);
FPDF_BOOL FPDFAnnot_GetFocusableSubtypes(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION_SUBTYPE* subtypes,
                                         size_t count);
// The FPDF_LINK result feeds FPDFLink_GetDest and FPDFLink_GetAction in fpdf_doc, and
// FPDFLink_GetAnnot converts the other way.
FPDF_LINK FPDFAnnot_GetLink(FPDF_ANNOTATION annot);
// Control count and index relate the widgets that share one field, such as a radio group, where
// the index gives this widget's place among them.
int FPDFAnnot_GetFormControlCount(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot);
int FPDFAnnot_GetFormControlIndex(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot);
unsigned long FPDFAnnot_GetFormFieldExportValue(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot,
                                                FPDF_WCHAR* buffer, unsigned long buflen);
// Unlike the other string setters, this one takes a byte string rather than an FPDF_WIDESTRING.
FPDF_BOOL FPDFAnnot_SetURI(FPDF_ANNOTATION annot, const char* uri);

// Exported by the engine but not published by the unit: declared all the same,
// as the engine's header would have been, for applications that call them.
unsigned long FPDFAnnot_GetFormAdditionalActionJavaScript(FPDF_FORMHANDLE hHandle,
                                                          FPDF_ANNOTATION annot, int event,
                                                          FPDF_WCHAR* buffer, unsigned long buflen);
// Writes the whole flag word. To change one bit, first read FPDFAnnot_GetFormFieldFlags and then
// OR in or mask out that bit; for example, adding REQUIRED (2) to READONLY (1) gives 3.
FPDF_BOOL FPDFAnnot_SetFormFieldFlags(FPDF_FORMHANDLE handle, FPDF_ANNOTATION annot, int flags);
unsigned long FPDFAnnot_GetFormFieldAlternateName(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot,
                                                  FPDF_WCHAR* buffer, unsigned long buflen);
// Takes RGB only, with no alpha channel.
FPDF_BOOL FPDFAnnot_SetFontColor(FPDF_FORMHANDLE handle, FPDF_ANNOTATION annot, unsigned int R,
                                 unsigned int G, unsigned int B);
FPDF_BOOL FPDFAnnot_GetFontColor(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot, unsigned int* R,
                                 unsigned int* G, unsigned int* B);
// The FPDF_ATTACHMENT result works with the FPDFAttachment_ functions in fpdf_attachment; for
// example, FPDFAttachment_SetFile fills in the attachment that FPDFAnnot_AddFileAttachment
// creates.
FPDF_ATTACHMENT FPDFAnnot_GetFileAttachment(FPDF_ANNOTATION annot);
FPDF_ATTACHMENT FPDFAnnot_AddFileAttachment(FPDF_ANNOTATION annot, FPDF_WIDESTRING name);

} // extern "C"

#endif // PUBLIC_FPDF_ANNOT_H_
