/*
 * Places edit's text on the current page in a font that can show every character of it. Place
 * gathers the text's distinct characters and picks one font: the --font-file font when one was
 * given, else the standard font, else a fallback TrueType font loaded on the first text that needs
 * it and kept. Embedded text goes through PlaceEmbedded, which loads the font into the engine once
 * per TextFonts, builds a text object with colour and rotation, and gives it to the page. Text no
 * font can show raises std::invalid_argument naming the missing characters; engine failures raise
 * std::runtime_error.
 */
#include "TextFonts.hpp"

#include "Output.hpp"
#include "StandardFonts.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <stdexcept>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

using ObjectHandle =
    std::unique_ptr<std::remove_pointer_t<FPDF_PAGEOBJECT>, decltype(&FPDFPageObj_Destroy)>;

// The characters of UTF-16 text, each once, in the order they first appear.
std::u32string Characters(const Fmx::UnicodeString& Text) {
  std::u32string Result;
  for (size_t At = 0; At < Text.size(); ++At) {
    char32_t Unit = Text[At];
    // A high surrogate followed by a low one becomes one code point: D83D DE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600. An unpaired surrogate stays a character of its own.
    if (Unit >= 0xD800 && Unit < 0xDC00 && At + 1 < Text.size() && Text[At + 1] >= 0xDC00 &&
        Text[At + 1] < 0xE000)
      Unit = 0x10000 + ((Unit - 0xD800) << 10) + (Text[++At] - 0xDC00);
    // Each lookup scans the result so far, which keeps the first-appearance order.
    if (Result.find(Unit) == std::u32string::npos)
      Result += Unit;
  }
  return Result;
}

// "U+2713 ✓"; a control character by its number alone, so the message stays one line.
std::string Describe(char32_t Character) {
  char Number[16];
  std::snprintf(Number, sizeof Number, "U+%04X", static_cast<unsigned>(Character));
  // C0 controls, DEL and C1 controls are given by number only.
  if (Character < 0x20 || (Character >= 0x7F && Character < 0xA0))
    return Number;
  std::u16string Units;
  // A character beyond the Basic Multilingual Plane is split back into a surrogate pair: U+1F600
  // has offset 0xF600, so 0xD83D and 0xDE00.
  if (Character > 0xFFFF) {
    char32_t Offset = Character - 0x10000;
    Units = {static_cast<char16_t>(0xD800 + (Offset >> 10)),
             static_cast<char16_t>(0xDC00 + (Offset & 0x3FF))};
  } else {
    Units = {static_cast<char16_t>(Character)};
  }
  return std::string(Number) + ' ' + Fmx::ToUtf8(Units);
}

// Comma-separated descriptions of the characters Has rejects, in Text's order; empty when Has
// accepts every one.
template <typename Shows> std::string Missing(const std::u32string& Text, Shows Has) {
  std::string List;
  for (char32_t Character : Text)
    if (!Has(Character))
      List += (List.empty() ? "" : ", ") + Describe(Character);
  return List;
}

} // namespace

TextFonts::TextFonts(TFPdf& Pdf, std::string StandardFont, const std::string& FontFile,
                     Console& Console)
    : FPdf(Pdf), FStandardFont(std::move(StandardFont)), FConsole(Console) {
  if (!FontFile.empty()) {
    FEmbedded.emplace(TrueTypeFont::FromFile(FontFile));
    FFromFile = true;
  }
}

void TextFonts::Place(const Fmx::UnicodeString& Text, double X, double Y, const TextStyle& Style) {
  const std::u32string Used = Characters(Text);
  const std::string Quoted = Quote(Fmx::ToUtf8(Text));
  // A --font-file font must show the whole text on its own; the standard font is never tried then.
  if (FFromFile) {
    std::string Lacking = Missing(Used, [&](char32_t C) { return FEmbedded->Shows(C); });
    if (!Lacking.empty())
      throw std::invalid_argument("cannot place " + Quoted + ": " + FEmbedded->Name() + " has no " +
                                  Lacking);
    PlaceEmbedded(Text, X, Y, Style);
    return;
  }
  std::string Lacking =
      Missing(Used, [&](char32_t C) { return StandardFontShows(FStandardFont, C); });
  if (Lacking.empty()) {
    FPdf.AddText(Text, Fmx::FromUtf8(FStandardFont), Style.Size, X, Y, Style.Color, Style.Angle);
    return;
  }
  // True only when this call loads the fallback; it also gates the one-time note below.
  const bool Loading = !FEmbedded;
  if (Loading) {
    try {
      // When this fails, FEmbedded stays empty, so the next such text tries the fallback again.
      FEmbedded.emplace(TrueTypeFont::FromFile(FallbackFontFile));
    } catch (const std::exception& Error) {
      throw std::invalid_argument("cannot place " + Quoted + ": " + FStandardFont + " has no " +
                                  Lacking + ", and the font for such text is unusable (" +
                                  Error.what() +
                                  "; Debian package fonts-dejavu-core); give one with --font-file");
    }
  }
  // Every character is checked again, not just those the standard font lacks, since the whole text
  // is set in this one font.
  std::string Unshown = Missing(Used, [&](char32_t C) { return FEmbedded->Shows(C); });
  if (!Unshown.empty())
    throw std::invalid_argument("cannot place " + Quoted + ": neither " + FStandardFont + " nor " +
                                FEmbedded->Name() + " has " + Unshown +
                                "; give a font that has them with --font-file");
  // Said once: the font differs from the one asked for.
  if (Loading)
    FConsole.Err << "fpdf: note: " << FStandardFont << " has no " << Lacking
                 << "; such text is set in " << FEmbedded->Name() << ", embedded\n";
  PlaceEmbedded(Text, X, Y, Style);
}

void TextFonts::PlaceEmbedded(const Fmx::UnicodeString& Text, double X, double Y,
                              const TextStyle& Style) {
  FPDF_DOCUMENT Document = FPdf.GetDocument();
  // The engine font is loaded on the first embedded text and reused; after a failed load it stays
  // null and the next call tries again.
  if (!FEngineFont) {
    const std::vector<uint8_t>& Data = FEmbedded->Data();
    // A CID font, so that every character of the font is reachable.
    FEngineFont.reset(FPDFText_LoadFont(Document, Data.data(), static_cast<uint32_t>(Data.size()),
                                        FPDF_FONT_TRUETYPE, 1));
    if (!FEngineFont)
      throw std::runtime_error("the engine cannot load the font " + FEmbedded->Name());
  }
  // Until it is released to the page, the handle destroys the object if a later step throws.
  ObjectHandle Object(FPDFPageObj_CreateTextObj(Document, FEngineFont.get(), Style.Size),
                      &FPDFPageObj_Destroy);
  if (!Object)
    throw std::runtime_error("the engine cannot create a text object in " + FEmbedded->Name());
  // #AARRGGBB into the engine's separate components.
  auto Component = [&](int Shift) { return (Style.Color >> Shift) & 0xFFu; };
  if (!FPDFText_SetText(Object.get(), reinterpret_cast<FPDF_WIDESTRING>(Text.c_str())) ||
      !FPDFPageObj_SetFillColor(Object.get(), Component(16), Component(8), Component(0),
                                Component(24)))
    throw std::runtime_error("the engine cannot set the text " + Fmx::ToUtf8(Text));
  // Degrees to radians; the matrix rotates the text counterclockwise by Angle and then moves it to
  // X, Y.
  double Theta = Style.Angle * std::numbers::pi / 180;
  double Cos = Style.Angle == 0 ? 1 : std::cos(Theta), Sin = Style.Angle == 0 ? 0 : std::sin(Theta);
  FPDFPageObj_Transform(Object.get(), Cos, Sin, -Sin, Cos, X, Y);
  // The page owns the object from here on.
  FPDFPage_InsertObject(FPdf.GetPage(), Object.release());
  FPdf.UpdatePage();
}

} // namespace Fpdf
