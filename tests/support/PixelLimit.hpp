// Sets the process's bitmap pixel limit for one test and puts the old one
// back however the test ends.
#pragma once

#include <Fmx/Graphics.hpp>

#include <cstdint>

namespace TestSupport {

class PixelLimit {
public:
  explicit PixelLimit(int64_t Limit) { Fmx::SetMaxBitmapPixels(Limit); }
  PixelLimit() = default;
  ~PixelLimit() { Fmx::SetMaxBitmapPixels(FSaved); }
  PixelLimit(const PixelLimit&) = delete;
  PixelLimit& operator=(const PixelLimit&) = delete;

private:
  int64_t FSaved = Fmx::GetMaxBitmapPixels();
};

} // namespace TestSupport
