#include <Fmx/Graphics.hpp>
#include <Fmx/SafeFiles.hpp>

#include "fmx/graphics/Blending.hpp"
#include "fmx/graphics/PngWriter.hpp"

#include <png.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <string>

namespace Fmx {

namespace {

std::atomic<int64_t> MaxBitmapPixels{DefaultMaxBitmapPixels};

std::vector<uint8_t> ReadRest(TStream& Stream) {
  std::vector<uint8_t> Bytes;
  uint8_t Chunk[64 * 1024];
  for (int64_t Moved; (Moved = Stream.Read(Chunk, sizeof Chunk)) > 0;)
    Bytes.insert(Bytes.end(), Chunk, Chunk + Moved);
  return Bytes;
}

// libpng's simplified interface reports errors in the image record, so no
// longjmp crosses our frames.
class TPngImage {
public:
  TPngImage() {
    std::memset(&FImage, 0, sizeof FImage);
    FImage.version = PNG_IMAGE_VERSION;
  }
  ~TPngImage() { png_image_free(&FImage); }
  TPngImage(const TPngImage&) = delete;
  TPngImage& operator=(const TPngImage&) = delete;

  png_image* operator->() { return &FImage; }
  png_image* get() { return &FImage; }
  std::string Message() const { return FImage.message[0] ? FImage.message : "unknown error"; }

private:
  png_image FImage;
};

} // namespace

EBitmapPixelLimit::EBitmapPixelLimit(int64_t Width, int64_t Height, int64_t Limit)
    : EBitmapSizeTooBig(u"Bitmap of " + IntToStr(Width) + u" x " + IntToStr(Height) +
                        u" pixels is over the limit of " + IntToStr(Limit) +
                        u" pixels (Fmx::SetMaxBitmapPixels sets it)"),
      FWidth(Width), FHeight(Height), FLimit(Limit) {}

int64_t GetMaxBitmapPixels() { return MaxBitmapPixels.load(std::memory_order_relaxed); }

void SetMaxBitmapPixels(int64_t Value) {
  if (Value < 0)
    throw EArgumentOutOfRangeException(u"The pixel limit cannot be negative");
  MaxBitmapPixels.store(Value, std::memory_order_relaxed);
}

void CheckBitmapSize(int64_t Width, int64_t Height) {
  if (Width <= 0 || Height <= 0)
    return;
  // Pitch and offsets are int: every byte stays addressable through them. The
  // first test keeps the product below from overflowing.
  constexpr int64_t MaxBytes = std::numeric_limits<int32_t>::max();
  if (Width > MaxBytes / 4 || Height > MaxBytes / 4 || Width * Height > MaxBytes / 4)
    throw EBitmapSizeTooBig(u"Bitmap size too big");
  const int64_t Limit = GetMaxBitmapPixels();
  if (Limit > 0 && Width * Height > Limit)
    throw EBitmapPixelLimit(Width, Height, Limit);
}

TAlphaColor TBitmapData::GetPixel(int X, int Y) const {
  const uint8_t* Pixel = static_cast<const uint8_t*>(GetScanline(Y)) + X * 4;
  const Detail::TChannelOrder Order = Detail::ChannelOrderOf(PixelFormat);
  return static_cast<TAlphaColor>(Pixel[3]) << 24 | static_cast<TAlphaColor>(Pixel[Order.R]) << 16 |
         static_cast<TAlphaColor>(Pixel[1]) << 8 | Pixel[Order.B];
}

void TBitmapData::SetPixel(int X, int Y, TAlphaColor Color) {
  uint8_t* Pixel = static_cast<uint8_t*>(GetScanline(Y)) + X * 4;
  Detail::StoreBytes(Pixel, Detail::ChannelOrderOf(PixelFormat), Detail::ToRgba(Color));
}

TBitmap::TBitmap(int Width, int Height) { SetSize(Width, Height); }

void TBitmap::SetSize(int Width, int Height) {
  Resize(Width, Height);
  if (!FPixels.empty())
    std::memset(FPixels.data(), 0, FPixels.size());
}

// New storage when the size changes (nothing old is worth copying), the same
// when it does not; either way the pixels are left as they are.
void TBitmap::Resize(int Width, int Height) {
  if (Width < 1 || Height < 1)
    Width = Height = 0;
  CheckBitmapSize(Width, Height);
  const size_t Bytes = static_cast<size_t>(Width) * static_cast<size_t>(Height) * 4;
  if (Bytes != FPixels.size()) {
    TPixels Pixels(Bytes);
    FPixels.swap(Pixels);
  }
  FWidth = Width;
  FHeight = Height;
}

void Detail::SetSizeForOverwrite(TBitmap& Bitmap, int Width, int Height) {
  Bitmap.Resize(Width, Height);
}

// The access is the caller's promise; mapping only hands out the pixels.
bool TBitmap::Map(TMapAccess, TBitmapData& Data) { return MapForReading(Data); }

void TBitmap::Unmap(TBitmapData& Data) { Data = TBitmapData(); }

bool TBitmap::MapForReading(TBitmapData& Data) const {
  if (IsEmpty())
    return false;
  Data.Width = FWidth;
  Data.Height = FHeight;
  Data.Pitch = FWidth * 4;
  Data.PixelFormat = FPixelFormat;
  // The record's pointer is not const; a read mapping promises not to write
  // through it.
  Data.Data = const_cast<uint8_t*>(FPixels.data());
  return true;
}

void TBitmap::Clear(TAlphaColor Color) {
  TBitmapData Data;
  if (!Map(TMapAccess::Write, Data))
    return;
  Detail::FillArea(Data, TRect{0, 0, FWidth, FHeight}, Color);
  Unmap(Data);
}

void TBitmap::SaveToStream(TStream& Stream) const {
  SaveToStream(Stream, TPngCompression::Default);
}

void TBitmap::SaveToStream(TStream& Stream, TPngCompression Compression) const {
  if (IsEmpty())
    throw EBitmapSavingFailed(u"Saving bitmap failed: the bitmap is empty");
  const TBitmapReadMapping Pixels(*this);
  Detail::WritePng(Pixels.Data(), Stream, Compression);
}

void TBitmap::LoadFromStream(TStream& Stream) { DecodePng(ReadRest(Stream), u""); }

void TBitmap::SaveToFile(const UnicodeString& FileName) const {
  // A failed encoding or a full disk must not leave the old file cut short.
  TSafeFileStream File(FileName);
  SaveToStream(File);
  File.Commit();
}

void TBitmap::LoadFromFile(const UnicodeString& FileName) {
  TFileStream File(FileName, fmOpenRead | fmShareDenyWrite);
  DecodePng(ReadRest(File), FileName);
}

void TBitmap::DecodePng(const std::vector<uint8_t>& Png, const UnicodeString& Source) {
  auto Fail = [&](const std::string& Reason) {
    UnicodeString Where = Source.empty() ? UnicodeString() : u" (" + Source + u")";
    return EBitmapLoadingFailed(u"Loading bitmap failed" + Where + u": " + FromUtf8(Reason));
  };
  TPngImage Image;
  if (!png_image_begin_read_from_memory(Image.get(), Png.data(), Png.size()))
    throw Fail(Image.Message());
  Image->format = PNG_FORMAT_RGBA;
  // The header's size, before a byte of pixels is allocated: a small file can
  // declare gigabytes.
  CheckBitmapSize(Image->width, Image->height);
  int Width = static_cast<int>(Image->width);
  int Height = static_cast<int>(Image->height);
  // The decoder writes every byte.
  TPixels Pixels(static_cast<size_t>(Width) * static_cast<size_t>(Height) * 4);
  if (!png_image_finish_read(Image.get(), nullptr, Pixels.data(), 0, nullptr))
    throw Fail(Image.Message());
  FPixels.swap(Pixels);
  FWidth = Width;
  FHeight = Height;
  FPixelFormat = TPixelFormat::RGBA;
}

} // namespace Fmx
