// The engine's fpdf_javascript.h: document JavaScript.
// Held under the engine header's own include guard, so that whichever of the
// two an application includes first declares it (see Api.hpp).
#ifndef PUBLIC_FPDF_JAVASCRIPT_H_
#define PUBLIC_FPDF_JAVASCRIPT_H_

#include <Velmont/FireMonkey/PDFium/Api/fpdfview.hpp>

extern "C" {

// Exported by the engine but not published by the unit: declared all the same,
// as the engine's header would have been, for applications that call them.
int FPDFDoc_GetJavaScriptActionCount(FPDF_DOCUMENT document);
FPDF_JAVASCRIPT_ACTION FPDFDoc_GetJavaScriptAction(FPDF_DOCUMENT document, int index);
void FPDFDoc_CloseJavaScriptAction(FPDF_JAVASCRIPT_ACTION javascript);
unsigned long FPDFJavaScriptAction_GetName(FPDF_JAVASCRIPT_ACTION javascript, FPDF_WCHAR* buffer,
                                           unsigned long buflen);
unsigned long FPDFJavaScriptAction_GetScript(FPDF_JAVASCRIPT_ACTION javascript, FPDF_WCHAR* buffer,
                                             unsigned long buflen);

} // extern "C"

#endif // PUBLIC_FPDF_JAVASCRIPT_H_
