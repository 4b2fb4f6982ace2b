// The engine reads and writes our records and calls through our callback
// members, so their layouts must be the engine's to the byte. The linker checks
// none of it; these assertions fail the build on any slip. Offsets and types
// are those of the engine build on x86-64 Linux.
#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include <cstddef>
#include <ctime>
#include <type_traits>

namespace {

// One line per field: where it lies and what it is.
#define FIELD(Record, Field, Offset, ...)                                                          \
  static_assert(offsetof(Record, Field) == (Offset),                                               \
                #Record "::" #Field " is at the wrong offset");                                    \
  static_assert(std::is_same_v<decltype(Record::Field), __VA_ARGS__>,                              \
                #Record "::" #Field " has the wrong type")

// sizeof also catches trailing padding, which the offset checks alone would miss.
#define SIZE(Record, Bytes) static_assert(sizeof(Record) == (Bytes), #Record " has the wrong size")

// The variadic form lets a type containing commas, such as a function pointer, pass as one
// argument.
#define SAME_TYPE(Name, ...)                                                                       \
  static_assert(std::is_same_v<Name, __VA_ARGS__>, #Name " is not the engine's type")

// Scalars and enumerations passed by value.

SAME_TYPE(FPDF_BOOL, int);
SAME_TYPE(FPDF_RESULT, int);
// FPDF_DWORD is unsigned long, which is 8 bytes under x86-64 Linux. That width feeds every record
// below that holds one.
SAME_TYPE(FPDF_DWORD, unsigned long);
SAME_TYPE(FS_FLOAT, float);
SAME_TYPE(FPDF_WCHAR, unsigned short);
SAME_TYPE(FPDF_BYTESTRING, const char*);
SAME_TYPE(FPDF_STRING, const char*);
SAME_TYPE(FPDF_WIDESTRING, const unsigned short*);
SAME_TYPE(FPDF_ANNOTATION_SUBTYPE, int);
SAME_TYPE(FPDF_ANNOT_APPEARANCEMODE, int);
SAME_TYPE(FPDF_OBJECT_TYPE, int);
// FFI_SetTimer's callback type is checked here because FPDF_FORMFILLINFO below refers to it by
// this name.
SAME_TYPE(TimerCallback, void (*)(int));
SIZE(FPDF_DWORD, 8);
// Each enumeration must be int-sized when passed by value or stored in a record.
SIZE(FPDF_DUPLEXTYPE, 4);
SIZE(FPDF_RENDERER_TYPE, 4);
SIZE(FPDF_TEXT_RENDERMODE, 4);
SIZE(FPDF_FILEIDTYPE, 4);
SIZE(FPDFANNOT_COLORTYPE, 4);
// The enumerators' numbers are fixed, because they cross to the engine as plain values.
static_assert(DuplexUndefined == 0 && Simplex == 1 && DuplexFlipShortEdge == 2 &&
              DuplexFlipLongEdge == 3);
static_assert(FPDF_RENDERERTYPE_AGG == 0 && FPDF_RENDERERTYPE_SKIA == 1);

// Handles: the engine's struct tags, so that C++ names that mention them are
// the same as in code built against the engine's own headers.

SAME_TYPE(FPDF_ACTION, fpdf_action_t__*);
SAME_TYPE(FPDF_ANNOTATION, fpdf_annotation_t__*);
SAME_TYPE(FPDF_ATTACHMENT, fpdf_attachment_t__*);
SAME_TYPE(FPDF_AVAIL, fpdf_avail_t__*);
SAME_TYPE(FPDF_BITMAP, fpdf_bitmap_t__*);
SAME_TYPE(FPDF_BOOKMARK, fpdf_bookmark_t__*);
SAME_TYPE(FPDF_CLIPPATH, fpdf_clippath_t__*);
SAME_TYPE(FPDF_DEST, fpdf_dest_t__*);
SAME_TYPE(FPDF_DOCUMENT, fpdf_document_t__*);
SAME_TYPE(FPDF_FONT, fpdf_font_t__*);
SAME_TYPE(FPDF_FORMHANDLE, fpdf_form_handle_t__*);
// Some handles point to const structs, and two tags (fpdf_javascript_action_t and
// fpdf_pathsegment_t) lack the trailing double underscore. Both must stay as written.
SAME_TYPE(FPDF_GLYPHPATH, const fpdf_glyphpath_t__*);
SAME_TYPE(FPDF_JAVASCRIPT_ACTION, fpdf_javascript_action_t*);
SAME_TYPE(FPDF_LINK, fpdf_link_t__*);
SAME_TYPE(FPDF_PAGE, fpdf_page_t__*);
SAME_TYPE(FPDF_PAGELINK, fpdf_pagelink_t__*);
SAME_TYPE(FPDF_PAGEOBJECT, fpdf_pageobject_t__*);
SAME_TYPE(FPDF_PAGEOBJECTMARK, fpdf_pageobjectmark_t__*);
SAME_TYPE(FPDF_PAGERANGE, const fpdf_pagerange_t__*);
SAME_TYPE(FPDF_PATHSEGMENT, const fpdf_pathsegment_t*);
SAME_TYPE(FPDF_SCHHANDLE, fpdf_schhandle_t__*);
SAME_TYPE(FPDF_SIGNATURE, const fpdf_signature_t__*);
SAME_TYPE(FPDF_STRUCTELEMENT, fpdf_structelement_t__*);
SAME_TYPE(FPDF_STRUCTELEMENT_ATTR, const fpdf_structelement_attr_t__*);
SAME_TYPE(FPDF_STRUCTTREE, fpdf_structtree_t__*);
SAME_TYPE(FPDF_TEXTPAGE, fpdf_textpage_t__*);
SAME_TYPE(FPDF_WIDGET, fpdf_widget_t__*);
SAME_TYPE(FPDF_XOBJECT, fpdf_xobject_t__*);

// Plain records.

SIZE(FS_MATRIX, 24);
// Six 4-byte floats with no gaps: 6 times 4 is 24.
FIELD(FS_MATRIX, a, 0, float);
FIELD(FS_MATRIX, b, 4, float);
FIELD(FS_MATRIX, c, 8, float);
FIELD(FS_MATRIX, d, 12, float);
FIELD(FS_MATRIX, e, 16, float);
FIELD(FS_MATRIX, f, 20, float);

SIZE(FS_RECTF, 16);
// The edge order left, top, right, bottom is what callers fill by field.
FIELD(FS_RECTF, left, 0, float);
FIELD(FS_RECTF, top, 4, float);
FIELD(FS_RECTF, right, 8, float);
FIELD(FS_RECTF, bottom, 12, float);
SAME_TYPE(FS_LPRECTF, FS_RECTF*);
SAME_TYPE(FS_LPCRECTF, const FS_RECTF*);

SIZE(FS_SIZEF, 8);
FIELD(FS_SIZEF, width, 0, float);
FIELD(FS_SIZEF, height, 4, float);

SIZE(FS_POINTF, 8);
FIELD(FS_POINTF, x, 0, float);
FIELD(FS_POINTF, y, 4, float);

SIZE(FS_QUADPOINTSF, 32);
FIELD(FS_QUADPOINTSF, x1, 0, float);
FIELD(FS_QUADPOINTSF, y1, 4, float);
FIELD(FS_QUADPOINTSF, x2, 8, float);
FIELD(FS_QUADPOINTSF, y2, 12, float);
FIELD(FS_QUADPOINTSF, x3, 16, float);
FIELD(FS_QUADPOINTSF, y3, 20, float);
FIELD(FS_QUADPOINTSF, x4, 24, float);
FIELD(FS_QUADPOINTSF, y4, 28, float);

// Four FPDF_DWORD colours of 8 bytes each make 32; with a 4-byte long they would make 16.
SIZE(FPDF_COLORSCHEME, 32);
FIELD(FPDF_COLORSCHEME, path_fill_color, 0, FPDF_DWORD);
FIELD(FPDF_COLORSCHEME, path_stroke_color, 8, FPDF_DWORD);
FIELD(FPDF_COLORSCHEME, text_fill_color, 16, FPDF_DWORD);
FIELD(FPDF_COLORSCHEME, text_stroke_color, 24, FPDF_DWORD);

// Seven 4-byte fields, each at a multiple of 4, make 28 with no padding.
SIZE(FPDF_IMAGEOBJ_METADATA, 28);
FIELD(FPDF_IMAGEOBJ_METADATA, width, 0, unsigned int);
FIELD(FPDF_IMAGEOBJ_METADATA, height, 4, unsigned int);
FIELD(FPDF_IMAGEOBJ_METADATA, horizontal_dpi, 8, float);
FIELD(FPDF_IMAGEOBJ_METADATA, vertical_dpi, 12, float);
FIELD(FPDF_IMAGEOBJ_METADATA, bits_per_pixel, 16, unsigned int);
FIELD(FPDF_IMAGEOBJ_METADATA, colorspace, 20, int);
FIELD(FPDF_IMAGEOBJ_METADATA, marked_content_id, 24, int);

// Padding sits in three places: after version (0 to 4) so the pointer lands on 8, after
// m_v8EmbedderSlot (24 to 28) before m_pPlatform at 32, and after the 4-byte renderer type at 40
// up to 48.
SIZE(FPDF_LIBRARY_CONFIG, 48);
FIELD(FPDF_LIBRARY_CONFIG, version, 0, int);
FIELD(FPDF_LIBRARY_CONFIG, m_pUserFontPaths, 8, const char**);
FIELD(FPDF_LIBRARY_CONFIG, m_pIsolate, 16, void*);
FIELD(FPDF_LIBRARY_CONFIG, m_v8EmbedderSlot, 24, unsigned int);
FIELD(FPDF_LIBRARY_CONFIG, m_pPlatform, 32, void*);
FIELD(FPDF_LIBRARY_CONFIG, m_RendererType, 40, FPDF_RENDERER_TYPE);
SAME_TYPE(FPDF_LIBRARY_CONFIG_, FPDF_LIBRARY_CONFIG);

// Eight unsigned shorts, 2 bytes apart, make 16.
SIZE(FPDF_SYSTEMTIME, 16);
FIELD(FPDF_SYSTEMTIME, wYear, 0, unsigned short);
FIELD(FPDF_SYSTEMTIME, wMonth, 2, unsigned short);
FIELD(FPDF_SYSTEMTIME, wDayOfWeek, 4, unsigned short);
FIELD(FPDF_SYSTEMTIME, wDay, 6, unsigned short);
FIELD(FPDF_SYSTEMTIME, wHour, 8, unsigned short);
FIELD(FPDF_SYSTEMTIME, wMinute, 10, unsigned short);
FIELD(FPDF_SYSTEMTIME, wSecond, 12, unsigned short);
FIELD(FPDF_SYSTEMTIME, wMilliseconds, 14, unsigned short);

// An 8-byte pointer and a 4-byte int, padded up to the pointer's alignment: 8 plus 4 plus 4 makes
// 16.
SIZE(FPDF_BSTR, 16);
FIELD(FPDF_BSTR, str, 0, char*);
FIELD(FPDF_BSTR, len, 8, int);

// clientData plus six function pointers: seven 8-byte members make 56. Every callback takes
// clientData's void* first.
SIZE(FPDF_FILEHANDLER, 56);
FIELD(FPDF_FILEHANDLER, clientData, 0, void*);
FIELD(FPDF_FILEHANDLER, Release, 8, void (*)(void*));
FIELD(FPDF_FILEHANDLER, GetSize, 16, FPDF_DWORD (*)(void*));
FIELD(FPDF_FILEHANDLER, ReadBlock, 24, FPDF_RESULT (*)(void*, FPDF_DWORD, void*, FPDF_DWORD));
FIELD(FPDF_FILEHANDLER, WriteBlock, 32,
      FPDF_RESULT (*)(void*, FPDF_DWORD, const void*, FPDF_DWORD));
FIELD(FPDF_FILEHANDLER, Flush, 40, FPDF_RESULT (*)(void*));
FIELD(FPDF_FILEHANDLER, Truncate, 48, FPDF_RESULT (*)(void*, FPDF_DWORD));

// An int, then 4 bytes of padding, then the name pointer at 8.
SIZE(FPDF_CharsetFontMap, 16);
FIELD(FPDF_CharsetFontMap, charset, 0, int);
FIELD(FPDF_CharsetFontMap, fontname, 8, const char*);

// Callback records.

SIZE(UNSUPPORT_INFO, 16);
// This and the other versioned callback records start with an int version that is padded to 8
// before the first pointer.
FIELD(UNSUPPORT_INFO, version, 0, int);
FIELD(UNSUPPORT_INFO, FSDK_UnSupport_Handler, 8, void (*)(UNSUPPORT_INFO*, int));

// WriteBlock receives the FPDF_FILEWRITE record itself as its first argument.
SIZE(FPDF_FILEWRITE, 16);
FIELD(FPDF_FILEWRITE, version, 0, int);
FIELD(FPDF_FILEWRITE, WriteBlock, 8, int (*)(FPDF_FILEWRITE*, const void*, unsigned long));

// Leads with the file length instead of a version, and m_GetBlock's first parameter is a void*
// rather than the record.
SIZE(FPDF_FILEACCESS, 24);
FIELD(FPDF_FILEACCESS, m_FileLen, 0, unsigned long);
FIELD(FPDF_FILEACCESS, m_GetBlock, 8, int (*)(void*, unsigned long, unsigned char*, unsigned long));
FIELD(FPDF_FILEACCESS, m_Param, 16, void*);

SIZE(FX_FILEAVAIL, 16);
FIELD(FX_FILEAVAIL, version, 0, int);
// Offsets and sizes here are size_t, not unsigned long.
FIELD(FX_FILEAVAIL, IsDataAvail, 8, FPDF_BOOL (*)(FX_FILEAVAIL*, size_t, size_t));

SIZE(FX_DOWNLOADHINTS, 16);
FIELD(FX_DOWNLOADHINTS, version, 0, int);
FIELD(FX_DOWNLOADHINTS, AddSegment, 8, void (*)(FX_DOWNLOADHINTS*, size_t, size_t));

SIZE(IFSDK_PAUSE, 24);
FIELD(IFSDK_PAUSE, version, 0, int);
FIELD(IFSDK_PAUSE, NeedToPauseNow, 8, FPDF_BOOL (*)(IFSDK_PAUSE*));
// A user pointer follows the callback, giving 8 plus 8 plus 8, or 24.
FIELD(IFSDK_PAUSE, user, 16, void*);

using SysFontInfo = FPDF_SYSFONTINFO*;
// An int padded to 8, then eight function pointers: 8 plus 64 is 72.
SIZE(FPDF_SYSFONTINFO, 72);
FIELD(FPDF_SYSFONTINFO, version, 0, int);
FIELD(FPDF_SYSFONTINFO, Release, 8, void (*)(SysFontInfo));
FIELD(FPDF_SYSFONTINFO, EnumFonts, 16, void (*)(SysFontInfo, void*));
FIELD(FPDF_SYSFONTINFO, MapFont, 24,
      void* (*)(SysFontInfo, int, FPDF_BOOL, int, int, const char*, FPDF_BOOL*));
FIELD(FPDF_SYSFONTINFO, GetFont, 32, void* (*)(SysFontInfo, const char*));
FIELD(FPDF_SYSFONTINFO, GetFontData, 40,
      unsigned long (*)(SysFontInfo, void*, unsigned int, unsigned char*, unsigned long));
FIELD(FPDF_SYSFONTINFO, GetFaceName, 48,
      unsigned long (*)(SysFontInfo, void*, char*, unsigned long));
FIELD(FPDF_SYSFONTINFO, GetFontCharset, 56, int (*)(SysFontInfo, void*));
FIELD(FPDF_SYSFONTINFO, DeleteFont, 64, void (*)(SysFontInfo, void*));

using JsPlatform = IPDF_JSPLATFORM*;
using WideString = FPDF_WIDESTRING;
// version padded to 8, nine callbacks from 8 to 72, two pointers at 80 and 88, then a 4-byte slot
// at 96 padded up to 104.
SIZE(IPDF_JSPLATFORM, 104);
FIELD(IPDF_JSPLATFORM, version, 0, int);
FIELD(IPDF_JSPLATFORM, app_alert, 8, int (*)(JsPlatform, WideString, WideString, int, int));
FIELD(IPDF_JSPLATFORM, app_beep, 16, void (*)(JsPlatform, int));
FIELD(IPDF_JSPLATFORM, app_response, 24,
      int (*)(JsPlatform, WideString, WideString, WideString, WideString, FPDF_BOOL, void*, int));
FIELD(IPDF_JSPLATFORM, Doc_getFilePath, 32, int (*)(JsPlatform, void*, int));
FIELD(IPDF_JSPLATFORM, Doc_mail, 40,
      void (*)(JsPlatform, void*, int, FPDF_BOOL, WideString, WideString, WideString, WideString,
               WideString));
FIELD(IPDF_JSPLATFORM, Doc_print, 48,
      void (*)(JsPlatform, FPDF_BOOL, int, int, FPDF_BOOL, FPDF_BOOL, FPDF_BOOL, FPDF_BOOL,
               FPDF_BOOL));
FIELD(IPDF_JSPLATFORM, Doc_submitForm, 56, void (*)(JsPlatform, void*, int, WideString));
FIELD(IPDF_JSPLATFORM, Doc_gotoPage, 64, void (*)(JsPlatform, int));
FIELD(IPDF_JSPLATFORM, Field_browse, 72, int (*)(JsPlatform, void*, int));
FIELD(IPDF_JSPLATFORM, m_pFormfillinfo, 80, void*);
FIELD(IPDF_JSPLATFORM, m_isolate, 88, void*);
FIELD(IPDF_JSPLATFORM, m_v8EmbedderSlot, 96, unsigned int);

using FormFill = FPDF_FORMFILLINFO*;
// Thirty-five 8-byte slots make 280, counting the int version and xfa_disabled as padded slots;
// the last callback sits at 272.
SIZE(FPDF_FORMFILLINFO, 280);
FIELD(FPDF_FORMFILLINFO, version, 0, int);
FIELD(FPDF_FORMFILLINFO, Release, 8, void (*)(FormFill));
FIELD(FPDF_FORMFILLINFO, FFI_Invalidate, 16,
      void (*)(FormFill, FPDF_PAGE, double, double, double, double));
FIELD(FPDF_FORMFILLINFO, FFI_OutputSelectedRect, 24,
      void (*)(FormFill, FPDF_PAGE, double, double, double, double));
FIELD(FPDF_FORMFILLINFO, FFI_SetCursor, 32, void (*)(FormFill, int));
FIELD(FPDF_FORMFILLINFO, FFI_SetTimer, 40, int (*)(FormFill, int, TimerCallback));
FIELD(FPDF_FORMFILLINFO, FFI_KillTimer, 48, void (*)(FormFill, int));
// Returns the 16-byte FPDF_SYSTEMTIME by value, so that record's layout above matters here too.
FIELD(FPDF_FORMFILLINFO, FFI_GetLocalTime, 56, FPDF_SYSTEMTIME (*)(FormFill));
FIELD(FPDF_FORMFILLINFO, FFI_OnChange, 64, void (*)(FormFill));
FIELD(FPDF_FORMFILLINFO, FFI_GetPage, 72, FPDF_PAGE (*)(FormFill, FPDF_DOCUMENT, int));
FIELD(FPDF_FORMFILLINFO, FFI_GetCurrentPage, 80, FPDF_PAGE (*)(FormFill, FPDF_DOCUMENT));
FIELD(FPDF_FORMFILLINFO, FFI_GetRotation, 88, int (*)(FormFill, FPDF_PAGE));
FIELD(FPDF_FORMFILLINFO, FFI_ExecuteNamedAction, 96, void (*)(FormFill, FPDF_BYTESTRING));
FIELD(FPDF_FORMFILLINFO, FFI_SetTextFieldFocus, 104,
      void (*)(FormFill, WideString, FPDF_DWORD, FPDF_BOOL));
FIELD(FPDF_FORMFILLINFO, FFI_DoURIAction, 112, void (*)(FormFill, FPDF_BYTESTRING));
FIELD(FPDF_FORMFILLINFO, FFI_DoGoToAction, 120, void (*)(FormFill, int, int, float*, int));
// Points to the IPDF_JSPLATFORM record whose layout is checked above.
FIELD(FPDF_FORMFILLINFO, m_pJsPlatform, 128, IPDF_JSPLATFORM*);
// A 4-byte FPDF_BOOL, followed by 4 bytes of padding so that FFI_DisplayCaret starts at 144.
FIELD(FPDF_FORMFILLINFO, xfa_disabled, 136, FPDF_BOOL);
FIELD(FPDF_FORMFILLINFO, FFI_DisplayCaret, 144,
      void (*)(FormFill, FPDF_PAGE, FPDF_BOOL, double, double, double, double));
FIELD(FPDF_FORMFILLINFO, FFI_GetCurrentPageIndex, 152, int (*)(FormFill, FPDF_DOCUMENT));
FIELD(FPDF_FORMFILLINFO, FFI_SetCurrentPage, 160, void (*)(FormFill, FPDF_DOCUMENT, int));
FIELD(FPDF_FORMFILLINFO, FFI_GotoURL, 168, void (*)(FormFill, FPDF_DOCUMENT, WideString));
FIELD(FPDF_FORMFILLINFO, FFI_GetPageViewRect, 176,
      void (*)(FormFill, FPDF_PAGE, double*, double*, double*, double*));
FIELD(FPDF_FORMFILLINFO, FFI_PageEvent, 184, void (*)(FormFill, int, FPDF_DWORD));
FIELD(FPDF_FORMFILLINFO, FFI_PopupMenu, 192,
      FPDF_BOOL (*)(FormFill, FPDF_PAGE, FPDF_WIDGET, int, float, float));
FIELD(FPDF_FORMFILLINFO, FFI_OpenFile, 200,
      FPDF_FILEHANDLER* (*)(FormFill, int, WideString, const char*));
FIELD(FPDF_FORMFILLINFO, FFI_EmailTo, 208,
      void (*)(FormFill, FPDF_FILEHANDLER*, WideString, WideString, WideString, WideString,
               WideString));
FIELD(FPDF_FORMFILLINFO, FFI_UploadTo, 216, void (*)(FormFill, FPDF_FILEHANDLER*, int, WideString));
FIELD(FPDF_FORMFILLINFO, FFI_GetPlatform, 224, int (*)(FormFill, void*, int));
FIELD(FPDF_FORMFILLINFO, FFI_GetLanguage, 232, int (*)(FormFill, void*, int));
FIELD(FPDF_FORMFILLINFO, FFI_DownloadFromURL, 240, FPDF_FILEHANDLER* (*)(FormFill, WideString));
// The response comes back through the FPDF_BSTR record checked above.
FIELD(FPDF_FORMFILLINFO, FFI_PostRequestURL, 248,
      FPDF_BOOL (*)(FormFill, WideString, WideString, WideString, WideString, WideString,
                    FPDF_BSTR*));
FIELD(FPDF_FORMFILLINFO, FFI_PutRequestURL, 256,
      FPDF_BOOL (*)(FormFill, WideString, WideString, WideString));
FIELD(FPDF_FORMFILLINFO, FFI_OnFocusChange, 264, void (*)(FormFill, FPDF_ANNOTATION, int));
// The final member, ending at 280, matches the size asserted at the top of this record.
FIELD(FPDF_FORMFILLINFO, FFI_DoURIActionWithKeyboardModifier, 272,
      void (*)(FormFill, FPDF_BYTESTRING, int));

} // namespace
