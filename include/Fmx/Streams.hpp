// Byte streams: the abstract stream applications derive from, a stream in
// memory and a stream over a file.
#pragma once

#include <Fmx/Classes.hpp>

#include <cstdint>
#include <vector>

namespace Fmx {

enum TSeekOrigin : uint8_t { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
public:
  // Each returns the number of bytes moved, which may be fewer than asked.
  virtual int64_t Read(void* Buffer, int64_t Count) = 0;
  virtual int64_t Write(const void* Buffer, int64_t Count) = 0;
  // Returns the new position.
  virtual int64_t Seek(int64_t Offset, TSeekOrigin Origin) = 0;

  int64_t GetPosition() { return Seek(0, soCurrent); }
  void SetPosition(int64_t Position) { Seek(Position, soBeginning); }
  // By default found by seeking to the end and back.
  virtual int64_t GetSize();
  // Does nothing unless the stream can change its size.
  virtual void SetSize(int64_t NewSize);

  // Raise EReadError / EWriteError unless every byte moves.
  void ReadBuffer(void* Buffer, int64_t Count);
  void WriteBuffer(const void* Buffer, int64_t Count);
  // Copies Count bytes from Source's position on; Count 0 copies the whole of
  // Source from its beginning. Returns the bytes copied.
  int64_t CopyFrom(TStream& Source, int64_t Count = 0);
};

class TMemoryStream : public TStream {
public:
  int64_t Read(void* Buffer, int64_t Count) override;
  int64_t Write(const void* Buffer, int64_t Count) override;
  int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
  int64_t GetSize() override { return static_cast<int64_t>(FData.size()); }
  // Keeps the bytes that fit; new ones are zero.
  void SetSize(int64_t NewSize) override;

  // The bytes of the stream, nullptr while it is empty. Moves when it grows.
  void* Memory() { return FData.empty() ? nullptr : FData.data(); }
  void Clear();

  // Replace the contents with the whole of the file or stream, position 0.
  void LoadFromStream(TStream& Stream);
  void LoadFromFile(const UnicodeString& FileName);
  // Write the whole contents, wherever the position is.
  void SaveToStream(TStream& Stream);
  void SaveToFile(const UnicodeString& FileName);

private:
  std::vector<uint8_t> FData;
  int64_t FPosition = 0;
};

// File modes; the share modes are accepted and have no effect.
inline constexpr uint16_t fmCreate = 0xFF00;
inline constexpr uint16_t fmOpenRead = 0x0000;
inline constexpr uint16_t fmOpenWrite = 0x0001;
inline constexpr uint16_t fmOpenReadWrite = 0x0002;
inline constexpr uint16_t fmShareCompat = 0x0000;
inline constexpr uint16_t fmShareExclusive = 0x0010;
inline constexpr uint16_t fmShareDenyWrite = 0x0020;
inline constexpr uint16_t fmShareDenyRead = 0x0030;
inline constexpr uint16_t fmShareDenyNone = 0x0040;

class TFileStream : public TStream {
public:
  // fmCreate makes a new file or empties an existing one (EFCreateError when
  // it cannot); the open modes need an existing file (EFOpenError).
  TFileStream(const UnicodeString& FileName, uint16_t Mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int64_t Read(void* Buffer, int64_t Count) override;
  int64_t Write(const void* Buffer, int64_t Count) override;
  int64_t Seek(int64_t Offset, TSeekOrigin Origin) override;
  void SetSize(int64_t NewSize) override;

  const UnicodeString& GetFileName() const { return FFileName; }

private:
  UnicodeString FFileName;
  int FHandle = -1;
};

} // namespace Fmx
