// Telling whether a file changed on disk without reading it: which file a
// name leads to, how long it is and when it was last written.
#pragma once

#include <Fmx/System.hpp>

#include <cstdint>
#include <optional>

namespace Fmx {

struct TFileStamp {
  uint64_t Device = 0;
  uint64_t Inode = 0;
  int64_t Size = 0;
  // Since the epoch, to the nanosecond where the file system keeps it.
  int64_t ModifiedNanoseconds = 0;

  // The same file, whatever its contents: a hard link or a symbolic link to
  // it has the same identity.
  bool IsSameFile(const TFileStamp& Other) const {
    return Device == Other.Device && Inode == Other.Inode;
  }
  // Equal stamps: the same file, neither rewritten nor resized in between.
  bool operator==(const TFileStamp&) const = default;
};

// The stamp of the file FileName finally names (symbolic links followed);
// none when there is no such file or it cannot be examined.
std::optional<TFileStamp> ReadFileStamp(const UnicodeString& FileName);

} // namespace Fmx
