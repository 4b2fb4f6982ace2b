// What the fuzz targets do with one input. The libFuzzer targets wrap these,
// and the regression test runs every kept input through them, so a fixed
// crash stays fixed in the ordinary build.
#pragma once

#include <Fmx/Graphics.hpp>

#include <cstddef>
#include <cstdint>

namespace VelmontFuzz {

// Opens Data as a PDF from memory and reads everything a document component
// and a view on each page can tell, within bounds that keep one input quick.
void FuzzDocument(const uint8_t* Data, size_t Size);

// The first byte chooses the reader: even bytes give the rest to the stored
// form reader, odd ones to the PNG loader.
void FuzzInputs(const uint8_t* Data, size_t Size);
void FuzzStoredForm(const uint8_t* Data, size_t Size);
void FuzzPng(const uint8_t* Data, size_t Size);

// The pixel limit the targets set: enough for every page render and most
// images, low enough that a hostile size costs no time.
inline constexpr int64_t FuzzMaxBitmapPixels = 1'000'000;

// Holds the process's pixel limit at FuzzMaxBitmapPixels for one input, and
// puts the old one back: the regression test shares the process with the
// whole suite.
class TFuzzPixelLimit {
public:
  TFuzzPixelLimit() { Fmx::SetMaxBitmapPixels(FuzzMaxBitmapPixels); }
  ~TFuzzPixelLimit() { Fmx::SetMaxBitmapPixels(FSaved); }
  TFuzzPixelLimit(const TFuzzPixelLimit&) = delete;
  TFuzzPixelLimit& operator=(const TFuzzPixelLimit&) = delete;

private:
  int64_t FSaved = Fmx::GetMaxBitmapPixels();
};

} // namespace VelmontFuzz
