#include "engine/Checks.hpp"

#include <Velmont/FireMonkey/PDFium/Engine.hpp>

#include <string>

namespace Velmont::FireMonkey::PDFium::Detail {

void RaiseError(const Fmx::UnicodeString& Message) {
  Check(false, Message);
  __builtin_unreachable();
}

void RaiseCannotOpenPage(int32_t PageNumber) {
  RaiseError(u"Cannot open page " + IntToStr(PageNumber));
}

Fmx::UnicodeString IntToStr(int64_t Value) {
  std::string Digits = std::to_string(Value);
  return Fmx::UnicodeString(Digits.begin(), Digits.end());
}

} // namespace Velmont::FireMonkey::PDFium::Detail
