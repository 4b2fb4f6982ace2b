/*
 * Adds the --max-pixels option and manages the framework's process-wide bitmap pixel limit. A
 * PixelLimitScope saves that limit when it is built, and Apply changes it. Its destructor puts the
 * saved value back. DescribeError turns errors into one-line messages.
 */
#include "PixelLimit.hpp"

#include "Output.hpp"

#include <Fmx/Graphics.hpp>

namespace Fpdf {

void AddMaxPixelsOption(CLI::App& App, int64_t& MaxPixels) {
  App.add_option("--max-pixels", MaxPixels,
                 "The most pixels an image may have: page images, image objects and pictures "
                 "(0: no limit); guards against documents that declare gigantic images")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
}

PixelLimitScope::PixelLimitScope() : FSaved(Fmx::GetMaxBitmapPixels()) {}

PixelLimitScope::~PixelLimitScope() { Fmx::SetMaxBitmapPixels(FSaved); }

void PixelLimitScope::Apply(int64_t MaxPixels) { Fmx::SetMaxBitmapPixels(MaxPixels); }

// Only a pixel-limit refusal gets the detailed message; any other error's what() text is made one
// line.
std::string DescribeError(const std::exception& Error) {
  if (const auto* Limit = dynamic_cast<const Fmx::EBitmapPixelLimit*>(&Error))
    return "the image of " + std::to_string(Limit->GetWidth()) + " x " +
           std::to_string(Limit->GetHeight()) + " pixels is over the limit of " +
           std::to_string(Limit->GetLimit()) + " pixels; --max-pixels raises it";
  return OneLine(Error.what());
}

} // namespace Fpdf
