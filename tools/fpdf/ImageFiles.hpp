// The image files fpdf render writes: PNG, and the uncompressed netpbm forms
// PPM (RGB) and PAM (RGB with alpha) for tools that read pixels directly.
#pragma once

#include <Fmx/Graphics.hpp>
#include <Fmx/Streams.hpp>

#include <ostream>
#include <string>

namespace Fpdf {

enum class ImageFormat { Png, Ppm, Pam };

// "png", "ppm" or "pam"; the name is also the files' extension.
ImageFormat ParseImageFormat(const std::string& Name);

// Writes Bitmap in Format. PPM keeps red, green and blue and drops alpha.
void WriteImage(const Fmx::TBitmap& Bitmap, ImageFormat Format, Fmx::TPngCompression Compression,
                Fmx::TStream& Stream);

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
