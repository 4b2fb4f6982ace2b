/*
 * Case-insensitive comparison of form-text names. Lower maps only 'A' to 'Z' and leaves every
 * other byte unchanged, including UTF-8 bytes.
 */
#include "fmx/stored/FormText.hpp"

#include <algorithm>

namespace Fmx::Detail {

char Lower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C + 32) : C; }

bool SameText(const std::string& A, const std::string& B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(),
                                            [](char X, char Y) { return Lower(X) == Lower(Y); });
}

} // namespace Fmx::Detail
