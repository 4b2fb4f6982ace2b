/*
 * Checks the text members of TFPdf on a generated two-page document: reading characters and
 * ranges, character and line geometry, and searching with FindFirst, FindNext and FindPrevious.
 * The engine text page is made on the first text call and kept by the component, so every member
 * after that shares it until the page changes or reloads, or the component goes inactive. A search
 * opened by FindFirst is held by the component too. FindNext and FindPrevious step from its last
 * match and raise when no search is open, which is again the case after any page change.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/EngineErrorOverride.hpp"
#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"
#include "support/TextPages.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::PdfErrorOf;
using TestSupport::ToBytes;

namespace {

// These extremes show that index and count arithmetic neither overflows nor builds huge buffers.
constexpr int32_t MaxInt = std::numeric_limits<int32_t>::max();
constexpr int32_t MinInt = std::numeric_limits<int32_t>::min();

// The engine ends each line but the last with "\r\n", two characters of their
// own. Indexes used below:
//   0 one, 8 one, 18 one | 23 Red, 27 red, 31 reddish | 40 aaaa
const std::vector<std::string> FirstPage = {"one two one three one", "Red red reddish", "aaaa"};
// The text is 21 characters, then "\r\n", then 15, then "\r\n", then 4: 44 in all, which
// GetCharacterCount must match.
const Fmx::UnicodeString FirstPageText = u"one two one three one\r\nRed red reddish\r\naaaa";

// Midpoint of a box in page coordinates, used to hit a character by position.
TPdfPoint Centre(const TPdfRectangle& R) {
  return {(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
}

// Inclusive test with Bottom below Top, since page coordinates grow upward.
bool Inside(const TPdfPoint& P, const TPdfRectangle& R) {
  return P.X >= R.Left && P.X <= R.Right && P.Y >= R.Bottom && P.Y <= R.Top;
}

class TextFixture : public ::testing::Test {
protected:
  // The page number is set before any document loads, so opening one also opens page 1; the name
  // appears in the inactive-component message.
  TextFixture() {
    Pdf.SetName(u"Pdf1");
    Pdf.SetPageNumber(1);
  }

  void Open(const std::string& Document) { Pdf.LoadDocument(ToBytes(Document), true); }
  void OpenTextPages() { Open(TestSupport::MakeTextDocument({FirstPage, {"second page"}})); }

  // The matches a search reaches with FindNext, then with FindPrevious, up to -1.
  std::vector<int32_t> Walk(int32_t First, const std::function<int32_t()>& Step) {
    std::vector<int32_t> Found;
    // The cap of ten ends the walk even if a search kept answering matches, so a faulty search
    // fails the expectation instead of looping forever.
    for (int32_t Index = First; Index >= 0 && Found.size() < 10; Index = Step())
      Found.push_back(Index);
    return Found;
  }

  TFPdf Pdf{nullptr};
};

using TextPage = TextFixture;
using TextSearch = TextFixture;

} // namespace

TEST_F(TextPage, TextReadsARangeCutAtThePageEnd) {
  OpenTextPages();
  const int32_t Count = Pdf.GetCharacterCount();
  ASSERT_EQ(Count, static_cast<int32_t>(FirstPageText.size()));
  const struct {
    int32_t StartIndex;
    int32_t Count;
    Fmx::UnicodeString Expected;
  } Cases[] = {
      {0, Count, FirstPageText},
      {0, 0, u""},
      {Count, 5, u""},
      {Count - 2, 10, u"aa"},
      {4, 3, u"two"},
      {1, MaxInt, FirstPageText.substr(1)},
      // StartIndex + Count overflows 32 bits; a naive sum wraps negative.
      {MaxInt, MaxInt, u""},
      {5, -1, u""},
      // The engine gives nothing before the first character; no buffer of
      // billions of characters is made for it.
      {MinInt, MaxInt, u""},
  };
  // Each range is cut to the page. A start at Count gives nothing, Count - 2 with 10 gives the
  // last two characters "aa", and a negative count gives nothing.
  for (const auto& Case : Cases)
    EXPECT_EQ(Pdf.Text(Case.StartIndex, Case.Count), Case.Expected)
        << Case.StartIndex << ", " << Case.Count;
  // GetText takes the page handle directly; index 8 is the second "one" of the first line.
  EXPECT_EQ(GetText(Pdf.GetTextPage(), 8, 3), u"one");
}

TEST_F(TextPage, AnEmptyPageHasNoText) {
  Open(TestSupport::MakeTextDocument({{}}));
  EXPECT_EQ(Pdf.GetCharacterCount(), 0);
  // Reading from an empty page gives an empty string rather than an error.
  EXPECT_EQ(Pdf.Text(0, 10), u"");
  EXPECT_EQ(Pdf.TextInRectangle(0, 792, 612, 0), u"");
}

TEST_F(TextPage, OneTextPageServesThePageUntilItCloses) {
  OpenTextPages();
  // No text page exists just after opening; GetCharacterCount creates it, and Text and FindFirst
  // reuse the same handle.
  EXPECT_EQ(Pdf.GetTextPage(), nullptr);
  Pdf.GetCharacterCount();
  FPDF_TEXTPAGE First = Pdf.GetTextPage();
  ASSERT_NE(First, nullptr);
  Pdf.Text(0, 3);
  Pdf.FindFirst(u"one", {}, 0, true);
  EXPECT_EQ(Pdf.GetTextPage(), First);

  // Changing the page drops the handle; Text on page 2 then works on that page's text.
  Pdf.SetPageNumber(2);
  EXPECT_EQ(Pdf.GetTextPage(), nullptr);
  EXPECT_EQ(Pdf.Text(0, 100), u"second page");
  // ReloadPage and SetActive(false) drop the handle as well.
  Pdf.ReloadPage();
  EXPECT_EQ(Pdf.GetTextPage(), nullptr);
  Pdf.GetCharacterCount();
  Pdf.SetActive(false);
  EXPECT_EQ(Pdf.GetTextPage(), nullptr);
}

TEST_F(TextPage, MembersNeedAnActiveComponentAndAPage) {
  TPdfRectangle Area;
  const std::vector<std::function<void()>> Members = {
      [&] { Pdf.GetCharacterCount(); },
      [&] { Pdf.GetCharacter(0); },
      [&] { Pdf.GetCharcode(0); },
      [&] { Pdf.GetCharacterOrigin(0); },
      [&] { Pdf.GetCharacterRectangle(0); },
      [&] { Pdf.GetFontSize(0); },
      [&] { Pdf.Text(0, 1); },
      [&] { Pdf.TextInRectangle(Area); },
      [&] { Pdf.RectangleCount(0, 1); },
      [&] { Pdf.GetRectangle(0); },
      [&] { Pdf.CharacterIndexAtPos(0, 0, 1, 1); },
      [&] { Pdf.FindFirst(u"one", {}, 0, true); },
      [&] { Pdf.FindNext(); },
      [&] { Pdf.FindPrevious(); },
  };
  // The inactive-component check comes first, so every member, FindNext and FindPrevious included,
  // raises with the component name.
  for (size_t I = 0; I < Members.size(); ++I)
    EXPECT_EQ(PdfErrorOf(Members[I]),
              u"Cannot perform this operation on an inactive Pdf1 component")
        << "member " << I;
  // With page number 0 the document opens without a page, so each member now fails on the page
  // check instead.
  Pdf.SetPageNumber(0);
  OpenTextPages();
  for (size_t I = 0; I < Members.size(); ++I)
    EXPECT_EQ(PdfErrorOf(Members[I]), u"Cannot perform this operation on an inactive page")
        << "member " << I;
}

TEST_F(TextPage, CharactersReportTheirGeometry) {
  OpenTextPages();
  const TestSupport::TextLayout Layout;
  EXPECT_EQ(Pdf.GetCharacter(0), u'o');
  EXPECT_EQ(Pdf.GetCharacter(23), u'R');
  // 24 is the font size the expectations require of the generated text; TextLayout gives the left
  // margin and each line's baseline.
  EXPECT_DOUBLE_EQ(Pdf.GetFontSize(0), 24);
  // Only engine builds that have the function know the code; the others say 0.
  EXPECT_THAT(Pdf.GetCharcode(0), ::testing::AnyOf(u'\0', u'o'));

  // Index 23 is "R", the first character of the second line, so its origin is the left margin on
  // baseline 1.
  TPdfPoint Origin = Pdf.GetCharacterOrigin(23);
  EXPECT_NEAR(Origin.X, Layout.Left(), 0.5);
  EXPECT_NEAR(Origin.Y, Layout.Baseline(1), 0.5);

  // Each field in its place whatever the engine's argument order.
  TPdfRectangle Box = Pdf.GetCharacterRectangle(23);
  // The bounds only require the box to sit between one below the baseline and 24 above it, with
  // each pair of sides the right way round.
  EXPECT_GE(Box.Left, Layout.Left());
  EXPECT_LT(Box.Left, Box.Right);
  EXPECT_LT(Box.Bottom, Box.Top);
  EXPECT_GE(Box.Bottom, Layout.Baseline(1) - 1);
  EXPECT_LE(Box.Top, Layout.Baseline(1) + 24);
}

TEST_F(TextPage, AnIndexBeyondTheLastCharacterFailsOnlyForItsRectangle) {
  OpenTextPages();
  const int32_t Beyond = Pdf.GetCharacterCount();
  // The message is compared exactly while the engine's last error is held at 0.
  TestSupport::ScopedLastError NoEngineReason(0);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetCharacterRectangle(Beyond); }),
            u"Cannot retrieve character rectangle");
  // The other per-character members answer a null character or a zero point for an index out of
  // range on either side.
  EXPECT_EQ(Pdf.GetCharacter(Beyond), u'\0');
  EXPECT_EQ(Pdf.GetCharacterOrigin(Beyond), TPdfPoint{});
  EXPECT_EQ(Pdf.GetCharacterOrigin(-1), TPdfPoint{});
}

TEST_F(TextPage, CharacterIndexAtPosFindsTheCharacterUnderAPoint) {
  OpenTextPages();
  // Indexes 0, 4, 23, 31 and 43 start "one", "two", "Red" and "reddish", and 43 is the last "a".
  // Each box's centre, with a tolerance of 1, must lead back to the same index.
  for (int32_t Index : {0, 4, 23, 31, 43}) {
    TPdfPoint Point = Centre(Pdf.GetCharacterRectangle(Index));
    EXPECT_EQ(Pdf.CharacterIndexAtPos(Point.X, Point.Y, 1, 1), Index);
  }
  // No character lies near (500, 50), so the answer is -1.
  EXPECT_EQ(Pdf.CharacterIndexAtPos(500, 50, 2, 2), -1);
}

TEST_F(TextPage, RectanglesCoverEveryCharacterOfTheText) {
  OpenTextPages();
  const int32_t Count = Pdf.GetCharacterCount();
  // Counting from 0 over the whole page gives one rectangle for each of the three lines.
  const int32_t Rectangles = Pdf.RectangleCount(0, Count);
  ASSERT_EQ(Rectangles, 3); // one per line
  TPdfRectangles Covering;
  for (int32_t I = 0; I < Rectangles; ++I) {
    Covering.push_back(Pdf.GetRectangle(I));
    EXPECT_LT(Covering.back().Left, Covering.back().Right);
    EXPECT_LT(Covering.back().Bottom, Covering.back().Top);
  }
  for (int32_t Index = 0; Index < Count; ++Index) {
    if (Pdf.GetCharacter(Index) == u'\r' || Pdf.GetCharacter(Index) == u'\n')
      continue; // made by the engine, with no box of their own
    // The centre of every visible character must fall in at least one line rectangle.
    TPdfPoint Point = Centre(Pdf.GetCharacterRectangle(Index));
    EXPECT_TRUE(std::any_of(Covering.begin(), Covering.end(),
                            [&](const TPdfRectangle& R) { return Inside(Point, R); }))
        << "character " << Index;
  }

  TestSupport::ScopedLastError NoEngineReason(0);
  // GetRectangle takes indexes 0 to Rectangles - 1, so Rectangles is the first one out of range.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetRectangle(Rectangles); }), u"Cannot retrieve rectangle");
}

TEST_F(TextPage, ACountReachingPastTheLargestIndexMeansToTheEnd) {
  OpenTextPages();
  // The engine sums start and count in 32 bits and aborts when that overflows.
  const int32_t ToTheEnd = Pdf.RectangleCount(3, -1);
  // A count whose sum with the start would overflow is treated as "to the end", giving the same
  // result as -1.
  EXPECT_EQ(Pdf.RectangleCount(3, MaxInt), ToTheEnd);
  // A start past the last character gives 0 rectangles, while a negative start answers -1.
  EXPECT_EQ(Pdf.RectangleCount(MaxInt, MaxInt), 0);
  EXPECT_EQ(Pdf.RectangleCount(-5, MaxInt), -1);
}

TEST_F(TextPage, TextInRectangleReadsWhatTheAreaHolds) {
  OpenTextPages();
  // "reddish": characters 31 to 37.
  TPdfRectangle Word = Pdf.GetCharacterRectangle(31);
  Word.Right = Pdf.GetCharacterRectangle(37).Right;
  Word.Top += 2;
  Word.Bottom -= 2;
  EXPECT_EQ(Pdf.TextInRectangle(Word), u"reddish");
  // The four-value overload takes left, top, right and bottom in that order.
  EXPECT_EQ(Pdf.TextInRectangle(Word.Left, Word.Top, Word.Right, Word.Bottom), u"reddish");
  // The band from 0 up to 100 holds none of the page's text.
  EXPECT_EQ(Pdf.TextInRectangle(TPdfRectangle{0, 100, 612, 0}), u"");
}

TEST_F(TextPage, ACharacterBeyondTheBasicPlaneReadsAsASurrogatePair) {
  Open(TestSupport::MakeNonBmpDocument());
  const Fmx::UnicodeString Expected = u"x\U0001F600y";
  ASSERT_EQ(Expected.size(), 4u);
  // This engine keeps the pair as two characters of the text page, so the
  // characters read one by one spell the same UTF-16 as the text.
  ASSERT_EQ(Pdf.GetCharacterCount(), 4);
  EXPECT_EQ(Pdf.Text(0, 4), Expected);
  Fmx::UnicodeString OneByOne;
  for (int32_t I = 0; I < 4; ++I)
    OneByOne += Pdf.GetCharacter(I);
  EXPECT_EQ(OneByOne, Expected);
  EXPECT_EQ(Pdf.TextInRectangle(0, 792, 612, 0), Expected);
  // Indexes 1 and 2 are the two halves of the pair, so Text(1, 2) gives the whole character back.
  EXPECT_EQ(Pdf.Text(1, 2), u"\U0001F600");
}

TEST_F(TextSearch, FindNextWalksThroughTheMatchesAndFindPreviousWalksBack) {
  OpenTextPages();
  // FindFirst takes the text, options, start index and direction; starting at 0 forward, FindNext
  // reaches the three "one"s in order.
  EXPECT_EQ(Walk(Pdf.FindFirst(u"one", {}, 0, true), [&] { return Pdf.FindNext(); }),
            (std::vector<int32_t>{0, 8, 18}));
  EXPECT_NE(Pdf.GetFind(), nullptr);
  // -1 leaves the search open where it was.
  EXPECT_EQ(Pdf.FindNext(), -1);
  // FindPrevious steps back from the last match, 18, so it gives 8 and then 0.
  EXPECT_EQ(Walk(Pdf.FindPrevious(), [&] { return Pdf.FindPrevious(); }),
            (std::vector<int32_t>{8, 0}));

  // Backwards from the end.
  EXPECT_EQ(Walk(Pdf.FindFirst(u"one", {}, -1, false), [&] { return Pdf.FindPrevious(); }),
            (std::vector<int32_t>{18, 8, 0}));
  // A text absent from the page answers -1 at once.
  EXPECT_EQ(Pdf.FindFirst(u"four", {}, 0, true), -1);
}

TEST_F(TextSearch, OptionsDecideWhatMatches) {
  OpenTextPages();
  const struct {
    const char16_t* Text;
    TSearchOptions Options;
    std::vector<int32_t> Forward;
  } Cases[] = {
      {u"red", {}, {23, 27, 31}},
      {u"red", {seCaseSensitive}, {27, 31}},
      {u"RED", {seCaseSensitive}, {}},
      {u"red", {seWholeWord}, {23, 27}},
      {u"red", {seCaseSensitive, seWholeWord}, {27}},
      {u"aa", {}, {40, 42}},
      {u"aa", {seConsecutive}, {40, 41, 42}},
  };
  // Case-insensitive "red" also finds "Red" at 23. seCaseSensitive drops it, seWholeWord drops
  // "reddish" at 31, and seConsecutive lets matches overlap, so "aa" is found at 41 as well as at
  // 40 and 42.
  for (const auto& Case : Cases) {
    // The text and the numeric options name a failing case.
    const std::string Name = Fmx::ToUtf8(Case.Text) + " " + std::to_string(Case.Options.ToInt());
    EXPECT_EQ(Walk(Pdf.FindFirst(Case.Text, Case.Options, 0, true), [&] { return Pdf.FindNext(); }),
              Case.Forward)
        << Name;
    // Searching backward from the end, which FindFirst gets from start -1 and direction false,
    // must reach the same matches in reverse order.
    std::vector<int32_t> Backward(Case.Forward.rbegin(), Case.Forward.rend());
    EXPECT_EQ(
        Walk(Pdf.FindFirst(Case.Text, Case.Options, -1, false), [&] { return Pdf.FindPrevious(); }),
        Backward)
        << Name;
  }
}

TEST_F(TextSearch, FindNextWithoutARunningSearchIsRefused) {
  // Before a document loads, the inactive-component check comes ahead of the search check.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.FindNext(); }),
            u"Cannot perform this operation on an inactive Pdf1 component");
  OpenTextPages();
  // With the engine's last error set to 3 the message is still exactly "Uninitialized search".
  TestSupport::ScopedLastError EngineReasonIgnored(3);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.FindNext(); }), u"Uninitialized search");
  EXPECT_EQ(PdfErrorOf([&] { Pdf.FindPrevious(); }), u"Uninitialized search");

  // A page change ends the search, whichever way the page closes.
  const std::vector<std::function<void()>> Closings = {
      [&] { Pdf.SetPageNumber(2); },
      [&] { Pdf.SetPageNumber(1); },
      [&] { Pdf.ReloadPage(); },
  };
  // Each round opens a new search on the current page, since the previous closing ended the last
  // one; on page 2, "e" is found in "second page".
  for (size_t I = 0; I < Closings.size(); ++I) {
    ASSERT_GE(Pdf.FindFirst(u"e", {}, 0, true), 0);
    Closings[I]();
    EXPECT_EQ(Pdf.GetFind(), nullptr) << "closing " << I;
    EXPECT_EQ(PdfErrorOf([&] { Pdf.FindNext(); }), u"Uninitialized search") << "closing " << I;
  }
}

TEST_F(TextSearch, AnEmptyTextMatchesNothing) {
  OpenTextPages();
  // The engine never returns from a search for an empty text.
  const Fmx::UnicodeString EmptyForTheEngine = Fmx::UnicodeString(1, u'\0') + u"one";
  for (bool Forward : {true, false}) {
    EXPECT_EQ(Pdf.FindFirst(u"", {}, 0, Forward), -1);
    EXPECT_EQ(Pdf.FindFirst(EmptyForTheEngine, {}, 0, Forward), -1);
    // The component still holds a search object, so FindNext and FindPrevious answer -1 instead of
    // raising.
    EXPECT_NE(Pdf.GetFind(), nullptr);
    EXPECT_EQ(Pdf.FindNext(), -1);
    EXPECT_EQ(Pdf.FindPrevious(), -1);
  }
  // After an empty search, a normal search still works.
  EXPECT_EQ(Pdf.FindFirst(u"two", {}, 0, true), 4);
}
