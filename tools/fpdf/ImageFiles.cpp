#include "ImageFiles.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace Fpdf {

namespace {

// Rows are converted a band at a time, so that a big page goes out in a few
// large writes without a second full-size copy.
constexpr int BandRows = 64;

} // namespace

void ImageWriter::WriteNetpbm(const Fmx::TBitmap& Bitmap, const std::string& Header, int Channels,
                              Fmx::TStream& Stream) {
  Stream.WriteBuffer(Header.data(), static_cast<int64_t>(Header.size()));
  // Mapping for reading changes nothing.
  const Fmx::TBitmapMapping Mapping(const_cast<Fmx::TBitmap&>(Bitmap), Fmx::TMapAccess::Read);
  if (!Mapping.Mapped())
    return;
  const Fmx::TBitmapData& Data = Mapping.Data();
  const bool Bgr = Data.PixelFormat == Fmx::TPixelFormat::BGRA;
  const size_t RowBytes = static_cast<size_t>(Data.Width) * static_cast<size_t>(Channels);
  FBand.resize(std::max(FBand.size(), RowBytes * BandRows));
  for (int Top = 0; Top < Data.Height; Top += BandRows) {
    const int Rows = std::min(BandRows, Data.Height - Top);
    uint8_t* Target = FBand.data();
    for (int Y = Top; Y < Top + Rows; ++Y) {
      const auto* Pixel = static_cast<const uint8_t*>(Data.GetScanline(Y));
      for (int X = 0; X < Data.Width; ++X, Pixel += 4, Target += Channels) {
        Target[0] = Pixel[Bgr ? 2 : 0];
        Target[1] = Pixel[1];
        Target[2] = Pixel[Bgr ? 0 : 2];
        if (Channels == 4)
          Target[3] = Pixel[3];
      }
    }
    Stream.WriteBuffer(FBand.data(), static_cast<int64_t>(RowBytes) * Rows);
  }
}

ImageFormat ParseImageFormat(const std::string& Name) {
  if (Name == "png")
    return ImageFormat::Png;
  if (Name == "ppm")
    return ImageFormat::Ppm;
  if (Name == "pam")
    return ImageFormat::Pam;
  if (Name == "jpg")
    return ImageFormat::Jpg;
  throw std::invalid_argument("unknown image format '" + Name + "'");
}

ImageWriter::ImageWriter(const ImageSettings& Settings) : FSettings(Settings) {
  if (Settings.Format == ImageFormat::Jpg)
    FJpeg.emplace(Settings.Quality);
}

void ImageWriter::Write(const Fmx::TBitmap& Bitmap, Fmx::TStream& Stream) {
  const std::string Size =
      std::to_string(Bitmap.GetWidth()) + " " + std::to_string(Bitmap.GetHeight());
  switch (FSettings.Format) {
  case ImageFormat::Png:
    Bitmap.SaveToStream(Stream, FSettings.Compression);
    break;
  case ImageFormat::Jpg:
    FJpeg->Write(Bitmap, Stream);
    break;
  case ImageFormat::Ppm:
    WriteNetpbm(Bitmap, "P6\n" + Size + "\n255\n", 3, Stream);
    break;
  case ImageFormat::Pam:
    WriteNetpbm(Bitmap,
                "P7\nWIDTH " + std::to_string(Bitmap.GetWidth()) + "\nHEIGHT " +
                    std::to_string(Bitmap.GetHeight()) +
                    "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n",
                4, Stream);
    break;
  }
}

int64_t OutputStream::Write(const void* Buffer, int64_t Count) {
  FOut.write(static_cast<const char*>(Buffer), static_cast<std::streamsize>(Count));
  if (!FOut)
    return 0;
  FWritten += Count;
  return Count;
}

int64_t OutputStream::Seek(int64_t, Fmx::TSeekOrigin) { return FWritten; }

} // namespace Fpdf
