// The image files fpdf render writes: PNG, JPEG, and the uncompressed
// netpbm forms PPM (RGB), PNM (PGM for a grey page, PPM for any other) and
// PAM (RGB with alpha) for tools that read pixels directly.
#pragma once

#include "JpegFiles.hpp"

#include <Fmx/Graphics.hpp>
#include <Fmx/Streams.hpp>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Fpdf {

enum class ImageFormat { Png, Ppm, Pnm, Pam, Jpg };

// "png", "ppm", "pnm", "pam" or "jpg"; the name is also the files' extension.
ImageFormat ParseImageFormat(const std::string& Name);

struct ImageSettings {
  ImageFormat Format = ImageFormat::Png;
  Fmx::TPngCompression Compression = Fmx::TPngCompression::Fast;
  // JPEG only, 1 to 100.
  int Quality = DefaultJpegQuality;
};

// Writes bitmaps in one format, keeping its buffers from one image to the
// next. PPM and PNM keep the colour and drop alpha; JPEG lays translucent
// pixels over white.
class ImageWriter {
public:
  explicit ImageWriter(const ImageSettings& Settings);
  void Write(const Fmx::TBitmap& Bitmap, Fmx::TStream& Stream);

private:
  void WriteNetpbm(const Fmx::TBitmap& Bitmap, ImageFormat Format, Fmx::TStream& Stream);

  ImageSettings FSettings;
  std::optional<JpegWriter> FJpeg;
  std::vector<uint8_t> FBand;
};

// A stream that passes what is written on to a standard stream, such as
// standard output; it cannot be read or sought.
class OutputStream : public Fmx::TStream {
public:
  explicit OutputStream(std::ostream& Out) : FOut(Out) {}
  int64_t Read(void*, int64_t) override { return 0; }
  int64_t Write(const void* Buffer, int64_t Count) override;
  int64_t Seek(int64_t Offset, Fmx::TSeekOrigin Origin) override;

private:
  std::ostream& FOut;
  int64_t FWritten = 0;
};

} // namespace Fpdf
