#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include "api/EngineExtras.hpp"
#include "api/EngineSymbols.hpp"

namespace Velmont::FireMonkey::PDFium {

unsigned long FPDFFont_GetFontName(FPDF_FONT font, char* buffer, unsigned long length) {
  static const auto Engine =
      Detail::FindEngineFunction<decltype(&FPDFFont_GetFontName)>("FPDFFont_GetFontName");
  if (Engine)
    return Engine(font, buffer, length);
  // Newer builds renamed it; the arguments and the result mean the same.
  static const auto BaseFontName =
      Detail::FindEngineFunction<Detail::FPDFFont_GetBaseFontNameFunction>(
          "FPDFFont_GetBaseFontName");
  return BaseFontName ? BaseFontName(font, buffer, length) : 0;
}

} // namespace Velmont::FireMonkey::PDFium
