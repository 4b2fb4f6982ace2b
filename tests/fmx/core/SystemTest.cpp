/*
 * Tests the core value helpers against fixed expected values: integer text, rectangle geometry,
 * UTF-8 and UTF-16 conversion, exceptions that carry both encodings, bit sets, and dates held as
 * day counts with fractional times. Several checks decode what was encoded to show that each
 * direction undoes the other.
 */
#include <Fmx/System.hpp>
#include <Fmx/UITypes.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>

using namespace Fmx;

namespace {

TEST(FmxSystem, IntToStrWritesEveryWholeNumber) {
  EXPECT_EQ(IntToStr(0), u"0");
  EXPECT_EQ(IntToStr(-42), u"-42");
  // No positive int64_t has this magnitude, so this case checks the most negative value and the
  // longest output.
  EXPECT_EQ(IntToStr(INT64_MIN), u"-9223372036854775808");
}

TEST(FmxSystem, RectanglesHoldTheirLeftAndTopEdgesOnly) {
  // Containment includes the left and top edges but not the right and bottom ones, so (10, 2) and
  // (2, 5) are outside. A NaN coordinate fails every comparison, so it is outside too.
  const TRectF Rect{0, 0, 10, 5};
  const struct {
    TPointF Point;
    bool Inside;
  } Cases[] = {{{0, 0}, true},  {{9.99f, 4.99f}, true}, {{10, 2}, false},
               {{2, 5}, false}, {{-0.01f, 2}, false},   {{NAN, 2}, false}};
  for (const auto& Case : Cases)
    EXPECT_EQ(Rect.Contains(Case.Point), Case.Inside) << Case.Point.X << ", " << Case.Point.Y;
  EXPECT_FALSE(TRectF{}.Contains({0, 0}));
}

TEST(FmxSystem, RectanglesIntersectAndMove) {
  const TRectF A{0, 0, 10, 10};
  // The result takes the larger left and top and the smaller right and bottom: max(0,5),
  // max(0,-5), min(10,20) and min(10,5) give {5, 0, 10, 5}.
  EXPECT_EQ(TRectF::Intersect(A, {5, -5, 20, 5}), (TRectF{5, 0, 10, 5}));
  EXPECT_TRUE(A.IntersectsWith({5, -5, 20, 5}));
  // Touching edges share no area.
  EXPECT_FALSE(A.IntersectsWith({10, 0, 20, 10}));
  EXPECT_TRUE(TRectF::Intersect(A, {10, 0, 20, 10}).IsEmpty());
  TRectF Moved = A;
  Moved.Offset(-2, 3);
  EXPECT_EQ(Moved, (TRectF{-2, 3, 8, 13}));
  // Whole-pixel rectangles that do not meet give the empty one at the origin.
  EXPECT_EQ(TRect::Intersect({0, 0, 4, 4}, {2, 1, 9, 9}), (TRect{2, 1, 4, 4}));
  EXPECT_EQ(TRect::Intersect({0, 0, 4, 4}, {5, 5, 9, 9}), TRect{});
}

TEST(FmxSystem, Utf8ConversionsRoundTrip) {
  // The explicit length of 6 keeps the embedded NUL and the characters after it. The text with a
  // character beyond U+FFFF covers a surrogate pair.
  const UnicodeString Texts[] = {u"",
                                 u"plain",
                                 u"caf\u00e9",
                                 u"\u4e2d\u6587",
                                 u"clef \U0001D11E end",
                                 UnicodeString(u"nul\0in", 6)};
  for (const UnicodeString& Text : Texts)
    EXPECT_TRUE(FromUtf8(ToUtf8(Text)) == Text) << ToUtf8(Text);
  EXPECT_EQ(ToUtf8(u"\U0001D11E"), "\xF0\x9D\x84\x9E");
}

TEST(FmxSystem, MalformedTextBecomesReplacementCharacters) {
  struct TCase {
    UnicodeString Utf16;
    std::string Utf8;
  };
  // A lone high surrogate, one at the very end, and a low surrogate placed before a high one each
  // become one replacement. The literals are split so that a hex escape does not swallow the b
  // that follows.
  const TCase Cases[] = {
      {UnicodeString(u"a") + u'\xD800' + u"b", "a\xEF\xBF\xBD"
                                               "b"},
      {UnicodeString(u"end") + u'\xDBFF', "end\xEF\xBF\xBD"},
      {UnicodeString(1, u'\xDC00') + u'\xD800', "\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const TCase& Case : Cases)
    EXPECT_EQ(ToUtf8(Case.Utf16), Case.Utf8);
  // An incomplete sequence at the end and a byte that cannot start a sequence each decode to one
  // U+FFFD, and decoding resumes at the next byte.
  EXPECT_TRUE(FromUtf8("a\xC3") == u"a\uFFFD");
  EXPECT_TRUE(FromUtf8("\xFF"
                       "b") == u"\uFFFD"
                               "b");
}

TEST(FmxSystem, ExceptionsKeepUtf16AndGiveUtf8) {
  try {
    throw EFOpenError(u"Cannot open file \"\u00e9.pdf\"");
  } catch (const EStreamError& E) {
    // Message keeps the UTF-16 text, while what() gives the same text encoded as UTF-8.
    EXPECT_EQ(E.Message(), u"Cannot open file \"\u00e9.pdf\"");
    EXPECT_STREQ(E.what(), "Cannot open file \"\xC3\xA9.pdf\"");
  }
  EXPECT_THROW(throw EReadError(u"x"), std::exception);
}

TEST(FmxSystem, SetsKeepMemberKAsBitK) {
  TShiftState Shift{ssShift, ssCtrl};
  // ssShift is bit 0 and ssCtrl is bit 2, which gives 0b101. The later checks place ssLeft at bit
  // 3 and ssHorizontal at bit 10.
  EXPECT_EQ(Shift.ToInt(), 0b101);
  EXPECT_TRUE(Shift.Contains(ssCtrl));
  EXPECT_FALSE(Shift.Contains(ssAlt));
  Shift << ssHorizontal >> ssShift;
  EXPECT_EQ(Shift.ToInt(), 1 << 10 | 1 << 2);
  TShiftState Mouse{ssLeft, ssCtrl};
  EXPECT_EQ((Shift + Mouse).ToInt(), 1 << 10 | 1 << 3 | 1 << 2);
  EXPECT_EQ((Shift - Mouse), TShiftState{ssHorizontal});
  EXPECT_EQ((Shift * Mouse), TShiftState{ssCtrl});
  EXPECT_EQ(TShiftState::FromInt(0b1000), TShiftState{ssLeft});
  EXPECT_TRUE(TShiftState().Empty());
}

TEST(FmxSystem, EncodeDateCountsDaysFrom30December1899) {
  struct TCase {
    uint16_t Year, Month, Day;
    double Expected;
  };
  // 1 January 1900 is day 2, because 30 and 31 December 1899 are days 0 and 1. The cases reach
  // from year 1 to year 9999.
  const TCase Cases[] = {{1899, 12, 30, 0},    {1900, 1, 1, 2},    {2000, 2, 29, 36585},
                         {1899, 12, 29, -1},   {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
                         {2024, 12, 31, 45657}};
  for (const TCase& Case : Cases) {
    EXPECT_EQ(EncodeDate(Case.Year, Case.Month, Case.Day), Case.Expected);
    uint16_t Year = 0, Month = 0, Day = 0;
    DecodeDate(Case.Expected, Year, Month, Day);
    EXPECT_EQ(Year, Case.Year);
    EXPECT_EQ(Month, Case.Month);
    EXPECT_EQ(Day, Case.Day);
  }
}

TEST(FmxSystem, ImpossibleDatesAndTimesRaiseConvertError) {
  // 2001 is not a leap year, and neither is 1900, a century year not divisible by 400. Each other
  // date breaks the month range, the month's length or the year range of 1 to 9999.
  const uint16_t Dates[][3] = {{2001, 2, 29}, {1900, 2, 29}, {2000, 13, 1}, {2000, 0, 1},
                               {2000, 4, 31}, {2000, 1, 0},  {0, 1, 1},     {10000, 1, 1}};
  for (const auto& Date : Dates)
    EXPECT_THROW(EncodeDate(Date[0], Date[1], Date[2]), EConvertError)
        << Date[0] << "-" << Date[1] << "-" << Date[2];
  const uint16_t Times[][4] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}};
  for (const auto& Time : Times)
    EXPECT_THROW(EncodeTime(Time[0], Time[1], Time[2], Time[3]), EConvertError);
}

TEST(FmxSystem, DatesAndTimesDecodeToWhatWasEncoded) {
  // Steps of 997 days sample the whole range. ASSERT stops at the first mismatch instead of
  // reporting thousands.
  for (int Days = -693593; Days <= 2958465; Days += 997) {
    uint16_t Year = 0, Month = 0, Day = 0;
    // Before 30 December 1899 the time of day is added away from zero.
    DecodeDate(Days < 0 ? Days - 0.5 : Days + 0.5, Year, Month, Day);
    ASSERT_EQ(EncodeDate(Year, Month, Day), Days);
  }
  {
    uint16_t Year = 0, Month = 0, Day = 0, Hour = 0, Min = 0, Sec = 0, MSec = 0;
    // Day -1 with a quarter day counted away from zero decodes to 29 December 1899 at hour 6,
    // which is a quarter of 24.
    DecodeDate(-1.25, Year, Month, Day);
    DecodeTime(-1.25, Hour, Min, Sec, MSec);
    EXPECT_EQ((std::array<uint16_t, 4>{Year, Month, Day, Hour}),
              (std::array<uint16_t, 4>{1899, 12, 29, 6}));
  }
  const uint16_t Times[][4] = {{0, 0, 0, 0}, {12, 0, 0, 0}, {23, 59, 59, 999}, {7, 5, 3, 1}};
  for (const auto& Time : Times) {
    uint16_t Hour = 0, Min = 0, Sec = 0, MSec = 0;
    // Adding a large whole-day part checks that each time field survives rounding when it shares a
    // double with that part.
    DecodeTime(45000 + EncodeTime(Time[0], Time[1], Time[2], Time[3]), Hour, Min, Sec, MSec);
    EXPECT_EQ(Hour, Time[0]);
    EXPECT_EQ(Min, Time[1]);
    EXPECT_EQ(Sec, Time[2]);
    EXPECT_EQ(MSec, Time[3]);
  }
  EXPECT_EQ(EncodeTime(18, 0, 0, 0), 0.75);
}

} // namespace
