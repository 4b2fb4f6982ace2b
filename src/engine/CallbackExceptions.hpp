// Exceptions thrown by application handlers inside an engine callback must not
// unwind through the engine. The callback keeps the first one with the
// component it serves; that component rethrows it once the engine call that
// made the callback has returned, so it surfaces in that call and no other.
#pragma once

#include <exception>

namespace Velmont::FireMonkey::PDFium::Detail {

// Call inside a catch block of an engine callback.
inline void KeepCallbackException(std::exception_ptr& Kept) noexcept {
  if (!Kept)
    Kept = std::current_exception();
}

// Rethrow the exception kept in Kept, if any, and forget it.
inline void RethrowCallbackException(std::exception_ptr& Kept) {
  if (Kept) {
    std::exception_ptr Pending = Kept;
    Kept = nullptr;
    std::rethrow_exception(Pending);
  }
}

// Run Body as an engine callback: nothing it throws escapes, it is kept in
// Kept instead, and Fallback is returned.
template <typename Result, typename Function>
Result GuardCallback(std::exception_ptr& Kept, Result Fallback, Function&& Body) noexcept {
  try {
    return Body();
  } catch (...) {
    KeepCallbackException(Kept);
    return Fallback;
  }
}

template <typename Function>
void GuardCallback(std::exception_ptr& Kept, Function&& Body) noexcept {
  try {
    Body();
  } catch (...) {
    KeepCallbackException(Kept);
  }
}

} // namespace Velmont::FireMonkey::PDFium::Detail
