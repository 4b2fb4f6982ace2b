/*
 * Walks a page's objects by index, asking each its type, to count images and find an image's
 * object index; also reads object bounds.
 */
#include "page/PageObjects.hpp"

#include "engine/Checks.hpp"

namespace Velmont::FireMonkey::PDFium::Detail {

int32_t CountImages(FPDF_PAGE Page) {
  const int Count = FPDFPage_CountObjects(Page);
  int32_t Images = 0;
  for (int Index = 0; Index < Count; ++Index)
    if (FPDFPageObj_GetType(FPDFPage_GetObject(Page, Index)) == FPDF_PAGEOBJ_IMAGE)
      ++Images;
  return Images;
}

int32_t ImageObjectIndex(FPDF_PAGE Page, int32_t ImageIndex) {
  if (ImageIndex < 0)
    return -1;
  const int Count = FPDFPage_CountObjects(Page);
  for (int Index = 0; Index < Count; ++Index) {
    if (FPDFPageObj_GetType(FPDFPage_GetObject(Page, Index)) != FPDF_PAGEOBJ_IMAGE)
      continue;
    // Counts down past earlier images: for ImageIndex 2 and objects text, image, image, image, it
    // returns object index 3.
    if (ImageIndex == 0)
      return Index;
    --ImageIndex;
  }
  return -1;
}

TPdfRectangle ObjectBounds(FPDF_PAGEOBJECT Object) {
  float Left = 0, Bottom = 0, Right = 0, Top = 0;
  if (!FPDFPageObj_GetBounds(Object, &Left, &Bottom, &Right, &Top))
    RaiseError(u"Cannot retrieve data");
  // The engine answers left, bottom, right, top; the rectangle takes left, top, right, bottom.
  return {Left, Top, Right, Bottom};
}

} // namespace Velmont::FireMonkey::PDFium::Detail
