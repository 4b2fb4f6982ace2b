// The engine's fpdf_edit.h: new documents and pages, page objects, marks, images, paths,
// text and fonts.
// Held under the engine header's own include guard, so that whichever of the
// two an application includes first declares it (see Api.hpp).
#ifndef PUBLIC_FPDF_EDIT_H_
#define PUBLIC_FPDF_EDIT_H_

#include <cstdint>

#include <Velmont/FireMonkey/PDFium/Api/fpdfview.hpp>

// Page objects and paths.
#define FPDF_PAGEOBJ_UNKNOWN 0
// Codes returned by FPDFPageObj_GetType. The value decides which family of calls applies to the
// object: FPDFPath_ calls for 2, FPDFImageObj_ calls for 3, and so on. 0 is left for objects the
// engine does not classify.
#define FPDF_PAGEOBJ_TEXT 1
#define FPDF_PAGEOBJ_PATH 2
#define FPDF_PAGEOBJ_IMAGE 3
#define FPDF_PAGEOBJ_SHADING 4
#define FPDF_PAGEOBJ_FORM 5

// Kinds reported by FPDFPathSegment_GetType. The unknown kind is the only negative code, so the
// three real kinds run from 0 to 2, and MOVETO is numbered last even though it opens each subpath.
#define FPDF_SEGMENT_UNKNOWN -1
#define FPDF_SEGMENT_LINETO 0
#define FPDF_SEGMENT_BEZIERTO 1
#define FPDF_SEGMENT_MOVETO 2

// Fill modes for FPDFPath_SetDrawMode and FPDFPath_GetDrawMode. ALTERNATE fills by the even-odd
// rule, WINDING by the non-zero winding rule, and NONE fills nothing, so a path with NONE and
// stroke false is not painted at all.
#define FPDF_FILLMODE_NONE 0
#define FPDF_FILLMODE_ALTERNATE 1
#define FPDF_FILLMODE_WINDING 2

#define FPDF_FONT_TYPE1 1
#define FPDF_FONT_TRUETYPE 2

// Line cap codes for FPDFPageObj_SetLineCap and FPDFPageObj_GetLineCap, numbered 0 to 2 as in
// PDF's own line cap style.
#define FPDF_LINECAP_BUTT 0
#define FPDF_LINECAP_ROUND 1
#define FPDF_LINECAP_PROJECTING_SQUARE 2

#define FPDF_LINEJOIN_MITER 0
#define FPDF_LINEJOIN_ROUND 1
#define FPDF_LINEJOIN_BEVEL 2

// Colour spaces of FPDF_IMAGEOBJ_METADATA::colorspace.
#define FPDF_COLORSPACE_UNKNOWN 0
// An image whose colour space could not be classified reports 0, defined above.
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

// Printing modes (used by Windows builds only).
#define FPDF_PRINTMODE_EMF 0
#define FPDF_PRINTMODE_TEXTONLY 1
#define FPDF_PRINTMODE_POSTSCRIPT2 2
#define FPDF_PRINTMODE_POSTSCRIPT3 3
#define FPDF_PRINTMODE_POSTSCRIPT2_PASSTHROUGH 4
#define FPDF_PRINTMODE_POSTSCRIPT3_PASSTHROUGH 5
#define FPDF_PRINTMODE_EMF_IMAGE_MASKS 6
#define FPDF_PRINTMODE_POSTSCRIPT3_TYPE42 7
#define FPDF_PRINTMODE_POSTSCRIPT3_TYPE42_PASSTHROUGH 8

// Colour packing: macros in the engine's header, functions here so that they
// stay typed and free of casts in callers' code.
constexpr uint32_t FPDF_ARGB(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  // Each channel is masked to 8 bits before shifting, so an out-of-range argument cannot spill
  // into its neighbour. FPDF_ARGB(0x80, 0x12, 0x34, 0x56) gives 0x80123456, and a red of 0x1FF
  // contributes only 0xFF.
  return (b & 0xffu) | ((g & 0xffu) << 8) | ((r & 0xffu) << 16) | ((a & 0xffu) << 24);
}
// Narrowing to uint8_t keeps only the low byte, so each getter shifts its channel down and lets
// the cast do the masking. For 0x80123456, blue is 0x56.
constexpr uint8_t FPDF_GetBValue(uint32_t argb) { return static_cast<uint8_t>(argb); }
// Green sits in bits 8 to 15: 0x80123456 >> 8 is 0x801234, whose low byte 0x34 is kept.
constexpr uint8_t FPDF_GetGValue(uint32_t argb) { return static_cast<uint8_t>(argb >> 8); }
// Red sits in bits 16 to 23: 0x80123456 >> 16 is 0x8012, which narrows to 0x12.
constexpr uint8_t FPDF_GetRValue(uint32_t argb) { return static_cast<uint8_t>(argb >> 16); }
// Alpha is the top byte, so after the shift by 24 nothing above it is left to cut: 0x80123456
// gives 0x80.
constexpr uint8_t FPDF_GetAValue(uint32_t argb) { return static_cast<uint8_t>(argb >> 24); }

extern "C" {

// Filled by FPDFImageObj_GetImageMetadata: the caller supplies the struct and the engine writes
// its fields.
typedef struct FPDF_IMAGEOBJ_METADATA {
  unsigned int width;
  unsigned int height;
  // Derived from the pixel count and the size at which the image is drawn, at 72 points to the
  // inch. For example, 300 pixels across 144 points gives 300 / (144 / 72) = 150.
  float horizontal_dpi;
  float vertical_dpi;
  unsigned int bits_per_pixel;
  int colorspace;
  int marked_content_id;
} FPDF_IMAGEOBJ_METADATA;

// Returns a document with no pages. It is released with FPDF_CloseDocument, like a loaded one.
FPDF_DOCUMENT FPDF_CreateNewDocument();
// Width and height are in points (1/72 inch), and page_index is the position the new page takes in
// the document. The returned page must later be closed with FPDF_ClosePage.
FPDF_PAGE FPDFPage_New(FPDF_DOCUMENT document, int page_index, double width, double height);
// Removing a page shifts every later page down by one index, so deleting several pages is simplest
// from the highest index downwards.
void FPDFPage_Delete(FPDF_DOCUMENT document, int page_index);
int FPDFPage_GetRotation(FPDF_PAGE page);
// rotate counts quarter turns clockwise: 0 to 3 stand for 0, 90, 180 and 270 degrees.
void FPDFPage_SetRotation(FPDF_PAGE page, int rotate);
// The page takes ownership of the object, which must then not be passed to FPDFPageObj_Destroy.
void FPDFPage_InsertObject(FPDF_PAGE page, FPDF_PAGEOBJECT page_object);
// On success, ownership returns to the caller, who must destroy the object or insert it elsewhere.
FPDF_BOOL FPDFPage_RemoveObject(FPDF_PAGE page, FPDF_PAGEOBJECT page_object);
int FPDFPage_CountObjects(FPDF_PAGE page);
FPDF_PAGEOBJECT FPDFPage_GetObject(FPDF_PAGE page, int index);
FPDF_BOOL FPDFPage_HasTransparency(FPDF_PAGE page);
// Edits to page objects are written into the page's content stream only by this call, so it must
// run before saving for them to appear in the output.
FPDF_BOOL FPDFPage_GenerateContent(FPDF_PAGE page);
// Only for objects that no page owns, such as one just created or one removed with
// FPDFPage_RemoveObject.
void FPDFPageObj_Destroy(FPDF_PAGEOBJECT page_object);
FPDF_BOOL FPDFPageObj_HasTransparency(FPDF_PAGEOBJECT page_object);
int FPDFPageObj_GetType(FPDF_PAGEOBJECT page_object);
// Multiplies the object's current matrix by (a b c d e f), which maps a point (x, y) to (a x + c y
// + e, b x + d y + f). For example, (1, 0, 0, 1, 10, 20) moves the object 10 right and 20 up.
void FPDFPageObj_Transform(FPDF_PAGEOBJECT page_object, double a, double b, double c, double d,
                           double e, double f);
FPDF_BOOL FPDFPageObj_GetMatrix(FPDF_PAGEOBJECT page_object, FS_MATRIX* matrix);
FPDF_BOOL FPDFPageObj_SetMatrix(FPDF_PAGEOBJECT page_object, const FS_MATRIX* matrix);
void FPDFPage_TransformAnnots(FPDF_PAGE page, double a, double b, double c, double d, double e,
                              double f);
// The image object starts empty; its content comes from FPDFImageObj_LoadJpegFile,
// FPDFImageObj_LoadJpegFileInline or FPDFImageObj_SetBitmap.
FPDF_PAGEOBJECT FPDFPageObj_NewImageObj(FPDF_DOCUMENT document);
int FPDFPageObj_CountMarks(FPDF_PAGEOBJECT page_object);
FPDF_PAGEOBJECTMARK FPDFPageObj_GetMark(FPDF_PAGEOBJECT page_object, unsigned long index);
FPDF_PAGEOBJECTMARK FPDFPageObj_AddMark(FPDF_PAGEOBJECT page_object, FPDF_BYTESTRING name);
FPDF_BOOL FPDFPageObj_RemoveMark(FPDF_PAGEOBJECT page_object, FPDF_PAGEOBJECTMARK mark);
// Writes the name as UTF-16LE and stores its byte length, terminator included, in out_buflen.
// Calling first with too small a buffer yields the size to allocate.
FPDF_BOOL FPDFPageObjMark_GetName(FPDF_PAGEOBJECTMARK mark, FPDF_WCHAR* buffer,
                                  unsigned long buflen, unsigned long* out_buflen);
int FPDFPageObjMark_CountParams(FPDF_PAGEOBJECTMARK mark);
FPDF_BOOL FPDFPageObjMark_GetParamKey(FPDF_PAGEOBJECTMARK mark, unsigned long index,
                                      FPDF_WCHAR* buffer, unsigned long buflen,
                                      unsigned long* out_buflen);
FPDF_OBJECT_TYPE FPDFPageObjMark_GetParamValueType(FPDF_PAGEOBJECTMARK mark, FPDF_BYTESTRING key);
FPDF_BOOL FPDFPageObjMark_GetParamIntValue(FPDF_PAGEOBJECTMARK mark, FPDF_BYTESTRING key,
                                           int* out_value);
FPDF_BOOL FPDFPageObjMark_GetParamStringValue(FPDF_PAGEOBJECTMARK mark, FPDF_BYTESTRING key,
                                              FPDF_WCHAR* buffer, unsigned long buflen,
                                              unsigned long* out_buflen);
FPDF_BOOL FPDFPageObjMark_GetParamBlobValue(FPDF_PAGEOBJECTMARK mark, FPDF_BYTESTRING key,
                                            unsigned char* buffer, unsigned long buflen,
                                            unsigned long* out_buflen);
FPDF_BOOL FPDFPageObjMark_SetIntParam(FPDF_DOCUMENT document, FPDF_PAGEOBJECT page_object,
                                      FPDF_PAGEOBJECTMARK mark, FPDF_BYTESTRING key, int value);
FPDF_BOOL FPDFPageObjMark_SetStringParam(FPDF_DOCUMENT document, FPDF_PAGEOBJECT page_object,
                                         FPDF_PAGEOBJECTMARK mark, FPDF_BYTESTRING key,
                                         FPDF_BYTESTRING value);
FPDF_BOOL FPDFPageObjMark_SetBlobParam(FPDF_DOCUMENT document, FPDF_PAGEOBJECT page_object,
                                       FPDF_PAGEOBJECTMARK mark, FPDF_BYTESTRING key,
                                       const unsigned char* value, unsigned long value_len);
FPDF_BOOL FPDFPageObjMark_RemoveParam(FPDF_PAGEOBJECT page_object, FPDF_PAGEOBJECTMARK mark,
                                      FPDF_BYTESTRING key);
// pages and count name the loaded pages whose cached copy of any previous image in this object
// must be cleared.
FPDF_BOOL FPDFImageObj_LoadJpegFile(FPDF_PAGE* pages, int count, FPDF_PAGEOBJECT image_object,
                                    FPDF_FILEACCESS* file_access);
// Unlike FPDFImageObj_LoadJpegFile, reads the whole JPEG during the call, so file_access need not
// stay valid afterwards.
FPDF_BOOL FPDFImageObj_LoadJpegFileInline(FPDF_PAGE* pages, int count, FPDF_PAGEOBJECT image_object,
                                          FPDF_FILEACCESS* file_access);
FPDF_BOOL FPDFImageObj_SetMatrix(FPDF_PAGEOBJECT image_object, double a, double b, double c,
                                 double d, double e, double f);
FPDF_BOOL FPDFImageObj_SetBitmap(FPDF_PAGE* pages, int count, FPDF_PAGEOBJECT image_object,
                                 FPDF_BITMAP bitmap);
FPDF_BITMAP FPDFImageObj_GetBitmap(FPDF_PAGEOBJECT image_object);
FPDF_BITMAP FPDFImageObj_GetRenderedBitmap(FPDF_DOCUMENT document, FPDF_PAGE page,
                                           FPDF_PAGEOBJECT image_object);
// Returns the data's length in bytes. Data is copied only when buflen is at least that length, so
// a first call with a null buffer gives the size.
unsigned long FPDFImageObj_GetImageDataDecoded(FPDF_PAGEOBJECT image_object, void* buffer,
                                               unsigned long buflen);
unsigned long FPDFImageObj_GetImageDataRaw(FPDF_PAGEOBJECT image_object, void* buffer,
                                           unsigned long buflen);
int FPDFImageObj_GetImageFilterCount(FPDF_PAGEOBJECT image_object);
unsigned long FPDFImageObj_GetImageFilter(FPDF_PAGEOBJECT image_object, int index, void* buffer,
                                          unsigned long buflen);
FPDF_BOOL FPDFImageObj_GetImageMetadata(FPDF_PAGEOBJECT image_object, FPDF_PAGE page,
                                        FPDF_IMAGEOBJ_METADATA* metadata);
// Creates a path whose first point is (x, y); it is added to a page with FPDFPage_InsertObject.
FPDF_PAGEOBJECT FPDFPageObj_CreateNewPath(float x, float y);
FPDF_PAGEOBJECT FPDFPageObj_CreateNewRect(float x, float y, float w, float h);
FPDF_BOOL FPDFPageObj_GetBounds(FPDF_PAGEOBJECT page_object, float* left, float* bottom,
                                float* right, float* top);
void FPDFPageObj_SetBlendMode(FPDF_PAGEOBJECT page_object, FPDF_BYTESTRING blend_mode);
FPDF_BOOL FPDFPageObj_SetStrokeColor(FPDF_PAGEOBJECT page_object, unsigned int R, unsigned int G,
                                     unsigned int B, unsigned int A);
FPDF_BOOL FPDFPageObj_GetStrokeColor(FPDF_PAGEOBJECT page_object, unsigned int* R, unsigned int* G,
                                     unsigned int* B, unsigned int* A);
FPDF_BOOL FPDFPageObj_SetStrokeWidth(FPDF_PAGEOBJECT page_object, float width);
FPDF_BOOL FPDFPageObj_GetStrokeWidth(FPDF_PAGEOBJECT page_object, float* width);
int FPDFPageObj_GetLineJoin(FPDF_PAGEOBJECT page_object);
FPDF_BOOL FPDFPageObj_SetLineJoin(FPDF_PAGEOBJECT page_object, int line_join);
int FPDFPageObj_GetLineCap(FPDF_PAGEOBJECT page_object);
FPDF_BOOL FPDFPageObj_SetLineCap(FPDF_PAGEOBJECT page_object, int line_cap);
FPDF_BOOL FPDFPageObj_SetFillColor(FPDF_PAGEOBJECT page_object, unsigned int R, unsigned int G,
                                   unsigned int B, unsigned int A);
FPDF_BOOL FPDFPageObj_GetFillColor(FPDF_PAGEOBJECT page_object, unsigned int* R, unsigned int* G,
                                   unsigned int* B, unsigned int* A);
FPDF_BOOL FPDFPageObj_GetDashPhase(FPDF_PAGEOBJECT page_object, float* phase);
FPDF_BOOL FPDFPageObj_SetDashPhase(FPDF_PAGEOBJECT page_object, float phase);
int FPDFPageObj_GetDashCount(FPDF_PAGEOBJECT page_object);
// dash_count must equal FPDFPageObj_GetDashCount, the number of floats the array is to receive.
FPDF_BOOL FPDFPageObj_GetDashArray(FPDF_PAGEOBJECT page_object, float* dash_array,
                                   size_t dash_count);
FPDF_BOOL FPDFPageObj_SetDashArray(FPDF_PAGEOBJECT page_object, const float* dash_array,
                                   size_t dash_count, float phase);
int FPDFPath_CountSegments(FPDF_PAGEOBJECT path);
FPDF_PATHSEGMENT FPDFPath_GetPathSegment(FPDF_PAGEOBJECT path, int index);
FPDF_BOOL FPDFPathSegment_GetPoint(FPDF_PATHSEGMENT segment, float* x, float* y);
int FPDFPathSegment_GetType(FPDF_PATHSEGMENT segment);
FPDF_BOOL FPDFPathSegment_GetClose(FPDF_PATHSEGMENT segment);
// Subpaths are built by a MoveTo followed by LineTo or BezierTo calls, each continuing from the
// last point. Close joins the current point back to the subpath's start.
FPDF_BOOL FPDFPath_MoveTo(FPDF_PAGEOBJECT path, float x, float y);
FPDF_BOOL FPDFPath_LineTo(FPDF_PAGEOBJECT path, float x, float y);
// (x1, y1) and (x2, y2) are the two control points and (x3, y3) is the end point of a cubic Bezier
// curve drawn from the current point.
FPDF_BOOL FPDFPath_BezierTo(FPDF_PAGEOBJECT path, float x1, float y1, float x2, float y2, float x3,
                            float y3);
FPDF_BOOL FPDFPath_Close(FPDF_PAGEOBJECT path);
FPDF_BOOL FPDFPath_SetDrawMode(FPDF_PAGEOBJECT path, int fillmode, FPDF_BOOL stroke);
FPDF_BOOL FPDFPath_GetDrawMode(FPDF_PAGEOBJECT path, int* fillmode, FPDF_BOOL* stroke);
FPDF_PAGEOBJECT FPDFPageObj_NewTextObj(FPDF_DOCUMENT document, FPDF_BYTESTRING font,
                                       float font_size);
FPDF_BOOL FPDFText_SetText(FPDF_PAGEOBJECT text_object, FPDF_WIDESTRING text);
FPDF_BOOL FPDFText_SetCharcodes(FPDF_PAGEOBJECT text_object, const uint32_t* charcodes,
                                size_t count);
// data holds size bytes of a font file; font_type is FPDF_FONT_TYPE1 or FPDF_FONT_TRUETYPE, and
// cid asks for the font to be loaded as a CID font.
FPDF_FONT FPDFText_LoadFont(FPDF_DOCUMENT document, const uint8_t* data, uint32_t size,
                            int font_type, FPDF_BOOL cid);
FPDF_FONT FPDFText_LoadStandardFont(FPDF_DOCUMENT document, FPDF_BYTESTRING font);
FPDF_BOOL FPDFTextObj_GetFontSize(FPDF_PAGEOBJECT text, float* size);
void FPDFFont_Close(FPDF_FONT font);
FPDF_PAGEOBJECT FPDFPageObj_CreateTextObj(FPDF_DOCUMENT document, FPDF_FONT font, float font_size);
FPDF_TEXT_RENDERMODE FPDFTextObj_GetTextRenderMode(FPDF_PAGEOBJECT text);
FPDF_BOOL FPDFTextObj_SetTextRenderMode(FPDF_PAGEOBJECT text, FPDF_TEXT_RENDERMODE render_mode);
unsigned long FPDFTextObj_GetText(FPDF_PAGEOBJECT text_object, FPDF_TEXTPAGE text_page,
                                  FPDF_WCHAR* buffer, unsigned long length);
FPDF_FONT FPDFTextObj_GetFont(FPDF_PAGEOBJECT text);
int FPDFFont_GetFlags(FPDF_FONT font);
int FPDFFont_GetWeight(FPDF_FONT font);
FPDF_BOOL FPDFFont_GetItalicAngle(FPDF_FONT font, int* angle);
FPDF_BOOL FPDFFont_GetAscent(FPDF_FONT font, float font_size, float* ascent);
FPDF_BOOL FPDFFont_GetDescent(FPDF_FONT font, float font_size, float* descent);
FPDF_BOOL FPDFFont_GetGlyphWidth(FPDF_FONT font, uint32_t glyph, float font_size, float* width);
FPDF_GLYPHPATH FPDFFont_GetGlyphPath(FPDF_FONT font, uint32_t glyph, float font_size);
int FPDFGlyphPath_CountGlyphSegments(FPDF_GLYPHPATH glyphpath);
FPDF_PATHSEGMENT FPDFGlyphPath_GetGlyphPathSegment(FPDF_GLYPHPATH glyphpath, int index);
int FPDFFormObj_CountObjects(FPDF_PAGEOBJECT form_object);
FPDF_PAGEOBJECT FPDFFormObj_GetObject(FPDF_PAGEOBJECT form_object, unsigned long index);

// Exported by the engine but not published by the unit: declared all the same,
// as the engine's header would have been, for applications that call them.
FPDF_BOOL FPDF_MovePages(FPDF_DOCUMENT document, const int* page_indices,
                         unsigned long page_indices_len, int dest_page_index);
FPDF_BOOL FPDFPage_InsertObjectAtIndex(FPDF_PAGE page, FPDF_PAGEOBJECT page_object, size_t index);
FPDF_BOOL FPDFPageObj_GetIsActive(FPDF_PAGEOBJECT page_object, FPDF_BOOL* active);
FPDF_BOOL FPDFPageObj_SetIsActive(FPDF_PAGEOBJECT page_object, FPDF_BOOL active);
FPDF_BOOL FPDFPageObj_TransformF(FPDF_PAGEOBJECT page_object, const FS_MATRIX* matrix);
int FPDFPageObj_GetMarkedContentID(FPDF_PAGEOBJECT page_object);
FPDF_BOOL FPDFPageObjMark_GetParamFloatValue(FPDF_PAGEOBJECTMARK mark, FPDF_BYTESTRING key,
                                             float* out_value);
FPDF_BOOL FPDFPageObjMark_SetFloatParam(FPDF_DOCUMENT document, FPDF_PAGEOBJECT page_object,
                                        FPDF_PAGEOBJECTMARK mark, FPDF_BYTESTRING key, float value);
FPDF_BOOL FPDFImageObj_GetImagePixelSize(FPDF_PAGEOBJECT image_object, unsigned int* width,
                                         unsigned int* height);
FPDF_BOOL FPDFImageObj_GetIccProfileDataDecoded(FPDF_PAGEOBJECT image_object, FPDF_PAGE page,
                                                uint8_t* buffer, size_t buflen, size_t* out_buflen);
// Gives the four corners of the object's box after its transform. For a rotated object these
// describe a tilted quadrilateral rather than the axis-aligned box of FPDFPageObj_GetBounds.
FPDF_BOOL FPDFPageObj_GetRotatedBounds(FPDF_PAGEOBJECT page_object, FS_QUADPOINTSF* quad_points);
FPDF_FONT FPDFText_LoadCidType2Font(FPDF_DOCUMENT document, const uint8_t* font_data,
                                    uint32_t font_data_size, FPDF_BYTESTRING to_unicode_cmap,
                                    const uint8_t* cid_to_gid_map_data,
                                    uint32_t cid_to_gid_map_data_size);
FPDF_BITMAP FPDFTextObj_GetRenderedBitmap(FPDF_DOCUMENT document, FPDF_PAGE page,
                                          FPDF_PAGEOBJECT text_object, float scale);
size_t FPDFFont_GetBaseFontName(FPDF_FONT font, char* buffer, size_t length);
size_t FPDFFont_GetFamilyName(FPDF_FONT font, char* buffer, size_t length);
FPDF_BOOL FPDFFont_GetFontData(FPDF_FONT font, uint8_t* buffer, size_t buflen, size_t* out_buflen);
int FPDFFont_GetIsEmbedded(FPDF_FONT font);
FPDF_BOOL FPDFFormObj_RemoveObject(FPDF_PAGEOBJECT form_object, FPDF_PAGEOBJECT page_object);

} // extern "C"

#endif // PUBLIC_FPDF_EDIT_H_
