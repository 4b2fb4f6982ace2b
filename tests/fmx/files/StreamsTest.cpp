/*
 * Tests the stream classes: the growable in-memory stream, the file stream, and the shared
 * base-class helpers that turn short reads and writes into exceptions. Each test builds its
 * streams itself, drives them through writes, seeks, resizes and copies, and checks sizes,
 * positions and contents. The fixture gives each test an empty folder of its own, created before
 * the test and deleted after it. File names go through `FromUtf8`, and checks come back through
 * `ToUtf8`, so paths with non-ASCII characters are covered.
 */
#include <Fmx/Streams.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

using namespace Fmx;
namespace fs = std::filesystem;

namespace {

// Copies exactly `GetSize()` bytes from the stream's buffer into a string, whatever the current
// position, so embedded zero bytes are kept.
std::string Contents(TMemoryStream& Stream) {
  return std::string(static_cast<const char*>(Stream.Memory()),
                     static_cast<size_t>(Stream.GetSize()));
}

// A scratch folder of its own for each test.
class FmxStreams : public ::testing::Test {
protected:
  void SetUp() override {
    // The folder name joins the process id and the test name, so concurrent test processes and
    // different tests never share a folder.
    Dir = fs::temp_directory_path() /
          ("fmx-streams-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left behind by an earlier run that had the same process id.
    fs::remove_all(Dir);
    fs::create_directories(Dir);
  }
  void TearDown() override { fs::remove_all(Dir); }
  // Builds a path inside the scratch folder and converts it to the library's string type.
  UnicodeString PathOf(const std::string& Name) const { return FromUtf8((Dir / Name).string()); }

  fs::path Dir;
};

TEST_F(FmxStreams, MemoryStreamGrowsOnWriteAndSeeksFreely) {
  TMemoryStream Stream;
  EXPECT_EQ(Stream.Memory(), nullptr);
  Stream.WriteBuffer("hello", 5);
  EXPECT_EQ(Stream.GetSize(), 5);
  EXPECT_EQ(Stream.GetPosition(), 5);

  struct TSeek {
    int64_t Offset;
    TSeekOrigin Origin;
    int64_t Expected;
  };
  // Traced from size 5: 1 from the start gives 1; +2 from 1 gives 3; -1 from the end gives 4; -4
  // from 4 gives 0; +3 from the end gives 8, past the data without raising.
  for (TSeek Seek : {TSeek{1, soBeginning, 1}, TSeek{2, soCurrent, 3}, TSeek{-1, soEnd, 4},
                     TSeek{-4, soCurrent, 0}, TSeek{3, soEnd, 8}})
    EXPECT_EQ(Stream.Seek(Seek.Offset, Seek.Origin), Seek.Expected);

  // Writing past the end fills the gap with zeros.
  Stream.WriteBuffer("!", 1);
  // Writing one byte at position 8 makes the size 9, and bytes 5 to 7 read as zeros.
  EXPECT_EQ(Contents(Stream), std::string("hello\0\0\0!", 9));
  char Byte = 0;
  EXPECT_EQ(Stream.Read(&Byte, 1), 0); // at the end
  Stream.SetPosition(100);
  EXPECT_EQ(Stream.Read(&Byte, 1), 0); // beyond it

  // Shrinking below the position pulls the position back to the new end, here from 9 to 2.
  Stream.SetSize(2);
  EXPECT_EQ(Stream.GetPosition(), 2);
  EXPECT_EQ(Contents(Stream), "he");
  Stream.Clear();
  EXPECT_EQ(Stream.GetSize(), 0);
  EXPECT_EQ(Stream.GetPosition(), 0);
}

TEST_F(FmxStreams, ReadBufferPastTheEndRaisesReadError) {
  TMemoryStream Stream;
  Stream.WriteBuffer("abc", 3);
  Stream.SetPosition(1);
  char Buffer[4] = {};
  // `Read` returns only what is there: 2 bytes from position 1 of a 3-byte stream, not the 4 asked
  // for.
  EXPECT_EQ(Stream.Read(Buffer, 4), 2);
  Stream.SetPosition(1);
  // `ReadBuffer` asks for all 3 bytes but only 2 remain, so it raises instead of returning a short
  // count.
  EXPECT_THROW(Stream.ReadBuffer(Buffer, 3), EReadError);
  EXPECT_NO_THROW(Stream.ReadBuffer(Buffer, 0));
}

// An application stream that takes at most two bytes in all.
class TTinyStream : public TStream {
public:
  // `Read` always returns 0. `Seek` reports the byte count for `soEnd` and 0 for any other origin,
  // which is all the base class's size query needs.
  int64_t Read(void*, int64_t) override { return 0; }
  int64_t Write(const void*, int64_t Count) override {
    // Accepts only what is left of the two-byte capacity, so the second write below moves 0 bytes.
    int64_t Moved = std::min<int64_t>(Count, 2 - FSize);
    FSize += Moved;
    return Moved;
  }
  int64_t Seek(int64_t, TSeekOrigin Origin) override { return Origin == soEnd ? FSize : 0; }

private:
  int64_t FSize = 0;
};

TEST_F(FmxStreams, WriteBufferThatDoesNotFitRaisesWriteError) {
  TTinyStream Stream;
  EXPECT_NO_THROW(Stream.WriteBuffer("ab", 2));
  EXPECT_EQ(Stream.GetSize(), 2); // the default size seeks to the end
  try {
    Stream.WriteBuffer("c", 1);
    FAIL();
  } catch (const EWriteError& E) {
    EXPECT_EQ(E.Message(), u"Stream write error");
  }
}

TEST_F(FmxStreams, CopyFromTakesAPartOrTheWhole) {
  TMemoryStream Source;
  Source.WriteBuffer("0123456789", 10);
  Source.SetPosition(4);
  TMemoryStream Target;
  EXPECT_EQ(Target.CopyFrom(Source, 3), 3);
  EXPECT_EQ(Contents(Target), "456");
  Source.SetPosition(8);
  // With no count the whole source is copied from its start, ignoring position 8, so 10 bytes are
  // added after "456".
  EXPECT_EQ(Target.CopyFrom(Source), 10);
  EXPECT_EQ(Contents(Target), "4560123456789");
  // The full copy leaves the source at its end, so asking for even one more byte raises.
  EXPECT_THROW(Target.CopyFrom(Source, 1), EReadError); // Source is at its end
}

TEST_F(FmxStreams, MissingFileRaisesOpenErrorWithTheFullPath) {
  fs::path Previous = fs::current_path();
  fs::current_path(Dir);
  // Restores the working directory when the test body leaves, even if an assertion or an exception
  // ends it early.
  struct TRestore {
    fs::path Path;
    ~TRestore() { fs::current_path(Path); }
  } Restore{Previous};
  try {
    TFileStream Stream(u"missing.pdf", fmOpenRead);
    FAIL();
  } catch (const EFOpenError& E) {
    // The relative name is resolved against the working directory, and the system's error text
    // follows the full path.
    EXPECT_EQ(ToUtf8(E.Message()), "Cannot open file \"" + (Dir / "missing.pdf").string() +
                                       "\". No such file or directory");
  }
  // `PathOf("")` names the scratch folder itself, which cannot be opened as a file.
  EXPECT_THROW(TFileStream(PathOf(""), fmOpenRead), EFOpenError); // a folder
  EXPECT_THROW(TFileStream(PathOf("no/such/folder.pdf"), fmCreate), EFCreateError);
}

TEST_F(FmxStreams, FileStreamCreatesOpensAndEmpties) {
  // The accented letters check that non-ASCII names survive the conversion to the file system's
  // encoding.
  UnicodeString Name = PathOf("d\u00e9j\u00e0 vu.bin");
  {
    TFileStream Stream(Name, fmCreate);
    Stream.WriteBuffer("abcdef", 6);
  }
  {
    TFileStream Stream(Name, fmOpenReadWrite | fmShareDenyNone);
    EXPECT_EQ(Stream.GetSize(), 6);
    // Seeking 2 back from the end of 6 bytes puts the position at 4, so "XY" overwrites "ef".
    Stream.Seek(-2, soEnd);
    Stream.WriteBuffer("XY", 2);
    // Truncating to 5 drops the "Y" and moves the position from 6 back to 5.
    Stream.SetSize(5);
    EXPECT_EQ(Stream.GetPosition(), 5);
  }
  TMemoryStream Memory;
  // Loading replaces the contents and rewinds the position to 0.
  Memory.LoadFromFile(Name);
  EXPECT_EQ(Contents(Memory), "abcdX");
  EXPECT_EQ(Memory.GetPosition(), 0);
  {
    TFileStream Stream(Name, fmOpenRead);
    // On a file opened for reading only, `Write` reports 0 bytes rather than raising.
    EXPECT_EQ(Stream.Write("z", 1), 0); // opened for reading only
  }
  { TFileStream Emptying(Name, fmCreate); }
  // Creating over an existing file truncates it to zero bytes.
  EXPECT_EQ(fs::file_size(ToUtf8(Name)), 0u);
}

TEST_F(FmxStreams, MemoryStreamSavesWholeContentsWhereverItsPosition) {
  TMemoryStream Memory;
  Memory.WriteBuffer("payload", 7);
  Memory.SetPosition(3);
  // `SaveToFile` writes every byte even though the position is 3.
  Memory.SaveToFile(PathOf("out.bin"));
  std::ifstream File(Dir / "out.bin", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(File), {}), "payload");

  TMemoryStream Copy;
  Copy.WriteBuffer("old contents", 12);
  Memory.SetPosition(5);
  // `LoadFromStream` replaces the old 12 bytes with the whole source, read from its start rather
  // than from position 5.
  Copy.LoadFromStream(Memory);
  EXPECT_EQ(Contents(Copy), "payload");
}

} // namespace
