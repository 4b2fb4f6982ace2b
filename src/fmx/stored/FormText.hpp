// Text helpers shared by the stored-forms sources. Names in form text are
// ASCII and compared ignoring case, as the framework does.
#pragma once

#include <string>

namespace Fmx::Detail {

// ASCII only: identifiers in form text never carry other letters.
char Lower(char C);
bool SameText(const std::string& A, const std::string& B);

} // namespace Fmx::Detail
