// Raising helpers for the unit's own members. A message is only built once a
// check has failed: the guards run on every call, so they must not allocate.
#pragma once

#include <Fmx/System.hpp>

#include <cstdint>

namespace Velmont::FireMonkey::PDFium::Detail {

// Check(false, Message): a rejected argument, or a failed engine call with
// its own message. The engine records a reason only when a document fails to
// open, and never clears it, so its last error would blame any later failure
// on an earlier opening; only the openings ask CheckPdf for it.
[[noreturn]] void RaiseError(const Fmx::UnicodeString& Message);

// The guards of both components, naming the component by its Name.
inline void CheckComponentActive(bool Active, const Fmx::UnicodeString& Name) {
  if (!Active)
    RaiseError(u"Cannot perform this operation on an inactive " + Name + u" component");
}
inline void CheckComponentInactive(bool Active, const Fmx::UnicodeString& Name) {
  if (Active)
    RaiseError(u"Cannot perform this operation on an active " + Name + u" component");
}

// A page of the document could not be opened.
[[noreturn]] void RaiseCannotOpenPage(int32_t PageNumber);

} // namespace Velmont::FireMonkey::PDFium::Detail
