// The PDF date form D:YYYYMMDDHHmmSS followed by a seven-character zone
// (+HH'mm', -HH'mm' or Z00'00').
#include <Velmont/FireMonkey/PDFium/Engine.hpp>

namespace Velmont::FireMonkey::PDFium {

namespace {

// Reads Count digits of Text from Position; false at the first non-digit.
bool ReadNumber(const Fmx::UnicodeString& Text, size_t Position, size_t Count, int32_t& Value) {
  Value = 0;
  for (size_t I = Position; I < Position + Count; ++I) {
    if (!IsDigit(Text[I]))
      return false;
    Value = Value * 10 + ToDigit(Text[I]);
  }
  return true;
}

} // namespace

bool DecodeDate(const Fmx::UnicodeString& DateText, Fmx::TDateTime& DateTime, int32_t& Bias) {
  if (DateText.size() != 23 || DateText[0] != u'D' || DateText[1] != u':')
    return false;

  int32_t Year, Month, Day, Hour, Minute, Second;
  if (!ReadNumber(DateText, 2, 4, Year) || !ReadNumber(DateText, 6, 2, Month) ||
      !ReadNumber(DateText, 8, 2, Day) || !ReadNumber(DateText, 10, 2, Hour) ||
      !ReadNumber(DateText, 12, 2, Minute) || !ReadNumber(DateText, 14, 2, Second))
    return false;

  // The runtime raises for a date or time that does not exist; that is a
  // malformed date here, not an error.
  try {
    DateTime = Fmx::EncodeDate(static_cast<uint16_t>(Year), static_cast<uint16_t>(Month),
                               static_cast<uint16_t>(Day)) +
               Fmx::EncodeTime(static_cast<uint16_t>(Hour), static_cast<uint16_t>(Minute),
                               static_cast<uint16_t>(Second), 0);
  } catch (...) {
    return false;
  }

  const char16_t Zone = DateText[16];
  if (Zone != u'+' && Zone != u'-' && Zone != u'Z')
    return false;

  int32_t OffsetHours, OffsetMinutes;
  if (!ReadNumber(DateText, 17, 2, OffsetHours) || DateText[19] != u'\'' || OffsetHours > 23)
    return false;
  if (!ReadNumber(DateText, 20, 2, OffsetMinutes) || DateText[22] != u'\'' || OffsetMinutes > 59)
    return false;

  Bias = OffsetHours * 60 + OffsetMinutes;
  if (Zone == u'-') {
    Bias = -Bias;
    return true;
  }
  // Z is UTC itself: any offset with it is a contradiction.
  return Zone == u'+' || Bias == 0;
}

} // namespace Velmont::FireMonkey::PDFium
