// The engine's fpdfview.h: the library, documents, pages and bitmaps, and the types every
// other engine header uses.
// Held under the engine header's own include guard, so that whichever of the
// two an application includes first declares it (see Api.hpp).
#ifndef PUBLIC_FPDFVIEW_H_
#define PUBLIC_FPDFVIEW_H_

#include <cstddef>

// The engine's export and calling-convention markers, empty on this platform.
#define FPDF_EXPORT
#define FPDF_CALLCONV

// Object types of the PDF object model.
#define FPDF_OBJECT_UNKNOWN 0
// FPDF_OBJECT_TYPE holds these values, numbered from 1 in this order; FPDF_OBJECT_UNKNOWN (0)
// above marks a type the engine cannot tell.
#define FPDF_OBJECT_BOOLEAN 1
#define FPDF_OBJECT_NUMBER 2
#define FPDF_OBJECT_STRING 3
#define FPDF_OBJECT_NAME 4
#define FPDF_OBJECT_ARRAY 5
#define FPDF_OBJECT_DICTIONARY 6
#define FPDF_OBJECT_STREAM 7
#define FPDF_OBJECT_NULLOBJ 8
#define FPDF_OBJECT_REFERENCE 9

// Sandbox policies for FPDF_SetSandBoxPolicy.
#define FPDF_POLICY_MACHINETIME_ACCESS 0

// Error codes of FPDF_GetLastError.
#define FPDF_ERR_SUCCESS 0
// FPDF_GetLastError gives one of these after a call fails. FPDF_ERR_PASSWORD means the document is
// encrypted and the password given was missing or wrong.
#define FPDF_ERR_UNKNOWN 1
#define FPDF_ERR_FILE 2
#define FPDF_ERR_FORMAT 3
#define FPDF_ERR_PASSWORD 4
#define FPDF_ERR_SECURITY 5
#define FPDF_ERR_PAGE 6
#define FPDF_ERR_XFALOAD 7
#define FPDF_ERR_XFALAYOUT 8

// Render flags.
#define FPDF_ANNOT 0x01
// Bits joined with | into the flags argument of the render calls. They are not in ascending order:
// FPDF_REVERSE_BYTE_ORDER (0x10) and FPDF_CONVERT_FILL_TO_STROKE (0x20) come after 0x4000, so the
// value, not the position in the list, decides the bit.
#define FPDF_LCD_TEXT 0x02
#define FPDF_NO_NATIVETEXT 0x04
#define FPDF_GRAYSCALE 0x08
#define FPDF_DEBUG_INFO 0x80
#define FPDF_NO_CATCH 0x100
#define FPDF_RENDER_LIMITEDIMAGECACHE 0x200
#define FPDF_RENDER_FORCEHALFTONE 0x400
#define FPDF_PRINTING 0x800
#define FPDF_RENDER_NO_SMOOTHTEXT 0x1000
#define FPDF_RENDER_NO_SMOOTHIMAGE 0x2000
#define FPDF_RENDER_NO_SMOOTHPATH 0x4000
#define FPDF_REVERSE_BYTE_ORDER 0x10
#define FPDF_CONVERT_FILL_TO_STROKE 0x20

// Engine bitmap formats.
#define FPDFBitmap_Unknown 0
// Formats for FPDFBitmap_CreateEx and FPDFBitmap_GetFormat. Gray takes 1 byte a pixel, BGR 3, and
// the others 4, so a 100-pixel BGR row needs a stride of at least 300 bytes.
#define FPDFBitmap_Gray 1
#define FPDFBitmap_BGR 2
#define FPDFBitmap_BGRx 3
#define FPDFBitmap_BGRA 4
#define FPDFBitmap_BGRA_Premul 5

extern "C" {

// Handles: each a pointer to an opaque struct of its own, under the engine's
// tag names, so that handle kinds stay apart.

typedef struct fpdf_action_t__* FPDF_ACTION;
// The structs are never defined, so a handle can only be handed back to the engine and never read
// through.
typedef struct fpdf_annotation_t__* FPDF_ANNOTATION;
typedef struct fpdf_attachment_t__* FPDF_ATTACHMENT;
typedef struct fpdf_avail_t__* FPDF_AVAIL;
typedef struct fpdf_bitmap_t__* FPDF_BITMAP;
typedef struct fpdf_bookmark_t__* FPDF_BOOKMARK;
typedef struct fpdf_clippath_t__* FPDF_CLIPPATH;
typedef struct fpdf_dest_t__* FPDF_DEST;
typedef struct fpdf_document_t__* FPDF_DOCUMENT;
typedef struct fpdf_font_t__* FPDF_FONT;
typedef struct fpdf_form_handle_t__* FPDF_FORMHANDLE;
// Handles of this kind point to const structs and are only read through the API.
typedef const struct fpdf_glyphpath_t__* FPDF_GLYPHPATH;
typedef struct fpdf_javascript_action_t* FPDF_JAVASCRIPT_ACTION;
typedef struct fpdf_link_t__* FPDF_LINK;
typedef struct fpdf_page_t__* FPDF_PAGE;
typedef struct fpdf_pagelink_t__* FPDF_PAGELINK;
typedef struct fpdf_pageobject_t__* FPDF_PAGEOBJECT;
typedef struct fpdf_pageobjectmark_t__* FPDF_PAGEOBJECTMARK;
typedef const struct fpdf_pagerange_t__* FPDF_PAGERANGE;
typedef const struct fpdf_pathsegment_t* FPDF_PATHSEGMENT;
typedef struct fpdf_schhandle_t__* FPDF_SCHHANDLE;
typedef const struct fpdf_signature_t__* FPDF_SIGNATURE;
typedef struct fpdf_structelement_t__* FPDF_STRUCTELEMENT;
typedef const struct fpdf_structelement_attr_t__* FPDF_STRUCTELEMENT_ATTR;
typedef const struct fpdf_structelement_attr_value_t__* FPDF_STRUCTELEMENT_ATTR_VALUE;
typedef struct fpdf_structtree_t__* FPDF_STRUCTTREE;
typedef struct fpdf_textpage_t__* FPDF_TEXTPAGE;
typedef struct fpdf_widget_t__* FPDF_WIDGET;
typedef struct fpdf_xobject_t__* FPDF_XOBJECT;

// Scalar types.

typedef int FPDF_BOOL;
typedef int FPDF_RESULT;
typedef unsigned long FPDF_DWORD;
typedef float FS_FLOAT;

// UTF-16LE code unit; wide strings are zero-terminated arrays of them.
typedef unsigned short FPDF_WCHAR;
typedef const char* FPDF_BYTESTRING;
typedef const FPDF_WCHAR* FPDF_WIDESTRING;
typedef const char* FPDF_STRING;

typedef int FPDF_ANNOTATION_SUBTYPE;
typedef int FPDF_ANNOT_APPEARANCEMODE;
typedef int FPDF_OBJECT_TYPE;

// Values of FPDF_VIEWERREF_GetDuplex; DuplexUndefined (0) is the answer when the document names no
// duplex mode.
typedef enum _FPDF_DUPLEXTYPE_ {
  DuplexUndefined = 0,
  Simplex,
  DuplexFlipShortEdge,
  DuplexFlipLongEdge
} FPDF_DUPLEXTYPE;

// Chosen through FPDF_LIBRARY_CONFIG::m_RendererType.
typedef enum {
  FPDF_RENDERERTYPE_AGG = 0,
  FPDF_RENDERERTYPE_SKIA = 1,
} FPDF_RENDERER_TYPE;

// UNKNOWN is -1, so the valid modes are 0 to 7. LAST names the highest one, which allows the range
// check 0 <= mode <= FPDF_TEXTRENDERMODE_LAST.
typedef enum {
  FPDF_TEXTRENDERMODE_UNKNOWN = -1,
  FPDF_TEXTRENDERMODE_FILL = 0,
  FPDF_TEXTRENDERMODE_STROKE = 1,
  FPDF_TEXTRENDERMODE_FILL_STROKE = 2,
  FPDF_TEXTRENDERMODE_INVISIBLE = 3,
  FPDF_TEXTRENDERMODE_FILL_CLIP = 4,
  FPDF_TEXTRENDERMODE_STROKE_CLIP = 5,
  FPDF_TEXTRENDERMODE_FILL_STROKE_CLIP = 6,
  FPDF_TEXTRENDERMODE_CLIP = 7,
  FPDF_TEXTRENDERMODE_LAST = FPDF_TEXTRENDERMODE_CLIP,
} FPDF_TEXT_RENDERMODE;

// A point (x, y) maps to (a*x + c*y + e, b*x + d*y + f). The identity is 1, 0, 0, 1, 0, 0, and a =
// d = 2 doubles every size.
typedef struct _FS_MATRIX_ {
  float a;
  float b;
  float c;
  float d;
  float e;
  float f;
} FS_MATRIX;

// In page space y grows upward, so top is normally greater than bottom.
typedef struct _FS_RECTF_ {
  float left;
  float top;
  float right;
  float bottom;
} * FS_LPRECTF, FS_RECTF;
typedef const FS_RECTF* FS_LPCRECTF;

typedef struct FS_SIZEF_ {
  float width;
  float height;
} * FS_LPSIZEF, FS_SIZEF;
typedef const FS_SIZEF* FS_LPCSIZEF;

typedef struct FS_POINTF_ {
  float x;
  float y;
} * FS_LPPOINTF, FS_POINTF;
typedef const FS_POINTF* FS_LPCPOINTF;

// The four corners of a quadrilateral, which need not be lined up with the axes.
typedef struct _FS_QUADPOINTSF {
  FS_FLOAT x1;
  FS_FLOAT y1;
  FS_FLOAT x2;
  FS_FLOAT y2;
  FS_FLOAT x3;
  FS_FLOAT y3;
  FS_FLOAT x4;
  FS_FLOAT y4;
} FS_QUADPOINTSF;

// Colours for FPDF_RenderPageBitmapWithColorScheme_Start, 0xAARRGGBB each.
typedef struct FPDF_COLORSCHEME_ {
  FPDF_DWORD path_fill_color;
  FPDF_DWORD path_stroke_color;
  FPDF_DWORD text_fill_color;
  FPDF_DWORD text_stroke_color;
} FPDF_COLORSCHEME;

typedef struct FPDF_LIBRARY_CONFIG_ {
  // The version tells the engine which of the fields after it to read; fields beyond that version
  // are not read. m_pUserFontPaths is a null-terminated list of font directories, or nullptr.
  int version;
  const char** m_pUserFontPaths;
  void* m_pIsolate;
  unsigned int m_v8EmbedderSlot;
  void* m_pPlatform;
  FPDF_RENDERER_TYPE m_RendererType;
} FPDF_LIBRARY_CONFIG;

typedef struct FPDF_BSTR_ {
  char* str;
  int len;
} FPDF_BSTR;

// clang-format misreads function-pointer members whose result is a typedef name.
// clang-format off
typedef struct FPDF_FILEHANDLER_ {
  // Every callback receives clientData back, so one set of functions can serve several files.
  void* clientData;
  void (*Release)(void* clientData);
  FPDF_DWORD (*GetSize)(void* clientData);
  FPDF_RESULT (*ReadBlock)(void* clientData, FPDF_DWORD offset, void* buffer, FPDF_DWORD size);
  FPDF_RESULT (*WriteBlock)(void* clientData, FPDF_DWORD offset, const void* buffer,
                            FPDF_DWORD size);
  FPDF_RESULT (*Flush)(void* clientData);
  FPDF_RESULT (*Truncate)(void* clientData, FPDF_DWORD size);
} FPDF_FILEHANDLER, *FPDF_LPFILEHANDLER;
// clang-format on

typedef struct {
  // m_FileLen is the document's total length in bytes. m_Param comes back as param on each
  // m_GetBlock call, which returns nonzero once size bytes from position are in pBuf, and 0 on
  // failure.
  unsigned long m_FileLen;
  int (*m_GetBlock)(void* param, unsigned long position, unsigned char* pBuf, unsigned long size);
  void* m_Param;
} FPDF_FILEACCESS;

// Call one of the two initialisers before any other engine call, and call FPDF_DestroyLibrary only
// after every document is closed.
void FPDF_InitLibrary();
void FPDF_InitLibraryWithConfig(const FPDF_LIBRARY_CONFIG* config);
void FPDF_DestroyLibrary();
void FPDF_SetSandBoxPolicy(FPDF_DWORD policy, FPDF_BOOL enable);
// Returns nullptr on failure, with the reason given by FPDF_GetLastError.
FPDF_DOCUMENT FPDF_LoadDocument(FPDF_STRING file_path, FPDF_BYTESTRING password);
FPDF_DOCUMENT FPDF_LoadMemDocument64(const void* data_buf, size_t size, FPDF_BYTESTRING password);
// The engine reads data_buf in place for as long as the document is open, so the buffer must
// outlive it. The int size stops below 2 GiB; the 64 variant takes a size_t.
FPDF_DOCUMENT FPDF_LoadMemDocument(const void* data_buf, int size, FPDF_BYTESTRING password);
FPDF_DOCUMENT FPDF_LoadCustomDocument(FPDF_FILEACCESS* pFileAccess, FPDF_BYTESTRING password);
FPDF_BOOL FPDF_GetFileVersion(FPDF_DOCUMENT doc, int* fileVersion);
unsigned long FPDF_GetLastError();
FPDF_BOOL FPDF_DocumentHasValidCrossReferenceTable(FPDF_DOCUMENT document);
unsigned long FPDF_GetTrailerEnds(FPDF_DOCUMENT document, unsigned int* buffer,
                                  unsigned long length);
unsigned long FPDF_GetDocPermissions(FPDF_DOCUMENT document);
int FPDF_GetSecurityHandlerRevision(FPDF_DOCUMENT document);
// Page indexes run from 0 to the count minus 1, while the unit's PageNumber starts at 1, so page 1
// is index 0.
int FPDF_GetPageCount(FPDF_DOCUMENT document);
FPDF_PAGE FPDF_LoadPage(FPDF_DOCUMENT document, int page_index);
// In points: at 150 dpi a 612-point width gives 612 * 150 / 72 = 1275 pixels.
float FPDF_GetPageWidthF(FPDF_PAGE page);
double FPDF_GetPageWidth(FPDF_PAGE page);
float FPDF_GetPageHeightF(FPDF_PAGE page);
double FPDF_GetPageHeight(FPDF_PAGE page);
FPDF_BOOL FPDF_GetPageBoundingBox(FPDF_PAGE page, FS_RECTF* rect);
FPDF_BOOL FPDF_GetPageSizeByIndexF(FPDF_DOCUMENT document, int page_index, FS_SIZEF* size);
int FPDF_GetPageSizeByIndex(FPDF_DOCUMENT document, int page_index, double* width, double* height);
// The page is laid out at size_x by size_y pixels with its top-left corner at (start_x, start_y),
// turned by rotate clockwise quarter turns (0 to 3). Pixels it does not cover keep their values,
// so fill the bitmap first with FPDFBitmap_FillRect.
void FPDF_RenderPageBitmap(FPDF_BITMAP bitmap, FPDF_PAGE page, int start_x, int start_y, int size_x,
                           int size_y, int rotate, int flags);
// The matrix maps page space into bitmap pixels, and clipping, in pixels, limits what is drawn.
void FPDF_RenderPageBitmapWithMatrix(FPDF_BITMAP bitmap, FPDF_PAGE page, const FS_MATRIX* matrix,
                                     const FS_RECTF* clipping, int flags);
// Close every page of a document before closing the document.
void FPDF_ClosePage(FPDF_PAGE page);
void FPDF_CloseDocument(FPDF_DOCUMENT document);
// Pass the same placement and rotate values that were used to render, so that a pixel clicked in
// the bitmap maps back to the page point drawn there.
FPDF_BOOL FPDF_DeviceToPage(FPDF_PAGE page, int start_x, int start_y, int size_x, int size_y,
                            int rotate, int device_x, int device_y, double* page_x, double* page_y);
FPDF_BOOL FPDF_PageToDevice(FPDF_PAGE page, int start_x, int start_y, int size_x, int size_y,
                            int rotate, double page_x, double page_y, int* device_x, int* device_y);
// A nonzero alpha gives a BGRA bitmap and zero gives BGRx, 4 bytes a pixel either way; the result
// is nullptr on failure.
FPDF_BITMAP FPDFBitmap_Create(int width, int height, int alpha);
// With first_scan null the engine allocates the pixels itself; otherwise the caller's buffer,
// stride bytes a row, is used and must outlive the bitmap.
FPDF_BITMAP FPDFBitmap_CreateEx(int width, int height, int format, void* first_scan, int stride);
int FPDFBitmap_GetFormat(FPDF_BITMAP bitmap);
FPDF_BOOL FPDFBitmap_FillRect(FPDF_BITMAP bitmap, int left, int top, int width, int height,
                              FPDF_DWORD color);
// Rows start stride bytes apart, top row first. The stride may be larger than width times bytes
// per pixel, so always step rows by GetStride.
void* FPDFBitmap_GetBuffer(FPDF_BITMAP bitmap);
int FPDFBitmap_GetWidth(FPDF_BITMAP bitmap);
int FPDFBitmap_GetHeight(FPDF_BITMAP bitmap);
int FPDFBitmap_GetStride(FPDF_BITMAP bitmap);
void FPDFBitmap_Destroy(FPDF_BITMAP bitmap);
FPDF_BOOL FPDF_VIEWERREF_GetPrintScaling(FPDF_DOCUMENT document);
int FPDF_VIEWERREF_GetNumCopies(FPDF_DOCUMENT document);
FPDF_PAGERANGE FPDF_VIEWERREF_GetPrintPageRange(FPDF_DOCUMENT document);
size_t FPDF_VIEWERREF_GetPrintPageRangeCount(FPDF_PAGERANGE pagerange);
int FPDF_VIEWERREF_GetPrintPageRangeElement(FPDF_PAGERANGE pagerange, size_t index);
FPDF_DUPLEXTYPE FPDF_VIEWERREF_GetDuplex(FPDF_DOCUMENT document);
// Returns the length the value needs in bytes, terminator included, or 0 when the key is missing.
// Call it once with length 0 to size the buffer.
unsigned long FPDF_VIEWERREF_GetName(FPDF_DOCUMENT document, FPDF_BYTESTRING key, char* buffer,
                                     unsigned long length);
FPDF_DWORD FPDF_CountNamedDests(FPDF_DOCUMENT document);
FPDF_DEST FPDF_GetNamedDestByName(FPDF_DOCUMENT document, FPDF_BYTESTRING name);
// buflen is a long: in bytes on the way in, the length needed (or -1) on the way out.
FPDF_DEST FPDF_GetNamedDest(FPDF_DOCUMENT document, int index, void* buffer, long* buflen);
int FPDF_GetXFAPacketCount(FPDF_DOCUMENT document);
unsigned long FPDF_GetXFAPacketName(FPDF_DOCUMENT document, int index, void* buffer,
                                    unsigned long buflen);
// out_buflen receives the size the content needs; a buffer shorter than that receives nothing, so
// query the size first.
FPDF_BOOL FPDF_GetXFAPacketContent(FPDF_DOCUMENT document, int index, void* buffer,
                                   unsigned long buflen, unsigned long* out_buflen);

// Exported by the engine but not published by the unit: declared all the same,
// as the engine's header would have been, for applications that call them.
unsigned long FPDF_GetDocUserPermissions(FPDF_DOCUMENT document);

} // extern "C"

#endif // PUBLIC_FPDFVIEW_H_
