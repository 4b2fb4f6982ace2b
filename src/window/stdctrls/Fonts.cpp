// SDL2_ttf needs no SDL_Init; TTF_Init is called once, the first time a font
// is needed, and undone when the cache goes at exit.
#include "window/stdctrls/Fonts.hpp"

#include <Fmx/StdCtrls.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

namespace Fmx {

namespace {

constexpr const char* DejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Larger sizes would make glyph bitmaps of hundreds of megabytes.
constexpr int MaxPixelSize = 4096;
// Each size keeps its own glyph cache; a window uses a handful.
constexpr size_t MaxOpenSizes = 8;

struct TFontCloser {
  void operator()(TTF_Font* Font) const { TTF_CloseFont(Font); }
};
using TFontPtr = std::unique_ptr<TTF_Font, TFontCloser>;

class TFontCache {
public:
  TFontCache() = default;
  ~TFontCache() {
    FFonts.clear();
    if (FInitialised)
      TTF_Quit();
  }
  TFontCache(const TFontCache&) = delete;
  TFontCache& operator=(const TFontCache&) = delete;

  std::string GetFile() {
    std::lock_guard Lock(FMutex);
    return FFile;
  }

  void SetFile(const std::string& Path) {
    std::lock_guard Lock(FMutex);
    FFile = Path;
    FFonts.clear();
    ++FGeneration;
  }

  uint64_t Generation() {
    std::lock_guard Lock(FMutex);
    return FGeneration;
  }

  TTF_Font& At(int PixelSize) {
    std::lock_guard Lock(FMutex);
    if (auto Found = FFonts.find(PixelSize); Found != FFonts.end())
      return *Found->second;
    Initialise();
    TFontPtr Font(TTF_OpenFont(FFile.c_str(), PixelSize));
    if (!Font)
      throw EFontError(FromUtf8("Cannot open the font " + FFile + ": " + TTF_GetError()));
    // Light hinting keeps the advances as designed: text measures the same
    // at every scale, and stays crisp vertically.
    TTF_SetFontHinting(Font.get(), TTF_HINTING_LIGHT);
    if (FFonts.size() >= MaxOpenSizes)
      FFonts.erase(FFonts.begin());
    return *FFonts.emplace(PixelSize, std::move(Font)).first->second;
  }

private:
  void Initialise() {
    if (FInitialised)
      return;
    if (TTF_Init() != 0)
      throw EFontError(FromUtf8(std::string("Cannot start the font library: ") + TTF_GetError()));
    FInitialised = true;
  }

  std::mutex FMutex;
  std::string FFile = DejaVuSans;
  uint64_t FGeneration = 0;
  bool FInitialised = false;
  std::map<int, TFontPtr> FFonts;
};

TFontCache& Cache() {
  static TFontCache Instance;
  return Instance;
}

} // namespace

std::string GetDefaultFontFile() { return Cache().GetFile(); }

void SetDefaultFontFile(const std::string& Path) { Cache().SetFile(Path); }

namespace Detail {

TTF_Font& FontAtPixels(int PixelSize) { return Cache().At(std::clamp(PixelSize, 1, MaxPixelSize)); }

uint64_t FontGeneration() { return Cache().Generation(); }

int PixelSizeFor(float FontSize, float Scale) {
  if (!std::isfinite(FontSize) || FontSize <= 0)
    throw EInvalidOperation(u"A font size must be a finite number above 0");
  if (!std::isfinite(Scale) || Scale <= 0)
    throw EInvalidOperation(u"A text scale must be a finite number above 0");
  const double Pixels = std::round(double{FontSize} * double{Scale});
  return static_cast<int>(std::clamp(Pixels, 1.0, double{MaxPixelSize}));
}

} // namespace Detail

} // namespace Fmx
