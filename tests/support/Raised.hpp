// What an action raised, for comparing the unit's exact messages.
#pragma once

#include <Velmont/FireMonkey/PDFium/Engine.hpp>

#include <exception>
#include <filesystem>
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

// Whether Kept holds an exception of type Error.
template <typename Error> bool Holds(const std::exception_ptr& Kept) {
  try {
    std::rethrow_exception(Kept);
  } catch (const Error&) {
    return true;
  } catch (...) {
    return false;
  }
}

// A path as the framework's UTF-16 file names take it.
inline Fmx::UnicodeString Path16(const std::filesystem::path& Path) {
  return Fmx::FromUtf8(Path.string());
}

} // namespace TestSupport
