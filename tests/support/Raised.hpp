// What an action raised, for comparing the unit's exact messages.
#pragma once

#include <Velmont/FireMonkey/PDFium/Engine.hpp>

#include <functional>

namespace TestSupport {

// The message of the EPdfError that Action raises, or "<nothing raised>".
inline Fmx::UnicodeString PdfErrorOf(const std::function<void()>& Action) {
  try {
    Action();
  } catch (const Velmont::FireMonkey::PDFium::EPdfError& Error) {
    return Error.Message();
  }
  return u"<nothing raised>";
}

} // namespace TestSupport
