/*
 * Converts between UTF-16 and UTF-8, replacing bad input with U+FFFD. Also intersects rectangles
 * and encodes dates as whole days from 1899-12-30, with the time as a fraction of a day.
 */
#include <Fmx/System.hpp>

#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Fmx {

std::string ToUtf8(const UnicodeString& Text) {
  std::u16string Valid;
  Valid.reserve(Text.size());
  // Pair up surrogates by hand: utfcpp rejects a lone one, and text from a
  // document may hold one.
  for (size_t I = 0; I < Text.size(); ++I) {
    char16_t Unit = Text[I];
    // A high surrogate directly followed by a low one is kept as a pair.
    if (Unit >= 0xD800 && Unit <= 0xDBFF && I + 1 < Text.size() && Text[I + 1] >= 0xDC00 &&
        Text[I + 1] <= 0xDFFF) {
      Valid += Unit;
      Valid += Text[++I];
    } else if (Unit >= 0xD800 && Unit <= 0xDFFF) {
      Valid += u'\uFFFD';
    } else {
      Valid += Unit;
    }
  }
  std::string Result;
  Result.reserve(Valid.size());
  // Unchecked conversion is enough because every surrogate left in Valid is correctly paired.
  utf8::unchecked::utf16to8(Valid.begin(), Valid.end(), std::back_inserter(Result));
  return Result;
}

UnicodeString IntToStr(int64_t Value) { return FromUtf8(std::to_string(Value)); }

TRect TRect::Intersect(const TRect& A, const TRect& B) {
  const TRect Result{std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
                     std::min(A.Bottom, B.Bottom)};
  // Rectangles that do not overlap give an all-zero rectangle. The TRectF version below returns
  // the raw edges instead, which can leave Right below Left.
  return Result.IsEmpty() ? TRect{} : Result;
}

TRectF TRectF::Intersect(const TRectF& A, const TRectF& B) {
  return {std::max(A.Left, B.Left), std::max(A.Top, B.Top), std::min(A.Right, B.Right),
          std::min(A.Bottom, B.Bottom)};
}

UnicodeString FromUtf8(const std::string& Text) {
  std::string Valid;
  Valid.reserve(Text.size());
  // Invalid bytes are replaced first, so the unchecked decoding below only sees valid UTF-8.
  utf8::replace_invalid(Text.begin(), Text.end(), std::back_inserter(Valid), 0xFFFD);
  UnicodeString Result;
  Result.reserve(Valid.size());
  utf8::unchecked::utf8to16(Valid.begin(), Valid.end(), std::back_inserter(Result));
  return Result;
}

Exception::Exception(UnicodeString Message)
    : FMessage(std::move(Message)), FUtf8(ToUtf8(FMessage)) {}

namespace {

// Example: 1900 is not a leap year, and 2000 is one.
bool IsLeapYear(int Year) { return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0); }

int DaysInMonth(int Year, int Month) {
  static constexpr int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Month must be 1 to 12, and EncodeDate checks this before calling.
  return Month == 2 && IsLeapYear(Year) ? 29 : Days[Month - 1];
}

// Days from 1 January of year 1 to the given date (proleptic Gregorian).
int64_t DayNumber(int Year, int Month, int Day) {
  int64_t Y = Year - 1;
  // Counts the days and leap days of all whole years before Year. Example: for year 2, Y is 1,
  // giving 365.
  int64_t Days = Y * 365 + Y / 4 - Y / 100 + Y / 400;
  for (int M = 1; M < Month; ++M)
    Days += DaysInMonth(Year, M);
  return Days + Day - 1;
}

// 1899-12-30 therefore encodes as 0 and 1899-12-31 as 1.
const int64_t DeltaDate = DayNumber(1899, 12, 30);

constexpr double MSecsPerDay = 24.0 * 60 * 60 * 1000;

} // namespace

TDateTime EncodeDate(uint16_t Year, uint16_t Month, uint16_t Day) {
  if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 ||
      Day > DaysInMonth(Year, Month))
    throw EConvertError(u"Invalid argument to date encode");
  // Example: 1900-01-01 is two days after the base date, so it encodes as 2.0.
  return static_cast<double>(DayNumber(Year, Month, Day) - DeltaDate);
}

TDateTime EncodeTime(uint16_t Hour, uint16_t Min, uint16_t Sec, uint16_t MSec) {
  if (Hour > 23 || Min > 59 || Sec > 59 || MSec > 999)
    throw EConvertError(u"Invalid argument to time encode");
  // Example: 12:00:00.000 gives 43200000 / 86400000 = 0.5.
  return (((Hour * 60.0 + Min) * 60.0 + Sec) * 1000.0 + MSec) / MSecsPerDay;
}

void DecodeDate(TDateTime Value, uint16_t& Year, uint16_t& Month, uint16_t& Day) {
  // The whole days count towards zero; before 1899-12-30 the fraction is
  // still the time of day, not an offset backwards.
  int64_t Days = static_cast<int64_t>(std::trunc(Value)) + DeltaDate;
  // No year has more than 366 days, so this guess never overshoots, and the loop only steps up.
  // Example: -1.5 truncates to -1, which decodes as 1899-12-29.
  int Y = static_cast<int>(Days / 366) + 1;
  while (DayNumber(Y + 1, 1, 1) <= Days)
    ++Y;
  Days -= DayNumber(Y, 1, 1);
  int M = 1;
  // Days is 0-based within the year here, so Day is Days + 1.
  while (Days >= DaysInMonth(Y, M))
    Days -= DaysInMonth(Y, M++);
  Year = static_cast<uint16_t>(Y);
  Month = static_cast<uint16_t>(M);
  Day = static_cast<uint16_t>(Days + 1);
}

void DecodeTime(TDateTime Value, uint16_t& Hour, uint16_t& Min, uint16_t& Sec, uint16_t& MSec) {
  // The absolute fraction makes a negative value still give a time of day.
  auto MSecs =
      static_cast<int64_t>(std::llround(std::fabs(Value - std::trunc(Value)) * MSecsPerDay));
  // Rounding can reach a whole day, such as 23:59:59.9996 becoming 86400000 ms; this wraps it to
  // 0:00:00.000.
  MSecs %= static_cast<int64_t>(MSecsPerDay);
  MSec = static_cast<uint16_t>(MSecs % 1000);
  Sec = static_cast<uint16_t>(MSecs / 1000 % 60);
  Min = static_cast<uint16_t>(MSecs / 60000 % 60);
  Hour = static_cast<uint16_t>(MSecs / 3600000);
}

} // namespace Fmx
