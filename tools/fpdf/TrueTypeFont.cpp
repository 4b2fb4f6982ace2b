#include "TrueTypeFont.hpp"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <stdexcept>
#include <system_error>

namespace Fpdf {

namespace {

// Big-endian numbers at Offset; 0 past the end, so that a lookup in a
// damaged table finds no glyph rather than reading beyond the data.
uint32_t Read(const std::vector<uint8_t>& Data, size_t Offset, size_t Bytes) {
  if (Offset > Data.size() || Data.size() - Offset < Bytes)
    return 0;
  uint32_t Value = 0;
  for (size_t I = 0; I < Bytes; ++I)
    Value = Value << 8 | Data[Offset + I];
  return Value;
}

uint16_t U16(const std::vector<uint8_t>& Data, size_t Offset) {
  return static_cast<uint16_t>(Read(Data, Offset, 2));
}

uint32_t U32(const std::vector<uint8_t>& Data, size_t Offset) { return Read(Data, Offset, 4); }

constexpr uint32_t Tag(const char (&Name)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(Name[0])) << 24 |
         static_cast<uint32_t>(static_cast<uint8_t>(Name[1])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(Name[2])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(Name[3]));
}

struct Table {
  size_t Offset = 0;
  size_t Length = 0;
};

// The table's place in the file, checked to lie within it; Length 0 when absent.
Table FindTable(const std::vector<uint8_t>& Data, uint32_t Wanted) {
  uint16_t Count = U16(Data, 4);
  for (size_t Record = 12; Record < 12 + size_t{Count} * 16; Record += 16) {
    if (U32(Data, Record) != Wanted)
      continue;
    uint64_t Offset = U32(Data, Record + 8), Length = U32(Data, Record + 12);
    if (Offset + Length > Data.size())
      return {};
    return {static_cast<size_t>(Offset), static_cast<size_t>(Length)};
  }
  return {};
}

// How a cmap subtable serves Unicode: 2 for all planes (format 12), 1 for
// the Basic Multilingual Plane (format 4), 0 not at all. The engine's font
// library takes the best one the same way.
int Rank(uint16_t Platform, uint16_t Encoding, uint16_t Format) {
  bool Unicode = Platform == 0 || (Platform == 3 && (Encoding == 1 || Encoding == 10));
  if (!Unicode)
    return 0;
  return Format == 12 ? 2 : Format == 4 ? 1 : 0;
}

} // namespace

TrueTypeFont::TrueTypeFont(std::vector<uint8_t> Data, std::string Name)
    : FData(std::move(Data)), FName(std::move(Name)) {
  uint32_t Version = U32(FData, 0);
  if (Version == Tag("OTTO"))
    throw std::invalid_argument(FName + " has PostScript (CFF) outlines, but the engine embeds "
                                        "fonts with TrueType outlines only");
  if (Version == Tag("ttcf"))
    throw std::invalid_argument(FName + " is a font collection; give a single TrueType font");
  uint16_t TableCount = U16(FData, 4);
  if ((Version != 0x00010000 && Version != Tag("true")) ||
      FData.size() < 12 + size_t{TableCount} * 16)
    throw std::invalid_argument(FName + " is not a TrueType font");

  Table Maxp = FindTable(FData, Tag("maxp"));
  FGlyphCount = Maxp.Length >= 6 ? U16(FData, Maxp.Offset + 4) : 0;
  Table Cmap = FindTable(FData, Tag("cmap"));
  const size_t CmapEnd = Cmap.Offset + Cmap.Length;
  uint16_t Subtables = Cmap.Length >= 4 ? U16(FData, Cmap.Offset + 2) : 0;
  if (size_t{4} + size_t{Subtables} * 8 > Cmap.Length)
    Subtables = 0;
  int Best = 0;
  for (size_t Record = Cmap.Offset + 4; Record < Cmap.Offset + 4 + size_t{Subtables} * 8;
       Record += 8) {
    size_t Start = Cmap.Offset + U32(FData, Record + 4);
    if (Start >= CmapEnd || CmapEnd - Start < 16)
      continue;
    uint16_t Format = U16(FData, Start);
    int Found = Rank(U16(FData, Record), U16(FData, Record + 2), Format);
    // The fixed arrays must lie within the table; format 4's own length
    // field overflows in large fonts, so the table's end is the limit.
    size_t Needed = Format == 4 ? 16 + size_t{U16(FData, Start + 6)} * 2
                                : 16 + size_t{U32(FData, Start + 12)} * 12;
    if (Found > Best && Needed <= CmapEnd - Start) {
      Best = Found;
      FMap = Start;
      FMapEnd = CmapEnd;
      FFormat = Format;
    }
  }
  if (Best == 0 || FGlyphCount == 0)
    throw std::invalid_argument(FName + " has no Unicode character map");
}

TrueTypeFont TrueTypeFont::FromFile(const std::string& Path) {
  std::error_code Error;
  uintmax_t Size = std::filesystem::file_size(Path, Error);
  if (Error)
    throw std::invalid_argument("cannot read font " + Path + ": " + Error.message());
  // The engine takes the font's length as 32 bits.
  if (Size > std::numeric_limits<uint32_t>::max())
    throw std::invalid_argument("font " + Path + " is larger than the engine takes (4 GiB)");
  std::vector<uint8_t> Data(static_cast<size_t>(Size));
  std::ifstream In(Path, std::ios::binary);
  if (!In.read(reinterpret_cast<char*>(Data.data()), static_cast<std::streamsize>(Data.size())))
    throw std::invalid_argument("cannot read font " + Path);
  return TrueTypeFont(std::move(Data), Path);
}

bool TrueTypeFont::Shows(char32_t Character) const {
  uint32_t Found = Glyph(Character);
  return Found != 0 && Found < FGlyphCount;
}

uint32_t TrueTypeFont::Glyph(char32_t Character) const {
  return FFormat == 12 ? GlyphOfGroups(Character) : GlyphOfSegments(Character);
}

// Format 4: segments of 16-bit codes, each mapped by a delta or through the
// glyph array that its range offset points into.
uint32_t TrueTypeFont::GlyphOfSegments(char32_t Character) const {
  if (Character > 0xFFFF)
    return 0;
  const size_t Segments = U16(FData, FMap + 6) / 2;
  const size_t Ends = FMap + 14, Starts = Ends + Segments * 2 + 2;
  const size_t Deltas = Starts + Segments * 2, RangeOffsets = Deltas + Segments * 2;
  for (size_t Segment = 0; Segment < Segments; ++Segment) {
    if (U16(FData, Ends + Segment * 2) < Character)
      continue;
    uint16_t Start = U16(FData, Starts + Segment * 2);
    if (Character < Start)
      return 0;
    uint16_t Delta = U16(FData, Deltas + Segment * 2);
    size_t RangeOffsetAt = RangeOffsets + Segment * 2;
    uint16_t RangeOffset = U16(FData, RangeOffsetAt);
    if (RangeOffset == 0)
      return (Character + Delta) & 0xFFFF;
    size_t At = RangeOffsetAt + RangeOffset + (Character - Start) * 2;
    if (At + 2 > FMapEnd)
      return 0;
    uint16_t Found = U16(FData, At);
    return Found == 0 ? 0 : (Found + Delta) & 0xFFFF;
  }
  return 0;
}

// Format 12: groups of consecutive characters with consecutive glyphs.
uint32_t TrueTypeFont::GlyphOfGroups(char32_t Character) const {
  const size_t Groups = U32(FData, FMap + 12);
  for (size_t Group = FMap + 16; Group < FMap + 16 + Groups * 12; Group += 12) {
    uint32_t First = U32(FData, Group), Last = U32(FData, Group + 4);
    if (Character >= First && Character <= Last)
      return U32(FData, Group + 8) + (Character - First);
  }
  return 0;
}

} // namespace Fpdf
