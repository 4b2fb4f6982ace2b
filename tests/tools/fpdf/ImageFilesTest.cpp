// What render writes into each image format it offers.
#include "Documents.hpp"
#include "RunFpdf.hpp"

#include <Fmx/Graphics.hpp>

#include "support/Jpeg.hpp"
#include "support/PdfWriter.hpp"
#include "support/Pixels.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using TestSupport::ReadFile;
using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;

// Each test gets its own temporary folder. Dir is declared before Document, so the folder exists
// before the three-page document is written into it as doc.pdf; reversing the two members would
// call Write on an unconstructed TempDir.
class FpdfImageFiles : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  std::string Document = Dir.Write("doc.pdf", TestSupport::MakeThreePageDocument()).string();
};

// The pixels of a netpbm file as 0xAARRGGBB (opaque for PPM), after its header.
std::vector<Fmx::TAlphaColor> NetpbmPixels(const std::string& Bytes, const std::string& Header,
                                           int Channels) {
  // This is an EXPECT rather than an ASSERT, so a wrong header shows the bytes actually found but
  // decoding still goes on.
  EXPECT_EQ(Bytes.compare(0, Header.size(), Header), 0) << Bytes.substr(0, Header.size());
  std::vector<Fmx::TAlphaColor> Pixels;
  // The loop stops once fewer than Channels bytes remain, so a trailing partial pixel is dropped
  // rather than read past the end.
  for (size_t At = Header.size(); At + Channels <= Bytes.size(); At += Channels) {
    auto Byte = [&](int I) { return static_cast<uint8_t>(Bytes[At + I]); };
    // The bytes are packed as AARRGGBB. For example, PPM bytes 0x12 0x34 0x56 give 0xFF123456. In
    // PAM the fourth byte becomes the top byte.
    Pixels.push_back((Channels == 4 ? Byte(3) : 0xFFu) << 24 | Byte(0) << 16 | Byte(1) << 8 |
                     Byte(2));
  }
  return Pixels;
}

// The mean difference of each channel between a JPEG and the PNG of the
// same page laid over white, as JPEG has no alpha. JPEG is lossy, but not by
// much at the default quality.
double MeanDifference(const TestSupport::JpegImage& Jpeg, Fmx::TBitmap& Png) {
  // The page's PNG pixels are the reference; the JPEG holds three bytes per pixel in the same row
  // order.
  const std::vector<Fmx::TAlphaColor> Pixels = TestSupport::PixelsOf(Png);
  EXPECT_EQ(Jpeg.Rgb.size(), Pixels.size() * 3);
  double Sum = 0;
  // The second bound keeps a JPEG buffer shorter than expected from being read out of range; the
  // size EXPECT above has already reported that mismatch.
  for (size_t I = 0; I < Pixels.size() && I * 3 + 2 < Jpeg.Rgb.size(); ++I) {
    // Alpha runs from 0 to 1; for example, a top byte of 0x80 gives about 0.502.
    const double Alpha = (Pixels[I] >> 24) / 255.0;
    for (int Channel = 0; Channel < 3; ++Channel) {
      // Channel 0, 1 and 2 shift by 16, 8 and 0, picking red, green and blue, taken as straight,
      // not premultiplied, colour.
      const double Straight = (Pixels[I] >> (16 - 8 * Channel)) & 0xFF;
      // The PNG colour is composited over white: with alpha 0 the expected value is 255, and with
      // alpha 0.502 and colour 0 it is about 127.
      Sum += std::abs(Jpeg.Rgb[I * 3 + Channel] - (Straight * Alpha + 255 * (1 - Alpha)));
    }
  }
  // The result is the mean over all 3 × pixel-count samples; an empty bitmap returns 0 instead of
  // dividing by zero.
  return Pixels.empty() ? 0 : Sum / static_cast<double>(Pixels.size() * 3);
}

} // namespace

// Renders page 1 at each compression level and requires identical decoded pixels, then requires an
// unknown level to be refused with exit code 2.
TEST_F(FpdfImageFiles, PngCompressionTradesSpeedForSizeNotPixels) {
  std::vector<Fmx::TAlphaColor> First;
  for (const char* Level : {"fast", "default", "best"}) {
    SCOPED_TRACE(Level);
    const std::string Output = Dir.Path(std::string(Level) + ".png").string();
    Result Render = RunFpdf(
        {"render", Document, "-o", Output, "--pages", "1", "--dpi", "36", "--compression", Level});
    ASSERT_EQ(Render.Code, 0) << Render.Err;
    Fmx::TBitmap Loaded;
    Loaded.LoadFromFile(Fmx::FromUtf8(Output));
    std::vector<Fmx::TAlphaColor> Pixels = TestSupport::PixelsOf(Loaded);
    // The first level's pixels become the reference, so its own comparison is trivially equal and
    // the later levels are checked against it.
    if (First.empty())
      First = Pixels;
    EXPECT_EQ(Pixels, First);
  }
  EXPECT_EQ(RunFpdf({"render", Document, "--compression", "max"}).Code, 2);
}

// The PNG of page 2 is the reference. PAM must match it exactly, alpha included, while PPM must
// match it with every pixel made opaque.
TEST_F(FpdfImageFiles, NetpbmFilesHoldThePngsPixels) {
  // Page 2 is 200 x 100 pt; at 72 dpi one point is one pixel, which gives the 200 x 100 in the
  // headers below.
  const std::vector<std::string> Page = {"render", Document, "--pages",      "2",
                                         "--dpi",  "72",     "--background", "#80FF8000"};
  // The lambda uses EXPECT because gtest's ASSERT macros can only be used in functions that return
  // void.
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
  // PPM has no alpha and NetpbmPixels reports its pixels with alpha 0xFF, so the reference gets
  // the same alpha.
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
  // Without --background the page renders grey. The expected PGM is built from the low, blue, byte
  // of each PNG pixel, which is the grey level only because all three channels are equal.
  ASSERT_EQ(RunFpdf({"render", Document, "--pages", "2", "--dpi", "72", "-o",
                     Dir.Path("grey.png").string()})
                .Code,
            0);
  Fmx::TBitmap GreyPng;
  GreyPng.LoadFromFile(Fmx::FromUtf8(Dir.Path("grey.png").string()));
  std::string Grey = "P5\n200 100\n255\n";
  for (Fmx::TAlphaColor Pixel : TestSupport::PixelsOf(GreyPng))
    Grey += static_cast<char>(Pixel & 0xFF);
  // With -o -, the PNM bytes are written to standard output.
  Result GreyPnm =
      RunFpdf({"render", Document, "--pages", "2", "--dpi", "72", "--format", "pnm", "-o", "-"});
  EXPECT_EQ(GreyPnm.Out, Grey);

  // Standard output takes the same bytes, and only one page.
  EXPECT_EQ(Render({"--format", "ppm", "-o", "-"}).Out, ReadFile(Dir.Path("page.ppm")));
  // All three pages are chosen here, and more than one page cannot go to standard output.
  EXPECT_EQ(RunFpdf({"render", Document, "-o", "-"}).Code, 2);
  EXPECT_EQ(RunFpdf({"render", Document, "--format", "jpeg2000"}).Code, 2);
}

TEST_F(FpdfImageFiles, JpegKeepsThePageAndStoresGreyPagesAsGrey) {
  // Each case pairs a background with the number of channels the JPEG must hold: one for the
  // first, three for the others.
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
    Render({"-o", Dir.Path("page.png").string()});
    Render({"--format", "jpg", "-o", Dir.Path("page.jpg").string()});
    const TestSupport::JpegImage Jpeg = TestSupport::ReadJpeg(ReadFile(Dir.Path("page.jpg")));
    EXPECT_EQ(Jpeg.Width, 200);
    EXPECT_EQ(Jpeg.Height, 100);
    EXPECT_EQ(Jpeg.Channels, Channels);
    Fmx::TBitmap Png;
    Png.LoadFromFile(Fmx::FromUtf8(Dir.Path("page.png").string()));
    // The mean error is allowed to be below 3 out of 255 per channel.
    EXPECT_LT(MeanDifference(Jpeg, Png), 3.0);
    // Standard output takes the same bytes.
    EXPECT_EQ(Render({"--format", "jpg", "-o", "-"}).Out, ReadFile(Dir.Path("page.jpg")));
  }
}

// A lower quality must give a smaller file, and a --quality outside 1 to 100, or one given without
// the jpg format, must be refused.
TEST_F(FpdfImageFiles, JpegQualityTradesSizeAndIsForJpegOnly) {
  auto Size = [&](const char* Quality) {
    const std::string Output = Dir.Path(std::string("q") + Quality + ".jpg").string();
    Result Render = RunFpdf({"render", Document, "--pages", "1", "--dpi", "50", "--format", "jpg",
                             "--quality", Quality, "-o", Output});
    EXPECT_EQ(Render.Code, 0) << Render.Err;
    // A missing output gives size 0 instead of letting file_size throw, so the comparison below
    // still runs and the failed render is reported.
    return std::filesystem::exists(Output) ? std::filesystem::file_size(Output) : 0;
  };
  EXPECT_LT(Size("20"), Size("95"));
  for (std::vector<std::string> Refused :
       {std::vector<std::string>{"--format", "jpg", "--quality", "0"},
        {"--format", "jpg", "--quality", "101"},
        {"--quality", "90"}}) {
    std::vector<std::string> Arguments = {"render", Document, "--pages", "1"};
    Arguments.insert(Arguments.end(), Refused.begin(), Refused.end());
    // Refused.back() names the failing case in the message.
    EXPECT_EQ(RunFpdf(Arguments).Code, 2) << Refused.back();
  }
}
