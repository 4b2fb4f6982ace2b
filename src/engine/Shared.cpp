#include "engine/Shared.hpp"

#include <Velmont/FireMonkey/PDFium/Engine.hpp>

#include "engine/Checks.hpp"

namespace Velmont::FireMonkey::PDFium::Detail {

void LoadTextPage(FPDF_PAGE Page, FPDF_TEXTPAGE& TextPage) {
  if (TextPage)
    return;
  TextPage = FPDFText_LoadPage(Page);
  if (!TextPage)
    RaiseError(u"Cannot open text page");
}

FPDF_SCHHANDLE StartSearch(FPDF_TEXTPAGE TextPage, const Fmx::UnicodeString& Text,
                           TSearchOptions Options, int32_t StartIndex, bool& Empty) {
  // c_str() is zero-terminated even for an empty text: never nil.
  FPDF_SCHHANDLE Search =
      FPDFText_FindStart(TextPage, reinterpret_cast<FPDF_WIDESTRING>(Text.c_str()),
                         static_cast<unsigned long>(EncodeSearchOptions(Options)), StartIndex);
  if (!Search)
    RaiseError(u"Cannot start find");
  // The engine reads the text up to its first zero.
  Empty = Text.c_str()[0] == u'\0';
  return Search;
}

} // namespace Velmont::FireMonkey::PDFium::Detail
