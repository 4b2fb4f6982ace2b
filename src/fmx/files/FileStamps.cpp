#include <Fmx/FileStamps.hpp>

#include <sys/stat.h>

namespace Fmx {

std::optional<TFileStamp> ReadFileStamp(const UnicodeString& FileName) {
  // A NUL would cut the name short and examine another file.
  if (FileName.find(u'\0') != UnicodeString::npos)
    return std::nullopt;
  struct stat Info {};
  if (::stat(ToUtf8(FileName).c_str(), &Info) != 0)
    return std::nullopt;
  TFileStamp Stamp;
  Stamp.Device = static_cast<uint64_t>(Info.st_dev);
  Stamp.Inode = static_cast<uint64_t>(Info.st_ino);
  Stamp.Size = static_cast<int64_t>(Info.st_size);
  Stamp.ModifiedNanoseconds =
      static_cast<int64_t>(Info.st_mtim.tv_sec) * 1'000'000'000 + Info.st_mtim.tv_nsec;
  return Stamp;
}

} // namespace Fmx
