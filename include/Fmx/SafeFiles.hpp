// Writing a file so that a failure never leaves it half written: the bytes go
// to a temporary file beside it that replaces it only on Commit.
#pragma once

#include <Fmx/Streams.hpp>

#include <cstdint>
#include <string>

namespace Fmx {

// When Commit waits for the new contents to reach the disk.
enum class TFileSync : uint8_t {
  // Every time: once Commit returns, the new contents survive a crash of the
  // system.
  Always,
  // Only when a file is replaced, so that a crash never leaves it with
  // neither its old contents nor its new ones. A new file is left to the
  // system's own writing back, as most tools leave theirs: for writing many
  // files, where a wait for the disk on each would take most of the time.
  WhenReplacing,
};

// A stream whose bytes reach FileName only on Commit; destroyed without it,
// it leaves FileName as it was.
//
// - A symbolic link is followed to its final target, which is what gets
//   replaced; the link stays a link.
// - An existing file keeps its mode (and its owner and group where the system
//   allows); a new file gets 0666 less the umask.
// - A file with several hard links gets the new contents, complete in a
//   temporary file first, copied into it, so that every name sees them.
// - Anything that is not a regular file (a device, a FIFO) is written
//   directly, as it cannot be replaced.
// - Data is flushed to the disk before the rename.
//
// Errors name FileName and the system's reason: EFCreateError when the file
// cannot be written at all, EWriteError from Write and Commit.
class TSafeFileStream : public TStream {
public:
  explicit TSafeFileStream(const UnicodeString& FileName, TFileSync Sync = TFileSync::Always);
  ~TSafeFileStream() override;
  TSafeFileStream(const TSafeFileStream&) = delete;
  TSafeFileStream& operator=(const TSafeFileStream&) = delete;

  int64_t Read(void* Buffer, int64_t Count) override;
  // Raises EWriteError when the system refuses, rather than returning short.
  int64_t Write(const void* Buffer, int64_t Count) override;
  int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
  void SetSize(int64_t NewSize) override;

  // Puts the bytes written in place of FileName; the stream is closed after.
  // When the copy into a hard-linked file fails, the message says where the
  // complete new contents were kept.
  void Commit();
  // Drops what was written; FileName stays as it was (a device or a FIFO has
  // had the bytes already). The destructor does this unless Commit ran.
  void Discard() noexcept;

  const UnicodeString& GetFileName() const { return FFileName; }

private:
  enum TWay : uint8_t { wyReplace, wyCopyInto, wyDirect };

  [[noreturn]] void RaiseWriteError(int Code) const;
  void CheckOpen() const;
  void CommitReplace();
  void CommitCopyInto();

  UnicodeString FFileName;
  TWay FWay = wyReplace;
  TFileSync FSync = TFileSync::Always;
  std::string FTarget;    // the final target of any links, what is replaced
  std::string FTemporary; // empty when writing directly
  int FHandle = -1;       // the temporary file, or the destination itself
  int FTargetHandle = -1; // the hard-linked destination, while copying into it
  int FSlot = -1;         // in the list of pending temporary files
  bool FCommitted = false;
};

// Removes every temporary file a TSafeFileStream is writing at this moment.
// Async-signal-safe, for a program's SIGINT/SIGTERM handler; the library
// installs no handlers of its own. Up to 64 temporary files are known at once;
// the rare ones beyond that are not removed by it.
void RemovePendingFiles() noexcept;

// Removes the temporary files that TSafeFileStreams for FileName left behind
// when their process died before Commit or Discard (a killed worker, say).
// Only for a file no stream of a living process is writing.
void RemoveLeftoverTemporaries(const UnicodeString& FileName) noexcept;

} // namespace Fmx
