/*
 * Tests the save command: it writes the requested PDF version into the header, it can replace the
 * very file it read and still leave a document the info command can read, and it refuses
 * --incremental together with --remove-security.
 */
#include "Documents.hpp"
#include "RunFpdf.hpp"

#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using TestSupport::ReadFile;
using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;

class FpdfSave : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  std::string Document = Dir.Write("doc.pdf", TestSupport::MakeThreePageDocument()).string();
};

} // namespace

TEST_F(FpdfSave, WritesAVersionAndOverTheDocumentsOwnFile) {
  std::string Old = Dir.Path("old.pdf").string();
  ASSERT_EQ(RunFpdf({"save", Document, "-o", Old, "--version", "1.4"}).Code, 0);
  // The header's first eight bytes carry the version that was asked for.
  EXPECT_EQ(ReadFile(Old).substr(0, 8), "%PDF-1.4");

  // Saving over the document's own file keeps it whole.
  ASSERT_EQ(RunFpdf({"save", Document, "-o", Document, "--no-incremental"}).Code, 0);
  // Reading the saved file back still gives three pages.
  EXPECT_NE(RunFpdf({"info", Document}).Out.find("Pages:          3\n"), std::string::npos);
  // --incremental with --remove-security is refused.
  EXPECT_NE(RunFpdf({"save", Document, "-o", Old, "--incremental", "--remove-security"}).Code, 0);
}
