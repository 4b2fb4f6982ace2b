#include "Documents.hpp"
#include "RunFpdf.hpp"

#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;

class FpdfPageWorkers : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
};

} // namespace

// Workers hand their pages back in any order; what fpdf writes is the same
// as one process writes, a page that fails included.
TEST_F(FpdfPageWorkers, TextAndSearchInWorkersWriteWhatOneProcessWrites) {
  std::string File = Dir.Write("broken.pdf", TestSupport::MakeDocumentWithBrokenItems()).string();
  for (const std::vector<std::string>& Command : {std::vector<std::string>{"text", File},
                                                  {"search", File, "alpha"},
                                                  {"search", File, "alpha", "--json"},
                                                  {"search", File, "Beta", "--pages", "2-3"}}) {
    SCOPED_TRACE(Command[0] + " " + Command.back());
    auto Run = [&](const char* Jobs) {
      std::vector<std::string> Arguments = Command;
      Arguments.insert(Arguments.end(), {"--jobs", Jobs});
      return RunFpdf(Arguments);
    };
    const Result One = Run("1");
    const Result Three = Run("3");
    EXPECT_EQ(One.Code, 1);
    EXPECT_NE(One.Err.find("fpdf: page 3: Cannot open page 3"), std::string::npos) << One.Err;
    EXPECT_EQ(Three.Code, One.Code);
    EXPECT_EQ(Three.Out, One.Out);
    EXPECT_EQ(Three.Err, One.Err);
  }
  EXPECT_EQ(RunFpdf({"text", File, "--jobs", "0"}).Code, 2);
}
