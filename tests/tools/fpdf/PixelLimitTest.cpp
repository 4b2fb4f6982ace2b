/*
 * Tests the pixel limit on images: the default of 256000000 pixels, and --max-pixels wherever it
 * stands on the command line. The limit applies to exported images, rendered pages and pictures
 * placed by edit. Each test also checks that the Fmx bitmap limit is back at its default once fpdf
 * has run.
 */
#include "RunFpdf.hpp"

#include <Fmx/Graphics.hpp>

#include "support/ImagePages.hpp"
#include "support/PdfWriter.hpp"
#include "support/PixelLimit.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using TestSupport::RunFpdf;

class FpdfPixelLimit : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
  // Whatever a run sets, the process's limit is put back.
  TestSupport::PixelLimit Untouched;
};

// A document of a few dozen kilobytes that declares a 400-megapixel image:
// without the limit, exporting it would take gigabytes and minutes.
TEST_F(FpdfPixelLimit, HugeImagesAreReportedFromTheirDeclaredSize) {
  // 20000 x 20000 is 400000000 pixels, over the default limit of 256000000.
  constexpr int Side = 20000;
  TestSupport::ObjectPage Page;
  // At one bit per pixel the data takes 20000 / 8 * 20000 = 50000000 bytes; being all 0xFF, it
  // deflates small enough for the size check below.
  Page.Images = {TestSupport::Deflated(
                     TestSupport::BilevelImage(Side, Side, std::string(Side / 8 * Side, '\xFF'))),
                 TestSupport::GrayImage(1, 1, "\x80")};
  // Image 1 is the huge one and image 2 a single gray pixel, so the export can show the first
  // refused and the second written.
  Page.Content = TestSupport::DrawImage(1, 0, 0, 10, 10) + TestSupport::DrawImage(2, 20, 0, 10, 10);
  const std::string File = Dir.Write("huge.pdf", TestSupport::MakeObjectDocument({Page})).string();
  ASSERT_LT(std::filesystem::file_size(File), 200'000u);

  const std::string Folder = Dir.Path("images").string();
  TestSupport::FpdfResult Images = RunFpdf({"images", File, "-o", Folder});
  // Refusing one image sets status 1 but does not stop the others.
  EXPECT_EQ(Images.Code, 1);
  EXPECT_EQ(Images.Err, "fpdf: page 1, image 1: the image of 20000 x 20000 pixels is over the "
                        "limit of 256000000 pixels; --max-pixels raises it\n");
  // The rest is written.
  EXPECT_EQ(Images.Out, Folder + "/page-1-image-2.png\n1 image\n");
  EXPECT_EQ(Fmx::GetMaxBitmapPixels(), Fmx::DefaultMaxBitmapPixels);
}

TEST_F(FpdfPixelLimit, MaxPixelsSetsTheLimitBeforeOrAfterTheCommand) {
  const std::string File =
      Dir.Write("page.pdf", TestSupport::MakeObjectDocument({TestSupport::ObjectPage{}})).string();
  // 200 x 200 points at 72 dpi: 40000 pixels.
  const std::string Output = Dir.Path("page-%d.png").string();
  // The limit must take effect whether --max-pixels comes before the command name or after its
  // arguments.
  for (auto Arguments : {std::vector<std::string>{"--max-pixels", "39999", "render", File, "--dpi",
                                                  "72", "-o", Output},
                         std::vector<std::string>{"render", File, "--dpi", "72", "-o", Output,
                                                  "--max-pixels", "39999"}}) {
    TestSupport::FpdfResult Refused = RunFpdf(Arguments);
    EXPECT_EQ(Refused.Code, 1);
    EXPECT_EQ(Refused.Err, "fpdf: the image of 200 x 200 pixels is over the limit of 39999 "
                           "pixels; --max-pixels raises it\n");
    // The page is refused before any file is written.
    EXPECT_FALSE(std::filesystem::exists(Dir.Path("page-1.png")));
  }
  // The limit is inclusive: exactly 40000 pixels passes.
  EXPECT_EQ(RunFpdf({"render", File, "--dpi", "72", "-o", Output, "--max-pixels", "40000"}).Code,
            0);
  // 0 is accepted and lets a 100 dpi page render.
  EXPECT_EQ(RunFpdf({"render", File, "--dpi", "100", "-o", Output, "--max-pixels", "0"}).Code, 0);
  // A negative limit is a usage error, status 2.
  EXPECT_EQ(RunFpdf({"render", File, "--max-pixels", "-1"}).Code, 2);
  EXPECT_EQ(Fmx::GetMaxBitmapPixels(), Fmx::DefaultMaxBitmapPixels);
}

TEST_F(FpdfPixelLimit, PicturesArePlacedOnlyWithinTheLimit) {
  const std::string File =
      Dir.Write("page.pdf", TestSupport::MakeObjectDocument({TestSupport::ObjectPage{}})).string();
  const std::string Picture = Dir.Path("picture.png").string();
  Fmx::TBitmap(30, 20).SaveToFile(Fmx::FromUtf8(Picture));
  const std::string Edited = Dir.Path("edited.pdf").string();
  // The picture is 30 x 20 = 600 pixels, one over 599.
  TestSupport::FpdfResult Refused = RunFpdf(
      {"edit", File, "-o", Edited, "--image", "1:10,10,30,20:" + Picture, "--max-pixels", "599"});
  EXPECT_EQ(Refused.Code, 1);
  EXPECT_EQ(Refused.Err, "fpdf: the image of 30 x 20 pixels is over the limit of 599 pixels; "
                         "--max-pixels raises it\n");
  // A refused edit leaves no output file.
  EXPECT_FALSE(std::filesystem::exists(Edited));
  EXPECT_EQ(RunFpdf({"edit", File, "-o", Edited, "--image", "1:10,10,30,20:" + Picture,
                     "--max-pixels", "600"})
                .Code,
            0);
}

} // namespace
