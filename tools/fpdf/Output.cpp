/*
 * Helpers that shape what the listing commands print, in JSON and in plain text. Both rectangle
 * forms round through Points, so the text and JSON listings show the same numbers. The string
 * helpers keep an item on one line and mark where quoted or cut text ends.
 */
#include "Output.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

void AddJsonFlag(CLI::App& Command, bool& AsJson) {
  Command.add_flag("--json", AsJson, "Write JSON instead of text (shape: see README)");
}

void WriteJson(std::ostream& Out, const Json& Document) {
  Out << Document.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

std::string Utf8(const Fmx::UnicodeString& Text) { return Fmx::ToUtf8(Text); }

// Adding zero turns a rounded -0 into 0.
double Points(double Value) { return std::round(Value * 1000) / 1000 + 0.0; }

Json RectangleJson(const TPdfRectangle& Rectangle) {
  return Json{{"left", Points(Rectangle.Left)},
              {"top", Points(Rectangle.Top)},
              {"right", Points(Rectangle.Right)},
              {"bottom", Points(Rectangle.Bottom)}};
}

// The numbers are already rounded, but the stream's default six significant digits still apply:
// 612.3456 prints as 612.346, and 12345.678 as 12345.7.
std::string FormatRectangle(const TPdfRectangle& Rectangle) {
  std::ostringstream Text;
  Text << '[' << Points(Rectangle.Left) << ", " << Points(Rectangle.Top) << ", "
       << Points(Rectangle.Right) << ", " << Points(Rectangle.Bottom) << ']';
  return Text.str();
}

std::string FormatColor(Fmx::TAlphaColor Color) {
  // Ten bytes hold '#', eight hex digits and the terminator; 0xFF0000FF gives "#FF0000FF".
  char Text[10];
  std::snprintf(Text, sizeof Text, "#%08X", static_cast<unsigned>(Color));
  return Text;
}

std::string OneLine(std::string Text) {
  // Only bytes below 0x20 are replaced. DEL and bytes of 0x80 and up are kept, so multi-byte UTF-8
  // characters survive.
  std::replace_if(
      Text.begin(), Text.end(), [](char C) { return static_cast<unsigned char>(C) < ' '; }, ' ');
  return Text;
}

std::string Excerpt(const std::string& Text, size_t Max) {
  if (Text.size() <= Max)
    return Text;
  // The result may be up to three bytes longer than Max because of the dots. For "abcdé!" with Max
  // 5, byte 5 is é's continuation byte, so End backs up to 4 and the result is "abcd...".
  size_t End = Max;
  // Not inside a UTF-8 sequence: continuation bytes are 10xxxxxx.
  while (End > 0 && (static_cast<unsigned char>(Text[End]) & 0xC0) == 0x80)
    --End;
  return Text.substr(0, End) + "...";
}

std::string Quote(const std::string& Text) {
  std::string Result = "\"";
  for (char C : Text) {
    switch (C) {
    case '"':
      Result += "\\\"";
      break;
    case '\\':
      Result += "\\\\";
      break;
    case '\n':
      Result += "\\n";
      break;
    case '\r':
      Result += "\\r";
      break;
    case '\t':
      Result += "\\t";
      break;
    default:
      // The cast matters where char is signed: byte 0xC3 would be negative and would wrongly count
      // as a control character.
      if (static_cast<unsigned char>(C) < 0x20 || C == 0x7F) {
        char Escape[5];
        std::snprintf(Escape, sizeof Escape, "\\x%02X", static_cast<unsigned char>(C));
        Result += Escape;
      } else {
        Result += C;
      }
    }
  }
  return Result + '"';
}

} // namespace Fpdf
