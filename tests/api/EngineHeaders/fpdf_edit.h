// Stand-in for the engine's public fpdf_edit.h, which is not installed here, for
// the tests that include it together with the unit's header: the engine's
// include guard and includes, and its definitions as the engine writes them.
#ifndef PUBLIC_FPDF_EDIT_H_
#define PUBLIC_FPDF_EDIT_H_

#include <stdint.h>

#include "fpdfview.h"

// Declares the editing calls: creating documents and pages, inserting, removing, reordering and
// transforming page objects, and building or inspecting paths, text, images, fonts, marks and form
// objects. The integer codes defined here are the vocabulary of those calls: FPDFPageObj_GetType
// answers with an FPDF_PAGEOBJ_ code, path segments report FPDF_SEGMENT_ codes, and draw mode,
// line cap, line join, font type and image colorspace each use their own group. Colours travel
// either as four 0 to 255 channel values or packed into one 32-bit word through FPDF_ARGB and the
// FPDF_Get*Value macros.
#define FPDF_PAGEOBJ_UNKNOWN 0
#define FPDF_PAGEOBJ_TEXT 1
#define FPDF_PAGEOBJ_PATH 2
#define FPDF_PAGEOBJ_IMAGE 3
#define FPDF_PAGEOBJ_SHADING 4
#define FPDF_PAGEOBJ_FORM 5

// FPDFPathSegment_GetType returns one of these; -1 lies below the 0 to 2 range of named segment
// kinds, so a negative result means the segment kind is unknown.
#define FPDF_SEGMENT_UNKNOWN -1
#define FPDF_SEGMENT_LINETO 0
#define FPDF_SEGMENT_BEZIERTO 1
#define FPDF_SEGMENT_MOVETO 2

// Codes for the fillmode of FPDFPath_SetDrawMode and FPDFPath_GetDrawMode; stroking is chosen
// separately by the stroke flag, so FPDF_FILLMODE_NONE with stroke false gives a path with neither
// fill nor stroke.
#define FPDF_FILLMODE_NONE 0
#define FPDF_FILLMODE_ALTERNATE 1
#define FPDF_FILLMODE_WINDING 2

// font_type argument of FPDFText_LoadFont; only these two values are named, starting at 1, so 0
// has no name here.
#define FPDF_FONT_TYPE1 1
#define FPDF_FONT_TRUETYPE 2

// Line cap and line join codes are the ints that FPDFPageObj_GetLineCap and
// FPDFPageObj_GetLineJoin return and that the matching setters take; both groups start at 0.
#define FPDF_LINECAP_BUTT 0
#define FPDF_LINECAP_ROUND 1
#define FPDF_LINECAP_PROJECTING_SQUARE 2

#define FPDF_LINEJOIN_MITER 0
#define FPDF_LINEJOIN_ROUND 1
#define FPDF_LINEJOIN_BEVEL 2

// Values of the colorspace field in FPDF_IMAGEOBJ_METADATA; 0 is the code for a colour space
// outside the eleven named ones.
#define FPDF_COLORSPACE_UNKNOWN 0
#define FPDF_COLORSPACE_DEVICEGRAY 1
#define FPDF_COLORSPACE_DEVICERGB 2
#define FPDF_COLORSPACE_DEVICECMYK 3
#define FPDF_COLORSPACE_CALGRAY 4
#define FPDF_COLORSPACE_CALRGB 5
#define FPDF_COLORSPACE_LAB 6
#define FPDF_COLORSPACE_ICCBASED 7
#define FPDF_COLORSPACE_SEPARATION 8
#define FPDF_COLORSPACE_DEVICEN 9
#define FPDF_COLORSPACE_INDEXED 10
#define FPDF_COLORSPACE_PATTERN 11

// Print modes numbered 0 to 8 without gaps: EMF forms at 0 and 6, text only at 1, and PostScript
// level 2 and 3 forms, with and without passthrough, at 2 to 5, 7 and 8.
#define FPDF_PRINTMODE_EMF 0
#define FPDF_PRINTMODE_TEXTONLY 1
#define FPDF_PRINTMODE_POSTSCRIPT2 2
#define FPDF_PRINTMODE_POSTSCRIPT3 3
#define FPDF_PRINTMODE_POSTSCRIPT2_PASSTHROUGH 4
#define FPDF_PRINTMODE_POSTSCRIPT3_PASSTHROUGH 5
#define FPDF_PRINTMODE_EMF_IMAGE_MASKS 6
#define FPDF_PRINTMODE_POSTSCRIPT3_TYPE42 7
#define FPDF_PRINTMODE_POSTSCRIPT3_TYPE42_PASSTHROUGH 8

// Packs four channels into one 32-bit word laid out as 0xAARRGGBB, masking each to its low 8 bits
// first so an out-of-range channel cannot spill into its neighbour: FPDF_ARGB(0x80, 0x10, 0x20,
// 0x30) is 0x80102030, and a red of 0x1FF contributes only 0xFF. Each operand is cast to uint32_t
// before shifting, so alpha shifted by 24 stays unsigned.
#define FPDF_ARGB(a, r, g, b)                                                                      \
  ((uint32_t)(((uint32_t)(b)&0xff) | (((uint32_t)(g)&0xff) << 8) | (((uint32_t)(r)&0xff) << 16) |  \
              (((uint32_t)(a)&0xff) << 24)))
// The four getters undo FPDF_ARGB: on 0x80102030 the uint8_t cast in GetBValue keeps 0x30,
// GetGValue narrows to 16 bits and shifts 8 to get 0x20, GetRValue shifts 16 and truncates to
// 0x10, and GetAValue shifts 24 to get 0x80.
#define FPDF_GetBValue(argb) ((uint8_t)(argb))
#define FPDF_GetGValue(argb) ((uint8_t)(((uint16_t)(argb)) >> 8))
#define FPDF_GetRValue(argb) ((uint8_t)((argb) >> 16))
#define FPDF_GetAValue(argb) ((uint8_t)((argb) >> 24))

#ifdef __cplusplus
extern "C" {
#endif

// Filled in by FPDFImageObj_GetImageMetadata, which takes the page as well as the image object;
// colorspace holds an FPDF_COLORSPACE_ code.
typedef struct FPDF_IMAGEOBJ_METADATA {
  unsigned int width;
  unsigned int height;
  float horizontal_dpi;
  float vertical_dpi;
  unsigned int bits_per_pixel;
  int colorspace;
  int marked_content_id;
} FPDF_IMAGEOBJ_METADATA;

FPDF_EXPORT FPDF_DOCUMENT FPDF_CALLCONV FPDF_CreateNewDocument();
// page_index is the insertion position, and width and height are in PDF user-space units (points).
FPDF_EXPORT FPDF_PAGE FPDF_CALLCONV FPDFPage_New(FPDF_DOCUMENT document, int page_index,
                                                 double width, double height);
FPDF_EXPORT void FPDF_CALLCONV FPDFPage_Delete(FPDF_DOCUMENT document, int page_index);
FPDF_EXPORT int FPDF_CALLCONV FPDFPage_GetRotation(FPDF_PAGE page);
// rotate counts clockwise quarter turns, 0 to 3, the same form FPDFPage_GetRotation returns.
FPDF_EXPORT void FPDF_CALLCONV FPDFPage_SetRotation(FPDF_PAGE page, int rotate);
// Returns nothing, so failure cannot be seen here, whereas FPDFPage_InsertObjectAtIndex takes a
// position and reports failure as an FPDF_BOOL; once inserted, the object belongs to the page.
FPDF_EXPORT void FPDF_CALLCONV FPDFPage_InsertObject(FPDF_PAGE page, FPDF_PAGEOBJECT page_object);
// After a successful removal the caller owns the object again and must either destroy it with
// FPDFPageObj_Destroy or insert it elsewhere.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPage_RemoveObject(FPDF_PAGE page,
                                                          FPDF_PAGEOBJECT page_object);
FPDF_EXPORT int FPDF_CALLCONV FPDFPage_CountObjects(FPDF_PAGE page);
FPDF_EXPORT FPDF_PAGEOBJECT FPDF_CALLCONV FPDFPage_GetObject(FPDF_PAGE page, int index);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPage_HasTransparency(FPDF_PAGE page);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPage_GenerateContent(FPDF_PAGE page);
// Only for objects the caller owns, such as ones just created or removed from a page; an object
// still inserted in a page belongs to that page.
FPDF_EXPORT void FPDF_CALLCONV FPDFPageObj_Destroy(FPDF_PAGEOBJECT page_object);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_HasTransparency(FPDF_PAGEOBJECT page_object);
FPDF_EXPORT int FPDF_CALLCONV FPDFPageObj_GetType(FPDF_PAGEOBJECT page_object);
// a to f are the six entries of an affine matrix, mapping (x, y) to (a*x + c*y + e, b*x + d*y +
// f); a=d=1, b=c=0, e=10, f=20 moves the object 10 right and 20 up. FPDFPageObj_TransformF takes
// the same six numbers packed in an FS_MATRIX.
FPDF_EXPORT void FPDF_CALLCONV FPDFPageObj_Transform(FPDF_PAGEOBJECT page_object, double a,
                                                     double b, double c, double d, double e,
                                                     double f);
// GetMatrix and SetMatrix read and replace the object's whole matrix, whereas
// FPDFPageObj_Transform composes a new one with it.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_GetMatrix(FPDF_PAGEOBJECT page_object,
                                                          FS_MATRIX* matrix);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_SetMatrix(FPDF_PAGEOBJECT page_object,
                                                          const FS_MATRIX* matrix);
// Applies the six-number matrix form of FPDFPageObj_Transform to the page's annotations rather
// than to a single object.
FPDF_EXPORT void FPDF_CALLCONV FPDFPage_TransformAnnots(FPDF_PAGE page, double a, double b,
                                                        double c, double d, double e, double f);
FPDF_EXPORT FPDF_PAGEOBJECT FPDF_CALLCONV FPDFPageObj_NewImageObj(FPDF_DOCUMENT document);
// Marks are indexed by unsigned long from 0 to the count minus one; handles from GetMark and
// AddMark are then passed to the FPDFPageObjMark_ calls, the setters and RemoveParam also taking
// the owning object.
FPDF_EXPORT int FPDF_CALLCONV FPDFPageObj_CountMarks(FPDF_PAGEOBJECT page_object);
FPDF_EXPORT FPDF_PAGEOBJECTMARK FPDF_CALLCONV FPDFPageObj_GetMark(FPDF_PAGEOBJECT page_object,
                                                                  unsigned long index);
FPDF_EXPORT FPDF_PAGEOBJECTMARK FPDF_CALLCONV FPDFPageObj_AddMark(FPDF_PAGEOBJECT page_object,
                                                                  FPDF_BYTESTRING name);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_RemoveMark(FPDF_PAGEOBJECT page_object,
                                                           FPDF_PAGEOBJECTMARK mark);
// Name, parameter key and string and blob reads share one form: the FPDF_BOOL return reports
// success and the needed length in bytes goes to out_buflen, so a first call with a null buffer
// and zero buflen can size the second.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObjMark_GetName(FPDF_PAGEOBJECTMARK mark,
                                                            FPDF_WCHAR* buffer,
                                                            unsigned long buflen,
                                                            unsigned long* out_buflen);
FPDF_EXPORT int FPDF_CALLCONV FPDFPageObjMark_CountParams(FPDF_PAGEOBJECTMARK mark);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObjMark_GetParamKey(FPDF_PAGEOBJECTMARK mark,
                                                                unsigned long index,
                                                                FPDF_WCHAR* buffer,
                                                                unsigned long buflen,
                                                                unsigned long* out_buflen);
// Returns the FPDF_OBJECT_TYPE stored under key, letting a caller pick the int, float, string or
// blob getter before reading.
FPDF_EXPORT FPDF_OBJECT_TYPE FPDF_CALLCONV
FPDFPageObjMark_GetParamValueType(FPDF_PAGEOBJECTMARK mark, FPDF_BYTESTRING key);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObjMark_GetParamIntValue(FPDF_PAGEOBJECTMARK mark,
                                                                     FPDF_BYTESTRING key,
                                                                     int* out_value);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObjMark_GetParamStringValue(FPDF_PAGEOBJECTMARK mark,
                                                                        FPDF_BYTESTRING key,
                                                                        FPDF_WCHAR* buffer,
                                                                        unsigned long buflen,
                                                                        unsigned long* out_buflen);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObjMark_GetParamBlobValue(FPDF_PAGEOBJECTMARK mark,
                                                                      FPDF_BYTESTRING key,
                                                                      unsigned char* buffer,
                                                                      unsigned long buflen,
                                                                      unsigned long* out_buflen);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObjMark_SetIntParam(FPDF_DOCUMENT document,
                                                                FPDF_PAGEOBJECT page_object,
                                                                FPDF_PAGEOBJECTMARK mark,
                                                                FPDF_BYTESTRING key, int value);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObjMark_SetStringParam(FPDF_DOCUMENT document,
                                                                   FPDF_PAGEOBJECT page_object,
                                                                   FPDF_PAGEOBJECTMARK mark,
                                                                   FPDF_BYTESTRING key,
                                                                   FPDF_BYTESTRING value);
// Blob values are raw bytes with an explicit value_len, so unlike the NUL-terminated string setter
// they may contain zero bytes.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObjMark_SetBlobParam(
    FPDF_DOCUMENT document, FPDF_PAGEOBJECT page_object, FPDF_PAGEOBJECTMARK mark,
    FPDF_BYTESTRING key, const unsigned char* value, unsigned long value_len);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObjMark_RemoveParam(FPDF_PAGEOBJECT page_object,
                                                                FPDF_PAGEOBJECTMARK mark,
                                                                FPDF_BYTESTRING key);
// pages and count name the loaded pages whose cached copy of the image is cleared when the image
// changes; the Inline form loads the JPEG data immediately instead of reading from file_access
// later.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFImageObj_LoadJpegFile(FPDF_PAGE* pages, int count,
                                                              FPDF_PAGEOBJECT image_object,
                                                              FPDF_FILEACCESS* file_access);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFImageObj_LoadJpegFileInline(FPDF_PAGE* pages, int count,
                                                                    FPDF_PAGEOBJECT image_object,
                                                                    FPDF_FILEACCESS* file_access);
// Takes the same six numbers as FPDFPageObj_Transform but replaces the image's matrix rather than
// composing with it.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFImageObj_SetMatrix(FPDF_PAGEOBJECT image_object, double a,
                                                           double b, double c, double d, double e,
                                                           double f);
// Shares the pages and count pair with the JPEG loaders, for clearing the same cached copies.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFImageObj_SetBitmap(FPDF_PAGE* pages, int count,
                                                           FPDF_PAGEOBJECT image_object,
                                                           FPDF_BITMAP bitmap);
FPDF_EXPORT FPDF_BITMAP FPDF_CALLCONV FPDFImageObj_GetBitmap(FPDF_PAGEOBJECT image_object);
// GetBitmap returns the image's own pixels, while GetRenderedBitmap also takes the document and
// page so it can draw the image with its matrix and mask applied; the caller owns either bitmap.
FPDF_EXPORT FPDF_BITMAP FPDF_CALLCONV FPDFImageObj_GetRenderedBitmap(FPDF_DOCUMENT document,
                                                                     FPDF_PAGE page,
                                                                     FPDF_PAGEOBJECT image_object);
// Decoded and raw data use the size-query form: the return is the full data length, and the buffer
// is filled only when buflen is at least that large.
FPDF_EXPORT unsigned long FPDF_CALLCONV
FPDFImageObj_GetImageDataDecoded(FPDF_PAGEOBJECT image_object, void* buffer, unsigned long buflen);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFImageObj_GetImageDataRaw(FPDF_PAGEOBJECT image_object,
                                                                     void* buffer,
                                                                     unsigned long buflen);
// Filters are indexed 0 to the filter count minus one, each name read through the same buffer form
// as the image data.
FPDF_EXPORT int FPDF_CALLCONV FPDFImageObj_GetImageFilterCount(FPDF_PAGEOBJECT image_object);
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFImageObj_GetImageFilter(FPDF_PAGEOBJECT image_object,
                                                                    int index, void* buffer,
                                                                    unsigned long buflen);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFImageObj_GetImageMetadata(FPDF_PAGEOBJECT image_object,
                                                                  FPDF_PAGE page,
                                                                  FPDF_IMAGEOBJ_METADATA* metadata);
// Creates a path whose current point is (x, y); FPDFPageObj_CreateNewRect instead builds a closed
// rectangle with lower-left corner (x, y) and size w by h.
FPDF_EXPORT FPDF_PAGEOBJECT FPDF_CALLCONV FPDFPageObj_CreateNewPath(float x, float y);
FPDF_EXPORT FPDF_PAGEOBJECT FPDF_CALLCONV FPDFPageObj_CreateNewRect(float x, float y, float w,
                                                                    float h);
// Bounds come back as four floats, left, bottom, right and top, while FPDFPageObj_GetRotatedBounds
// gives the four corners of a possibly rotated box through FS_QUADPOINTSF.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_GetBounds(FPDF_PAGEOBJECT page_object, float* left,
                                                          float* bottom, float* right, float* top);
FPDF_EXPORT void FPDF_CALLCONV FPDFPageObj_SetBlendMode(FPDF_PAGEOBJECT page_object,
                                                        FPDF_BYTESTRING blend_mode);
// Channels go in as separate unsigned ints, each to lie in 0 to 255; FPDF_ARGB and its getters
// convert between this form and a packed word.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_SetStrokeColor(FPDF_PAGEOBJECT page_object,
                                                               unsigned int R, unsigned int G,
                                                               unsigned int B, unsigned int A);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_GetStrokeColor(FPDF_PAGEOBJECT page_object,
                                                               unsigned int* R, unsigned int* G,
                                                               unsigned int* B, unsigned int* A);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_SetStrokeWidth(FPDF_PAGEOBJECT page_object,
                                                               float width);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_GetStrokeWidth(FPDF_PAGEOBJECT page_object,
                                                               float* width);
FPDF_EXPORT int FPDF_CALLCONV FPDFPageObj_GetLineJoin(FPDF_PAGEOBJECT page_object);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_SetLineJoin(FPDF_PAGEOBJECT page_object,
                                                            int line_join);
FPDF_EXPORT int FPDF_CALLCONV FPDFPageObj_GetLineCap(FPDF_PAGEOBJECT page_object);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_SetLineCap(FPDF_PAGEOBJECT page_object,
                                                           int line_cap);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_SetFillColor(FPDF_PAGEOBJECT page_object,
                                                             unsigned int R, unsigned int G,
                                                             unsigned int B, unsigned int A);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_GetFillColor(FPDF_PAGEOBJECT page_object,
                                                             unsigned int* R, unsigned int* G,
                                                             unsigned int* B, unsigned int* A);
// A dash pattern is an array of lengths plus a phase offset: GetDashCount sizes the array,
// GetDashArray fills dash_count floats, and SetDashArray sets array and phase together, while
// SetDashPhase changes only the offset.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_GetDashPhase(FPDF_PAGEOBJECT page_object,
                                                             float* phase);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_SetDashPhase(FPDF_PAGEOBJECT page_object,
                                                             float phase);
FPDF_EXPORT int FPDF_CALLCONV FPDFPageObj_GetDashCount(FPDF_PAGEOBJECT page_object);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_GetDashArray(FPDF_PAGEOBJECT page_object,
                                                             float* dash_array, size_t dash_count);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_SetDashArray(FPDF_PAGEOBJECT page_object,
                                                             const float* dash_array,
                                                             size_t dash_count, float phase);
// Segments are indexed 0 to the count minus one; each FPDF_PATHSEGMENT reports its end point, an
// FPDF_SEGMENT_ type and whether it closes its subpath.
FPDF_EXPORT int FPDF_CALLCONV FPDFPath_CountSegments(FPDF_PAGEOBJECT path);
FPDF_EXPORT FPDF_PATHSEGMENT FPDF_CALLCONV FPDFPath_GetPathSegment(FPDF_PAGEOBJECT path, int index);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPathSegment_GetPoint(FPDF_PATHSEGMENT segment, float* x,
                                                             float* y);
FPDF_EXPORT int FPDF_CALLCONV FPDFPathSegment_GetType(FPDF_PATHSEGMENT segment);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPathSegment_GetClose(FPDF_PATHSEGMENT segment);
// MoveTo starts a new subpath and LineTo and BezierTo extend from the current point, BezierTo
// taking two control points and then the end point (x3, y3); Close joins back to the subpath
// start.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPath_MoveTo(FPDF_PAGEOBJECT path, float x, float y);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPath_LineTo(FPDF_PAGEOBJECT path, float x, float y);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPath_BezierTo(FPDF_PAGEOBJECT path, float x1, float y1,
                                                      float x2, float y2, float x3, float y3);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPath_Close(FPDF_PAGEOBJECT path);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPath_SetDrawMode(FPDF_PAGEOBJECT path, int fillmode,
                                                         FPDF_BOOL stroke);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPath_GetDrawMode(FPDF_PAGEOBJECT path, int* fillmode,
                                                         FPDF_BOOL* stroke);
// NewTextObj names a standard font by string, while CreateTextObj takes an FPDF_FONT loaded
// beforehand; the text itself is set afterwards with FPDFText_SetText or FPDFText_SetCharcodes.
FPDF_EXPORT FPDF_PAGEOBJECT FPDF_CALLCONV FPDFPageObj_NewTextObj(FPDF_DOCUMENT document,
                                                                 FPDF_BYTESTRING font,
                                                                 float font_size);
// SetText takes UTF-16 text and maps it through the font, whereas SetCharcodes passes count
// character codes straight through without that mapping.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFText_SetText(FPDF_PAGEOBJECT text_object,
                                                     FPDF_WIDESTRING text);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFText_SetCharcodes(FPDF_PAGEOBJECT text_object,
                                                          const uint32_t* charcodes, size_t count);
// cid chooses loading as a CID font rather than a simple one, font_type is an FPDF_FONT_ code, and
// size counts the bytes at data.
FPDF_EXPORT FPDF_FONT FPDF_CALLCONV FPDFText_LoadFont(FPDF_DOCUMENT document, const uint8_t* data,
                                                      uint32_t size, int font_type, FPDF_BOOL cid);
FPDF_EXPORT FPDF_FONT FPDF_CALLCONV FPDFText_LoadStandardFont(FPDF_DOCUMENT document,
                                                              FPDF_BYTESTRING font);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTextObj_GetFontSize(FPDF_PAGEOBJECT text, float* size);
FPDF_EXPORT void FPDF_CALLCONV FPDFFont_Close(FPDF_FONT font);
FPDF_EXPORT FPDF_PAGEOBJECT FPDF_CALLCONV FPDFPageObj_CreateTextObj(FPDF_DOCUMENT document,
                                                                    FPDF_FONT font,
                                                                    float font_size);
FPDF_EXPORT FPDF_TEXT_RENDERMODE FPDF_CALLCONV FPDFTextObj_GetTextRenderMode(FPDF_PAGEOBJECT text);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFTextObj_SetTextRenderMode(FPDF_PAGEOBJECT text,
                                                                  FPDF_TEXT_RENDERMODE render_mode);
// length is the buffer size in bytes and the return is the byte count of the whole text; text_page
// is needed to extract the text as it reads on the page.
FPDF_EXPORT unsigned long FPDF_CALLCONV FPDFTextObj_GetText(FPDF_PAGEOBJECT text_object,
                                                            FPDF_TEXTPAGE text_page,
                                                            FPDF_WCHAR* buffer,
                                                            unsigned long length);
FPDF_EXPORT FPDF_FONT FPDF_CALLCONV FPDFTextObj_GetFont(FPDF_PAGEOBJECT text);
FPDF_EXPORT int FPDF_CALLCONV FPDFFont_GetFlags(FPDF_FONT font);
FPDF_EXPORT int FPDF_CALLCONV FPDFFont_GetWeight(FPDF_FONT font);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFFont_GetItalicAngle(FPDF_FONT font, int* angle);
// Ascent, descent and glyph width are scaled by the font_size passed in, so a result at size 12 is
// twelve times the one at size 1.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFFont_GetAscent(FPDF_FONT font, float font_size,
                                                       float* ascent);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFFont_GetDescent(FPDF_FONT font, float font_size,
                                                        float* descent);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFFont_GetGlyphWidth(FPDF_FONT font, uint32_t glyph,
                                                           float font_size, float* width);
// A glyph path is read like a page path: count its segments, then fetch each FPDF_PATHSEGMENT and
// query it with the FPDFPathSegment_ calls.
FPDF_EXPORT FPDF_GLYPHPATH FPDF_CALLCONV FPDFFont_GetGlyphPath(FPDF_FONT font, uint32_t glyph,
                                                               float font_size);
FPDF_EXPORT int FPDF_CALLCONV FPDFGlyphPath_CountGlyphSegments(FPDF_GLYPHPATH glyphpath);
FPDF_EXPORT FPDF_PATHSEGMENT FPDF_CALLCONV
FPDFGlyphPath_GetGlyphPathSegment(FPDF_GLYPHPATH glyphpath, int index);
// Form objects hold other page objects, indexed 0 to the count minus one; FPDFFormObj_RemoveObject
// takes one out by handle.
FPDF_EXPORT int FPDF_CALLCONV FPDFFormObj_CountObjects(FPDF_PAGEOBJECT form_object);
FPDF_EXPORT FPDF_PAGEOBJECT FPDF_CALLCONV FPDFFormObj_GetObject(FPDF_PAGEOBJECT form_object,
                                                                unsigned long index);

// page_indices lists page_indices_len pages to move, in order and without repeats, and
// dest_page_index is the index the moved pages occupy afterwards.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDF_MovePages(FPDF_DOCUMENT document, const int* page_indices,
                                                   unsigned long page_indices_len,
                                                   int dest_page_index);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPage_InsertObjectAtIndex(FPDF_PAGE page,
                                                                 FPDF_PAGEOBJECT page_object,
                                                                 size_t index);
// The state comes back through an out parameter so that the FPDF_BOOL return can report a bad
// handle apart from the state itself.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_GetIsActive(FPDF_PAGEOBJECT page_object,
                                                            FPDF_BOOL* active);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_SetIsActive(FPDF_PAGEOBJECT page_object,
                                                            FPDF_BOOL active);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_TransformF(FPDF_PAGEOBJECT page_object,
                                                           const FS_MATRIX* matrix);
FPDF_EXPORT int FPDF_CALLCONV FPDFPageObj_GetMarkedContentID(FPDF_PAGEOBJECT page_object);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObjMark_GetParamFloatValue(FPDF_PAGEOBJECTMARK mark,
                                                                       FPDF_BYTESTRING key,
                                                                       float* out_value);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObjMark_SetFloatParam(FPDF_DOCUMENT document,
                                                                  FPDF_PAGEOBJECT page_object,
                                                                  FPDF_PAGEOBJECTMARK mark,
                                                                  FPDF_BYTESTRING key, float value);
// Gives the image's own width and height in pixels, independent of the object's matrix, unlike the
// bounds calls.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFImageObj_GetImagePixelSize(FPDF_PAGEOBJECT image_object,
                                                                   unsigned int* width,
                                                                   unsigned int* height);
// Uses size_t for both buflen and out_buflen, unlike the unsigned long lengths of the other image
// data calls, but the same size-query form.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV
FPDFImageObj_GetIccProfileDataDecoded(FPDF_PAGEOBJECT image_object, FPDF_PAGE page, uint8_t* buffer,
                                      size_t buflen, size_t* out_buflen);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPageObj_GetRotatedBounds(FPDF_PAGEOBJECT page_object,
                                                                 FS_QUADPOINTSF* quad_points);
// Builds a CID TrueType font from the font bytes, a ToUnicode CMap passed as a string, and a
// CID-to-glyph map of cid_to_gid_map_data_size bytes.
FPDF_EXPORT FPDF_FONT FPDF_CALLCONV FPDFText_LoadCidType2Font(FPDF_DOCUMENT document,
                                                              const uint8_t* font_data,
                                                              uint32_t font_data_size,
                                                              FPDF_BYTESTRING to_unicode_cmap,
                                                              const uint8_t* cid_to_gid_map_data,
                                                              uint32_t cid_to_gid_map_data_size);
FPDF_EXPORT FPDF_BITMAP FPDF_CALLCONV FPDFTextObj_GetRenderedBitmap(FPDF_DOCUMENT document,
                                                                    FPDF_PAGE page,
                                                                    FPDF_PAGEOBJECT text_object,
                                                                    float scale);
// Base font and family names fill a char buffer and return the needed length as size_t, following
// the same size-query form.
FPDF_EXPORT size_t FPDF_CALLCONV FPDFFont_GetBaseFontName(FPDF_FONT font, char* buffer,
                                                          size_t length);
FPDF_EXPORT size_t FPDF_CALLCONV FPDFFont_GetFamilyName(FPDF_FONT font, char* buffer,
                                                        size_t length);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFFont_GetFontData(FPDF_FONT font, uint8_t* buffer,
                                                         size_t buflen, size_t* out_buflen);
// Returns int rather than FPDF_BOOL so a negative value can report failure apart from 1 for
// embedded and 0 for not embedded.
FPDF_EXPORT int FPDF_CALLCONV FPDFFont_GetIsEmbedded(FPDF_FONT font);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFFormObj_RemoveObject(FPDF_PAGEOBJECT form_object,
                                                             FPDF_PAGEOBJECT page_object);

#ifdef __cplusplus
}
#endif

#endif // PUBLIC_FPDF_EDIT_H_
