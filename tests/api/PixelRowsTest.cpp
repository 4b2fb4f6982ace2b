#include "api/PixelRows.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;

namespace {

// Two pixels a row, two rows, each source row padded to a stride of 9 bytes.
std::vector<uint8_t> Convert(const std::vector<uint8_t>& Source, Detail::TEnginePixels Pixels) {
  // Target rows 12 bytes apart: 8 of pixels and 4 that must stay untouched.
  std::vector<uint8_t> Target(24, 0xEE);
  Detail::ToBgraRows(Source.data(), 9, Pixels, 2, 2, Target.data(), 12);
  return Target;
}

TEST(PixelRows, EveryEngineLayoutBecomesBgraRows) {
  const uint8_t E = 0xEE;
  const struct {
    int Format;
    std::vector<uint8_t> Source;
    std::vector<uint8_t> Expected;
  } Cases[] = {
      {FPDFBitmap_Gray,
       {1, 2, 0, 0, 0, 0, 0, 0, 0, 3, 4},
       {1, 1, 1, 255, 2, 2, 2, 255, E, E, E, E, 3, 3, 3, 255, 4, 4, 4, 255, E, E, E, E}},
      {FPDFBitmap_BGR,
       {1, 2, 3, 4, 5, 6, 0, 0, 0, 7, 8, 9, 10, 11, 12},
       {1, 2, 3, 255, 4, 5, 6, 255, E, E, E, E, 7, 8, 9, 255, 10, 11, 12, 255, E, E, E, E}},
      // The unused fourth byte of BGRx never reads as transparency.
      {FPDFBitmap_BGRx,
       {1, 2, 3, 0, 4, 5, 6, 0, 0, 7, 8, 9, 0, 10, 11, 12, 0},
       {1, 2, 3, 255, 4, 5, 6, 255, E, E, E, E, 7, 8, 9, 255, 10, 11, 12, 255, E, E, E, E}},
      {FPDFBitmap_BGRA,
       {1, 2, 3, 9, 4, 5, 6, 8, 0, 7, 8, 9, 7, 10, 11, 12, 6},
       {1, 2, 3, 9, 4, 5, 6, 8, E, E, E, E, 7, 8, 9, 7, 10, 11, 12, 6, E, E, E, E}},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Format);
    EXPECT_EQ(Convert(Case.Source, Detail::EnginePixelsOf(Case.Format)), Case.Expected);
  }
}

} // namespace
