// The engine's fpdf_progressive.h: progressive rendering.
// Held under the engine header's own include guard, so that whichever of the
// two an application includes first declares it (see Api.hpp).
#ifndef PUBLIC_FPDF_PROGRESSIVE_H_
#define PUBLIC_FPDF_PROGRESSIVE_H_

#include <Velmont/FireMonkey/PDFium/Api/fpdfview.hpp>

// Progressive rendering states.
#define FPDF_RENDER_READY 0
#define FPDF_RENDER_TOBECONTINUED 1
#define FPDF_RENDER_DONE 2
#define FPDF_RENDER_FAILED 3

extern "C" {

typedef struct _IFSDK_PAUSE {
  int version;
  FPDF_BOOL (*NeedToPauseNow)(struct _IFSDK_PAUSE* pThis);
  void* user;
} IFSDK_PAUSE;

int FPDF_RenderPageBitmapWithColorScheme_Start(FPDF_BITMAP bitmap, FPDF_PAGE page, int start_x,
                                               int start_y, int size_x, int size_y, int rotate,
                                               int flags, const FPDF_COLORSCHEME* color_scheme,
                                               IFSDK_PAUSE* pause);
int FPDF_RenderPageBitmap_Start(FPDF_BITMAP bitmap, FPDF_PAGE page, int start_x, int start_y,
                                int size_x, int size_y, int rotate, int flags, IFSDK_PAUSE* pause);
int FPDF_RenderPage_Continue(FPDF_PAGE page, IFSDK_PAUSE* pause);
void FPDF_RenderPage_Close(FPDF_PAGE page);

} // extern "C"

#endif // PUBLIC_FPDF_PROGRESSIVE_H_
