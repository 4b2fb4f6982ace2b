// The engine's C interface, declared here because the engine ships no headers
// we can use. Types, records and prototypes follow the engine's own public
// headers name for name and width for width: a wrong width is not caught by the
// linker, it corrupts memory at run time. tests/api/RecordLayoutTest.cpp pins
// every record layout.
//
// The functions live in the global namespace with C linkage, as the engine
// exports them, and are published in Velmont::FireMonkey::PDFium by
// using-declarations. The few the engine build may lack are functions of that
// namespace instead (see the end of this file).
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>

// ---------------------------------------------------------------------------
// Constants (the engine's macros, same names and values)
// ---------------------------------------------------------------------------

// Object types of the PDF object model.
#define FPDF_OBJECT_UNKNOWN 0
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
#define FPDFBitmap_Gray 1
#define FPDFBitmap_BGR 2
#define FPDFBitmap_BGRx 3
#define FPDFBitmap_BGRA 4
#define FPDFBitmap_BGRA_Premul 5

// Progressive rendering states.
#define FPDF_RENDER_READY 0
#define FPDF_RENDER_TOBECONTINUED 1
#define FPDF_RENDER_DONE 2
#define FPDF_RENDER_FAILED 3

// Saving.
#define FPDF_INCREMENTAL 1
#define FPDF_NO_INCREMENTAL 2
#define FPDF_REMOVE_SECURITY 3

// Text search flags.
#define FPDF_MATCHCASE 0x00000001
#define FPDF_MATCHWHOLEWORD 0x00000002
#define FPDF_CONSECUTIVE 0x00000004

// Actions and destinations.
#define PDFACTION_UNSUPPORTED 0
#define PDFACTION_GOTO 1
#define PDFACTION_REMOTEGOTO 2
#define PDFACTION_URI 3
#define PDFACTION_LAUNCH 4
#define PDFACTION_EMBEDDEDGOTO 5

#define PDFDEST_VIEW_UNKNOWN_MODE 0
#define PDFDEST_VIEW_XYZ 1
#define PDFDEST_VIEW_FIT 2
#define PDFDEST_VIEW_FITH 3
#define PDFDEST_VIEW_FITV 4
#define PDFDEST_VIEW_FITR 5
#define PDFDEST_VIEW_FITB 6
#define PDFDEST_VIEW_FITBH 7
#define PDFDEST_VIEW_FITBV 8

// Page modes of FPDFDoc_GetPageMode.
#define PAGEMODE_UNKNOWN -1
#define PAGEMODE_USENONE 0
#define PAGEMODE_USEOUTLINES 1
#define PAGEMODE_USETHUMBS 2
#define PAGEMODE_FULLSCREEN 3
#define PAGEMODE_USEOC 4
#define PAGEMODE_USEATTACHMENTS 5

// Unsupported features reported to UNSUPPORT_INFO.
#define FPDF_UNSP_DOC_XFAFORM 1
#define FPDF_UNSP_DOC_PORTABLECOLLECTION 2
#define FPDF_UNSP_DOC_ATTACHMENT 3
#define FPDF_UNSP_DOC_SECURITY 4
#define FPDF_UNSP_DOC_SHAREDREVIEW 5
#define FPDF_UNSP_DOC_SHAREDFORM_ACROBAT 6
#define FPDF_UNSP_DOC_SHAREDFORM_FILESYSTEM 7
#define FPDF_UNSP_DOC_SHAREDFORM_EMAIL 8
#define FPDF_UNSP_ANNOT_3DANNOT 11
#define FPDF_UNSP_ANNOT_MOVIE 12
#define FPDF_UNSP_ANNOT_SOUND 13
#define FPDF_UNSP_ANNOT_SCREEN_MEDIA 14
#define FPDF_UNSP_ANNOT_SCREEN_RICHMEDIA 15
#define FPDF_UNSP_ANNOT_ATTACHMENT 16
#define FPDF_UNSP_ANNOT_SIG 17

// Page objects and paths.
#define FPDF_PAGEOBJ_UNKNOWN 0
#define FPDF_PAGEOBJ_TEXT 1
#define FPDF_PAGEOBJ_PATH 2
#define FPDF_PAGEOBJ_IMAGE 3
#define FPDF_PAGEOBJ_SHADING 4
#define FPDF_PAGEOBJ_FORM 5

#define FPDF_SEGMENT_UNKNOWN -1
#define FPDF_SEGMENT_LINETO 0
#define FPDF_SEGMENT_BEZIERTO 1
#define FPDF_SEGMENT_MOVETO 2

#define FPDF_FILLMODE_NONE 0
#define FPDF_FILLMODE_ALTERNATE 1
#define FPDF_FILLMODE_WINDING 2

#define FPDF_FONT_TYPE1 1
#define FPDF_FONT_TRUETYPE 2

#define FPDF_LINECAP_BUTT 0
#define FPDF_LINECAP_ROUND 1
#define FPDF_LINECAP_PROJECTING_SQUARE 2

#define FPDF_LINEJOIN_MITER 0
#define FPDF_LINEJOIN_ROUND 1
#define FPDF_LINEJOIN_BEVEL 2

// Colour spaces of FPDF_IMAGEOBJ_METADATA::colorspace.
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

// Annotation subtypes.
#define FPDF_ANNOT_UNKNOWN 0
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
#define FPDF_ANNOT_APPEARANCEMODE_ROLLOVER 1
#define FPDF_ANNOT_APPEARANCEMODE_DOWN 2
#define FPDF_ANNOT_APPEARANCEMODE_COUNT 3

// Form field flags.
#define FPDF_FORMFLAG_NONE 0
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
#define FPDF_ANNOT_AACTION_FORMAT 13
#define FPDF_ANNOT_AACTION_VALIDATE 14
#define FPDF_ANNOT_AACTION_CALCULATE 15

// Form field types (the XFA ones only come from engine builds with XFA).
#define FPDF_FORMFIELD_UNKNOWN 0
#define FPDF_FORMFIELD_PUSHBUTTON 1
#define FPDF_FORMFIELD_CHECKBOX 2
#define FPDF_FORMFIELD_RADIOBUTTON 3
#define FPDF_FORMFIELD_COMBOBOX 4
#define FPDF_FORMFIELD_LISTBOX 5
#define FPDF_FORMFIELD_TEXTFIELD 6
#define FPDF_FORMFIELD_SIGNATURE 7
#define FPDF_FORMFIELD_XFA 8
#define FPDF_FORMFIELD_XFA_CHECKBOX 9
#define FPDF_FORMFIELD_XFA_COMBOBOX 10
#define FPDF_FORMFIELD_XFA_IMAGEFIELD 11
#define FPDF_FORMFIELD_XFA_LISTBOX 12
#define FPDF_FORMFIELD_XFA_PUSHBUTTON 13
#define FPDF_FORMFIELD_XFA_SIGNATURE 14
#define FPDF_FORMFIELD_XFA_TEXTFIELD 15

// Document form types of FPDF_GetFormType.
#define FORMTYPE_NONE 0
#define FORMTYPE_ACRO_FORM 1
#define FORMTYPE_XFA_FULL 2
#define FORMTYPE_XFA_FOREGROUND 3
#define FORMTYPE_COUNT 4

// Document and page additional actions.
#define FPDFDOC_AACTION_WC 0x10
#define FPDFDOC_AACTION_WS 0x11
#define FPDFDOC_AACTION_DS 0x12
#define FPDFDOC_AACTION_WP 0x13
#define FPDFDOC_AACTION_DP 0x14

#define FPDFPAGE_AACTION_OPEN 0
#define FPDFPAGE_AACTION_CLOSE 1

// Cursor shapes of FFI_SetCursor.
#define FXCT_ARROW 0
#define FXCT_NESW 1
#define FXCT_NWSE 2
#define FXCT_VBEAM 3
#define FXCT_HBEAM 4
#define FXCT_HAND 5

// Page flattening.
#define FLATTEN_FAIL 0
#define FLATTEN_SUCCESS 1
#define FLATTEN_NOTHINGTODO 2
#define FLAT_NORMALDISPLAY 0
#define FLAT_PRINT 1

// Availability of linearized documents.
#define PDF_LINEARIZATION_UNKNOWN -1
#define PDF_NOT_LINEARIZED 0
#define PDF_LINEARIZED 1
#define PDF_DATA_ERROR -1
#define PDF_DATA_NOTAVAIL 0
#define PDF_DATA_AVAIL 1
#define PDF_FORM_ERROR -1
#define PDF_FORM_NOTAVAIL 0
#define PDF_FORM_AVAIL 1
#define PDF_FORM_NOTEXIST 2

// System fonts: charsets, pitch and family, weights.
#define FXFONT_ANSI_CHARSET 0
#define FXFONT_DEFAULT_CHARSET 1
#define FXFONT_SYMBOL_CHARSET 2
#define FXFONT_SHIFTJIS_CHARSET 128
#define FXFONT_HANGEUL_CHARSET 129
#define FXFONT_GB2312_CHARSET 134
#define FXFONT_CHINESEBIG5_CHARSET 136
#define FXFONT_GREEK_CHARSET 161
#define FXFONT_VIETNAMESE_CHARSET 163
#define FXFONT_HEBREW_CHARSET 177
#define FXFONT_ARABIC_CHARSET 178
#define FXFONT_CYRILLIC_CHARSET 204
#define FXFONT_THAI_CHARSET 222
#define FXFONT_EASTERNEUROPEAN_CHARSET 238

#define FXFONT_FF_FIXEDPITCH (1 << 0)
#define FXFONT_FF_ROMAN (1 << 4)
#define FXFONT_FF_SCRIPT (4 << 4)

#define FXFONT_FW_NORMAL 400
#define FXFONT_FW_BOLD 700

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

// ---------------------------------------------------------------------------
// Colour packing (macros in the engine's headers; functions here so that
// they stay typed and free of casts in callers' code)
// ---------------------------------------------------------------------------

constexpr uint32_t FPDF_ARGB(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return (b & 0xffu) | ((g & 0xffu) << 8) | ((r & 0xffu) << 16) | ((a & 0xffu) << 24);
}
constexpr uint8_t FPDF_GetBValue(uint32_t argb) { return static_cast<uint8_t>(argb); }
constexpr uint8_t FPDF_GetGValue(uint32_t argb) { return static_cast<uint8_t>(argb >> 8); }
constexpr uint8_t FPDF_GetRValue(uint32_t argb) { return static_cast<uint8_t>(argb >> 16); }
constexpr uint8_t FPDF_GetAValue(uint32_t argb) { return static_cast<uint8_t>(argb >> 24); }

extern "C" {

// ---------------------------------------------------------------------------
// Handles: each a pointer to an opaque struct of its own, under the engine's
// tag names, so that handle kinds stay apart
// ---------------------------------------------------------------------------

typedef struct fpdf_action_t__* FPDF_ACTION;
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
typedef struct fpdf_structtree_t__* FPDF_STRUCTTREE;
typedef struct fpdf_textpage_t__* FPDF_TEXTPAGE;
typedef struct fpdf_widget_t__* FPDF_WIDGET;
typedef struct fpdf_xobject_t__* FPDF_XOBJECT;

// ---------------------------------------------------------------------------
// Scalar types
// ---------------------------------------------------------------------------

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

typedef enum _FPDF_DUPLEXTYPE_ {
  DuplexUndefined = 0,
  Simplex,
  DuplexFlipShortEdge,
  DuplexFlipLongEdge
} FPDF_DUPLEXTYPE;

typedef enum {
  FPDF_RENDERERTYPE_AGG = 0,
  FPDF_RENDERERTYPE_SKIA = 1,
} FPDF_RENDERER_TYPE;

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

typedef enum {
  FILEIDTYPE_PERMANENT = 0,
  FILEIDTYPE_CHANGING = 1,
} FPDF_FILEIDTYPE;

typedef enum FPDFANNOT_COLORTYPE {
  FPDFANNOT_COLORTYPE_Color = 0,
  FPDFANNOT_COLORTYPE_InteriorColor,
} FPDFANNOT_COLORTYPE;

// Modifier flags of form-fill mouse and key events.
typedef enum {
  FWL_EVENTFLAG_ShiftKey = 1 << 0,
  FWL_EVENTFLAG_ControlKey = 1 << 1,
  FWL_EVENTFLAG_AltKey = 1 << 2,
  FWL_EVENTFLAG_MetaKey = 1 << 3,
  FWL_EVENTFLAG_KeyPad = 1 << 4,
  FWL_EVENTFLAG_AutoRepeat = 1 << 5,
  FWL_EVENTFLAG_LeftButtonDown = 1 << 6,
  FWL_EVENTFLAG_MiddleButtonDown = 1 << 7,
  FWL_EVENTFLAG_RightButtonDown = 1 << 8,
} FWL_EVENTFLAG;

// Virtual key codes of FORM_OnKeyDown / FORM_OnKeyUp (the Windows codes).
typedef enum {
  FWL_VKEY_Back = 0x08,
  FWL_VKEY_Tab = 0x09,
  FWL_VKEY_NewLine = 0x0A,
  FWL_VKEY_Clear = 0x0C,
  FWL_VKEY_Return = 0x0D,
  FWL_VKEY_Shift = 0x10,
  FWL_VKEY_Control = 0x11,
  FWL_VKEY_Menu = 0x12,
  FWL_VKEY_Pause = 0x13,
  FWL_VKEY_Capital = 0x14,
  FWL_VKEY_Escape = 0x1B,
  FWL_VKEY_Space = 0x20,
  FWL_VKEY_Prior = 0x21,
  FWL_VKEY_Next = 0x22,
  FWL_VKEY_End = 0x23,
  FWL_VKEY_Home = 0x24,
  FWL_VKEY_Left = 0x25,
  FWL_VKEY_Up = 0x26,
  FWL_VKEY_Right = 0x27,
  FWL_VKEY_Down = 0x28,
  FWL_VKEY_Select = 0x29,
  FWL_VKEY_Print = 0x2A,
  FWL_VKEY_Execute = 0x2B,
  FWL_VKEY_Snapshot = 0x2C,
  FWL_VKEY_Insert = 0x2D,
  FWL_VKEY_Delete = 0x2E,
  FWL_VKEY_Help = 0x2F,
  FWL_VKEY_0 = 0x30,
  FWL_VKEY_1 = 0x31,
  FWL_VKEY_2 = 0x32,
  FWL_VKEY_3 = 0x33,
  FWL_VKEY_4 = 0x34,
  FWL_VKEY_5 = 0x35,
  FWL_VKEY_6 = 0x36,
  FWL_VKEY_7 = 0x37,
  FWL_VKEY_8 = 0x38,
  FWL_VKEY_9 = 0x39,
  FWL_VKEY_A = 0x41,
  FWL_VKEY_B = 0x42,
  FWL_VKEY_C = 0x43,
  FWL_VKEY_D = 0x44,
  FWL_VKEY_E = 0x45,
  FWL_VKEY_F = 0x46,
  FWL_VKEY_G = 0x47,
  FWL_VKEY_H = 0x48,
  FWL_VKEY_I = 0x49,
  FWL_VKEY_J = 0x4A,
  FWL_VKEY_K = 0x4B,
  FWL_VKEY_L = 0x4C,
  FWL_VKEY_M = 0x4D,
  FWL_VKEY_N = 0x4E,
  FWL_VKEY_O = 0x4F,
  FWL_VKEY_P = 0x50,
  FWL_VKEY_Q = 0x51,
  FWL_VKEY_R = 0x52,
  FWL_VKEY_S = 0x53,
  FWL_VKEY_T = 0x54,
  FWL_VKEY_U = 0x55,
  FWL_VKEY_V = 0x56,
  FWL_VKEY_W = 0x57,
  FWL_VKEY_X = 0x58,
  FWL_VKEY_Y = 0x59,
  FWL_VKEY_Z = 0x5A,
  FWL_VKEY_LWin = 0x5B,
  FWL_VKEY_Command = 0x5B,
  FWL_VKEY_RWin = 0x5C,
  FWL_VKEY_Apps = 0x5D,
  FWL_VKEY_Sleep = 0x5F,
  FWL_VKEY_NumPad0 = 0x60,
  FWL_VKEY_NumPad1 = 0x61,
  FWL_VKEY_NumPad2 = 0x62,
  FWL_VKEY_NumPad3 = 0x63,
  FWL_VKEY_NumPad4 = 0x64,
  FWL_VKEY_NumPad5 = 0x65,
  FWL_VKEY_NumPad6 = 0x66,
  FWL_VKEY_NumPad7 = 0x67,
  FWL_VKEY_NumPad8 = 0x68,
  FWL_VKEY_NumPad9 = 0x69,
  FWL_VKEY_Multiply = 0x6A,
  FWL_VKEY_Add = 0x6B,
  FWL_VKEY_Separator = 0x6C,
  FWL_VKEY_Subtract = 0x6D,
  FWL_VKEY_Decimal = 0x6E,
  FWL_VKEY_Divide = 0x6F,
  FWL_VKEY_F1 = 0x70,
  FWL_VKEY_F2 = 0x71,
  FWL_VKEY_F3 = 0x72,
  FWL_VKEY_F4 = 0x73,
  FWL_VKEY_F5 = 0x74,
  FWL_VKEY_F6 = 0x75,
  FWL_VKEY_F7 = 0x76,
  FWL_VKEY_F8 = 0x77,
  FWL_VKEY_F9 = 0x78,
  FWL_VKEY_F10 = 0x79,
  FWL_VKEY_F11 = 0x7A,
  FWL_VKEY_F12 = 0x7B,
  FWL_VKEY_NunLock = 0x90,
  FWL_VKEY_Scroll = 0x91,
  FWL_VKEY_LShift = 0xA0,
  FWL_VKEY_RShift = 0xA1,
  FWL_VKEY_LControl = 0xA2,
  FWL_VKEY_RControl = 0xA3,
  FWL_VKEY_LMenu = 0xA4,
  FWL_VKEY_RMenu = 0xA5,
  FWL_VKEY_Unknown = 0,
} FWL_VKEYCODE;

// ---------------------------------------------------------------------------
// Plain records
// ---------------------------------------------------------------------------

typedef struct _FS_MATRIX_ {
  float a;
  float b;
  float c;
  float d;
  float e;
  float f;
} FS_MATRIX;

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

typedef struct FPDF_IMAGEOBJ_METADATA {
  unsigned int width;
  unsigned int height;
  float horizontal_dpi;
  float vertical_dpi;
  unsigned int bits_per_pixel;
  int colorspace;
  int marked_content_id;
} FPDF_IMAGEOBJ_METADATA;

typedef struct FPDF_LIBRARY_CONFIG_ {
  int version;
  const char** m_pUserFontPaths;
  void* m_pIsolate;
  unsigned int m_v8EmbedderSlot;
  void* m_pPlatform;
  FPDF_RENDERER_TYPE m_RendererType;
} FPDF_LIBRARY_CONFIG;

typedef struct _FPDF_SYSTEMTIME {
  unsigned short wYear;
  unsigned short wMonth;
  unsigned short wDayOfWeek;
  unsigned short wDay;
  unsigned short wHour;
  unsigned short wMinute;
  unsigned short wSecond;
  unsigned short wMilliseconds;
} FPDF_SYSTEMTIME;

typedef struct FPDF_BSTR_ {
  char* str;
  int len;
} FPDF_BSTR;

// clang-format misreads function-pointer members whose result is a typedef name.
// clang-format off
typedef struct FPDF_FILEHANDLER_ {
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

// One entry of the engine's default charset-to-font table.
typedef struct FPDF_CharsetFontMap_ {
  int charset;
  const char* fontname;
} FPDF_CharsetFontMap;

// ---------------------------------------------------------------------------
// Callback records: the engine passes each record's own address back as the
// first argument (m_GetBlock excepted, which gets m_Param)
// ---------------------------------------------------------------------------

typedef struct _UNSUPPORT_INFO {
  int version;
  void (*FSDK_UnSupport_Handler)(struct _UNSUPPORT_INFO* pThis, int nType);
} UNSUPPORT_INFO;

typedef struct FPDF_FILEWRITE_ {
  int version;
  int (*WriteBlock)(struct FPDF_FILEWRITE_* pThis, const void* pData, unsigned long size);
} FPDF_FILEWRITE;

typedef struct {
  unsigned long m_FileLen;
  int (*m_GetBlock)(void* param, unsigned long position, unsigned char* pBuf, unsigned long size);
  void* m_Param;
} FPDF_FILEACCESS;

typedef struct _FX_FILEAVAIL {
  int version;
  FPDF_BOOL (*IsDataAvail)(struct _FX_FILEAVAIL* pThis, size_t offset, size_t size);
} FX_FILEAVAIL;

typedef struct _FX_DOWNLOADHINTS {
  int version;
  void (*AddSegment)(struct _FX_DOWNLOADHINTS* pThis, size_t offset, size_t size);
} FX_DOWNLOADHINTS;

typedef struct _IFSDK_PAUSE {
  int version;
  FPDF_BOOL (*NeedToPauseNow)(struct _IFSDK_PAUSE* pThis);
  void* user;
} IFSDK_PAUSE;

typedef struct _FPDF_SYSFONTINFO {
  int version;
  void (*Release)(struct _FPDF_SYSFONTINFO* pThis);
  void (*EnumFonts)(struct _FPDF_SYSFONTINFO* pThis, void* pMapper);
  void* (*MapFont)(struct _FPDF_SYSFONTINFO* pThis, int weight, FPDF_BOOL bItalic, int charset,
                   int pitch_family, const char* face, FPDF_BOOL* bExact);
  void* (*GetFont)(struct _FPDF_SYSFONTINFO* pThis, const char* face);
  unsigned long (*GetFontData)(struct _FPDF_SYSFONTINFO* pThis, void* hFont, unsigned int table,
                               unsigned char* buffer, unsigned long buf_size);
  unsigned long (*GetFaceName)(struct _FPDF_SYSFONTINFO* pThis, void* hFont, char* buffer,
                               unsigned long buf_size);
  int (*GetFontCharset)(struct _FPDF_SYSFONTINFO* pThis, void* hFont);
  void (*DeleteFont)(struct _FPDF_SYSFONTINFO* pThis, void* hFont);
} FPDF_SYSFONTINFO;

typedef struct _IPDF_JsPlatform {
  int version;
  int (*app_alert)(struct _IPDF_JsPlatform* pThis, FPDF_WIDESTRING Msg, FPDF_WIDESTRING Title,
                   int Type, int Icon);
  void (*app_beep)(struct _IPDF_JsPlatform* pThis, int nType);
  int (*app_response)(struct _IPDF_JsPlatform* pThis, FPDF_WIDESTRING Question,
                      FPDF_WIDESTRING Title, FPDF_WIDESTRING Default, FPDF_WIDESTRING cLabel,
                      FPDF_BOOL bPassword, void* response, int length);
  int (*Doc_getFilePath)(struct _IPDF_JsPlatform* pThis, void* filePath, int length);
  void (*Doc_mail)(struct _IPDF_JsPlatform* pThis, void* mailData, int length, FPDF_BOOL bUI,
                   FPDF_WIDESTRING To, FPDF_WIDESTRING Subject, FPDF_WIDESTRING CC,
                   FPDF_WIDESTRING BCC, FPDF_WIDESTRING Msg);
  void (*Doc_print)(struct _IPDF_JsPlatform* pThis, FPDF_BOOL bUI, int nStart, int nEnd,
                    FPDF_BOOL bSilent, FPDF_BOOL bShrinkToFit, FPDF_BOOL bPrintAsImage,
                    FPDF_BOOL bReverse, FPDF_BOOL bAnnotations);
  void (*Doc_submitForm)(struct _IPDF_JsPlatform* pThis, void* formData, int length,
                         FPDF_WIDESTRING URL);
  void (*Doc_gotoPage)(struct _IPDF_JsPlatform* pThis, int nPageNum);
  int (*Field_browse)(struct _IPDF_JsPlatform* pThis, void* filePath, int length);
  void* m_pFormfillinfo;
  void* m_isolate;
  unsigned int m_v8EmbedderSlot;
} IPDF_JSPLATFORM;

typedef void (*TimerCallback)(int idEvent);

// Unformatted for the reason given at FPDF_FILEHANDLER.
// clang-format off
typedef struct _FPDF_FORMFILLINFO {
  int version;
  void (*Release)(struct _FPDF_FORMFILLINFO* pThis);
  void (*FFI_Invalidate)(struct _FPDF_FORMFILLINFO* pThis, FPDF_PAGE page, double left, double top,
                         double right, double bottom);
  void (*FFI_OutputSelectedRect)(struct _FPDF_FORMFILLINFO* pThis, FPDF_PAGE page, double left,
                                 double top, double right, double bottom);
  void (*FFI_SetCursor)(struct _FPDF_FORMFILLINFO* pThis, int nCursorType);
  int (*FFI_SetTimer)(struct _FPDF_FORMFILLINFO* pThis, int uElapse, TimerCallback lpTimerFunc);
  void (*FFI_KillTimer)(struct _FPDF_FORMFILLINFO* pThis, int nTimerID);
  FPDF_SYSTEMTIME (*FFI_GetLocalTime)(struct _FPDF_FORMFILLINFO* pThis);
  void (*FFI_OnChange)(struct _FPDF_FORMFILLINFO* pThis);
  FPDF_PAGE (*FFI_GetPage)(struct _FPDF_FORMFILLINFO* pThis, FPDF_DOCUMENT document,
                           int nPageIndex);
  FPDF_PAGE (*FFI_GetCurrentPage)(struct _FPDF_FORMFILLINFO* pThis, FPDF_DOCUMENT document);
  int (*FFI_GetRotation)(struct _FPDF_FORMFILLINFO* pThis, FPDF_PAGE page);
  void (*FFI_ExecuteNamedAction)(struct _FPDF_FORMFILLINFO* pThis, FPDF_BYTESTRING namedAction);
  void (*FFI_SetTextFieldFocus)(struct _FPDF_FORMFILLINFO* pThis, FPDF_WIDESTRING value,
                                FPDF_DWORD valueLen, FPDF_BOOL is_focus);
  void (*FFI_DoURIAction)(struct _FPDF_FORMFILLINFO* pThis, FPDF_BYTESTRING bsURI);
  void (*FFI_DoGoToAction)(struct _FPDF_FORMFILLINFO* pThis, int nPageIndex, int zoomMode,
                           float* fPosArray, int sizeofArray);
  IPDF_JSPLATFORM* m_pJsPlatform;
  // Version 2 from here on; the members exist whatever the version.
  FPDF_BOOL xfa_disabled;
  void (*FFI_DisplayCaret)(struct _FPDF_FORMFILLINFO* pThis, FPDF_PAGE page, FPDF_BOOL bVisible,
                           double left, double top, double right, double bottom);
  int (*FFI_GetCurrentPageIndex)(struct _FPDF_FORMFILLINFO* pThis, FPDF_DOCUMENT document);
  void (*FFI_SetCurrentPage)(struct _FPDF_FORMFILLINFO* pThis, FPDF_DOCUMENT document,
                             int iCurPage);
  void (*FFI_GotoURL)(struct _FPDF_FORMFILLINFO* pThis, FPDF_DOCUMENT document,
                      FPDF_WIDESTRING wsURL);
  void (*FFI_GetPageViewRect)(struct _FPDF_FORMFILLINFO* pThis, FPDF_PAGE page, double* left,
                              double* top, double* right, double* bottom);
  void (*FFI_PageEvent)(struct _FPDF_FORMFILLINFO* pThis, int page_count, FPDF_DWORD event_type);
  FPDF_BOOL (*FFI_PopupMenu)(struct _FPDF_FORMFILLINFO* pThis, FPDF_PAGE page, FPDF_WIDGET hWidget,
                             int menuFlag, float x, float y);
  FPDF_FILEHANDLER* (*FFI_OpenFile)(struct _FPDF_FORMFILLINFO* pThis, int fileFlag,
                                    FPDF_WIDESTRING wsURL, const char* mode);
  void (*FFI_EmailTo)(struct _FPDF_FORMFILLINFO* pThis, FPDF_FILEHANDLER* fileHandler,
                      FPDF_WIDESTRING pTo, FPDF_WIDESTRING pSubject, FPDF_WIDESTRING pCC,
                      FPDF_WIDESTRING pBcc, FPDF_WIDESTRING pMsg);
  void (*FFI_UploadTo)(struct _FPDF_FORMFILLINFO* pThis, FPDF_FILEHANDLER* fileHandler,
                       int fileFlag, FPDF_WIDESTRING uploadTo);
  int (*FFI_GetPlatform)(struct _FPDF_FORMFILLINFO* pThis, void* platform, int length);
  int (*FFI_GetLanguage)(struct _FPDF_FORMFILLINFO* pThis, void* language, int length);
  FPDF_FILEHANDLER* (*FFI_DownloadFromURL)(struct _FPDF_FORMFILLINFO* pThis, FPDF_WIDESTRING URL);
  FPDF_BOOL (*FFI_PostRequestURL)(struct _FPDF_FORMFILLINFO* pThis, FPDF_WIDESTRING wsURL,
                                  FPDF_WIDESTRING wsData, FPDF_WIDESTRING wsContentType,
                                  FPDF_WIDESTRING wsEncode, FPDF_WIDESTRING wsHeader,
                                  FPDF_BSTR* response);
  FPDF_BOOL (*FFI_PutRequestURL)(struct _FPDF_FORMFILLINFO* pThis, FPDF_WIDESTRING wsURL,
                                 FPDF_WIDESTRING wsData, FPDF_WIDESTRING wsEncode);
  void (*FFI_OnFocusChange)(struct _FPDF_FORMFILLINFO* pThis, FPDF_ANNOTATION annot,
                            int page_index);
  void (*FFI_DoURIActionWithKeyboardModifier)(struct _FPDF_FORMFILLINFO* pThis, FPDF_BYTESTRING uri,
                                              int modifiers);
} FPDF_FORMFILLINFO;
// clang-format on

// ---------------------------------------------------------------------------
// Functions
// ---------------------------------------------------------------------------

// Library, documents and pages (fpdfview.h).
void FPDF_InitLibrary();
void FPDF_InitLibraryWithConfig(const FPDF_LIBRARY_CONFIG* config);
void FPDF_DestroyLibrary();
void FPDF_SetSandBoxPolicy(FPDF_DWORD policy, FPDF_BOOL enable);
FPDF_DOCUMENT FPDF_LoadDocument(FPDF_STRING file_path, FPDF_BYTESTRING password);
FPDF_DOCUMENT FPDF_LoadMemDocument64(const void* data_buf, size_t size, FPDF_BYTESTRING password);
FPDF_DOCUMENT FPDF_LoadMemDocument(const void* data_buf, int size, FPDF_BYTESTRING password);
FPDF_DOCUMENT FPDF_LoadCustomDocument(FPDF_FILEACCESS* pFileAccess, FPDF_BYTESTRING password);
FPDF_BOOL FPDF_GetFileVersion(FPDF_DOCUMENT doc, int* fileVersion);
unsigned long FPDF_GetLastError();
FPDF_BOOL FPDF_DocumentHasValidCrossReferenceTable(FPDF_DOCUMENT document);
unsigned long FPDF_GetTrailerEnds(FPDF_DOCUMENT document, unsigned int* buffer,
                                  unsigned long length);
unsigned long FPDF_GetDocPermissions(FPDF_DOCUMENT document);
int FPDF_GetSecurityHandlerRevision(FPDF_DOCUMENT document);
int FPDF_GetPageCount(FPDF_DOCUMENT document);
FPDF_PAGE FPDF_LoadPage(FPDF_DOCUMENT document, int page_index);
float FPDF_GetPageWidthF(FPDF_PAGE page);
double FPDF_GetPageWidth(FPDF_PAGE page);
float FPDF_GetPageHeightF(FPDF_PAGE page);
double FPDF_GetPageHeight(FPDF_PAGE page);
FPDF_BOOL FPDF_GetPageBoundingBox(FPDF_PAGE page, FS_RECTF* rect);
FPDF_BOOL FPDF_GetPageSizeByIndexF(FPDF_DOCUMENT document, int page_index, FS_SIZEF* size);
int FPDF_GetPageSizeByIndex(FPDF_DOCUMENT document, int page_index, double* width, double* height);
void FPDF_RenderPageBitmap(FPDF_BITMAP bitmap, FPDF_PAGE page, int start_x, int start_y, int size_x,
                           int size_y, int rotate, int flags);
void FPDF_RenderPageBitmapWithMatrix(FPDF_BITMAP bitmap, FPDF_PAGE page, const FS_MATRIX* matrix,
                                     const FS_RECTF* clipping, int flags);
void FPDF_ClosePage(FPDF_PAGE page);
void FPDF_CloseDocument(FPDF_DOCUMENT document);
FPDF_BOOL FPDF_DeviceToPage(FPDF_PAGE page, int start_x, int start_y, int size_x, int size_y,
                            int rotate, int device_x, int device_y, double* page_x, double* page_y);
FPDF_BOOL FPDF_PageToDevice(FPDF_PAGE page, int start_x, int start_y, int size_x, int size_y,
                            int rotate, double page_x, double page_y, int* device_x, int* device_y);
FPDF_BITMAP FPDFBitmap_Create(int width, int height, int alpha);
FPDF_BITMAP FPDFBitmap_CreateEx(int width, int height, int format, void* first_scan, int stride);
int FPDFBitmap_GetFormat(FPDF_BITMAP bitmap);
FPDF_BOOL FPDFBitmap_FillRect(FPDF_BITMAP bitmap, int left, int top, int width, int height,
                              FPDF_DWORD color);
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
unsigned long FPDF_VIEWERREF_GetName(FPDF_DOCUMENT document, FPDF_BYTESTRING key, char* buffer,
                                     unsigned long length);
FPDF_DWORD FPDF_CountNamedDests(FPDF_DOCUMENT document);
FPDF_DEST FPDF_GetNamedDestByName(FPDF_DOCUMENT document, FPDF_BYTESTRING name);
// buflen is a long: in bytes on the way in, the length needed (or -1) on the way out.
FPDF_DEST FPDF_GetNamedDest(FPDF_DOCUMENT document, int index, void* buffer, long* buflen);
int FPDF_GetXFAPacketCount(FPDF_DOCUMENT document);
unsigned long FPDF_GetXFAPacketName(FPDF_DOCUMENT document, int index, void* buffer,
                                    unsigned long buflen);
FPDF_BOOL FPDF_GetXFAPacketContent(FPDF_DOCUMENT document, int index, void* buffer,
                                   unsigned long buflen, unsigned long* out_buflen);

// Page import (fpdf_ppo.h).
FPDF_BOOL FPDF_ImportPagesByIndex(FPDF_DOCUMENT dest_doc, FPDF_DOCUMENT src_doc,
                                  const int* page_indices, unsigned long length, int index);
FPDF_BOOL FPDF_ImportPages(FPDF_DOCUMENT dest_doc, FPDF_DOCUMENT src_doc, FPDF_BYTESTRING pagerange,
                           int index);
FPDF_DOCUMENT FPDF_ImportNPagesToOne(FPDF_DOCUMENT src_doc, float output_width, float output_height,
                                     size_t num_pages_on_x_axis, size_t num_pages_on_y_axis);
FPDF_XOBJECT FPDF_NewXObjectFromPage(FPDF_DOCUMENT dest_doc, FPDF_DOCUMENT src_doc,
                                     int src_page_index);
void FPDF_CloseXObject(FPDF_XOBJECT xobject);
FPDF_PAGEOBJECT FPDF_NewFormObjectFromXObject(FPDF_XOBJECT xobject);
FPDF_BOOL FPDF_CopyViewerPreferences(FPDF_DOCUMENT dest_doc, FPDF_DOCUMENT src_doc);

// System fonts (fpdf_sysfontinfo.h).
const FPDF_CharsetFontMap* FPDF_GetDefaultTTFMap();
void FPDF_AddInstalledFont(void* mapper, const char* face, int charset);
void FPDF_SetSystemFontInfo(FPDF_SYSFONTINFO* font_info);
FPDF_SYSFONTINFO* FPDF_GetDefaultSystemFontInfo();
void FPDF_FreeDefaultSystemFontInfo(FPDF_SYSFONTINFO* font_info);

// Saving (fpdf_save.h).
FPDF_BOOL FPDF_SaveAsCopy(FPDF_DOCUMENT document, FPDF_FILEWRITE* pFileWrite, FPDF_DWORD flags);
FPDF_BOOL FPDF_SaveWithVersion(FPDF_DOCUMENT document, FPDF_FILEWRITE* pFileWrite, FPDF_DWORD flags,
                               int fileVersion);

// Bookmarks, actions, destinations, links, metadata (fpdf_doc.h).
FPDF_BOOKMARK FPDFBookmark_GetFirstChild(FPDF_DOCUMENT document, FPDF_BOOKMARK bookmark);
FPDF_BOOKMARK FPDFBookmark_GetNextSibling(FPDF_DOCUMENT document, FPDF_BOOKMARK bookmark);
unsigned long FPDFBookmark_GetTitle(FPDF_BOOKMARK bookmark, void* buffer, unsigned long buflen);
FPDF_BOOKMARK FPDFBookmark_Find(FPDF_DOCUMENT document, FPDF_WIDESTRING title);
FPDF_DEST FPDFBookmark_GetDest(FPDF_DOCUMENT document, FPDF_BOOKMARK bookmark);
FPDF_ACTION FPDFBookmark_GetAction(FPDF_BOOKMARK bookmark);
unsigned long FPDFAction_GetType(FPDF_ACTION action);
FPDF_DEST FPDFAction_GetDest(FPDF_DOCUMENT document, FPDF_ACTION action);
unsigned long FPDFAction_GetFilePath(FPDF_ACTION action, void* buffer, unsigned long buflen);
unsigned long FPDFAction_GetURIPath(FPDF_DOCUMENT document, FPDF_ACTION action, void* buffer,
                                    unsigned long buflen);
int FPDFDest_GetDestPageIndex(FPDF_DOCUMENT document, FPDF_DEST dest);
unsigned long FPDFDest_GetView(FPDF_DEST dest, unsigned long* pNumParams, FS_FLOAT* pParams);
FPDF_BOOL FPDFDest_GetLocationInPage(FPDF_DEST dest, FPDF_BOOL* hasXVal, FPDF_BOOL* hasYVal,
                                     FPDF_BOOL* hasZoomVal, FS_FLOAT* x, FS_FLOAT* y,
                                     FS_FLOAT* zoom);
FPDF_LINK FPDFLink_GetLinkAtPoint(FPDF_PAGE page, double x, double y);
int FPDFLink_GetLinkZOrderAtPoint(FPDF_PAGE page, double x, double y);
FPDF_DEST FPDFLink_GetDest(FPDF_DOCUMENT document, FPDF_LINK link);
FPDF_ACTION FPDFLink_GetAction(FPDF_LINK link);
FPDF_BOOL FPDFLink_Enumerate(FPDF_PAGE page, int* start_pos, FPDF_LINK* link_annot);
FPDF_ANNOTATION FPDFLink_GetAnnot(FPDF_PAGE page, FPDF_LINK link_annot);
FPDF_BOOL FPDFLink_GetAnnotRect(FPDF_LINK link_annot, FS_RECTF* rect);
int FPDFLink_CountQuadPoints(FPDF_LINK link_annot);
FPDF_BOOL FPDFLink_GetQuadPoints(FPDF_LINK link_annot, int quad_index, FS_QUADPOINTSF* quad_points);
FPDF_ACTION FPDF_GetPageAAction(FPDF_PAGE page, int aa_type);
unsigned long FPDF_GetFileIdentifier(FPDF_DOCUMENT document, FPDF_FILEIDTYPE id_type, void* buffer,
                                     unsigned long buflen);
unsigned long FPDF_GetMetaText(FPDF_DOCUMENT document, FPDF_BYTESTRING tag, void* buffer,
                               unsigned long buflen);
unsigned long FPDF_GetPageLabel(FPDF_DOCUMENT document, int page_index, void* buffer,
                                unsigned long buflen);

// Progressive rendering (fpdf_progressive.h).
int FPDF_RenderPageBitmapWithColorScheme_Start(FPDF_BITMAP bitmap, FPDF_PAGE page, int start_x,
                                               int start_y, int size_x, int size_y, int rotate,
                                               int flags, const FPDF_COLORSCHEME* color_scheme,
                                               IFSDK_PAUSE* pause);
int FPDF_RenderPageBitmap_Start(FPDF_BITMAP bitmap, FPDF_PAGE page, int start_x, int start_y,
                                int size_x, int size_y, int rotate, int flags, IFSDK_PAUSE* pause);
int FPDF_RenderPage_Continue(FPDF_PAGE page, IFSDK_PAUSE* pause);
void FPDF_RenderPage_Close(FPDF_PAGE page);

// Page boxes and clip paths (fpdf_transformpage.h).
void FPDFPage_SetMediaBox(FPDF_PAGE page, float left, float bottom, float right, float top);
void FPDFPage_SetCropBox(FPDF_PAGE page, float left, float bottom, float right, float top);
void FPDFPage_SetBleedBox(FPDF_PAGE page, float left, float bottom, float right, float top);
void FPDFPage_SetTrimBox(FPDF_PAGE page, float left, float bottom, float right, float top);
void FPDFPage_SetArtBox(FPDF_PAGE page, float left, float bottom, float right, float top);
FPDF_BOOL FPDFPage_GetMediaBox(FPDF_PAGE page, float* left, float* bottom, float* right,
                               float* top);
FPDF_BOOL FPDFPage_GetCropBox(FPDF_PAGE page, float* left, float* bottom, float* right, float* top);
FPDF_BOOL FPDFPage_GetBleedBox(FPDF_PAGE page, float* left, float* bottom, float* right,
                               float* top);
FPDF_BOOL FPDFPage_GetTrimBox(FPDF_PAGE page, float* left, float* bottom, float* right, float* top);
FPDF_BOOL FPDFPage_GetArtBox(FPDF_PAGE page, float* left, float* bottom, float* right, float* top);
FPDF_BOOL FPDFPage_TransFormWithClip(FPDF_PAGE page, const FS_MATRIX* matrix,
                                     const FS_RECTF* clipRect);
void FPDFPageObj_TransformClipPath(FPDF_PAGEOBJECT page_object, double a, double b, double c,
                                   double d, double e, double f);
FPDF_CLIPPATH FPDFPageObj_GetClipPath(FPDF_PAGEOBJECT page_object);
int FPDFClipPath_CountPaths(FPDF_CLIPPATH clip_path);
int FPDFClipPath_CountPathSegments(FPDF_CLIPPATH clip_path, int path_index);
FPDF_PATHSEGMENT FPDFClipPath_GetPathSegment(FPDF_CLIPPATH clip_path, int path_index,
                                             int segment_index);
FPDF_CLIPPATH FPDF_CreateClipPath(float left, float bottom, float right, float top);
void FPDF_DestroyClipPath(FPDF_CLIPPATH clipPath);
void FPDFPage_InsertClipPath(FPDF_PAGE page, FPDF_CLIPPATH clipPath);

// Editing: documents, pages, page objects, marks, images, paths, text, fonts
// (fpdf_edit.h).
FPDF_DOCUMENT FPDF_CreateNewDocument();
FPDF_PAGE FPDFPage_New(FPDF_DOCUMENT document, int page_index, double width, double height);
void FPDFPage_Delete(FPDF_DOCUMENT document, int page_index);
int FPDFPage_GetRotation(FPDF_PAGE page);
void FPDFPage_SetRotation(FPDF_PAGE page, int rotate);
void FPDFPage_InsertObject(FPDF_PAGE page, FPDF_PAGEOBJECT page_object);
FPDF_BOOL FPDFPage_RemoveObject(FPDF_PAGE page, FPDF_PAGEOBJECT page_object);
int FPDFPage_CountObjects(FPDF_PAGE page);
FPDF_PAGEOBJECT FPDFPage_GetObject(FPDF_PAGE page, int index);
FPDF_BOOL FPDFPage_HasTransparency(FPDF_PAGE page);
FPDF_BOOL FPDFPage_GenerateContent(FPDF_PAGE page);
void FPDFPageObj_Destroy(FPDF_PAGEOBJECT page_object);
FPDF_BOOL FPDFPageObj_HasTransparency(FPDF_PAGEOBJECT page_object);
int FPDFPageObj_GetType(FPDF_PAGEOBJECT page_object);
void FPDFPageObj_Transform(FPDF_PAGEOBJECT page_object, double a, double b, double c, double d,
                           double e, double f);
FPDF_BOOL FPDFPageObj_GetMatrix(FPDF_PAGEOBJECT page_object, FS_MATRIX* matrix);
FPDF_BOOL FPDFPageObj_SetMatrix(FPDF_PAGEOBJECT page_object, const FS_MATRIX* matrix);
void FPDFPage_TransformAnnots(FPDF_PAGE page, double a, double b, double c, double d, double e,
                              double f);
FPDF_PAGEOBJECT FPDFPageObj_NewImageObj(FPDF_DOCUMENT document);
int FPDFPageObj_CountMarks(FPDF_PAGEOBJECT page_object);
FPDF_PAGEOBJECTMARK FPDFPageObj_GetMark(FPDF_PAGEOBJECT page_object, unsigned long index);
FPDF_PAGEOBJECTMARK FPDFPageObj_AddMark(FPDF_PAGEOBJECT page_object, FPDF_BYTESTRING name);
FPDF_BOOL FPDFPageObj_RemoveMark(FPDF_PAGEOBJECT page_object, FPDF_PAGEOBJECTMARK mark);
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
FPDF_BOOL FPDFImageObj_LoadJpegFile(FPDF_PAGE* pages, int count, FPDF_PAGEOBJECT image_object,
                                    FPDF_FILEACCESS* file_access);
FPDF_BOOL FPDFImageObj_LoadJpegFileInline(FPDF_PAGE* pages, int count, FPDF_PAGEOBJECT image_object,
                                          FPDF_FILEACCESS* file_access);
FPDF_BOOL FPDFImageObj_SetMatrix(FPDF_PAGEOBJECT image_object, double a, double b, double c,
                                 double d, double e, double f);
FPDF_BOOL FPDFImageObj_SetBitmap(FPDF_PAGE* pages, int count, FPDF_PAGEOBJECT image_object,
                                 FPDF_BITMAP bitmap);
FPDF_BITMAP FPDFImageObj_GetBitmap(FPDF_PAGEOBJECT image_object);
FPDF_BITMAP FPDFImageObj_GetRenderedBitmap(FPDF_DOCUMENT document, FPDF_PAGE page,
                                           FPDF_PAGEOBJECT image_object);
unsigned long FPDFImageObj_GetImageDataDecoded(FPDF_PAGEOBJECT image_object, void* buffer,
                                               unsigned long buflen);
unsigned long FPDFImageObj_GetImageDataRaw(FPDF_PAGEOBJECT image_object, void* buffer,
                                           unsigned long buflen);
int FPDFImageObj_GetImageFilterCount(FPDF_PAGEOBJECT image_object);
unsigned long FPDFImageObj_GetImageFilter(FPDF_PAGEOBJECT image_object, int index, void* buffer,
                                          unsigned long buflen);
FPDF_BOOL FPDFImageObj_GetImageMetadata(FPDF_PAGEOBJECT image_object, FPDF_PAGE page,
                                        FPDF_IMAGEOBJ_METADATA* metadata);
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
FPDF_BOOL FPDFPageObj_GetDashArray(FPDF_PAGEOBJECT page_object, float* dash_array,
                                   size_t dash_count);
FPDF_BOOL FPDFPageObj_SetDashArray(FPDF_PAGEOBJECT page_object, const float* dash_array,
                                   size_t dash_count, float phase);
int FPDFPath_CountSegments(FPDF_PAGEOBJECT path);
FPDF_PATHSEGMENT FPDFPath_GetPathSegment(FPDF_PAGEOBJECT path, int index);
FPDF_BOOL FPDFPathSegment_GetPoint(FPDF_PATHSEGMENT segment, float* x, float* y);
int FPDFPathSegment_GetType(FPDF_PATHSEGMENT segment);
FPDF_BOOL FPDFPathSegment_GetClose(FPDF_PATHSEGMENT segment);
FPDF_BOOL FPDFPath_MoveTo(FPDF_PAGEOBJECT path, float x, float y);
FPDF_BOOL FPDFPath_LineTo(FPDF_PAGEOBJECT path, float x, float y);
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

// Text pages, search and web links (fpdf_text.h, fpdf_searchex.h).
FPDF_TEXTPAGE FPDFText_LoadPage(FPDF_PAGE page);
void FPDFText_ClosePage(FPDF_TEXTPAGE text_page);
int FPDFText_CountChars(FPDF_TEXTPAGE text_page);
unsigned int FPDFText_GetUnicode(FPDF_TEXTPAGE text_page, int index);
double FPDFText_GetFontSize(FPDF_TEXTPAGE text_page, int index);
unsigned long FPDFText_GetFontInfo(FPDF_TEXTPAGE text_page, int index, void* buffer,
                                   unsigned long buflen, int* flags);
int FPDFText_GetFontWeight(FPDF_TEXTPAGE text_page, int index);
FPDF_BOOL FPDFText_GetFillColor(FPDF_TEXTPAGE text_page, int index, unsigned int* R,
                                unsigned int* G, unsigned int* B, unsigned int* A);
FPDF_BOOL FPDFText_GetStrokeColor(FPDF_TEXTPAGE text_page, int index, unsigned int* R,
                                  unsigned int* G, unsigned int* B, unsigned int* A);
float FPDFText_GetCharAngle(FPDF_TEXTPAGE text_page, int index);
// Note the engine's order: left, right, bottom, top.
FPDF_BOOL FPDFText_GetCharBox(FPDF_TEXTPAGE text_page, int index, double* left, double* right,
                              double* bottom, double* top);
FPDF_BOOL FPDFText_GetLooseCharBox(FPDF_TEXTPAGE text_page, int index, FS_RECTF* rect);
FPDF_BOOL FPDFText_GetMatrix(FPDF_TEXTPAGE text_page, int index, FS_MATRIX* matrix);
FPDF_BOOL FPDFText_GetCharOrigin(FPDF_TEXTPAGE text_page, int index, double* x, double* y);
int FPDFText_GetCharIndexAtPos(FPDF_TEXTPAGE text_page, double x, double y, double xTolerance,
                               double yTolerance);
int FPDFText_GetText(FPDF_TEXTPAGE text_page, int start_index, int count, unsigned short* result);
int FPDFText_CountRects(FPDF_TEXTPAGE text_page, int start_index, int count);
FPDF_BOOL FPDFText_GetRect(FPDF_TEXTPAGE text_page, int rect_index, double* left, double* top,
                           double* right, double* bottom);
int FPDFText_GetBoundedText(FPDF_TEXTPAGE text_page, double left, double top, double right,
                            double bottom, unsigned short* buffer, int buflen);
FPDF_SCHHANDLE FPDFText_FindStart(FPDF_TEXTPAGE text_page, FPDF_WIDESTRING findwhat,
                                  unsigned long flags, int start_index);
FPDF_BOOL FPDFText_FindNext(FPDF_SCHHANDLE handle);
FPDF_BOOL FPDFText_FindPrev(FPDF_SCHHANDLE handle);
int FPDFText_GetSchResultIndex(FPDF_SCHHANDLE handle);
int FPDFText_GetSchCount(FPDF_SCHHANDLE handle);
void FPDFText_FindClose(FPDF_SCHHANDLE handle);
FPDF_PAGELINK FPDFLink_LoadWebLinks(FPDF_TEXTPAGE text_page);
int FPDFLink_CountWebLinks(FPDF_PAGELINK link_page);
int FPDFLink_GetURL(FPDF_PAGELINK link_page, int link_index, unsigned short* buffer, int buflen);
int FPDFLink_CountRects(FPDF_PAGELINK link_page, int link_index);
FPDF_BOOL FPDFLink_GetRect(FPDF_PAGELINK link_page, int link_index, int rect_index, double* left,
                           double* top, double* right, double* bottom);
FPDF_BOOL FPDFLink_GetTextRange(FPDF_PAGELINK link_page, int link_index, int* start_char_index,
                                int* char_count);
void FPDFLink_CloseWebLinks(FPDF_PAGELINK link_page);
int FPDFText_GetCharIndexFromTextIndex(FPDF_TEXTPAGE text_page, int nTextIndex);
int FPDFText_GetTextIndexFromCharIndex(FPDF_TEXTPAGE text_page, int nCharIndex);

// Progressive download (fpdf_dataavail.h).
FPDF_AVAIL FPDFAvail_Create(FX_FILEAVAIL* file_avail, FPDF_FILEACCESS* file);
void FPDFAvail_Destroy(FPDF_AVAIL avail);
int FPDFAvail_IsDocAvail(FPDF_AVAIL avail, FX_DOWNLOADHINTS* hints);
FPDF_DOCUMENT FPDFAvail_GetDocument(FPDF_AVAIL avail, FPDF_BYTESTRING password);
int FPDFAvail_GetFirstPageNum(FPDF_DOCUMENT doc);
int FPDFAvail_IsPageAvail(FPDF_AVAIL avail, int page_index, FX_DOWNLOADHINTS* hints);
int FPDFAvail_IsFormAvail(FPDF_AVAIL avail, FX_DOWNLOADHINTS* hints);
int FPDFAvail_IsLinearized(FPDF_AVAIL avail);

// Flattening and thumbnails (fpdf_flatten.h, fpdf_thumbnail.h).
int FPDFPage_Flatten(FPDF_PAGE page, int nFlag);
unsigned long FPDFPage_GetDecodedThumbnailData(FPDF_PAGE page, void* buffer, unsigned long buflen);
unsigned long FPDFPage_GetRawThumbnailData(FPDF_PAGE page, void* buffer, unsigned long buflen);
FPDF_BITMAP FPDFPage_GetThumbnailAsBitmap(FPDF_PAGE page);

// Engine hooks and page mode (fpdf_ext.h).
FPDF_BOOL FSDK_SetUnSpObjProcessHandler(UNSUPPORT_INFO* unsp_info);
void FSDK_SetTimeFunction(time_t (*func)());
void FSDK_SetLocaltimeFunction(struct tm* (*func)(const time_t*));
int FPDFDoc_GetPageMode(FPDF_DOCUMENT document);

// Attachments (fpdf_attachment.h).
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

// Catalog and signatures (fpdf_catalog.h, fpdf_signature.h).
FPDF_BOOL FPDFCatalog_IsTagged(FPDF_DOCUMENT document);
int FPDF_GetSignatureCount(FPDF_DOCUMENT document);
FPDF_SIGNATURE FPDF_GetSignatureObject(FPDF_DOCUMENT document, int index);
unsigned long FPDFSignatureObj_GetContents(FPDF_SIGNATURE signature, void* buffer,
                                           unsigned long length);
unsigned long FPDFSignatureObj_GetByteRange(FPDF_SIGNATURE signature, int* buffer,
                                            unsigned long length);
unsigned long FPDFSignatureObj_GetSubFilter(FPDF_SIGNATURE signature, char* buffer,
                                            unsigned long length);
unsigned long FPDFSignatureObj_GetReason(FPDF_SIGNATURE signature, void* buffer,
                                         unsigned long length);
unsigned long FPDFSignatureObj_GetTime(FPDF_SIGNATURE signature, char* buffer,
                                       unsigned long length);
unsigned int FPDFSignatureObj_GetDocMDPPermission(FPDF_SIGNATURE signature);

// Structure tree (fpdf_structtree.h).
FPDF_STRUCTTREE FPDF_StructTree_GetForPage(FPDF_PAGE page);
void FPDF_StructTree_Close(FPDF_STRUCTTREE struct_tree);
int FPDF_StructTree_CountChildren(FPDF_STRUCTTREE struct_tree);
FPDF_STRUCTELEMENT FPDF_StructTree_GetChildAtIndex(FPDF_STRUCTTREE struct_tree, int index);
unsigned long FPDF_StructElement_GetAltText(FPDF_STRUCTELEMENT struct_element, void* buffer,
                                            unsigned long buflen);
unsigned long FPDF_StructElement_GetID(FPDF_STRUCTELEMENT struct_element, void* buffer,
                                       unsigned long buflen);
unsigned long FPDF_StructElement_GetLang(FPDF_STRUCTELEMENT struct_element, void* buffer,
                                         unsigned long buflen);
unsigned long FPDF_StructElement_GetStringAttribute(FPDF_STRUCTELEMENT struct_element,
                                                    FPDF_BYTESTRING attr_name, void* buffer,
                                                    unsigned long buflen);
int FPDF_StructElement_GetMarkedContentID(FPDF_STRUCTELEMENT struct_element);
unsigned long FPDF_StructElement_GetType(FPDF_STRUCTELEMENT struct_element, void* buffer,
                                         unsigned long buflen);
unsigned long FPDF_StructElement_GetTitle(FPDF_STRUCTELEMENT struct_element, void* buffer,
                                          unsigned long buflen);
int FPDF_StructElement_CountChildren(FPDF_STRUCTELEMENT struct_element);
FPDF_STRUCTELEMENT FPDF_StructElement_GetChildAtIndex(FPDF_STRUCTELEMENT struct_element, int index);

// Form filling (fpdf_formfill.h).
FPDF_FORMHANDLE FPDFDOC_InitFormFillEnvironment(FPDF_DOCUMENT document,
                                                FPDF_FORMFILLINFO* formInfo);
void FPDFDOC_ExitFormFillEnvironment(FPDF_FORMHANDLE hHandle);
void FORM_OnAfterLoadPage(FPDF_PAGE page, FPDF_FORMHANDLE hHandle);
void FORM_OnBeforeClosePage(FPDF_PAGE page, FPDF_FORMHANDLE hHandle);
void FORM_DoDocumentJSAction(FPDF_FORMHANDLE hHandle);
void FORM_DoDocumentOpenAction(FPDF_FORMHANDLE hHandle);
void FORM_DoDocumentAAction(FPDF_FORMHANDLE hHandle, int aaType);
void FORM_DoPageAAction(FPDF_PAGE page, FPDF_FORMHANDLE hHandle, int aaType);
FPDF_BOOL FORM_OnMouseMove(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, int modifier, double page_x,
                           double page_y);
FPDF_BOOL FORM_OnMouseWheel(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, int modifier,
                            const FS_POINTF* page_coord, int delta_x, int delta_y);
FPDF_BOOL FORM_OnFocus(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, int modifier, double page_x,
                       double page_y);
FPDF_BOOL FORM_OnLButtonDown(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, int modifier, double page_x,
                             double page_y);
FPDF_BOOL FORM_OnRButtonDown(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, int modifier, double page_x,
                             double page_y);
FPDF_BOOL FORM_OnLButtonUp(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, int modifier, double page_x,
                           double page_y);
FPDF_BOOL FORM_OnRButtonUp(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, int modifier, double page_x,
                           double page_y);
FPDF_BOOL FORM_OnLButtonDoubleClick(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, int modifier,
                                    double page_x, double page_y);
FPDF_BOOL FORM_OnKeyDown(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, int nKeyCode, int modifier);
FPDF_BOOL FORM_OnKeyUp(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, int nKeyCode, int modifier);
FPDF_BOOL FORM_OnChar(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, int nChar, int modifier);
unsigned long FORM_GetFocusedText(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, void* buffer,
                                  unsigned long buflen);
unsigned long FORM_GetSelectedText(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, void* buffer,
                                   unsigned long buflen);
void FORM_ReplaceSelection(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, FPDF_WIDESTRING wsText);
FPDF_BOOL FORM_CanUndo(FPDF_FORMHANDLE hHandle, FPDF_PAGE page);
FPDF_BOOL FORM_CanRedo(FPDF_FORMHANDLE hHandle, FPDF_PAGE page);
FPDF_BOOL FORM_Undo(FPDF_FORMHANDLE hHandle, FPDF_PAGE page);
FPDF_BOOL FORM_Redo(FPDF_FORMHANDLE hHandle, FPDF_PAGE page);
FPDF_BOOL FORM_ForceToKillFocus(FPDF_FORMHANDLE hHandle);
FPDF_BOOL FORM_GetFocusedAnnot(FPDF_FORMHANDLE handle, int* page_index, FPDF_ANNOTATION* annot);
FPDF_BOOL FORM_SetFocusedAnnot(FPDF_FORMHANDLE handle, FPDF_ANNOTATION annot);
int FPDFPage_HasFormFieldAtPoint(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, double page_x,
                                 double page_y);
int FPDFPage_FormFieldZOrderAtPoint(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, double page_x,
                                    double page_y);
void FPDF_SetFormFieldHighlightColor(FPDF_FORMHANDLE hHandle, int fieldType, unsigned long color);
void FPDF_SetFormFieldHighlightAlpha(FPDF_FORMHANDLE hHandle, unsigned char alpha);
void FPDF_RemoveFormFieldHighlight(FPDF_FORMHANDLE hHandle);
void FPDF_FFLDraw(FPDF_FORMHANDLE hHandle, FPDF_BITMAP bitmap, FPDF_PAGE page, int start_x,
                  int start_y, int size_x, int size_y, int rotate, int flags);
int FPDF_GetFormType(FPDF_DOCUMENT document);
FPDF_BOOL FORM_SetIndexSelected(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, int index,
                                FPDF_BOOL selected);
FPDF_BOOL FORM_IsIndexSelected(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, int index);
FPDF_BOOL FPDF_LoadXFA(FPDF_DOCUMENT document);

// Annotations and form fields (fpdf_annot.h).
FPDF_BOOL FPDFAnnot_IsSupportedSubtype(FPDF_ANNOTATION_SUBTYPE subtype);
FPDF_ANNOTATION FPDFPage_CreateAnnot(FPDF_PAGE page, FPDF_ANNOTATION_SUBTYPE subtype);
int FPDFPage_GetAnnotCount(FPDF_PAGE page);
FPDF_ANNOTATION FPDFPage_GetAnnot(FPDF_PAGE page, int index);
int FPDFPage_GetAnnotIndex(FPDF_PAGE page, FPDF_ANNOTATION annot);
void FPDFPage_CloseAnnot(FPDF_ANNOTATION annot);
FPDF_BOOL FPDFPage_RemoveAnnot(FPDF_PAGE page, int index);
FPDF_ANNOTATION_SUBTYPE FPDFAnnot_GetSubtype(FPDF_ANNOTATION annot);
FPDF_BOOL FPDFAnnot_IsObjectSupportedSubtype(FPDF_ANNOTATION_SUBTYPE subtype);
FPDF_BOOL FPDFAnnot_UpdateObject(FPDF_ANNOTATION annot, FPDF_PAGEOBJECT obj);
int FPDFAnnot_AddInkStroke(FPDF_ANNOTATION annot, const FS_POINTF* points, size_t point_count);
FPDF_BOOL FPDFAnnot_RemoveInkList(FPDF_ANNOTATION annot);
FPDF_BOOL FPDFAnnot_AppendObject(FPDF_ANNOTATION annot, FPDF_PAGEOBJECT obj);
int FPDFAnnot_GetObjectCount(FPDF_ANNOTATION annot);
FPDF_PAGEOBJECT FPDFAnnot_GetObject(FPDF_ANNOTATION annot, int index);
FPDF_BOOL FPDFAnnot_RemoveObject(FPDF_ANNOTATION annot, int index);
FPDF_BOOL FPDFAnnot_SetColor(FPDF_ANNOTATION annot, FPDFANNOT_COLORTYPE type, unsigned int R,
                             unsigned int G, unsigned int B, unsigned int A);
FPDF_BOOL FPDFAnnot_GetColor(FPDF_ANNOTATION annot, FPDFANNOT_COLORTYPE type, unsigned int* R,
                             unsigned int* G, unsigned int* B, unsigned int* A);
FPDF_BOOL FPDFAnnot_HasAttachmentPoints(FPDF_ANNOTATION annot);
FPDF_BOOL FPDFAnnot_SetAttachmentPoints(FPDF_ANNOTATION annot, size_t quad_index,
                                        const FS_QUADPOINTSF* quad_points);
FPDF_BOOL FPDFAnnot_AppendAttachmentPoints(FPDF_ANNOTATION annot,
                                           const FS_QUADPOINTSF* quad_points);
size_t FPDFAnnot_CountAttachmentPoints(FPDF_ANNOTATION annot);
FPDF_BOOL FPDFAnnot_GetAttachmentPoints(FPDF_ANNOTATION annot, size_t quad_index,
                                        FS_QUADPOINTSF* quad_points);
FPDF_BOOL FPDFAnnot_SetRect(FPDF_ANNOTATION annot, const FS_RECTF* rect);
FPDF_BOOL FPDFAnnot_GetRect(FPDF_ANNOTATION annot, FS_RECTF* rect);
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
unsigned long FPDFAnnot_GetStringValue(FPDF_ANNOTATION annot, FPDF_BYTESTRING key,
                                       FPDF_WCHAR* buffer, unsigned long buflen);
FPDF_BOOL FPDFAnnot_GetNumberValue(FPDF_ANNOTATION annot, FPDF_BYTESTRING key, float* value);
FPDF_BOOL FPDFAnnot_SetAP(FPDF_ANNOTATION annot, FPDF_ANNOT_APPEARANCEMODE appearanceMode,
                          FPDF_WIDESTRING value);
unsigned long FPDFAnnot_GetAP(FPDF_ANNOTATION annot, FPDF_ANNOT_APPEARANCEMODE appearanceMode,
                              FPDF_WCHAR* buffer, unsigned long buflen);
FPDF_ANNOTATION FPDFAnnot_GetLinkedAnnot(FPDF_ANNOTATION annot, FPDF_BYTESTRING key);
int FPDFAnnot_GetFlags(FPDF_ANNOTATION annot);
FPDF_BOOL FPDFAnnot_SetFlags(FPDF_ANNOTATION annot, int flags);
int FPDFAnnot_GetFormFieldFlags(FPDF_FORMHANDLE handle, FPDF_ANNOTATION annot);
FPDF_ANNOTATION FPDFAnnot_GetFormFieldAtPoint(FPDF_FORMHANDLE hHandle, FPDF_PAGE page,
                                              const FS_POINTF* point);
unsigned long FPDFAnnot_GetFormFieldName(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot,
                                         FPDF_WCHAR* buffer, unsigned long buflen);
int FPDFAnnot_GetFormFieldType(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot);
unsigned long FPDFAnnot_GetFormFieldValue(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot,
                                          FPDF_WCHAR* buffer, unsigned long buflen);
int FPDFAnnot_GetOptionCount(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot);
unsigned long FPDFAnnot_GetOptionLabel(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot, int index,
                                       FPDF_WCHAR* buffer, unsigned long buflen);
FPDF_BOOL FPDFAnnot_IsOptionSelected(FPDF_FORMHANDLE handle, FPDF_ANNOTATION annot, int index);
FPDF_BOOL FPDFAnnot_GetFontSize(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot, float* value);
FPDF_BOOL FPDFAnnot_IsChecked(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot);
FPDF_BOOL FPDFAnnot_SetFocusableSubtypes(FPDF_FORMHANDLE hHandle,
                                         const FPDF_ANNOTATION_SUBTYPE* subtypes, size_t count);
int FPDFAnnot_GetFocusableSubtypesCount(FPDF_FORMHANDLE hHandle);
FPDF_BOOL FPDFAnnot_GetFocusableSubtypes(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION_SUBTYPE* subtypes,
                                         size_t count);
FPDF_LINK FPDFAnnot_GetLink(FPDF_ANNOTATION annot);
int FPDFAnnot_GetFormControlCount(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot);
int FPDFAnnot_GetFormControlIndex(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot);
unsigned long FPDFAnnot_GetFormFieldExportValue(FPDF_FORMHANDLE hHandle, FPDF_ANNOTATION annot,
                                                FPDF_WCHAR* buffer, unsigned long buflen);
FPDF_BOOL FPDFAnnot_SetURI(FPDF_ANNOTATION annot, const char* uri);

} // extern "C"

namespace Velmont::FireMonkey::PDFium {

// Functions of the engine interface that an engine build may lack. Each calls
// the loaded engine's own export when there is one, and otherwise answers from
// the functions every build has.

// Non-zero when the loaded engine supports XFA.
FPDF_BOOL FPDF_XFA();
// The text render mode of the text object that holds character index.
int FPDFText_GetTextRenderMode(FPDF_TEXTPAGE text_page, int index);
// The font's base name; the result is the length needed, terminator included.
unsigned long FPDFFont_GetFontName(FPDF_FONT font, char* buffer, unsigned long length);
// The character code of character index; 0 when the engine cannot tell.
unsigned int FPDFText_GetCharcode(FPDF_TEXTPAGE text_page, int index);
// An image object's pixel size and bytes (the stream with its general filters
// undone). A nil buffer asks for the sizes only; a buffer must hold size
// bytes. Zero for anything but an image object.
FPDF_BOOL FPDFPageObj_GetImage(FPDF_PAGEOBJECT page_object, int* height, int* width,
                               unsigned int* size, unsigned char* buffer);
// An image object's pixels as rows of pitch bytes, bpp bits a pixel (32 here:
// B, G, R, A, grey and bilevel images widened). A nil buffer asks for the
// sizes only; a buffer must hold height * pitch bytes.
FPDF_BOOL FPDFPageObj_GetDIB(FPDF_PAGEOBJECT page_object, int* height, int* width, int* bpp,
                             int* pitch, unsigned char* buffer);

// The signature of the engine's FPDFText_GetCharcode.
using TFPDFText_GetCharcode = unsigned int (*)(FPDF_TEXTPAGE text_page, int index);

// Handle, scalar and record types.
using ::FPDF_ACTION;
using ::FPDF_ANNOTATION;
using ::FPDF_ATTACHMENT;
using ::FPDF_AVAIL;
using ::FPDF_BITMAP;
using ::FPDF_BOOKMARK;
using ::FPDF_CLIPPATH;
using ::FPDF_DEST;
using ::FPDF_DOCUMENT;
using ::FPDF_FONT;
using ::FPDF_FORMHANDLE;
using ::FPDF_GLYPHPATH;
using ::FPDF_JAVASCRIPT_ACTION;
using ::FPDF_LINK;
using ::FPDF_PAGE;
using ::FPDF_PAGELINK;
using ::FPDF_PAGEOBJECT;
using ::FPDF_PAGEOBJECTMARK;
using ::FPDF_PAGERANGE;
using ::FPDF_PATHSEGMENT;
using ::FPDF_SCHHANDLE;
using ::FPDF_SIGNATURE;
using ::FPDF_STRUCTELEMENT;
using ::FPDF_STRUCTELEMENT_ATTR;
using ::FPDF_STRUCTTREE;
using ::FPDF_TEXTPAGE;
using ::FPDF_WIDGET;
using ::FPDF_XOBJECT;

using ::FPDF_ANNOT_APPEARANCEMODE;
using ::FPDF_ANNOTATION_SUBTYPE;
using ::FPDF_BOOL;
using ::FPDF_BYTESTRING;
using ::FPDF_DUPLEXTYPE;
using ::FPDF_DWORD;
using ::FPDF_FILEIDTYPE;
using ::FPDF_OBJECT_TYPE;
using ::FPDF_RENDERER_TYPE;
using ::FPDF_RESULT;
using ::FPDF_STRING;
using ::FPDF_TEXT_RENDERMODE;
using ::FPDF_WCHAR;
using ::FPDF_WIDESTRING;
using ::FPDFANNOT_COLORTYPE;
using ::FS_FLOAT;
using ::FWL_EVENTFLAG;
using ::FWL_VKEYCODE;
using ::TimerCallback;

using ::FPDF_BSTR;
using ::FPDF_CharsetFontMap;
using ::FPDF_COLORSCHEME;
using ::FPDF_FILEACCESS;
using ::FPDF_FILEHANDLER;
using ::FPDF_FILEWRITE;
using ::FPDF_FORMFILLINFO;
using ::FPDF_IMAGEOBJ_METADATA;
using ::FPDF_LIBRARY_CONFIG;
using ::FPDF_LPFILEHANDLER;
using ::FPDF_SYSFONTINFO;
using ::FPDF_SYSTEMTIME;
using ::FS_LPCPOINTF;
using ::FS_LPCRECTF;
using ::FS_LPCSIZEF;
using ::FS_LPPOINTF;
using ::FS_LPRECTF;
using ::FS_LPSIZEF;
using ::FS_MATRIX;
using ::FS_POINTF;
using ::FS_QUADPOINTSF;
using ::FS_RECTF;
using ::FS_SIZEF;
using ::FX_DOWNLOADHINTS;
using ::FX_FILEAVAIL;
using ::IFSDK_PAUSE;
using ::IPDF_JSPLATFORM;
using ::UNSUPPORT_INFO;

// The engine's functions.
using ::FPDF_AddInstalledFont;
using ::FPDF_CloseDocument;
using ::FPDF_ClosePage;
using ::FPDF_CloseXObject;
using ::FPDF_CopyViewerPreferences;
using ::FPDF_CountNamedDests;
using ::FPDF_CreateClipPath;
using ::FPDF_CreateNewDocument;
using ::FPDF_DestroyClipPath;
using ::FPDF_DestroyLibrary;
using ::FPDF_DeviceToPage;
using ::FPDF_DocumentHasValidCrossReferenceTable;
using ::FPDF_FFLDraw;
using ::FPDF_FreeDefaultSystemFontInfo;
using ::FPDF_GetDefaultSystemFontInfo;
using ::FPDF_GetDefaultTTFMap;
using ::FPDF_GetDocPermissions;
using ::FPDF_GetFileIdentifier;
using ::FPDF_GetFileVersion;
using ::FPDF_GetFormType;
using ::FPDF_GetLastError;
using ::FPDF_GetMetaText;
using ::FPDF_GetNamedDest;
using ::FPDF_GetNamedDestByName;
using ::FPDF_GetPageAAction;
using ::FPDF_GetPageBoundingBox;
using ::FPDF_GetPageCount;
using ::FPDF_GetPageHeight;
using ::FPDF_GetPageHeightF;
using ::FPDF_GetPageLabel;
using ::FPDF_GetPageSizeByIndex;
using ::FPDF_GetPageSizeByIndexF;
using ::FPDF_GetPageWidth;
using ::FPDF_GetPageWidthF;
using ::FPDF_GetSecurityHandlerRevision;
using ::FPDF_GetSignatureCount;
using ::FPDF_GetSignatureObject;
using ::FPDF_GetTrailerEnds;
using ::FPDF_GetXFAPacketContent;
using ::FPDF_GetXFAPacketCount;
using ::FPDF_GetXFAPacketName;
using ::FPDF_ImportNPagesToOne;
using ::FPDF_ImportPages;
using ::FPDF_ImportPagesByIndex;
using ::FPDF_InitLibrary;
using ::FPDF_InitLibraryWithConfig;
using ::FPDF_LoadCustomDocument;
using ::FPDF_LoadDocument;
using ::FPDF_LoadMemDocument;
using ::FPDF_LoadMemDocument64;
using ::FPDF_LoadPage;
using ::FPDF_LoadXFA;
using ::FPDF_NewFormObjectFromXObject;
using ::FPDF_NewXObjectFromPage;
using ::FPDF_PageToDevice;
using ::FPDF_RemoveFormFieldHighlight;
using ::FPDF_RenderPage_Close;
using ::FPDF_RenderPage_Continue;
using ::FPDF_RenderPageBitmap;
using ::FPDF_RenderPageBitmap_Start;
using ::FPDF_RenderPageBitmapWithColorScheme_Start;
using ::FPDF_RenderPageBitmapWithMatrix;
using ::FPDF_SaveAsCopy;
using ::FPDF_SaveWithVersion;
using ::FPDF_SetFormFieldHighlightAlpha;
using ::FPDF_SetFormFieldHighlightColor;
using ::FPDF_SetSandBoxPolicy;
using ::FPDF_SetSystemFontInfo;

using ::FPDFBitmap_Create;
using ::FPDFBitmap_CreateEx;
using ::FPDFBitmap_Destroy;
using ::FPDFBitmap_FillRect;
using ::FPDFBitmap_GetBuffer;
using ::FPDFBitmap_GetFormat;
using ::FPDFBitmap_GetHeight;
using ::FPDFBitmap_GetStride;
using ::FPDFBitmap_GetWidth;

using ::FPDF_VIEWERREF_GetDuplex;
using ::FPDF_VIEWERREF_GetName;
using ::FPDF_VIEWERREF_GetNumCopies;
using ::FPDF_VIEWERREF_GetPrintPageRange;
using ::FPDF_VIEWERREF_GetPrintPageRangeCount;
using ::FPDF_VIEWERREF_GetPrintPageRangeElement;
using ::FPDF_VIEWERREF_GetPrintScaling;

using ::FPDFText_ClosePage;
using ::FPDFText_CountChars;
using ::FPDFText_CountRects;
using ::FPDFText_FindClose;
using ::FPDFText_FindNext;
using ::FPDFText_FindPrev;
using ::FPDFText_FindStart;
using ::FPDFText_GetBoundedText;
using ::FPDFText_GetCharAngle;
using ::FPDFText_GetCharBox;
using ::FPDFText_GetCharIndexAtPos;
using ::FPDFText_GetCharIndexFromTextIndex;
using ::FPDFText_GetCharOrigin;
using ::FPDFText_GetFillColor;
using ::FPDFText_GetFontInfo;
using ::FPDFText_GetFontSize;
using ::FPDFText_GetFontWeight;
using ::FPDFText_GetLooseCharBox;
using ::FPDFText_GetMatrix;
using ::FPDFText_GetRect;
using ::FPDFText_GetSchCount;
using ::FPDFText_GetSchResultIndex;
using ::FPDFText_GetStrokeColor;
using ::FPDFText_GetText;
using ::FPDFText_GetTextIndexFromCharIndex;
using ::FPDFText_GetUnicode;
using ::FPDFText_LoadFont;
using ::FPDFText_LoadPage;
using ::FPDFText_LoadStandardFont;
using ::FPDFText_SetCharcodes;
using ::FPDFText_SetText;

using ::FPDFLink_CloseWebLinks;
using ::FPDFLink_CountQuadPoints;
using ::FPDFLink_CountRects;
using ::FPDFLink_CountWebLinks;
using ::FPDFLink_Enumerate;
using ::FPDFLink_GetAction;
using ::FPDFLink_GetAnnot;
using ::FPDFLink_GetAnnotRect;
using ::FPDFLink_GetDest;
using ::FPDFLink_GetLinkAtPoint;
using ::FPDFLink_GetLinkZOrderAtPoint;
using ::FPDFLink_GetQuadPoints;
using ::FPDFLink_GetRect;
using ::FPDFLink_GetTextRange;
using ::FPDFLink_GetURL;
using ::FPDFLink_LoadWebLinks;

using ::FPDFBookmark_Find;
using ::FPDFBookmark_GetAction;
using ::FPDFBookmark_GetDest;
using ::FPDFBookmark_GetFirstChild;
using ::FPDFBookmark_GetNextSibling;
using ::FPDFBookmark_GetTitle;

using ::FPDFAction_GetDest;
using ::FPDFAction_GetFilePath;
using ::FPDFAction_GetType;
using ::FPDFAction_GetURIPath;

using ::FPDFDest_GetDestPageIndex;
using ::FPDFDest_GetLocationInPage;
using ::FPDFDest_GetView;

using ::FPDFAvail_Create;
using ::FPDFAvail_Destroy;
using ::FPDFAvail_GetDocument;
using ::FPDFAvail_GetFirstPageNum;
using ::FPDFAvail_IsDocAvail;
using ::FPDFAvail_IsFormAvail;
using ::FPDFAvail_IsLinearized;
using ::FPDFAvail_IsPageAvail;

using ::FPDFPage_CloseAnnot;
using ::FPDFPage_CountObjects;
using ::FPDFPage_CreateAnnot;
using ::FPDFPage_Delete;
using ::FPDFPage_Flatten;
using ::FPDFPage_FormFieldZOrderAtPoint;
using ::FPDFPage_GenerateContent;
using ::FPDFPage_GetAnnot;
using ::FPDFPage_GetAnnotCount;
using ::FPDFPage_GetAnnotIndex;
using ::FPDFPage_GetArtBox;
using ::FPDFPage_GetBleedBox;
using ::FPDFPage_GetCropBox;
using ::FPDFPage_GetDecodedThumbnailData;
using ::FPDFPage_GetMediaBox;
using ::FPDFPage_GetObject;
using ::FPDFPage_GetRawThumbnailData;
using ::FPDFPage_GetRotation;
using ::FPDFPage_GetThumbnailAsBitmap;
using ::FPDFPage_GetTrimBox;
using ::FPDFPage_HasFormFieldAtPoint;
using ::FPDFPage_HasTransparency;
using ::FPDFPage_InsertClipPath;
using ::FPDFPage_InsertObject;
using ::FPDFPage_New;
using ::FPDFPage_RemoveAnnot;
using ::FPDFPage_RemoveObject;
using ::FPDFPage_SetArtBox;
using ::FPDFPage_SetBleedBox;
using ::FPDFPage_SetCropBox;
using ::FPDFPage_SetMediaBox;
using ::FPDFPage_SetRotation;
using ::FPDFPage_SetTrimBox;
using ::FPDFPage_TransformAnnots;
using ::FPDFPage_TransFormWithClip;

using ::FPDFPageObj_AddMark;
using ::FPDFPageObj_CountMarks;
using ::FPDFPageObj_CreateNewPath;
using ::FPDFPageObj_CreateNewRect;
using ::FPDFPageObj_CreateTextObj;
using ::FPDFPageObj_Destroy;
using ::FPDFPageObj_GetBounds;
using ::FPDFPageObj_GetClipPath;
using ::FPDFPageObj_GetDashArray;
using ::FPDFPageObj_GetDashCount;
using ::FPDFPageObj_GetDashPhase;
using ::FPDFPageObj_GetFillColor;
using ::FPDFPageObj_GetLineCap;
using ::FPDFPageObj_GetLineJoin;
using ::FPDFPageObj_GetMark;
using ::FPDFPageObj_GetMatrix;
using ::FPDFPageObj_GetStrokeColor;
using ::FPDFPageObj_GetStrokeWidth;
using ::FPDFPageObj_GetType;
using ::FPDFPageObj_HasTransparency;
using ::FPDFPageObj_NewImageObj;
using ::FPDFPageObj_NewTextObj;
using ::FPDFPageObj_RemoveMark;
using ::FPDFPageObj_SetBlendMode;
using ::FPDFPageObj_SetDashArray;
using ::FPDFPageObj_SetDashPhase;
using ::FPDFPageObj_SetFillColor;
using ::FPDFPageObj_SetLineCap;
using ::FPDFPageObj_SetLineJoin;
using ::FPDFPageObj_SetMatrix;
using ::FPDFPageObj_SetStrokeColor;
using ::FPDFPageObj_SetStrokeWidth;
using ::FPDFPageObj_Transform;
using ::FPDFPageObj_TransformClipPath;

using ::FPDFClipPath_CountPaths;
using ::FPDFClipPath_CountPathSegments;
using ::FPDFClipPath_GetPathSegment;

using ::FSDK_SetLocaltimeFunction;
using ::FSDK_SetTimeFunction;
using ::FSDK_SetUnSpObjProcessHandler;

using ::FPDFDoc_AddAttachment;
using ::FPDFDoc_DeleteAttachment;
using ::FPDFDoc_GetAttachment;
using ::FPDFDoc_GetAttachmentCount;
using ::FPDFDoc_GetPageMode;

using ::FPDFPageObjMark_CountParams;
using ::FPDFPageObjMark_GetName;
using ::FPDFPageObjMark_GetParamBlobValue;
using ::FPDFPageObjMark_GetParamIntValue;
using ::FPDFPageObjMark_GetParamKey;
using ::FPDFPageObjMark_GetParamStringValue;
using ::FPDFPageObjMark_GetParamValueType;
using ::FPDFPageObjMark_RemoveParam;
using ::FPDFPageObjMark_SetBlobParam;
using ::FPDFPageObjMark_SetIntParam;
using ::FPDFPageObjMark_SetStringParam;

using ::FPDFImageObj_GetBitmap;
using ::FPDFImageObj_GetImageDataDecoded;
using ::FPDFImageObj_GetImageDataRaw;
using ::FPDFImageObj_GetImageFilter;
using ::FPDFImageObj_GetImageFilterCount;
using ::FPDFImageObj_GetImageMetadata;
using ::FPDFImageObj_GetRenderedBitmap;
using ::FPDFImageObj_LoadJpegFile;
using ::FPDFImageObj_LoadJpegFileInline;
using ::FPDFImageObj_SetBitmap;
using ::FPDFImageObj_SetMatrix;

using ::FPDFPath_BezierTo;
using ::FPDFPath_Close;
using ::FPDFPath_CountSegments;
using ::FPDFPath_GetDrawMode;
using ::FPDFPath_GetPathSegment;
using ::FPDFPath_LineTo;
using ::FPDFPath_MoveTo;
using ::FPDFPath_SetDrawMode;

using ::FPDFPathSegment_GetClose;
using ::FPDFPathSegment_GetPoint;
using ::FPDFPathSegment_GetType;

using ::FPDFTextObj_GetFont;
using ::FPDFTextObj_GetFontSize;
using ::FPDFTextObj_GetText;
using ::FPDFTextObj_GetTextRenderMode;
using ::FPDFTextObj_SetTextRenderMode;

using ::FPDFFont_Close;
using ::FPDFFont_GetAscent;
using ::FPDFFont_GetDescent;
using ::FPDFFont_GetFlags;
using ::FPDFFont_GetGlyphPath;
using ::FPDFFont_GetGlyphWidth;
using ::FPDFFont_GetItalicAngle;
using ::FPDFFont_GetWeight;

using ::FPDFGlyphPath_CountGlyphSegments;
using ::FPDFGlyphPath_GetGlyphPathSegment;

using ::FPDFFormObj_CountObjects;
using ::FPDFFormObj_GetObject;

using ::FPDFDOC_ExitFormFillEnvironment;
using ::FPDFDOC_InitFormFillEnvironment;

using ::FORM_CanRedo;
using ::FORM_CanUndo;
using ::FORM_DoDocumentAAction;
using ::FORM_DoDocumentJSAction;
using ::FORM_DoDocumentOpenAction;
using ::FORM_DoPageAAction;
using ::FORM_ForceToKillFocus;
using ::FORM_GetFocusedAnnot;
using ::FORM_GetFocusedText;
using ::FORM_GetSelectedText;
using ::FORM_IsIndexSelected;
using ::FORM_OnAfterLoadPage;
using ::FORM_OnBeforeClosePage;
using ::FORM_OnChar;
using ::FORM_OnFocus;
using ::FORM_OnKeyDown;
using ::FORM_OnKeyUp;
using ::FORM_OnLButtonDoubleClick;
using ::FORM_OnLButtonDown;
using ::FORM_OnLButtonUp;
using ::FORM_OnMouseMove;
using ::FORM_OnMouseWheel;
using ::FORM_OnRButtonDown;
using ::FORM_OnRButtonUp;
using ::FORM_Redo;
using ::FORM_ReplaceSelection;
using ::FORM_SetFocusedAnnot;
using ::FORM_SetIndexSelected;
using ::FORM_Undo;

using ::FPDF_StructTree_Close;
using ::FPDF_StructTree_CountChildren;
using ::FPDF_StructTree_GetChildAtIndex;
using ::FPDF_StructTree_GetForPage;

using ::FPDF_StructElement_CountChildren;
using ::FPDF_StructElement_GetAltText;
using ::FPDF_StructElement_GetChildAtIndex;
using ::FPDF_StructElement_GetID;
using ::FPDF_StructElement_GetLang;
using ::FPDF_StructElement_GetMarkedContentID;
using ::FPDF_StructElement_GetStringAttribute;
using ::FPDF_StructElement_GetTitle;
using ::FPDF_StructElement_GetType;

using ::FPDFAnnot_AddInkStroke;
using ::FPDFAnnot_AppendAttachmentPoints;
using ::FPDFAnnot_AppendObject;
using ::FPDFAnnot_CountAttachmentPoints;
using ::FPDFAnnot_GetAP;
using ::FPDFAnnot_GetAttachmentPoints;
using ::FPDFAnnot_GetBorder;
using ::FPDFAnnot_GetColor;
using ::FPDFAnnot_GetFlags;
using ::FPDFAnnot_GetFocusableSubtypes;
using ::FPDFAnnot_GetFocusableSubtypesCount;
using ::FPDFAnnot_GetFontSize;
using ::FPDFAnnot_GetFormControlCount;
using ::FPDFAnnot_GetFormControlIndex;
using ::FPDFAnnot_GetFormFieldAtPoint;
using ::FPDFAnnot_GetFormFieldExportValue;
using ::FPDFAnnot_GetFormFieldFlags;
using ::FPDFAnnot_GetFormFieldName;
using ::FPDFAnnot_GetFormFieldType;
using ::FPDFAnnot_GetFormFieldValue;
using ::FPDFAnnot_GetInkListCount;
using ::FPDFAnnot_GetInkListPath;
using ::FPDFAnnot_GetLine;
using ::FPDFAnnot_GetLink;
using ::FPDFAnnot_GetLinkedAnnot;
using ::FPDFAnnot_GetNumberValue;
using ::FPDFAnnot_GetObject;
using ::FPDFAnnot_GetObjectCount;
using ::FPDFAnnot_GetOptionCount;
using ::FPDFAnnot_GetOptionLabel;
using ::FPDFAnnot_GetRect;
using ::FPDFAnnot_GetStringValue;
using ::FPDFAnnot_GetSubtype;
using ::FPDFAnnot_GetValueType;
using ::FPDFAnnot_GetVertices;
using ::FPDFAnnot_HasAttachmentPoints;
using ::FPDFAnnot_HasKey;
using ::FPDFAnnot_IsChecked;
using ::FPDFAnnot_IsObjectSupportedSubtype;
using ::FPDFAnnot_IsOptionSelected;
using ::FPDFAnnot_IsSupportedSubtype;
using ::FPDFAnnot_RemoveInkList;
using ::FPDFAnnot_RemoveObject;
using ::FPDFAnnot_SetAP;
using ::FPDFAnnot_SetAttachmentPoints;
using ::FPDFAnnot_SetBorder;
using ::FPDFAnnot_SetColor;
using ::FPDFAnnot_SetFlags;
using ::FPDFAnnot_SetFocusableSubtypes;
using ::FPDFAnnot_SetRect;
using ::FPDFAnnot_SetStringValue;
using ::FPDFAnnot_SetURI;
using ::FPDFAnnot_UpdateObject;

using ::FPDFAttachment_GetFile;
using ::FPDFAttachment_GetName;
using ::FPDFAttachment_GetStringValue;
using ::FPDFAttachment_GetValueType;
using ::FPDFAttachment_HasKey;
using ::FPDFAttachment_SetFile;
using ::FPDFAttachment_SetStringValue;

using ::FPDFCatalog_IsTagged;

using ::FPDFSignatureObj_GetByteRange;
using ::FPDFSignatureObj_GetContents;
using ::FPDFSignatureObj_GetDocMDPPermission;
using ::FPDFSignatureObj_GetReason;
using ::FPDFSignatureObj_GetSubFilter;
using ::FPDFSignatureObj_GetTime;

} // namespace Velmont::FireMonkey::PDFium
