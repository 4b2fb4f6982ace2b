// Searching a whole document: matches per page, moving between them across
// pages and around the ends, and where the current one is.
#include "search/DocumentSearch.hpp"

#include "PartFixture.hpp"

#include "support/TextPages.hpp"

using namespace FpdfView;

class ViewerDocumentSearch : public TestSupport::TPartFixture {
protected:
  void SetUp() override {
    Pdf = OpenPdf(TestSupport::MakeTextDocument(
        {{"nothing to see"}, {"find the needle here"}, {"one more needle", "needle again"}}));
    Search.Reset(Pdf.get(), u"needle");
  }

  // Where the current match is: page and first character, or (-1, -1).
  std::pair<int, int> Current() const {
    const TMatch* Match = Search.GetCurrent();
    return Match ? std::pair{Match->Page, Match->Start} : std::pair{-1, -1};
  }

  std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdf> Pdf;
  TDocumentSearch Search;
};

TEST_F(ViewerDocumentSearch, FindsTheMatchesOfEachPage) {
  EXPECT_TRUE(Search.IsActive());
  EXPECT_TRUE(Search.MatchesOn(0).empty());
  ASSERT_EQ(Search.MatchesOn(1).size(), 1u);
  EXPECT_EQ(Search.MatchesOn(1)[0].Start, 9);
  EXPECT_EQ(Search.MatchesOn(1)[0].Count, 6);
  EXPECT_EQ(Search.MatchesOn(2).size(), 2u);
  EXPECT_TRUE(Search.MatchesOn(7).empty());
  EXPECT_EQ(Search.CountAll(), 3);
  EXPECT_EQ(Search.GetCurrent(), nullptr);
  EXPECT_EQ(Search.GetCurrentOrdinal(), 0);

  // Nothing to search for, or nothing to search in.
  for (auto* Document : {Pdf.get(), static_cast<Velmont::FireMonkey::PDFium::TFPdf*>(nullptr)}) {
    Search.Reset(Document, Document ? u"" : u"needle");
    EXPECT_FALSE(Search.IsActive());
    EXPECT_EQ(Search.CountAll(), 0);
    EXPECT_FALSE(Search.First(0, true));
    EXPECT_FALSE(Search.Step(true));
  }
}

TEST_F(ViewerDocumentSearch, StepsAcrossPagesAndAroundTheEnds) {
  // From the first page forwards, from it backwards (around the start).
  ASSERT_TRUE(Search.First(0, true));
  EXPECT_EQ(Current(), (std::pair{1, 9}));
  ASSERT_TRUE(Search.First(0, false));
  EXPECT_EQ(Current(), (std::pair{2, Search.MatchesOn(2)[1].Start}));
  EXPECT_EQ(Search.GetCurrentOrdinal(), 3);

  struct TStep {
    bool Forward;
    int Ordinal;
  };
  // 3 -> 1 around the end, then back around the start to 3 and down.
  for (const TStep& Step : {TStep{true, 1}, TStep{true, 2}, TStep{true, 3}, TStep{true, 1},
                            TStep{false, 3}, TStep{false, 2}}) {
    ASSERT_TRUE(Search.Step(Step.Forward));
    EXPECT_EQ(Search.GetCurrentOrdinal(), Step.Ordinal);
  }
  // Stepping without a current match starts from the first page.
  Search.Reset(Pdf.get(), u"needle");
  ASSERT_TRUE(Search.Step(true));
  EXPECT_EQ(Search.GetCurrentOrdinal(), 1);

  Search.Reset(Pdf.get(), u"haystack");
  EXPECT_EQ(Search.CountAll(), 0);
  EXPECT_FALSE(Search.First(1, true));
  EXPECT_FALSE(Search.Step(false));
}

TEST_F(ViewerDocumentSearch, GivesTheCurrentMatchsPlaceOnItsPage) {
  double X = 0, Y = 0;
  EXPECT_FALSE(Search.GetCurrentOrigin(X, Y));
  ASSERT_TRUE(Search.First(0, true));
  ASSERT_TRUE(Search.GetCurrentOrigin(X, Y));
  // "needle" follows "find the " on the first line, 72 points under the top
  // (24-point text).
  EXPECT_GT(X, 100);
  EXPECT_LT(X, 250);
  EXPECT_NEAR(Y, 792 - 72 + 18, 10);
}
