/*
 * Tests TSafeFileStream, which writes to a temporary file beside the destination and puts the
 * contents in place only on Commit. The helpers write through the stream, read files back through
 * TMemoryStream and capture error messages. Each test works in its own temporary directory and
 * checks the listing for leftover temporaries. The cases cover kept modes and owners, symbolic and
 * hard links, abandoned streams, devices and fifos, error texts, removal of pending temporaries,
 * memory streams saved on a full disk, and when the data is synced.
 */
#include <Fmx/SafeFiles.hpp>

#include "support/FileChecks.hpp"
#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"
#include "support/SyncCounter.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Fmx;
namespace fs = std::filesystem;
using TestSupport::ModeOf;
using TestSupport::NamesIn;
using TestSupport::Path16;
using Names = std::vector<std::string>;

namespace {

std::string Slurp(const fs::path& File) {
  TMemoryStream Stream;
  Stream.LoadFromFile(Path16(File));
  const char* Bytes = static_cast<const char*>(Stream.Memory());
  // The null check returns an empty string when the stream holds no buffer.
  return Bytes ? std::string(Bytes, static_cast<size_t>(Stream.GetSize())) : std::string();
}

void WriteSafely(const fs::path& File, const std::string& Bytes) {
  TSafeFileStream Stream(Path16(File));
  Stream.WriteBuffer(Bytes.data(), static_cast<int64_t>(Bytes.size()));
  Stream.Commit();
}

// Returns the message of the first Error raised, while other exception types pass out and fail the
// test. The sentinel text makes a call that raised nothing show up in the comparison.
template <typename Error> UnicodeString MessageOf(const std::function<void()>& Action) {
  try {
    Action();
  } catch (const Error& Raised) {
    return Raised.Message();
  }
  return u"<nothing raised>";
}

class SafeFiles : public ::testing::Test {
protected:
  TestSupport::TempDir Dir;
};

} // namespace

TEST_F(SafeFiles, AnExistingFileKeepsItsModeAndANewOneGetsTheUsualMode) {
  // The same file is rewritten for each mode, and each mode must survive the replacement.
  for (mode_t Mode : {0600, 0640, 0751}) {
    fs::path File = Dir.Write("kept.pdf", "old contents");
    ASSERT_EQ(::chmod(File.c_str(), Mode), 0);
    WriteSafely(File, "new");
    EXPECT_EQ(Slurp(File), "new");
    EXPECT_EQ(ModeOf(File), Mode) << std::oct << Mode;
  }
  // umask can only be read by setting it, so it is set and then restored at once. With a mask of
  // 022, a new file expects mode 0644.
  mode_t Mask = ::umask(022);
  ::umask(Mask);
  WriteSafely(Dir.Path("fresh.pdf"), "new");
  EXPECT_EQ(ModeOf(Dir.Path("fresh.pdf")), 0666 & ~Mask);
  EXPECT_EQ(NamesIn(Dir.Path("")), (Names{"fresh.pdf", "kept.pdf"}));
}

TEST_F(SafeFiles, TheOwnerAndGroupAreKeptWherePermitted) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "only the superuser may give a file away";
  fs::path File = Dir.Write("owned.pdf", "old");
  ASSERT_EQ(::chown(File.c_str(), 1234, 5678), 0);
  // Set after the owner, as a change of owner clears it.
  ASSERT_EQ(::chmod(File.c_str(), 02750), 0);
  WriteSafely(File, "new");
  struct stat Info {};
  ASSERT_EQ(::stat(File.c_str(), &Info), 0);
  EXPECT_EQ(Info.st_uid, 1234u);
  EXPECT_EQ(Info.st_gid, 5678u);
  // Masking with 07777 keeps the setgid bit as well as the permission bits.
  EXPECT_EQ(Info.st_mode & 07777, 02750u);
}

TEST_F(SafeFiles, ASymbolicLinkStaysALinkAndItsFinalTargetIsReplaced) {
  fs::create_directories(Dir.Path("docs/sub"));
  fs::create_directories(Dir.Path("links"));
  fs::path Target = Dir.Write("docs/sub/report.pdf", "old");
  ASSERT_EQ(::chmod(Target.c_str(), 0600), 0);
  fs::create_symlink(Target, Dir.Path("absolute.pdf"));
  fs::create_symlink("../docs/sub/report.pdf", Dir.Path("links/relative.pdf"));
  fs::create_symlink("relative.pdf", Dir.Path("links/chain.pdf"));

  // An absolute link, a relative link through .., and a chain through a second link all reach
  // report.pdf. Each write keeps the link itself and the target's mode.
  for (const char* Link : {"absolute.pdf", "links/relative.pdf", "links/chain.pdf"}) {
    WriteSafely(Dir.Path(Link), std::string("through ") + Link);
    EXPECT_TRUE(fs::is_symlink(Dir.Path(Link))) << Link;
    EXPECT_EQ(Slurp(Target), std::string("through ") + Link);
    EXPECT_EQ(ModeOf(Target), 0600u) << Link;
  }
  // The link text is unchanged, and neither directory holds a leftover temporary.
  EXPECT_EQ(fs::read_symlink(Dir.Path("links/relative.pdf")), "../docs/sub/report.pdf");
  EXPECT_EQ(NamesIn(Dir.Path("docs/sub")), (Names{"report.pdf"}));
  EXPECT_EQ(NamesIn(Dir.Path("links")), (Names{"chain.pdf", "relative.pdf"}));

  // A dangling link names the file to create.
  fs::create_symlink("docs/made.pdf", Dir.Path("dangling.pdf"));
  WriteSafely(Dir.Path("dangling.pdf"), "made");
  EXPECT_TRUE(fs::is_symlink(Dir.Path("dangling.pdf")));
  EXPECT_EQ(Slurp(Dir.Path("docs/made.pdf")), "made");
}

TEST_F(SafeFiles, EveryHardLinkSeesTheNewContents) {
  fs::path First = Dir.Write("first.pdf", "old and longer contents");
  fs::path Second = Dir.Path("second.pdf");
  // The old contents are longer than the new, so reading back "new" shows the file was truncated
  // as well as rewritten.
  fs::create_hard_link(First, Second);
  ASSERT_EQ(::chmod(First.c_str(), 0640), 0);
  struct stat Before {};
  ASSERT_EQ(::stat(First.c_str(), &Before), 0);

  WriteSafely(Second, "new");
  EXPECT_EQ(Slurp(First), "new");
  EXPECT_EQ(Slurp(Second), "new");
  struct stat After {};
  ASSERT_EQ(::stat(First.c_str(), &After), 0);
  // The same inode and a link count of 2 show the file was written in place rather than replaced
  // by a new one.
  EXPECT_EQ(After.st_ino, Before.st_ino);
  EXPECT_EQ(After.st_nlink, 2u);
  EXPECT_EQ(After.st_mode & 07777, 0640u);
  EXPECT_EQ(NamesIn(Dir.Path("")), (Names{"first.pdf", "second.pdf"}));
}

TEST_F(SafeFiles, WithoutCommitEveryKindOfDestinationStaysAsItWas) {
  Dir.Write("plain.pdf", "old plain");
  Dir.Write("linked.pdf", "old linked");
  fs::create_hard_link(Dir.Path("linked.pdf"), Dir.Path("other-name.pdf"));
  fs::create_symlink("plain.pdf", Dir.Path("symlink.pdf"));
  const Names Before = NamesIn(Dir.Path(""));

  // The loop covers a plain file, a second hard link, a symbolic link and a file that does not
  // exist yet.
  for (const char* Name : {"plain.pdf", "other-name.pdf", "symlink.pdf", "absent.pdf"}) {
    TSafeFileStream Stream(Path16(Dir.Path(Name)));
    Stream.WriteBuffer("partial", 7);
    // The producer fails here: the stream goes without Commit.
  }
  {
    TSafeFileStream Stream(Path16(Dir.Path("plain.pdf")));
    Stream.WriteBuffer("partial", 7);
    Stream.Discard();
    // After Discard there is nothing left to commit, so Commit raises.
    EXPECT_THROW(Stream.Commit(), EWriteError);
  }
  // No destination changed, none was created, and no temporary remains.
  EXPECT_EQ(NamesIn(Dir.Path("")), Before);
  EXPECT_EQ(Slurp(Dir.Path("plain.pdf")), "old plain");
  EXPECT_EQ(Slurp(Dir.Path("other-name.pdf")), "old linked");
}

TEST_F(SafeFiles, DevicesAndFifosAreWrittenDirectly) {
  fs::path Null = TestSupport::MemoryDevice(Dir, "null", 3);
  if (Null.empty())
    GTEST_SKIP() << "no null device that a fault could not harm";
  WriteSafely(Null, "gone");
  // The path is still a character device and has not been turned into a regular file.
  EXPECT_TRUE(fs::is_character_file(Null));

  fs::path Fifo = Dir.Path("fifo");
  ASSERT_EQ(::mkfifo(Fifo.c_str(), 0600), 0);
  // A reader first, so that opening the writing end does not wait.
  int Reader = ::open(Fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(Reader, 0);
  WriteSafely(Fifo, "through");
  // The buffer is zero-filled so that the 7 bytes read form a terminated string.
  char Read[16] = {};
  EXPECT_EQ(::read(Reader, Read, sizeof Read), 7);
  ::close(Reader);
  EXPECT_STREQ(Read, "through");
  EXPECT_TRUE(fs::is_fifo(Fifo));
}

TEST_F(SafeFiles, ErrorsNameTheDestinationAndTheSystemsReason) {
  fs::create_directories(Dir.Path("folder"));
  // The two links point at each other, so resolving either one fails.
  fs::create_symlink("loop-b", Dir.Path("loop-a"));
  fs::create_symlink("loop-a", Dir.Path("loop-b"));
  struct Case {
    fs::path File;
    const char16_t* Reason;
  };
  // Each message joins the quoted destination with the system's text for the error, and the error
  // is raised while the stream is constructed.
  for (const Case& Item : {Case{Dir.Path("missing/out.pdf"), u"No such file or directory"},
                           Case{Dir.Path("folder"), u"Is a directory"},
                           Case{Dir.Path("loop-a"), u"Too many levels of symbolic links"}})
    EXPECT_EQ(MessageOf<EFCreateError>([&] { TSafeFileStream Stream(Path16(Item.File)); }),
              u"Cannot create file \"" + Path16(Item.File) + u"\". " + Item.Reason);

  // The full device takes nothing; the stream is dropped, never committed.
  fs::path Full = TestSupport::MemoryDevice(Dir, "full", 7);
  if (Full.empty())
    return;
  TSafeFileStream Stream(Path16(Full));
  EXPECT_EQ(MessageOf<EWriteError>([&] { Stream.WriteBuffer("data", 4); }),
            u"Cannot write file \"" + Path16(Full) + u"\". No space left on device");
}

TEST_F(SafeFiles, AFailedCopyIntoAHardLinkedFileSaysWhereTheNewContentsAre) {
  fs::path File = Dir.Write("linked.pdf", "old");
  fs::create_hard_link(File, Dir.Path("other.pdf"));
  const std::string Contents(64 * 1024, 'n');
  TSafeFileStream Stream(Path16(File));
  // 64 KiB of data against a 1024-byte size limit makes the copy into the hard-linked file fail on
  // Commit.
  Stream.WriteBuffer(Contents.data(), static_cast<int64_t>(Contents.size()));
  UnicodeString Message;
  {
    TestSupport::FileSizeLimit Full(1024);
    Message = MessageOf<EWriteError>([&] { Stream.Commit(); });
  }
  const UnicodeString Start = u"Cannot write file \"" + Path16(File) +
                              u"\". File too large. The new contents are kept in \"";
  ASSERT_EQ(Message.substr(0, Start.size()), Start);
  ASSERT_EQ(Message.back(), u'"');
  // The kept path lies between the fixed start and the closing quote. Its directory is checked,
  // and it must hold the full new contents.
  fs::path Kept = ToUtf8(Message.substr(Start.size(), Message.size() - Start.size() - 1));
  EXPECT_EQ(Kept.parent_path(), Dir.Path("").parent_path());
  EXPECT_EQ(Slurp(Kept), Contents);
}

TEST_F(SafeFiles, RemovePendingFilesRemovesOnlyTheTemporariesBeingWritten) {
  fs::path File = Dir.Write("out.pdf", "old");
  {
    TSafeFileStream Stream(Path16(File));
    Stream.WriteBuffer("new", 3);
    // The destination and one temporary exist while writing, and RemovePendingFiles deletes only
    // the temporary.
    EXPECT_EQ(NamesIn(Dir.Path("")).size(), 2u);
    RemovePendingFiles();
    EXPECT_EQ(NamesIn(Dir.Path("")), (Names{"out.pdf"}));
    // Once its temporary is gone, the stream can no longer commit.
    EXPECT_THROW(Stream.Commit(), EWriteError);
  }
  EXPECT_EQ(Slurp(File), "old");

  WriteSafely(File, "committed");
  // A committed file is no longer pending, so it stays.
  RemovePendingFiles();
  EXPECT_EQ(Slurp(File), "committed");
}

TEST_F(SafeFiles, AMemoryStreamSavedOnAFullDiskLeavesTheOldFile) {
  fs::path File = Dir.Write("saved.bin", "old");
  TMemoryStream Stream;
  Stream.SetSize(64 * 1024);
  {
    TestSupport::FileSizeLimit Full(1024);
    // SaveToFile goes through the same replacement, so the failure leaves the old bytes and no
    // temporary.
    EXPECT_THROW(Stream.SaveToFile(Path16(File)), EWriteError);
  }
  EXPECT_EQ(Slurp(File), "old");
  EXPECT_EQ(NamesIn(Dir.Path("")), (Names{"saved.bin"}));
}

TEST_F(SafeFiles, ANewFileMayBeLeftToTheSystemButAReplacedOneIsAlwaysOnTheDisk) {
  struct Case {
    const char* Name;
    bool Exists;
    TFileSync Sync;
    bool Waited;
  };
  // Always syncs even a new file, while WhenReplacing skips the sync only when there is no
  // existing file to replace.
  for (const Case& Each : {Case{"new", false, TFileSync::Always, true},
                           Case{"new-fast", false, TFileSync::WhenReplacing, false},
                           Case{"old-fast", true, TFileSync::WhenReplacing, true}}) {
    SCOPED_TRACE(Each.Name);
    if (Each.Exists)
      Dir.Write(Each.Name, "old");
    const int Before = TestSupport::SyncCount();
    TSafeFileStream Stream(Path16(Dir.Path(Each.Name)), Each.Sync);
    Stream.WriteBuffer("new", 3);
    Stream.Commit();
    // Any rise in the helper's sync count means the commit waited for the data to reach the disk.
    EXPECT_EQ(TestSupport::SyncCount() > Before, Each.Waited);
    EXPECT_EQ(Slurp(Dir.Path(Each.Name)), "new");
  }
  EXPECT_EQ(NamesIn(Dir.Path("")), (Names{"new", "new-fast", "old-fast"}));
}
