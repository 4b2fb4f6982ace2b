/*
 * Checks that merge joins its inputs in order, each one's pages taken in the order given after a
 * colon. Here "doc.pdf:3,1" followed by the whole document gives 3 + 2 = 5 pages, with page 3
 * first.
 */
#include "Documents.hpp"
#include "RunFpdf.hpp"

#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;

class FpdfMerge : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  std::string Document = Dir.Write("doc.pdf", TestSupport::MakeThreePageDocument()).string();
};

} // namespace

TEST_F(FpdfMerge, TakesTheChosenPagesOfEachInputInOrder) {
  std::string Merged = Dir.Path("merged.pdf").string();
  Result Merge = RunFpdf({"merge", "-o", Merged, Document + ":3,1", Document});
  ASSERT_EQ(Merge.Code, 0) << Merge.Err;
  EXPECT_NE(RunFpdf({"info", Merged}).Out.find("Pages:          5\n"), std::string::npos);
  // The merged page 1 must be the input's page 3, which shows the listed order is kept.
  EXPECT_EQ(RunFpdf({"text", Merged, "--pages", "1"}).Out, "alpha again\n");
}
