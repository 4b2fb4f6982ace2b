#include "engine/CallbackExceptions.hpp"

namespace Velmont::FireMonkey::PDFium::Detail {

namespace {
// All engine calls run on the main thread, so one slot serves them all.
std::exception_ptr PendingException;
} // namespace

void KeepCallbackException() noexcept {
  if (!PendingException)
    PendingException = std::current_exception();
}

void RethrowCallbackException() {
  if (PendingException) {
    std::exception_ptr Pending = PendingException;
    PendingException = nullptr;
    std::rethrow_exception(Pending);
  }
}

} // namespace Velmont::FireMonkey::PDFium::Detail
