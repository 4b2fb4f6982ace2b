// Stand-in for the engine's public fpdf_transformpage.h, which is not installed here, for
// the tests that include it together with the unit's header: the engine's
// include guard and includes, and its definitions as the engine writes them.
#ifndef PUBLIC_FPDF_TRANSFORMPAGE_H_
#define PUBLIC_FPDF_TRANSFORMPAGE_H_

#include "fpdfview.h"

#ifdef __cplusplus
extern "C" {
#endif

// The box setters take left, bottom, right, top, which is not FS_RECTF's field order of left, top,
// right, bottom.
FPDF_EXPORT void FPDF_CALLCONV FPDFPage_SetMediaBox(FPDF_PAGE page, float left, float bottom,
                                                    float right, float top);
FPDF_EXPORT void FPDF_CALLCONV FPDFPage_SetCropBox(FPDF_PAGE page, float left, float bottom,
                                                   float right, float top);
FPDF_EXPORT void FPDF_CALLCONV FPDFPage_SetBleedBox(FPDF_PAGE page, float left, float bottom,
                                                    float right, float top);
FPDF_EXPORT void FPDF_CALLCONV FPDFPage_SetTrimBox(FPDF_PAGE page, float left, float bottom,
                                                   float right, float top);
FPDF_EXPORT void FPDF_CALLCONV FPDFPage_SetArtBox(FPDF_PAGE page, float left, float bottom,
                                                  float right, float top);
// The getters write the same four edges through pointers, in the setters' order, and return
// FPDF_BOOL.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPage_GetMediaBox(FPDF_PAGE page, float* left, float* bottom,
                                                         float* right, float* top);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPage_GetCropBox(FPDF_PAGE page, float* left, float* bottom,
                                                        float* right, float* top);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPage_GetBleedBox(FPDF_PAGE page, float* left, float* bottom,
                                                         float* right, float* top);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPage_GetTrimBox(FPDF_PAGE page, float* left, float* bottom,
                                                        float* right, float* top);
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPage_GetArtBox(FPDF_PAGE page, float* left, float* bottom,
                                                       float* right, float* top);
// The matrix and the clip rectangle are both passed as const pointers to the records whose layouts
// RecordLayoutTest fixes.
FPDF_EXPORT FPDF_BOOL FPDF_CALLCONV FPDFPage_TransFormWithClip(FPDF_PAGE page,
                                                               const FS_MATRIX* matrix,
                                                               const FS_RECTF* clipRect);
// The six doubles a to f take the places of FS_MATRIX's fields a to f.
FPDF_EXPORT void FPDF_CALLCONV FPDFPageObj_TransformClipPath(FPDF_PAGEOBJECT page_object, double a,
                                                             double b, double c, double d, double e,
                                                             double f);
// A clip path holds several paths, and each path holds segments; FPDFClipPath_GetPathSegment needs
// both a path_index and a segment_index, each below its count.
FPDF_EXPORT FPDF_CLIPPATH FPDF_CALLCONV FPDFPageObj_GetClipPath(FPDF_PAGEOBJECT page_object);
FPDF_EXPORT int FPDF_CALLCONV FPDFClipPath_CountPaths(FPDF_CLIPPATH clip_path);
FPDF_EXPORT int FPDF_CALLCONV FPDFClipPath_CountPathSegments(FPDF_CLIPPATH clip_path,
                                                             int path_index);
FPDF_EXPORT FPDF_PATHSEGMENT FPDF_CALLCONV FPDFClipPath_GetPathSegment(FPDF_CLIPPATH clip_path,
                                                                       int path_index,
                                                                       int segment_index);
// A clip path built from a rectangle's edges, given in the box setters' order; it is released with
// FPDF_DestroyClipPath and added to a page with FPDFPage_InsertClipPath.
FPDF_EXPORT FPDF_CLIPPATH FPDF_CALLCONV FPDF_CreateClipPath(float left, float bottom, float right,
                                                            float top);
FPDF_EXPORT void FPDF_CALLCONV FPDF_DestroyClipPath(FPDF_CLIPPATH clipPath);
FPDF_EXPORT void FPDF_CALLCONV FPDFPage_InsertClipPath(FPDF_PAGE page, FPDF_CLIPPATH clipPath);

#ifdef __cplusplus
}
#endif

#endif // PUBLIC_FPDF_TRANSFORMPAGE_H_
