/*
 * Tests render --highlight, which tints each match of a text on the rendered page. Render runs
 * fpdf at 72 dpi, so one pixel is one point, and loads the PNG it wrote. MatchArea asks the PDFium
 * wrapper, inside the test process, where the match lies in pixels. Compare then counts the pixels
 * that differ between a highlighted and a plain render, inside and outside that box. Further tests
 * cover case and whole-word matching, tiles, clear backgrounds and usage errors.
 */
#include "RunFpdf.hpp"

#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/Drawings.hpp"
#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"
#include "support/TextPages.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::RunFpdf;

namespace {

struct PixelArea {
  int Left = 0, Top = 0, Right = 0, Bottom = 0; // Right and Bottom exclusive
  // Half-open on both axes: with Left 2 and Right 5, columns 2, 3 and 4 are inside.
  bool Contains(int X, int Y) const { return X >= Left && X < Right && Y >= Top && Y < Bottom; }
};

// What differs between two images of one size.
struct Differences {
  int Inside = 0;  // pixels of Area that differ
  int Outside = 0; // pixels outside Area that differ
  int Area = 0;    // pixels of Area
};

class FpdfRenderHighlight : public ::testing::Test {
protected:
  // A letter page whose first line shows "Find the needle in the haystack".
  FpdfRenderHighlight() {
    Document = Dir.Write("hay.pdf", TestSupport::MakeTextDocument(
                                        {{"Find the needle in the haystack", "needles twice"}}))
                   .string();
  }

  // Renders page 1 at 72 dpi with Extra; the image, or an empty one when
  // fpdf failed.
  Fmx::TBitmap Render(const std::string& Name, std::vector<std::string> Extra) {
    // At 72 dpi a letter page comes out as 612 by 792 pixels, the size MatchArea assumes.
    std::vector<std::string> Arguments = {"render",  Document, "-o",    Dir.Path(Name).string(),
                                          "--pages", "1",      "--dpi", "72"};
    Arguments.insert(Arguments.end(), Extra.begin(), Extra.end());
    TestSupport::FpdfResult Result = RunFpdf(Arguments);
    Fmx::TBitmap Image;
    EXPECT_EQ(Result.Code, 0) << Result.Err;
    // On failure the default-constructed bitmap is returned, and the EXPECT above has already
    // marked the test failed.
    if (Result.Code == 0)
      Image.LoadFromFile(Fmx::FromUtf8(Dir.Path(Name).string()));
    return Image;
  }

  // Where the first match of Text lies in a 612 by 792 image turned by
  // Rotation, widened by a pixel for the engine's rounding.
  PixelArea MatchArea(const std::string& Text, TRotation Rotation) {
    // The document is opened directly with the library on page 1, apart from any fpdf run.
    TFPdf Pdf(nullptr);
    Pdf.SetFileName(Fmx::FromUtf8(Document));
    Pdf.SetPageNumber(1);
    Pdf.SetActive(true);
    Fmx::UnicodeString Wanted = Fmx::FromUtf8(Text);
    int32_t Index = Pdf.FindFirst(Wanted, {}, 0, true);
    EXPECT_GE(Index, 0);
    // Exactly one rectangle means the match lies on one line, so one box covers it.
    EXPECT_EQ(Pdf.RectangleCount(Index, static_cast<int32_t>(Wanted.size())), 1);
    TPdfRectangle Rect = Pdf.GetRectangle(0);
    const bool Turned = Rotation == ro90 || Rotation == ro270;
    // A quarter turn swaps the sides, giving 792 by 612.
    const int Width = Turned ? 792 : 612, Height = Turned ? 612 : 792;
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    EXPECT_TRUE(Pdf.PageToDevice(Rect.Left, Rect.Top, 0, 0, Width, Height, Rotation, X1, Y1));
    EXPECT_TRUE(Pdf.PageToDevice(Rect.Right, Rect.Bottom, 0, 0, Width, Height, Rotation, X2, Y2));
    // Corners are sorted because rotation can swap them, then widened by one pixel each way:
    // device x values 100 and 150 give Left 99 and Right 151.
    return {std::min(X1, X2) - 1, std::min(Y1, Y2) - 1, std::max(X1, X2) + 1, std::max(Y1, Y2) + 1};
  }

  static Differences Compare(Fmx::TBitmap& Marked, Fmx::TBitmap& Plain, const PixelArea& Area) {
    Differences Found;
    EXPECT_EQ(Marked.GetWidth(), Plain.GetWidth());
    EXPECT_EQ(Marked.GetHeight(), Plain.GetHeight());
    Fmx::TBitmapData M, P;
    EXPECT_TRUE(Marked.Map(Fmx::TMapAccess::Read, M));
    EXPECT_TRUE(Plain.Map(Fmx::TMapAccess::Read, P));
    // Only the shared size is scanned, so images of different sizes are reported by the EXPECTs
    // above instead of being read out of range.
    for (int Y = 0; Y < std::min(Marked.GetHeight(), Plain.GetHeight()); ++Y)
      for (int X = 0; X < std::min(Marked.GetWidth(), Plain.GetWidth()); ++X) {
        bool Inside = Area.Contains(X, Y);
        // Adding the bool counts how many of the area's pixels lie inside the image.
        Found.Area += Inside;
        if (M.GetPixel(X, Y) != P.GetPixel(X, Y))
          ++(Inside ? Found.Inside : Found.Outside);
      }
    Marked.Unmap(M);
    Plain.Unmap(P);
    return Found;
  }

  TestSupport::TempDir Dir;
  std::string Document;
};

} // namespace

TEST_F(FpdfRenderHighlight, TheMatchIsPaintedOverItsWordAndTheRestIsThePlainRender) {
  // An unturned and a turned page; the expected box is computed for the same rotation as the
  // render.
  for (TRotation Rotation : {ro0, ro90}) {
    SCOPED_TRACE("rotation " + std::to_string(Rotation));
    std::string Degrees = std::to_string(90 * Rotation);
    Fmx::TBitmap Plain = Render("plain.png", {"--rotate", Degrees});
    Fmx::TBitmap Marked =
        Render("marked.png", {"--rotate", Degrees, "--highlight", "needle", "--whole-word"});
    PixelArea Word = MatchArea("needle", Rotation);
    Differences Found = Compare(Marked, Plain, Word);
    // Outside the widened box, the highlighted render must equal the plain one pixel for pixel.
    EXPECT_EQ(Found.Outside, 0);
    // Nearly all of the word's box is tinted, the pixel of slack aside.
    EXPECT_GT(Found.Inside, Found.Area * 3 / 4);

    // White paper under translucent yellow, the default #80FFFF00.
    Fmx::TBitmapData M, P;
    ASSERT_TRUE(Marked.Map(Fmx::TMapAccess::Read, M));
    ASSERT_TRUE(Plain.Map(Fmx::TMapAccess::Read, P));
    int Paper = 0, Tinted = 0;
    // Two pixels are trimmed from each edge, keeping clear of the pixel of slack and of the box's
    // smoothed border.
    for (int Y = Word.Top + 2; Y < Word.Bottom - 2; ++Y)
      for (int X = Word.Left + 2; X < Word.Right - 2; ++X)
        if (P.GetPixel(X, Y) == Fmx::TAlphaColors::White) {
          ++Paper;
          Fmx::TAlphaColor Color = M.GetPixel(X, Y);
          // Alpha, red and green must be full and blue near 127: white under yellow of alpha 0x80
          // keeps 255 * (255 - 128) / 255 = 127 of its blue, give or take one for rounding.
          Tinted += (Color & 0xFFFFFF00) == 0xFFFFFF00 &&
                    std::abs(static_cast<int>(Color & 0xFF) - 127) <= 1;
        }
    Marked.Unmap(M);
    Plain.Unmap(P);
    EXPECT_GT(Paper, 0);
    EXPECT_EQ(Tinted, Paper);
  }
}

TEST_F(FpdfRenderHighlight, CaseAndWholeWordChooseTheMatches) {
  // The plain render carries no highlight and serves as the reference for every case.
  Fmx::TBitmap Plain = Render("plain.png", {});
  // The first line's "needle"; "needles" is on the second.
  PixelArea First = MatchArea("needle", ro0);
  enum Marks { Nothing, FirstOnly, Both };
  struct Case {
    std::vector<std::string> Arguments;
    Marks Expected;
  };
  // Both means the second line's "needles" is marked too, which shows as differences outside
  // First; FirstOnly marks the first line's word alone.
  const std::vector<Case> Cases = {
      {{"--highlight", "Needle"}, Both},
      {{"--highlight", "NEEDLE", "--case"}, Nothing},
      {{"--highlight", "needle", "--case"}, Both},
      {{"--highlight", "needle", "--whole-word"}, FirstOnly},
      {{"--highlight", "need"}, Both},
      {{"--highlight", "need", "--whole-word"}, Nothing},
  };
  for (const Case& C : Cases) {
    std::string Name;
    for (const std::string& Argument : C.Arguments)
      Name += Argument + ' ';
    SCOPED_TRACE(Name);
    Fmx::TBitmap Marked = Render("marked.png", C.Arguments);
    Differences Found = Compare(Marked, Plain, First);
    // Marks inside First mean the first "needle" was found; marks outside it mean "needles" was
    // found as well.
    EXPECT_EQ(Found.Inside > 0, C.Expected != Nothing);
    EXPECT_EQ(Found.Outside > 0, C.Expected == Both);
  }

  // An opaque colour covers the word.
  Fmx::TBitmap Green = Render(
      "green.png", {"--highlight", "needle", "--highlight-color", "#FF00FF00", "--whole-word"});
  Fmx::TBitmapData Data;
  ASSERT_TRUE(Green.Map(Fmx::TMapAccess::Read, Data));
  // The middle of the word's box gets exactly the opaque green, since nothing under it shows
  // through.
  EXPECT_EQ(Data.GetPixel((First.Left + First.Right) / 2, (First.Top + First.Bottom) / 2),
            0xFF00FF00u);
  Green.Unmap(Data);
}

TEST_F(FpdfRenderHighlight, ATileOfAHighlightedPageIsThatWindowOfIt) {
  Fmx::TBitmap Whole = Render("whole.png", {"--highlight", "needle"});
  PixelArea Word = MatchArea("needle", ro0);
  // The band of the first line, from the left margin to the right edge of
  // the word: the engine smooths a glyph cut by a bitmap's edge differently,
  // so the window's edges run through blank paper only.
  const int X = 10, Y = Word.Top - 5, Width = Word.Right + 2 - X, Height = Word.Bottom + 5 - Y;
  Fmx::TBitmap Tile =
      Render("tile.png", {"--highlight", "needle", "--tile",
                          std::to_string(X) + ',' + std::to_string(Y) + ',' +
                              std::to_string(Width) + ',' + std::to_string(Height)});
  // The tile must come out at exactly the requested size before its pixels are compared.
  ASSERT_EQ(Tile.GetWidth(), Width);
  ASSERT_EQ(Tile.GetHeight(), Height);
  Fmx::TBitmapData W, T;
  ASSERT_TRUE(Whole.Map(Fmx::TMapAccess::Read, W));
  ASSERT_TRUE(Tile.Map(Fmx::TMapAccess::Read, T));
  int Differing = 0;
  for (int Row = 0; Row < Height; ++Row)
    for (int Column = 0; Column < Width; ++Column)
      Differing += T.GetPixel(Column, Row) != W.GetPixel(X + Column, Y + Row);
  Whole.Unmap(W);
  Tile.Unmap(T);
  EXPECT_EQ(Differing, 0);
}

// A page with transparency on a clear background renders translucent pixels;
// the form under the view must not show through them.
TEST_F(FpdfRenderHighlight, TranslucentPixelsStayAsRenderWritesThem) {
  std::string Blended =
      Dir.Write("blended.pdf", TestSupport::MakeDrawing({TestSupport::DrawnPage{
                                   200, 100, {{20, 20, 60, 40, 0xFF0000, true}}}}))
          .string();
  // #00000000 is a fully clear background, so the shape's blended pixels stay partly transparent
  // in the PNG.
  std::vector<std::string> Arguments = {"render",       Blended,     "--dpi", "72",
                                        "--background", "#00000000", "-o"};
  Arguments.push_back(Dir.Path("plain.png").string());
  ASSERT_EQ(RunFpdf(Arguments).Code, 0);
  Arguments.back() = Dir.Path("marked.png").string();
  // The same arguments again, with another output file and a highlight added.
  Arguments.insert(Arguments.end(), {"--highlight", "anything"});
  ASSERT_EQ(RunFpdf(Arguments).Code, 0);
  // The files must match byte for byte, so the highlight pass changes none of the translucent
  // pixels.
  EXPECT_EQ(TestSupport::ReadFile(Dir.Path("marked.png")),
            TestSupport::ReadFile(Dir.Path("plain.png")));
}

TEST_F(FpdfRenderHighlight, BadHighlightsAreUsageErrors) {
  struct Case {
    std::vector<std::string> Arguments;
    std::string Message;
  };
  // Two colours that are neither #AARRGGBB nor #RRGGBB, an empty text, and --case or
  // --highlight-color without --highlight, where only the mention of --highlight is checked.
  const std::vector<Case> Cases = {
      {{"--highlight", "needle", "--highlight-color", "yellow"},
       "fpdf: --highlight-color: incorrect colour 'yellow', expected #AARRGGBB or #RRGGBB\n"},
      {{"--highlight", "needle", "--highlight-color", "#FFFF00FF00"},
       "fpdf: --highlight-color: incorrect colour '#FFFF00FF00', expected #AARRGGBB or #RRGGBB\n"},
      {{"--highlight", ""}, "fpdf: the text to highlight is empty\n"},
      {{"--case"}, "--highlight"},
      {{"--highlight-color", "#80FF0000"}, "--highlight"},
  };
  for (const Case& C : Cases) {
    std::vector<std::string> Arguments = {"render", Document, "-o",
                                          Dir.Path("bad-%d.png").string()};
    Arguments.insert(Arguments.end(), C.Arguments.begin(), C.Arguments.end());
    TestSupport::FpdfResult Result = RunFpdf(Arguments);
    // Every one of these ends with the usage status 2.
    EXPECT_EQ(Result.Code, 2) << C.Message;
    EXPECT_NE(Result.Err.find(C.Message), std::string::npos) << Result.Err;
    // No page is written when the arguments are refused.
    EXPECT_FALSE(std::filesystem::exists(Dir.Path("bad-1.png")));
  }
  // The render command's help lists the colour option.
  EXPECT_NE(RunFpdf({"help", "render"}).Out.find("--highlight-color"), std::string::npos);
}
