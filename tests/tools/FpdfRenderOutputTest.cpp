// fpdf render in worker processes, and its JPEG output.
#include "RunFpdf.hpp"

#include <Fmx/Graphics.hpp>

#include "support/Jpeg.hpp"
#include "support/PdfWriter.hpp"
#include "support/Pixels.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using TestSupport::ReadFile;
using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;

// Four pages of differing sizes; page 2 is 200 by 100 points, as the JPEG test confirms at 72 dpi.
class FpdfRenderOutput : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  std::string Document =
      Dir.Write("doc.pdf", TestSupport::MakeDocument({{612, 792, "Alpha beta alpha", 0, ""},
                                                      {200, 100, "Gamma", 0, ""},
                                                      {300, 400, "alpha again", 90, ""},
                                                      {100, 100, "Delta", 0, ""}}))
          .string();

  // Builds the path the render command writes for a page from a "Prefix-%d.png" pattern, e.g.
  // Page("jobs1", 2) ends in "jobs1-2.png".
  std::string Page(const std::string& Prefix, int Number, const char* Extension = "png") {
    return Dir.Path(Prefix + "-" + std::to_string(Number) + "." + Extension).string();
  }
};

TEST_F(FpdfRenderOutput, WorkersWriteWhatOneProcessWritesListedInPageOrder) {
  // Renders with one and with three worker processes; standard output must list the written files
  // in page order either way.
  for (const char* Jobs : {"1", "3"}) {
    SCOPED_TRACE(Jobs);
    const std::string Prefix = std::string("jobs") + Jobs;
    Result Render = RunFpdf({"render", Document, "-o", Dir.Path(Prefix + "-%d.png").string(),
                             "--dpi", "30", "--jobs", Jobs});
    ASSERT_EQ(Render.Code, 0) << Render.Err;
    EXPECT_EQ(Render.Out, Page(Prefix, 1) + '\n' + Page(Prefix, 2) + '\n' + Page(Prefix, 3) + '\n' +
                              Page(Prefix, 4) + '\n');
  }
  // Files from three workers must be byte-identical to those from one.
  for (int Number = 1; Number <= 4; ++Number)
    EXPECT_EQ(ReadFile(Page("jobs3", Number)), ReadFile(Page("jobs1", Number))) << Number;

  // Job counts of 0, 257 and -1 are usage errors with exit 2.
  for (const char* Jobs : {"0", "257", "-1"})
    EXPECT_EQ(RunFpdf({"render", Document, "--jobs", Jobs}).Code, 2) << Jobs;
}

TEST_F(FpdfRenderOutput, AFailedPageIsNamedAndTheOthersAreStillWritten) {
  for (const char* Jobs : {"1", "2"}) {
    SCOPED_TRACE(Jobs);
    const std::string Prefix = std::string("tile") + Jobs;
    // At 72 dpi the tile lies on the first page image, not on the second's 200 x 100.
    Result Render =
        RunFpdf({"render", Document, "-o", Dir.Path(Prefix + "-%d.png").string(), "--dpi", "72",
                 "--tile", "250,0,10,10", "--pages", "1,2", "--jobs", Jobs});
    // The run fails and names page 2, yet page 1's file is still written and listed while page 2
    // has none.
    EXPECT_NE(Render.Code, 0);
    EXPECT_NE(Render.Err.find("page 2: --tile 250,0,10,10 lies outside"), std::string::npos)
        << Render.Err;
    EXPECT_EQ(Render.Out, Page(Prefix, 1) + '\n');
    EXPECT_TRUE(std::filesystem::exists(Page(Prefix, 1)));
    EXPECT_FALSE(std::filesystem::exists(Page(Prefix, 2)));
  }
}

// The mean difference of each channel between a JPEG and the PNG of the
// same page laid over white, as JPEG has no alpha. JPEG is lossy, but not by
// much at the default quality.
double MeanDifference(const TestSupport::JpegImage& Jpeg, Fmx::TBitmap& Png) {
  // Each pixel is packed ARGB: alpha in the top byte, then red, green and blue.
  const std::vector<Fmx::TAlphaColor> Pixels = TestSupport::PixelsOf(Png);
  EXPECT_EQ(Jpeg.Rgb.size(), Pixels.size() * 3);
  double Sum = 0;
  // The bound on Jpeg.Rgb keeps reads in range when the sizes disagree; the EXPECT above already
  // reports that mismatch.
  for (size_t I = 0; I < Pixels.size() && I * 3 + 2 < Jpeg.Rgb.size(); ++I) {
    const double Alpha = (Pixels[I] >> 24) / 255.0;
    for (int Channel = 0; Channel < 3; ++Channel) {
      // Channels 0, 1 and 2 shift by 16, 8 and 0, giving red, green and blue. Over white a channel
      // c with alpha a becomes c * a + 255 * (1 - a); c = 0x80 with a = 0x80 / 255 ≈ 0.502 gives
      // about 191.
      const double Straight = (Pixels[I] >> (16 - 8 * Channel)) & 0xFF;
      Sum += std::abs(Jpeg.Rgb[I * 3 + Channel] - (Straight * Alpha + 255 * (1 - Alpha)));
    }
  }
  // An empty image returns 0 instead of dividing by zero.
  return Pixels.empty() ? 0 : Sum / static_cast<double>(Pixels.size() * 3);
}

TEST_F(FpdfRenderOutput, JpegKeepsThePageAndStoresGreyPagesAsGrey) {
  // Opaque white is expected as a single grey channel; the opaque and half-transparent coloured
  // backgrounds as three channels.
  const std::pair<const char*, int> Cases[] = {
      {"#FFFFFFFF", 1}, {"#FFFF8000", 3}, {"#80FF8000", 3}};
  for (const auto& [Background, Channels] : Cases) {
    SCOPED_TRACE(Background);
    const std::vector<std::string> Arguments = {"render", Document, "--pages",      "2",
                                                "--dpi",  "72",     "--background", Background};
    auto Render = [&](const std::vector<std::string>& More) {
      std::vector<std::string> All = Arguments;
      All.insert(All.end(), More.begin(), More.end());
      Result Rendered = RunFpdf(All);
      EXPECT_EQ(Rendered.Code, 0) << Rendered.Err;
      return Rendered;
    };
    // The PNG of the same page is the reference the JPEG is compared against.
    Render({"-o", Dir.Path("page.png").string()});
    Render({"--format", "jpg", "-o", Dir.Path("page.jpg").string()});
    const TestSupport::JpegImage Jpeg = TestSupport::ReadJpeg(ReadFile(Dir.Path("page.jpg")));
    // At 72 dpi one point is one pixel, so page 2 is 200 by 100.
    EXPECT_EQ(Jpeg.Width, 200);
    EXPECT_EQ(Jpeg.Height, 100);
    EXPECT_EQ(Jpeg.Channels, Channels);
    Fmx::TBitmap Png;
    Png.LoadFromFile(Fmx::FromUtf8(Dir.Path("page.png").string()));
    EXPECT_LT(MeanDifference(Jpeg, Png), 3.0);
    // Standard output takes the same bytes.
    EXPECT_EQ(Render({"--format", "jpg", "-o", "-"}).Out, ReadFile(Dir.Path("page.jpg")));
  }
}

TEST_F(FpdfRenderOutput, JpegQualityTradesSizeAndIsForJpegOnly) {
  // Size returns 0 when no file was written, so a failed render makes the comparison below fail.
  auto Size = [&](const char* Quality) {
    const std::string Output = Dir.Path(std::string("q") + Quality + ".jpg").string();
    Result Render = RunFpdf({"render", Document, "--pages", "1", "--dpi", "50", "--format", "jpg",
                             "--quality", Quality, "-o", Output});
    EXPECT_EQ(Render.Code, 0) << Render.Err;
    return std::filesystem::exists(Output) ? std::filesystem::file_size(Output) : 0;
  };
  EXPECT_LT(Size("20"), Size("95"));
  // Quality 0 and 101 are out of range, and --quality without --format jpg is refused; each must
  // exit 2, and Refused.back() names the case on failure.
  for (std::vector<std::string> Refused :
       {std::vector<std::string>{"--format", "jpg", "--quality", "0"},
        {"--format", "jpg", "--quality", "101"},
        {"--quality", "90"}}) {
    std::vector<std::string> Arguments = {"render", Document, "--pages", "1"};
    Arguments.insert(Arguments.end(), Refused.begin(), Refused.end());
    EXPECT_EQ(RunFpdf(Arguments).Code, 2) << Refused.back();
  }
}

} // namespace
