// fpdf as a function, so that tests run it like the shell does.
#pragma once

#include <iosfwd>

namespace Fpdf {

// Runs the command line; returns the process exit code. Progress lines go to
// Err only when a person watches it (Terminal); OutTerminal tells whether Out
// is a terminal.
int Run(int argc, const char* const* argv, std::ostream& Out, std::ostream& Err,
        bool Terminal = false, bool OutTerminal = false);

} // namespace Fpdf
