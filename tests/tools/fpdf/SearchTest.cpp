/*
 * Tests the search command on the three-page document. The text output lists each match with its
 * page and its character index in the page text, and the JSON output gives each match's page,
 * index, length and boxes. Search ignores case unless --case is given. As grep does, a search
 * without matches ends with status 1.
 */
#include "Documents.hpp"
#include "RunFpdf.hpp"

#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;

class FpdfSearch : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  std::string Document = Dir.Write("doc.pdf", TestSupport::MakeThreePageDocument()).string();
};

} // namespace

TEST_F(FpdfSearch, ListsEachMatchWithItsPageIndexAndExcerpt) {
  Result Search = RunFpdf({"search", Document, "alpha"});
  ASSERT_EQ(Search.Code, 0) << Search.Err;
  EXPECT_NE(Search.Out.find("page 1, index 0: Alpha beta alpha"), std::string::npos);
  // "Alpha " is 6 characters and "beta " is 5, so the second "alpha" starts at index 11.
  EXPECT_NE(Search.Out.find("page 1, index 11: "), std::string::npos);
  EXPECT_NE(Search.Out.find("page 3, index 0: alpha again"), std::string::npos);
  EXPECT_NE(Search.Out.find("3 matches"), std::string::npos);
  // --case leaves out "Alpha", so 3 matches drop to 2.
  EXPECT_NE(RunFpdf({"search", Document, "alpha", "--case"}).Out.find("2 matches"),
            std::string::npos);

  Result AsJson = RunFpdf({"search", Document, "Gamma", "--json"});
  ASSERT_EQ(AsJson.Code, 0) << AsJson.Err;
  nlohmann::ordered_json Found = nlohmann::ordered_json::parse(AsJson.Out);
  EXPECT_EQ(Found["text"], "Gamma");
  ASSERT_EQ(Found["matches"].size(), 1u);
  nlohmann::ordered_json Match = Found["matches"][0];
  EXPECT_EQ(Match["page"], 2);
  EXPECT_EQ(Match["index"], 0);
  EXPECT_EQ(Match["length"], 5);
  ASSERT_EQ(Match["rectangles"].size(), 1u);
  // The word's box lies on its page, top above bottom.
  nlohmann::ordered_json Box = Match["rectangles"][0];
  EXPECT_LT(Box["left"].get<double>(), Box["right"].get<double>());
  // PDF coordinates grow upward, so top is greater than bottom.
  EXPECT_GT(Box["top"].get<double>(), Box["bottom"].get<double>());
  // Page 2 is 200 points wide.
  EXPECT_LE(Box["right"].get<double>(), 200);
  EXPECT_TRUE(
      nlohmann::ordered_json::parse(RunFpdf({"search", Document, "delta", "--json"}).Out)["matches"]
          .empty());
}

TEST_F(FpdfSearch, WithoutMatchesFailsAsGrepDoes) {
  Result None = RunFpdf({"search", Document, "delta"});
  EXPECT_EQ(None.Code, 1);
  EXPECT_EQ(None.Out, "0 matches\n");
  EXPECT_EQ(None.Err, "");
  Result AsJson = RunFpdf({"search", Document, "delta", "--json"});
  EXPECT_EQ(AsJson.Code, 1);
  EXPECT_TRUE(nlohmann::ordered_json::parse(AsJson.Out)["matches"].empty());
  // "gamma" still matches "Gamma", since case is ignored.
  EXPECT_EQ(RunFpdf({"search", Document, "gamma"}).Code, 0);
}
