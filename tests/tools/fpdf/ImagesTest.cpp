/*
 * Checks the images command on a page with three images: the two decodable ones are written as
 * PNGs named by page and image index and listed with a count, and the broken one is reported on
 * standard error with exit code 1 and leaves no file.
 */
#include "RunFpdf.hpp"

#include <Fmx/Graphics.hpp>

#include "support/ImagePages.hpp"
#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;

class FpdfImages : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
};

} // namespace

TEST_F(FpdfImages, WritesTheGoodOnesAndReportsTheBroken) {
  TestSupport::ObjectPage Page;
  // The second image claims DCTDecode but its data is not JPEG, so it cannot be decoded.
  Page.Images = {TestSupport::RgbImage(2, 1, std::string("\xFF\x00\x00\x00\xFF\x00", 6)),
                 {"/Width 8 /Height 8 /ColorSpace /DeviceRGB /BitsPerComponent 8 "
                  "/Filter /DCTDecode",
                  "no JPEG at all", ""},
                 TestSupport::GrayImage(1, 1, "\x80")};
  Page.Content = TestSupport::DrawImage(1, 0, 0, 10, 10) +
                 TestSupport::DrawImage(2, 20, 0, 10, 10) +
                 TestSupport::DrawImage(3, 40, 0, 10, 10);
  std::string File = Dir.Write("images.pdf", TestSupport::MakeObjectDocument({Page})).string();
  std::filesystem::path Folder = Dir.Path("images");
  Result Images = RunFpdf({"images", File, "-o", Folder.string()});
  // Exit code 1 marks the partial failure; the count covers only the images written.
  EXPECT_EQ(Images.Code, 1);
  EXPECT_EQ(Images.Out, (Folder / "page-1-image-1.png").string() + '\n' +
                            (Folder / "page-1-image-3.png").string() + "\n2 images\n");
  // rfind with position 0 is 0 only when Err begins with the prefix.
  EXPECT_EQ(Images.Err.rfind("fpdf: page 1, image 2: ", 0), 0u) << Images.Err;
  EXPECT_FALSE(std::filesystem::exists(Folder / "page-1-image-2.png"));
  Fmx::TBitmap Gray;
  Gray.LoadFromFile(Fmx::FromUtf8((Folder / "page-1-image-3.png").string()));
  Fmx::TBitmapData Pixels;
  ASSERT_TRUE(Gray.Map(Fmx::TMapAccess::Read, Pixels));
  // The one-byte grey sample comes back with the same value in red, green and blue and with full
  // alpha.
  EXPECT_EQ(Pixels.GetPixel(0, 0), 0xFF808080u);
  Gray.Unmap(Pixels);
}
