// Bitmaps: 32-bit pixels in a labelled byte order, mapped for direct access,
// stored as PNG.
#pragma once

#include <Fmx/Classes.hpp>
#include <Fmx/Streams.hpp>
#include <Fmx/UITypes.hpp>

#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Fmx {

class TBitmap;

namespace Detail {

// Leaves new elements uninitialised: pixels that are written at once need no
// zero pass first.
template <class T> struct TUninitAllocator : std::allocator<T> {
  template <class U> struct rebind { using other = TUninitAllocator<U>; };
  TUninitAllocator() = default;
  template <class U> TUninitAllocator(const TUninitAllocator<U>&) noexcept {}
  template <class U> void construct(U* At) noexcept { ::new (static_cast<void*>(At)) U; }
  template <class U, class... Args> void construct(U* At, Args&&... Values) {
    ::new (static_cast<void*>(At)) U(std::forward<Args>(Values)...);
  }
};

// For producers inside the library that write every pixel before anyone
// reads: SetSize without the zero pass. Until then the pixels are undefined.
void SetSizeForOverwrite(TBitmap& Bitmap, int Width, int Height);

} // namespace Detail

// RGBA: the bytes R, G, B, A in memory; BGRA: B, G, R, A.
enum class TPixelFormat { None, RGBA, BGRA };

enum class TMapAccess { Read, Write, ReadWrite };

// How hard the PNG writer compresses: Fast (zlib level 1, no row filters)
// suits batches of large images, Default (zlib's default level, adaptive
// filters) is the usual trade, Best (level 9, adaptive filters) the smallest.
enum class TPngCompression { Fast, Default, Best };

class EBitmapSizeTooBig : public Exception {
  using Exception::Exception;
};

// A size over the pixel limit below. It says which size and which limit, so
// that a program can tell its user how to raise it.
class EBitmapPixelLimit : public EBitmapSizeTooBig {
public:
  EBitmapPixelLimit(int64_t Width, int64_t Height, int64_t Limit);
  int64_t GetWidth() const { return FWidth; }
  int64_t GetHeight() const { return FHeight; }
  int64_t GetLimit() const { return FLimit; }

private:
  int64_t FWidth;
  int64_t FHeight;
  int64_t FLimit;
};

// The most pixels one bitmap may hold, for this process. Images and
// documents from strangers can declare sizes that take gigabytes to decode:
// every bitmap the framework sizes, every PNG it loads (checked before it
// decodes) and every page image or image object the PDF unit makes is held to
// it. 0 lifts the limit; what 32-bit pitches can address stays the bound.
// A negative value raises EArgumentOutOfRangeException.
constexpr int64_t DefaultMaxBitmapPixels = int64_t{256} * 1000 * 1000;
int64_t GetMaxBitmapPixels();
void SetMaxBitmapPixels(int64_t Value);
// Raises EBitmapPixelLimit when Width × Height is over the limit, and
// EBitmapSizeTooBig when no bitmap can hold it at all; for producers that
// know a size before they decode.
void CheckBitmapSize(int64_t Width, int64_t Height);
class EBitmapLoadingFailed : public Exception {
  using Exception::Exception;
};
class EBitmapSavingFailed : public Exception {
  using Exception::Exception;
};

// A mapped bitmap: rows top to bottom, Pitch bytes apart, 4 bytes a pixel.
struct TBitmapData {
  int Width = 0;
  int Height = 0;
  int Pitch = 0;
  TPixelFormat PixelFormat = TPixelFormat::None;
  void* Data = nullptr;

  void* GetScanline(int Y) const { return static_cast<uint8_t*>(Data) + Y * Pitch; }
  // Read and write one pixel as 0xAARRGGBB, whatever the byte order.
  TAlphaColor GetPixel(int X, int Y) const;
  void SetPixel(int X, int Y, TAlphaColor Color);
};

class TBitmap : public TObject {
public:
  // A new bitmap is empty and RGBA.
  TBitmap() = default;
  TBitmap(int Width, int Height);

  int GetWidth() const { return FWidth; }
  int GetHeight() const { return FHeight; }
  bool IsEmpty() const { return FWidth == 0 || FHeight == 0; }
  // Every pixel becomes transparent 0, whether the size changes or not. A
  // size below 1 in either direction empties the bitmap.
  void SetSize(int Width, int Height);

  TPixelFormat GetPixelFormat() const { return FPixelFormat; }
  // Relabels the bytes; nothing is converted.
  void SetPixelFormat(TPixelFormat Value) { FPixelFormat = Value; }

  // False for an empty bitmap.
  bool Map(TMapAccess Access, TBitmapData& Data);
  void Unmap(TBitmapData& Data);
  // Maps a bitmap that must not change: the pixels are only to be read.
  bool MapForReading(TBitmapData& Data) const;

  void Clear(TAlphaColor Color);

  // PNG. Saving honours the byte-order label, so the file has true colours,
  // and writes the smallest colour type that holds every pixel (grey, RGB or
  // RGBA); a loaded bitmap is RGBA.
  void SaveToStream(TStream& Stream) const;
  void SaveToStream(TStream& Stream, TPngCompression Compression) const;
  void LoadFromStream(TStream& Stream);
  void SaveToFile(const UnicodeString& FileName) const;
  void LoadFromFile(const UnicodeString& FileName);

private:
  friend void Detail::SetSizeForOverwrite(TBitmap& Bitmap, int Width, int Height);
  using TPixels = std::vector<uint8_t, Detail::TUninitAllocator<uint8_t>>;

  void Resize(int Width, int Height);
  void DecodePng(const std::vector<uint8_t>& Png, const UnicodeString& Source);

  int FWidth = 0;
  int FHeight = 0;
  TPixelFormat FPixelFormat = TPixelFormat::RGBA;
  TPixels FPixels;
};

// Maps a bitmap for as long as it lives and unmaps it however the scope
// ends. An empty bitmap maps nothing: Mapped() is false then.
class TBitmapMapping {
public:
  TBitmapMapping(TBitmap& Bitmap, TMapAccess Access)
      : FBitmap(Bitmap), FMapped(Bitmap.Map(Access, FData)) {}
  ~TBitmapMapping() {
    if (FMapped)
      FBitmap.Unmap(FData);
  }
  TBitmapMapping(const TBitmapMapping&) = delete;
  TBitmapMapping& operator=(const TBitmapMapping&) = delete;

  bool Mapped() const { return FMapped; }
  const TBitmapData& Data() const { return FData; }

private:
  TBitmap& FBitmap;
  TBitmapData FData;
  bool FMapped;
};

// TBitmapMapping for reading a bitmap that the holder may not change.
class TBitmapReadMapping {
public:
  explicit TBitmapReadMapping(const TBitmap& Bitmap) : FMapped(Bitmap.MapForReading(FData)) {}
  TBitmapReadMapping(const TBitmapReadMapping&) = delete;
  TBitmapReadMapping& operator=(const TBitmapReadMapping&) = delete;

  bool Mapped() const { return FMapped; }
  const TBitmapData& Data() const { return FData; }
  const uint8_t* Row(int Y) const { return static_cast<const uint8_t*>(FData.GetScanline(Y)); }

private:
  TBitmapData FData;
  bool FMapped;
};

} // namespace Fmx
