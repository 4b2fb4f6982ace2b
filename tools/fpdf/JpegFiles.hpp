// JPEG page images through libjpeg. JPEG has no alpha: translucent pixels
// are laid over white, as a viewer would show them on paper.
#pragma once

#include <Fmx/Graphics.hpp>
#include <Fmx/Streams.hpp>

#include <cstdint>
#include <memory>

namespace Fpdf {

struct JpegState;

// The quality when --quality is not given: what mutool uses, and high enough
// that text keeps clean edges.
constexpr int DefaultJpegQuality = 90;

// Writes bitmaps as baseline JPEG at one quality, reusing its compressor and
// buffers from one image to the next. Pixels that are all grey make a
// one-channel file, anything else a colour one.
class JpegWriter {
public:
  // Quality is 1 to 100.
  explicit JpegWriter(int Quality);
  ~JpegWriter();
  JpegWriter(const JpegWriter&) = delete;
  JpegWriter& operator=(const JpegWriter&) = delete;

  // Raises the stream's own exception when it refuses the bytes, and
  // Fmx::EBitmapSavingFailed with libjpeg's message for anything else.
  void Write(const Fmx::TBitmap& Bitmap, Fmx::TStream& Stream);

private:
  int FQuality;
  std::unique_ptr<JpegState> FState;
};

} // namespace Fpdf
