/*
 * Runs fpdf's listing commands on one document whose page 3 cannot be opened and whose first page
 * holds an unreadable annotation. For each command it checks what is written, what is reported and
 * the exit status. The fixture only supplies a temporary folder.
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

class FpdfPageListing : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
};

} // namespace

// Each listing reports the item it cannot read, with its page, shows the
// rest, and ends with status 1; its JSON stays one document.
TEST_F(FpdfPageListing, OneBadItemDoesNotStopAListing) {
  std::string File = Dir.Write("broken.pdf", TestSupport::MakeDocumentWithBrokenItems()).string();
  const std::string BadPage = "fpdf: page 3: Cannot open page 3";
  const std::string BadAnnotation = "fpdf: page 1, annotation 1: ";

  Result Text = RunFpdf({"text", File});
  EXPECT_EQ(Text.Code, 1);
  // Pages are separated by form feeds; page 3 still gets its separator and an empty line.
  EXPECT_EQ(Text.Out, "Alpha\n\fBeta alpha\n\f\n");
  // rfind from position 0 can only match at the start, so this checks that the error begins with
  // the page 3 message.
  EXPECT_EQ(Text.Err.rfind(BadPage, 0), 0u) << Text.Err;

  Result Search = RunFpdf({"search", File, "alpha"});
  EXPECT_EQ(Search.Code, 1);
  EXPECT_NE(Search.Out.find("2 matches"), std::string::npos) << Search.Out;
  EXPECT_EQ(Search.Err.rfind(BadPage, 0), 0u) << Search.Err;

  Result Annotations = RunFpdf({"annots", File});
  EXPECT_EQ(Annotations.Code, 1);
  // The count still says 3, and the readable annotations keep their indexes 0 and 2, so the gap
  // shows which one failed.
  EXPECT_EQ(Annotations.Out, "page 1: 3 annotations\n"
                             "  0 square [10, 20, 20, 10]\n"
                             "  2 square [10, 20, 20, 10]\n"
                             "page 2: 0 annotations\n");
  EXPECT_NE(Annotations.Err.find(BadAnnotation), std::string::npos) << Annotations.Err;
  EXPECT_NE(Annotations.Err.find(BadPage), std::string::npos) << Annotations.Err;

  for (const char* Command : {"annots", "objects", "links", "fields"}) {
    SCOPED_TRACE(Command);
    Result Listed = RunFpdf({Command, File, "--json"});
    EXPECT_EQ(Listed.Code, 1);
    EXPECT_NE(Listed.Err.find(BadPage), std::string::npos) << Listed.Err;
    // The page that cannot be opened is left out of pages, leaving pages 1 and 2.
    nlohmann::ordered_json Pages = nlohmann::ordered_json::parse(Listed.Out)["pages"];
    ASSERT_EQ(Pages.size(), 2u);
    EXPECT_EQ(Pages[1]["page"], 2);
  }
  nlohmann::ordered_json Annotated =
      nlohmann::ordered_json::parse(RunFpdf({"annots", File, "--json"}).Out);
  ASSERT_EQ(Annotated["pages"][0]["annotations"].size(), 2u);
  // JSON keeps the original index too, so the second entry listed is index 2.
  EXPECT_EQ(Annotated["pages"][0]["annotations"][1]["index"], 2);

  Result Images = RunFpdf({"images", File, "-o", Dir.Path("images").string()});
  EXPECT_EQ(Images.Code, 1);
  EXPECT_EQ(Images.Out, "0 images\n");
  Result Info = RunFpdf({"info", File});
  EXPECT_EQ(Info.Code, 1);
  // info shows the page it cannot open as unknown instead of stopping.
  EXPECT_NE(Info.Out.find("Page 3: size unknown, rotation unknown\n"), std::string::npos)
      << Info.Out;
}
