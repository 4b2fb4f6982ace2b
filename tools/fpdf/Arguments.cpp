/*
 * Turns command-line text into the values the fpdf commands work with: page lists, bounded
 * numbers, colours, lists of flag and render-option names, rotations, sizes, tiles, rectangles,
 * PAGE:INDEX references and numbered output file names. The text parsers cut their input with
 * Split, Trim each part and accept a number only when nothing follows it. Bad input throws
 * std::invalid_argument with a message that gives the expected form, so callers can report it and
 * stop. ExpandPattern and PatternHasNumber only rewrite text and never reject any.
 */
#include "Arguments.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// Each byte is cast to unsigned char, because std::isspace must not be given a negative char.
std::string_view Trim(std::string_view Text) {
  while (!Text.empty() && std::isspace(static_cast<unsigned char>(Text.front())))
    Text.remove_prefix(1);
  while (!Text.empty() && std::isspace(static_cast<unsigned char>(Text.back())))
    Text.remove_suffix(1);
  return Text;
}

// n separators give n+1 parts, and empty parts are kept: "1,,3" gives "1", "", "3", and an empty
// text gives one empty part, which the number parsers then reject.
std::vector<std::string_view> Split(std::string_view Text, char Separator) {
  std::vector<std::string_view> Parts;
  size_t Start = 0;
  for (size_t At = Text.find(Separator); At != std::string_view::npos;
       At = Text.find(Separator, Start)) {
    Parts.push_back(Text.substr(Start, At - Start));
    Start = At + 1;
  }
  Parts.push_back(Text.substr(Start));
  return Parts;
}

// A whole decimal number, nothing more.
bool ToInt(std::string_view Text, int32_t& Value) {
  Text = Trim(Text);
  auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  // An out-of-range value makes from_chars fail, and so does a leading '+'. Trailing text such as
  // "12abc" fails the End test.
  return Error == std::errc() && End == Text.data() + Text.size() && !Text.empty();
}

// A decimal number within a float's range (the engine keeps floats), nothing more.
bool ToCoordinate(std::string_view Text, double& Value) {
  Text = Trim(Text);
  auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  // from_chars also reads "inf" and "nan". Infinity fails the bound, and so does NaN, since any
  // comparison with it is false. So does "1e39", which is above a float's maximum.
  return Error == std::errc() && End == Text.data() + Text.size() && !Text.empty() &&
         std::abs(Value) <= std::numeric_limits<float>::max();
}

// Range is used only to quote the whole argument in the error message.
int32_t PageNumberOf(std::string_view Text, int32_t PageCount, const std::string& Range) {
  int32_t Number = 0;
  if (!ToInt(Text, Number))
    throw std::invalid_argument("incorrect page range '" + Range + "'");
  if (Number < 1 || Number > PageCount)
    throw std::invalid_argument("page " + std::to_string(Number) + " is outside 1-" +
                                std::to_string(PageCount));
  return Number;
}

} // namespace

std::vector<int32_t> ParsePageRange(const std::string& Range, int32_t PageCount) {
  std::vector<int32_t> Pages;
  // A blank range means every page, 1 to PageCount; with no pages that is an empty list.
  if (Trim(Range).empty()) {
    for (int32_t Number = 1; Number <= PageCount; ++Number)
      Pages.push_back(Number);
    return Pages;
  }
  // Pages come out in the order written, without removing repeats: "3,1-2,3" gives 3, 1, 2, 3.
  for (std::string_view Part : Split(Range, ',')) {
    // Only the first dash splits the part, so "1-2-3" fails because "2-3" is not a number; "5-"
    // runs to the last page and "-3" runs from page 1.
    size_t Dash = Part.find('-');
    if (Dash == std::string_view::npos) {
      Pages.push_back(PageNumberOf(Part, PageCount, Range));
      continue;
    }
    // An open end is the first or the last page; a lone dash says nothing.
    std::string_view From = Trim(Part.substr(0, Dash));
    std::string_view To = Trim(Part.substr(Dash + 1));
    if (From.empty() && To.empty())
      throw std::invalid_argument("incorrect page range '" + Range + "'");
    int32_t First = From.empty() ? 1 : PageNumberOf(From, PageCount, Range);
    int32_t Last = To.empty() ? PageCount : PageNumberOf(To, PageCount, Range);
    // A backward range such as "5-3" is rejected rather than reversed.
    if (Last < First)
      throw std::invalid_argument("incorrect page range '" + Range + "'");
    for (int32_t Number = First; Number <= Last; ++Number)
      Pages.push_back(Number);
  }
  return Pages;
}

// Returns Value, so a caller can check a number and use it in one expression.
double CheckRange(double Value, double Min, double Max, const std::string& Option) {
  // Written so that NaN, which compares false, fails too.
  if (!(Value >= Min && Value <= Max)) {
    std::ostringstream Message;
    Message << Option << " must be a number from " << Min << " to " << Max;
    throw std::invalid_argument(Message.str());
  }
  return Value;
}

Fmx::TAlphaColor ParseColor(const std::string& Text) {
  std::string_view Hex = Trim(Text);
  bool Valid = !Hex.empty() && Hex.front() == '#' && (Hex.size() == 7 || Hex.size() == 9) &&
               std::all_of(Hex.begin() + 1, Hex.end(),
                           [](char C) { return std::isxdigit(static_cast<unsigned char>(C)); });
  if (!Valid)
    throw std::invalid_argument("incorrect colour '" + Text + "', expected #AARRGGBB or #RRGGBB");
  uint32_t Value = 0;
  // The result needs no check: the text holds only hex digits, at most eight of them, and these
  // fit in 32 bits.
  std::from_chars(Hex.data() + 1, Hex.data() + Hex.size(), Value, 16);
  // Six digits get an opaque alpha: "#FF8000" becomes 0xFFFF8000.
  return Hex.size() == 7 ? 0xFF000000u | Value : Value;
}

// Works one byte at a time; the unsigned char parameter keeps bytes above 127 valid for
// std::tolower.
std::string Lower(std::string Text) {
  std::transform(Text.begin(), Text.end(), Text.begin(),
                 [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
  return Text;
}

// Returns positions in Known, in the order written, repeats included. Names are trimmed and
// lowercased first, so only lowercase entries of Known can ever match. An empty part, as in
// "a,,b", is reported as an unknown name.
std::vector<size_t> ParseNameList(const std::string& Text, const std::vector<std::string>& Known,
                                  const std::string& Kind) {
  std::vector<size_t> Found;
  if (Trim(Text).empty())
    return Found;
  for (std::string_view Part : Split(Text, ',')) {
    std::string Name = Lower(std::string(Trim(Part)));
    auto At = std::find(Known.begin(), Known.end(), Name);
    if (At == Known.end()) {
      std::string List;
      for (const std::string& Entry : Known)
        List += (List.empty() ? "" : ", ") + Entry;
      throw std::invalid_argument("unknown " + Kind + " '" + Name + "' (known: " + List + ")");
    }
    Found.push_back(static_cast<size_t>(At - Known.begin()));
  }
  return Found;
}

// The indices ParseNameList returns point back into the same table, which turns each name into its
// option.
TRenderOptions ParseRenderOptions(const std::string& Text) {
  static const std::pair<const char*, TRenderOption> Options[] = {
      {"annotations", reAnnotations},     {"lcd", reLcd},
      {"no-native-text", reNoNativeText}, {"grayscale", reGrayscale},
      {"debug-info", reDebugInfo},        {"no-catch-exception", reNoCatchException},
      {"limit-cache", reLimitCache},      {"halftone", reHalftone},
      {"printing", rePrinting},           {"reverse-byte-order", reReverseByteOrder},
      {"no-smooth-text", reNoSmoothText}, {"no-smooth-image", reNoSmoothImage},
      {"no-smooth-path", reNoSmoothPath},
  };
  std::vector<std::string> Names;
  for (const auto& Entry : Options)
    Names.emplace_back(Entry.first);
  TRenderOptions Result;
  for (size_t Index : ParseNameList(Text, Names, "render option"))
    Result << Options[Index].second;
  return Result;
}

// Only these four values are accepted; -90 or 360 is rejected, not normalized.
TRotation ParseRotation(int Degrees) {
  switch (Degrees) {
  case 0:
    return ro0;
  case 90:
    return ro90;
  case 180:
    return ro180;
  case 270:
    return ro270;
  default:
    throw std::invalid_argument("incorrect rotation " + std::to_string(Degrees) +
                                ", expected 0, 90, 180 or 270");
  }
}

Size ParseSize(const std::string& Text) {
  std::vector<std::string_view> Parts = Split(Text, 'x');
  Size Result;
  // An empty side is accepted, so "800x" or "x600" can leave one dimension open; any side given
  // must be at least 1, and the text must have exactly one 'x'.
  auto Side = [](std::string_view Part, int32_t& Value) {
    return Trim(Part).empty() || (ToInt(Part, Value) && Value >= 1);
  };
  if (Parts.size() != 2 || !Side(Parts[0], Result.Width) || !Side(Parts[1], Result.Height) ||
      (Result.Width == 0 && Result.Height == 0))
    throw std::invalid_argument("incorrect size '" + Text +
                                "', expected WIDTHxHEIGHT, WIDTHx or xHEIGHT in pixels");
  return Result;
}

// X and Y may be zero or negative; only the width and height must be at least 1.
Tile ParseTile(const std::string& Text) {
  std::vector<std::string_view> Parts = Split(Text, ',');
  Tile Result;
  if (Parts.size() != 4 || !ToInt(Parts[0], Result.X) || !ToInt(Parts[1], Result.Y) ||
      !ToInt(Parts[2], Result.Width) || !ToInt(Parts[3], Result.Height) || Result.Width < 1 ||
      Result.Height < 1)
    throw std::invalid_argument("incorrect tile '" + Text + "', expected X,Y,WIDTH,HEIGHT");
  return Result;
}

TPdfRectangle ParseRectangle(const std::string& Text) {
  std::vector<std::string_view> Parts = Split(Text, ',');
  TPdfRectangle Result;
  if (Parts.size() != 4 || !ToCoordinate(Parts[0], Result.Left) ||
      !ToCoordinate(Parts[1], Result.Top) || !ToCoordinate(Parts[2], Result.Right) ||
      !ToCoordinate(Parts[3], Result.Bottom))
    throw std::invalid_argument("incorrect rectangle '" + Text +
                                "', expected LEFT,TOP,RIGHT,BOTTOM in points");
  // y runs upwards, so "10,100,200,80" is accepted and "10,80,200,100" is not; equal edges, a
  // rectangle with no area, fail too.
  if (Result.Left >= Result.Right || Result.Bottom >= Result.Top)
    throw std::invalid_argument("incorrect rectangle '" + Text +
                                "': left must be less than right, and top greater than bottom "
                                "(y runs up from the bottom of the page)");
  return Result;
}

// "3:0" means page 3, index 0. Whether the page and annotation exist is checked later, against the
// opened document.
AnnotationReference ParseAnnotationReference(const std::string& Text) {
  std::vector<std::string_view> Parts = Split(Text, ':');
  AnnotationReference Result;
  if (Parts.size() != 2 || !ToInt(Parts[0], Result.Page) || !ToInt(Parts[1], Result.Index) ||
      Result.Page < 1 || Result.Index < 0)
    throw std::invalid_argument("incorrect annotation '" + Text +
                                "', expected PAGE:INDEX (page from 1, index from 0)");
  return Result;
}

namespace {

// The length of a %d or %0Nd at Pattern[At], with its width; 0 when none.
size_t NumberFieldAt(const std::string& Pattern, size_t At, int& Width) {
  size_t End = At + 1;
  Width = 0;
  // Reads at most three width digits: "%05d" gives width 5 and length 4. With "%0123d" the fourth
  // digit stops the scan, no 'd' follows, and the text is not a field.
  while (End < Pattern.size() && std::isdigit(static_cast<unsigned char>(Pattern[End])) &&
         End - At <= 3)
    Width = Width * 10 + (Pattern[End++] - '0');
  return End < Pattern.size() && Pattern[End] == 'd' ? End + 1 - At : 0;
}

} // namespace

// "page-%03d.png" with page 7 gives "page-007.png". "%5d" pads with zeros too, a wider number is
// never cut ("%02d" with 123 gives "123"), and "%%d" gives a literal "%d".
std::string ExpandPattern(const std::string& Pattern, int32_t PageNumber) {
  std::string Result;
  for (size_t At = 0; At < Pattern.size(); ++At) {
    int Width = 0;
    size_t Field = Pattern[At] == '%' ? NumberFieldAt(Pattern, At, Width) : 0;
    if (Field) {
      std::string Digits = std::to_string(PageNumber);
      if (static_cast<int>(Digits.size()) < Width)
        Digits.insert(0, static_cast<size_t>(Width) - Digits.size(), '0');
      Result += Digits;
      // Skips the rest of the field; the loop's ++At then moves past its 'd'.
      At += Field - 1;
    } else if (Pattern.compare(At, 2, "%%") == 0) {
      Result += '%';
      ++At;
    } else {
      Result += Pattern[At];
    }
  }
  return Result;
}

bool PatternHasNumber(const std::string& Pattern) {
  // The two expansions differ exactly when the pattern has a number field, so "out.png" and
  // "100%%.png" give false and "out-%d.png" gives true.
  return ExpandPattern(Pattern, 1) != ExpandPattern(Pattern, 2);
}

} // namespace Fpdf
