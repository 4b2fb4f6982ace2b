/*
 * Tests of fpdf's render command, run in-process through RunFpdf or Fpdf::Run against documents
 * that each fixture writes into its own temporary directory. FpdfRender uses a three-page
 * document, FpdfRenderWorkers a four-page one with pages of different sizes, and FpdfRenderForms
 * takes its document and Render helper from FormFixture. Each test reads the written PNGs back
 * with Fmx::TBitmap or by their header bytes, then checks pixel sizes, the file list on standard
 * output, the progress line on standard error, and the exit codes and messages of refused options.
 * The worker tests compare what several processes write with what one writes.
 */
#include "Documents.hpp"
#include "FormFixture.hpp"
#include "Fpdf.hpp"
#include "RunFpdf.hpp"

#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using TestSupport::ReadFile;
using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;

// The colour type in a PNG file's header: 0 grey, 2 RGB, 6 RGB with alpha.
int PngColorType(const std::filesystem::path& Png) {
  // Byte 25 is the colour type. The 8-byte signature comes first, then the IHDR chunk's length and
  // type (8 bytes), width and height (8 bytes) and bit depth (byte 24). The cast keeps values
  // above 127 from turning negative. at() throws std::out_of_range on a file shorter than 26
  // bytes, which fails the test.
  return static_cast<unsigned char>(ReadFile(Png).at(25));
}

class FpdfRender : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  // Members are initialised in declaration order, so Dir exists before the document is written
  // into it.
  std::string Document = Dir.Write("doc.pdf", TestSupport::MakeThreePageDocument()).string();
};

// Pages of several sizes, one of them turned, for render in worker processes.
class FpdfRenderWorkers : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  // Sizes are in points, and at 72 dpi a point is a pixel, so page 2 is 200 x 100 pixels at that
  // resolution. The fourth field gives the page's turn.
  std::string Document =
      Dir.Write("doc.pdf", TestSupport::MakeDocument({{612, 792, "Alpha beta alpha", 0, ""},
                                                      {200, 100, "Gamma", 0, ""},
                                                      {300, 400, "alpha again", 90, ""},
                                                      {100, 100, "Delta", 0, ""}}))
          .string();

  std::string Page(const std::string& Prefix, int Number, const char* Extension = "png") {
    // Names the file a "Prefix-%d.png" pattern gives a page. For example, Page("jobs3", 2) is
    // Dir/jobs3-2.png.
    return Dir.Path(Prefix + "-" + std::to_string(Number) + "." + Extension).string();
  }
};

class FpdfRenderForms : public TestSupport::FormFixture {};

} // namespace

TEST_F(FpdfRender, WritesOnePngAPage) {
  // %02d pads the page number, so page 2 is written as page-02.png.
  std::string Pattern = Dir.Path("page-%02d.png").string();
  Result Render = RunFpdf({"render", Document, "-o", Pattern, "--pages", "2-3", "--dpi", "72",
                           "--background", "#FF00FF00"});
  ASSERT_EQ(Render.Code, 0) << Render.Err;
  Fmx::TBitmap Page2;
  Page2.LoadFromFile(Fmx::FromUtf8(Dir.Path("page-02.png").string()));
  EXPECT_EQ(Page2.GetWidth(), 200);
  EXPECT_EQ(Page2.GetHeight(), 100);
  // Page 3 lies in the range 2-3, so its file exists.
  EXPECT_TRUE(std::filesystem::exists(Dir.Path("page-03.png")));
  // Page 1 lies outside the range 2-3, so no file is written for it.
  EXPECT_FALSE(std::filesystem::exists(Dir.Path("page-01.png")));

  // A quarter turn swaps the sides; a tile has the tile's size.
  ASSERT_EQ(RunFpdf({"render", Document, "-o", Dir.Path("turned.png").string(), "--pages", "2",
                     "--dpi", "72", "--rotate", "90"})
                .Code,
            0);
  // The page is 200 x 100 unturned, so after a quarter turn the image is 100 wide and 200 high.
  Fmx::TBitmap Turned;
  Turned.LoadFromFile(Fmx::FromUtf8(Dir.Path("turned.png").string()));
  EXPECT_EQ(Turned.GetWidth(), 100);
  EXPECT_EQ(Turned.GetHeight(), 200);
  ASSERT_EQ(RunFpdf({"render", Document, "-o", Dir.Path("tile.png").string(), "--pages", "1",
                     "--tile", "10,10,32,16"})
                .Code,
            0);
  // The last two tile numbers give the image size, whatever the resolution.
  Fmx::TBitmap Tile;
  Tile.LoadFromFile(Fmx::FromUtf8(Dir.Path("tile.png").string()));
  EXPECT_EQ(Tile.GetWidth(), 32);
  EXPECT_EQ(Tile.GetHeight(), 16);

  // Every page of the document rendered to one name without a page number in it is refused.
  EXPECT_NE(RunFpdf({"render", Document, "-o", Dir.Path("one.png").string()}).Code, 0);
}

TEST_F(FpdfRender, SizesArePixelsAndKeepTheAspectRatio) {
  // The three pages are 0.5 x 0.5, 200 x 100 and 1000 x 0.5 points.
  std::string Pages = Dir.Write("sizes.pdf", TestSupport::MakeDocument({{0.5, 0.5, "", 0, ""},
                                                                        {200, 100, "", 0, ""},
                                                                        {1000, 0.5, "", 0, ""}}))
                          .string();
  struct Case {
    std::vector<std::string> Options;
    int Width, Height;
  };
  // Worked sizes: "400x" scales 200 x 100 by 2 to give 400 x 200, and "x50" halves it to 100 x 50.
  // Turned, the page shows as 100 x 200, so a height of 100 gives a width of 50. Page 3 at a width
  // of 100 would be 0.05 high, which becomes 1. Giving both sides ignores the ratio.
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
  // Each case overwrites the same output file.
  std::string Output = Dir.Path("size.png").string();
  for (const Case& Each : Cases) {
    std::vector<std::string> Arguments = {"render", Pages, "-o", Output};
    Arguments.insert(Arguments.end(), Each.Options.begin(), Each.Options.end());
    // Arguments[5] is the page number and Arguments[7] the value of the option after it. Every
    // case has at least four options, so both indices exist.
    SCOPED_TRACE(Arguments[5] + ' ' + Arguments[7]);
    Result Render = RunFpdf(Arguments);
    ASSERT_EQ(Render.Code, 0) << Render.Err;
    Fmx::TBitmap Image;
    Image.LoadFromFile(Fmx::FromUtf8(Output));
    EXPECT_EQ(Image.GetWidth(), Each.Width);
    EXPECT_EQ(Image.GetHeight(), Each.Height);
  }
}

TEST_F(FpdfRender, RefusesNumbersOutOfRangeAndTilesOffThePage) {
  std::string Output = Dir.Path("x.png").string();
  // Each message is matched as a part of standard error, so a shorter string such as "lies
  // outside" is enough. The tile 612,0 begins just past the last column (0 to 611), and 0,-10
  // covers only rows above the page. The edges of the INT_MIN and INT_MAX tiles, such as y plus
  // height in the last case, fall outside a 32-bit int, and they must still be refused.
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
    // The last option's value names the case.
    SCOPED_TRACE(Options.back());
    Result Refused = RunFpdf(Arguments);
    EXPECT_NE(Refused.Code, 0);
    EXPECT_NE(Refused.Err.find(Message), std::string::npos) << Refused.Err;
    // A refused render writes nothing, so no file is left from the case before either.
    EXPECT_FALSE(std::filesystem::exists(Output));
  }
  // A tile partly on the page shows that part.
  ASSERT_EQ(RunFpdf({"render", Document, "-o", Output, "--pages", "1", "--dpi", "72", "--tile",
                     "-5,782,10,20"})
                .Code,
            0);
  // The tile covers columns -5 to 4 and rows 782 to 801, so part of it lies on the 612 x 792 page.
  // The image keeps the full 10 x 20 tile size.
  Fmx::TBitmap Tile;
  Tile.LoadFromFile(Fmx::FromUtf8(Output));
  EXPECT_EQ(Tile.GetWidth(), 10);
  EXPECT_EQ(Tile.GetHeight(), 20);
}

TEST_F(FpdfRender, WritesOpaquePagesWithoutAlphaAndTakesOpenRanges) {
  std::string Pattern = Dir.Path("p%d.png").string();
  // "2-" runs from page 2 to the last page.
  Result Render = RunFpdf({"render", Document, "-o", Pattern, "--pages", "2-", "--dpi", "36"});
  ASSERT_EQ(Render.Code, 0) << Render.Err;
  // Each written file is listed on its own line, in page order.
  EXPECT_EQ(Render.Out, Dir.Path("p2.png").string() + '\n' + Dir.Path("p3.png").string() + '\n');
  EXPECT_FALSE(std::filesystem::exists(Dir.Path("p1.png")));
  // A page of black text on white is grey throughout.
  EXPECT_EQ(PngColorType(Dir.Path("p2.png")), 0);
  // "-1" runs from the first page to page 1.
  ASSERT_EQ(RunFpdf({"render", Document, "-o", Pattern, "--pages", "-1", "--dpi", "36"}).Code, 0);
  EXPECT_TRUE(std::filesystem::exists(Dir.Path("p1.png")));
}

// The list of files is for whatever reads standard output; the progress
// line for a person watching standard error.
TEST_F(FpdfRender, ListsTheFilesUnlessAPersonWatchesTheProgress) {
  std::string Pattern = Dir.Path("page-%d.png").string();
  const std::string List =
      Dir.Path("page-1.png").string() + '\n' + Dir.Path("page-2.png").string() + '\n';
  // Fpdf::Run is called directly here, so the program name "fpdf" is put first by hand.
  const std::vector<std::string> Arguments = {"fpdf",    "render", Document, "-o", Pattern,
                                              "--pages", "1,2",    "--dpi",  "10"};
  std::vector<const char*> Argv;
  for (const std::string& Argument : Arguments)
    Argv.push_back(Argument.c_str());
  struct Case {
    bool ErrTerminal, OutTerminal, Listed, Progress;
  };
  // From the cases, the list is left out only when both streams are terminals, and the progress
  // line appears only when standard error is one.
  for (Case Each : {Case{true, false, true, true}, Case{true, true, false, true},
                    Case{false, true, true, false}, Case{false, false, true, false}}) {
    SCOPED_TRACE(std::to_string(Each.ErrTerminal) + std::to_string(Each.OutTerminal));
    std::ostringstream Out, Err;
    // The last two arguments tell Run whether standard error and standard output are terminals, so
    // the test can set both without real terminals.
    ASSERT_EQ(Fpdf::Run(static_cast<int>(Argv.size()), Argv.data(), Out, Err, Each.ErrTerminal,
                        Each.OutTerminal),
              0)
        << Err.str();
    EXPECT_EQ(Out.str(), Each.Listed ? List : "");
    // The progress line gives the page number, then its place among the chosen pages.
    EXPECT_EQ(Err.str().find("Rendering page 2 (2 of 2)") != std::string::npos, Each.Progress);
  }
}

TEST_F(FpdfRenderWorkers, WriteWhatOneProcessWritesListedInPageOrder) {
  // One process and three, run on the same four pages.
  for (const char* Jobs : {"1", "3"}) {
    SCOPED_TRACE(Jobs);
    const std::string Prefix = std::string("jobs") + Jobs;
    Result Render = RunFpdf({"render", Document, "-o", Dir.Path(Prefix + "-%d.png").string(),
                             "--dpi", "30", "--jobs", Jobs});
    ASSERT_EQ(Render.Code, 0) << Render.Err;
    // The files are listed in page order even with three workers.
    EXPECT_EQ(Render.Out, Page(Prefix, 1) + '\n' + Page(Prefix, 2) + '\n' + Page(Prefix, 3) + '\n' +
                              Page(Prefix, 4) + '\n');
  }
  // The files written by workers match the single-process files byte for byte.
  for (int Number = 1; Number <= 4; ++Number)
    EXPECT_EQ(ReadFile(Page("jobs3", Number)), ReadFile(Page("jobs1", Number))) << Number;

  // The values 0, 257 and -1 each end with status 2, while 1 and 3 above are accepted.
  for (const char* Jobs : {"0", "257", "-1"})
    EXPECT_EQ(RunFpdf({"render", Document, "--jobs", Jobs}).Code, 2) << Jobs;
}

TEST_F(FpdfRenderWorkers, AFailedPageIsNamedAndTheOthersAreStillWritten) {
  for (const char* Jobs : {"1", "2"}) {
    SCOPED_TRACE(Jobs);
    const std::string Prefix = std::string("tile") + Jobs;
    // At 72 dpi the tile lies on the first page image, not on the second's 200 x 100.
    Result Render =
        RunFpdf({"render", Document, "-o", Dir.Path(Prefix + "-%d.png").string(), "--dpi", "72",
                 "--tile", "250,0,10,10", "--pages", "1,2", "--jobs", Jobs});
    EXPECT_NE(Render.Code, 0);
    // The message names the page that failed.
    EXPECT_NE(Render.Err.find("page 2: --tile 250,0,10,10 lies outside"), std::string::npos)
        << Render.Err;
    // Only the page that was written is listed.
    EXPECT_EQ(Render.Out, Page(Prefix, 1) + '\n');
    EXPECT_TRUE(std::filesystem::exists(Page(Prefix, 1)));
    EXPECT_FALSE(std::filesystem::exists(Page(Prefix, 2)));
  }
}

// The form layer draws the fields; a page image leaves out its on-screen
// tint, and --no-forms shows the page as the engine draws it alone, which
// has no fields at all but its other annotations.
TEST_F(FpdfRenderForms, DrawsTheFormLayerUnlessToldNot) {
  // The form layer is drawn with no options and with annotations and printing set.
  for (const std::vector<std::string>& Options :
       {std::vector<std::string>{},
        std::vector<std::string>{"--options", "annotations,printing"}}) {
    SCOPED_TRACE(Options.size());
    std::unique_ptr<Fmx::TBitmap> Forms = Render(Document, Options);
    // The filled name field leaves ink where it lies.
    EXPECT_GT(TestSupport::InkIn(*Forms, TestSupport::NameArea), 20);
    // The empty multiline field is untinted, and so is the blank space of the text field.
    EXPECT_EQ(TestSupport::InkIn(*Forms, TestSupport::NotesArea), 0);
    EXPECT_EQ(TestSupport::InkIn(*Forms, TestSupport::Area{250, 720, 300, 700}), 0);
  }
  // With --no-forms, none of the three fields leaves any ink.
  std::unique_ptr<Fmx::TBitmap> Bare = Render(Document, {"--no-forms"});
  for (const TestSupport::Area& Field :
       {TestSupport::NameArea, TestSupport::AgreeArea, TestSupport::SizeArea})
    EXPECT_EQ(TestSupport::InkIn(*Bare, Field), 0);
  // The square annotation is still drawn without the form layer.
  EXPECT_GT(TestSupport::InkIn(*Bare, TestSupport::SquareArea), 100);
}
