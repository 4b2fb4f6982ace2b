// Engine objects made for one call: each lives in a std::unique_ptr that
// releases it with its kind's function, so every path out of the call, an
// exception included, lets it go.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include <memory>
#include <type_traits>

namespace Velmont::FireMonkey::PDFium::Detail {

template <auto Release> struct TEngineRelease {
  template <typename T> void operator()(T* Handle) const noexcept { Release(Handle); }
};

template <typename Handle, auto Release>
using TEngineObject = std::unique_ptr<std::remove_pointer_t<Handle>, TEngineRelease<Release>>;

using TBitmapObject = TEngineObject<FPDF_BITMAP, &FPDFBitmap_Destroy>;
using TDocumentObject = TEngineObject<FPDF_DOCUMENT, &FPDF_CloseDocument>;
using TPageObject = TEngineObject<FPDF_PAGE, &FPDF_ClosePage>;
using TTextPageObject = TEngineObject<FPDF_TEXTPAGE, &FPDFText_ClosePage>;
using TSearchObject = TEngineObject<FPDF_SCHHANDLE, &FPDFText_FindClose>;
using TWebLinksObject = TEngineObject<FPDF_PAGELINK, &FPDFLink_CloseWebLinks>;
using TAnnotationObject = TEngineObject<FPDF_ANNOTATION, &FPDFPage_CloseAnnot>;
using TPageObjectObject = TEngineObject<FPDF_PAGEOBJECT, &FPDFPageObj_Destroy>;
using TFontObject = TEngineObject<FPDF_FONT, &FPDFFont_Close>;

} // namespace Velmont::FireMonkey::PDFium::Detail
