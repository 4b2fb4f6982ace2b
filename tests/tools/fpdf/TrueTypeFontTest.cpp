#include "TrueTypeFont.hpp"

#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Fpdf::TrueTypeFont;

using Bytes = std::vector<uint8_t>;

// Size bytes, big-endian; wider than 4 bytes for runs of reserved zeros.
void Put(Bytes& Out, uint64_t Value, int Size) {
  for (int Shift = (Size - 1) * 8; Shift >= 0; Shift -= 8)
    Out.push_back(static_cast<uint8_t>(Value >> Shift));
}

struct Segment {
  uint16_t Start, End, Delta;
  std::vector<uint16_t> Glyphs; // mapped through the glyph array when not empty
};

// A format 4 subtable; the final 0xFFFF segment is added.
Bytes Format4(std::vector<Segment> Segments) {
  Segments.push_back({0xFFFF, 0xFFFF, 1, {}});
  const size_t Count = Segments.size();
  Bytes Out;
  Put(Out, 4, 2);
  Put(Out, 0, 2); // length, unused by the reader
  Put(Out, 0, 2);
  Put(Out, static_cast<uint32_t>(Count * 2), 2);
  Put(Out, 0, 6);
  for (const Segment& S : Segments)
    Put(Out, S.End, 2);
  Put(Out, 0, 2);
  for (const Segment& S : Segments)
    Put(Out, S.Start, 2);
  for (const Segment& S : Segments)
    Put(Out, S.Delta, 2);
  // Each range offset counts bytes from its own entry to the segment's first glyph.
  size_t Array = 0;
  for (size_t I = 0; I < Count; ++I) {
    uint32_t Offset =
        Segments[I].Glyphs.empty() ? 0 : static_cast<uint32_t>((Count - I) * 2 + Array * 2);
    Put(Out, Offset, 2);
    Array += Segments[I].Glyphs.size();
  }
  for (const Segment& S : Segments)
    for (uint16_t Glyph : S.Glyphs)
      Put(Out, Glyph, 2);
  return Out;
}

struct Group {
  uint32_t First, Last, Glyph;
};

Bytes Format12(const std::vector<Group>& Groups) {
  Bytes Out;
  Put(Out, 12, 2);
  Put(Out, 0, 2);
  Put(Out, static_cast<uint32_t>(16 + Groups.size() * 12), 4);
  Put(Out, 0, 4);
  Put(Out, static_cast<uint32_t>(Groups.size()), 4);
  for (const Group& G : Groups) {
    Put(Out, G.First, 4);
    Put(Out, G.Last, 4);
    Put(Out, G.Glyph, 4);
  }
  return Out;
}

struct Subtable {
  uint16_t Platform, Encoding;
  Bytes Data;
};

// A font of maxp and cmap alone: all the reader looks at.
Bytes MakeFont(const std::vector<Subtable>& Subtables, uint16_t GlyphCount = 100,
               uint32_t Version = 0x00010000) {
  Bytes Cmap;
  Put(Cmap, 0, 2);
  Put(Cmap, static_cast<uint32_t>(Subtables.size()), 2);
  size_t Offset = 4 + Subtables.size() * 8;
  for (const Subtable& S : Subtables) {
    Put(Cmap, S.Platform, 2);
    Put(Cmap, S.Encoding, 2);
    Put(Cmap, static_cast<uint32_t>(Offset), 4);
    Offset += S.Data.size();
  }
  for (const Subtable& S : Subtables)
    Cmap.insert(Cmap.end(), S.Data.begin(), S.Data.end());
  Bytes Maxp;
  Put(Maxp, 0x00005000, 4);
  Put(Maxp, GlyphCount, 2);

  Bytes Font;
  Put(Font, Version, 4);
  Put(Font, 2, 2);
  Put(Font, 0, 6);
  size_t At = 12 + 2 * 16;
  for (auto [Tag, Table] : {std::pair{"cmap", &Cmap}, std::pair{"maxp", &Maxp}}) {
    for (int I = 0; I < 4; ++I)
      Font.push_back(static_cast<uint8_t>(Tag[I]));
    Put(Font, 0, 4);
    Put(Font, static_cast<uint32_t>(At), 4);
    Put(Font, static_cast<uint32_t>(Table->size()), 4);
    At += Table->size();
  }
  Font.insert(Font.end(), Cmap.begin(), Cmap.end());
  Font.insert(Font.end(), Maxp.begin(), Maxp.end());
  return Font;
}

std::string Refusal(const Bytes& Data) {
  try {
    TrueTypeFont Font(Data, "font.ttf");
  } catch (const std::invalid_argument& Error) {
    return Error.what();
  }
  return "";
}

} // namespace

TEST(FpdfTrueTypeFont, Format4MapsByDeltaAndThroughTheGlyphArray) {
  TrueTypeFont Font(MakeFont({{3, 1,
                               Format4({{0x41, 0x43, 0xFFC3, {}}, // A-C: glyphs 4-6, modulo 65536
                                        {0x3B1, 0x3B3, 0, {7, 0, 100}},
                                        {0x2713, 0x2713, 10, {20}}})}}),
                    "font.ttf");
  struct Case {
    char32_t Character;
    bool Shown;
  } Cases[] = {{U'A', true},   {U'C', true},   {U'D', false},  {U'@', false},   {0x3B1, true},
               {0x3B2, false}, {0x3B3, false}, {0x2713, true}, {0xFFFF, false}, {0x1F600, false}};
  // 0x3B2 maps to glyph 0, the missing glyph; 0x3B3 to 100, beyond the font; 0x2713
  // to 20 + 10.
  for (const Case& C : Cases)
    EXPECT_EQ(Font.Shows(C.Character), C.Shown) << std::hex << static_cast<uint32_t>(C.Character);
}

TEST(FpdfTrueTypeFont, Format12IsPreferredAndReachesEveryPlane) {
  Bytes Font = MakeFont({{3, 1, Format4({{0x41, 0x5A, 0xFFC3, {}}})},
                         {3, 10, Format12({{0x20, 0x20, 1}, {0x1F600, 0x1F601, 50}})}});
  TrueTypeFont Read(Font, "font.ttf");
  EXPECT_TRUE(Read.Shows(0x1F601));
  EXPECT_TRUE(Read.Shows(U' '));
  EXPECT_FALSE(Read.Shows(U'A')); // only in the subtable not taken
  EXPECT_FALSE(Read.Shows(0x1F602));
}

TEST(FpdfTrueTypeFont, RefusesWhatItCannotEmbedOrRead) {
  Bytes Good = MakeFont({{3, 1, Format4({{0x41, 0x5A, 0xFFC3, {}}})}});
  Bytes Truncated(Good.begin(), Good.end() - 30);
  EXPECT_NE(Refusal(MakeFont({}, 100, 0x4F54544F)).find("CFF"), std::string::npos);
  EXPECT_NE(Refusal(MakeFont({}, 100, 0x74746366)).find("collection"), std::string::npos);
  EXPECT_EQ(Refusal(TestSupport::ToBytes("%PDF-1.7 not a font")),
            "font.ttf is not a TrueType font");
  EXPECT_EQ(Refusal({}), "font.ttf is not a TrueType font");
  // Only Unicode subtables count; a symbol font's does not.
  EXPECT_EQ(Refusal(MakeFont({{3, 0, Format4({{0xF041, 0xF05A, 0, {}}})}})),
            "font.ttf has no Unicode character map");
  // A table reaching past the end of the file is no table.
  EXPECT_EQ(Refusal(Truncated), "font.ttf has no Unicode character map");
}

TEST(FpdfTrueTypeFont, GlyphArrayOffsetsBeyondTheTableFindNoGlyph) {
  Bytes Data = MakeFont({{0, 3, Format4({{0x61, 0x62, 0, {5, 6}}})}});
  // Point the range offset of the first segment far past the table.
  const size_t Cmap = 12 + 2 * 16, Table = Cmap + 4 + 8;
  const size_t RangeOffsets = Table + 14 + 2 * 2 + 2 + 2 * 2 + 2 * 2;
  Data[RangeOffsets] = 0x7F;
  TrueTypeFont Font(Data, "font.ttf");
  EXPECT_FALSE(Font.Shows(U'a'));
  EXPECT_FALSE(Font.Shows(U'b'));
}
