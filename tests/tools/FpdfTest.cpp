#include "RunFpdf.hpp"

#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TestSupport::ReadFile;
using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;

class FpdfCommands : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  std::string Document =
      Dir.Write("doc.pdf", TestSupport::MakeDocument({{612, 792, "Alpha beta alpha", 0, ""},
                                                      {200, 100, "Gamma", 0, ""},
                                                      {300, 400, "alpha again", 0, ""}}))
          .string();
};

} // namespace

TEST_F(FpdfCommands, InfoListsPagesAndSizes) {
  Result Info = RunFpdf({"info", Document});
  EXPECT_EQ(Info.Code, 0);
  EXPECT_NE(Info.Out.find("Pages:          3\n"), std::string::npos);
  EXPECT_NE(Info.Out.find("Page 2: 200 x 100 pt\n"), std::string::npos);
}

TEST_F(FpdfCommands, ErrorsAreOneLineWithAFailingCode) {
  Result Missing = RunFpdf({"info", Dir.Path("missing.pdf").string()});
  EXPECT_EQ(Missing.Code, 1);
  EXPECT_EQ(Missing.Err,
            "fpdf: " + Dir.Path("missing.pdf").string() + ": File not found or could not be opened\n");

  std::string Locked =
      Dir.Write("locked.pdf",
                TestSupport::Encrypt(TestSupport::MakeNumberedDocument(2), "1234", "5678"))
          .string();
  EXPECT_EQ(RunFpdf({"info", Locked}).Err,
            "fpdf: " + Locked + ": Password required or incorrect password\n");
  EXPECT_EQ(RunFpdf({"info", Locked, "--password", "1234"}).Code, 0);

  EXPECT_NE(RunFpdf({"render", Document, "--pages", "7"}).Err.find("outside"), std::string::npos);
  EXPECT_NE(RunFpdf({"frobnicate"}).Code, 0);
  EXPECT_EQ(RunFpdf({"--help"}).Code, 0);
}

TEST_F(FpdfCommands, RenderWritesOnePngAPage) {
  std::string Pattern = Dir.Path("page-%02d.png").string();
  Result Render = RunFpdf({"render", Document, "-o", Pattern, "--pages", "2-3", "--dpi", "72",
                           "--background", "#FF00FF00"});
  ASSERT_EQ(Render.Code, 0) << Render.Err;
  Fmx::TBitmap Page2;
  Page2.LoadFromFile(Fmx::FromUtf8(Dir.Path("page-02.png").string()));
  EXPECT_EQ(Page2.GetWidth(), 200);
  EXPECT_EQ(Page2.GetHeight(), 100);
  EXPECT_TRUE(std::filesystem::exists(Dir.Path("page-03.png")));
  EXPECT_FALSE(std::filesystem::exists(Dir.Path("page-01.png")));

  // A quarter turn swaps the sides; a tile has the tile's size.
  ASSERT_EQ(RunFpdf({"render", Document, "-o", Dir.Path("turned.png").string(), "--pages", "2",
                     "--dpi", "72", "--rotate", "90"})
                .Code,
            0);
  Fmx::TBitmap Turned;
  Turned.LoadFromFile(Fmx::FromUtf8(Dir.Path("turned.png").string()));
  EXPECT_EQ(Turned.GetWidth(), 100);
  EXPECT_EQ(Turned.GetHeight(), 200);
  ASSERT_EQ(RunFpdf({"render", Document, "-o", Dir.Path("tile.png").string(), "--pages", "1",
                     "--tile", "10,10,32,16"})
                .Code,
            0);
  Fmx::TBitmap Tile;
  Tile.LoadFromFile(Fmx::FromUtf8(Dir.Path("tile.png").string()));
  EXPECT_EQ(Tile.GetWidth(), 32);
  EXPECT_EQ(Tile.GetHeight(), 16);

  EXPECT_NE(RunFpdf({"render", Document, "-o", Dir.Path("one.png").string()}).Code, 0);
}

TEST_F(FpdfCommands, TextAndSearch) {
  Result Text = RunFpdf({"text", Document, "--pages", "1,2"});
  ASSERT_EQ(Text.Code, 0) << Text.Err;
  EXPECT_EQ(Text.Out, "Alpha beta alpha\n\fGamma\n");

  Result Search = RunFpdf({"search", Document, "alpha"});
  ASSERT_EQ(Search.Code, 0) << Search.Err;
  EXPECT_NE(Search.Out.find("page 1, index 0: Alpha beta alpha"), std::string::npos);
  EXPECT_NE(Search.Out.find("page 1, index 11: "), std::string::npos);
  EXPECT_NE(Search.Out.find("page 3, index 0: alpha again"), std::string::npos);
  EXPECT_NE(Search.Out.find("3 matches"), std::string::npos);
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
  EXPECT_GT(Box["top"].get<double>(), Box["bottom"].get<double>());
  EXPECT_LE(Box["right"].get<double>(), 200);
  EXPECT_TRUE(
      nlohmann::ordered_json::parse(RunFpdf({"search", Document, "delta", "--json"}).Out)["matches"]
          .empty());
}

TEST_F(FpdfCommands, MergeAndSave) {
  std::string Merged = Dir.Path("merged.pdf").string();
  Result Merge = RunFpdf({"merge", "-o", Merged, Document + ":3,1", Document});
  ASSERT_EQ(Merge.Code, 0) << Merge.Err;
  EXPECT_NE(RunFpdf({"info", Merged}).Out.find("Pages:          5\n"), std::string::npos);
  EXPECT_EQ(RunFpdf({"text", Merged, "--pages", "1"}).Out, "alpha again\n");

  std::string Old = Dir.Path("old.pdf").string();
  ASSERT_EQ(RunFpdf({"save", Document, "-o", Old, "--version", "1.4"}).Code, 0);
  EXPECT_EQ(ReadFile(Old).substr(0, 8), "%PDF-1.4");

  // Saving over the document's own file keeps it whole.
  ASSERT_EQ(RunFpdf({"save", Document, "-o", Document, "--no-incremental"}).Code, 0);
  EXPECT_NE(RunFpdf({"info", Document}).Out.find("Pages:          3\n"), std::string::npos);
  EXPECT_NE(RunFpdf({"save", Document, "-o", Old, "--incremental", "--remove-security"}).Code, 0);
}

TEST_F(FpdfCommands, EditAppliesOperationsInOrderAndObjectsShowsThem) {
  std::string Picture = Dir.Path("pic.png").string();
  Fmx::TBitmap Green(4, 4);
  Green.Clear(0xFF00FF00);
  Green.SaveToFile(Fmx::FromUtf8(Picture));
  std::string Edited = Dir.Path("edited.pdf").string();
  Result Edit = RunFpdf({"edit",
                         Document,
                         "-o",
                         Edited,
                         "--add-page",
                         "4:300x200",
                         "--text",
                         "4:10,20:Stamp: done",
                         "--size",
                         "20",
                         "--color",
                         "#FFFF0000",
                         "--rect",
                         "1:10,10,50,50",
                         "--fill",
                         "#FF0000FF",
                         "--delete-page",
                         "2",
                         "--image",
                         "1:100,100,40,40:" + Picture});
  ASSERT_EQ(Edit.Code, 0) << Edit.Err;
  EXPECT_NE(Edit.Out.find("5 operations, 3 pages"), std::string::npos);

  // Page 4 became page 3 once page 2 was deleted.
  EXPECT_EQ(RunFpdf({"text", Edited, "--pages", "3"}).Out, "Stamp: done\n");
  Result Objects = RunFpdf({"objects", Edited, "--pages", "1,3"});
  ASSERT_EQ(Objects.Code, 0) << Objects.Err;
  EXPECT_NE(Objects.Out.find("page 1: 3 objects\n  0 text"), std::string::npos) << Objects.Out;
  EXPECT_NE(Objects.Out.find("  1 path [10, 60, 60, 10] opaque"), std::string::npos) << Objects.Out;
  EXPECT_NE(Objects.Out.find("  2 image [100, 140, 140, 100] opaque"), std::string::npos)
      << Objects.Out;
  EXPECT_NE(Objects.Out.find("page 3: 1 object\n  0 text"), std::string::npos) << Objects.Out;
  nlohmann::ordered_json Listed =
      nlohmann::ordered_json::parse(RunFpdf({"objects", Edited, "--pages", "1", "--json"}).Out);
  EXPECT_EQ(Listed["pages"][0]["objects"][1], nlohmann::ordered_json::parse(R"({
      "index": 1, "type": "path", "bounds": {"left": 10, "top": 60, "right": 60, "bottom": 10},
      "transparent": false})"));

  Result Images = RunFpdf({"images", Edited, "-o", Dir.Path("images").string()});
  ASSERT_EQ(Images.Code, 0) << Images.Err;
  Fmx::TBitmap Extracted;
  Extracted.LoadFromFile(Fmx::FromUtf8(Dir.Path("images/page-1-image-1.png").string()));
  EXPECT_EQ(Extracted.GetWidth(), 4);
  Fmx::TBitmapData Pixels;
  ASSERT_TRUE(Extracted.Map(Fmx::TMapAccess::Read, Pixels));
  EXPECT_EQ(Pixels.GetPixel(1, 1), 0xFF00FF00u);
  Extracted.Unmap(Pixels);

  EXPECT_NE(RunFpdf({"edit", Document, "-o", Edited, "--text", "9:1,1:x"}).Err.find("outside"),
            std::string::npos);
  EXPECT_NE(
      RunFpdf({"edit", Document, "-o", Edited, "--rect", "1:1,2,3"}).Err.find("incorrect --rect"),
      std::string::npos);
}
