/*
 * Builds the wording of form-field messages. Quoted and QuotedExcerpt both go through QuotedPart,
 * which escapes the first End units and adds "..." when it stopped short. Listed joins items with
 * commas, and RefuseValue throws EPdfFormFieldError with the quoted name.
 */
#include "document/forms/FillMessages.hpp"

#include <Velmont/FireMonkey/PDFium/Engine.hpp>

#include <cstddef>

namespace Velmont::FireMonkey::PDFium::Detail {

namespace {

constexpr size_t QuotedLength = 40;

bool IsHighSurrogate(char16_t C) { return C >= 0xD800 && C <= 0xDBFF; }

Fmx::UnicodeString QuotedPart(const Fmx::UnicodeString& Text, size_t End) {
  Fmx::UnicodeString Result = u"\"";
  for (size_t At = 0; At < End; ++At) {
    const char16_t C = Text[At];
    if (C == u'"' || C == u'\\') {
      Result += u'\\';
      Result += C;
    } else if (C == u'\n') {
      Result += u"\\n";
    } else if (C == u'\r') {
      Result += u"\\r";
    } else if (C == u'\t') {
      Result += u"\\t";
    } else if (C < 0x20 || C == 0x7F) {
      constexpr char16_t Digits[] = u"0123456789abcdef";
      Result += u"\\x";
      Result += Digits[C >> 4];
      Result += Digits[C & 0xF];
    } else {
      Result += C;
    }
  }
  // The "..." sits inside the closing quote, so a cut value reads as "abc...".
  if (End < Text.size())
    Result += u"...";
  return Result + u"\"";
}

} // namespace

Fmx::UnicodeString Quoted(const Fmx::UnicodeString& Text) { return QuotedPart(Text, Text.size()); }

Fmx::UnicodeString QuotedExcerpt(const Fmx::UnicodeString& Text) {
  // Cut at 40 units, or at 39 when unit 39 is a high surrogate. A 45-unit text with a pair at
  // units 39 and 40 keeps 39 units and then "...".
  if (Text.size() <= QuotedLength)
    return Quoted(Text);
  // Not between the halves of a surrogate pair.
  return QuotedPart(Text,
                    IsHighSurrogate(Text[QuotedLength - 1]) ? QuotedLength - 1 : QuotedLength);
}

Fmx::UnicodeString Listed(const std::vector<Fmx::UnicodeString>& Items) {
  Fmx::UnicodeString Text;
  for (const Fmx::UnicodeString& Item : Items)
    Text += (Text.empty() ? u"" : u", ") + Item;
  return Text;
}

void RefuseValue(const Fmx::UnicodeString& Name, const Fmx::UnicodeString& Reason) {
  throw EPdfFormFieldError(Name, u"field " + Quoted(Name) + u" " + Reason);
}

} // namespace Velmont::FireMonkey::PDFium::Detail
