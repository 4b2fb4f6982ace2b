// What the tests of file writing look at and the conditions they set up: the
// names in a folder, a file's mode, a device node, a full disk.
#pragma once

#include "support/PdfWriter.hpp"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace TestSupport {

// Every name in Folder, hidden ones included, sorted.
inline std::vector<std::string> NamesIn(const std::filesystem::path& Folder) {
  std::vector<std::string> Names;
  for (const auto& Entry : std::filesystem::directory_iterator(Folder))
    Names.push_back(Entry.path().filename().string());
  std::sort(Names.begin(), Names.end());
  return Names;
}

// The permission bits, set-ID and sticky bits of a file (links followed).
inline mode_t ModeOf(const std::filesystem::path& File) {
  struct stat Info {};
  return ::stat(File.c_str(), &Info) == 0 ? Info.st_mode & 07777 : 0;
}

// A character device of the memory driver: 3 is the null device, 7 the full
// one. As the superuser the node is made in Dir, so that a fault that
// replaces the device harms only the test's own node; anyone else gets the
// system's node under /dev, which they cannot replace. Empty when neither is
// possible.
inline std::filesystem::path MemoryDevice(const TempDir& Dir, const std::string& Name,
                                          unsigned Minor) {
  if (::geteuid() != 0)
    return "/dev/" + Name;
  std::filesystem::path Node = Dir.Path(Name);
  if (::mknod(Node.c_str(), S_IFCHR | 0666, makedev(1, Minor)) != 0 ||
      ::access(Node.c_str(), W_OK) != 0)
    return {};
  return Node;
}

// Files cannot grow beyond Bytes while it lives, as on a full disk: writes
// past it fail with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
  explicit FileSizeLimit(rlim_t Bytes) {
    FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &FOld);
    rlimit Limit = FOld;
    Limit.rlim_cur = Bytes;
    ::setrlimit(RLIMIT_FSIZE, &Limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &FOld);
    std::signal(SIGXFSZ, FOldHandler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
  rlimit FOld{};
  void (*FOldHandler)(int) = nullptr;
};

} // namespace TestSupport
