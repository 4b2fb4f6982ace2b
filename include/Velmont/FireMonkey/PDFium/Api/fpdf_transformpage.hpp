// The engine's fpdf_transformpage.h: page boxes and clip paths.
// Held under the engine header's own include guard, so that whichever of the
// two an application includes first declares it (see Api.hpp).
#ifndef PUBLIC_FPDF_TRANSFORMPAGE_H_
#define PUBLIC_FPDF_TRANSFORMPAGE_H_

#include <Velmont/FireMonkey/PDFium/Api/fpdfview.hpp>

extern "C" {

// Each of the five setters takes a box in points, in the order left, bottom, right, top, and
// writes that box into the page. FS_RECTF stores its fields as left, top, right, bottom, so copy
// the fields by name, not by position.
void FPDFPage_SetMediaBox(FPDF_PAGE page, float left, float bottom, float right, float top);
void FPDFPage_SetCropBox(FPDF_PAGE page, float left, float bottom, float right, float top);
void FPDFPage_SetBleedBox(FPDF_PAGE page, float left, float bottom, float right, float top);
void FPDFPage_SetTrimBox(FPDF_PAGE page, float left, float bottom, float right, float top);
void FPDFPage_SetArtBox(FPDF_PAGE page, float left, float bottom, float right, float top);
// The getters fill the same four values in the same order as the setters, and return false when
// the page has no such box.
FPDF_BOOL FPDFPage_GetMediaBox(FPDF_PAGE page, float* left, float* bottom, float* right,
                               float* top);
FPDF_BOOL FPDFPage_GetCropBox(FPDF_PAGE page, float* left, float* bottom, float* right, float* top);
FPDF_BOOL FPDFPage_GetBleedBox(FPDF_PAGE page, float* left, float* bottom, float* right,
                               float* top);
FPDF_BOOL FPDFPage_GetTrimBox(FPDF_PAGE page, float* left, float* bottom, float* right, float* top);
FPDF_BOOL FPDFPage_GetArtBox(FPDF_PAGE page, float* left, float* bottom, float* right, float* top);
// The matrix and the clip rectangle are applied to the page's contents; false means the engine did
// not transform the page.
FPDF_BOOL FPDFPage_TransFormWithClip(FPDF_PAGE page, const FS_MATRIX* matrix,
                                     const FS_RECTF* clipRect);
// The six numbers are an affine matrix, laid out as FS_MATRIX is. For example, a = d = 1, b = c =
// 0, e = 10, f = 0 moves the clip path 10 points to the right.
void FPDFPageObj_TransformClipPath(FPDF_PAGEOBJECT page_object, double a, double b, double c,
                                   double d, double e, double f);
// The clip path belongs to the page object, so it is not passed to FPDF_DestroyClipPath; paths and
// segments are counted from 0.
FPDF_CLIPPATH FPDFPageObj_GetClipPath(FPDF_PAGEOBJECT page_object);
int FPDFClipPath_CountPaths(FPDF_CLIPPATH clip_path);
int FPDFClipPath_CountPathSegments(FPDF_CLIPPATH clip_path, int path_index);
FPDF_PATHSEGMENT FPDFClipPath_GetPathSegment(FPDF_CLIPPATH clip_path, int path_index,
                                             int segment_index);
// A rectangular clip path owned by the caller, who frees it with FPDF_DestroyClipPath once it has
// been inserted into a page.
FPDF_CLIPPATH FPDF_CreateClipPath(float left, float bottom, float right, float top);
void FPDF_DestroyClipPath(FPDF_CLIPPATH clipPath);
void FPDFPage_InsertClipPath(FPDF_PAGE page, FPDF_CLIPPATH clipPath);

} // extern "C"

#endif // PUBLIC_FPDF_TRANSFORMPAGE_H_
