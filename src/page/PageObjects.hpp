// The objects of an engine page, for both components.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>
#include <Velmont/FireMonkey/PDFium/Types.hpp>

#include <cstdint>

namespace Velmont::FireMonkey::PDFium::Detail {

// Image objects of the page, in page order, asking every object's type.
int32_t CountImages(FPDF_PAGE Page);
// The object index of image ImageIndex, or -1.
int32_t ImageObjectIndex(FPDF_PAGE Page, int32_t ImageIndex);
// Raises "Cannot retrieve data".
TPdfRectangle ObjectBounds(FPDF_PAGEOBJECT Object);

} // namespace Velmont::FireMonkey::PDFium::Detail
