// Small JPEG files made in memory for the image tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

// A baseline colour JPEG of Width by Height pixels whose left half is Left and
// whose right half is Right (each 0xRRGGBB); a width of 1 is all Left.
std::string MakeJpeg(int Width, int Height, uint32_t Left, uint32_t Right);

inline std::string MakeJpeg(int Width, int Height, uint32_t Color) {
  return MakeJpeg(Width, Height, Color, Color);
}

// A JPEG file read back: its size, the channels it stores (1 grey, 3
// colour) and its pixels as RGB.
struct JpegImage {
  int Width = 0;
  int Height = 0;
  int Channels = 0;
  std::vector<uint8_t> Rgb;
};

JpegImage ReadJpeg(const std::string& Bytes);

} // namespace TestSupport
