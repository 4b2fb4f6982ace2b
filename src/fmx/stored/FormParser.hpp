// Tokens of form text, for the form reader. Errors raise EReadError naming
// the line, since that is all a user can act on.
#pragma once

#include <Fmx/StoredForms.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace Fmx::Detail {

struct TToken {
  enum TType { ttEnd, ttIdent, ttInteger, ttFloat, ttString, ttSymbol };
  TType Type = ttEnd;
  std::string Text; // identifier, symbol or number as written
  int64_t Integer = 0;
  double Float = 0;
  UnicodeString String;
  int Line = 1;
};

// Keeps a reference to Text, which must outlive it.
class TParser {
public:
  explicit TParser(const std::string& Text) : FText(Text) { Next(); }

  const TToken& Token() const { return FToken; }

  [[noreturn]] void Error(const std::string& Message) const;
  [[noreturn]] static void Error(const std::string& Message, int Line);

  bool IsSymbol(char C) const { return FToken.Type == TToken::ttSymbol && FToken.Text[0] == C; }
  bool IsKeyword(const char* Word) const;
  void ExpectSymbol(char C);
  std::string ExpectIdent();

  void Next();

private:
  char Peek(size_t Offset) const {
    return FPos + Offset < FText.size() ? FText[FPos + Offset] : '\0';
  }

  void SkipBlanks();
  void ReadIdent();
  void ReadNumber();
  void ReadString();

  const std::string& FText;
  size_t FPos = 0;
  int FLine = 1;
  TToken FToken;
};

} // namespace Fmx::Detail
