// Stand-in for the engine's public fpdf_formfill.h, which is not installed here, for
// the tests that include it together with the unit's header: the engine's
// include guard and includes, and its definitions as the engine writes them.
#ifndef PUBLIC_FPDF_FORMFILL_H_
#define PUBLIC_FPDF_FORMFILL_H_

#include "fpdfview.h"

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
#ifdef PDF_ENABLE_XFA
// With XFA enabled the count is 16, one past the highest code, FPDF_FORMFIELD_XFA_TEXTFIELD (15),
// so an array sized by this count can be indexed by any field type code from 0 to 15.
#define FPDF_FORMFIELD_COUNT 16
#else
// Without XFA the count is 8, one past FPDF_FORMFIELD_SIGNATURE (7). The XFA codes 8 to 15 are
// still defined in this build but lie at or above the count, so any array sized by it needs a
// range check before it is indexed with a field type.
#define FPDF_FORMFIELD_COUNT 8
#endif

// Form type codes run from 0 to 3, and FORMTYPE_COUNT is one past the last, the same pattern as
// the field type count above.
#define FORMTYPE_NONE 0
#define FORMTYPE_ACRO_FORM 1
#define FORMTYPE_XFA_FULL 2
#define FORMTYPE_XFA_FOREGROUND 3
#define FORMTYPE_COUNT 4

// Document action codes run from 0x10 to 0x14, which is 16 to 20, so none of them equals a page
// action code below (0 or 1).
#define FPDFDOC_AACTION_WC 0x10
#define FPDFDOC_AACTION_WS 0x11
#define FPDFDOC_AACTION_DS 0x12
#define FPDFDOC_AACTION_WP 0x13
#define FPDFDOC_AACTION_DP 0x14

// Page action codes are only 0 and 1, kept well apart from the 0x10-based document codes above.
#define FPDFPAGE_AACTION_OPEN 0
#define FPDFPAGE_AACTION_CLOSE 1

// Cursor codes run from 0 to 5 with no gaps. No count macro is defined for them, so FXCT_HAND (5)
// is the highest value.
#define FXCT_ARROW 0
#define FXCT_NESW 1
#define FXCT_NWSE 2
#define FXCT_VBEAM 3
#define FXCT_HBEAM 4
#define FXCT_HAND 5

// Alert button codes run from 0 to 3. The default is an alias of OK, not a new value, so it equals
// 0 and cannot be told apart from an explicit OK.
#define JSPLATFORM_ALERT_BUTTON_OK 0
#define JSPLATFORM_ALERT_BUTTON_OKCANCEL 1
#define JSPLATFORM_ALERT_BUTTON_YESNO 2
#define JSPLATFORM_ALERT_BUTTON_YESNOCANCEL 3
#define JSPLATFORM_ALERT_BUTTON_DEFAULT JSPLATFORM_ALERT_BUTTON_OK

// Alert icon codes run from 0 to 4. As with the buttons, the default aliases ERROR and therefore
// also equals 0.
#define JSPLATFORM_ALERT_ICON_ERROR 0
#define JSPLATFORM_ALERT_ICON_WARNING 1
#define JSPLATFORM_ALERT_ICON_QUESTION 2
#define JSPLATFORM_ALERT_ICON_STATUS 3
#define JSPLATFORM_ALERT_ICON_ASTERISK 4
#define JSPLATFORM_ALERT_ICON_DEFAULT JSPLATFORM_ALERT_ICON_ERROR

// Alert return codes start at 1 rather than 0, so a result of 0 matches none of the four listed
// answers.
#define JSPLATFORM_ALERT_RETURN_OK 1
#define JSPLATFORM_ALERT_RETURN_CANCEL 2
#define JSPLATFORM_ALERT_RETURN_NO 3
#define JSPLATFORM_ALERT_RETURN_YES 4

// Beep codes run from 0 to 4. Unlike the two alert defaults, JSPLATFORM_BEEP_DEFAULT is a value of
// its own (4), not an alias of JSPLATFORM_BEEP_ERROR (0).
#define JSPLATFORM_BEEP_ERROR 0
#define JSPLATFORM_BEEP_WARNING 1
#define JSPLATFORM_BEEP_QUESTION 2
#define JSPLATFORM_BEEP_STATUS 3
#define JSPLATFORM_BEEP_DEFAULT 4

#ifdef __cplusplus
extern "C" {
#endif

// Eight unsigned short fields. FFI_GetLocalTime below returns this struct by value, so the whole
// struct is copied out as the result rather than written through a pointer.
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

// A table of function pointers followed by three data members. Each callback takes a pointer of
// this struct's own type as its first argument. Inserting or reordering members shifts the offset
// of every later member, which changes the layout seen by code built against the old order.
typedef struct _IPDF_JsPlatform {
  int version;
  int (*app_alert)(struct _IPDF_JsPlatform* pThis, FPDF_WIDESTRING Msg, FPDF_WIDESTRING Title,
                   int Type, int Icon);
  void (*app_beep)(struct _IPDF_JsPlatform* pThis, int nType);
  // The answer goes into an untyped buffer whose capacity is passed separately as length, so the
  // callback receives a size next to the pointer rather than a terminated string.
  int (*app_response)(struct _IPDF_JsPlatform* pThis, FPDF_WIDESTRING Question,
                      FPDF_WIDESTRING Title, FPDF_WIDESTRING Default, FPDF_WIDESTRING cLabel,
                      FPDF_BOOL bPassword, void* response, int length);
  // Uses the same pattern of an untyped buffer plus int length as app_response, and returns an
  // int.
  int (*Doc_getFilePath)(struct _IPDF_JsPlatform* pThis, void* filePath, int length);
  void (*Doc_mail)(struct _IPDF_JsPlatform* pThis, void* mailData, int length, FPDF_BOOL bUI,
                   FPDF_WIDESTRING To, FPDF_WIDESTRING Subject, FPDF_WIDESTRING CC,
                   FPDF_WIDESTRING BCC, FPDF_WIDESTRING Msg);
  // After pThis come two int page numbers, nStart and nEnd, and six separate FPDF_BOOL flags.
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

// The timer callback takes an int. FFI_SetTimer returns an int and FFI_KillTimer takes one, so
// timer identifiers are plain ints throughout.
typedef void (*TimerCallback)(int idEvent);

// clang-format misreads function-pointer members whose result is a typedef name.
// clang-format off
typedef struct _FPDF_FORMFILLINFO {
  // The callback table is passed by pointer to FPDFDOC_InitFormFillEnvironment. It holds function
  // pointers, a pointer to the JavaScript table and one FPDF_BOOL data member. As with
  // IPDF_JSPLATFORM, member order fixes the layout.
  int version;
  void (*Release)(struct _FPDF_FORMFILLINFO* pThis);
  void (*FFI_Invalidate)(struct _FPDF_FORMFILLINFO* pThis, FPDF_PAGE page, double left, double top,
                         double right, double bottom);
  void (*FFI_OutputSelectedRect)(struct _FPDF_FORMFILLINFO* pThis, FPDF_PAGE page, double left,
                                 double top, double right, double bottom);
  void (*FFI_SetCursor)(struct _FPDF_FORMFILLINFO* pThis, int nCursorType);
  int (*FFI_SetTimer)(struct _FPDF_FORMFILLINFO* pThis, int uElapse, TimerCallback lpTimerFunc);
  void (*FFI_KillTimer)(struct _FPDF_FORMFILLINFO* pThis, int nTimerID);
  // This is the only callback here that returns a struct by value, the FPDF_SYSTEMTIME declared
  // above.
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
  // Points to the IPDF_JSPLATFORM table. That table must be declared above because it is named
  // here by its typedef name.
  IPDF_JSPLATFORM* m_pJsPlatform;
  // This is a data member, not a callback, placed between function pointers. Its position still
  // counts toward the offset of every member after it.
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
  // FFI_OpenFile and FFI_DownloadFromURL return FPDF_FILEHANDLER pointers, and FFI_EmailTo and
  // FFI_UploadTo take them. Their types therefore allow a handler from one callback to be passed
  // to another.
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
  // The callback reports its result in two ways: the FPDF_BOOL return value and the FPDF_BSTR that
  // response points to.
  FPDF_BOOL (*FFI_PostRequestURL)(struct _FPDF_FORMFILLINFO* pThis, FPDF_WIDESTRING wsURL,
                                  FPDF_WIDESTRING wsData, FPDF_WIDESTRING wsContentType,
                                  FPDF_WIDESTRING wsEncode, FPDF_WIDESTRING wsHeader,
                                  FPDF_BSTR* response);
  FPDF_BOOL (*FFI_PutRequestURL)(struct _FPDF_FORMFILLINFO* pThis, FPDF_WIDESTRING wsURL,
                                 FPDF_WIDESTRING wsData, FPDF_WIDESTRING wsEncode);
  // Receives an annotation handle and an int page index, the same pair that FORM_GetFocusedAnnot
  // below reports through its out-parameters.
  void (*FFI_OnFocusChange)(struct _FPDF_FORMFILLINFO* pThis, FPDF_ANNOTATION annot,
                            int page_index);
  void (*FFI_DoURIActionWithKeyboardModifier)(struct _FPDF_FORMFILLINFO* pThis, FPDF_BYTESTRING uri,
                                              int modifiers);
} FPDF_FORMFILLINFO;
// clang-format on

FPDF_EXPORT FPDF_FORMHANDLE FPDF_CALLCONV
FPDFDOC_InitFormFillEnvironment(FPDF_DOCUMENT document, FPDF_FORMFILLINFO* formInfo);
// Takes the FPDF_FORMHANDLE that FPDFDOC_InitFormFillEnvironment returns. Every FORM_ function
// declared below also takes that handle type.
FPDF_EXPORT void FPDF_CALLCONV FPDFDOC_ExitFormFillEnvironment(FPDF_FORMHANDLE hHandle);
// The page load and close hooks take the page first and the handle second, the reverse of the
// event functions starting with FORM_OnMouseMove.
FPDF_EXPORT void FPDF_CALLCONV FORM_OnAfterLoadPage(FPDF_PAGE page, FPDF_FORMHANDLE hHandle);
FPDF_EXPORT void FPDF_CALLCONV FORM_OnBeforeClosePage(FPDF_PAGE page, FPDF_FORMHANDLE hHandle);
FPDF_EXPORT void FPDF_CALLCONV FORM_DoDocumentJSAction(FPDF_FORMHANDLE hHandle);
FPDF_EXPORT void FPDF_CALLCONV FORM_DoDocumentOpenAction(FPDF_FORMHANDLE hHandle);
// The action type is a plain int, so the types do not stop a page code (0 or 1) from being passed
// here instead of a document code from 0x10 to 0x14.
FPDF_EXPORT void FPDF_CALLCONV FORM_DoDocumentAAction(FPDF_FORMHANDLE hHandle, int aaType);
FPDF_EXPORT void FPDF_CALLCONV FORM_DoPageAAction(FPDF_PAGE page, FPDF_FORMHANDLE hHandle,
                                                  int aaType);
// Pointer events take page coordinates as two doubles. FORM_OnMouseWheel differs: it takes an
// FS_POINTF pointer plus integer deltas.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_OnMouseMove(FPDF_FORMHANDLE hHandle, FPDF_PAGE page,
                                                     int modifier, double page_x, double page_y);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_OnMouseWheel(FPDF_FORMHANDLE hHandle, FPDF_PAGE page,
                                                      int modifier, const FS_POINTF* page_coord,
                                                      int delta_x, int delta_y);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_OnFocus(FPDF_FORMHANDLE hHandle, FPDF_PAGE page,
                                                 int modifier, double page_x, double page_y);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_OnLButtonDown(FPDF_FORMHANDLE hHandle, FPDF_PAGE page,
                                                       int modifier, double page_x, double page_y);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_OnRButtonDown(FPDF_FORMHANDLE hHandle, FPDF_PAGE page,
                                                       int modifier, double page_x, double page_y);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_OnLButtonUp(FPDF_FORMHANDLE hHandle, FPDF_PAGE page,
                                                     int modifier, double page_x, double page_y);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_OnRButtonUp(FPDF_FORMHANDLE hHandle, FPDF_PAGE page,
                                                     int modifier, double page_x, double page_y);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_OnLButtonDoubleClick(FPDF_FORMHANDLE hHandle,
                                                              FPDF_PAGE page, int modifier,
                                                              double page_x, double page_y);
// Key events put the int key or character code before the modifier, the opposite order to the
// pointer events, where the modifier comes before the coordinates.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_OnKeyDown(FPDF_FORMHANDLE hHandle, FPDF_PAGE page,
                                                   int nKeyCode, int modifier);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_OnKeyUp(FPDF_FORMHANDLE hHandle, FPDF_PAGE page,
                                                 int nKeyCode, int modifier);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_OnChar(FPDF_FORMHANDLE hHandle, FPDF_PAGE page, int nChar,
                                                int modifier);
// Both text getters take an untyped buffer with its size in buflen and return an unsigned long.
FPDF_EXPORT unsigned long FPDF_CALLCONV FORM_GetFocusedText(FPDF_FORMHANDLE hHandle, FPDF_PAGE page,
                                                            void* buffer, unsigned long buflen);
FPDF_EXPORT unsigned long FPDF_CALLCONV FORM_GetSelectedText(FPDF_FORMHANDLE hHandle,
                                                             FPDF_PAGE page, void* buffer,
                                                             unsigned long buflen);
// The replacement text is passed as an FPDF_WIDESTRING with no separate length argument.
FPDF_EXPORT void FPDF_CALLCONV FORM_ReplaceSelection(FPDF_FORMHANDLE hHandle, FPDF_PAGE page,
                                                     FPDF_WIDESTRING wsText);
// The undo and redo queries and actions each take the page as well as the form handle.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_CanUndo(FPDF_FORMHANDLE hHandle, FPDF_PAGE page);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_CanRedo(FPDF_FORMHANDLE hHandle, FPDF_PAGE page);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_Undo(FPDF_FORMHANDLE hHandle, FPDF_PAGE page);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_Redo(FPDF_FORMHANDLE hHandle, FPDF_PAGE page);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_ForceToKillFocus(FPDF_FORMHANDLE hHandle);
// Reports through two out-parameters, page_index and annot, and also returns an FPDF_BOOL.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_GetFocusedAnnot(FPDF_FORMHANDLE handle, int* page_index,
                                                         FPDF_ANNOTATION* annot);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_SetFocusedAnnot(FPDF_FORMHANDLE handle,
                                                         FPDF_ANNOTATION annot);
FPDF_EXPORT int FPDF_CALLCONV FPDFPage_HasFormFieldAtPoint(FPDF_FORMHANDLE hHandle, FPDF_PAGE page,
                                                           double page_x, double page_y);
FPDF_EXPORT int FPDF_CALLCONV FPDFPage_FormFieldZOrderAtPoint(FPDF_FORMHANDLE hHandle,
                                                              FPDF_PAGE page, double page_x,
                                                              double page_y);
// color is an unsigned long, while the alpha setter below takes an unsigned char, which limits
// alpha to the range 0 to 255.
FPDF_EXPORT void FPDF_CALLCONV FPDF_SetFormFieldHighlightColor(FPDF_FORMHANDLE hHandle,
                                                               int fieldType, unsigned long color);
FPDF_EXPORT void FPDF_CALLCONV FPDF_SetFormFieldHighlightAlpha(FPDF_FORMHANDLE hHandle,
                                                               unsigned char alpha);
FPDF_EXPORT void FPDF_CALLCONV FPDF_RemoveFormFieldHighlight(FPDF_FORMHANDLE hHandle);
// Draws into a bitmap. The origin, size and rotate are all ints, followed by an int flags
// argument.
FPDF_EXPORT void FPDF_CALLCONV FPDF_FFLDraw(FPDF_FORMHANDLE hHandle, FPDF_BITMAP bitmap,
                                            FPDF_PAGE page, int start_x, int start_y, int size_x,
                                            int size_y, int rotate, int flags);
// Takes the document rather than a form handle, as FPDF_LoadXFA below also does, so neither call
// needs a form environment to exist.
FPDF_EXPORT int FPDF_CALLCONV FPDF_GetFormType(FPDF_DOCUMENT document);
// Selects or clears an item by integer index using an FPDF_BOOL. The query below takes the same
// page and index.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_SetIndexSelected(FPDF_FORMHANDLE hHandle, FPDF_PAGE page,
                                                          int index, FPDF_BOOL selected);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_IsIndexSelected(FPDF_FORMHANDLE hHandle, FPDF_PAGE page,
                                                         int index);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDF_LoadXFA(FPDF_DOCUMENT document);

// Takes exactly the same arguments as FORM_ReplaceSelection above.
FPDF_EXPORT void FPDF_CALLCONV FORM_ReplaceAndKeepSelection(FPDF_FORMHANDLE hHandle, FPDF_PAGE page,
                                                            FPDF_WIDESTRING wsText);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FORM_SelectAllText(FPDF_FORMHANDLE hHandle, FPDF_PAGE page);

#ifdef __cplusplus
}
#endif

#endif // PUBLIC_FPDF_FORMFILL_H_
