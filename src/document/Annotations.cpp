// Annotations of a page: listing, reading, writing, creating and deleting.
// The free functions work on any engine page so that the view can offer the
// same operations on its own page.
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include "api/EngineObjects.hpp"
#include "engine/Checks.hpp"
#include "engine/EngineText.hpp"
#include "engine/Shared.hpp"

#include <string>

namespace Velmont::FireMonkey::PDFium {

namespace {

// With 3 annotations, indexes 0 to 2 pass, and both 3 and −1 raise.
void CheckAnnotationIndex(FPDF_PAGE Page, int32_t Index) {
  // The count is only asked for an index that could be valid.
  if (Index < 0 || Index >= FPDFPage_GetAnnotCount(Page))
    Detail::RaiseError(u"Incorrect index");
}

// The returned handle closes the annotation on every way out of the caller, a raised error
// included.
Detail::TAnnotationObject OpenAnnotation(FPDF_PAGE Page, int32_t Index) {
  Detail::TAnnotationObject Annotation(FPDFPage_GetAnnot(Page, Index));
  if (!Annotation)
    Detail::RaiseError(u"Cannot retrieve annotation");
  return Annotation;
}

// Packs the four channels as A, R, G, B, each masked to one byte, so R 255, G 128, B 0, A 255
// gives 0xFFFF8000. On failure, Color keeps its value.
bool ReadColor(FPDF_ANNOTATION Annotation, FPDFANNOT_COLORTYPE Type, Fmx::TAlphaColor& Color) {
  unsigned int R = 0, G = 0, B = 0, A = 0;
  if (!FPDFAnnot_GetColor(Annotation, Type, &R, &G, &B, &A))
    return false;
  Color = (A & 0xFF) << 24 | (R & 0xFF) << 16 | (G & 0xFF) << 8 | (B & 0xFF);
  return true;
}

bool WriteColor(FPDF_ANNOTATION Annotation, FPDFANNOT_COLORTYPE Type, Fmx::TAlphaColor Color) {
  Detail::TColorComponents C = Detail::ColorComponents(Color);
  return FPDFAnnot_SetColor(Annotation, Type, C.R, C.G, C.B, C.A);
}

// ReadEngineUtf16 supplies the buffer and length, and the lambda only forwards them to the
// engine's reader for Key.
Fmx::UnicodeString ReadText(FPDF_ANNOTATION Annotation, const char* Key) {
  return Detail::ReadEngineUtf16([&](void* Buffer, unsigned long Length) {
    return FPDFAnnot_GetStringValue(Annotation, Key, static_cast<FPDF_WCHAR*>(Buffer), Length);
  });
}

bool WriteText(FPDF_ANNOTATION Annotation, const char* Key, const Fmx::UnicodeString& Text) {
  // The framework string's UTF-16 characters go to the engine without conversion, and Text must
  // outlive the call.
  return FPDFAnnot_SetStringValue(Annotation, Key, reinterpret_cast<FPDF_WIDESTRING>(Text.c_str()));
}

// Points 0 to 3 become corners 1 to 4, narrowed from double to float; FromQuad is the reverse.
FS_QUADPOINTSF ToQuad(const TQuadrilateralPoint& Points) {
  FS_QUADPOINTSF Quad{};
  Quad.x1 = static_cast<float>(Points[0].X);
  Quad.y1 = static_cast<float>(Points[0].Y);
  Quad.x2 = static_cast<float>(Points[1].X);
  Quad.y2 = static_cast<float>(Points[1].Y);
  Quad.x3 = static_cast<float>(Points[2].X);
  Quad.y3 = static_cast<float>(Points[2].Y);
  Quad.x4 = static_cast<float>(Points[3].X);
  Quad.y4 = static_cast<float>(Points[3].Y);
  return Quad;
}

TQuadrilateralPoint FromQuad(const FS_QUADPOINTSF& Quad) {
  return {TPdfPoint{Quad.x1, Quad.y1}, TPdfPoint{Quad.x2, Quad.y2}, TPdfPoint{Quad.x3, Quad.y3},
          TPdfPoint{Quad.x4, Quad.y4}};
}

} // namespace

// The index is checked before anything is opened, and the handle closes on every exit, including
// when GetRect raises.
TPdfAnnotation GetAnnotation(FPDF_PAGE Page, int32_t Index) {
  CheckAnnotationIndex(Page, Index);
  Detail::TAnnotationObject Handle = OpenAnnotation(Page, Index);
  FPDF_ANNOTATION Annotation = Handle.get();

  TPdfAnnotation Result;
  Result.Subtype = DecodeAnnotationSubtype(FPDFAnnot_GetSubtype(Annotation));
  Result.Flags = DecodeAnnotationFlags(FPDFAnnot_GetFlags(Annotation));
  // A missing color is not an error: the Has flags record whether each color was read, and on
  // false the color fields stay as Result holds them.
  Result.HasColor = ReadColor(Annotation, FPDFANNOT_COLORTYPE_Color, Result.Color);
  Result.HasInteriorColor =
      ReadColor(Annotation, FPDFANNOT_COLORTYPE_InteriorColor, Result.InteriorColor);

  // Only the first quadrilateral is read, even when the annotation has several.
  FS_QUADPOINTSF Quad{};
  if (FPDFAnnot_HasAttachmentPoints(Annotation) &&
      FPDFAnnot_GetAttachmentPoints(Annotation, 0, &Quad)) {
    Result.HasAttachmentPoints = true;
    Result.AttachmentPoints = FromQuad(Quad);
  }

  FS_RECTF Rect{};
  // Unlike the colors and quadrilateral, the rectangle is required, so a failure raises and no
  // partial result is returned.
  if (!FPDFAnnot_GetRect(Annotation, &Rect))
    Detail::RaiseError(u"Cannot retrieve rectangle");
  Result.Rectangle = {Rect.left, Rect.top, Rect.right, Rect.bottom};

  Result.ContentsText = ReadText(Annotation, FPDFANNOT_TEXTTYPE_Contents);
  Result.AuthorText = ReadText(Annotation, FPDFANNOT_TEXTTYPE_Author);
  return Result;
}

// Writes flags, colors, quadrilateral, rectangle and texts in that order, and raises at the first
// failing step; earlier steps stay written. Colors and quadrilateral are written only when their
// Has flag is set, while both texts are always written, so an empty text replaces the stored one.
void SetAnnotationData(FPDF_ANNOTATION Annotation, const TPdfAnnotation& Data) {
  if (!FPDFAnnot_SetFlags(Annotation, EncodeAnnotationFlags(Data.Flags)))
    Detail::RaiseError(u"Cannot set flags");
  if (Data.HasColor && !WriteColor(Annotation, FPDFANNOT_COLORTYPE_Color, Data.Color))
    Detail::RaiseError(u"Cannot set color");
  if (Data.HasInteriorColor &&
      !WriteColor(Annotation, FPDFANNOT_COLORTYPE_InteriorColor, Data.InteriorColor))
    Detail::RaiseError(u"Cannot set interior color");
  if (Data.HasAttachmentPoints) {
    // The engine only replaces a quadrilateral that exists; a new annotation
    // has none yet, so its first one is appended.
    const FS_QUADPOINTSF Quad = ToQuad(Data.AttachmentPoints);
    const bool Written = FPDFAnnot_CountAttachmentPoints(Annotation) > 0
                             ? FPDFAnnot_SetAttachmentPoints(Annotation, 0, &Quad)
                             : FPDFAnnot_AppendAttachmentPoints(Annotation, &Quad);
    if (!Written)
      Detail::RaiseError(u"Cannot set attachment points");
  }
  // The rectangle is narrowed from double to the engine's float.
  const FS_RECTF Rect{
      static_cast<float>(Data.Rectangle.Left), static_cast<float>(Data.Rectangle.Top),
      static_cast<float>(Data.Rectangle.Right), static_cast<float>(Data.Rectangle.Bottom)};
  if (!FPDFAnnot_SetRect(Annotation, &Rect))
    Detail::RaiseError(u"Cannot set rectangle");
  if (!WriteText(Annotation, FPDFANNOT_TEXTTYPE_Contents, Data.ContentsText))
    Detail::RaiseError(u"Cannot set contents text");
  if (!WriteText(Annotation, FPDFANNOT_TEXTTYPE_Author, Data.AuthorText))
    Detail::RaiseError(u"Cannot set author text");
}

// A subtype cannot be changed here: Data must name the annotation's current subtype, otherwise
// nothing is written.
void SetAnnotation(FPDF_PAGE Page, int32_t Index, const TPdfAnnotation& Data) {
  CheckAnnotationIndex(Page, Index);
  Detail::TAnnotationObject Annotation = OpenAnnotation(Page, Index);
  if (DecodeAnnotationSubtype(FPDFAnnot_GetSubtype(Annotation.get())) != Data.Subtype)
    Detail::RaiseError(u"Incorrect annotation subtype");
  SetAnnotationData(Annotation.get(), Data);
}

// An unsupported subtype raises before anything is created, so the page stays unchanged.
void CreateAnnotation(FPDF_PAGE Page, const TPdfAnnotation& Data) {
  const int32_t Subtype = EncodeAnnotationSubtype(Data.Subtype);
  if (!FPDFAnnot_IsSupportedSubtype(Subtype))
    Detail::RaiseError(u"Unsupported annotation subtype");
  // The handle releases only this reference, so the created annotation stays on the page.
  Detail::TAnnotationObject Annotation(FPDFPage_CreateAnnot(Page, Subtype));
  if (!Annotation)
    Detail::RaiseError(u"Cannot create annotation");
  SetAnnotationData(Annotation.get(), Data);
}

// After removal, later annotations move down one index.
void DeleteAnnotation(FPDF_PAGE Page, int32_t Index) {
  CheckAnnotationIndex(Page, Index);
  if (!FPDFPage_RemoveAnnot(Page, Index))
    Detail::RaiseError(u"Cannot delete annotation");
}

// Counts annotations of every subtype.
int32_t TFPdf::GetAnnotationCount() {
  CheckPageActive();
  return FPDFPage_GetAnnotCount(FPage);
}

TPdfAnnotation TFPdf::GetAnnotation(int32_t Index) {
  CheckPageActive();
  return PDFium::GetAnnotation(FPage, Index);
}

// An edit may add, move or remove a link: the cached links are read again.
void TFPdf::SetAnnotation(int32_t Index, const TPdfAnnotation& Value) {
  CheckPageActive();
  // The cache is cleared before the edit, so it is read again even when the edit raises part way.
  FLinkAnnotations.clear();
  PDFium::SetAnnotation(FPage, Index, Value);
}

void TFPdf::CreateAnnotation(const TPdfAnnotation& Data) {
  CheckPageActive();
  FLinkAnnotations.clear();
  PDFium::CreateAnnotation(FPage, Data);
}

void TFPdf::DeleteAnnotation(int32_t Index) {
  CheckPageActive();
  FLinkAnnotations.clear();
  PDFium::DeleteAnnotation(FPage, Index);
}

} // namespace Velmont::FireMonkey::PDFium
