// Stand-in for the engine's public fpdf_annot.h, which is not installed here, for
// the tests that include it together with the unit's header: the engine's
// include guard and includes, and its definitions as the engine writes them.
#ifndef PUBLIC_FPDF_ANNOT_H_
#define PUBLIC_FPDF_ANNOT_H_

#include <stddef.h>

#include "fpdf_doc.h"
#include "fpdf_formfill.h"
#include "fpdfview.h"

// Annotation subtype codes: 0 for unknown, then 1 to 28 in a consecutive run. These are the values
// passed and returned as FPDF_ANNOTATION_SUBTYPE by the functions below.
#define FPDF_ANNOT_UNKNOWN 0
#define FPDF_ANNOT_TEXT 1
#define FPDF_ANNOT_LINK 2
#define FPDF_ANNOT_FREETEXT 3
#define FPDF_ANNOT_LINE 4
#define FPDF_ANNOT_SQUARE 5
#define FPDF_ANNOT_CIRCLE 6
#define FPDF_ANNOT_POLYGON 7
#define FPDF_ANNOT_POLYLINE 8
// Highlight, underline, squiggly and strikeout, together with link, are the subtypes whose
// quadrilaterals the attachment-point functions read and write.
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
// Widget is the subtype of form-field annotations, the kind the functions taking an
// FPDF_FORMHANDLE inspect.
#define FPDF_ANNOT_WIDGET 20
#define FPDF_ANNOT_SCREEN 21
#define FPDF_ANNOT_PRINTERMARK 22
#define FPDF_ANNOT_TRAPNET 23
#define FPDF_ANNOT_WATERMARK 24
#define FPDF_ANNOT_THREED 25
#define FPDF_ANNOT_RICHMEDIA 26
#define FPDF_ANNOT_XFAWIDGET 27
#define FPDF_ANNOT_REDACT 28

// Annotation flag bits, one per bit so they combine with |, read and written as one int by
// FPDFAnnot_GetFlags and FPDFAnnot_SetFlags. Bit n here is bit n + 1 in the PDF standard's
// numbering, so Print, 1 << 2, is the standard's bit 3.
#define FPDF_ANNOT_FLAG_NONE 0
#define FPDF_ANNOT_FLAG_INVISIBLE (1 << 0)
#define FPDF_ANNOT_FLAG_HIDDEN (1 << 1)
#define FPDF_ANNOT_FLAG_PRINT (1 << 2)
#define FPDF_ANNOT_FLAG_NOZOOM (1 << 3)
#define FPDF_ANNOT_FLAG_NOROTATE (1 << 4)
#define FPDF_ANNOT_FLAG_NOVIEW (1 << 5)
#define FPDF_ANNOT_FLAG_READONLY (1 << 6)
#define FPDF_ANNOT_FLAG_LOCKED (1 << 7)
#define FPDF_ANNOT_FLAG_TOGGLENOVIEW (1 << 8)

// Appearance modes pick the normal, rollover or down appearance stream. COUNT is one past the last
// mode and is not itself a mode.
#define FPDF_ANNOT_APPEARANCEMODE_NORMAL 0
#define FPDF_ANNOT_APPEARANCEMODE_ROLLOVER 1
#define FPDF_ANNOT_APPEARANCEMODE_DOWN 2
#define FPDF_ANNOT_APPEARANCEMODE_COUNT 3

// Form field flag bits as FPDFAnnot_GetFormFieldFlags returns them and FPDFAnnot_SetFormFieldFlags
// takes them. The low three apply to every field, bits 12 and 13 to text fields, and bits 17 to 21
// to choice fields, so one int carries general and type-specific flags together.
#define FPDF_FORMFLAG_NONE 0
#define FPDF_FORMFLAG_READONLY (1 << 0)
#define FPDF_FORMFLAG_REQUIRED (1 << 1)
#define FPDF_FORMFLAG_NOEXPORT (1 << 2)
#define FPDF_FORMFLAG_TEXT_MULTILINE (1 << 12)
#define FPDF_FORMFLAG_TEXT_PASSWORD (1 << 13)
#define FPDF_FORMFLAG_CHOICE_COMBO (1 << 17)
#define FPDF_FORMFLAG_CHOICE_EDIT (1 << 18)
#define FPDF_FORMFLAG_CHOICE_MULTI_SELECT (1 << 21)

// Event codes for the event argument of FPDFAnnot_GetFormAdditionalActionJavaScript: keystroke,
// format, validate and calculate.
#define FPDF_ANNOT_AACTION_KEY_STROKE 12
#define FPDF_ANNOT_AACTION_FORMAT 13
#define FPDF_ANNOT_AACTION_VALIDATE 14
#define FPDF_ANNOT_AACTION_CALCULATE 15

#ifdef __cplusplus
extern "C" {
#endif

// Chooses which colour entry FPDFAnnot_SetColor and FPDFAnnot_GetColor use: the annotation's
// colour or its interior colour.
typedef enum FPDFANNOT_COLORTYPE {
  FPDFANNOT_COLORTYPE_Color = 0,
  FPDFANNOT_COLORTYPE_InteriorColor,
} FPDFANNOT_COLORTYPE;

// FPDF_EXPORT and FPDF_CALLCONV come from fpdfview.h, included above, which must stay ahead of
// these declarations. This function answers whether FPDFPage_CreateAnnot accepts the subtype;
// creation returns NULL for others.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_IsSupportedSubtype(FPDF_ANNOTATION_SUBTYPE subtype);
// A handle returned here, or by FPDFPage_GetAnnot, is released with FPDFPage_CloseAnnot. Closing
// frees the handle, not the annotation on the page.
FPDF_EXPORT FPDF_ANNOTATION FPDF_CALLCONV FPDFPage_CreateAnnot(FPDF_PAGE page,
                                                               FPDF_ANNOTATION_SUBTYPE subtype);
FPDF_EXPORT int FPDF_CALLCONV FPDFPage_GetAnnotCount(FPDF_PAGE page);
FPDF_EXPORT FPDF_ANNOTATION FPDF_CALLCONV FPDFPage_GetAnnot(FPDF_PAGE page, int index);
// The reverse of FPDFPage_GetAnnot; it gives -1 when annot is not on page.
FPDF_EXPORT int FPDF_CALLCONV FPDFPage_GetAnnotIndex(FPDF_PAGE page, FPDF_ANNOTATION annot);
FPDF_EXPORT void FPDF_CALLCONV FPDFPage_CloseAnnot(FPDF_ANNOTATION annot);
// Removal is by index, so later annotations move down by one. An index held from before the
// removal may then name a different annotation.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPage_RemoveAnnot(FPDF_PAGE page, int index);
FPDF_EXPORT FPDF_ANNOTATION_SUBTYPE FPDF_CALLCONV FPDFAnnot_GetSubtype(FPDF_ANNOTATION annot);
// A narrower set than FPDFAnnot_IsSupportedSubtype: only these subtypes hold page objects for the
// object functions that follow.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV
FPDFAnnot_IsObjectSupportedSubtype(FPDF_ANNOTATION_SUBTYPE subtype);
// UpdateObject takes an object already inside the annotation, whereas AppendObject takes one not
// yet in any annotation or page, which the annotation then owns.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_UpdateObject(FPDF_ANNOTATION annot,
                                                           FPDF_PAGEOBJECT obj);
// Returns the new stroke's index, or -1 on failure. The points are in page coordinates.
FPDF_EXPORT int FPDF_CALLCONV FPDFAnnot_AddInkStroke(FPDF_ANNOTATION annot, const FS_POINTF* points,
                                                     size_t point_count);
// Removes every stroke, so the indexes AddInkStroke returned no longer apply.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_RemoveInkList(FPDF_ANNOTATION annot);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_AppendObject(FPDF_ANNOTATION annot,
                                                           FPDF_PAGEOBJECT obj);
// Object indexes run from 0 to this count minus one for GetObject and RemoveObject; removing
// shifts later objects down.
FPDF_EXPORT int FPDF_CALLCONV FPDFAnnot_GetObjectCount(FPDF_ANNOTATION annot);
FPDF_EXPORT FPDF_PAGEOBJECT FPDF_CALLCONV FPDFAnnot_GetObject(FPDF_ANNOTATION annot, int index);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_RemoveObject(FPDF_ANNOTATION annot, int index);
// Each component runs from 0 to 255.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_SetColor(FPDF_ANNOTATION annot,
                                                       FPDFANNOT_COLORTYPE type, unsigned int R,
                                                       unsigned int G, unsigned int B,
                                                       unsigned int A);
// Fails for an annotation whose appearance stream already defines its look.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_GetColor(FPDF_ANNOTATION annot,
                                                       FPDFANNOT_COLORTYPE type, unsigned int* R,
                                                       unsigned int* G, unsigned int* B,
                                                       unsigned int* A);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_HasAttachmentPoints(FPDF_ANNOTATION annot);
// Replaces the quadrilateral at quad_index, while AppendAttachmentPoints adds one after the last.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_SetAttachmentPoints(
    FPDF_ANNOTATION annot, size_t quad_index, const FS_QUADPOINTSF* quad_points);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV
FPDFAnnot_AppendAttachmentPoints(FPDF_ANNOTATION annot, const FS_QUADPOINTSF* quad_points);
// Valid quad_index values run from 0 to this count minus one.
FPDF_EXPORT size_t FPDF_CALLCONV FPDFAnnot_CountAttachmentPoints(FPDF_ANNOTATION annot);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_GetAttachmentPoints(FPDF_ANNOTATION annot,
                                                                  size_t quad_index,
                                                                  FS_QUADPOINTSF* quad_points);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_SetRect(FPDF_ANNOTATION annot, const FS_RECTF* rect);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_GetRect(FPDF_ANNOTATION annot, FS_RECTF* rect);
// Returns the number of vertices. buffer is filled only when length is at least that number, so a
// first call with NULL and 0 gives the size to allocate.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFAnnot_GetVertices(FPDF_ANNOTATION annot,
                                                              FS_POINTF* buffer,
                                                              unsigned long length);
// Paths are indexed from 0 to this count minus one for FPDFAnnot_GetInkListPath.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFAnnot_GetInkListCount(FPDF_ANNOTATION annot);
// Follows the same sizing pattern as FPDFAnnot_GetVertices, one path at a time.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFAnnot_GetInkListPath(FPDF_ANNOTATION annot,
                                                                 unsigned long path_index,
                                                                 FS_POINTF* buffer,
                                                                 unsigned long length);
// Endpoints of a line annotation, in page coordinates.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_GetLine(FPDF_ANNOTATION annot, FS_POINTF* start,
                                                      FS_POINTF* end);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_SetBorder(FPDF_ANNOTATION annot,
                                                        float horizontal_radius,
                                                        float vertical_radius, float border_width);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_GetBorder(FPDF_ANNOTATION annot,
                                                        float* horizontal_radius,
                                                        float* vertical_radius,
                                                        float* border_width);
// key names an entry of the annotation's dictionary as a NUL-terminated byte string.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_HasKey(FPDF_ANNOTATION annot, FPDF_BYTESTRING key);
FPDF_EXPORT FPDF_OBJECT_TYPE FPDF_CALLCONV FPDFAnnot_GetValueType(FPDF_ANNOTATION annot,
                                                                  FPDF_BYTESTRING key);
// value is UTF-16LE and NUL terminated.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_SetStringValue(FPDF_ANNOTATION annot,
                                                             FPDF_BYTESTRING key,
                                                             FPDF_WIDESTRING value);
// Returns the value's size in bytes, terminating NUL included. buffer is written only when buflen
// reaches that size, so a first call with NULL and 0 sizes the buffer, and a second call fills it.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFAnnot_GetStringValue(FPDF_ANNOTATION annot,
                                                                 FPDF_BYTESTRING key,
                                                                 FPDF_WCHAR* buffer,
                                                                 unsigned long buflen);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_GetNumberValue(FPDF_ANNOTATION annot,
                                                             FPDF_BYTESTRING key, float* value);
// A NULL value removes the appearance stream for that mode.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_SetAP(FPDF_ANNOTATION annot,
                                                    FPDF_ANNOT_APPEARANCEMODE appearanceMode,
                                                    FPDF_WIDESTRING value);
// Follows the same two-call sizing pattern as FPDFAnnot_GetStringValue, for the stream of the
// given mode.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFAnnot_GetAP(FPDF_ANNOTATION annot,
                                                        FPDF_ANNOT_APPEARANCEMODE appearanceMode,
                                                        FPDF_WCHAR* buffer, unsigned long buflen);
// The linked annotation, such as the one under the Popup key, comes back as a new handle, which
// must be closed as well.
FPDF_EXPORT FPDF_ANNOTATION FPDF_CALLCONV FPDFAnnot_GetLinkedAnnot(FPDF_ANNOTATION annot,
                                                                   FPDF_BYTESTRING key);
FPDF_EXPORT int FPDF_CALLCONV FPDFAnnot_GetFlags(FPDF_ANNOTATION annot);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_SetFlags(FPDF_ANNOTATION annot, int flags);
FPDF_EXPORT int FPDF_CALLCONV FPDFAnnot_GetFormFieldFlags(FPDF_FORMHANDLE handle,
                                                          FPDF_ANNOTATION annot);
// point is in page coordinates, and a returned handle is released with FPDFPage_CloseAnnot.
FPDF_EXPORT FPDF_ANNOTATION FPDF_CALLCONV FPDFAnnot_GetFormFieldAtPoint(FPDF_FORMHANDLE hHandle,
                                                                        FPDF_PAGE page,
                                                                        const FS_POINTF* point);
// Uses the same byte-sized, NUL-counted buffer pattern as the string getters above, as do the
// value, option label, export value and alternate name getters.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFAnnot_GetFormFieldName(FPDF_FORMHANDLE hHandle,
                                                                   FPDF_ANNOTATION annot,
                                                                   FPDF_WCHAR* buffer,
                                                                   unsigned long buflen);
FPDF_EXPORT int FPDF_CALLCONV FPDFAnnot_GetFormFieldType(FPDF_FORMHANDLE hHandle,
                                                         FPDF_ANNOTATION annot);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFAnnot_GetFormFieldValue(FPDF_FORMHANDLE hHandle,
                                                                    FPDF_ANNOTATION annot,
                                                                    FPDF_WCHAR* buffer,
                                                                    unsigned long buflen);
// Options belong to combo and list boxes; index runs from 0 to the count minus one in
// FPDFAnnot_GetOptionLabel and FPDFAnnot_IsOptionSelected.
FPDF_EXPORT int FPDF_CALLCONV FPDFAnnot_GetOptionCount(FPDF_FORMHANDLE hHandle,
                                                       FPDF_ANNOTATION annot);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFAnnot_GetOptionLabel(FPDF_FORMHANDLE hHandle,
                                                                 FPDF_ANNOTATION annot, int index,
                                                                 FPDF_WCHAR* buffer,
                                                                 unsigned long buflen);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_IsOptionSelected(FPDF_FORMHANDLE handle,
                                                               FPDF_ANNOTATION annot, int index);
// The size is written through value only when the call reports success.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_GetFontSize(FPDF_FORMHANDLE hHandle,
                                                          FPDF_ANNOTATION annot, float* value);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_IsChecked(FPDF_FORMHANDLE hHandle,
                                                        FPDF_ANNOTATION annot);
// Replaces the whole set of subtypes that keyboard focus can move to.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_SetFocusableSubtypes(
    FPDF_FORMHANDLE hHandle, const FPDF_ANNOTATION_SUBTYPE* subtypes, size_t count);
FPDF_EXPORT int FPDF_CALLCONV FPDFAnnot_GetFocusableSubtypesCount(FPDF_FORMHANDLE hHandle);
// Call FPDFAnnot_GetFocusableSubtypesCount first; count must be at least that number for the array
// to be filled.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_GetFocusableSubtypes(
    FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION_SUBTYPE* subtypes, size_t count);
FPDF_EXPORT FPDF_LINK FPDF_CALLCONV FPDFAnnot_GetLink(FPDF_ANNOTATION annot);
FPDF_EXPORT int FPDF_CALLCONV FPDFAnnot_GetFormControlCount(FPDF_FORMHANDLE hHandle,
                                                            FPDF_ANNOTATION annot);
// The widget's position among the controls of its field, which FPDFAnnot_GetFormControlCount
// counts.
FPDF_EXPORT int FPDF_CALLCONV FPDFAnnot_GetFormControlIndex(FPDF_FORMHANDLE hHandle,
                                                            FPDF_ANNOTATION annot);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFAnnot_GetFormFieldExportValue(FPDF_FORMHANDLE hHandle,
                                                                          FPDF_ANNOTATION annot,
                                                                          FPDF_WCHAR* buffer,
                                                                          unsigned long buflen);
// Applies to link annotations; uri is a NUL-terminated byte string.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_SetURI(FPDF_ANNOTATION annot, const char* uri);

// event takes one of the FPDF_ANNOT_AACTION codes defined above, with the same buffer sizing as
// the other string getters.
FPDF_EXPORT unsigned long FPDF_CALLCONV
FPDFAnnot_GetFormAdditionalActionJavaScript(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot,
                                            int event, FPDF_WCHAR* buffer, unsigned long buflen);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_SetFormFieldFlags(FPDF_FORMHANDLE handle,
                                                                FPDF_ANNOTATION annot, int flags);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFAnnot_GetFormFieldAlternateName(FPDF_FORMHANDLE hHandle,
                                                                            FPDF_ANNOTATION annot,
                                                                            FPDF_WCHAR* buffer,
                                                                            unsigned long buflen);
// Sets the text colour of a form field's widget, without alpha, with each component from 0 to 255.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_SetFontColor(FPDF_FORMHANDLE handle,
                                                           FPDF_ANNOTATION annot, unsigned int R,
                                                           unsigned int G, unsigned int B);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFAnnot_GetFontColor(FPDF_FORMHANDLE hHandle,
                                                           FPDF_ANNOTATION annot, unsigned int* R,
                                                           unsigned int* G, unsigned int* B);
// Returns the attachment of a file attachment annotation; FPDFAnnot_AddFileAttachment gives one a
// new attachment under name.
FPDF_EXPORT FPDF_ATTACHMENT FPDF_CALLCONV FPDFAnnot_GetFileAttachment(FPDF_ANNOTATION annot);
FPDF_EXPORT FPDF_ATTACHMENT FPDF_CALLCONV FPDFAnnot_AddFileAttachment(FPDF_ANNOTATION annot,
                                                                      FPDF_WIDESTRING name);

#ifdef __cplusplus
}
#endif

#endif // PUBLIC_FPDF_ANNOT_H_
