/*
 * Turns a UTF-8 line into a coloured bitmap through SDL2_ttf and keeps recent results in one
 * process-wide cache behind a mutex. Render measures the text, renders it white with blended
 * alpha, and hands the surface to Colour. Colour copies it into a TBitmap where every pixel has
 * the requested colour, with the glyph coverage scaling its alpha. TImageCache keys on text, pixel
 * size and colour, and evicts least recently used entries by count and by bytes. It drops
 * everything when FontGeneration reports a change of font file.
 */
#include "window/stdctrls/TextImages.hpp"

#include "window/stdctrls/Fonts.hpp"

#include <Fmx/StdCtrls.hpp>

#include <SDL.h>

#include <cstring>
#include <list>
#include <mutex>
#include <unordered_map>

namespace Fmx::Detail {

namespace {

// Enough for every label, button and item a window shows at once.
constexpr size_t MaxImages = 256;
// 32 MiB in total, counting four bytes per pixel; Get returns any single image above a quarter of
// this without caching it.
constexpr size_t MaxImageBytes = size_t{32} << 20;

struct TSurfaceFreer {
  void operator()(SDL_Surface* Surface) const { SDL_FreeSurface(Surface); }
};
using TSurfacePtr = std::unique_ptr<SDL_Surface, TSurfaceFreer>;

// Locks a surface that needs it for as long as its pixels are read.
class TSurfaceLock {
public:
  explicit TSurfaceLock(SDL_Surface& Surface) : FSurface(Surface) {
    if (SDL_MUSTLOCK(&FSurface) && SDL_LockSurface(&FSurface) != 0)
      throw EFontError(FromUtf8(std::string("Cannot read rendered text: ") + SDL_GetError()));
    // Whether a lock was taken is remembered, so the destructor unlocks only what it locked. A
    // failed lock throws before this point.
    FLocked = SDL_MUSTLOCK(&FSurface);
  }
  ~TSurfaceLock() {
    if (FLocked)
      SDL_UnlockSurface(&FSurface);
  }
  TSurfaceLock(const TSurfaceLock&) = delete;
  TSurfaceLock& operator=(const TSurfaceLock&) = delete;

private:
  SDL_Surface& FSurface;
  bool FLocked = false;
};

uint8_t Scaled(uint32_t Coverage, uint32_t Alpha) {
  // Scales a 0..255 product back to 0..255 with rounding. Coverage 128 at alpha 255 gives 128, and
  // at alpha 128 gives (16384 + 127) / 255 = 64.
  return static_cast<uint8_t>((Coverage * Alpha + 127) / 255);
}

// The blended surface is white; its alpha is the coverage.
std::shared_ptr<const TBitmap> Colour(SDL_Surface& Surface, TAlphaColor Color) {
  const SDL_PixelFormat& Format = *Surface.format;
  // Coverage is read through the alpha mask, so only four-byte formats with an alpha channel are
  // accepted.
  if (Format.BytesPerPixel != 4 || Format.Amask == 0 || Surface.w <= 0 || Surface.h <= 0)
    throw EFontError(u"Rendered text came back in an unexpected pixel format");
  auto Bitmap = std::make_shared<TBitmap>(Surface.w, Surface.h);
  TBitmapMapping Target(*Bitmap, TMapAccess::Write);
  if (!Target.Mapped())
    return nullptr;
  TSurfaceLock Lock(Surface);
  // The colour is split by shifts as alpha in the top byte, then red, green and blue; the bitmap
  // receives them as R, G, B, A bytes.
  const uint8_t R = static_cast<uint8_t>(Color >> 16), G = static_cast<uint8_t>(Color >> 8),
                B = static_cast<uint8_t>(Color);
  const uint32_t A = Color >> 24;
  const TBitmapData& Data = Target.Data();
  for (int Y = 0; Y < Surface.h; ++Y) {
    // The pitch may exceed four bytes times the width, so each row starts at its own offset,
    // computed in ptrdiff_t to avoid int overflow.
    const auto* Source = static_cast<const uint8_t*>(Surface.pixels) + ptrdiff_t{Y} * Surface.pitch;
    auto* Row = static_cast<uint8_t*>(Data.GetScanline(Y));
    for (int X = 0; X < Surface.w; ++X, Source += 4, Row += 4) {
      uint32_t Pixel;
      // memcpy reads the four bytes without assuming alignment or breaking aliasing rules.
      std::memcpy(&Pixel, Source, 4);
      const uint32_t Coverage = (Pixel & Format.Amask) >> Format.Ashift;
      Row[0] = R;
      Row[1] = G;
      Row[2] = B;
      Row[3] = Scaled(Coverage, A);
    }
  }
  return Bitmap;
}

std::shared_ptr<const TBitmap> Render(const std::string& Utf8, int PixelSize, TAlphaColor Color) {
  TTF_Font& Font = FontAtPixels(PixelSize);
  int Width = 0, Height = 0;
  if (TTF_SizeUTF8(&Font, Utf8.c_str(), &Width, &Height) != 0)
    throw EFontError(FromUtf8(std::string("Cannot measure text: ") + TTF_GetError()));
  // Zero-width text, such as an empty string, yields no image, and FillText then draws nothing.
  if (Width <= 0 || Height <= 0)
    return nullptr;
  CheckBitmapSize(Width, Height);
  TSurfacePtr Surface(TTF_RenderUTF8_Blended(&Font, Utf8.c_str(), SDL_Color{255, 255, 255, 255}));
  if (!Surface)
    throw EFontError(FromUtf8(std::string("Cannot render text: ") + TTF_GetError()));
  return Colour(*Surface, Color);
}

struct TKey {
  std::string Text;
  int PixelSize;
  TAlphaColor Color;
  bool operator==(const TKey&) const = default;
};

struct TKeyHash {
  size_t operator()(const TKey& Key) const {
    size_t Hash = std::hash<std::string>()(Key.Text);
    // The colour fills the high 32 bits and the pixel size the low ones, and that value's hash is
    // combined into the text's hash with shifts and an added constant.
    Hash ^= (std::hash<uint64_t>()(uint64_t(Key.Color) << 32 | uint32_t(Key.PixelSize)) +
             0x9e3779b97f4a7c15u + (Hash << 6) + (Hash >> 2));
    return Hash;
  }
};

// Least recently used first out.
class TImageCache {
public:
  std::shared_ptr<const TBitmap> Get(const std::string& Utf8, int PixelSize, TAlphaColor Color) {
    std::lock_guard Lock(FMutex);
    const uint64_t Generation = FontGeneration();
    // A font file change makes every image stale, so the whole cache is emptied before the lookup.
    if (Generation != FGeneration) {
      FIndex.clear();
      FEntries.clear();
      FBytes = 0;
      FGeneration = Generation;
    }
    TKey Key{Utf8, PixelSize, Color};
    if (auto Found = FIndex.find(Key); Found != FIndex.end()) {
      // A hit moves the entry to the front, the most recently used end, without invalidating any
      // iterator in FIndex.
      FEntries.splice(FEntries.begin(), FEntries, Found->second);
      return Found->second->Image;
    }
    auto Image = Render(Utf8, PixelSize, Color);
    // A null image is cached with zero bytes, so zero-width text is not measured again.
    const size_t Bytes = Image ? size_t(Image->GetWidth()) * size_t(Image->GetHeight()) * 4 : 0;
    // Images over 8 MiB are returned uncached, so one large text cannot push out everything else.
    // The entry added below therefore never exceeds the byte limit on its own and is never evicted
    // by the loop that follows.
    if (Bytes > MaxImageBytes / 4)
      return Image;
    FEntries.push_front({Key, Image, Bytes});
    FIndex.emplace(std::move(Key), FEntries.begin());
    FBytes += Bytes;
    // Eviction takes from the back, the least recently used end, until both the count and the byte
    // total are within limits.
    while (FEntries.size() > MaxImages || FBytes > MaxImageBytes) {
      FBytes -= FEntries.back().Bytes;
      FIndex.erase(FEntries.back().Key);
      FEntries.pop_back();
    }
    return Image;
  }

private:
  struct TEntry {
    TKey Key;
    std::shared_ptr<const TBitmap> Image;
    size_t Bytes;
  };

  std::mutex FMutex;
  std::list<TEntry> FEntries;
  // std::list iterators stay valid across splices and erasures of other elements, so the index can
  // point straight at entries.
  std::unordered_map<TKey, std::list<TEntry>::iterator, TKeyHash> FIndex;
  size_t FBytes = 0;
  uint64_t FGeneration = 0;
};

TImageCache& Cache() {
  // Created on first use; being a function-local static, its construction is thread safe.
  static TImageCache Instance;
  return Instance;
}

} // namespace

std::shared_ptr<const TBitmap> TextImage(const std::string& Utf8, int PixelSize,
                                         TAlphaColor Color) {
  return Cache().Get(Utf8, PixelSize, Color);
}

} // namespace Fmx::Detail
