/*
 * TStream builds size, whole-buffer and copy helpers on the Read, Write and Seek that each stream
 * supplies. TMemoryStream keeps its bytes in FData with a position that may lie past the end.
 * TFileStream wraps a POSIX handle through the shared loops in FileHandles. SaveToFile writes
 * through a TSafeFileStream and commits only once every byte is out.
 */
#include <Fmx/Streams.hpp>

#include <Fmx/SafeFiles.hpp>

#include "fmx/files/FileHandles.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Fmx {

// Seeks to the end and back to find the size, leaving the position where it was.
int64_t TStream::GetSize() {
  int64_t Position = Seek(0, soCurrent);
  int64_t Size = Seek(0, soEnd);
  Seek(Position, soBeginning);
  return Size;
}

void TStream::SetSize(int64_t) {}

// A zero Count skips the call; any short read, end of data included, throws.
void TStream::ReadBuffer(void* Buffer, int64_t Count) {
  if (Count != 0 && Read(Buffer, Count) != Count)
    throw EReadError(u"Stream read error");
}

void TStream::WriteBuffer(const void* Buffer, int64_t Count) {
  if (Count != 0 && Write(Buffer, Count) != Count)
    throw EWriteError(u"Stream write error");
}

int64_t TStream::CopyFrom(TStream& Source, int64_t Count) {
  // Zero or less means the whole Source from its start: CopyFrom(S, 0) on a 100-byte S rewinds S
  // and returns 100. A positive Count copies from Source's current position.
  if (Count <= 0) {
    Source.SetPosition(0);
    Count = Source.GetSize();
  }
  std::array<uint8_t, 64 * 1024> Buffer;
  for (int64_t Left = Count; Left > 0;) {
    // 150000 bytes go as 65536, 65536, then 18928.
    int64_t Chunk = std::min<int64_t>(Left, static_cast<int64_t>(Buffer.size()));
    Source.ReadBuffer(Buffer.data(), Chunk);
    WriteBuffer(Buffer.data(), Chunk);
    Left -= Chunk;
  }
  return Count;
}

// ---------------------------------------------------------------- memory

int64_t TMemoryStream::Read(void* Buffer, int64_t Count) {
  int64_t Size = GetSize();
  // Size 10 and position 12 read nothing and return 0.
  if (FPosition < 0 || Count <= 0 || FPosition >= Size)
    return 0;
  int64_t Moved = std::min(Count, Size - FPosition);
  std::memcpy(Buffer, FData.data() + FPosition, static_cast<size_t>(Moved));
  FPosition += Moved;
  return Moved;
}

int64_t TMemoryStream::Write(const void* Buffer, int64_t Count) {
  if (FPosition < 0 || Count <= 0)
    return 0;
  // Grows first; the bytes between the old end and the position come out zero, so size 4, position
  // 10 and two bytes give size 12.
  if (FPosition + Count > GetSize())
    SetSize(FPosition + Count);
  std::memcpy(FData.data() + FPosition, Buffer, static_cast<size_t>(Count));
  FPosition += Count;
  return Count;
}

int64_t TMemoryStream::Seek(int64_t Offset, TSeekOrigin Origin) {
  // Any position may be set; reads past the end find nothing and writes there
  // grow the stream.
  switch (Origin) {
  case soBeginning:
    FPosition = Offset;
    break;
  case soCurrent:
    FPosition += Offset;
    break;
  case soEnd:
    FPosition = GetSize() + Offset;
    break;
  }
  return FPosition;
}

void TMemoryStream::SetSize(int64_t NewSize) {
  if (NewSize < 0)
    throw EStreamError(u"Invalid stream size");
  // Both allocation failures become one EStreamError type for callers.
  try {
    FData.resize(static_cast<size_t>(NewSize));
  } catch (const std::bad_alloc&) {
    throw EStreamError(u"Out of memory while expanding memory stream");
  } catch (const std::length_error&) {
    throw EStreamError(u"Out of memory while expanding memory stream");
  }
  // Shrinking pulls the position back to the new end; growing leaves it.
  FPosition = std::min(FPosition, NewSize);
}

void TMemoryStream::Clear() {
  FData.clear();
  // Releases the memory, not just the size.
  FData.shrink_to_fit();
  FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& Stream) {
  // Always reads from Stream's start; ReadBuffer throws if Stream yields fewer bytes than its
  // size.
  Stream.SetPosition(0);
  int64_t Size = Stream.GetSize();
  SetSize(Size);
  if (Size > 0)
    Stream.ReadBuffer(FData.data(), Size);
  FPosition = 0;
}

void TMemoryStream::LoadFromFile(const UnicodeString& FileName) {
  TFileStream File(FileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(File);
}

void TMemoryStream::SaveToStream(TStream& Stream) {
  // Empty data skips the call, so an empty buffer's pointer is never passed on.
  if (!FData.empty())
    Stream.WriteBuffer(FData.data(), GetSize());
}

void TMemoryStream::SaveToFile(const UnicodeString& FileName) {
  // A full disk must not leave the old file cut short.
  TSafeFileStream File(FileName);
  // If SaveToStream throws, Commit never runs and the destructor discards the temporary, leaving
  // the old file whole.
  SaveToStream(File);
  File.Commit();
}

// ---------------------------------------------------------------- file

using Detail::FullPath;
using Detail::SystemError;

TFileStream::TFileStream(const UnicodeString& FileName, uint16_t Mode) : FFileName(FileName) {
  std::string Path = ToUtf8(FileName);
  // fmCreate must match as a whole; the mode 0666 is narrowed by the umask.
  if ((Mode & fmCreate) == fmCreate) {
    FHandle = ::open(Path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (FHandle < 0)
      throw EFCreateError(u"Cannot create file \"" + FullPath(FileName) + u"\". " +
                          SystemError(errno));
    return;
  }
  int Flags = O_RDONLY;
  // Only the low two bits choose the access; any other value opens read-only.
  if ((Mode & 3) == fmOpenWrite)
    Flags = O_WRONLY;
  else if ((Mode & 3) == fmOpenReadWrite)
    Flags = O_RDWR;
  FHandle = ::open(Path.c_str(), Flags | O_CLOEXEC);
  // Saved at once, since fstat and close below may change errno.
  int Code = errno;
  // A directory opens for reading but is no file.
  struct stat Info {};
  if (FHandle >= 0 && ::fstat(FHandle, &Info) == 0 && S_ISDIR(Info.st_mode)) {
    ::close(FHandle);
    FHandle = -1;
    Code = EISDIR;
  }
  if (FHandle < 0)
    throw EFOpenError(u"Cannot open file \"" + FullPath(FileName) + u"\". " + SystemError(Code));
}

TFileStream::~TFileStream() {
  if (FHandle >= 0)
    ::close(FHandle);
}

int64_t TFileStream::Read(void* Buffer, int64_t Count) {
  // Errors are not thrown here; a short count comes back, which ReadBuffer turns into EReadError.
  return Detail::ReadAll(FHandle, Buffer, Count);
}

int64_t TFileStream::Write(const void* Buffer, int64_t Count) {
  const auto* Bytes = static_cast<const uint8_t*>(Buffer);
  return Detail::TransferAll(
      Count, [&](int64_t Done, size_t Left) { return ::write(FHandle, Bytes + Done, Left); });
}

int64_t TFileStream::Seek(int64_t Offset, TSeekOrigin Origin) {
  // Returns -1 on failure rather than throwing.
  return Detail::SeekHandle(FHandle, Offset, Origin);
}

void TFileStream::SetSize(int64_t NewSize) {
  if (::ftruncate(FHandle, static_cast<off_t>(NewSize)) != 0)
    throw EStreamError(u"Cannot set the size of \"" + FFileName + u"\". " + SystemError(errno));
  // ftruncate leaves the file offset alone, so a position past the new end is moved back to it.
  if (GetPosition() > NewSize)
    SetPosition(NewSize);
}

} // namespace Fmx
