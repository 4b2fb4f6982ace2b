// Small JPEG files made in memory for the image tests.
#pragma once

#include <cstdint>
#include <string>

namespace TestSupport {

// A baseline colour JPEG of Width by Height pixels whose left half is Left and
// whose right half is Right (each 0xRRGGBB); a width of 1 is all Left.
std::string MakeJpeg(int Width, int Height, uint32_t Left, uint32_t Right);

inline std::string MakeJpeg(int Width, int Height, uint32_t Color) {
  return MakeJpeg(Width, Height, Color, Color);
}

} // namespace TestSupport
