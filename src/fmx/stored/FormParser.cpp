/*
 * Splits form text into tokens, one at a time. Next skips blanks and counts lines, then looks at
 * the first character to read an identifier, a number, a string or a one-character symbol into
 * FToken. Callers read Token and move on with Next or with the Expect helpers, which check the
 * current token first. Any malformed input raises EReadError with the line of the token.
 */
#include "fmx/stored/FormParser.hpp"

#include "fmx/stored/FormText.hpp"

#include <charconv>

namespace Fmx::Detail {

namespace {

bool IsDigit(char C) { return C >= '0' && C <= '9'; }
// Lower folds only ASCII, so hex digits are accepted in both cases.
bool IsHexDigit(char C) { return IsDigit(C) || (Lower(C) >= 'a' && Lower(C) <= 'f'); }
bool IsIdentChar(char C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_' || IsDigit(C);
}

} // namespace

void TParser::Error(const std::string& Message) const { Error(Message, FToken.Line); }

void TParser::Error(const std::string& Message, int Line) {
  throw EReadError(FromUtf8(Message + " on line " + std::to_string(Line)));
}

bool TParser::IsKeyword(const char* Word) const {
  return FToken.Type == TToken::ttIdent && SameText(FToken.Text, Word);
}

void TParser::ExpectSymbol(char C) {
  if (!IsSymbol(C))
    Error(std::string("'") + C + "' expected");
  Next();
}

std::string TParser::ExpectIdent() {
  if (FToken.Type != TToken::ttIdent)
    Error("Identifier expected");
  std::string Ident = FToken.Text;
  Next();
  return Ident;
}

void TParser::Next() {
  SkipBlanks();
  // Resetting clears the value fields left by the previous token, so at the end of the text the
  // token is ttEnd with empty text and the last line number.
  FToken = TToken();
  FToken.Line = FLine;
  if (FPos >= FText.size())
    return;
  char C = FText[FPos];
  // A digit cannot start an identifier, so "1abc" reads as the number 1 followed by the identifier
  // abc.
  if (IsIdentChar(C) && !IsDigit(C))
    ReadIdent();
  else if (IsDigit(C) || (C == '-' && IsDigit(Peek(1))) || C == '$')
    ReadNumber();
  else if (C == '\'' || C == '#')
    ReadString();
  else {
    FToken.Type = TToken::ttSymbol;
    FToken.Text = std::string(1, C);
    ++FPos;
  }
}

void TParser::SkipBlanks() {
  while (FPos < FText.size() && (FText[FPos] == ' ' || FText[FPos] == '\t' || FText[FPos] == '\r' ||
                                 FText[FPos] == '\n')) {
    if (FText[FPos] == '\n')
      ++FLine;
    ++FPos;
  }
}

// Qualified names (Owner.Name) are one identifier.
void TParser::ReadIdent() {
  size_t Start = FPos;
  // A dot stays inside the identifier only when a letter or underscore follows, so "Form1.Button1"
  // is one token, while in "Item.5" the identifier stops before the dot.
  while (IsIdentChar(Peek(0)) || (Peek(0) == '.' && IsIdentChar(Peek(1)) && !IsDigit(Peek(1))))
    ++FPos;
  FToken.Type = TToken::ttIdent;
  FToken.Text = FText.substr(Start, FPos - Start);
}

void TParser::ReadNumber() {
  size_t Start = FPos;
  if (Peek(0) == '$') {
    ++FPos;
    while (IsHexDigit(Peek(0)))
      ++FPos;
    uint64_t Value = 0;
    auto Result = std::from_chars(FText.data() + Start + 1, FText.data() + FPos, Value, 16);
    // A bare '$' reads no digits and fails the position check. More than 64 bits of hex digits
    // fail with result_out_of_range.
    if (Result.ec != std::errc() || FPos == Start + 1)
      Error("Invalid hexadecimal number");
    FToken.Type = TToken::ttInteger;
    // The full 64-bit pattern is kept, so $FFFFFFFFFFFFFFFF reads as -1.
    FToken.Integer = static_cast<int64_t>(Value);
    FToken.Text = FText.substr(Start, FPos - Start);
    return;
  }
  if (Peek(0) == '-')
    ++FPos;
  bool IsFloat = false;
  while (IsDigit(Peek(0)))
    ++FPos;
  // A dot counts only when a digit follows it, so "5." leaves the dot as a separate symbol.
  if (Peek(0) == '.' && IsDigit(Peek(1))) {
    IsFloat = true;
    ++FPos;
    while (IsDigit(Peek(0)))
      ++FPos;
  }
  // The exponent is taken only when a digit follows the 'e' or its sign; "2e" reads as 2 and then
  // the identifier e. The += 2 steps over the 'e' and then either the sign or the first digit.
  if (Lower(Peek(0)) == 'e' &&
      (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
    IsFloat = true;
    FPos += 2;
    while (IsDigit(Peek(0)))
      ++FPos;
  }
  FToken.Text = FText.substr(Start, FPos - Start);
  const char* First = FText.data() + Start;
  const char* Last = FText.data() + FPos;
  std::from_chars_result Result{};
  if (IsFloat) {
    FToken.Type = TToken::ttFloat;
    Result = std::from_chars(First, Last, FToken.Float);
  } else {
    FToken.Type = TToken::ttInteger;
    Result = std::from_chars(First, Last, FToken.Integer);
  }
  // An integer beyond int64_t or a float beyond the double range gives result_out_of_range and is
  // reported with its text.
  if (Result.ec != std::errc() || Result.ptr != Last)
    Error("Number out of range: " + FToken.Text);
}

// 'quoted' pieces and #N code units, side by side: 'a'#13#10'b'.
void TParser::ReadString() {
  FToken.Type = TToken::ttString;
  for (;;) {
    if (Peek(0) == '\'') {
      ++FPos;
      std::string Piece;
      for (;;) {
        // A quoted piece cannot run past the end of its line.
        if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r')
          Error("Unterminated string");
        if (FText[FPos] == '\'') {
          // A doubled quote stands for one quote: skip the first and copy the second. A single
          // quote ends the piece.
          if (Peek(1) != '\'')
            break;
          ++FPos;
        }
        Piece += FText[FPos++];
      }
      ++FPos;
      // Each quoted piece is converted from UTF-8 on its own.
      FToken.String += FromUtf8(Piece);
    } else if (Peek(0) == '#') {
      ++FPos;
      size_t Start = FPos;
      int Base = 10;
      // "#$41" gives the code in hex, and "#65" gives the same code in decimal.
      if (Peek(0) == '$') {
        Base = 16;
        Start = ++FPos;
      }
      while (Base == 16 ? IsHexDigit(Peek(0)) : IsDigit(Peek(0)))
        ++FPos;
      uint32_t Code = 0;
      auto Result = std::from_chars(FText.data() + Start, FText.data() + FPos, Code, Base);
      // Rejects an empty code, an overflow of uint32_t and anything above U+10FFFF.
      if (Result.ec != std::errc() || FPos == Start || Code > 0x10FFFF)
        Error("Invalid character code");
      // Becomes a surrogate pair. For example, #128512 is 0x1F600; minus 0x10000 that is 0xF600,
      // which gives 0xD800+0x3D = 0xD83D and 0xDC00+0x200 = 0xDE00.
      if (Code > 0xFFFF) {
        Code -= 0x10000;
        FToken.String += static_cast<char16_t>(0xD800 + (Code >> 10));
        FToken.String += static_cast<char16_t>(0xDC00 + (Code & 0x3FF));
      } else {
        // Codes inside the surrogate range pass through as single units, so the lone surrogates
        // that QuoteString writes as #N read back exactly.
        FToken.String += static_cast<char16_t>(Code);
      }
    } else {
      // Blanks are not skipped between pieces, so any character other than a quote or '#' ends the
      // string token.
      return;
    }
  }
}

} // namespace Fmx::Detail
