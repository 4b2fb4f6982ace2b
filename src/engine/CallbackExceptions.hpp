// Exceptions thrown by application handlers inside an engine callback must not
// unwind through the engine. The callback keeps the first one here; the unit
// rethrows it once the engine call that made the callback has returned.
#pragma once

#include <exception>

namespace Velmont::FireMonkey::PDFium::Detail {

// Call inside a catch block of an engine callback.
void KeepCallbackException() noexcept;

// Rethrow the exception a callback kept, if any, and forget it.
void RethrowCallbackException();

// Run Body as an engine callback: nothing it throws escapes; Fallback is
// returned instead.
template <typename Result, typename Function>
Result GuardCallback(Result Fallback, Function&& Body) noexcept {
  try {
    return Body();
  } catch (...) {
    KeepCallbackException();
    return Fallback;
  }
}

template <typename Function> void GuardCallback(Function&& Body) noexcept {
  try {
    Body();
  } catch (...) {
    KeepCallbackException();
  }
}

} // namespace Velmont::FireMonkey::PDFium::Detail
