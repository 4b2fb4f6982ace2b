// What a search finds on each page: where, how long, the rectangles, the
// options, pages that cannot be read, and the component's own page left alone.
#include "SearchFixture.hpp"

#include "support/Raised.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::PdfErrorOf;

namespace {

// The engine ends each line but the last with "\r\n". Indexes used below:
//   page 1: 0 Needle | 22 needles, 31 NEEDLE; page 2: none; page 3: 2 needle.
const std::vector<std::vector<std::string>> NeedlePages = {
    {"Needle in a haystack", "needles, NEEDLE"}, {"nothing here"}, {"a needle"}};

class SearchMatches : public TestSupport::TSearchFixture {
protected:
  SearchMatches() { OpenText(NeedlePages); }
};

} // namespace

TEST_F(SearchMatches, FindsEveryMatchWithTheOptions) {
  using TPlaces = std::vector<std::pair<int32_t, int32_t>>;
  struct TCase {
    const char16_t* Text;
    TSearchOptions Options;
    TPlaces Expected;
  };
  for (const TCase& Case : {
           TCase{u"needle", {}, {{1, 0}, {1, 22}, {1, 31}, {3, 2}}},
           TCase{u"needle", {seCaseSensitive}, {{1, 22}, {3, 2}}},
           TCase{u"needle", {seWholeWord}, {{1, 0}, {1, 31}, {3, 2}}},
           TCase{u"NEEDLE", {seCaseSensitive, seWholeWord}, {{1, 31}}},
           TCase{u"haystack", {}, {{1, 12}}},
           TCase{u"thimble", {}, {}},
       }) {
    SCOPED_TRACE(Fmx::ToUtf8(Case.Text));
    Search.SetText(Case.Text);
    Search.SetOptions(Case.Options);
    EXPECT_EQ(Places(Search.FindAll()), Case.Expected);
    EXPECT_EQ(Search.GetMatchCount(), static_cast<int32_t>(Case.Expected.size()));
    EXPECT_EQ(Search.GetPagesSearched(), 3);
    EXPECT_FALSE(Search.GetRunning());
    EXPECT_EQ(Search.GetErrorPageNumber(), 0);
  }
}

// Each match covers the engine's count of characters, with the rectangles
// the component itself gives for them.
TEST_F(SearchMatches, GivesTheRectanglesOfEachMatch) {
  Search.SetText(u"needle");
  const TPdfSearchMatches Found = Search.FindAll();
  ASSERT_EQ(Found.size(), 4u);
  for (const TPdfSearchMatch& Match : Found) {
    SCOPED_TRACE(Match.PageNumber * 100 + Match.StartIndex);
    EXPECT_EQ(Match.Count, 6);
    Pdf.SetPageNumber(Match.PageNumber);
    const int32_t Count = Pdf.RectangleCount(Match.StartIndex, Match.Count);
    ASSERT_EQ(Match.Rectangles.size(), static_cast<size_t>(Count));
    ASSERT_GE(Count, 1);
    for (int32_t Index = 0; Index < Count; ++Index)
      EXPECT_EQ(Match.Rectangles[static_cast<size_t>(Index)], Pdf.GetRectangle(Index));
  }
  // On its line: the second line of page 1 is lower than the first.
  EXPECT_LT(Found[1].Rectangles[0].Top, Found[0].Rectangles[0].Bottom);
  EXPECT_GT(Found[0].Rectangles[0].Left, 70);

  EXPECT_EQ(Places(Search.GetPageMatches(1)), Places({Found[0], Found[1], Found[2]}));
  EXPECT_TRUE(Search.GetPageMatches(2).empty());
  EXPECT_TRUE(Search.GetPageMatches(9).empty());
}

TEST_F(SearchMatches, LeavesTheComponentsPageAndSearchAsTheyWere) {
  Pdf.SetPageNumber(3);
  int Changes = 0;
  Pdf.SetOnPageChange([&](Fmx::TObject*) { ++Changes; });
  ASSERT_EQ(Pdf.FindFirst(u"e", {}, 0, true), 3);
  FPDF_PAGE Page = Pdf.GetPage();
  FPDF_TEXTPAGE TextPage = Pdf.GetTextPage();

  Search.SetText(u"needle");
  EXPECT_EQ(Search.FindAll().size(), 4u);
  EXPECT_EQ(Places(Search.SearchPage(3)), (std::vector<std::pair<int32_t, int32_t>>{{3, 2}}));

  EXPECT_EQ(Changes, 0);
  EXPECT_EQ(Pdf.GetPageNumber(), 3);
  EXPECT_EQ(Pdf.GetPage(), Page);
  EXPECT_EQ(Pdf.GetTextPage(), TextPage);
  // The component's own search goes on from where it was: "a needle".
  EXPECT_EQ(Pdf.FindNext(), 4);
}

TEST_F(SearchMatches, OnMatchReadsTheTextOfThePageBeingSearched) {
  Search.SetText(u"needle");
  std::vector<Fmx::UnicodeString> Seen;
  Search.SetOnMatch([&](Fmx::TObject* Sender, const TPdfSearchMatch& Match) {
    EXPECT_EQ(Sender, &Search);
    // Kept before it is reported.
    EXPECT_TRUE(Search.GetPageSearched(Match.PageNumber));
    Seen.push_back(GetText(Search.GetTextPage(), Match.StartIndex, Match.Count));
  });
  Search.FindAll();
  EXPECT_EQ(Seen, (std::vector<Fmx::UnicodeString>{u"Needle", u"needle", u"NEEDLE", u"needle"}));
  EXPECT_EQ(Search.GetTextPage(), nullptr);
}

// A page that cannot be read is searched as one without matches; the first
// such page and its error are kept, and the pages after it are searched.
TEST_F(SearchMatches, SkipsAPageThatCannotBeReadAndKeepsItsError) {
  Open(TestSupport::MakeTextDocumentWithBrokenPage({"alpha", "alpha", "beta alpha", "alpha"}, 2));
  Search.SetText(u"alpha");
  EXPECT_EQ(Places(Search.FindAll()),
            (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {3, 5}, {4, 0}}));
  EXPECT_EQ(Search.GetPagesSearched(), 4);
  EXPECT_EQ(Search.GetErrorPageNumber(), 2);
  EXPECT_EQ(Search.GetError(), u"Cannot open page 2");

  // Searching that page alone raises its error, once; a number outside the
  // document is refused.
  Search.Clear();
  EXPECT_EQ(Search.GetErrorPageNumber(), 0);
  EXPECT_EQ(PdfErrorOf([&] { Search.SearchPage(2); }), u"Cannot open page 2");
  EXPECT_EQ(Search.GetErrorPageNumber(), 2);
  EXPECT_TRUE(Search.GetPageSearched(2));
  EXPECT_TRUE(Search.SearchPage(2).empty());
  for (int32_t Outside : {0, 5, -1})
    EXPECT_EQ(PdfErrorOf([&] { Search.SearchPage(Outside); }), u"Incorrect page number");

  // An empty text opens no page, so finds no error either.
  Search.SetText(u"");
  EXPECT_TRUE(Search.FindAll().empty());
  EXPECT_EQ(Search.GetPagesSearched(), 4);
  EXPECT_EQ(Search.GetErrorPageNumber(), 0);
}
