// Lets a test choose what the engine's last-error code reads, to reach codes
// the engine cannot be made to produce on purpose.
#pragma once

#include <optional>

namespace TestSupport {

class ScopedLastError {
public:
  explicit ScopedLastError(unsigned long Code);
  ~ScopedLastError();
  ScopedLastError(const ScopedLastError&) = delete;
  ScopedLastError& operator=(const ScopedLastError&) = delete;
};

} // namespace TestSupport
