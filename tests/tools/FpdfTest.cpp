/*
 * Exercises the fpdf command-line tool end to end. Most tests run it through RunFpdf with an
 * argument list and check the exit code, standard output and standard error; one calls Fpdf::Run
 * directly with string streams and chosen terminal flags. Each test gets a fresh temporary folder
 * and a three-page document from the FpdfCommands fixture. Local builders write PDFs with odd
 * ToUnicode mappings or with items that cannot be read. Rendered files are read back as bitmaps,
 * through raw PNG header bytes or by parsing netpbm bodies, and JSON output is parsed with
 * nlohmann.
 */
#include "RunFpdf.hpp"

#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/ImagePages.hpp"
#include "support/PdfWriter.hpp"
#include "support/Pixels.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using TestSupport::ReadFile;
using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;

// Builds an indirect reference with generation 0, so Ref(5) gives "5 0 R".
std::string Ref(int Number) { return std::to_string(Number) + " 0 R"; }

// Pages showing their lines in Helvetica, whose ToUnicode map reads "B" as
// U+FFFE, a character the engine leaves out of the page text, and "C", "D"
// and "E" as U+1F600 (a surrogate pair), a lone high surrogate and a carriage
// return.
std::string MakeTextWithUnmappedB(const std::vector<std::vector<std::string>>& Pages) {
  TestSupport::PdfWriter W;
  // The catalog and page tree get numbers before any page exists, so each page can name the tree
  // as its Parent; their dictionaries are filled in by SetObject once the Kids list is known.
  const int Catalog = W.Reserve();
  const int Tree = W.Reserve();
  // A one-byte code space from 00 to FF with four single-code mappings for the character codes of
  // B, C, D and E; the tests expect other letters to come out as themselves.
  const std::string Map = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap "
                          "/CMapName /B def 1 begincodespacerange <00> <FF> endcodespacerange "
                          "4 beginbfchar <42> <FFFE> <43> <D83DDE00> <44> <D800> <45> <000D> "
                          "endbfchar endcmap CMapName currentdict /CMap defineresource pop end end";
  // The CMap stream is added first so its object number can go into the font's /ToUnicode entry.
  const int Font = W.AddObject("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /ToUnicode " +
                               Ref(W.AddStream("", Map)) + " >>");
  std::string Kids;
  for (const std::vector<std::string>& Lines : Pages) {
    std::string Content;
    for (size_t I = 0; I < Lines.size(); ++I)
      Content +=
          "BT /F1 24 Tf 72 " + std::to_string(700 - 40 * I) + " Td (" + Lines[I] + ") Tj ET\n";
    // Every page gets its own content stream and shares the one font; Kids collects "N 0 R "
    // entries, each with a trailing space.
    Kids += Ref(W.AddObject("<< /Type /Page /Parent " + Ref(Tree) +
                            " /MediaBox [0 0 612 792] /Resources << /Font << /F1 " + Ref(Font) +
                            " >> >> /Contents " + Ref(W.AddStream("", Content)) + " >>")) +
            ' ';
  }
  W.SetObject(Catalog, "<< /Type /Catalog /Pages " + Ref(Tree) + " >>");
  // /Count is the number of pages given, so it matches the Kids array.
  W.SetObject(Tree, "<< /Type /Pages /Kids [" + Kids + "] /Count " + std::to_string(Pages.size()) +
                        " >>");
  return W.Build(Catalog);
}

// Three pages, the first two fine but for the first one's middle annotation,
// which is no dictionary; the page tree counts a third page that is no page.
std::string MakeDocumentWithBrokenItems() {
  TestSupport::PdfWriter W;
  const int Catalog = W.Reserve();
  const int Tree = W.Reserve();
  // The font has no ToUnicode map, so the text of these pages is plain ASCII.
  const int Font = W.AddObject("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  // One Square annotation object, referenced twice from the first page.
  const int Square = W.AddObject("<< /Type /Annot /Subtype /Square /Rect [10 10 20 20] >>");
  // Builds a page with one line of text at 72,700; Extra is spliced into the page dictionary as
  // raw PDF text, such as an /Annots entry.
  auto Page = [&](const std::string& Text, const std::string& Extra) {
    return W.AddObject(
        "<< /Type /Page /Parent " + Ref(Tree) +
        " /MediaBox [0 0 612 792] /Resources << /Font << /F1 " + Ref(Font) + " >> >> /Contents " +
        Ref(W.AddStream("", "BT /F1 24 Tf 72 700 Td (" + Text + ") Tj ET")) + ' ' + Extra + " >>");
  };
  // The /Annots array holds three items: index 0 and 2 are the square, index 1 is a string, which
  // the listing tests expect to be reported as annotation 1.
  const int First =
      Page("Alpha", "/Annots [" + Ref(Square) + " (no annotation) " + Ref(Square) + "]");
  const int Second = Page("Beta alpha", "");
  // A string object listed among the Kids: the tree's third entry is not a page dictionary, and
  // the tests expect "Cannot open page 3".
  const int Broken = W.AddObject("(no page)");
  W.SetObject(Catalog, "<< /Type /Catalog /Pages " + Ref(Tree) + " >>");
  W.SetObject(Tree, "<< /Type /Pages /Kids [" + Ref(First) + ' ' + Ref(Second) + ' ' + Ref(Broken) +
                        "] /Count 3 >>");
  return W.Build(Catalog);
}

// The colour type in a PNG file's header: 0 grey, 2 RGB, 6 RGB with alpha.
int PngColorType(const std::filesystem::path& Png) {
  // After the 8-byte signature come the IHDR length (4), type (4), width (4), height (4) and bit
  // depth (1), so the colour type is at offset 25; at() throws if the file is shorter.
  return static_cast<unsigned char>(ReadFile(Png).at(25));
}

// Members are built in declaration order, so Dir exists before Document is written into it; each
// test starts from its own copy.
class FpdfCommands : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  // Pages of 612x792, 200x100 and 300x400 points with their text lines; the tests rely on "alpha"
  // appearing twice on page 1 and once on page 3.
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
  // The info output aligns its values, so the exact spacing is part of what is checked.
  EXPECT_NE(Info.Out.find("Pages:          3\n"), std::string::npos);
  EXPECT_NE(Info.Out.find("Page 2: 200 x 100 pt\n"), std::string::npos);
}

// Failures opening a document exit with 1 and write one line to standard error, prefixed with
// "fpdf: " and the file path.
TEST_F(FpdfCommands, ErrorsAreOneLineWithAFailingCode) {
  Result Missing = RunFpdf({"info", Dir.Path("missing.pdf").string()});
  EXPECT_EQ(Missing.Code, 1);
  EXPECT_EQ(Missing.Err, "fpdf: " + Dir.Path("missing.pdf").string() +
                             ": File not found or could not be opened\n");

  // The document is encrypted with two passwords; opening it without one fails, and --password
  // "1234" opens it.
  std::string Locked =
      Dir.Write("locked.pdf",
                TestSupport::Encrypt(TestSupport::MakeNumberedDocument(2), "1234", "5678"))
          .string();
  EXPECT_EQ(RunFpdf({"info", Locked}).Err,
            "fpdf: " + Locked + ": Password required or incorrect password\n");
  EXPECT_EQ(RunFpdf({"info", Locked, "--password", "1234"}).Code, 0);

  // Page 7 of a three-page document is refused with a message naming it as outside the document.
  EXPECT_NE(RunFpdf({"render", Document, "--pages", "7"}).Err.find("outside"), std::string::npos);
  EXPECT_NE(RunFpdf({"frobnicate"}).Code, 0);
  EXPECT_EQ(RunFpdf({"--help"}).Code, 0);
}

// At 72 dpi one point is one pixel, so the 200x100-point page 2 becomes a 200x100 image; the %02d
// pattern numbers the files page-02 and page-03, and page 1 is never written.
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
  // Rotating page 2 by 90 degrees turns 200x100 into 100x200.
  EXPECT_EQ(Turned.GetWidth(), 100);
  EXPECT_EQ(Turned.GetHeight(), 200);
  // The tile's four numbers act as x, y, width and height: the image is 32x16 whatever the page
  // size.
  ASSERT_EQ(RunFpdf({"render", Document, "-o", Dir.Path("tile.png").string(), "--pages", "1",
                     "--tile", "10,10,32,16"})
                .Code,
            0);
  Fmx::TBitmap Tile;
  Tile.LoadFromFile(Fmx::FromUtf8(Dir.Path("tile.png").string()));
  EXPECT_EQ(Tile.GetWidth(), 32);
  EXPECT_EQ(Tile.GetHeight(), 16);

  // Without --pages several pages are rendered, and a file name holding no page-number pattern
  // cannot take them all, so the command fails.
  EXPECT_NE(RunFpdf({"render", Document, "-o", Dir.Path("one.png").string()}).Code, 0);
}

TEST_F(FpdfCommands, TextAndSearch) {
  Result Text = RunFpdf({"text", Document, "--pages", "1,2"});
  ASSERT_EQ(Text.Code, 0) << Text.Err;
  // Each page's text ends with a line feed and a form feed separates pages.
  EXPECT_EQ(Text.Out, "Alpha beta alpha\n\fGamma\n");

  Result Search = RunFpdf({"search", Document, "alpha"});
  ASSERT_EQ(Search.Code, 0) << Search.Err;
  EXPECT_NE(Search.Out.find("page 1, index 0: Alpha beta alpha"), std::string::npos);
  // Index is the offset of the match in the page text: in "Alpha beta alpha" the second "alpha"
  // starts at character 11.
  EXPECT_NE(Search.Out.find("page 1, index 11: "), std::string::npos);
  EXPECT_NE(Search.Out.find("page 3, index 0: alpha again"), std::string::npos);
  // Matching ignores case by default, giving 2 on page 1 and 1 on page 3; --case drops "Alpha" and
  // leaves 2.
  EXPECT_NE(Search.Out.find("3 matches"), std::string::npos);
  EXPECT_NE(RunFpdf({"search", Document, "alpha", "--case"}).Out.find("2 matches"),
            std::string::npos);

  Result AsJson = RunFpdf({"search", Document, "Gamma", "--json"});
  ASSERT_EQ(AsJson.Code, 0) << AsJson.Err;
  nlohmann::ordered_json Found = nlohmann::ordered_json::parse(AsJson.Out);
  EXPECT_EQ(Found["text"], "Gamma");
  ASSERT_EQ(Found["matches"].size(), 1u);
  nlohmann::ordered_json Match = Found["matches"][0];
  // Page numbers in the JSON are one-based and the index zero-based.
  EXPECT_EQ(Match["page"], 2);
  EXPECT_EQ(Match["index"], 0);
  EXPECT_EQ(Match["length"], 5);
  ASSERT_EQ(Match["rectangles"].size(), 1u);
  // The word's box lies on its page, top above bottom.
  nlohmann::ordered_json Box = Match["rectangles"][0];
  EXPECT_LT(Box["left"].get<double>(), Box["right"].get<double>());
  // Boxes are in page points with y growing upwards, so top is greater than bottom; right stays
  // within page 2's 200-point width.
  EXPECT_GT(Box["top"].get<double>(), Box["bottom"].get<double>());
  EXPECT_LE(Box["right"].get<double>(), 200);
  EXPECT_TRUE(
      nlohmann::ordered_json::parse(RunFpdf({"search", Document, "delta", "--json"}).Out)["matches"]
          .empty());
}

TEST_F(FpdfCommands, MergeAndSave) {
  std::string Merged = Dir.Path("merged.pdf").string();
  // "path:3,1" takes pages 3 then 1, and the bare path adds all three, giving 5 pages that start
  // with page 3.
  Result Merge = RunFpdf({"merge", "-o", Merged, Document + ":3,1", Document});
  ASSERT_EQ(Merge.Code, 0) << Merge.Err;
  EXPECT_NE(RunFpdf({"info", Merged}).Out.find("Pages:          5\n"), std::string::npos);
  EXPECT_EQ(RunFpdf({"text", Merged, "--pages", "1"}).Out, "alpha again\n");

  std::string Old = Dir.Path("old.pdf").string();
  ASSERT_EQ(RunFpdf({"save", Document, "-o", Old, "--version", "1.4"}).Code, 0);
  // --version sets the header the saved file starts with.
  EXPECT_EQ(ReadFile(Old).substr(0, 8), "%PDF-1.4");

  // Saving over the document's own file keeps it whole.
  ASSERT_EQ(RunFpdf({"save", Document, "-o", Document, "--no-incremental"}).Code, 0);
  EXPECT_NE(RunFpdf({"info", Document}).Out.find("Pages:          3\n"), std::string::npos);
  // Incremental saving and removing security together are refused.
  EXPECT_NE(RunFpdf({"save", Document, "-o", Old, "--incremental", "--remove-security"}).Code, 0);
}

TEST_F(FpdfCommands, EditAppliesOperationsInOrderAndObjectsShowsThem) {
  std::string Picture = Dir.Path("pic.png").string();
  // A 4x4 opaque green picture, read back later from the extracted image.
  Fmx::TBitmap Green(4, 4);
  Green.Clear(0xFF00FF00);
  Green.SaveToFile(Fmx::FromUtf8(Picture));
  std::string Edited = Dir.Path("edited.pdf").string();
  // Operations apply in command-line order; --size and --color belong to the --text before them
  // and --fill to the --rect, so only add-page, text, rect, delete-page and image count: 5
  // operations, and 3 + 1 - 1 = 3 pages.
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
  // The rect 10,10,50,50 is x, y, width, height with y upwards; it is listed as left, top, right,
  // bottom: [10, 60, 60, 10].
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
  // Extracted images are named by one-based page and image numbers.
  Extracted.LoadFromFile(Fmx::FromUtf8(Dir.Path("images/page-1-image-1.png").string()));
  EXPECT_EQ(Extracted.GetWidth(), 4);
  Fmx::TBitmapData Pixels;
  ASSERT_TRUE(Extracted.Map(Fmx::TMapAccess::Read, Pixels));
  EXPECT_EQ(Pixels.GetPixel(1, 1), 0xFF00FF00u);
  Extracted.Unmap(Pixels);

  // Page 9 is outside the document, and a --rect with three numbers instead of four is rejected by
  // name.
  EXPECT_NE(RunFpdf({"edit", Document, "-o", Edited, "--text", "9:1,1:x"}).Err.find("outside"),
            std::string::npos);
  EXPECT_NE(
      RunFpdf({"edit", Document, "-o", Edited, "--rect", "1:1,2,3"}).Err.find("incorrect --rect"),
      std::string::npos);
}

TEST_F(FpdfCommands, RenderSizesArePixelsAndKeepTheAspectRatio) {
  // Pages of 0.5x0.5, 200x100 and 1000x0.5 points test rounding, one-sided sizes and very thin
  // pages.
  std::string Pages = Dir.Write("sizes.pdf", TestSupport::MakeDocument({{0.5, 0.5, "", 0, ""},
                                                                        {200, 100, "", 0, ""},
                                                                        {1000, 0.5, "", 0, ""}}))
                          .string();
  struct Case {
    std::vector<std::string> Options;
    int Width, Height;
  };
  // "400x" fixes the width and derives the height from the page's ratio: 200x100 gives 400x200;
  // "x50" gives 100x50. For page 3, 100 pixels wide gives 0.05 high, raised to 1. "30x40" gives
  // both sides exactly.
  const Case Cases[] = {
      // A page smaller than a pixel still makes one.
      {{"--pages", "1", "--dpi", "50"}, 1, 1},
      {{"--pages", "2", "--size", "400x"}, 400, 200},
      {{"--pages", "2", "--size", "x50"}, 100, 50},
      // The aspect ratio is the one shown, after the quarter turn.
      {{"--pages", "2", "--size", "x100", "--rotate", "90"}, 50, 100},
      {{"--pages", "3", "--size", "100x"}, 100, 1},
      {{"--pages", "2", "--size", "30x40"}, 30, 40},
  };
  std::string Output = Dir.Path("size.png").string();
  for (const Case& Each : Cases) {
    std::vector<std::string> Arguments = {"render", Pages, "-o", Output};
    Arguments.insert(Arguments.end(), Each.Options.begin(), Each.Options.end());
    // Arguments[5] is the page number and Arguments[7] the dpi or size value, enough to tell the
    // cases apart.
    SCOPED_TRACE(Arguments[5] + ' ' + Arguments[7]);
    Result Render = RunFpdf(Arguments);
    ASSERT_EQ(Render.Code, 0) << Render.Err;
    Fmx::TBitmap Image;
    Image.LoadFromFile(Fmx::FromUtf8(Output));
    EXPECT_EQ(Image.GetWidth(), Each.Width);
    EXPECT_EQ(Image.GetHeight(), Each.Height);
  }
}

TEST_F(FpdfCommands, RenderRefusesNumbersOutOfRangeAndTilesOffThePage) {
  std::string Output = Dir.Path("x.png").string();
  // Each case must fail, print its message and leave no file behind; the successful partial tile
  // runs only after the loop, so Output does not yet exist while these run.
  const std::pair<std::vector<std::string>, std::string> Cases[] = {
      {{"--dpi", "nan"}, "--dpi must be a number from 1 to 2400"},
      {{"--dpi", "inf"}, "--dpi must be a number from 1 to 2400"},
      {{"--dpi", "0.1"}, "--dpi must be a number from 1 to 2400"},
      {{"--dpi", "2401"}, "--dpi must be a number from 1 to 2400"},
      // The page image at 72 dpi is 612 x 792 pixels.
      {{"--dpi", "72", "--tile", "612,0,10,10"},
       "--tile 612,0,10,10 lies outside the 612x792 page image of page 1"},
      {{"--dpi", "72", "--tile", "0,-10,10,10"}, "lies outside"},
      {{"--tile", "-2147483648,0,10,10"}, "lies outside"},
      {{"--tile", "-2147483648,0,2147483647,10"}, "lies outside"},
      {{"--tile", "0,2147483647,10,2147483647"}, "lies outside"},
  };
  for (const auto& [Options, Message] : Cases) {
    std::vector<std::string> Arguments = {"render", Document, "-o", Output, "--pages", "1"};
    Arguments.insert(Arguments.end(), Options.begin(), Options.end());
    SCOPED_TRACE(Options.back());
    Result Refused = RunFpdf(Arguments);
    EXPECT_NE(Refused.Code, 0);
    EXPECT_NE(Refused.Err.find(Message), std::string::npos) << Refused.Err;
    EXPECT_FALSE(std::filesystem::exists(Output));
  }
  // A tile partly on the page shows that part.
  ASSERT_EQ(RunFpdf({"render", Document, "-o", Output, "--pages", "1", "--dpi", "72", "--tile",
                     "-5,782,10,20"})
                .Code,
            0);
  Fmx::TBitmap Tile;
  Tile.LoadFromFile(Fmx::FromUtf8(Output));
  EXPECT_EQ(Tile.GetWidth(), 10);
  EXPECT_EQ(Tile.GetHeight(), 20);
}

TEST_F(FpdfCommands, RenderWritesOpaquePagesWithoutAlphaAndTakesOpenRanges) {
  std::string Pattern = Dir.Path("p%d.png").string();
  // "2-" runs to the last page, and "-1" runs from the first page up to page 1; %d gives unpadded
  // numbers.
  Result Render = RunFpdf({"render", Document, "-o", Pattern, "--pages", "2-", "--dpi", "36"});
  ASSERT_EQ(Render.Code, 0) << Render.Err;
  // Each written file is listed on standard output, one per line, in page order.
  EXPECT_EQ(Render.Out, Dir.Path("p2.png").string() + '\n' + Dir.Path("p3.png").string() + '\n');
  EXPECT_FALSE(std::filesystem::exists(Dir.Path("p1.png")));
  // A page of black text on white is grey throughout.
  EXPECT_EQ(PngColorType(Dir.Path("p2.png")), 0);
  ASSERT_EQ(RunFpdf({"render", Document, "-o", Pattern, "--pages", "-1", "--dpi", "36"}).Code, 0);
  EXPECT_TRUE(std::filesystem::exists(Dir.Path("p1.png")));
}

TEST_F(FpdfCommands, RenderCompressionTradesSpeedForSizeNotPixels) {
  std::vector<Fmx::TAlphaColor> First;
  // Every level must give the same pixels as the first one rendered; only the file size may
  // differ.
  for (const char* Level : {"fast", "default", "best"}) {
    SCOPED_TRACE(Level);
    const std::string Output = Dir.Path(std::string(Level) + ".png").string();
    Result Render = RunFpdf(
        {"render", Document, "-o", Output, "--pages", "1", "--dpi", "36", "--compression", Level});
    ASSERT_EQ(Render.Code, 0) << Render.Err;
    Fmx::TBitmap Loaded;
    Loaded.LoadFromFile(Fmx::FromUtf8(Output));
    std::vector<Fmx::TAlphaColor> Pixels = TestSupport::PixelsOf(Loaded);
    if (First.empty())
      First = Pixels;
    EXPECT_EQ(Pixels, First);
  }
  // An unknown compression name is an argument error, exit code 2, not the 1 used for document
  // failures.
  EXPECT_EQ(RunFpdf({"render", Document, "--compression", "max"}).Code, 2);
}

// The pixels of a netpbm file as 0xAARRGGBB (opaque for PPM), after its header.
std::vector<Fmx::TAlphaColor> NetpbmPixels(const std::string& Bytes, const std::string& Header,
                                           int Channels) {
  // A wrong header is reported, but the pixels are still decoded so the comparison below shows
  // more.
  EXPECT_EQ(Bytes.compare(0, Header.size(), Header), 0) << Bytes.substr(0, Header.size());
  std::vector<Fmx::TAlphaColor> Pixels;
  // Stops when fewer than Channels bytes are left, so a trailing partial pixel is dropped.
  for (size_t At = Header.size(); At + Channels <= Bytes.size(); At += Channels) {
    auto Byte = [&](int I) { return static_cast<uint8_t>(Bytes[At + I]); };
    // Packs the samples as 0xAARRGGBB: PAM bytes FF 80 00 80 give 0x80FF8000, and PPM gets alpha
    // FF.
    Pixels.push_back((Channels == 4 ? Byte(3) : 0xFFu) << 24 | Byte(0) << 16 | Byte(1) << 8 |
                     Byte(2));
  }
  return Pixels;
}

TEST_F(FpdfCommands, RenderWritesNetpbmFilesWithThePngsPixels) {
  const std::vector<std::string> Page = {"render", Document, "--pages",      "2",
                                         "--dpi",  "72",     "--background", "#80FF8000"};
  // Uses EXPECT rather than ASSERT because gtest's ASSERT cannot be used in a lambda that returns
  // a value.
  auto Render = [&](std::vector<std::string> More) {
    std::vector<std::string> Arguments = Page;
    Arguments.insert(Arguments.end(), More.begin(), More.end());
    Result Rendered = RunFpdf(Arguments);
    EXPECT_EQ(Rendered.Code, 0) << Rendered.Err;
    return Rendered;
  };
  Render({"-o", Dir.Path("page.png").string()});
  Fmx::TBitmap Png;
  Png.LoadFromFile(Fmx::FromUtf8(Dir.Path("page.png").string()));
  const std::vector<Fmx::TAlphaColor> Expected = TestSupport::PixelsOf(Png);
  // PPM drops alpha by forcing it to FF while keeping the colour channels unchanged.
  std::vector<Fmx::TAlphaColor> Opaque;
  for (Fmx::TAlphaColor Pixel : Expected)
    Opaque.push_back(Pixel | 0xFF000000u);

  Render({"--format", "pam", "-o", Dir.Path("page.pam").string()});
  EXPECT_EQ(NetpbmPixels(ReadFile(Dir.Path("page.pam")),
                         "P7\nWIDTH 200\nHEIGHT 100\nDEPTH 4\nMAXVAL 255\n"
                         "TUPLTYPE RGB_ALPHA\nENDHDR\n",
                         4),
            Expected);
  Render({"--format", "ppm", "-o", Dir.Path("page.ppm").string()});
  EXPECT_EQ(NetpbmPixels(ReadFile(Dir.Path("page.ppm")), "P6\n200 100\n255\n", 3), Opaque);

  // PNM is PPM for a colour page, and PGM, one byte a pixel, for a grey one.
  Render({"--format", "pnm", "-o", Dir.Path("page.pnm").string()});
  EXPECT_EQ(ReadFile(Dir.Path("page.pnm")), ReadFile(Dir.Path("page.ppm")));
  ASSERT_EQ(RunFpdf({"render", Document, "--pages", "2", "--dpi", "72", "-o",
                     Dir.Path("grey.png").string()})
                .Code,
            0);
  Fmx::TBitmap GreyPng;
  GreyPng.LoadFromFile(Fmx::FromUtf8(Dir.Path("grey.png").string()));
  // The PGM body takes one byte a pixel, the low byte of each grey pixel, as grey pixels have
  // equal channels.
  std::string Grey = "P5\n200 100\n255\n";
  for (Fmx::TAlphaColor Pixel : TestSupport::PixelsOf(GreyPng))
    Grey += static_cast<char>(Pixel & 0xFF);
  Result GreyPnm =
      RunFpdf({"render", Document, "--pages", "2", "--dpi", "72", "--format", "pnm", "-o", "-"});
  EXPECT_EQ(GreyPnm.Out, Grey);

  // Standard output takes the same bytes, and only one page.
  EXPECT_EQ(Render({"--format", "ppm", "-o", "-"}).Out, ReadFile(Dir.Path("page.ppm")));
  // "-o -" takes only one page, and rendering every page to it is an argument error; an unknown
  // format is also exit 2.
  EXPECT_EQ(RunFpdf({"render", Document, "-o", "-"}).Code, 2);
  EXPECT_EQ(RunFpdf({"render", Document, "--format", "jpeg2000"}).Code, 2);
}

// The list of files is for whatever reads standard output; the progress
// line for a person watching standard error.
TEST_F(FpdfCommands, RenderListsTheFilesUnlessAPersonWatchesTheProgress) {
  std::string Pattern = Dir.Path("page-%d.png").string();
  const std::string List =
      Dir.Path("page-1.png").string() + '\n' + Dir.Path("page-2.png").string() + '\n';
  // Argv holds pointers into Arguments, which stays unchanged and alive for the whole loop.
  const std::vector<std::string> Arguments = {"fpdf",    "render", Document, "-o", Pattern,
                                              "--pages", "1,2",    "--dpi",  "10"};
  std::vector<const char*> Argv;
  for (const std::string& Argument : Arguments)
    Argv.push_back(Argument.c_str());
  struct Case {
    bool ErrTerminal, OutTerminal, Listed, Progress;
  };
  // The file list is left out only when both streams are terminals; the progress line appears only
  // when standard error is one.
  for (Case Each : {Case{true, false, true, true}, Case{true, true, false, true},
                    Case{false, true, true, false}, Case{false, false, true, false}}) {
    SCOPED_TRACE(std::to_string(Each.ErrTerminal) + std::to_string(Each.OutTerminal));
    std::ostringstream Out, Err;
    ASSERT_EQ(Fpdf::Run(static_cast<int>(Argv.size()), Argv.data(), Out, Err, Each.ErrTerminal,
                        Each.OutTerminal),
              0)
        << Err.str();
    EXPECT_EQ(Out.str(), Each.Listed ? List : "");
    EXPECT_EQ(Err.str().find("Rendering page 2 (2 of 2)") != std::string::npos, Each.Progress);
  }
}

TEST_F(FpdfCommands, TextRestoresHyphensAndEndsLinesWithLineFeeds) {
  std::string File =
      Dir.Write("hyphens.pdf", MakeTextWithUnmappedB({{"ABisosur-", "face", "end"}, {"C"}}))
          .string();
  // With no --pages every page's text is written.
  Result Text = RunFpdf({"text", File});
  ASSERT_EQ(Text.Code, 0) << Text.Err;
  // The B the engine leaves out moves the hyphen's place in the text.
  EXPECT_EQ(Text.Out, "Aisosur-face\nend\n\f\xF0\x9F\x98\x80\n");
}

TEST_F(FpdfCommands, TextWritesPairedSurrogatesAsOneCharacterAndMendsTheRest) {
  std::string File =
      Dir.Write("odd.pdf", MakeTextWithUnmappedB({{"xCxDxEx", "DC"}, {"E"}, {"D"}})).string();
  Result Text = RunFpdf({"text", File});
  ASSERT_EQ(Text.Code, 0) << Text.Err;
  // A lone surrogate cannot be written in UTF-8: U+FFFD stands in for it. A
  // carriage return on its own ends a line, and a page is never left without
  // a line end.
  EXPECT_EQ(Text.Out, "x\xF0\x9F\x98\x80x\xEF\xBF\xBDx\nx\n"
                      "\xEF\xBF\xBD\xF0\x9F\x98\x80\n\f\n\f\xEF\xBF\xBD\n");
}

TEST_F(FpdfCommands, SearchWithoutMatchesFailsAsGrepDoes) {
  Result None = RunFpdf({"search", Document, "delta"});
  // As with grep, finding nothing exits 1, still prints the count and writes no error.
  EXPECT_EQ(None.Code, 1);
  EXPECT_EQ(None.Out, "0 matches\n");
  EXPECT_EQ(None.Err, "");
  Result AsJson = RunFpdf({"search", Document, "delta", "--json"});
  EXPECT_EQ(AsJson.Code, 1);
  EXPECT_TRUE(nlohmann::ordered_json::parse(AsJson.Out)["matches"].empty());
  // "gamma" finds "Gamma" because matching ignores case.
  EXPECT_EQ(RunFpdf({"search", Document, "gamma"}).Code, 0);
}

// Each listing reports the item it cannot read, with its page, shows the
// rest, and ends with status 1; its JSON stays one document.
// Workers hand their pages back in any order; what fpdf writes is the same
// as one process writes, a page that fails included.
TEST_F(FpdfCommands, TextAndSearchInWorkersWriteWhatOneProcessWrites) {
  std::string File = Dir.Write("broken.pdf", MakeDocumentWithBrokenItems()).string();
  // The last command's page range still includes the broken page 3, so its error appears there
  // too.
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
    // Each command runs with one worker and with three; output, errors and exit code must match
    // exactly.
    const Result One = Run("1");
    const Result Three = Run("3");
    EXPECT_EQ(One.Code, 1);
    EXPECT_NE(One.Err.find("fpdf: page 3: Cannot open page 3"), std::string::npos) << One.Err;
    EXPECT_EQ(Three.Code, One.Code);
    EXPECT_EQ(Three.Out, One.Out);
    EXPECT_EQ(Three.Err, One.Err);
  }
  // Zero workers is an argument error.
  EXPECT_EQ(RunFpdf({"text", File, "--jobs", "0"}).Code, 2);
}

TEST_F(FpdfCommands, OneBadItemDoesNotStopAListing) {
  std::string File = Dir.Write("broken.pdf", MakeDocumentWithBrokenItems()).string();
  const std::string BadPage = "fpdf: page 3: Cannot open page 3";
  const std::string BadAnnotation = "fpdf: page 1, annotation 1: ";

  Result Text = RunFpdf({"text", File});
  EXPECT_EQ(Text.Code, 1);
  // The unreadable page 3 still gets its form feed and an empty line, so page positions in the
  // output stay counted.
  EXPECT_EQ(Text.Out, "Alpha\n\fBeta alpha\n\f\n");
  // rfind with position 0 checks that the error starts with this text.
  EXPECT_EQ(Text.Err.rfind(BadPage, 0), 0u) << Text.Err;

  Result Search = RunFpdf({"search", File, "alpha"});
  EXPECT_EQ(Search.Code, 1);
  EXPECT_NE(Search.Out.find("2 matches"), std::string::npos) << Search.Out;
  EXPECT_EQ(Search.Err.rfind(BadPage, 0), 0u) << Search.Err;

  Result Annotations = RunFpdf({"annots", File});
  EXPECT_EQ(Annotations.Code, 1);
  // The count includes the unreadable annotation, but only indices 0 and 2 are listed; the
  // square's rect 10 10 20 20 shows as left, top, right, bottom.
  EXPECT_EQ(Annotations.Out, "page 1: 3 annotations\n"
                             "  0 square [10, 20, 20, 10]\n"
                             "  2 square [10, 20, 20, 10]\n"
                             "page 2: 0 annotations\n");
  EXPECT_NE(Annotations.Err.find(BadAnnotation), std::string::npos) << Annotations.Err;
  EXPECT_NE(Annotations.Err.find(BadPage), std::string::npos) << Annotations.Err;

  // In JSON each listing leaves out the unreadable page 3, keeping only pages 1 and 2.
  for (const char* Command : {"annots", "objects", "links", "fields"}) {
    SCOPED_TRACE(Command);
    Result Listed = RunFpdf({Command, File, "--json"});
    EXPECT_EQ(Listed.Code, 1);
    EXPECT_NE(Listed.Err.find(BadPage), std::string::npos) << Listed.Err;
    nlohmann::ordered_json Pages = nlohmann::ordered_json::parse(Listed.Out)["pages"];
    ASSERT_EQ(Pages.size(), 2u);
    EXPECT_EQ(Pages[1]["page"], 2);
  }
  nlohmann::ordered_json Annotated =
      nlohmann::ordered_json::parse(RunFpdf({"annots", File, "--json"}).Out);
  ASSERT_EQ(Annotated["pages"][0]["annotations"].size(), 2u);
  EXPECT_EQ(Annotated["pages"][0]["annotations"][1]["index"], 2);

  Result Images = RunFpdf({"images", File, "-o", Dir.Path("images").string()});
  EXPECT_EQ(Images.Code, 1);
  // The document has no images, and page 3 still makes the exit code 1.
  EXPECT_EQ(Images.Out, "0 images\n");
  Result Info = RunFpdf({"info", File});
  EXPECT_EQ(Info.Code, 1);
  EXPECT_NE(Info.Out.find("Page 3: size unknown, rotation unknown\n"), std::string::npos)
      << Info.Out;
}

TEST_F(FpdfCommands, ImagesWritesTheGoodOnesAndReportsTheBroken) {
  TestSupport::ObjectPage Page;
  // Three images: a 2x1 RGB picture, one whose DCT data is not a JPEG, and a 1x1 grey picture of
  // value 0x80.
  Page.Images = {TestSupport::RgbImage(2, 1, std::string("\xFF\x00\x00\x00\xFF\x00", 6)),
                 {"/Width 8 /Height 8 /ColorSpace /DeviceRGB /BitsPerComponent 8 "
                  "/Filter /DCTDecode",
                  "no JPEG at all", ""},
                 TestSupport::GrayImage(1, 1, "\x80")};
  // Draws the three images side by side at x 0, 20 and 40, each 10 points wide.
  Page.Content = TestSupport::DrawImage(1, 0, 0, 10, 10) +
                 TestSupport::DrawImage(2, 20, 0, 10, 10) +
                 TestSupport::DrawImage(3, 40, 0, 10, 10);
  std::string File = Dir.Write("images.pdf", TestSupport::MakeObjectDocument({Page})).string();
  std::filesystem::path Folder = Dir.Path("images");
  Result Images = RunFpdf({"images", File, "-o", Folder.string()});
  EXPECT_EQ(Images.Code, 1);
  // The unreadable image keeps its number 2 and is skipped, so the files are image-1 and image-3
  // and the count is 2.
  EXPECT_EQ(Images.Out, (Folder / "page-1-image-1.png").string() + '\n' +
                            (Folder / "page-1-image-3.png").string() + "\n2 images\n");
  EXPECT_EQ(Images.Err.rfind("fpdf: page 1, image 2: ", 0), 0u) << Images.Err;
  EXPECT_FALSE(std::filesystem::exists(Folder / "page-1-image-2.png"));
  Fmx::TBitmap Gray;
  Gray.LoadFromFile(Fmx::FromUtf8((Folder / "page-1-image-3.png").string()));
  Fmx::TBitmapData Pixels;
  ASSERT_TRUE(Gray.Map(Fmx::TMapAccess::Read, Pixels));
  // A grey sample of 0x80 reads back as equal red, green and blue at full alpha.
  EXPECT_EQ(Pixels.GetPixel(0, 0), 0xFF808080u);
  Gray.Unmap(Pixels);
}
