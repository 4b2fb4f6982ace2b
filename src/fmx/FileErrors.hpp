// How the framework's file errors name the file and the system's reason.
#pragma once

#include <Fmx/System.hpp>

#include <cstring>
#include <filesystem>
#include <system_error>

namespace Fmx::Detail {

// The framework's messages name the full path.
inline UnicodeString FullPath(const UnicodeString& FileName) {
  std::error_code Error;
  std::filesystem::path Path = std::filesystem::absolute(ToUtf8(FileName), Error);
  return Error ? FileName : FromUtf8(Path.lexically_normal().string());
}

inline UnicodeString SystemError(int Code) { return FromUtf8(std::strerror(Code)); }

} // namespace Fmx::Detail
