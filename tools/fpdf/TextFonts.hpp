// The font of each text that edit places: the chosen standard font when it
// can show every character, an embedded Unicode font when it cannot.
#pragma once

#include "Commands.hpp"
#include "TrueTypeFont.hpp"

#include <Velmont.FireMonkey.PDFium.hpp>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Fpdf {

// The font embedded for text the standard fonts cannot show (Debian's
// fonts-dejavu-core).
inline constexpr const char* FallbackFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct TextStyle {
  float Size = 12;
  Fmx::TAlphaColor Color = 0xFF000000;
  double Angle = 0;
};

class TextFonts {
public:
  // StandardFont as StandardFontName gives it. A FontFile, when not empty,
  // is embedded for every text instead. Keep the TextFonts no longer than the
  // document: its embedded font belongs to it.
  TextFonts(Velmont::FireMonkey::PDFium::TFPdf& Pdf, std::string StandardFont,
            const std::string& FontFile, Console& Console);

  // Places Text at X, Y on the current page of the document. Text that no
  // font at hand can show is refused, its missing characters named.
  void Place(const Fmx::UnicodeString& Text, double X, double Y, const TextStyle& Style);

private:
  using FontHandle = std::unique_ptr<std::remove_pointer_t<FPDF_FONT>, decltype(&FPDFFont_Close)>;

  void PlaceEmbedded(const Fmx::UnicodeString& Text, double X, double Y, const TextStyle& Style);
  const TrueTypeFont& Fallback();

  Velmont::FireMonkey::PDFium::TFPdf& FPdf;
  std::string FStandardFont;
  Console& FConsole;
  // The font of --font-file, or the fallback once a text needed it.
  std::optional<TrueTypeFont> FEmbedded;
  bool FFromFile = false;
  FontHandle FEngineFont{nullptr, &FPDFFont_Close};
};

} // namespace Fpdf
