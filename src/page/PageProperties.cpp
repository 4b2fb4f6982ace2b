/*
 * Reads a page's bounding box and rotation and regenerates its content stream, raising when the
 * engine fails.
 */
#include "page/PageProperties.hpp"

#include <Velmont/FireMonkey/PDFium/Engine.hpp>

#include "engine/Checks.hpp"

namespace Velmont::FireMonkey::PDFium::Detail {

TPdfRectangle PageBounds(FPDF_PAGE Page) {
  FS_RECTF Rect{};
  if (!FPDF_GetPageBoundingBox(Page, &Rect))
    RaiseError(u"Cannot retrieve page bounds");
  return {Rect.left, Rect.top, Rect.right, Rect.bottom};
}

TRotation PageRotation(FPDF_PAGE Page) {
  const int Rotation = Page ? FPDFPage_GetRotation(Page) : -1;
  // Only codes from ro0 to ro270 become a rotation; -1 for no page, or any other code, gives ro0.
  return Rotation >= ro0 && Rotation <= ro270 ? static_cast<TRotation>(Rotation) : ro0;
}

void GeneratePageContent(FPDF_PAGE Page) {
  Check(FPDFPage_GenerateContent(Page) != 0, u"Cannot create page content");
}

} // namespace Velmont::FireMonkey::PDFium::Detail
