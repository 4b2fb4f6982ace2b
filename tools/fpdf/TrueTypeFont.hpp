// A TrueType font file as edit embeds it, and the characters it can show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Fpdf {

class TrueTypeFont {
public:
  // Takes the font's bytes; Name says which font in error messages. Raises
  // std::invalid_argument when they are no single TrueType font with a
  // Unicode character map.
  TrueTypeFont(std::vector<uint8_t> Data, std::string Name);

  // Reads a TrueType (or OpenType with TrueType outlines) file.
  static TrueTypeFont FromFile(const std::string& Path);

  // The character map gives the character a glyph other than the missing-glyph one.
  bool Shows(char32_t Character) const;

  const std::vector<uint8_t>& Data() const { return FData; }
  const std::string& Name() const { return FName; }

private:
  uint32_t Glyph(char32_t Character) const;
  uint32_t GlyphOfSegments(char32_t Character) const;
  uint32_t GlyphOfGroups(char32_t Character) const;

  std::vector<uint8_t> FData;
  std::string FName;
  // The Unicode subtable of the cmap: its offset in FData and its format (4 or 12).
  size_t FMap = 0;
  size_t FMapEnd = 0;
  uint16_t FFormat = 0;
  uint32_t FGlyphCount = 0;
};

} // namespace Fpdf
