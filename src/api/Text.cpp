/*
 * Provides fallbacks for two text-page queries that some engine builds lack. Each looks up its
 * export once and keeps it in a function static. When the export is missing, it answers through
 * another export or a neutral value.
 */
#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include "api/EngineExtras.hpp"
#include "api/EngineSymbols.hpp"

namespace Velmont::FireMonkey::PDFium {

int FPDFText_GetTextRenderMode(FPDF_TEXTPAGE text_page, int index) {
  static const auto Engine = Detail::FindEngineFunction<decltype(&FPDFText_GetTextRenderMode)>(
      "FPDFText_GetTextRenderMode");
  if (Engine)
    return Engine(text_page, index);
  // Newer builds keep the mode on the text object only.
  static const auto GetTextObject =
      Detail::FindEngineFunction<Detail::FPDFText_GetTextObjectFunction>("FPDFText_GetTextObject");
  if (!GetTextObject)
    return FPDF_TEXTRENDERMODE_UNKNOWN;
  // The character's text object is found by its index on the text page, and the mode is read from
  // that object.
  return FPDFTextObj_GetTextRenderMode(GetTextObject(text_page, index));
}

unsigned int FPDFText_GetCharcode(FPDF_TEXTPAGE text_page, int index) {
  // Builds that have it spell it either way.
  static const auto Engine = [] {
    // The lower-case spelling is tried first, and the other is looked up only if it is missing.
    const auto Lower = Detail::FindEngineFunction<TFPDFText_GetCharcode>("FPDFText_GetCharcode");
    return Lower ? Lower
                 : Detail::FindEngineFunction<TFPDFText_GetCharcode>("FPDFText_GetCharCode");
  }();
  // When neither spelling is exported, every character code reads as 0.
  return Engine ? Engine(text_page, index) : 0;
}

} // namespace Velmont::FireMonkey::PDFium
