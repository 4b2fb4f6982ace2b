/*
 * Tests bitmaps themselves: sizing and clearing, the byte-order label, read mappings, PNG saving
 * and loading, failures while loading and saving, and the global pixel limit. `Paint` and
 * `ExpectPainted` form a round-trip pair: one writes eight colours with different alphas, the
 * other checks the raw bytes of a loaded bitmap in RGBA order. The fixture gives each process a
 * temporary folder for files. Hand-made PNG streams, whose header size is rewritten and whose
 * checksum is recomputed, test that oversized images are refused from the header alone.
 */
#include <Fmx/Graphics.hpp>

#include "support/FailingStream.hpp"
#include "support/PixelLimit.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace Fmx;
namespace fs = std::filesystem;

namespace {

// The list includes fully transparent, nearly transparent (alpha 1) and half-transparent pixels,
// so a round trip that scaled colours by alpha would change some of them.
const TAlphaColor Colors[] = {0xFF102030, 0x80FF0000, 0x00000000, 0x01020304,
                              0xFFFFFFFF, 0x7F00FF00, 0xC00000FF, 0x40ABCDEF};

// 4 x 2 pixels of distinct colours with distinct alpha.
void Paint(TBitmap& Bitmap) {
  TBitmapData Data;
  ASSERT_TRUE(Bitmap.Map(TMapAccess::Write, Data));
  for (int I = 0; I < 8; ++I)
    Data.SetPixel(I % 4, I / 4, Colors[I]);
  Bitmap.Unmap(Data);
}

// Requires RGBA whatever format the bitmap was saved from, then compares bytes as red, green,
// blue, alpha, so 0x01020304 must keep its colour bytes exactly despite alpha 1.
void ExpectPainted(TBitmap& Bitmap) {
  ASSERT_EQ(Bitmap.GetWidth(), 4);
  ASSERT_EQ(Bitmap.GetHeight(), 2);
  EXPECT_EQ(Bitmap.GetPixelFormat(), TPixelFormat::RGBA);
  TBitmapData Data;
  ASSERT_TRUE(Bitmap.Map(TMapAccess::Read, Data));
  for (int I = 0; I < 8; ++I) {
    // Check the bytes themselves, not only the label's reading of them.
    auto* Pixel = static_cast<const uint8_t*>(Data.GetScanline(I / 4)) + I % 4 * 4;
    TAlphaColor Color = Colors[I];
    EXPECT_EQ(Pixel[0], Color >> 16 & 0xFF) << I;
    EXPECT_EQ(Pixel[1], Color >> 8 & 0xFF) << I;
    EXPECT_EQ(Pixel[2], Color & 0xFF) << I;
    EXPECT_EQ(Pixel[3], Color >> 24) << I;
  }
  Bitmap.Unmap(Data);
}

class FmxGraphics : public ::testing::Test {
protected:
  void SetUp() override {
    // The folder is named by process id and removed again in `TearDown`.
    Dir = fs::temp_directory_path() / ("fmx-graphics-" + std::to_string(::getpid()));
    fs::create_directories(Dir);
  }
  void TearDown() override { fs::remove_all(Dir); }
  UnicodeString PathOf(const std::string& Name) const { return FromUtf8((Dir / Name).string()); }

  fs::path Dir;
};

TEST_F(FmxGraphics, NewBitmapsAreRgbaAndSizingClearsThem) {
  TBitmap Empty;
  TBitmapData Data;
  EXPECT_TRUE(Empty.IsEmpty());
  EXPECT_EQ(Empty.GetPixelFormat(), TPixelFormat::RGBA);
  EXPECT_FALSE(Empty.Map(TMapAccess::Read, Data));

  TBitmap Bitmap(3, 2);
  Bitmap.Clear(TAlphaColors::Red);
  Bitmap.SetSize(5, 2);
  ASSERT_TRUE(Bitmap.Map(TMapAccess::ReadWrite, Data));
  EXPECT_EQ(Data.Width, 5);
  EXPECT_EQ(Data.Height, 2);
  // The pitch is 5 pixels · 4 bytes = 20, with no padding, and row 1 starts exactly one pitch
  // after row 0.
  EXPECT_EQ(Data.Pitch, 20);
  EXPECT_EQ(Data.GetScanline(1), static_cast<uint8_t*>(Data.GetScanline(0)) + 20);
  for (int Y = 0; Y < 2; ++Y)
    for (int X = 0; X < 5; ++X)
      EXPECT_EQ(Data.GetPixel(X, Y), 0u);
  Bitmap.Unmap(Data);
  // Also when the size, or just the number of pixels, stays the same.
  for (auto [Width, Height] : {std::pair{5, 2}, {2, 5}}) {
    // Resizing clears the pixels even when the size is unchanged (5 x 2) or only the pixel count
    // is (2 x 5).
    Bitmap.Clear(TAlphaColors::Red);
    Bitmap.SetSize(Width, Height);
    ASSERT_TRUE(Bitmap.Map(TMapAccess::Read, Data));
    for (int Y = 0; Y < Height; ++Y)
      for (int X = 0; X < Width; ++X)
        EXPECT_EQ(Data.GetPixel(X, Y), 0u) << Width << " by " << Height;
    Bitmap.Unmap(Data);
  }
  // A zero dimension makes the bitmap empty, whatever the other dimension is.
  Bitmap.SetSize(0, 7);
  EXPECT_TRUE(Bitmap.IsEmpty());
  // 65536 x 65536 is 2³² pixels, which raises `EBitmapSizeTooBig`.
  EXPECT_THROW(Bitmap.SetSize(1 << 16, 1 << 16), EBitmapSizeTooBig);
}

TEST_F(FmxGraphics, PixelsFollowTheByteOrderLabel) {
  TBitmap Bitmap(1, 1);
  Bitmap.SetPixelFormat(TPixelFormat::BGRA);
  Bitmap.Clear(0x80102030);
  TBitmapData Data;
  ASSERT_TRUE(Bitmap.Map(TMapAccess::Read, Data));
  // 0x80102030 in BGRA is stored as blue, green, red, alpha.
  auto* Bytes = static_cast<const uint8_t*>(Data.GetScanline(0));
  EXPECT_EQ((std::vector<uint8_t>(Bytes, Bytes + 4)),
            (std::vector<uint8_t>{0x30, 0x20, 0x10, 0x80}));
  Bitmap.Unmap(Data);
  // Relabelling converts nothing.
  Bitmap.SetPixelFormat(TPixelFormat::RGBA);
  ASSERT_TRUE(Bitmap.Map(TMapAccess::Read, Data));
  // Only the label changes: the same bytes read as RGBA put 0x30 in red and 0x10 in blue.
  EXPECT_EQ(Data.GetPixel(0, 0), 0x80302010u);
  Bitmap.Unmap(Data);
}

TEST_F(FmxGraphics, AReadMappingShowsAConstBitmapAsItIs) {
  TBitmap Bitmap(2, 1);
  Bitmap.SetPixelFormat(TPixelFormat::BGRA);
  Bitmap.Clear(0xFF102030);
  const TBitmap& Reading = Bitmap;
  {
    const TBitmapReadMapping Mapping(Reading);
    ASSERT_TRUE(Mapping.Mapped());
    EXPECT_EQ(Mapping.Data().Width, 2);
    EXPECT_EQ(Mapping.Data().PixelFormat, TPixelFormat::BGRA);
    // Byte 4 is the first byte of pixel 1, its blue in BGRA.
    EXPECT_EQ(Mapping.Row(0)[4], 0x30);
    EXPECT_EQ(Mapping.Data().GetPixel(1, 0), 0xFF102030u);
  }
  const TBitmap Empty;
  // A read mapping of an empty bitmap reports that it is not mapped.
  EXPECT_FALSE(TBitmapReadMapping(Empty).Mapped());
}

TEST_F(FmxGraphics, PngKeepsTrueColoursWhateverTheByteOrder) {
  for (TPixelFormat Format : {TPixelFormat::RGBA, TPixelFormat::BGRA}) {
    TBitmap Bitmap(4, 2);
    Bitmap.SetPixelFormat(Format);
    Paint(Bitmap);
    // The same file is overwritten for both byte orders, and each time the loaded bitmap must come
    // back as RGBA with the original colours.
    Bitmap.SaveToFile(PathOf("colours.png"));
    TBitmap Loaded;
    Loaded.LoadFromFile(PathOf("colours.png"));
    ExpectPainted(Loaded);
  }
}

// The colour type in a PNG's header: 0 grey, 2 RGB, 6 RGB with alpha.
int PngColorType(TMemoryStream& Png) { return static_cast<const uint8_t*>(Png.Memory())[25]; }

// The PNG colour type sits at byte 25: the 8-byte signature, the IHDR length and type (8), width
// (4), height (4) and bit depth (1).
TEST_F(FmxGraphics, PngsTakeTheSmallestColourTypeThatHoldsEveryPixel) {
  // More pixels than the layout check takes at once, so that its later
  // chunks count too: only the last pixel differs from the rest.
  constexpr int Width = 3000, Height = 3;
  // Opaque colours that vary from pixel to pixel, so the image is neither grey nor see-through.
  auto Colour = [](int X, int Y) {
    return 0xFF000000u | ((static_cast<uint32_t>(Y * Width + X) * 2654435761u) & 0xFFFFFFu);
  };
  // Opaque greys with red, green and blue all equal to (X + Y) & 0xFF.
  auto Grey = [](int X, int Y) { return 0xFF000000u | 0x010101u * ((X + Y) & 0xFF); };
  struct Case {
    const char* Name;
    std::function<TAlphaColor(int, int)> Pixel;
    TAlphaColor Last;
    int ColorType;
  };
  // In each case the last pixel alone decides the type: alpha 0xFE forces type 6, and a grey whose
  // blue is off by one forces type 2.
  const std::vector<Case> Cases = {
      {"colour", Colour, 0xFF123456u, 2},
      {"colour, one see-through", Colour, 0xFE123456u, 6},
      {"grey", Grey, 0xFF777777u, 0},
      {"grey, one coloured", Grey, 0xFF777778u, 2},
      {"grey, one see-through", Grey, 0x80777777u, 6},
  };
  for (const Case& Each : Cases)
    for (TPixelFormat Format : {TPixelFormat::RGBA, TPixelFormat::BGRA})
      for (TPngCompression Compression :
           {TPngCompression::Fast, TPngCompression::Default, TPngCompression::Best}) {
        // Labels any failure with the case, the byte order and the compression.
        SCOPED_TRACE(std::string(Each.Name) + (Format == TPixelFormat::BGRA ? " BGRA " : " RGBA ") +
                     std::to_string(static_cast<int>(Compression)));
        TBitmap Bitmap(Width, Height);
        Bitmap.SetPixelFormat(Format);
        TBitmapData Data;
        ASSERT_TRUE(Bitmap.Map(TMapAccess::Write, Data));
        for (int Y = 0; Y < Height; ++Y)
          for (int X = 0; X < Width; ++X)
            Data.SetPixel(X, Y, Each.Pixel(X, Y));
        // The one deciding pixel is the very last one, so only a check that reaches the final
        // pixel can get the type right.
        Data.SetPixel(Width - 1, Height - 1, Each.Last);
        Bitmap.Unmap(Data);

        TMemoryStream Png;
        Bitmap.SaveToStream(Png, Compression);
        EXPECT_EQ(PngColorType(Png), Each.ColorType);
        Png.SetPosition(0);
        TBitmap Loaded;
        Loaded.LoadFromStream(Png);
        ASSERT_TRUE(Loaded.Map(TMapAccess::Read, Data));
        for (int Y = 0; Y < Height; ++Y)
          for (int X = 0; X < Width; ++X) {
            const bool IsLast = X == Width - 1 && Y == Height - 1;
            ASSERT_EQ(Data.GetPixel(X, Y), IsLast ? Each.Last : Each.Pixel(X, Y)) << X << ',' << Y;
          }
        Loaded.Unmap(Data);
      }
}

TEST_F(FmxGraphics, APngWriteTheStreamRefusesRaisesTheStreamsError) {
  TBitmap Bitmap(300, 300);
  Bitmap.Clear(0xFF336699);
  // A limit of 0 refuses the very first write. For each limit the save must end in the stream's
  // `EWriteError`.
  for (int64_t Limit : {0, 40, 200}) {
    TestSupport::FailingStream Stream(Limit);
    EXPECT_THROW(Bitmap.SaveToStream(Stream, TPngCompression::Best), EWriteError) << Limit;
    EXPECT_EQ(Stream.Refused, 1);
  }
}

TEST_F(FmxGraphics, PngStreamsFromTheCurrentPosition) {
  TBitmap Bitmap(4, 2);
  Paint(Bitmap);
  TMemoryStream Stream;
  Stream.WriteBuffer("head", 4);
  // The PNG is written after the 4-byte "head", and the load below starts at position 4.
  Bitmap.SaveToStream(Stream);
  Stream.SetPosition(4);
  TBitmap Loaded;
  Loaded.LoadFromStream(Stream);
  ExpectPainted(Loaded);
}

TEST_F(FmxGraphics, BadPngRaisesAndKeepsTheBitmap) {
  TBitmap Bitmap(2, 2);
  TMemoryStream Junk;
  Junk.WriteBuffer("not a png at all", 16);
  Junk.SaveToFile(PathOf("junk.png"));
  try {
    Bitmap.LoadFromFile(PathOf("junk.png"));
    FAIL();
  } catch (const EBitmapLoadingFailed& E) {
    // Checks only the prefix: `rfind` at position 0 returns 0 only when the message starts with
    // it, and the decoder's own text follows.
    EXPECT_EQ(E.Message().rfind(u"Loading bitmap failed (" + PathOf("junk.png") + u"): ", 0), 0u)
        << E.what();
  }
  Junk.SetPosition(0);
  EXPECT_THROW(Bitmap.LoadFromStream(Junk), EBitmapLoadingFailed);
  // The failed loads leave the bitmap's earlier size in place.
  EXPECT_EQ(Bitmap.GetWidth(), 2);
  // A missing file raises the stream's open error unwrapped.
  EXPECT_THROW(Bitmap.LoadFromFile(PathOf("missing.png")), EFOpenError);
  // Saving an empty bitmap raises `EBitmapSavingFailed`.
  EXPECT_THROW(TBitmap().SaveToStream(Junk), EBitmapSavingFailed);

  // A PNG cut short.
  TMemoryStream Png;
  Bitmap.SaveToStream(Png);
  // Dropping the last 20 bytes makes the PNG incomplete, so loading it raises.
  Png.SetSize(Png.GetSize() - 20);
  Png.SetPosition(0);
  EXPECT_THROW(Bitmap.LoadFromStream(Png), EBitmapLoadingFailed);
}

// Bitwise CRC-32 with the initial and final inversion that PNG chunk checksums use, one bit at a
// time.
uint32_t Crc32(const uint8_t* Bytes, size_t Size) {
  uint32_t Crc = 0xFFFFFFFF;
  for (size_t I = 0; I < Size; ++I) {
    Crc ^= Bytes[I];
    for (int Bit = 0; Bit < 8; ++Bit)
      Crc = Crc & 1 ? 0xEDB88320 ^ (Crc >> 1) : Crc >> 1;
  }
  return ~Crc;
}

// Writes the value most significant byte first, as PNG stores integers.
void PutBigEndian(uint8_t* At, uint32_t Value) {
  for (int I = 0; I < 4; ++I)
    At[I] = static_cast<uint8_t>(Value >> (24 - 8 * I));
}

// A valid PNG whose header declares Width x Height (its pixel data stays that
// of one pixel): what a hostile file looks like to a loader.
void WritePngDeclaring(TMemoryStream& Png, uint32_t Width, uint32_t Height) {
  // Saves a real one-pixel PNG, then rewrites its declared size in place.
  TBitmap(1, 1).SaveToStream(Png);
  auto* Bytes = static_cast<uint8_t*>(Png.Memory());
  // Signature (8), IHDR length and type (8), then width, height, 5 more bytes.
  PutBigEndian(Bytes + 16, Width);
  // The CRC covers the chunk type and its 13 data bytes (12 + 17 = 29), and the stored CRC follows
  // at 29. Without recomputing it the file would fail as corrupt rather than as too large.
  PutBigEndian(Bytes + 20, Height);
  PutBigEndian(Bytes + 29, Crc32(Bytes + 12, 17));
  Png.SetPosition(0);
}

TEST_F(FmxGraphics, ThePixelLimitRefusesSizesBeforeTheirMemoryIsTaken) {
  TestSupport::PixelLimit Guard;
  // The limit starts at its default.
  EXPECT_EQ(GetMaxBitmapPixels(), DefaultMaxBitmapPixels);
  TBitmap Bitmap(2, 3);
  try {
    // 20000 · 20000 = 400,000,000 pixels, over the default of 256,000,000.
    Bitmap.SetSize(20000, 20000);
    FAIL();
  } catch (const EBitmapPixelLimit& E) {
    EXPECT_EQ(E.GetWidth(), 20000);
    EXPECT_EQ(E.GetHeight(), 20000);
    EXPECT_EQ(E.GetLimit(), DefaultMaxBitmapPixels);
    EXPECT_EQ(std::string(E.what()), "Bitmap of 20000 x 20000 pixels is over the limit of "
                                     "256000000 pixels (Fmx::SetMaxBitmapPixels sets it)");
  }
  EXPECT_EQ(Bitmap.GetWidth(), 2);

  // A file of a few dozen bytes declaring 400 megapixels is refused from its
  // header.
  TMemoryStream Hostile;
  WritePngDeclaring(Hostile, 20000, 20000);
  // Refused from the declared header size, and the bitmap keeps its old size.
  EXPECT_THROW(Bitmap.LoadFromStream(Hostile), EBitmapPixelLimit);
  EXPECT_EQ(Bitmap.GetWidth(), 2);

  SetMaxBitmapPixels(100);
  // 10 · 10 = 100 is exactly at the limit and is allowed; 10 · 11 = 110 is refused, both by
  // `SetSize` and from a PNG header.
  EXPECT_NO_THROW(Bitmap.SetSize(10, 10));
  EXPECT_THROW(Bitmap.SetSize(10, 11), EBitmapPixelLimit);
  TMemoryStream Small;
  WritePngDeclaring(Small, 11, 10);
  EXPECT_THROW(Bitmap.LoadFromStream(Small), EBitmapPixelLimit);

  // A negative limit raises and leaves the previous limit of 100.
  EXPECT_THROW(SetMaxBitmapPixels(-1), EArgumentOutOfRangeException);
  EXPECT_EQ(GetMaxBitmapPixels(), 100);
  // No limit leaves only what 32-bit pitches can address.
  SetMaxBitmapPixels(0);
  // With the limit set to 0 there is no pixel limit, but 65536 x 65536 is still refused as too
  // big.
  EXPECT_NO_THROW(Bitmap.SetSize(10, 11));
  EXPECT_THROW(Bitmap.SetSize(1 << 16, 1 << 16), EBitmapSizeTooBig);
  // A width of 2⁴⁰ is too big even with a height of 1, while a negative width passes even with a
  // huge height.
  EXPECT_THROW(CheckBitmapSize(int64_t{1} << 40, 1), EBitmapSizeTooBig);
  EXPECT_NO_THROW(CheckBitmapSize(-5, int64_t{1} << 40));
}

} // namespace

TEST_F(FmxGraphics, AFailedSaveLeavesTheOldFileWhole) {
  TBitmap Painted(4, 2);
  Paint(Painted);
  Painted.SaveToFile(PathOf("page.png"));
  auto Size = fs::file_size(Dir / "page.png");

  // Saving an empty bitmap over an existing file fails, and the file keeps its old size and still
  // loads with the painted colours.
  EXPECT_THROW(TBitmap().SaveToFile(PathOf("page.png")), EBitmapSavingFailed);
  EXPECT_EQ(fs::file_size(Dir / "page.png"), Size);
  TBitmap Loaded;
  Loaded.LoadFromFile(PathOf("page.png"));
  ExpectPainted(Loaded);
  // The folder holds only the one file, so the failed save leaves no other file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()), 1);
}
