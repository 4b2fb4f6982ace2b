// The engine's fpdf_ext.h: unsupported-feature reports, time hooks and the page mode.
// Held under the engine header's own include guard, so that whichever of the
// two an application includes first declares it (see Api.hpp).
#ifndef PUBLIC_FPDF_EXT_H_
#define PUBLIC_FPDF_EXT_H_

#include <ctime>

#include <Velmont/FireMonkey/PDFium/Api/fpdfview.hpp>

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

extern "C" {

typedef struct _UNSUPPORT_INFO {
  int version;
  void (*FSDK_UnSupport_Handler)(struct _UNSUPPORT_INFO* pThis, int nType);
} UNSUPPORT_INFO;

FPDF_BOOL FSDK_SetUnSpObjProcessHandler(UNSUPPORT_INFO* unsp_info);
void FSDK_SetTimeFunction(time_t (*func)());
void FSDK_SetLocaltimeFunction(struct tm* (*func)(const time_t*));
int FPDFDoc_GetPageMode(FPDF_DOCUMENT document);

} // extern "C"

#endif // PUBLIC_FPDF_EXT_H_
