/*
 * Checks the two bridge callbacks between the PDF engine and Fmx streams. GetBlock serves each
 * read from the position the engine asks for, whatever the stream's own position is. It answers 1
 * for a block it filled and 0 for one reaching past the end; the first failure stays in the
 * record's Error, and later reads still work. WriteBlock appends each block at the stream position
 * and answers 1, but once a block fails it answers 0 for every later block without touching the
 * stream, so the output never gets a gap.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include "api/EngineObjects.hpp"
#include "support/FailingStream.hpp"
#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::Holds;

namespace {

// WriteBuffer leaves the position at the end, which the engine test relies on to show that
// GetBlock does not read from the current position.
Fmx::TMemoryStream StreamOf(const std::string& Bytes) {
  Fmx::TMemoryStream Stream;
  Stream.WriteBuffer(Bytes.data(), static_cast<int64_t>(Bytes.size()));
  return Stream;
}

// m_Param stays zero here. Direct calls through Read pass the record itself, while tests that let
// the engine call GetBlock set m_Param to the record, because the engine hands it back as the
// first argument.
TFPdfFileAccess AccessTo(Fmx::TStream& Stream) {
  TFPdfFileAccess Access{};
  Access.FileAccess.m_FileLen = static_cast<unsigned long>(Stream.GetSize());
  Access.FileAccess.m_GetBlock = &GetBlock;
  Access.Stream = &Stream;
  return Access;
}

// The block is zero-filled and returned even when GetBlock answers 0, so callers check Answer
// before trusting it.
std::string Read(TFPdfFileAccess& Access, unsigned long Position, unsigned long Size, int& Answer) {
  std::string Block(Size, '\0');
  Answer = GetBlock(&Access, Position, reinterpret_cast<unsigned char*>(Block.data()), Size);
  return Block;
}

} // namespace

TEST(StreamBridgesGetBlock, AnswersBlocksAnywhereWhateverTheStreamPosition) {
  Fmx::TMemoryStream Stream = StreamOf("0123456789abcdefghij");
  TFPdfFileAccess Access = AccessTo(Stream);
  Access.FileAccess.m_Param = &Access;

  struct Case {
    unsigned long Position, Size;
    const char* Expected;
  };
  // Backwards, forwards, overlapping, up to the very last byte.
  for (const Case& Block : {Case{10, 4, "abcd"}, Case{0, 3, "012"}, Case{2, 10, "23456789ab"},
                            Case{19, 1, "j"}, Case{5, 0, ""}}) {
    // Moving the stream to 7 before each read shows that the answer depends only on Position; the
    // zero-size case at 5 still answers 1.
    Stream.SetPosition(7);
    int Answer = -1;
    EXPECT_EQ(Read(Access, Block.Position, Block.Size, Answer), Block.Expected);
    EXPECT_EQ(Answer, 1);
  }
  EXPECT_FALSE(Access.Error);
}

TEST(StreamBridgesGetBlock, ABlockPastTheEndAnswersZeroAndKeepsTheError) {
  Fmx::TMemoryStream Stream = StreamOf("0123456789");
  TFPdfFileAccess Access = AccessTo(Stream);
  int Answer = -1;
  // Bytes 8 to 12 are asked of a 10-byte stream, so the block runs 3 past the end.
  Read(Access, 8, 5, Answer);
  EXPECT_EQ(Answer, 0);
  EXPECT_TRUE(Holds<Fmx::EReadError>(Access.Error));

  // The engine may try again elsewhere; the first failure stays on record.
  std::exception_ptr First = Access.Error;
  // A failed read does not block later ones: a valid block still answers 1.
  EXPECT_EQ(Read(Access, 0, 2, Answer), "01");
  EXPECT_EQ(Answer, 1);
  Read(Access, 100, 1, Answer);
  EXPECT_EQ(Answer, 0);
  EXPECT_EQ(Access.Error, First);
}

TEST(StreamBridgesGetBlock, TheEngineOpensADocumentThroughIt) {
  LoadLibrary();
  Fmx::TMemoryStream Stream = StreamOf(TestSupport::MakeNumberedDocument(3));
  // Left at its end: the bridge must not rely on where the stream stands.
  TFPdfFileAccess Access = AccessTo(Stream);
  Access.FileAccess.m_Param = &Access;
  // FPDF_LoadCustomDocument reads the file only through GetBlock, here with an empty password.
  Detail::TDocumentObject Document(FPDF_LoadCustomDocument(&Access.FileAccess, ""));
  ASSERT_TRUE(Document);
  EXPECT_EQ(FPDF_GetPageCount(Document.get()), 3);
  // FPDF_LoadPage counts from 0, so index 2 is the last of the three pages.
  Detail::TPageObject Page(FPDF_LoadPage(Document.get(), 2));
  EXPECT_TRUE(Page);
  EXPECT_FALSE(Access.Error);
}

TEST(StreamBridgesWriteBlock, WritesWholeBlocksFromTheStreamPosition) {
  Fmx::TMemoryStream Stream = StreamOf("head:");
  TFPdfWrite Record{};
  Record.Write.version = 1;
  Record.Write.WriteBlock = &WriteBlock;
  Record.Stream = &Stream;
  // The stream stands after "head:", so blocks land from byte 5 on; the empty block with a null
  // buffer answers 1 and writes nothing.
  EXPECT_EQ(WriteBlock(&Record.Write, "abc", 3), 1);
  EXPECT_EQ(WriteBlock(&Record.Write, nullptr, 0), 1);
  EXPECT_EQ(WriteBlock(&Record.Write, "de", 2), 1);
  EXPECT_EQ(std::string(static_cast<const char*>(Stream.Memory()), 10), "head:abcde");
  EXPECT_FALSE(Record.Error);
}

TEST(StreamBridgesWriteBlock, AFailedBlockAnswersZeroAndNothingIsWrittenAfterTheGap) {
  TestSupport::FailingStream Stream(4);
  TFPdfWrite Record{};
  Record.Stream = &Stream;
  // The stream takes "abc" and refuses "de", as the expectations that follow require.
  EXPECT_EQ(WriteBlock(&Record.Write, "abc", 3), 1);
  EXPECT_EQ(WriteBlock(&Record.Write, "de", 2), 0);
  EXPECT_TRUE(Holds<Fmx::EWriteError>(Record.Error));

  // A later block would fit, but the file already has a hole.
  std::exception_ptr First = Record.Error;
  EXPECT_EQ(WriteBlock(&Record.Write, "f", 1), 0);
  EXPECT_EQ(Stream.GetSize(), 3);
  // Refused stays at 1: the block "f" was answered 0 without being offered to the stream.
  EXPECT_EQ(Stream.Refused, 1);
  EXPECT_EQ(Record.Error, First);
}
