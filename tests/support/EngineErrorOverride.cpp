#include "support/EngineErrorOverride.hpp"

#include <dlfcn.h>

namespace {
std::optional<unsigned long> OverriddenCode;
} // namespace

// Interposes the engine's function for the whole test program: the library's
// calls land here and reach the engine unless a test has chosen a code.
extern "C" unsigned long FPDF_GetLastError() {
  if (OverriddenCode)
    return *OverriddenCode;
  using Function = unsigned long (*)();
  static const auto Engine = reinterpret_cast<Function>(dlsym(RTLD_NEXT, "FPDF_GetLastError"));
  return Engine();
}

namespace TestSupport {

ScopedLastError::ScopedLastError(unsigned long Code) { OverriddenCode = Code; }

ScopedLastError::~ScopedLastError() { OverriddenCode.reset(); }

} // namespace TestSupport
