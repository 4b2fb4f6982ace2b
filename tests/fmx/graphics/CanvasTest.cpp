/*
 * Tests the software canvas that draws into bitmaps: scene nesting, source-over blending,
 * clipping, pixel coverage, rounded corners, bitmap copies and scaling, dashed outlines, and
 * matrix composition. Every test makes its bitmaps with `Make`, which sets the byte order before
 * clearing, so the fill colour is stored in that order. Drawing happens inside a `TScene`, which
 * begins a scene on construction and ends it on destruction. Inner braces end the scene before
 * pixels are checked through the `TestSupport` helpers. Most checks run in both byte orders to
 * show that the label, not the stored byte layout, decides how colours read back.
 */
#include <Fmx/Canvas.hpp>

#include "support/Pixels.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

using namespace Fmx;
using TestSupport::Mask;
using TestSupport::PixelOf;
using TestSupport::RowOf;

namespace {

// Both byte orders, looped over so that each check holds for either layout.
constexpr TPixelFormat Orders[] = {TPixelFormat::RGBA, TPixelFormat::BGRA};

// Sets the byte order before `Clear`, so the clear colour is written in that order.
TBitmap Make(int Width, int Height, TAlphaColor Color, TPixelFormat Order = TPixelFormat::RGBA) {
  TBitmap Bitmap(Width, Height);
  Bitmap.SetPixelFormat(Order);
  Bitmap.Clear(Color);
  return Bitmap;
}

// Writes one row of colours, starting at column 0, into row Y through a write mapping, then unmaps
// it.
void SetPixels(TBitmap& Bitmap, int Y, const std::vector<TAlphaColor>& Row) {
  TBitmapData Data;
  ASSERT_TRUE(Bitmap.Map(TMapAccess::Write, Data));
  for (size_t X = 0; X < Row.size(); ++X)
    Data.SetPixel(static_cast<int>(X), Y, Row[X]);
  Bitmap.Unmap(Data);
}

using TRows = std::vector<std::string>;

// A scene over Bitmap for the length of a test.
class TScene {
public:
  // Fails the test, without throwing, if the scene cannot begin, for example on an empty bitmap.
  explicit TScene(TBitmap& Bitmap, float Scale = 1) : FCanvas(Bitmap, Scale) {
    EXPECT_TRUE(FCanvas.BeginScene());
  }
  ~TScene() { FCanvas.EndScene(); }
  TCanvas* operator->() { return &FCanvas; }
  TCanvas& operator*() { return FCanvas; }

private:
  TCanvas FCanvas;
};

TEST(FmxCanvas, SourceOverInEitherByteOrder) {
  // Worked case: 0x80FF0000 over opaque blue has a source alpha of 128/255, giving red 255·0.502 ≈
  // 0x80 and blue 255·0.498 ≈ 0x7F. Two 0x80 alphas combine to 0.502 + 0.502·0.498 ≈ 0xC0, and
  // dividing by that alpha gives red 0xAA and blue 0x55. An opacity of 0.5 on opaque green over
  // black gives green 0x80.
  struct TCase {
    TAlphaColor Under, Over;
    float Opacity;
    TAlphaColor Expected;
  } Cases[] = {
      {0x80ABCDEF, 0xFF123456, 1, 0xFF123456},    // opaque replaces exactly
      {0xFF0000FF, 0x80FF0000, 1, 0xFF80007F},    // translucent over opaque
      {0x00000000, 0x80FF0000, 1, 0x80FF0000},    // over transparent: the source as it is
      {0x800000FF, 0x80FF0000, 1, 0xC0AA0055},    // translucent over translucent
      {0xFF102030, 0x00FFFFFF, 1, 0xFF102030},    // transparent changes nothing
      {0xFF000000, 0xFF00FF00, 0.5f, 0xFF008000}, // opacity scales the source alpha
      {0x00000000, 0x40FFFFFF, 1, 0x40FFFFFF},    // opacity 1 keeps it exactly
      {0xFF000000, 0xFFFFFFFF, 0, 0xFF000000},
  };
  for (TPixelFormat Order : Orders)
    for (const TCase& Case : Cases) {
      TBitmap Bitmap = Make(1, 1, Case.Under, Order);
      {
        TScene Canvas(Bitmap);
        Canvas->GetFill()->SetColor(Case.Over);
        Canvas->FillRect({0, 0, 1, 1}, 0, 0, AllCorners, Case.Opacity);
      }
      // The failure message names both colours and the byte order, so a failure shows which of the
      // sixteen runs went wrong.
      EXPECT_EQ(PixelOf(Bitmap, 0, 0), Case.Expected)
          << std::hex << Case.Over << " over " << Case.Under << " in " << int(Order);
    }

  // The bytes themselves follow the label.
  TBitmap Bitmap = Make(1, 1, 0, TPixelFormat::BGRA);
  {
    TScene Canvas(Bitmap);
    Canvas->Clear(0xFF102030);
  }
  TBitmapData Data;
  ASSERT_TRUE(Bitmap.Map(TMapAccess::Read, Data));
  const auto* Bytes = static_cast<const uint8_t*>(Data.Data);
  // In BGRA order, 0xFF102030 is stored as blue, green, red, alpha.
  EXPECT_EQ((std::vector<int>{Bytes[0], Bytes[1], Bytes[2], Bytes[3]}),
            (std::vector<int>{0x30, 0x20, 0x10, 0xFF}));
  Bitmap.Unmap(Data);
}

// Scenes nest by count: drawing is only allowed while at least one `BeginScene` is unmatched, and
// outside a scene every drawing call raises `ECanvasError`.
TEST(FmxCanvas, DrawsOnlyInsideNestedScenes) {
  TBitmap Bitmap = Make(2, 2, 0);
  TCanvas Canvas(Bitmap, 1);
  EXPECT_THROW(Canvas.Clear(TAlphaColors::Red), ECanvasError);
  EXPECT_THROW(Canvas.FillRect({0, 0, 1, 1}, 0, 0, AllCorners, 1), ECanvasError);
  ASSERT_TRUE(Canvas.BeginScene());
  ASSERT_TRUE(Canvas.BeginScene());
  Canvas.EndScene();
  // The inner `EndScene` only undoes the inner `BeginScene`, so this clear still lands; the red
  // pixel is checked below.
  Canvas.Clear(TAlphaColors::Red); // still inside the outer scene
  Canvas.EndScene();
  EXPECT_THROW(Canvas.DrawBitmap(Bitmap, {0, 0, 1, 1}, {0, 0, 1, 1}, 1), ECanvasError);
  EXPECT_THROW(Canvas.DrawDashRect({0, 0, 1, 1}, 0, 0, AllCorners, 1, 0xFF000000), ECanvasError);
  EXPECT_EQ(PixelOf(Bitmap, 1, 1), TAlphaColors::Red);

  TBitmap Empty;
  TCanvas Nothing(Empty, 1);
  // A canvas over an empty bitmap cannot begin a scene, so any drawing on it raises.
  EXPECT_FALSE(Nothing.BeginScene());
  EXPECT_THROW(Nothing.Clear(0), ECanvasError);
}

TEST(FmxCanvas, RefusesWhatItCannotDraw) {
  TBitmap Bitmap = Make(4, 4, 0);
  // A scale of zero or NaN is refused when the canvas is built.
  EXPECT_THROW(TCanvas(Bitmap, 0), ECanvasError);
  EXPECT_THROW(TCanvas(Bitmap, std::numeric_limits<float>::quiet_NaN()), ECanvasError);
  TScene Canvas(Bitmap);
  const float NaN = std::numeric_limits<float>::quiet_NaN();
  EXPECT_THROW(Canvas->FillRect({0, NaN, 1, 1}, 0, 0, AllCorners, 1), ECanvasError);
  EXPECT_THROW(Canvas->FillRect({0, 0, 1, 1}, 0, 0, AllCorners, NaN), ECanvasError);
  EXPECT_THROW(Canvas->DrawBitmap(Bitmap, {0, 0, NaN, 1}, {0, 0, 1, 1}, 1), ECanvasError);
  EXPECT_THROW(Canvas->IntersectClipRect({NaN, 0, 1, 1}), ECanvasError);
  // This matrix is a 90-degree rotation. The fill below raises under it and leaves every pixel
  // untouched, as the mask checks.
  TMatrix Rotation;
  Rotation.M11 = Rotation.M22 = 0;
  Rotation.M12 = 1;
  Rotation.M21 = -1;
  Canvas->SetMatrix(Rotation);
  EXPECT_THROW(Canvas->FillRect({0, 0, 1, 1}, 0, 0, AllCorners, 1), ECanvasError);
  EXPECT_EQ(Mask(Bitmap, 0), (TRows{"....", "....", "....", "...."}));

  // Huge and infinite edges are clipped, not converted blindly.
  Canvas->SetMatrix(TMatrix::Identity());
  const float Inf = std::numeric_limits<float>::infinity();
  // The top edge at 1e30 lies below the bitmap after clipping, so nothing is painted.
  Canvas->FillRect({-Inf, 1e30f, Inf, Inf}, 0, 0, AllCorners, 1);
  // After clipping, the rectangle covers x up to 1.5 and y up to 1. Only pixel (0,0) has its
  // centre, (0.5, 0.5), inside it, because a centre lying on the right edge (1.5) is excluded.
  Canvas->FillRect({-Inf, -1e30f, 1.5f, 1}, 0, 0, AllCorners, 1);
  EXPECT_EQ(Mask(Bitmap, 0), (TRows{"#...", "....", "....", "...."}));
  // A non-finite destination raises even though the source rectangle is finite.
  EXPECT_THROW(Canvas->DrawBitmap(Bitmap, {-1, 0, 1, 1}, {0, 0, Inf, 1}, 1), ECanvasError);
}

TEST(FmxCanvas, ClipKeepsThePixelsWhoseCentresAreInside) {
  TBitmap Bitmap = Make(6, 2, 0);
  TScene Canvas(Bitmap, 2);
  EXPECT_EQ(Canvas->GetClip(), (TRect{0, 0, 6, 2}));
  // Device (0.6, 0) - (4, 2): the centres 1.5, 2.5 and 3.5.
  Canvas->IntersectClipRect({0.3f, 0, 2, 1});
  // At scale 2, logical x 0.3 to 2 becomes device 0.6 to 4. The centres 1.5, 2.5 and 3.5 fall
  // inside, and 0.5 does not, so columns 1 to 3 remain.
  EXPECT_EQ(Canvas->GetClip(), (TRect{1, 0, 4, 2}));
  const TCanvasSaveState Saved = Canvas->SaveState();
  // `SetClip` takes device pixels, as the result shows, and clamps them to the bitmap:
  // {3,-5,100,100} becomes {3,0,6,2}.
  Canvas->SetClip({3, -5, 100, 100});
  EXPECT_EQ(Canvas->GetClip(), (TRect{3, 0, 6, 2})); // never past the bitmap
  Canvas->RestoreState(Saved);
  Canvas->Clear(TAlphaColors::Red);
  // Restoring the saved state brings back the clip {1,0,4,2}, so the clear paints only columns 1
  // to 3.
  EXPECT_EQ(Mask(Bitmap, 0), (TRows{".###..", ".###.."}));
}

TEST(FmxCanvas, FillRectPaintsPixelsByTheirCentres) {
  TBitmap Bitmap = Make(5, 4, 0);
  TScene Canvas(Bitmap);
  // Column centres 1.5 and 2.5 are inside x 0.6 to 3.5, but 3.5 is not, because the right edge is
  // exclusive. Row centres 0.5 and 1.5 are inside y 0.4 to 2.5.
  Canvas->FillRect({0.6f, 0.4f, 3.5f, 2.5f}, 0, 0, AllCorners, 1);
  EXPECT_EQ(Mask(Bitmap, 0), (TRows{".##..", ".##..", ".....", "....."}));

  // Rectangles meeting at a fractional edge share no pixel and leave none.
  TBitmap Row = Make(5, 1, TAlphaColors::White);
  TScene Strip(Row);
  Strip->GetFill()->SetColor(0x80000000);
  // Pixel 2, whose centre is 2.5, belongs only to the second rectangle. So each pixel is blended
  // once: 0x80 black over white gives 0x7F, and a double blend would give a darker grey.
  Strip->FillRect({0, 0, 2.5f, 1}, 0, 0, AllCorners, 1);
  Strip->FillRect({2.5f, 0, 5, 1}, 0, 0, AllCorners, 1);
  for (TAlphaColor Color : RowOf(Row, 0))
    EXPECT_EQ(Color, 0xFF7F7F7F);

  // With the brush kind set to `None`, `FillRect` paints nothing at all.
  Canvas->GetFill()->SetKind(TBrushKind::None);
  Canvas->FillRect({0, 0, 5, 4}, 0, 0, AllCorners, 1);
  EXPECT_EQ(PixelOf(Bitmap, 0, 0), 0u);
}

TEST(FmxCanvas, FillRectRoundsTheNamedCorners) {
  // Device 10 x 8 with radii 4 and 3: a pixel stays when its centre is
  // inside the corner's ellipse.
  TBitmap Bitmap = Make(10, 8, 0);
  TScene Canvas(Bitmap, 2);
  // Worked case: the top-left ellipse is centred at device (4,3) with radii 4 and 3. Pixel (1,0)
  // has its centre at (1.5, 0.5): (2.5/4)² + (2.5/3)² ≈ 1.09 > 1, so it is cut. Pixel (2,0) gives
  // ≈ 0.83, so it stays. The other two corners stay square.
  Canvas->FillRect({0, 0, 5, 4}, 2, 1.5f, TCorners{TCorner::TopLeft, TCorner::BottomRight}, 1);
  EXPECT_EQ(Mask(Bitmap, 0), (TRows{"..########", ".#########", "##########", "##########",
                                    "##########", "##########", "#########.", "########.."}));
}

TEST(FmxCanvas, DrawBitmapCopiesOneToOneInEveryByteOrder) {
  const TAlphaColor Under = 0xFF0000FF;
  const std::vector<TAlphaColor> Opaque{0xFF102030, 0xFF405060, 0xFFA0B0C0};
  const std::vector<TAlphaColor> Translucent{0xFF112233, 0x80FF0000, 0x00FFFFFF};
  for (TPixelFormat From : Orders)
    for (TPixelFormat To : Orders) {
      TBitmap Source = Make(3, 2, 0, From);
      SetPixels(Source, 0, Opaque);
      SetPixels(Source, 1, Translucent);
      // The target is wider and taller than the source, so its first row, first column and last
      // column show the under colour untouched.
      TBitmap Target = Make(5, 3, Under, To);
      {
        TScene Canvas(Target);
        Canvas->DrawBitmap(Source, {0, 0, 3, 2}, {1, 1, 4, 3}, 1, true);
      }
      EXPECT_EQ(RowOf(Target, 0), std::vector<TAlphaColor>(5, Under));
      EXPECT_EQ(RowOf(Target, 1),
                (std::vector<TAlphaColor>{Under, 0xFF102030, 0xFF405060, 0xFFA0B0C0, Under}));
      // The half-red pixel blends like the source-over case, giving 0xFF80007F. The fully
      // transparent one leaves the under colour.
      EXPECT_EQ(RowOf(Target, 2),
                (std::vector<TAlphaColor>{Under, 0xFF112233, 0xFF80007F, Under, Under}));
    }
}

// Long rows are checked and copied a stretch at a time: one translucent
// pixel anywhere, the last of an odd count included, blends while the rest
// of its row still copies.
TEST(FmxCanvas, DrawBitmapOneToOneBlendsOnlyTheTranslucentPixelOfALongRow) {
  const TAlphaColor Under = 0xFF0000FF, Opaque = 0xFF336699;
  const int Width = 519;
  // Positions on both sides of 256 and 512, and the last two of an odd width, each with its own
  // row, so every stretch boundary and the tail are tested.
  const int At[] = {0, 1, 255, 256, 300, 511, 512, 517, 518};
  const int Rows = static_cast<int>(std::size(At));
  for (TPixelFormat From : Orders)
    for (TPixelFormat To : Orders) {
      TBitmap Source = Make(Width, Rows, Opaque, From);
      for (int Y = 0; Y < Rows; ++Y) {
        std::vector<TAlphaColor> Row(Width, Opaque);
        Row[At[Y]] = 0x80FF0000;
        SetPixels(Source, Y, Row);
      }
      // One column wider, so the copy lands shifted right by one and column 0 keeps the under
      // colour.
      TBitmap Target = Make(Width + 1, Rows, Under, To);
      {
        TScene Canvas(Target);
        Canvas->DrawBitmap(Source, {0, 0, Width, Rows}, {1, 0, Width + 1, Rows}, 1, true);
      }
      for (int Y = 0; Y < Rows; ++Y) {
        std::vector<TAlphaColor> Expected(Width + 1, Opaque);
        Expected[0] = Under;
        Expected[At[Y] + 1] = 0xFF80007F;
        EXPECT_EQ(RowOf(Target, Y), Expected) << "translucent at " << At[Y];
      }
    }
}

TEST(FmxCanvas, DrawBitmapOneToOneSnapsClipsAndScales) {
  TBitmap Source = Make(4, 4, 0);
  for (int Y = 0; Y < 4; ++Y)
    SetPixels(Source, Y,
              {0xFF000000u + Y * 16 + 0, 0xFF000000u + Y * 16 + 1, 0xFF000000u + Y * 16 + 2,
               0xFF000000u + Y * 16 + 3});

  // Within a pixel of the source's size, the origin snaps to a whole pixel.
  TBitmap Snapped = Make(4, 4, 0);
  {
    TScene Canvas(Snapped);
    // The destination is 3.9 pixels wide against a source 4 pixels wide, within a pixel of its
    // size, so the copy is one to one with its origin snapped from 0.3 to 0.
    Canvas->DrawBitmap(Source, {0, 0, 4, 4}, {0.3f, 0.3f, 4.2f, 4.2f}, 1, true);
  }
  EXPECT_EQ(RowOf(Snapped, 3), RowOf(Source, 3));

  // Logical 2 x 2 at scale 2 is the source's 4 x 4 device pixels; the clip
  // keeps the middle.
  TBitmap Scaled = Make(4, 4, 0);
  {
    TScene Canvas(Scaled, 2);
    Canvas->SetClip({1, 1, 3, 3});
    // At scale 2, logical 2 x 2 is device 4 x 4, one source pixel per device pixel. The device
    // clip keeps only columns and rows 1 and 2.
    Canvas->DrawBitmap(Source, {0, 0, 4, 4}, {0, 0, 2, 2}, 0.5f);
  }
  EXPECT_EQ(RowOf(Scaled, 0), std::vector<TAlphaColor>(4, 0));
  // Source pixel (1,2), 0xFF000021, at opacity 0.5 over transparent keeps its colour with alpha
  // 0x80.
  EXPECT_EQ(RowOf(Scaled, 2), (std::vector<TAlphaColor>{0, 0x80000021, 0x80000022, 0}));

  // A part of the source outside the bitmap draws nothing.
  TBitmap Partial = Make(4, 1, 0);
  {
    TScene Canvas(Partial);
    // Only source columns 2 and 3 exist, so only target columns 0 and 1 are written.
    Canvas->DrawBitmap(Source, {2, 0, 6, 1}, {0, 0, 4, 1}, 1, true);
  }
  EXPECT_EQ(RowOf(Partial, 0), (std::vector<TAlphaColor>{0xFF000002, 0xFF000003, 0, 0}));
}

TEST(FmxCanvas, DrawBitmapReadsOnlyInsideTheSource) {
  // A sliver at the right edge: its pixel is the last of the row, never the
  // one after it (the first of the next row).
  TBitmap Source = Make(2, 2, 0);
  SetPixels(Source, 0, {0xFF000001, 0xFF000002});
  SetPixels(Source, 1, {0xFF000003, 0xFF000004});
  for (bool HighSpeed : {true, false}) {
    TBitmap Target = Make(2, 1, 0);
    {
      TScene Canvas(Target);
      // A source rectangle a hair narrower than zero width, ending at x 2, is stretched over the
      // whole target. Both paths must sample column 1 of row 0 and never step into row 1.
      Canvas->DrawBitmap(Source, {std::nextafter(2.0f, 0.0f), 0, 2, 1}, {0, 0, 2, 1}, 1, HighSpeed);
    }
    EXPECT_EQ(RowOf(Target, 0), (std::vector<TAlphaColor>{0xFF000002, 0xFF000002})) << HighSpeed;
  }
}

TEST(FmxCanvas, DrawBitmapOntoItselfReadsTheOldPixels) {
  TBitmap Bitmap = Make(4, 1, 0);
  SetPixels(Bitmap, 0, {0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004});
  {
    TScene Canvas(Bitmap);
    // Shifting right by one must read the pixels as they were before the draw. Reading the
    // overwritten ones would repeat 0xFF000001 across the row.
    Canvas->DrawBitmap(Bitmap, {0, 0, 3, 1}, {1, 0, 4, 1}, 1, true);
  }
  EXPECT_EQ(RowOf(Bitmap, 0),
            (std::vector<TAlphaColor>{0xFF000001, 0xFF000001, 0xFF000002, 0xFF000003}));
}

TEST(FmxCanvas, DrawBitmapScalesNearestOrBilinear) {
  for (TPixelFormat Order : Orders) {
    TBitmap Source = Make(2, 1, 0, Order);
    SetPixels(Source, 0, {0xFF000000, 0xFFC80000});
    const auto Draw = [&](bool HighSpeed) {
      TBitmap Target = Make(4, 1, 0);
      {
        TScene Canvas(Target);
        Canvas->DrawBitmap(Source, {0, 0, 2, 1}, {0, 0, 4, 1}, 1, HighSpeed);
      }
      return RowOf(Target, 0);
    };
    // Nearest neighbour: each source pixel covers two target pixels.
    EXPECT_EQ(Draw(true),
              (std::vector<TAlphaColor>{0xFF000000, 0xFF000000, 0xFFC80000, 0xFFC80000}));
    // Bilinear: the target centres map to source x 0.25, 0.75, 1.25 and 1.75. Against source
    // centres 0.5 and 1.5, and clamped at the ends, this gives red 0, 200·0.25 = 0x32, 200·0.75 =
    // 0x96, and 200.
    EXPECT_EQ(Draw(false),
              (std::vector<TAlphaColor>{0xFF000000, 0xFF320000, 0xFF960000, 0xFFC80000}));
  }

  // Bilinear mixes by alpha: a transparent neighbour lends no colour.
  TBitmap Edge = Make(2, 1, 0);
  SetPixels(Edge, 0, {0x00000000, 0xFFFF0000});
  TBitmap Target = Make(4, 1, 0);
  {
    TScene Canvas(Target);
    Canvas->DrawBitmap(Edge, {0, 0, 2, 1}, {0, 0, 4, 1}, 1);
  }
  // Target pixel 1 samples 0.75 transparent and 0.25 opaque red, so the alpha is 0x40 and the red
  // stays 0xFF instead of being darkened by the transparent black.
  EXPECT_EQ(PixelOf(Target, 1, 0), 0x40FF0000u);

  // A mirroring matrix draws the bitmap mirrored.
  TBitmap Row = Make(3, 1, 0);
  SetPixels(Row, 0, {0xFF000001, 0xFF000002, 0xFF000003});
  TBitmap Mirrored = Make(3, 1, 0);
  {
    TScene Canvas(Mirrored);
    // The product applies the left matrix first, so x maps to 3 - x and the source row lands
    // reversed in the same three pixels.
    Canvas->SetMatrix(TMatrix::CreateScaling(-1, 1) * TMatrix::CreateTranslation(3, 0));
    Canvas->DrawBitmap(Row, {0, 0, 3, 1}, {0, 0, 3, 1}, 1, true);
  }
  EXPECT_EQ(RowOf(Mirrored, 0), (std::vector<TAlphaColor>{0xFF000003, 0xFF000002, 0xFF000001}));
}

TEST(FmxCanvas, DashRectIsOnePixelDashedThreeOnOneOff) {
  TBitmap Bitmap = Make(6, 4, 0);
  TScene Canvas(Bitmap);
  // The one-pixel outline is centred on the edges at 0.5 and runs clockwise from the top-left
  // pixel, three on and one off. The gaps fall at (3,0), (5,2), (2,3) and (0,1). Opacity 0.5 gives
  // the alpha 0x80.
  Canvas->DrawDashRect({0.5f, 0.5f, 5.5f, 3.5f}, 0, 0, AllCorners, 0.5f, TAlphaColors::Red);
  EXPECT_EQ(Mask(Bitmap, 0), (TRows{"###.##", ".....#", "#.....", "##.###"}));
  EXPECT_EQ(PixelOf(Bitmap, 0, 0), 0x80FF0000u);

  // At scale 2 the half-pixel rectangle keeps inside the control.
  TBitmap Twice = Make(6, 4, 0);
  TScene Large(Twice, 2);
  // At scale 2 the edges land on device 1 and 5, and the outline is drawn in the pixels just
  // inside them. Going clockwise from (1,1), the gaps fall at (4,1) and (1,2).
  Large->DrawDashRect({0.5f, 0.5f, 2.5f, 1.5f}, 0, 0, AllCorners, 1, TAlphaColors::Red);
  EXPECT_EQ(Mask(Twice, 0), (TRows{"......", ".###..", "..###.", "......"}));
}

TEST(FmxMatrix, ComposesAndMapsRectangles) {
  // Composition applies the left matrix first: (1,1) is translated to (2,3), then scaled to (4,9).
  const TMatrix M = TMatrix::CreateTranslation(1, 2) * TMatrix::CreateScaling(2, 3);
  EXPECT_EQ(M.Transform(TPointF{1, 1}), (TPointF{4, 9}));
  EXPECT_EQ(M.Transform(TRectF{0, 0, 1, 1}), (TRectF{2, 6, 4, 9}));
  // A mirrored rectangle comes back with its left edge smaller than its right.
  EXPECT_EQ(TMatrix::CreateScaling(-1, 1).Transform(TRectF{1, 0, 2, 1}), (TRectF{-2, 0, -1, 1}));
}

} // namespace
