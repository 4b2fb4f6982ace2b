// Searching a whole document: matches per page, moving between them across
// pages and around the ends, and where the current one is.
#include "search/DocumentSearch.hpp"

#include "PartFixture.hpp"

#include "support/TextPages.hpp"

#include <Fmx/Timers.hpp>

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

// A search of every page runs a slice at a time from a timer, from its start
// page around the end; the first match reached becomes the current one at
// once, and a new search stops the one running.
TEST_F(ViewerDocumentSearch, SearchesEveryPageInSlicesBetweenMessages) {
  Fmx::TTestClock Clock;
  std::vector<std::vector<std::string>> Pages(40, {"hay"});
  Pages[4] = {"a needle"};
  Pages[29] = {"another needle"};
  Pdf = OpenPdf(TestSupport::MakeTextDocument(Pages), "long.pdf");
  Search.Reset(Pdf.get(), u"needle");
  // One page a slice.
  Search.SetSliceTime(0);
  int Slices = 0;
  Search.SetOnProgress([&](Fmx::TObject*) { ++Slices; });
  // Serves the application's messages until Done, or gives up.
  auto RunUntil = [&](auto Done) {
    for (int Turn = 0; Turn < 200 && !Done(); ++Turn) {
      Clock.Advance(1);
      Fmx::Application().ProcessMessages();
    }
  };

  Search.Start(10);
  EXPECT_TRUE(Search.IsRunning());
  EXPECT_EQ(Search.GetSweptPages(), 1);
  EXPECT_EQ(Slices, 1);
  EXPECT_EQ(Search.GetCurrent(), nullptr);
  RunUntil([&] { return Search.GetCurrent() != nullptr; });
  // Pages 10 to 29 are done, the rest not yet.
  EXPECT_EQ(Current(), (std::pair{29, 8}));
  EXPECT_TRUE(Search.IsRunning());
  EXPECT_EQ(Search.GetSweptPages(), 20);
  EXPECT_FALSE(Search.IsComplete());
  EXPECT_EQ(Search.CountFound(), 1);
  // The next match lies beyond the pages searched: not known yet.
  EXPECT_FALSE(Search.Step(true));
  EXPECT_EQ(Current(), (std::pair{29, 8}));

  RunUntil([&] { return !Search.IsRunning(); });
  EXPECT_EQ(Search.GetSweptPages(), 40);
  EXPECT_EQ(Slices, 40);
  EXPECT_TRUE(Search.IsComplete());
  EXPECT_EQ(Search.CountFound(), 2);
  EXPECT_TRUE(Search.GetError().empty());
  // Around the end to page 4, and the current match's place among all.
  ASSERT_TRUE(Search.Step(true));
  EXPECT_EQ(Current(), (std::pair{4, 2}));
  EXPECT_EQ(Search.GetCurrentOrdinal(), 1);

  // A new search stops the running one; the timer does no more.
  Search.Start(0);
  ASSERT_TRUE(Search.IsRunning());
  Search.Reset(Pdf.get(), u"hay");
  EXPECT_FALSE(Search.IsRunning());
  const int SlicesBefore = Slices;
  RunUntil([] { return false; });
  EXPECT_EQ(Slices, SlicesBefore);
  EXPECT_EQ(Search.GetSweptPages(), 0);

  // A search with a budget takes pages until the budget is spent: a whole
  // short document in one slice.
  Search.SetSliceTime(10'000);
  Search.Start(39);
  EXPECT_FALSE(Search.IsRunning());
  EXPECT_EQ(Search.CountFound(), 38);
  EXPECT_EQ(Current(), (std::pair{39, 0}));
}
