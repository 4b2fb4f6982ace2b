/*
 * Tests how labels draw text and how text is measured: where the ink lies for each alignment,
 * doubling at screen scale 2, clipping, colour and opacity, MeasureText, font file errors, font
 * size limits, repainting only on a change, hit testing, and storing controls in form text. The
 * TextDrawing fixture places a label showing "Hxg" at 20,10, sized 160 by 40, on a 200 by 60 form.
 * InkOf reduces a painted bitmap to the box around every pixel that differs from the background,
 * and PaintedInk paints the form and returns that box. The fixture records the default font file
 * when it is built and restores it when it is destroyed, because one test changes it.
 */
#include <Fmx/Forms.hpp>
#include <Fmx/StdCtrls.hpp>
#include <Fmx/StoredForms.hpp>

#include "support/Pixels.hpp"
#include "support/ScreenScale.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

using namespace Fmx;
using TestSupport::PixelOf;
using TestSupport::TScreenScale;

namespace {

constexpr TAlphaColor White = TAlphaColors::White;

// The box of the pixels that differ from the background; empty when none do.
TRect InkOf(TBitmap& Bitmap, TAlphaColor Background = White) {
  // The box starts inverted, with left at the width and right at 0, so the first differing pixel
  // sets all four sides; a single pixel at (5,7) gives {5,7,6,8}. If no pixel differs, the box
  // stays inverted, counts as empty, and the default TRect is returned.
  TRect Ink{Bitmap.GetWidth(), Bitmap.GetHeight(), 0, 0};
  for (int Y = 0; Y < Bitmap.GetHeight(); ++Y)
    for (int X = 0; X < Bitmap.GetWidth(); ++X)
      if (PixelOf(Bitmap, X, Y) != Background) {
        Ink.Left = std::min(Ink.Left, X);
        Ink.Top = std::min(Ink.Top, Y);
        Ink.Right = std::max(Ink.Right, X + 1);
        Ink.Bottom = std::max(Ink.Bottom, Y + 1);
      }
  return Ink.IsEmpty() ? TRect{} : Ink;
}

// Right and Bottom are exclusive in both rectangles, so a box that touches Outer's edge still
// counts as inside.
bool Within(const TRect& Inner, const TRect& Outer) {
  return Inner.Left >= Outer.Left && Inner.Top >= Outer.Top && Inner.Right <= Outer.Right &&
         Inner.Bottom <= Outer.Bottom;
}

class TextDrawing : public ::testing::Test {
protected:
  TextDrawing() {
    Form.SetClientWidth(200);
    Form.SetClientHeight(60);
    Label->SetParent(&Form);
    Label->SetBounds(20, 10, 160, 40);
    Label->SetText(u"Hxg");
  }
  ~TextDrawing() override { SetDefaultFontFile(DefaultFont); }

  TRect PaintedInk() { return InkOf(*PaintForm(Form)); }

  // Declared before Form, so the file is read before the fixture creates any control.
  const std::string DefaultFont = GetDefaultFontFile();
  TForm Form{nullptr};
  TLabel* Label = new TLabel(&Form);
};

TEST_F(TextDrawing, LabelInkLiesInsideAndFollowsTheAlignment) {
  using enum TTextAlign;
  struct TCase {
    TTextAlign Horz, Vert;
  } Cases[] = {{Leading, Leading}, {Center, Center}, {Trailing, Trailing}, {Leading, Trailing}};
  // The label's bounds as edges: 20 plus 160 and 10 plus 40.
  const TRect LabelRect{20, 10, 180, 50};
  for (const TCase& Case : Cases) {
    // Tags each case with both alignments, the horizontal one in the tens.
    SCOPED_TRACE(static_cast<int>(Case.Horz) * 10 + static_cast<int>(Case.Vert));
    Label->SetTextAlign(Case.Horz);
    Label->SetVertTextAlign(Case.Vert);
    const TRect Ink = PaintedInk();
    ASSERT_FALSE(Ink.IsEmpty());
    EXPECT_TRUE(Within(Ink, LabelRect));
    // The ink's width must match the measured width at size 13, whatever the alignment.
    const int InkWidth = static_cast<int>(std::lround(MeasureText(u"Hxg", 13)));
    EXPECT_NEAR(Ink.Width(), InkWidth, 3);
    // Side bearings and the font's line gap leave a pixel or three.
    if (Case.Horz == Leading)
      EXPECT_NEAR(Ink.Left, LabelRect.Left, 3);
    else if (Case.Horz == Trailing)
      EXPECT_NEAR(Ink.Right, LabelRect.Right, 3);
    else
      EXPECT_NEAR(Ink.Left + Ink.Right, LabelRect.Left + LabelRect.Right, 3);
    if (Case.Vert == Leading)
      EXPECT_NEAR(Ink.Top, LabelRect.Top, 4);
    else if (Case.Vert == Trailing)
      EXPECT_NEAR(Ink.Bottom, LabelRect.Bottom, 4);
    else
      EXPECT_NEAR(Ink.Top + Ink.Bottom, LabelRect.Top + LabelRect.Bottom, 4);
  }
}

TEST_F(TextDrawing, ScaleTwoDoublesTheInk) {
  Label->SetTextAlign(TTextAlign::Center);
  const TRect Single = PaintedInk();
  // The scale lasts until the end of the test.
  TScreenScale Screen(2);
  const TRect Double = PaintedInk();
  ASSERT_FALSE(Single.IsEmpty());
  EXPECT_NEAR(Double.Width(), 2 * Single.Width(), 3);
  EXPECT_NEAR(Double.Height(), 2 * Single.Height(), 3);
  // The sum of two opposite edges is twice the centre, so it doubles as well.
  EXPECT_NEAR(Double.Left + Double.Right, 2 * (Single.Left + Single.Right), 4);
  EXPECT_NEAR(Double.Top + Double.Bottom, 2 * (Single.Top + Single.Bottom), 4);
}

TEST_F(TextDrawing, TextIsClippedToItsRectangle) {
  Label->SetText(u"A label far too long for its rectangle, so it runs out");
  // The new bounds give the rectangle 20 to 80 by 10 to 22, and the long text must not draw
  // outside it.
  Label->SetBounds(20, 10, 60, 12);
  const TRect Ink = PaintedInk();
  ASSERT_FALSE(Ink.IsEmpty());
  EXPECT_TRUE(Within(Ink, {20, 10, 80, 22}));
}

TEST_F(TextDrawing, InkTakesTheColourTimesTheOpacity) {
  Label->SetText(u"\u2588"); // a full block: some pixels are fully covered
  Label->SetFontColor(0xFFFF0000);
  auto Painted = PaintForm(Form);
  const TRect Ink = InkOf(*Painted);
  ASSERT_FALSE(Ink.IsEmpty());
  const int MidX = (Ink.Left + Ink.Right) / 2, MidY = (Ink.Top + Ink.Bottom) / 2;
  // A fully covered pixel takes the exact colour.
  EXPECT_EQ(PixelOf(*Painted, MidX, MidY), 0xFFFF0000);
  // Same text, another colour: not the image kept for the first.
  Label->SetFontColor(0xFF0000FF);
  EXPECT_EQ(PixelOf(*PaintForm(Form), MidX, MidY), 0xFF0000FF);
  Label->SetFontColor(0xFFFF0000);
  // At half opacity over white, red stays at 0xFF while green lands halfway between 0xFF and 0:
  // 255 times 0.5 is about 128.
  Label->SetOpacity(0.5f);
  Painted = PaintForm(Form);
  const TAlphaColor Half = PixelOf(*Painted, MidX, MidY);
  EXPECT_EQ(Half >> 16 & 0xFF, 0xFFu);
  EXPECT_NEAR(static_cast<int>(Half >> 8 & 0xFF), 128, 2);
}

TEST_F(TextDrawing, MeasureTextGrowsWithTheTextAndScalesWithTheSize) {
  // Empty text is 0 wide, "WW" is about twice "W", and doubling the size doubles the width.
  EXPECT_EQ(MeasureText(u"", 13), 0);
  const float One = MeasureText(u"W", 13);
  const float Two = MeasureText(u"WW", 13);
  EXPECT_GT(One, 5);
  EXPECT_NEAR(Two, 2 * One, 1);
  const float Normal = MeasureText(u"Page 12 of 340", 13);
  EXPECT_GT(Normal, 60);
  EXPECT_LT(Normal, 120);
  EXPECT_NEAR(MeasureText(u"Page 12 of 340", 26), 2 * Normal, 2);
  // Logical units: the screen's scale changes only the rounding.
  TScreenScale Screen(2);
  EXPECT_NEAR(MeasureText(u"Page 12 of 340", 13), Normal, 1);
}

TEST_F(TextDrawing, AFontThatCannotBeOpenedRaisesEFontErrorNamingTheFile) {
  SetDefaultFontFile("/nonexistent/NoSuchFont.ttf");
  // The setter stores the path without opening the file; the error comes at the first use.
  EXPECT_EQ(GetDefaultFontFile(), "/nonexistent/NoSuchFont.ttf");
  try {
    MeasureText(u"abc", 13);
    FAIL() << "no EFontError";
  } catch (const EFontError& Error) {
    EXPECT_NE(std::string(Error.what()).find("/nonexistent/NoSuchFont.ttf"), std::string::npos);
  }
  // Painting raises the same error.
  EXPECT_THROW(PaintForm(Form), EFontError);
  // Back to the real font: what was cached before the change is gone, and
  // drawing works again.
  SetDefaultFontFile(DefaultFont);
  EXPECT_FALSE(PaintedInk().IsEmpty());
}

TEST_F(TextDrawing, FontSizeOutsideItsRangeRaises) {
  for (float Size : {std::numeric_limits<float>::quiet_NaN(),
                     std::numeric_limits<float>::infinity(), 0.5f, 400.5f, -13.f}) {
    // NaN, infinity, 0.5, 400.5 and negative sizes all throw and leave the size at 13.
    EXPECT_THROW(Label->SetFontSize(Size), EInvalidOperation) << Size;
    EXPECT_EQ(Label->GetFontSize(), 13);
  }
  // 1 and 400, the two ends of the range, are both accepted.
  Label->SetFontSize(1);
  Label->SetFontSize(400);
  EXPECT_EQ(Label->GetFontSize(), 400);
  // MeasureText checks its size in the same way.
  EXPECT_THROW(MeasureText(u"a", std::numeric_limits<float>::quiet_NaN()), EInvalidOperation);
}

TEST_F(TextDrawing, SettersRepaintOnlyOnAChange) {
  // Painting clears the need to paint, and setting the same text and colour again must not set it.
  PaintForm(Form);
  Label->SetText(u"Hxg");
  Label->SetFontColor(Label->GetFontColor());
  EXPECT_FALSE(Form.GetNeedsPaint());
  Label->SetText(u"other");
  EXPECT_TRUE(Form.GetNeedsPaint());
  PaintForm(Form);
  Label->SetVertTextAlign(TTextAlign::Leading);
  EXPECT_TRUE(Form.GetNeedsPaint());
}

TEST_F(TextDrawing, LabelLetsTheMouseThrough) {
  EXPECT_FALSE(Label->GetHitTest());
  // (30,20) lies inside the label, and no control there takes the point.
  EXPECT_EQ(Form.ObjectAtPoint({30, 20}), nullptr);
}

TEST_F(TextDrawing, TextControlsSurviveAStoredForm) {
  Label->SetName(u"Caption1");
  Label->SetText(u"Größe ✓");
  Label->SetFontSize(17.5f);
  Label->SetFontColor(0xFF0000FF);
  Label->SetTextAlign(TTextAlign::Trailing);
  auto* Button = new TButton(&Form);
  Button->SetName(u"Ok1");
  Button->SetParent(&Form);
  auto* Edit = new TEdit(&Form);
  Edit->SetName(u"Page1");
  Edit->SetParent(&Form);
  Edit->SetMaxLength(4);
  Edit->SetPassword(true);
  Edit->SetTextPrompt(u"page");
  // Non-default values are set on each control first, so each of them is expected in the text.
  const std::string Text = WriteComponentText(&Form);
  // A button is centred by default, so that is not written.
  EXPECT_EQ(Text.find("TextAlign = Center"), std::string::npos);

  TForm Copy(nullptr);
  // Reads into a fresh form, where each control is found by name and checked property by property,
  // including the non-ASCII text and the fractional size.
  ReadComponentText(Text, &Copy);
  auto* Read = dynamic_cast<TLabel*>(Copy.FindComponent(u"Caption1"));
  ASSERT_NE(Read, nullptr);
  EXPECT_EQ(Read->GetText(), u"Größe ✓");
  EXPECT_EQ(Read->GetFontSize(), 17.5f);
  EXPECT_EQ(Read->GetFontColor(), 0xFF0000FF);
  EXPECT_EQ(Read->GetTextAlign(), TTextAlign::Trailing);
  auto* ReadButton = dynamic_cast<TButton*>(Copy.FindComponent(u"Ok1"));
  ASSERT_NE(ReadButton, nullptr);
  // The alignment that was not written reads back as the default.
  EXPECT_EQ(ReadButton->GetTextAlign(), TTextAlign::Center);
  auto* ReadEdit = dynamic_cast<TEdit*>(Copy.FindComponent(u"Page1"));
  ASSERT_NE(ReadEdit, nullptr);
  EXPECT_EQ(ReadEdit->GetMaxLength(), 4);
  EXPECT_TRUE(ReadEdit->GetPassword());
  EXPECT_EQ(ReadEdit->GetTextPrompt(), u"page");
}

} // namespace
