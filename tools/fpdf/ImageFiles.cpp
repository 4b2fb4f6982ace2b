#include "ImageFiles.hpp"

#include "StandardOutput.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace Fpdf {

namespace {

// Rows are converted a band at a time, so that a big page goes out in a few
// large writes without a second full-size copy.
constexpr int BandRows = 64;

uint32_t Load(const uint8_t* Bytes) {
  uint32_t Value;
  std::memcpy(&Value, Bytes, 4);
  return Value;
}

void Store(uint8_t* Bytes, uint32_t Value) { std::memcpy(Bytes, &Value, 4); }

// A pixel read as a little-endian word, as red | green << 8 | blue << 16 |
// alpha << 24.
template <bool Bgr> uint32_t Rgb(uint32_t Pixel) {
  if constexpr (Bgr)
    return (Pixel & 0xFF00FF00u) | ((Pixel >> 16) & 0xFFu) | ((Pixel & 0xFFu) << 16);
  else
    return Pixel;
}

// One row of 32-bit pixels as packed RGB: four pixels go out as three words,
// with no branch inside, which is most of the time of writing a PPM.
template <bool Bgr> void RgbRow(const uint8_t* Pixel, int Width, uint8_t* Target) {
  int X = 0;
  for (; X + 4 <= Width; X += 4, Pixel += 16, Target += 12) {
    const uint32_t A = Rgb<Bgr>(Load(Pixel)) & 0xFFFFFFu;
    const uint32_t B = Rgb<Bgr>(Load(Pixel + 4)) & 0xFFFFFFu;
    const uint32_t C = Rgb<Bgr>(Load(Pixel + 8)) & 0xFFFFFFu;
    const uint32_t D = Rgb<Bgr>(Load(Pixel + 12)) & 0xFFFFFFu;
    Store(Target, A | B << 24);
    Store(Target + 4, B >> 8 | C << 16);
    Store(Target + 8, C >> 16 | D << 8);
  }
  for (; X < Width; ++X, Pixel += 4, Target += 3) {
    const uint32_t Color = Rgb<Bgr>(Load(Pixel));
    Target[0] = static_cast<uint8_t>(Color);
    Target[1] = static_cast<uint8_t>(Color >> 8);
    Target[2] = static_cast<uint8_t>(Color >> 16);
  }
}

// One row as RGBA.
template <bool Bgr> void RgbaRow(const uint8_t* Pixel, int Width, uint8_t* Target) {
  for (int X = 0; X < Width; ++X, Pixel += 4, Target += 4)
    Store(Target, Rgb<Bgr>(Load(Pixel)));
}

// One row of grey pixels as one byte each: green, the same as red and blue.
void GreyRow(const uint8_t* Pixel, int Width, uint8_t* Target) {
  for (int X = 0; X < Width; ++X, Pixel += 4)
    Target[X] = Pixel[1];
}

using RowConverter = void (*)(const uint8_t*, int, uint8_t*);

RowConverter ConverterFor(bool Bgr, int Channels) {
  if (Channels == 1)
    return &GreyRow;
  if (Channels == 4)
    return Bgr ? &RgbaRow<true> : &RgbaRow<false>;
  return Bgr ? &RgbRow<true> : &RgbRow<false>;
}

// Whether red, green and blue are the same in every pixel; alpha aside. A
// colour page is told at its first colour row.
bool IsGrey(const Fmx::TBitmapData& Data) {
  for (int Y = 0; Y < Data.Height; ++Y) {
    const auto* Pixel = static_cast<const uint8_t*>(Data.GetScanline(Y));
    uint8_t Differs = 0;
    for (int X = 0; X < Data.Width; ++X, Pixel += 4)
      Differs |= static_cast<uint8_t>((Pixel[0] ^ Pixel[1]) | (Pixel[1] ^ Pixel[2]));
    if (Differs != 0)
      return false;
  }
  return true;
}

} // namespace

void ImageWriter::WriteNetpbm(const Fmx::TBitmap& Bitmap, ImageFormat Format,
                              Fmx::TStream& Stream) {
  const Fmx::TBitmapReadMapping Mapping(Bitmap);
  if (!Mapping.Mapped())
    throw Fmx::EBitmapSavingFailed(u"Saving bitmap failed: the bitmap is empty");
  const Fmx::TBitmapData& Data = Mapping.Data();
  const std::string Size = std::to_string(Data.Width) + " " + std::to_string(Data.Height);
  int Channels = 3;
  std::string Header = "P6\n" + Size + "\n255\n";
  if (Format == ImageFormat::Pam) {
    Channels = 4;
    Header = "P7\nWIDTH " + std::to_string(Data.Width) + "\nHEIGHT " + std::to_string(Data.Height) +
             "\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";
  } else if (Format == ImageFormat::Pnm && IsGrey(Data)) {
    Channels = 1;
    Header = "P5\n" + Size + "\n255\n";
  }
  Stream.WriteBuffer(Header.data(), static_cast<int64_t>(Header.size()));
  const RowConverter Convert = ConverterFor(Data.PixelFormat == Fmx::TPixelFormat::BGRA, Channels);
  const size_t RowBytes = static_cast<size_t>(Data.Width) * static_cast<size_t>(Channels);
  FBand.resize(std::max(FBand.size(), RowBytes * BandRows));
  for (int Top = 0; Top < Data.Height; Top += BandRows) {
    const int Rows = std::min(BandRows, Data.Height - Top);
    for (int Y = 0; Y < Rows; ++Y)
      Convert(static_cast<const uint8_t*>(Data.GetScanline(Top + Y)), Data.Width,
              FBand.data() + RowBytes * static_cast<size_t>(Y));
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
  if (Name == "pnm")
    return ImageFormat::Pnm;
  if (Name == "jpg")
    return ImageFormat::Jpg;
  throw std::invalid_argument("unknown image format '" + Name + "'");
}

ImageWriter::ImageWriter(const ImageSettings& Settings) : FSettings(Settings) {
  if (Settings.Format == ImageFormat::Jpg)
    FJpeg.emplace(Settings.Quality);
}

void ImageWriter::Write(const Fmx::TBitmap& Bitmap, Fmx::TStream& Stream) {
  switch (FSettings.Format) {
  case ImageFormat::Png:
    Bitmap.SaveToStream(Stream, FSettings.Compression);
    break;
  case ImageFormat::Jpg:
    FJpeg->Write(Bitmap, Stream);
    break;
  case ImageFormat::Ppm:
  case ImageFormat::Pnm:
  case ImageFormat::Pam:
    WriteNetpbm(Bitmap, FSettings.Format, Stream);
    break;
  }
}

int64_t OutputStream::Write(const void* Buffer, int64_t Count) {
  FOut.write(static_cast<const char*>(Buffer), static_cast<std::streamsize>(Count));
  // The system's reason, not a bare "Stream write error".
  RequireOutput(FOut);
  FWritten += Count;
  return Count;
}

int64_t OutputStream::Seek(int64_t, Fmx::TSeekOrigin) { return FWritten; }

} // namespace Fpdf
