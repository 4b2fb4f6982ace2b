#include <Fmx/SafeFiles.hpp>

#include "fmx/files/FileHandles.hpp"
#include "fmx/files/PendingFiles.hpp"

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <pthread.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Fmx {

namespace fs = std::filesystem;

namespace {

// As the system itself gives up on a chain of links.
constexpr int MaxLinkHops = 40;
// Leaves room for the dot, the suffix and ".tmp" within a file name's 255 bytes.
constexpr size_t MaxNameInTemporary = 200;

// Replaces Path by the file its chain of symbolic links finally names (a
// dangling link names the file it would create). Returns 0 or the errno.
int FollowLinks(std::string& Path) {
  for (int Hop = 0; Hop <= MaxLinkHops; ++Hop) {
    struct stat Info {};
    if (::lstat(Path.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode))
      return 0; // opening it tells what is wrong, if anything
    std::error_code Error;
    fs::path Link = fs::read_symlink(Path, Error);
    if (Error)
      return Error.value();
    // A relative link is relative to the folder that holds it.
    Path = (fs::path(Path).parent_path() / Link).string();
  }
  return ELOOP;
}

uint64_t Seed() {
  try {
    std::random_device Random;
    return (uint64_t{Random()} << 32) ^ Random();
  } catch (...) {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  }
}

constexpr size_t SuffixLength = 16;

// Unguessable enough that a name rarely collides; O_EXCL settles the rest.
std::string UniqueSuffix() {
  static std::atomic<uint64_t> Next{Seed()};
  uint64_t Value = Next.fetch_add(0x9E3779B97F4A7C15) ^ static_cast<uint64_t>(::getpid());
  char Text[SuffixLength + 1];
  std::snprintf(Text, sizeof Text, "%016llx", static_cast<unsigned long long>(Value));
  return Text;
}

// A temporary file beside NAME is ".NAME.SUFFIX.tmp", NAME cut short.
constexpr const char* TemporaryEnd = ".tmp";
std::string TemporaryPrefix(const std::string& Name) {
  return "." + Name.substr(0, MaxNameInTemporary) + ".";
}

int CloseHandle(int& Handle) {
  if (Handle < 0)
    return 0;
  int Result = ::close(std::exchange(Handle, -1));
  // Linux has closed the handle even when interrupted.
  return Result != 0 && errno != EINTR ? errno : 0;
}

// Writes all of Count bytes at Offset; returns 0 or the errno.
int WriteAllAt(int Handle, const uint8_t* Bytes, size_t Count, off_t Offset) {
  while (Count > 0) {
    ssize_t Moved = ::pwrite(Handle, Bytes, Count, Offset);
    if (Moved < 0 && errno == EINTR)
      continue;
    if (Moved <= 0)
      return Moved < 0 ? errno : ENOSPC;
    Bytes += Moved;
    Count -= static_cast<size_t>(Moved);
    Offset += Moved;
  }
  return 0;
}

// Copies the whole of From over To, which ends where From ends; returns 0 or
// the errno.
int CopyContents(int From, int To) {
  std::array<uint8_t, 64 * 1024> Buffer;
  off_t Offset = 0;
  for (;;) {
    ssize_t Read = ::pread(From, Buffer.data(), Buffer.size(), Offset);
    if (Read < 0 && errno == EINTR)
      continue;
    if (Read < 0)
      return errno;
    if (Read == 0)
      break;
    if (int Code = WriteAllAt(To, Buffer.data(), static_cast<size_t>(Read), Offset))
      return Code;
    Offset += Read;
  }
  if (::ftruncate(To, Offset) != 0 || ::fsync(To) != 0)
    return errno;
  return 0;
}

// So that the rename itself survives a crash. Some file systems refuse to
// flush a folder; the file is in place by now either way.
// Holds back the process's signals for as long as it lives: a temporary file
// is created and listed for removal with none arriving in between, so that a
// handler that removes the listed files (on Ctrl-C, say) never misses one.
class TSignalsHeld {
public:
  TSignalsHeld() {
    sigset_t All;
    sigfillset(&All);
    pthread_sigmask(SIG_BLOCK, &All, &FSaved);
  }
  ~TSignalsHeld() { pthread_sigmask(SIG_SETMASK, &FSaved, nullptr); }
  TSignalsHeld(const TSignalsHeld&) = delete;
  TSignalsHeld& operator=(const TSignalsHeld&) = delete;

private:
  sigset_t FSaved;
};

void SyncFolder(const fs::path& Folder) {
  int Handle = ::open(Folder.empty() ? "." : Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (Handle < 0)
    return;
  ::fsync(Handle);
  ::close(Handle);
}

} // namespace

TSafeFileStream::TSafeFileStream(const UnicodeString& FileName, TFileSync Sync)
    : FFileName(FileName), FSync(Sync), FTarget(ToUtf8(FileName)) {
  auto Refuse = [this](int Code) {
    Discard();
    throw EFCreateError(u"Cannot create file \"" + Detail::FullPath(FFileName) + u"\". " +
                        Detail::SystemError(Code));
  };
  if (int Code = FollowLinks(FTarget))
    Refuse(Code);

  struct stat Info {};
  bool Exists = ::stat(FTarget.c_str(), &Info) == 0;
  if (!Exists && errno != ENOENT)
    Refuse(errno);
  if (Exists && !S_ISREG(Info.st_mode)) {
    // A device or a FIFO cannot be replaced, and a folder is refused here.
    FWay = wyDirect;
    FHandle = ::open(FTarget.c_str(), O_WRONLY | O_CLOEXEC);
    if (FHandle < 0)
      Refuse(errno);
    return;
  }
  if (Exists) {
    // A file we may not write is not replaced behind its back.
    int Probe = ::open(FTarget.c_str(), O_WRONLY | O_CLOEXEC);
    if (Probe < 0)
      Refuse(errno);
    if (Info.st_nlink > 1) {
      FWay = wyCopyInto;
      FTargetHandle = Probe;
    } else {
      ::close(Probe);
    }
  }

  fs::path Target(FTarget);
  std::string Name = Target.filename().string();
  if (Name.empty() || Name == "." || Name == "..")
    Refuse(EISDIR);
  Name = TemporaryPrefix(Name);
  // Private until it holds the destination's mode; a new file gets the usual
  // mode from the umask.
  mode_t Mode = Exists ? 0600 : 0666;
  for (int Attempt = 0; FHandle < 0; ++Attempt) {
    fs::path Candidate = Target.parent_path() / (Name + UniqueSuffix() + TemporaryEnd);
    int Error = 0;
    {
      const TSignalsHeld Held;
      FHandle = ::open(Candidate.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, Mode);
      Error = errno;
      if (FHandle >= 0)
        FSlot = Detail::AddPendingFile(Candidate.string());
    }
    if (FHandle >= 0)
      FTemporary = Candidate.string();
    else if (Error != EEXIST || Attempt == 100)
      Refuse(Error);
  }

  if (FWay == wyReplace && Exists) {
    // The owner first, since changing it clears the set-ID bits. Only the
    // superuser may give a file away; keeping the group may still work.
    if (::fchown(FHandle, Info.st_uid, Info.st_gid) != 0 &&
        ::fchown(FHandle, static_cast<uid_t>(-1), Info.st_gid) != 0) {
      // Then the new file is ours, as any file we create.
    }
    if (::fchmod(FHandle, Info.st_mode & 07777) != 0)
      Refuse(errno);
  }
}

TSafeFileStream::~TSafeFileStream() { Discard(); }

void TSafeFileStream::RaiseWriteError(int Code) const {
  throw EWriteError(u"Cannot write file \"" + Detail::FullPath(FFileName) + u"\". " +
                    Detail::SystemError(Code));
}

void TSafeFileStream::CheckOpen() const {
  if (FHandle < 0)
    RaiseWriteError(EBADF);
}

int64_t TSafeFileStream::Read(void* Buffer, int64_t Count) {
  CheckOpen();
  return Detail::ReadAll(FHandle, Buffer, Count);
}

int64_t TSafeFileStream::Write(const void* Buffer, int64_t Count) {
  CheckOpen();
  const auto* Bytes = static_cast<const uint8_t*>(Buffer);
  int64_t Total = 0;
  while (Total < Count) {
    ssize_t Moved = ::write(FHandle, Bytes + Total, static_cast<size_t>(Count - Total));
    if (Moved < 0 && errno == EINTR)
      continue;
    if (Moved <= 0)
      RaiseWriteError(Moved < 0 ? errno : ENOSPC);
    Total += Moved;
  }
  return Total;
}

int64_t TSafeFileStream::Seek(int64_t Offset, TSeekOrigin Origin) {
  CheckOpen();
  return Detail::SeekHandle(FHandle, Offset, Origin);
}

void TSafeFileStream::SetSize(int64_t NewSize) {
  CheckOpen();
  if (NewSize < 0)
    RaiseWriteError(EINVAL);
  if (::ftruncate(FHandle, static_cast<off_t>(NewSize)) != 0)
    RaiseWriteError(errno);
  if (GetPosition() > NewSize)
    SetPosition(NewSize);
}

void TSafeFileStream::Commit() {
  if (FCommitted)
    return;
  CheckOpen();
  switch (FWay) {
  case wyReplace:
    CommitReplace();
    break;
  case wyCopyInto:
    CommitCopyInto();
    break;
  case wyDirect:
    if (int Code = CloseHandle(FHandle))
      RaiseWriteError(Code);
    break;
  }
  FCommitted = true;
}

void TSafeFileStream::CommitReplace() {
  auto Fail = [this](int Code) {
    Discard();
    RaiseWriteError(Code);
  };
  // Looked at now rather than when the stream was made: a file that has
  // appeared since is replaced too. When in doubt, wait for the disk.
  struct stat Info {};
  const bool Sync =
      FSync == TFileSync::Always || ::stat(FTarget.c_str(), &Info) == 0 || errno != ENOENT;
  if (Sync && ::fsync(FHandle) != 0)
    Fail(errno);
  if (int Code = CloseHandle(FHandle))
    Fail(Code);
  if (::rename(FTemporary.c_str(), FTarget.c_str()) != 0)
    Fail(errno);
  Detail::ForgetPendingFile(std::exchange(FSlot, -1));
  FTemporary.clear();
  if (Sync)
    SyncFolder(fs::path(FTarget).parent_path());
}

void TSafeFileStream::CommitCopyInto() {
  // Complete on the disk first: it is what is left should the copy fail.
  if (::fsync(FHandle) != 0) {
    int Code = errno;
    Discard();
    RaiseWriteError(Code);
  }
  int Code = CopyContents(FHandle, FTargetHandle);
  if (Code == 0)
    Code = CloseHandle(FTargetHandle);
  if (Code == 0) {
    Discard();
    return;
  }
  // The old contents are partly overwritten: keep the new ones and say where.
  CloseHandle(FHandle);
  CloseHandle(FTargetHandle);
  Detail::ForgetPendingFile(std::exchange(FSlot, -1));
  UnicodeString Kept = Detail::FullPath(FromUtf8(std::exchange(FTemporary, {})));
  throw EWriteError(u"Cannot write file \"" + Detail::FullPath(FFileName) + u"\". " +
                    Detail::SystemError(Code) + u". The new contents are kept in \"" + Kept +
                    u"\"");
}

void TSafeFileStream::Discard() noexcept {
  CloseHandle(FHandle);
  CloseHandle(FTargetHandle);
  if (!FTemporary.empty())
    ::unlink(FTemporary.c_str());
  Detail::ForgetPendingFile(std::exchange(FSlot, -1));
  FTemporary.clear();
}

void RemoveLeftoverTemporaries(const UnicodeString& FileName) noexcept {
  try {
    std::string Target = ToUtf8(FileName);
    if (Target.empty() || FollowLinks(Target) != 0)
      return;
    const fs::path Path(Target);
    const std::string Start = TemporaryPrefix(Path.filename().string());
    const std::string End = TemporaryEnd;
    std::error_code Failure;
    const fs::path Folder = Path.has_parent_path() ? Path.parent_path() : fs::path(".");
    for (const fs::directory_entry& Entry : fs::directory_iterator(Folder, Failure)) {
      const std::string Name = Entry.path().filename().string();
      if (Name.size() != Start.size() + SuffixLength + End.size() || Name.rfind(Start, 0) != 0 ||
          Name.compare(Name.size() - End.size(), End.size(), End) != 0)
        continue;
      const std::string Suffix = Name.substr(Start.size(), SuffixLength);
      if (Suffix.find_first_not_of("0123456789abcdef") == std::string::npos)
        fs::remove(Entry.path(), Failure);
    }
  } catch (...) {
    // Out of memory while cleaning up after a dead process: nothing to add.
  }
}

} // namespace Fmx
