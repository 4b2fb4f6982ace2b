/*
 * Runs one forward search over a text page and turns each hit into a match with its start, length
 * and covering rectangles.
 */
#include "search/PageMatches.hpp"

#include "api/EngineObjects.hpp"
#include "page/PageText.hpp"

namespace Velmont::FireMonkey::PDFium::Detail {

TPdfSearchMatches FindPageMatches(FPDF_TEXTPAGE TextPage, int32_t PageNumber,
                                  const Fmx::UnicodeString& Text, TSearchOptions Options) {
  TPdfSearchMatches Matches;
  bool Empty = false;
  const TSearchObject Find(StartSearch(TextPage, Text, Options, 0, Empty));
  for (int32_t Start = SearchStep(Find.get(), Empty, true); Start >= 0;
       Start = SearchStep(Find.get(), Empty, true)) {
    // The engine can report a match again at the same place: never loop.
    if (!Matches.empty() && Start <= Matches.back().StartIndex)
      break;
    // The length comes from the engine's current result, read before the next step moves it.
    TPdfSearchMatch Match{PageNumber, Start, FPDFText_GetSchCount(Find.get()), {}};
    // Rectangles are read straight after counting, since TextRectangle indexes those of the last
    // CountTextRects.
    const int32_t Rectangles = CountTextRects(TextPage, Match.StartIndex, Match.Count);
    for (int32_t Index = 0; Index < Rectangles; ++Index)
      Match.Rectangles.push_back(TextRectangle(TextPage, Index));
    Matches.push_back(std::move(Match));
  }
  return Matches;
}

} // namespace Velmont::FireMonkey::PDFium::Detail
