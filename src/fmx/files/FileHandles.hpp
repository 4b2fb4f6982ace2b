// What the framework's file streams share: how their errors name the file and
// the system's reason, and the loops over a file handle.
#pragma once

#include <Fmx/Streams.hpp>
#include <Fmx/System.hpp>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace Fmx::Detail {

// The framework's messages name the full path.
inline UnicodeString FullPath(const UnicodeString& FileName) {
  std::error_code Error;
  std::filesystem::path Path = std::filesystem::absolute(ToUtf8(FileName), Error);
  return Error ? FileName : FromUtf8(Path.lexically_normal().string());
}

inline UnicodeString SystemError(int Code) { return FromUtf8(std::strerror(Code)); }

// Repeats a read or a write until Count bytes have moved, the file ends or the
// system reports an error; an interrupted call is simply tried again.
template <typename Transfer> int64_t TransferAll(int64_t Count, Transfer Move) {
  int64_t Total = 0;
  while (Total < Count) {
    ssize_t Moved = Move(Total, static_cast<size_t>(Count - Total));
    if (Moved < 0 && errno == EINTR)
      continue;
    if (Moved <= 0)
      break;
    Total += Moved;
  }
  return Total;
}

inline int64_t ReadAll(int Handle, void* Buffer, int64_t Count) {
  auto* Bytes = static_cast<uint8_t*>(Buffer);
  return TransferAll(Count,
                     [&](int64_t Done, size_t Left) { return ::read(Handle, Bytes + Done, Left); });
}

// The new position, or -1.
inline int64_t SeekHandle(int Handle, int64_t Offset, TSeekOrigin Origin) {
  int Whence = Origin == soBeginning ? SEEK_SET : Origin == soCurrent ? SEEK_CUR : SEEK_END;
  off_t Position = ::lseek(Handle, static_cast<off_t>(Offset), Whence);
  return Position < 0 ? -1 : static_cast<int64_t>(Position);
}

} // namespace Fmx::Detail
