/*
 * Tests rendering of the component's page and the free render functions: rotations, tiles cut from
 * a larger render, byte order labels, backgrounds under transparent content, reuse of passed
 * bitmaps, size and offset checks, pixel limits, conversion of engine bitmaps, device-to-page
 * mapping, page geometry, thumbnails, renders by resolution and the form field highlight.
 * Documents are drawn from DrawnPage boxes and loaded by the fixture's Open, which sets the page
 * number before loading. Pixels keeps a bitmap mapped for reading while it lives. AreaOf uses it
 * to find the bounding rectangle of one colour, the measure most tests compare.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include "api/EngineObjects.hpp"
#include "support/AnnotationPages.hpp"
#include "support/Drawings.hpp"
#include "support/EngineErrorOverride.hpp"
#include "support/FormPages.hpp"
#include "support/PdfWriter.hpp"
#include "support/PixelLimit.hpp"
#include "support/Pixels.hpp"
#include "support/Raised.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::DrawnPage;
using TestSupport::FilledBox;
using TestSupport::PdfErrorOf;

namespace {

constexpr Fmx::TAlphaColor White = Fmx::TAlphaColors::White;
constexpr Fmx::TAlphaColor Red = Fmx::TAlphaColors::Red;
// Box colour as 0xRRGGBB, without alpha, as the drawing helper takes it.
constexpr uint32_t PureRed = 0xFF0000;
const TRenderOptions Default;
// The only option set is reReverseByteOrder; Default has no options.
const TRenderOptions Reversed{reReverseByteOrder};

// The pixels of a bitmap as 0xAARRGGBB, read through its byte-order label.
class Pixels {
public:
  // The bitmap stays mapped for the object's lifetime and is unmapped in the destructor; copying
  // is deleted so the unmap runs once.
  explicit Pixels(Fmx::TBitmap& Bitmap) : FBitmap(Bitmap) {
    EXPECT_TRUE(FBitmap.Map(Fmx::TMapAccess::Read, FData));
  }
  ~Pixels() { FBitmap.Unmap(FData); }
  Pixels(const Pixels&) = delete;
  Pixels& operator=(const Pixels&) = delete;

  // At reads a pixel through the bitmap's format label; Bytes gives the four raw bytes of pixel X
  // in row Y.
  Fmx::TAlphaColor At(int X, int Y) const { return FData.GetPixel(X, Y); }
  const uint8_t* Bytes(int X, int Y) const {
    return static_cast<const uint8_t*>(FData.GetScanline(Y)) + X * 4;
  }

private:
  Fmx::TBitmap& FBitmap;
  Fmx::TBitmapData FData;
};

struct Area {
  int Left = 0, Top = 0, Right = 0, Bottom = 0; // Right and Bottom exclusive
  bool operator==(const Area&) const = default;
};

// Prints the area half-open, matching its exclusive right and bottom edges.
std::ostream& operator<<(std::ostream& Out, const Area& A) {
  return Out << '[' << A.Left << ',' << A.Top << ' ' << A.Right << ',' << A.Bottom << ')';
}

// Where pixels of Color lie (the smallest rectangle holding them all).
Area AreaOf(Fmx::TBitmap& Bitmap, Fmx::TAlphaColor Color) {
  Pixels P(Bitmap);
  // Starting inverted makes the first match set all four edges; with no match the area stays
  // {Width, Height, 0, 0}, such as {200, 100, 0, 0}.
  Area Found{Bitmap.GetWidth(), Bitmap.GetHeight(), 0, 0};
  for (int Y = 0; Y < Bitmap.GetHeight(); ++Y)
    for (int X = 0; X < Bitmap.GetWidth(); ++X)
      if (P.At(X, Y) == Color) {
        Found.Left = std::min(Found.Left, X);
        Found.Top = std::min(Found.Top, Y);
        // One past the pixel, so a single match at (3, 4) gives {3, 4, 4, 5}.
        Found.Right = std::max(Found.Right, X + 1);
        Found.Bottom = std::max(Found.Bottom, Y + 1);
      }
  return Found;
}

// Opens a document on one of its pages.
class RenderingFixture : public ::testing::Test {
protected:
  RenderingFixture() { Pdf.SetName(u"Pdf1"); }

  // The page number is set first so the load opens that page; zero opens none.
  void Open(const std::string& Document, int32_t PageNumber = 1) {
    Bytes = TestSupport::ToBytes(Document);
    Pdf.SetPageNumber(PageNumber);
    Pdf.LoadDocument(Bytes, false);
  }

  TBytes Bytes;
  TFPdf Pdf{nullptr};
};

// A 200 by 100 page with a red 40 by 20 box in its bottom-left corner.
const std::string& CornerBox() {
  // Built once and shared by every test that uses it.
  static const std::string Document =
      TestSupport::MakeDrawing({DrawnPage{200, 100, {{0, 0, 40, 20, PureRed}}}});
  return Document;
}

// An engine bitmap of Format, Width by Height, each row Stride bytes, filled
// with Fill (0xAARRGGBB as the engine takes it).
Detail::TBitmapObject EngineBitmap(int Format, int Width, int Height, uint32_t Fill) {
  // A null buffer makes the engine allocate the pixels itself.
  Detail::TBitmapObject Bitmap(FPDFBitmap_CreateEx(Width, Height, Format, nullptr, 0));
  EXPECT_NE(Bitmap, nullptr);
  FPDFBitmap_FillRect(Bitmap.get(), 0, 0, Width, Height, Fill);
  return Bitmap;
}

} // namespace

using RenderingPixels = RenderingFixture;

// The box sits at the page's bottom-left; each quarter turn moves it one corner on: top-left at
// ro90, top-right at ro180, bottom-right at ro270. The turned renders are 100 by 200.
TEST_F(RenderingPixels, EachRotationPutsTheBoxInTheCornerItTurnsTo) {
  Open(CornerBox());
  struct Case {
    TRotation Rotation;
    int Width, Height;
    Area Box;
  };
  for (const Case& C :
       {Case{ro0, 200, 100, {0, 80, 40, 100}}, Case{ro90, 100, 200, {0, 0, 20, 40}},
        Case{ro180, 200, 100, {160, 0, 200, 20}}, Case{ro270, 100, 200, {80, 160, 100, 200}}}) {
    auto Bitmap = Pdf.RenderPage(0, 0, C.Width, C.Height, C.Rotation, Default, White);
    ASSERT_NE(Bitmap, nullptr);
    ASSERT_EQ(Bitmap->GetWidth(), C.Width);
    ASSERT_EQ(Bitmap->GetHeight(), C.Height);
    EXPECT_EQ(AreaOf(*Bitmap, Red), C.Box) << "rotation " << int(C.Rotation);
    Pixels P(*Bitmap);
    // The centre lies outside the box, so the background shows there.
    EXPECT_EQ(P.At(C.Width / 2, C.Height / 2), White);
  }
}

TEST_F(RenderingPixels, ATileIsTheSameWindowOfTheWholeRenderByteForByte) {
  // Boxes with edges between pixels, some blended, so the engine bitmap has
  // alpha and every edge is smoothed.
  DrawnPage Page{200, 100, {}};
  // Boxes start and end between pixels, and every third is blended, so edges are smoothed and the
  // page needs alpha.
  for (int I = 0; I < 12; ++I)
    Page.Boxes.push_back(
        {3.3 + I * 16.1, 7.7 + (I % 5) * 17.3, 11.45, 13.2, 0x102030u * (I + 1), I % 3 == 0});
  Open(TestSupport::MakeDrawing({Page}));
  ASSERT_TRUE(Pdf.GetTransparent());
  for (TRotation Rotation : {ro0, ro90, ro180, ro270}) {
    for (TRenderOptions Options : {Default, Reversed}) {
      // Odd quarter turns swap the render's sides, so the turned page is drawn 200 by 400.
      const int RenderWidth = Rotation % 2 ? 200 : 400, RenderHeight = Rotation % 2 ? 400 : 200;
      auto Whole = Pdf.RenderPage(0, 0, RenderWidth, RenderHeight, Rotation, Options, 0xFFFFF0E0);
      auto Tile =
          Pdf.RenderTile(37, 21, 150, 90, RenderWidth, RenderHeight, Rotation, Options, 0xFFFFF0E0);
      ASSERT_EQ(Tile->GetWidth(), 150);
      ASSERT_EQ(Tile->GetHeight(), 90);
      EXPECT_EQ(Tile->GetPixelFormat(), Whole->GetPixelFormat());
      Pixels W(*Whole), T(*Tile);
      // Each tile row must equal the same 150 pixels of the whole render, starting at column 37 of
      // row 21 plus Y.
      for (int Y = 0; Y < 90; ++Y)
        ASSERT_EQ(std::memcmp(T.Bytes(0, Y), W.Bytes(37, 21 + Y), 150 * 4), 0)
            << "rotation " << int(Rotation) << ", row " << Y;
    }
  }
  // The whole page as one tile is the page render itself.
  auto Whole = Pdf.RenderPage(0, 0, 400, 200, ro0, Default, White);
  auto Tile = Pdf.RenderTile(0, 0, 400, 200, 400, 200, ro0, Default, White);
  Pixels W(*Whole), T(*Tile);
  EXPECT_EQ(std::memcmp(T.Bytes(0, 0), W.Bytes(0, 0), 400 * 200 * 4), 0);
}

TEST_F(RenderingPixels, TheBackgroundLandsInTheOrderTheLabelNames) {
  Open(TestSupport::MakeDrawing({DrawnPage{}}));
  struct Case {
    TRenderOptions Options;
    Fmx::TPixelFormat Format;
    uint8_t Bytes[4];
  };
  // Default is labelled RGBA, so red is stored FF, 00, 00, FF; Reversed is labelled BGRA and
  // stores 00, 00, FF, FF.
  for (const Case& C : {Case{Default, Fmx::TPixelFormat::RGBA, {0xFF, 0x00, 0x00, 0xFF}},
                        Case{Reversed, Fmx::TPixelFormat::BGRA, {0x00, 0x00, 0xFF, 0xFF}}}) {
    auto Bitmap = Pdf.RenderPage(0, 0, 20, 10, ro0, C.Options, Red);
    EXPECT_EQ(Bitmap->GetPixelFormat(), C.Format);
    Pixels P(*Bitmap);
    for (int Y = 0; Y < 10; ++Y)
      for (int X = 0; X < 20; ++X)
        ASSERT_EQ(std::memcmp(P.Bytes(X, Y), C.Bytes, 4), 0) << X << ',' << Y;
  }
}

// Saving and reloading as PNG must keep the page colours whichever label the render had.
TEST_F(RenderingPixels, APngOfARenderShowsThePageColours) {
  Open(TestSupport::MakeDrawing({DrawnPage{200, 100, {{20, 20, 160, 60, PureRed}}}}));
  TestSupport::TempDir Dir;
  for (TRenderOptions Options : {Default, Reversed}) {
    auto Bitmap = Pdf.RenderPage(0, 0, 200, 100, ro0, Options, White);
    Fmx::UnicodeString File = Fmx::FromUtf8(Dir.Path("render.png").string());
    Bitmap->SaveToFile(File);
    Fmx::TBitmap Loaded;
    Loaded.LoadFromFile(File);
    Pixels P(Loaded);
    // (100, 50) lies inside the red box and (5, 5) outside it.
    EXPECT_EQ(P.At(100, 50), Red);
    EXPECT_EQ(P.At(5, 5), White);
  }
}

// A half-transparent red box screened over a blue background gives
// (0.5, 0, 1) in either byte order: the background must be filled in the
// order the render writes, or red would stand behind the box.
TEST_F(RenderingPixels, TransparentContentBlendsOverTheBackgroundInEitherOrder) {
  Open(TestSupport::MakeDrawing({DrawnPage{100, 100, {{0, 0, 100, 100, PureRed, true}}}}));
  ASSERT_TRUE(Pdf.GetTransparent());
  for (TRenderOptions Options : {Default, Reversed}) {
    auto Bitmap = Pdf.RenderPage(0, 0, 10, 10, ro0, Options, Fmx::TAlphaColors::Blue);
    Pixels P(*Bitmap);
    Fmx::TAlphaColor Mixed = P.At(5, 5);
    // Opaque, red near half of 255, no green, full blue.
    EXPECT_EQ(Mixed >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>((Mixed >> 16) & 0xFF), 128, 2);
    EXPECT_EQ((Mixed >> 8) & 0xFF, 0u);
    EXPECT_EQ(Mixed & 0xFF, 0xFFu);
  }
}

// The free functions on the component's page.
using RenderingFreeFunctions = RenderingFixture;

TEST_F(RenderingFreeFunctions, ASizeBelowOneGivesNothingAndLeavesThePassedBitmapAlone) {
  Open(CornerBox());
  Fmx::TBitmap Passed(3, 2);
  Passed.SetPixelFormat(Fmx::TPixelFormat::BGRA);
  Passed.Clear(0xFF123456);
  // A zero or negative width or height gives no bitmap from any render call.
  for (auto [Width, Height] : {std::pair{0, 10}, {10, 0}, {-5, 10}, {10, -1}}) {
    EXPECT_EQ(RenderPage(nullptr, nullptr, Pdf.GetPage(), 0, 0, Width, Height, ro0, Default, Red),
              nullptr);
    EXPECT_EQ(RenderPage(nullptr, &Passed, Pdf.GetPage(), 0, 0, Width, Height, ro0, Default, Red),
              nullptr);
    EXPECT_EQ(RenderTile(nullptr, &Passed, Pdf.GetPage(), 0, 0, Width, Height, 200, 100, ro0,
                         Default, Red),
              nullptr);
    EXPECT_EQ(Pdf.RenderPage(0, 0, Width, Height, ro0, Default, Red), nullptr);
    EXPECT_EQ(Pdf.RenderTile(0, 0, Width, Height, 200, 100, ro0, Default, Red), nullptr);
    // This overload returns nothing; the passed bitmap must be left as it was.
    Pdf.RenderTile(&Passed, 0, 0, Width, Height, 200, 100, ro0, Default, Red);
  }
  // The passed bitmap keeps its size, label and pixels after every refused call.
  ASSERT_EQ(Passed.GetWidth(), 3);
  ASSERT_EQ(Passed.GetHeight(), 2);
  EXPECT_EQ(Passed.GetPixelFormat(), Fmx::TPixelFormat::BGRA);
  Pixels P(Passed);
  EXPECT_EQ(P.At(2, 1), 0xFF123456u);
}

TEST_F(RenderingFreeFunctions, APassedBitmapIsResizedRelabelledAndReturned) {
  Open(CornerBox());
  Fmx::TBitmap Passed(7, 3);
  Passed.SetPixelFormat(Fmx::TPixelFormat::BGRA);
  EXPECT_EQ(RenderPage(nullptr, &Passed, Pdf.GetPage(), 0, 0, 200, 100, ro0, Default, White),
            &Passed);
  EXPECT_EQ(Passed.GetWidth(), 200);
  EXPECT_EQ(Passed.GetHeight(), 100);
  // Default relabels the passed BGRA bitmap as RGBA.
  EXPECT_EQ(Passed.GetPixelFormat(), Fmx::TPixelFormat::RGBA);
  EXPECT_EQ(AreaOf(Passed, Red), (Area{0, 80, 40, 100}));

  // A tile takes the tile's size; (X, Y) shifts the page inside a render.
  EXPECT_EQ(
      RenderTile(nullptr, &Passed, Pdf.GetPage(), 10, 70, 50, 30, 200, 100, ro0, Reversed, White),
      &Passed);
  // The tile starts at (10, 70) of a 200 by 100 render. The box, at columns 0 to 40 and rows 80 to
  // 100 there, lands at columns 0 to 30 and rows 10 to 30 of the tile.
  EXPECT_EQ(Passed.GetWidth(), 50);
  EXPECT_EQ(Passed.GetHeight(), 30);
  EXPECT_EQ(Passed.GetPixelFormat(), Fmx::TPixelFormat::BGRA);
  EXPECT_EQ(AreaOf(Passed, Red), (Area{0, 10, 30, 30}));
}

// A passed bitmap of the render's size keeps its storage: nothing of what
// it held may show through, whatever the background's alpha, the page's
// transparency, or where the page lies against the bitmap.
TEST_F(RenderingFreeFunctions, AReusedBitmapComesOutAsAFreshOne) {
  const std::string Opaque = CornerBox();
  const std::string Transparent =
      TestSupport::MakeDrawing({DrawnPage{200, 100, {{20, 20, 60, 40, PureRed, true}}}});
  struct Case {
    const std::string* Document;
    Fmx::TAlphaColor Background;
    TRenderOptions Options;
    int32_t X, Y;
  };
  // Backgrounds are opaque, half transparent or fully transparent. Offsets keep the page in place,
  // shift it partly off, or move it off the bitmap altogether.
  const Case Cases[] = {
      {&Opaque, White, Default, 0, 0},           {&Opaque, 0x80336699, Reversed, 0, 0},
      {&Opaque, 0, Default, -150, 60},           {&Transparent, White, Default, 0, 0},
      {&Transparent, 0x80336699, Default, 0, 0}, {&Transparent, 0x80336699, Reversed, 90, -40},
      {&Transparent, 0, Default, -150, 60},      {&Transparent, 0, Reversed, 500, 500},
  };
  for (const Case& C : Cases) {
    const TBytes Document = TestSupport::ToBytes(*C.Document);
    // A fresh component per case, so no state carries over between cases.
    TFPdf On(nullptr);
    On.SetPageNumber(1);
    On.LoadDocument(Document, false);
    auto Fresh = On.RenderPage(C.X, C.Y, 200, 100, ro0, C.Options, C.Background);
    Fmx::TBitmap Reused(200, 100);
    // Half-transparent grey that must not survive into the render.
    Reused.Clear(0x7F5A5A5A);
    On.RenderPage(&Reused, C.X, C.Y, 200, 100, ro0, C.Options, C.Background);
    // A tile starting at (-X, -Y) of the render shows the same pixels as the page render shifted
    // by (X, Y). Rendering again into that tile reuses its own storage.
    auto Tile = On.RenderTile(-C.X, -C.Y, 200, 100, 200, 100, ro0, C.Options, C.Background);
    On.RenderTile(Tile.get(), -C.X, -C.Y, 200, 100, 200, 100, ro0, C.Options, C.Background);
    Pixels F(*Fresh), R(Reused), T(*Tile);
    EXPECT_EQ(std::memcmp(R.Bytes(0, 0), F.Bytes(0, 0), 200 * 100 * 4), 0)
        << "background " << std::hex << C.Background << " at " << std::dec << C.X << ',' << C.Y;
    EXPECT_EQ(std::memcmp(T.Bytes(0, 0), F.Bytes(0, 0), 200 * 100 * 4), 0)
        << "background " << std::hex << C.Background << " at " << std::dec << C.X << ',' << C.Y;
  }
}

TEST_F(RenderingFreeFunctions, ABitmapTheEngineCannotMakeIsReported) {
  Open(CornerBox());
  Fmx::TBitmap Passed(3, 2);
  // With the engine's last error held at zero, the message carries no reason beyond its fixed
  // text.
  TestSupport::ScopedLastError NoEngineReason(0);
  EXPECT_EQ(PdfErrorOf([&] {
              // A 50000 by 50000 bitmap is one the engine cannot make.
              RenderPage(nullptr, &Passed, Pdf.GetPage(), 0, 0, 50000, 50000, ro0, Default, Red);
            }),
            u"Cannot create bitmap");
  EXPECT_EQ(PdfErrorOf([&] { Pdf.RenderTile(0, 0, 50000, 50000, 10, 10, ro0, Default, Red); }),
            u"Cannot create bitmap");
  // The passed bitmap is untouched by the failed render.
  EXPECT_EQ(Passed.GetWidth(), 3);
}

TEST_F(RenderingFreeFunctions, PageImagesOverThePixelLimitSaySo) {
  Open(CornerBox());
  // With a limit of 100 pixels, a 10 by 10 render passes and an 11 by 10 one raises.
  TestSupport::PixelLimit Limit(100);
  Fmx::TBitmap Passed(3, 2);
  EXPECT_NE(Pdf.RenderPage(0, 0, 10, 10, ro0, Default, Red), nullptr);
  EXPECT_THROW(Pdf.RenderPage(&Passed, 0, 0, 11, 10, ro0, Default, Red), Fmx::EBitmapPixelLimit);
  // The tile counts, not the page image it is cut from.
  EXPECT_NE(Pdf.RenderTile(0, 0, 10, 10, 5000, 5000, ro0, Default, Red), nullptr);
  EXPECT_THROW(Pdf.RenderTile(&Passed, 0, 0, 10, 11, 5000, 5000, ro0, Default, Red),
               Fmx::EBitmapPixelLimit);
  // The bitmaps passed to the refused renders keep their size.
  EXPECT_EQ(Passed.GetWidth(), 3);
}

TEST_F(RenderingFreeFunctions, OffsetsWhoseSumsLeaveThe32BitRangeAreRefused) {
  Open(CornerBox());
  constexpr int32_t Min = std::numeric_limits<int32_t>::min();
  constexpr int32_t Max = std::numeric_limits<int32_t>::max();
  Fmx::TBitmap Passed(3, 2);
  // The engine takes a tile's offset negated and adds the page image's size.
  const struct {
    int32_t X, Y, RenderWidth, RenderHeight;
  } Tiles[] = {{Min, 0, 200, 100}, {0, Min, 200, 100}, {-Max, 0, 200, 100},
               {-1, 0, Max, 100},  {0, -1, 200, Max},  {Max, 0, -10, 100}};
  for (const auto& T : Tiles) {
    EXPECT_EQ(PdfErrorOf([&] {
                RenderTile(nullptr, &Passed, Pdf.GetPage(), T.X, T.Y, 10, 10, T.RenderWidth,
                           T.RenderHeight, ro0, Default, Red);
              }),
              u"Incorrect tile")
        << T.X << ',' << T.Y << ' ' << T.RenderWidth << 'x' << T.RenderHeight;
    EXPECT_EQ(PdfErrorOf([&] {
                Pdf.RenderTile(T.X, T.Y, 10, 10, T.RenderWidth, T.RenderHeight, ro0, Default, Red);
              }),
              u"Incorrect tile");
  }
  // A page render's offset plus its size must fit: Max plus 10 and (Max - 9) plus 10 both exceed
  // Max.
  for (auto [X, Y] : {std::pair{Max, 0}, {0, Max}, {Max - 9, 0}})
    EXPECT_EQ(PdfErrorOf([&] { Pdf.RenderPage(X, Y, 10, 10, ro0, Default, Red); }),
              u"Incorrect position")
        << X << ',' << Y;
  EXPECT_EQ(Passed.GetWidth(), 3);

  // At the edges of the range the page lies far outside: only background.
  for (auto [X, Y] : {std::pair{Max, 0}, {0, Max}, {200 - Max, 0}}) {
    auto Tile = Pdf.RenderTile(X, Y, 4, 4, 200, 100, ro0, Default, White);
    ASSERT_NE(Tile, nullptr);
    EXPECT_EQ(AreaOf(*Tile, White), (Area{0, 0, 4, 4}));
  }
  // Min plus 4 and (Max - 10) plus 4 fit, so the render is accepted but shows only background.
  auto Shifted = Pdf.RenderPage(Min, Max - 10, 4, 4, ro0, Default, White);
  ASSERT_NE(Shifted, nullptr);
  EXPECT_EQ(AreaOf(*Shifted, White), (Area{0, 0, 4, 4}));
}

// Grey and 24-bit engine bitmaps become BGRA with an opaque fourth byte; grey repeats its one
// sample in all three colours.
TEST(RenderingToBitmap, GreyAndTwentyFourBitPixelsAreWidenedToOpaqueBgra) {
  LoadLibrary();
  struct Case {
    int Format;
    uint32_t Fill;
    uint8_t Bytes[4];
  };
  for (const Case& C : {Case{FPDFBitmap_Gray, 0xFF808080, {0x80, 0x80, 0x80, 0xFF}},
                        Case{FPDFBitmap_BGR, 0xFF102030, {0x30, 0x20, 0x10, 0xFF}}}) {
    // Odd widths make the engine pad its rows beyond the pixels.
    auto Source = EngineBitmap(C.Format, 5, 3, C.Fill);
    // The stride exceeds the packed row length, so the conversion must step rows by stride, not by
    // width.
    ASSERT_GT(FPDFBitmap_GetStride(Source.get()), 5 * (C.Format == FPDFBitmap_Gray ? 1 : 3));
    auto Bitmap = ToBitmap(Source.get());
    ASSERT_EQ(Bitmap->GetWidth(), 5);
    ASSERT_EQ(Bitmap->GetHeight(), 3);
    EXPECT_EQ(Bitmap->GetPixelFormat(), Fmx::TPixelFormat::BGRA);
    Pixels P(*Bitmap);
    for (int Y = 0; Y < 3; ++Y)
      for (int X = 0; X < 5; ++X)
        ASSERT_EQ(std::memcmp(P.Bytes(X, Y), C.Bytes, 4), 0) << C.Format << ": " << X << ',' << Y;
  }
}

// Four-byte formats are copied byte for byte, the fourth byte included even for BGRx.
TEST(RenderingToBitmap, FourBytePixelsAreCopiedUnchangedRowByRow) {
  LoadLibrary();
  // Rows of 3 pixels held 16 bytes apart, each byte its own position.
  std::vector<uint8_t> Buffer(16 * 2);
  for (size_t I = 0; I < Buffer.size(); ++I)
    Buffer[I] = static_cast<uint8_t>(I);
  for (int Format : {FPDFBitmap_BGRx, FPDFBitmap_BGRA}) {
    // The engine reads the pixels from the buffer above, using its 16-byte stride.
    Detail::TBitmapObject Source(FPDFBitmap_CreateEx(3, 2, Format, Buffer.data(), 16));
    ASSERT_NE(Source, nullptr);
    Fmx::TBitmap Target(9, 9);
    ToBitmap(Source.get(), &Target);
    ASSERT_EQ(Target.GetWidth(), 3);
    ASSERT_EQ(Target.GetHeight(), 2);
    EXPECT_EQ(Target.GetPixelFormat(), Fmx::TPixelFormat::BGRA);
    Pixels P(Target);
    // Only the 12 pixel bytes of each row are compared; the padding bytes are not copied.
    EXPECT_EQ(std::memcmp(P.Bytes(0, 0), Buffer.data(), 12), 0);
    EXPECT_EQ(std::memcmp(P.Bytes(0, 1), Buffer.data() + 16, 12), 0);
  }
}

TEST(RenderingToBitmap, AnUnknownFormatLeavesTheTargetAlone) {
  LoadLibrary();
  Fmx::TBitmap Target(4, 4);
  Target.Clear(0xFF00FF00);
  // A null source leaves the target's size, label and pixels as they were.
  ToBitmap(nullptr, &Target);
  EXPECT_EQ(Target.GetWidth(), 4);
  EXPECT_EQ(Target.GetPixelFormat(), Fmx::TPixelFormat::RGBA);
  Pixels P(Target);
  EXPECT_EQ(P.At(3, 3), 0xFF00FF00u);
  // Without a target, a null source still gives a bitmap, an empty one.
  auto Made = ToBitmap(nullptr);
  ASSERT_NE(Made, nullptr);
  EXPECT_TRUE(Made->IsEmpty());
}

using RenderingComponent = RenderingFixture;

// Every member first reports the inactive component, then, once the document is open without a
// page, the inactive page.
TEST_F(RenderingComponent, EveryMemberNeedsAnOpenPage) {
  double PageX = 0, PageY = 0;
  int32_t DeviceX = 0, DeviceY = 0;
  Fmx::TBitmap Bitmap(2, 2);
  std::vector<std::function<void()>> Members = {
      [&] { Pdf.RenderPage(0, 0, 10, 10, ro0, Default, White); },
      [&] { Pdf.RenderPage(&Bitmap, 0, 0, 10, 10, ro0, Default, White); },
      [&] { Pdf.RenderPage(nullptr, 0, 0, 10, 10, ro0, Default, White); },
      [&] { Pdf.RenderPage(96.0); },
      [&] { Pdf.RenderTile(0, 0, 10, 10, 20, 20, ro0, Default, White); },
      [&] { Pdf.RenderTile(&Bitmap, 0, 0, 10, 10, 20, 20, ro0, Default, White); },
      [&] { Pdf.DeviceToPage(0, 0, 0, 0, 10, 10, ro0, PageX, PageY); },
      [&] { Pdf.PageToDevice(0, 0, 0, 0, 10, 10, ro0, DeviceX, DeviceY); },
      [&] { Pdf.GetPageBounds(); },
      [&] { Pdf.GetPageWidth(); },
      [&] { Pdf.GetPageHeight(); },
      [&] { Pdf.GetPageRotation(); },
      [&] { Pdf.SetPageRotation(ro90); },
      [&] { Pdf.GetThumbnail(); },
      [&] { Pdf.GetTransparent(); }};
  for (size_t I = 0; I < Members.size(); ++I)
    EXPECT_EQ(PdfErrorOf(Members[I]),
              u"Cannot perform this operation on an inactive Pdf1 component")
        << "member " << I;
  // Page zero loads the document without opening a page.
  Open(CornerBox(), 0);
  for (size_t I = 0; I < Members.size(); ++I)
    EXPECT_EQ(PdfErrorOf(Members[I]), u"Cannot perform this operation on an inactive page")
        << "member " << I;
  // The bitmap passed to the refused renders keeps its size.
  EXPECT_EQ(Bitmap.GetWidth(), 2);
}

TEST_F(RenderingComponent, RenderingIntoNoBitmapDoesNothing) {
  Open(CornerBox());
  // Rendering into a null bitmap raises nothing and produces nothing.
  Pdf.RenderPage(nullptr, 0, 0, 10, 10, ro0, Default, White);
  Pdf.RenderTile(nullptr, 0, 0, 10, 10, 20, 20, ro0, Default, White);

  Fmx::TBitmap Bitmap;
  // An empty bitmap is sized by the render, here turned half round so the box goes to the
  // top-right.
  Pdf.RenderPage(&Bitmap, 0, 0, 200, 100, ro180, Default, White);
  EXPECT_EQ(AreaOf(Bitmap, Red), (Area{160, 0, 200, 20}));
}

TEST_F(RenderingComponent, PagePointsSurviveARoundTripThroughTheDevice) {
  Open(CornerBox());
  for (TRotation Rotation : {ro0, ro90, ro180, ro270}) {
    // Points are taken at a corner, inside the page and near its right edge, for each rotation.
    for (auto [PageX, PageY] : {std::pair{30.0, 70.0}, {0.0, 0.0}, {199.0, 12.5}}) {
      int32_t DeviceX = -1, DeviceY = -1;
      ASSERT_TRUE(Pdf.PageToDevice(PageX, PageY, 10, 20, 400, 300, Rotation, DeviceX, DeviceY));
      double BackX = -1, BackY = -1;
      ASSERT_TRUE(Pdf.DeviceToPage(DeviceX, DeviceY, 10, 20, 400, 300, Rotation, BackX, BackY));
      // One device pixel is at most half a point here.
      EXPECT_NEAR(BackX, PageX, 0.5) << "rotation " << int(Rotation);
      EXPECT_NEAR(BackY, PageY, 0.5) << "rotation " << int(Rotation);
    }
  }
  // The rectangle's offset and the rotation are honoured: the page's top-left
  // corner is where the device area starts, or its opposite corner at ro180.
  int32_t DeviceX = 0, DeviceY = 0;
  // The page's top-left corner, (0, 100) in page units, maps to the start of the device area, (10,
  // 20). At ro180 it maps to the opposite corner, (10 + 400, 20 + 300).
  Pdf.PageToDevice(0, 100, 10, 20, 400, 300, ro0, DeviceX, DeviceY);
  EXPECT_EQ(DeviceX, 10);
  EXPECT_EQ(DeviceY, 20);
  Pdf.PageToDevice(0, 100, 10, 20, 400, 300, ro180, DeviceX, DeviceY);
  EXPECT_EQ(DeviceX, 410);
  EXPECT_EQ(DeviceY, 320);
}

TEST_F(RenderingComponent, PageGeometryAndRotationFollowThePage) {
  Open(TestSupport::MakeDrawing({DrawnPage{200, 100, {}}, DrawnPage{300, 400, {}, 90}}));
  // The bounds read left, top, right, bottom in page units.
  EXPECT_EQ(Pdf.GetPageBounds(), (TPdfRectangle{0, 100, 200, 0}));
  EXPECT_EQ(Pdf.GetPageWidth(), 200);
  EXPECT_EQ(Pdf.GetPageHeight(), 100);
  EXPECT_EQ(Pdf.GetPageRotation(), ro0);

  Pdf.SetPageNumber(2);
  // The second page is turned a quarter by the page itself, so its 300 by 400 size is reported as
  // 400 by 300.
  EXPECT_EQ(Pdf.GetPageRotation(), ro90);
  EXPECT_EQ(Pdf.GetPageWidth(), 400);
  EXPECT_EQ(Pdf.GetPageHeight(), 300);
}

TEST_F(RenderingComponent, SettingTheRotationReopensThePage) {
  Open(CornerBox());
  int PageChanges = 0;
  Pdf.SetOnPageChange([&](Fmx::TObject*) { ++PageChanges; });
  // Each change of rotation reopens the page and raises the page change event once.
  Pdf.SetPageRotation(ro180);
  EXPECT_EQ(PageChanges, 1);
  EXPECT_EQ(Pdf.GetPageRotation(), ro180);
  Pdf.SetPageRotation(ro270);
  EXPECT_EQ(PageChanges, 2);
  EXPECT_EQ(Pdf.GetPageRotation(), ro270);
  // At ro270 the 200 by 100 page reports 100 by 200.
  EXPECT_EQ(Pdf.GetPageWidth(), 100);
  EXPECT_EQ(Pdf.GetPageHeight(), 200);
  // Renders see the page turned: the box leaves the bottom-left corner.
  auto Bitmap = Pdf.RenderPage(0, 0, 100, 200, ro0, Default, White);
  // An unrotated render of the turned page puts the box where the ro270 render did.
  EXPECT_EQ(AreaOf(*Bitmap, Red), (Area{80, 160, 100, 200}));
}

TEST_F(RenderingComponent, AThumbnailComesBackViewableOrNotAtAll) {
  DrawnPage Plain;
  DrawnPage WithThumb;
  WithThumb.ThumbWidth = 6;
  WithThumb.ThumbHeight = 3;
  WithThumb.ThumbColor = 0x2080C0;
  Open(TestSupport::MakeDrawing({Plain, WithThumb}));
  // A page without a thumbnail gives null rather than raising.
  EXPECT_EQ(Pdf.GetThumbnail(), nullptr);

  Pdf.SetPageNumber(2);
  auto Thumbnail = Pdf.GetThumbnail();
  ASSERT_NE(Thumbnail, nullptr);
  ASSERT_EQ(Thumbnail->GetWidth(), 6);
  ASSERT_EQ(Thumbnail->GetHeight(), 3);
  Pixels P(*Thumbnail);
  // The thumbnail's colour comes back opaque at both corners.
  EXPECT_EQ(P.At(0, 0), 0xFF2080C0u);
  EXPECT_EQ(P.At(5, 2), 0xFF2080C0u);
}

TEST_F(RenderingComponent, AResolutionGivesTheWholePageUprightAtItsSizeInPixels) {
  // 200 by 100 points, then 300 by 400 turned a quarter by the page itself.
  Open(TestSupport::MakeDrawing(
      {DrawnPage{200, 100, {{0, 0, 40, 20, PureRed}}}, DrawnPage{300, 400, {}, 90}}));
  struct Case {
    int32_t Page;
    double Dpi;
    int Width, Height;
  };
  // Sizes are points times dpi over 72, rounded: at 96, 200 by 100 gives 266.7 by 133.3, so 267 by
  // 133. At 36.18 the turned page's 400 by 300 gives 201.0 by 150.75, so 201 by 151. At 0.5 dpi
  // both sides round to 1.
  for (const Case& C : {Case{1, 72, 200, 100}, Case{1, 96, 267, 133}, Case{1, 150, 417, 208},
                        Case{1, 0.5, 1, 1}, Case{2, 72, 400, 300}, Case{2, 36.18, 201, 151}}) {
    Pdf.SetPageNumber(C.Page);
    auto Bitmap = Pdf.RenderPage(C.Dpi);
    ASSERT_NE(Bitmap, nullptr);
    EXPECT_EQ(Bitmap->GetWidth(), C.Width) << "page " << C.Page << " at " << C.Dpi;
    EXPECT_EQ(Bitmap->GetHeight(), C.Height) << "page " << C.Page << " at " << C.Dpi;
  }
  // Whole numbers choose this overload too, and at 72 dpi it is the plain render.
  Pdf.SetPageNumber(1);
  // 144 chooses the resolution overload and doubles the 200-point width to 400.
  auto AtWholeDpi = Pdf.RenderPage(144);
  EXPECT_EQ(AtWholeDpi->GetWidth(), 400);
  // At 72 dpi with the given options and colour, the result equals the plain 200 by 100 render
  // with the same byte order and background.
  auto Plain = Pdf.RenderPage(72, {reAnnotations, reReverseByteOrder}, Red);
  EXPECT_EQ(Plain->GetPixelFormat(), Fmx::TPixelFormat::BGRA);
  EXPECT_EQ(TestSupport::PixelsOf(*Plain),
            TestSupport::PixelsOf(*Pdf.RenderPage(0, 0, 200, 100, ro0, Reversed, Red)));
  EXPECT_EQ(AreaOf(*Pdf.RenderPage(72), Red), (Area{0, 80, 40, 100}));
}

TEST_F(RenderingComponent, AResolutionRendersAnnotationsOnWhiteByDefault) {
  Open(TestSupport::MakeAnnotationDocument());
  // With no options, the resolution render draws annotations on white.
  auto Defaults = Pdf.RenderPage(72);
  EXPECT_EQ(TestSupport::PixelsOf(*Defaults),
            TestSupport::PixelsOf(*Pdf.RenderPage(0, 0, 612, 792, ro0, {reAnnotations}, White)));
  // The page has annotations to show: without them it renders otherwise.
  EXPECT_NE(TestSupport::PixelsOf(*Defaults),
            TestSupport::PixelsOf(*Pdf.RenderPage(72, Default, White)));
}

TEST_F(RenderingComponent, AResolutionIsCheckedBeforeAnyPixelIsAllocated) {
  Open(CornerBox());
  constexpr double Infinity = std::numeric_limits<double>::infinity();
  // Zero, negative, NaN and infinite resolutions are refused before anything is allocated.
  for (double Dpi :
       {0.0, -0.0, -72.0, std::numeric_limits<double>::quiet_NaN(), Infinity, -Infinity})
    EXPECT_EQ(PdfErrorOf([&] { Pdf.RenderPage(Dpi); }), u"Incorrect resolution") << Dpi;

  // Sizes no bitmap holds are refused even with the pixel limit lifted.
  TestSupport::PixelLimit NoLimit(0);
  for (double Dpi : {1e6, 1e300, std::numeric_limits<double>::max()})
    EXPECT_EQ(PdfErrorOf([&] { Pdf.RenderPage(Dpi); }),
              u"Cannot render the page at this resolution: Bitmap size too big")
        << Dpi;
  // 20000 pixels admits 200 by 100 at 72 dpi exactly. At 73 dpi the page needs 202.8 by 101.4,
  // which rounds to 203 by 101, 20503 pixels, over the limit.
  Fmx::SetMaxBitmapPixels(20000);
  EXPECT_NE(Pdf.RenderPage(72), nullptr);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.RenderPage(73); }),
            u"Cannot render the page at this resolution: Bitmap of 203 x 101 pixels is over the "
            u"limit of 20000 pixels (Fmx::SetMaxBitmapPixels sets it)");
}

TEST_F(RenderingComponent, TransparentTellsWhetherThePageNeedsAlpha) {
  Open(TestSupport::MakeDrawing({DrawnPage{100, 100, {{0, 0, 50, 50, PureRed}}},
                                 DrawnPage{100, 100, {{0, 0, 50, 50, PureRed, true}}}}));
  // A page with only opaque fills needs no alpha; the blended box on page 2 makes it need alpha.
  EXPECT_FALSE(Pdf.GetTransparent());
  Pdf.SetPageNumber(2);
  EXPECT_TRUE(Pdf.GetTransparent());
}

namespace {

// A point inside the empty "notes" field of the form document, at 1:1.
constexpr int NotesX = 300, NotesY = 792 - 340;

// Renders the form page with a fresh component at 1:1 on white and returns the pixel inside the
// notes field. Form fill is set before loading.
Fmx::TAlphaColor NotesPixel(bool FormFill, TRenderOptions Options) {
  TFPdf Pdf(nullptr);
  Pdf.SetFormFill(FormFill);
  Pdf.LoadDocument(TestSupport::ToBytes(TestSupport::MakeFormDocument()), true);
  Pdf.SetPageNumber(1);
  std::unique_ptr<Fmx::TBitmap> Page =
      Pdf.RenderPage(0, 0, 612, 792, ro0, Options, Fmx::TAlphaColors::White);
  return TestSupport::PixelOf(*Page, NotesX, NotesY);
}

} // namespace

TEST(RenderingForms, TheFieldHighlightIsLightBlueInEitherByteOrderAndNotPrinted) {
  for (TRenderOptions Options : {TRenderOptions{}, TRenderOptions{reReverseByteOrder}}) {
    SCOPED_TRACE(Options.ToInt());
    const Fmx::TAlphaColor Pixel = NotesPixel(true, Options);
    // Full blue with red below full marks the light blue highlight rather than white.
    const int Red = (Pixel >> 16) & 0xFF, Blue = Pixel & 0xFF;
    EXPECT_EQ(Blue, 0xFF) << std::hex << Pixel;
    EXPECT_LT(Red, 0xFF) << std::hex << Pixel;
    // The environment's own highlight survives the render.
    EXPECT_EQ(NotesPixel(true, Options), Pixel);
  }
  // Printing drops the highlight, and with form fill off none is drawn, so the field stays white.
  EXPECT_EQ(NotesPixel(true, {rePrinting}), Fmx::TAlphaColors::White);
  EXPECT_EQ(NotesPixel(false, {}), Fmx::TAlphaColors::White);
}
