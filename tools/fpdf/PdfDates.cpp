/*
 * Turns a PDF date text into ISO 8601 text. IsoDate drops "D:", takes the leading digits and pads
 * the missing fields with their defaults, and CompleteZone rewrites the zone part. The complete
 * text then goes to the engine's DecodeDate, whose refusal gives nothing. The decoded fields and
 * the zone's offset are then printed.
 */
#include "PdfDates.hpp"

#include <Velmont.FireMonkey.PDFium.hpp>

#include <cctype>
#include <cstdio>
#include <string_view>

namespace Fpdf {

namespace {

bool AllDigits(std::string_view Text) {
  for (char C : Text)
    if (!std::isdigit(static_cast<unsigned char>(C)))
      return false;
  return true;
}

// The zone part ("Z", "+01", "+01'00", "-05'30'") in the one form the
// decoder reads; nothing when it is none of these.
std::optional<std::string> CompleteZone(std::string_view Zone) {
  // Every form of UTC becomes the one complete form.
  if (Zone == "Z" || Zone == "Z00'00'" || Zone == "Z00'00")
    return std::string("Z00'00'");
  // A sign and two hour digits are required, so "+1" or "01" gives nothing.
  if (Zone.size() < 3 || (Zone[0] != '+' && Zone[0] != '-') || !AllDigits(Zone.substr(1, 2)))
    return std::nullopt;
  std::string Hours(Zone.substr(1, 2));
  std::string_view Rest = Zone.substr(3);
  // The apostrophe after the hours is optional: "+0530" and "+05'30" both read on as minutes "30".
  if (!Rest.empty() && Rest.front() == '\'')
    Rest.remove_prefix(1);
  std::string Minutes = "00";
  if (!Rest.empty()) {
    if (Rest.size() < 2 || !AllDigits(Rest.substr(0, 2)))
      return std::nullopt;
    Minutes = std::string(Rest.substr(0, 2));
    Rest.remove_prefix(2);
  }
  // Only one closing apostrophe may follow the minutes, so "+01'00'x" gives nothing; "-0530" comes
  // out as "-05'30'".
  if (!Rest.empty() && Rest != "'")
    return std::nullopt;
  return std::string(1, Zone[0]) + Hours + "'" + Minutes + "'";
}

} // namespace

std::optional<std::string> IsoDate(const std::string& PdfDate) {
  std::string_view Text = PdfDate;
  if (Text.substr(0, 2) == "D:")
    Text.remove_prefix(2);
  size_t DigitCount = 0;
  while (DigitCount < Text.size() && DigitCount < 14 &&
         std::isdigit(static_cast<unsigned char>(Text[DigitCount])))
    ++DigitCount;
  // The digits are taken in pairs after the four-digit year, and at most 14 (YYYYMMDDHHmmSS) are
  // read. With 6 digits, "D:202401" takes "01000000" from the padding and becomes
  // "D:20240101000000".
  if (DigitCount < 4 || DigitCount % 2 != 0)
    return std::nullopt;

  // Month and day default to 01, the time fields to 00.
  std::string Full = "D:" + std::string(Text.substr(0, DigitCount)) +
                     std::string("0101000000").substr(DigitCount - 4);
  std::string_view Zone = Text.substr(DigitCount);
  bool HasZone = !Zone.empty();
  // Without a zone the decoder still gets UTC text, but HasZone keeps any offset out of the
  // result.
  std::optional<std::string> CompletedZone = HasZone ? CompleteZone(Zone) : "Z00'00'";
  if (!CompletedZone)
    return std::nullopt;
  Full += *CompletedZone;

  Fmx::TDateTime DateTime = 0;
  int32_t Bias = 0;
  if (!Velmont::FireMonkey::PDFium::DecodeDate(Fmx::FromUtf8(Full), DateTime, Bias))
    return std::nullopt;

  uint16_t Year, Month, Day, Hour, Minute, Second, Millisecond;
  Fmx::DecodeDate(DateTime, Year, Month, Day);
  Fmx::DecodeTime(DateTime, Hour, Minute, Second, Millisecond);
  char Iso[40];
  int Length = std::snprintf(Iso, sizeof Iso, "%04u-%02u-%02uT%02u:%02u:%02u", Year, Month, Day,
                             Hour, Minute, Second);
  // The sign comes from the zone text and the size from Bias in minutes, so Bias's own sign does
  // not matter: 330 prints as "05:30".
  if (HasZone) {
    const char Sign = (*CompletedZone)[0];
    const int32_t Offset = Bias < 0 ? -Bias : Bias;
    if (Sign == 'Z')
      std::snprintf(Iso + Length, sizeof Iso - static_cast<size_t>(Length), "Z");
    else
      std::snprintf(Iso + Length, sizeof Iso - static_cast<size_t>(Length), "%c%02d:%02d", Sign,
                    Offset / 60, Offset % 60);
  }
  return std::string(Iso);
}

} // namespace Fpdf
