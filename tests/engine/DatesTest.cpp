#include <Velmont/FireMonkey/PDFium/Engine.hpp>

#include <gtest/gtest.h>

#include <string>

using namespace Velmont::FireMonkey::PDFium;

namespace {

// 24 December 2023 15:30:00 as days since 30 December 1899.
constexpr double ChristmasEve = 45284 + 15.5 / 24;

TEST(Dates, DecodesEachZoneForm) {
  const struct {
    const char16_t* Text;
    double DateTime;
    int32_t Bias;
  } Cases[] = {
      {u"D:20231224153000+01'30'", ChristmasEve, 90},
      // The local time stays as written; only Bias carries the zone.
      {u"D:20231224153000-05'00'", ChristmasEve, -300},
      {u"D:20231224153000Z00'00'", ChristmasEve, 0},
      {u"D:20231224153000+00'00'", ChristmasEve, 0},
      {u"D:20231224153000-23'59'", ChristmasEve, -1439},
      {u"D:20240229000000+00'00'", 45351, 0},
      {u"D:19991231235959+00'00'", 36525 + 86399.0 / 86400, 0},
  };
  for (const auto& Case : Cases) {
    Fmx::TDateTime DateTime = -1;
    int32_t Bias = 12345;
    EXPECT_TRUE(DecodeDate(Case.Text, DateTime, Bias)) << Fmx::ToUtf8(Case.Text);
    EXPECT_DOUBLE_EQ(DateTime, Case.DateTime) << Fmx::ToUtf8(Case.Text);
    EXPECT_EQ(Bias, Case.Bias) << Fmx::ToUtf8(Case.Text);
  }
}

TEST(Dates, RejectsMalformedAndImpossibleDates) {
  const char16_t* Cases[] = {
      u"",
      u"D:20231224153000Z",        // the short form without a zone offset
      u"D:20231224153000+01'30",   // no closing apostrophe
      u"D:20231224153000+01'30''", // one character too many
      u"d:20231224153000+01'30'",  // lower-case d
      u"D;20231224153000+01'30'",
      u"D:2023122415300A+01'30'", // a letter among the digits
      u"D: 0231224153000+01'30'",
      u"D:20231224153000Z01'00'", // Z with an offset
      u"D:20231224153000Z00'01'",
      u"D:20231224153000X01'30'", // not a zone sign
      u"D:20231224153000+24'00'", // offset hours 24
      u"D:20231224153000+01'60'", // offset minutes 60
      u"D:20231224153000+01:30'", // wrong separators
      u"D:20231224153000+01'30:",
      u"D:20231324153000+01'30'", // month 13
      u"D:20230024153000+01'30'", // month 0
      u"D:20230230153000+01'30'", // 30 February
      u"D:20230229153000+01'30'", // 29 February outside a leap year
      u"D:20230431153000+01'30'", // 31 April
      u"D:00001224153000+01'30'", // year 0
      u"D:20231224243000+01'30'", // hour 24
      u"D:20231224156000+01'30'", // minute 60
      u"D:20231224153060+01'30'", // second 60
  };
  for (const char16_t* Text : Cases) {
    Fmx::TDateTime DateTime = 0;
    int32_t Bias = 0;
    bool Result = true;
    EXPECT_NO_THROW(Result = DecodeDate(Text, DateTime, Bias)) << Fmx::ToUtf8(Text);
    EXPECT_FALSE(Result) << Fmx::ToUtf8(Text);
  }
}

TEST(Dates, ImpossibleDateLeavesDateTimeUnwritten) {
  // A valid day with an impossible time must not write the day alone.
  for (const char16_t* Text : {u"D:20231324153000+01'30'", u"D:20231224243000+01'30'"}) {
    Fmx::TDateTime DateTime = -7;
    int32_t Bias = 0;
    EXPECT_FALSE(DecodeDate(Text, DateTime, Bias));
    EXPECT_EQ(DateTime, -7) << Fmx::ToUtf8(Text);
  }
}

} // namespace
