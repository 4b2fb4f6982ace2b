#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include "api/EngineSymbols.hpp"

namespace Velmont::FireMonkey::PDFium {

FPDF_BOOL FPDF_XFA() {
  static const auto Engine = Detail::FindEngineFunction<decltype(&FPDF_XFA)>("FPDF_XFA");
  if (Engine)
    return Engine();
  // Only builds with XFA export the byte-string helpers its callbacks use.
  static const bool HasXfa = Detail::FindEngineSymbol("FPDF_BStr_Init") != nullptr;
  return HasXfa ? 1 : 0;
}

} // namespace Velmont::FireMonkey::PDFium
