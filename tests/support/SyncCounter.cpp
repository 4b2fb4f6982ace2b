#include "support/SyncCounter.hpp"

#include <atomic>

#include <dlfcn.h>

namespace {
std::atomic<int> Calls{0};
} // namespace

// Interposes the system's fsync for the whole test program: every call is
// counted and then made.
extern "C" int fsync(int Handle) {
  ++Calls;
  using Function = int (*)(int);
  static const auto System = reinterpret_cast<Function>(dlsym(RTLD_NEXT, "fsync"));
  return System(Handle);
}

namespace TestSupport {

int SyncCount() { return Calls.load(); }

} // namespace TestSupport
