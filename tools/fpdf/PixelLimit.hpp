// The pixel limit fpdf holds every image to (page images, image objects,
// pictures it places), and how a refusal reads.
#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <exception>
#include <string>

namespace Fpdf {

// Adds --max-pixels to the program; commands take it before or after their
// own arguments.
void AddMaxPixelsOption(CLI::App& App, int64_t& MaxPixels);

// Sets the framework's limit for one run of fpdf and puts the old one back
// afterwards, so that runs inside one process (the tests) do not leak it.
class PixelLimitScope {
public:
  PixelLimitScope();
  ~PixelLimitScope();
  PixelLimitScope(const PixelLimitScope&) = delete;
  PixelLimitScope& operator=(const PixelLimitScope&) = delete;

  void Apply(int64_t MaxPixels);

private:
  int64_t FSaved;
};

// An error's message on one line; a refusal by the pixel limit names the
// size, the limit and the option that raises it.
std::string DescribeError(const std::exception& Error);

} // namespace Fpdf
