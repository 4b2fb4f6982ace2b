/*
 * Unit tests for the option parsers declared in Arguments.hpp, called directly rather than through
 * the tool. Each parser returns a value for good input and throws std::invalid_argument for bad
 * input. Each test pairs good examples with a list of refused strings, and the refused string is
 * streamed into the failure message so that a failing case names itself.
 */
#include "Arguments.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace Fpdf;
using namespace Velmont::FireMonkey::PDFium;

TEST(FpdfArguments, PageRanges) {
  // An empty range means every page, here 1 to 3.
  EXPECT_EQ(ParsePageRange("", 3), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(ParsePageRange("2", 3), (std::vector<int32_t>{2}));
  // Pages keep the order they are given in and are not sorted: "3,1-2" gives 3, 1, 2.
  EXPECT_EQ(ParsePageRange("3,1-2", 3), (std::vector<int32_t>{3, 1, 2}));
  EXPECT_EQ(ParsePageRange(" 1 - 3 ", 3), (std::vector<int32_t>{1, 2, 3}));
  // Open ends run to the last page and from the first.
  EXPECT_EQ(ParsePageRange("2-", 3), (std::vector<int32_t>{2, 3}));
  // "-2" runs from page 1 and "3 -" runs to the last page, so together they give 1, 2, 3.
  EXPECT_EQ(ParsePageRange("-2,3 -", 3), (std::vector<int32_t>{1, 2, 3}));
  // The refused strings are pages outside 1-3, reversed or endless ranges, empty parts between
  // commas, and numbers that are not whole.
  for (const char* Bad :
       {"0", "4", "2-1", "-", " - ", "4-", "-4", "0-", "1--", "a", "1,,2", ",1", "1.5"})
    EXPECT_THROW(ParsePageRange(Bad, 3), std::invalid_argument) << Bad;
}

TEST(FpdfArguments, ColoursSizesTilesAndRotations) {
  // The form #AARRGGBB maps straight to 0xAARRGGBB.
  EXPECT_EQ(ParseColor("#80102030"), 0x80102030u);
  // With six digits the alpha byte is taken as FF, that is, opaque.
  EXPECT_EQ(ParseColor("#102030"), 0xFF102030u);
  for (const char* Bad : {"", "102030", "#12345", "#GG000000", "#1020304050"})
    EXPECT_THROW(ParseColor(Bad), std::invalid_argument) << Bad;

  EXPECT_EQ(ParseSize("640x480").Width, 640);
  EXPECT_EQ(ParseSize("640x480").Height, 480);
  // A side left out is 0, for the page's aspect ratio to fill.
  EXPECT_EQ(ParseSize("640x").Width, 640);
  EXPECT_EQ(ParseSize("640x").Height, 0);
  EXPECT_EQ(ParseSize("x480").Width, 0);
  // The refused strings are a zero side, a missing "x", both sides missing, and more than two
  // parts.
  for (const char* Bad : {"640", "x", "0x480", "640x0", "0x", "axb", "640x480x2", "-5x"})
    EXPECT_THROW(ParseSize(Bad), std::invalid_argument) << Bad;

  Tile Window = ParseTile("10,-20,30,40");
  EXPECT_EQ((std::vector<int32_t>{Window.X, Window.Y, Window.Width, Window.Height}),
            (std::vector<int32_t>{10, -20, 30, 40}));
  EXPECT_THROW(ParseTile("1,2,3"), std::invalid_argument);
  EXPECT_THROW(ParseTile("1,2,0,4"), std::invalid_argument);

  EXPECT_EQ(ParseRotation(270), ro270);
  EXPECT_THROW(ParseRotation(45), std::invalid_argument);
}

TEST(FpdfArguments, RenderOptionNames) {
  EXPECT_EQ(ParseRenderOptions(""), TRenderOptions{});
  // Names are matched whatever their case ("LCD" gives reLcd), and spaces after the commas are
  // ignored.
  EXPECT_EQ(ParseRenderOptions("annotations, LCD,reverse-byte-order"),
            (TRenderOptions{reAnnotations, reLcd, reReverseByteOrder}));
  EXPECT_THROW(ParseRenderOptions("annotations,sparkle"), std::invalid_argument);
}

TEST(FpdfArguments, OutputPatternsTakeOnlyThePageNumber) {
  EXPECT_EQ(ExpandPattern("page-%d.png", 7), "page-7.png");
  EXPECT_EQ(ExpandPattern("page-%03d.png", 7), "page-007.png");
  // "%%" becomes "%" and "%s" is left as it is, so only the number conversion takes the page.
  EXPECT_EQ(ExpandPattern("100%%-%d-%s.png", 2), "100%-2-%s.png");
  EXPECT_EQ(ExpandPattern("cover.png", 2), "cover.png");
  EXPECT_TRUE(PatternHasNumber("p%02d.png"));
  // "%%d" is a literal percent sign followed by "d", so the pattern holds no number.
  EXPECT_FALSE(PatternHasNumber("p%%d.png"));
}

TEST(FpdfArguments, RectanglesAndAnnotationReferences) {
  // The order is left, top, right, bottom. A negative bottom is accepted as long as the top lies
  // above it.
  EXPECT_EQ(ParseRectangle("100,200.5, 300 ,-10"), (TPdfRectangle{100, 200.5, 300, -10}));
  // The refused strings are the wrong count of numbers, non-numbers, nan, inf, 1e39, a top below
  // its bottom, and a zero width or zero height.
  for (const char* Bad : {"", "1,2,3", "1,2,3,4,5", "0,10,x,0", "0,10,10,nan", "0,10,inf,0",
                          "0,10,1e39,0", "0,0,10,10", "10,10,10,0", "0,10,10,10"})
    EXPECT_THROW(ParseRectangle(Bad), std::invalid_argument) << Bad;

  EXPECT_EQ(ParseAnnotationReference("3:0"), (AnnotationReference{3, 0}));
  EXPECT_EQ(ParseAnnotationReference(" 1 : 12 "), (AnnotationReference{1, 12}));
  // Pages count from 1 and indexes from 0, so "0:1" is refused and "3:0" is taken.
  for (const char* Bad : {"", "1", "1:", ":1", "0:1", "1:-1", "1:2:3", "a:1", "1:1.5"})
    EXPECT_THROW(ParseAnnotationReference(Bad), std::invalid_argument) << Bad;
}

TEST(FpdfArguments, NumbersOutsideTheirRangeAreRefused) {
  // Both bounds are inclusive: 1 and 2400 both come back unchanged.
  EXPECT_EQ(CheckRange(1, 1, 2400, "--dpi"), 1);
  EXPECT_EQ(CheckRange(2400, 1, 2400, "--dpi"), 2400);
  // NaN, both infinities and values just outside either bound all throw the same message, which
  // names the option and its range. ADD_FAILURE catches a value that does not throw.
  for (double Bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                     -std::numeric_limits<double>::infinity(), 0.999, 2400.5, -1.0}) {
    try {
      CheckRange(Bad, 1, 2400, "--dpi");
      ADD_FAILURE() << Bad;
    } catch (const std::invalid_argument& Error) {
      EXPECT_STREQ(Error.what(), "--dpi must be a number from 1 to 2400");
    }
  }
}
