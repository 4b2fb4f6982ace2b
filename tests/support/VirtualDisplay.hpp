// A display of our own for window tests: an Xvfb server started once per
// process, whatever display the user has.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace TestSupport {

// Starts Xvfb once per process on a free display (-displayfd), points
// DISPLAY at it and SDL at X11; stopped at exit. Empty when the display is
// up, else why it could not start.
std::string StartVirtualDisplay();

} // namespace TestSupport

// Skips the test, saying why, when the display cannot start.
#define VELMONT_REQUIRE_DISPLAY()                                                                  \
  do {                                                                                             \
    if (const std::string VelmontDisplayError = TestSupport::StartVirtualDisplay();                \
        !VelmontDisplayError.empty())                                                              \
      GTEST_SKIP() << "Xvfb could not start: " << VelmontDisplayError;                             \
  } while (false)
