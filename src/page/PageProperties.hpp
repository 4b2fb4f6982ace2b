// An engine page's own properties and content stream, for both components.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>
#include <Velmont/FireMonkey/PDFium/Types.hpp>

namespace Velmont::FireMonkey::PDFium::Detail {

// Raises "Cannot retrieve page bounds".
TPdfRectangle PageBounds(FPDF_PAGE Page);
// The page's own rotation; ro0 for no page, whose rotation the engine
// answers with a code that names no rotation.
TRotation PageRotation(FPDF_PAGE Page);
// Writes the page's content stream; raises "Cannot create page content".
void GeneratePageContent(FPDF_PAGE Page);

} // namespace Velmont::FireMonkey::PDFium::Detail
