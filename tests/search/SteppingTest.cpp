// Running a search in steps: bounded steps from a start page around the end,
// progress, cancelling, what ends a search, and steps run by a timer.
#include "SearchFixture.hpp"

#include "support/Raised.hpp"

#include <Fmx/Timers.hpp>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::PdfErrorOf;

namespace {

// Six pages, "needle" on pages 2 and 5.
class SearchStepping : public TestSupport::TSearchFixture {
protected:
  SearchStepping() {
    std::vector<std::vector<std::string>> Pages(6, {"hay"});
    Pages[1] = {"a needle"};
    Pages[4] = {"needle"};
    OpenText(Pages);
    Search.SetText(u"needle");
    Search.SetOnProgress([this](Fmx::TObject*) { ++Progress; });
    Search.SetOnFinished([this](Fmx::TObject*) {
      // After the last step's progress, with the search done.
      EXPECT_FALSE(Search.GetRunning());
      Finished.push_back(Progress);
    });
  }

  // The pages searched so far.
  std::vector<int32_t> Searched() const {
    std::vector<int32_t> Pages;
    for (int32_t Page = 1; Page <= 6; ++Page)
      if (Search.GetPageSearched(Page))
        Pages.push_back(Page);
    return Pages;
  }

  int Progress = 0;
  // The progress count at each OnFinished.
  std::vector<int> Finished;
};

} // namespace

// Without time to spend, each step searches exactly one page: from the start
// page to the last, then from the first; matches keep page order.
TEST_F(SearchStepping, EachStepSearchesOnePageWithoutTime) {
  Search.SetSliceTime(0);
  std::vector<int32_t> Reported;
  Search.SetOnMatch(
      [&](Fmx::TObject*, const TPdfSearchMatch& Match) { Reported.push_back(Match.PageNumber); });
  Search.Start(4);
  EXPECT_TRUE(Search.GetRunning());
  EXPECT_EQ(Search.GetPagesSearched(), 0);
  EXPECT_EQ(Search.GetPageCount(), 6);

  const std::vector<int32_t> Order = {4, 5, 6, 1, 2, 3};
  for (size_t Done = 1; Done <= Order.size(); ++Done) {
    SCOPED_TRACE(Done);
    EXPECT_EQ(Search.Step(), Done < Order.size());
    EXPECT_EQ(Search.GetPagesSearched(), static_cast<int32_t>(Done));
    EXPECT_TRUE(Search.GetPageSearched(Order[Done - 1]));
    EXPECT_EQ(Progress, static_cast<int>(Done));
  }
  EXPECT_FALSE(Search.GetRunning());
  EXPECT_EQ(Finished, std::vector<int>{6});
  EXPECT_EQ(Reported, (std::vector<int32_t>{5, 2}));
  EXPECT_EQ(Places(Search.GetMatches()),
            (std::vector<std::pair<int32_t, int32_t>>{{2, 2}, {5, 0}}));

  // Done: further steps do nothing.
  EXPECT_FALSE(Search.Step());
  EXPECT_EQ(Progress, 6);

  // A page searched on its own beforehand is not searched again.
  Search.Start(1);
  EXPECT_EQ(Search.SearchPage(2).size(), 1u);
  Search.Step();
  Search.Step();
  EXPECT_EQ(Searched(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(SearchStepping, AStepGoesOnWhileItHasTime) {
  Search.SetSliceTime(60'000);
  Search.Start(3);
  EXPECT_FALSE(Search.Step());
  EXPECT_EQ(Search.GetPagesSearched(), 6);
  EXPECT_EQ(Search.GetMatchCount(), 2);
  EXPECT_EQ(Progress, 1);
  EXPECT_EQ(Finished, std::vector<int>{1});
}

// After a page costing two thirds of the budget the step ends: another like
// it would run past the budget, where checking the time only after each
// page would take it. (The handler only makes the page costly; a slower
// machine ends the step there all the more.)
TEST_F(SearchStepping, AStepStopsBeforeAPageThatWouldRunPastItsBudget) {
  Search.SetSliceTime(30);
  Search.SetOnMatch([](Fmx::TObject*, const TPdfSearchMatch&) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  });
  Search.Start(2);
  EXPECT_TRUE(Search.Step());
  EXPECT_EQ(Searched(), std::vector<int32_t>{2});
}

TEST_F(SearchStepping, CancelKeepsWhatWasFound) {
  Search.SetSliceTime(0);
  Search.Start(1);
  Search.Step();
  Search.Step();
  Search.Cancel();
  EXPECT_FALSE(Search.GetRunning());
  EXPECT_FALSE(Search.Step());
  EXPECT_EQ(Searched(), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Search.GetMatchCount(), 1);
  EXPECT_TRUE(Finished.empty());
}

// Whatever makes the matches wrong ends the search and forgets them.
TEST_F(SearchStepping, ChangesEndTheSearchAndForgetItsMatches) {
  struct TCase {
    const char* Name;
    std::function<void()> Change;
  };
  for (const TCase& Case : {
           TCase{"text", [&] { Search.SetText(u"hay"); }},
           TCase{"options", [&] { Search.SetOptions({seWholeWord}); }},
           TCase{"component", [&] { Search.SetPdf(nullptr); }},
           TCase{"closing", [&] { Pdf.SetActive(false); }},
           TCase{"pages", [&] { Pdf.AddPage(1, 612, 792); }},
           TCase{"clear", [&] { Search.Clear(); }},
       }) {
    SCOPED_TRACE(Case.Name);
    OpenText({{"needle"}, {"needle"}, {"needle"}});
    Search.SetPdf(&Pdf);
    Search.SetText(u"needle");
    Search.SetOptions({});
    Search.SetSliceTime(0);
    Search.Start(1);
    Search.Step();
    ASSERT_EQ(Search.GetMatchCount(), 1);
    Case.Change();
    EXPECT_FALSE(Search.Step());
    EXPECT_FALSE(Search.GetRunning());
    EXPECT_EQ(Search.GetMatchCount(), 0);
    EXPECT_TRUE(Search.GetMatches().empty());
    EXPECT_EQ(Search.GetPagesSearched(), 0);
  }
  EXPECT_TRUE(Finished.empty());
}

// A handler may close the document while its page is being searched (the
// page is let go first), or start the search again.
TEST_F(SearchStepping, HandlersMayEndOrRestartTheSearch) {
  Search.SetSliceTime(60'000);
  Search.SetOnMatch([&](Fmx::TObject*, const TPdfSearchMatch&) { Pdf.SetActive(false); });
  Search.Start(1);
  EXPECT_FALSE(Search.Step());
  EXPECT_FALSE(Search.GetRunning());
  EXPECT_EQ(Search.GetMatchCount(), 0);
  EXPECT_EQ(Progress, 0);

  OpenText({{"needle"}, {"hay"}});
  Search.SetOnMatch(nullptr);
  int Restarts = 0;
  Search.SetOnProgress([&](Fmx::TObject*) {
    if (Restarts++ == 0)
      Search.Start(2);
  });
  Search.Start(1);
  // The first run ended in its progress; the second one goes on.
  EXPECT_TRUE(Search.Step());
  EXPECT_EQ(Restarts, 1);
  EXPECT_TRUE(Search.GetRunning());
  EXPECT_EQ(Search.GetPagesSearched(), 0);
  EXPECT_FALSE(Search.Step());
  EXPECT_EQ(Search.GetPagesSearched(), 2);
  EXPECT_EQ(Finished.size(), 1u);
}

// In the background the application's message loop runs the steps.
TEST_F(SearchStepping, RunsItsStepsFromTheMessageLoopInTheBackground) {
  Fmx::TTestClock Clock;
  Search.SetSliceTime(0);
  Search.SetBackground(true);
  Search.Start(1);
  // Starting searches nothing itself.
  EXPECT_EQ(Search.GetPagesSearched(), 0);
  for (int Turn = 0; Turn < 3; ++Turn) {
    Clock.Advance(1);
    Fmx::Application().ProcessMessages();
  }
  EXPECT_EQ(Search.GetPagesSearched(), 3);

  // Without the background the steps are the caller's again.
  Search.SetBackground(false);
  Clock.Advance(1);
  Fmx::Application().ProcessMessages();
  EXPECT_EQ(Search.GetPagesSearched(), 3);
  Search.SetBackground(true);
  for (int Turn = 0; Turn < 10 && Search.GetRunning(); ++Turn) {
    Clock.Advance(1);
    Fmx::Application().ProcessMessages();
  }
  EXPECT_FALSE(Search.GetRunning());
  EXPECT_EQ(Search.GetMatchCount(), 2);
  EXPECT_EQ(Finished, std::vector<int>{6});
}

TEST_F(SearchStepping, StartNeedsAnOpenDocumentAndOneOfItsPages) {
  for (int32_t Outside : {0, 7, -1})
    EXPECT_EQ(PdfErrorOf([&] { Search.Start(Outside); }), u"Incorrect page number");
  EXPECT_EQ(PdfErrorOf([&] { Search.SetSliceTime(-1); }), u"Incorrect slice time");
  EXPECT_EQ(Search.GetSliceTime(), 30);

  Pdf.SetActive(false);
  EXPECT_EQ(PdfErrorOf([&] { Search.Start(); }),
            u"Cannot perform this operation on an inactive Pdf1 component");
  EXPECT_EQ(Search.GetPageCount(), 0);
  Search.SetPdf(nullptr);
  EXPECT_EQ(PdfErrorOf([&] { Search.Start(); }), u"Pdf property not set");
  EXPECT_EQ(PdfErrorOf([&] { Search.SearchPage(1); }), u"Pdf property not set");

  // A document without pages is searched at once.
  Search.SetPdf(&Pdf);
  Pdf.CreateDocument();
  Search.Start();
  EXPECT_FALSE(Search.Step());
  EXPECT_EQ(Finished, std::vector<int>{1});
}
