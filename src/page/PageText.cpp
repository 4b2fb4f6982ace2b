/*
 * Wraps the engine's text-page calls and turns their failures into raised errors. Handles opened
 * or started here go back to the caller, which closes them.
 */
#include "page/PageText.hpp"

#include <Velmont/FireMonkey/PDFium/Engine.hpp>

#include "engine/Checks.hpp"

#include <algorithm>
#include <limits>

namespace Velmont::FireMonkey::PDFium::Detail {

void LoadTextPage(FPDF_PAGE Page, FPDF_TEXTPAGE& TextPage) {
  // A handle already set is kept, so repeated calls open the text page only once.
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

int32_t SearchStep(FPDF_SCHHANDLE Find, bool Empty, bool Forward) {
  if (Empty || !(Forward ? FPDFText_FindNext(Find) : FPDFText_FindPrev(Find)))
    return -1;
  return FPDFText_GetSchResultIndex(Find);
}

Fmx::UnicodeString BoundedText(FPDF_TEXTPAGE TextPage, double Left, double Top, double Right,
                               double Bottom) {
  Fmx::UnicodeString Result;
  // A first call with no buffer only counts the characters; zero or less leaves the result empty.
  const int Length = FPDFText_GetBoundedText(TextPage, Left, Top, Right, Bottom, nullptr, 0);
  if (Length >= 1) {
    Result.resize(static_cast<size_t>(Length));
    FPDFText_GetBoundedText(TextPage, Left, Top, Right, Bottom,
                            reinterpret_cast<unsigned short*>(Result.data()), Length);
  }
  return Result;
}

int32_t CountTextRects(FPDF_TEXTPAGE TextPage, int32_t StartIndex, int32_t Count) {
  // For StartIndex 10 and Count INT32_MAX, the count becomes INT32_MAX - 10, so their sum stays in
  // 32 bits; a zero or negative start passes unchanged.
  if (StartIndex > 0)
    Count = std::min(Count, std::numeric_limits<int32_t>::max() - StartIndex);
  return FPDFText_CountRects(TextPage, StartIndex, Count);
}

TPdfRectangle TextRectangle(FPDF_TEXTPAGE TextPage, int32_t Index) {
  TPdfRectangle Result;
  if (!FPDFText_GetRect(TextPage, Index, &Result.Left, &Result.Top, &Result.Right, &Result.Bottom))
    RaiseError(u"Cannot retrieve rectangle");
  return Result;
}

TPdfRectangle CharacterBox(FPDF_TEXTPAGE TextPage, int32_t Index) {
  TPdfRectangle Result;
  // This engine call takes left, right, bottom, top, unlike FPDFText_GetRect's left, top, right,
  // bottom.
  if (!FPDFText_GetCharBox(TextPage, Index, &Result.Left, &Result.Right, &Result.Bottom,
                           &Result.Top))
    RaiseError(u"Cannot retrieve character rectangle");
  return Result;
}

} // namespace Velmont::FireMonkey::PDFium::Detail
