/*
 * Exercises the objects command, which lists each painted object of a page with its type, bounds
 * and transparency, as text and as JSON. The fixture's constructor writes one two-page document
 * into a temporary folder and keeps its path. Each test runs fpdf on that file, so the painting
 * order and boxes given in the constructor fix the expected listings.
 */
#include "RunFpdf.hpp"

#include "support/ImagePages.hpp"
#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;
using Json = nlohmann::ordered_json;

// Page 1 paints text, an image, a path, another image and a blended path, in
// that order; page 2 is empty.
class FpdfObjects : public ::testing::Test {
protected:
  FpdfObjects() {
    TestSupport::ObjectPage Mixed;
    // The explicit length of 6 keeps the zero bytes inside the pixel data, which a plain character
    // pointer would end at.
    Mixed.Images = {TestSupport::RgbImage(2, 1, std::string("\xFF\x00\x00\x00\x80\xFF", 6)),
                    TestSupport::GrayImage(1, 1, "\x80")};
    // Each box is given as x, y, width and height, and the listing reports left, top, right,
    // bottom: FillBox(10, 20, 30, 40) becomes [10, 60, 40, 20], top being 20 + 40 and right 10 +
    // 30.
    Mixed.Content =
        TestSupport::ShowText("Hi", 10, 150) + TestSupport::DrawImage(1, 10, 100, 20, 10) +
        TestSupport::FillBox(10, 20, 30, 40) + TestSupport::DrawImage(2, 50, 100, 30, 20) +
        TestSupport::FillBlendedBox(100, 20, 30, 30);
    Document = Dir.Write("objects.pdf",
                         TestSupport::MakeObjectDocument({Mixed, TestSupport::ObjectPage{}}))
                   .string();
  }

  TestSupport::TempDir Dir;
  std::string Document;
};

} // namespace

TEST_F(FpdfObjects, ListsEachObjectInPaintingOrder) {
  Result Listed = RunFpdf({"objects", Document});
  ASSERT_EQ(Listed.Code, 0) << Listed.Err;
  // The text's bounds depend on the font's glyphs; the rest are the boxes painted.
  const std::string Head = "page 1: 5 objects\n  0 text [";
  ASSERT_EQ(Listed.Out.substr(0, Head.size()), Head) << Listed.Out;
  const std::string Rest = "] opaque\n"
                           "  1 image [10, 110, 30, 100] opaque\n"
                           "  2 path [10, 60, 40, 20] opaque\n"
                           "  3 image [50, 120, 80, 100] opaque\n"
                           "  4 path [100, 50, 130, 20] transparent\n"
                           "page 2: 0 objects\n";
  // Without this guard a short output would make the start position below wrap around, and substr
  // would throw instead of reporting the mismatch.
  ASSERT_GE(Listed.Out.size(), Rest.size());
  EXPECT_EQ(Listed.Out.substr(Listed.Out.size() - Rest.size()), Rest) << Listed.Out;

  // With --pages 2 only the second page is listed, and an empty page still gets its heading.
  EXPECT_EQ(RunFpdf({"objects", Document, "--pages", "2"}).Out, "page 2: 0 objects\n");
}

TEST_F(FpdfObjects, ListsEachObjectAsJson) {
  Result Listed = RunFpdf({"objects", Document, "--json"});
  ASSERT_EQ(Listed.Code, 0) << Listed.Err;
  const Json Parsed = Json::parse(Listed.Out);
  EXPECT_EQ(Parsed["file"], Document);
  ASSERT_EQ(Parsed["pages"].size(), 2u);
  const Json& Objects = Parsed["pages"][0]["objects"];
  ASSERT_EQ(Objects.size(), 5u);
  EXPECT_EQ(Objects[0]["type"], "text");
  EXPECT_EQ(Objects[3], Json::parse(R"({"index": 3, "type": "image",
    "bounds": {"left": 50, "top": 120, "right": 80, "bottom": 100}, "transparent": false})"));
  EXPECT_EQ(Objects[4], Json::parse(R"({"index": 4, "type": "path",
    "bounds": {"left": 100, "top": 50, "right": 130, "bottom": 20}, "transparent": true})"));
  // An empty page keeps its entry, with its number and an empty list.
  EXPECT_EQ(Parsed["pages"][1], Json::parse(R"({"page": 2, "objects": []})"));
}
