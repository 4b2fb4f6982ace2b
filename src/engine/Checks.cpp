/*
 * Raises the unit's errors through Check with a false condition, and builds the message for a page
 * that could not open.
 */
#include "engine/Checks.hpp"

#include <Velmont/FireMonkey/PDFium/Engine.hpp>

namespace Velmont::FireMonkey::PDFium::Detail {

void RaiseError(const Fmx::UnicodeString& Message) {
  Check(false, Message);
  __builtin_unreachable();
}

void RaiseCannotOpenPage(int32_t PageNumber) {
  RaiseError(u"Cannot open page " + Fmx::IntToStr(PageNumber));
}

} // namespace Velmont::FireMonkey::PDFium::Detail
