/*
 * Tests saving a component's document to streams and files, and importing pages and viewer
 * preferences from another component. The base fixture loads a three-page numbered document into
 * Pdf and counts page-change events. Saved output is reloaded into Copy, and page texts are
 * compared as read straight through the engine's text API. A derived fixture opens a file of its
 * own and changes it behind the component's back, to check that a save onto a changed file is
 * refused. Another derived fixture loads a two-page source for the import tests.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include "api/EngineObjects.hpp"
#include "support/FailingStream.hpp"
#include "support/FileChecks.hpp"
#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::Holds;
using TestSupport::Path16;
using TestSupport::PdfErrorOf;
using TestSupport::ToBytes;

namespace {

// Takes every byte the stream holds, whatever its position, so a prefix written earlier is
// included; a null buffer gives an empty string.
std::string Contents(Fmx::TMemoryStream& Stream) {
  const char* Bytes = static_cast<const char*>(Stream.Memory());
  return Bytes ? std::string(Bytes, static_cast<size_t>(Stream.GetSize())) : std::string();
}

// The message of the framework error Kept holds.
Fmx::UnicodeString MessageOf(const std::exception_ptr& Kept) {
  // An empty pointer and a non-framework exception get different placeholders, so a failed
  // comparison shows which case occurred.
  if (!Kept)
    return u"<nothing kept>";
  try {
    std::rethrow_exception(Kept);
  } catch (const Fmx::Exception& Error) {
    return Error.Message();
  } catch (...) {
  }
  return u"<no framework error>";
}

// A file that cannot be opened reads as an empty string.
std::string FileContents(const std::filesystem::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(In), {});
}

// Read with the engine itself, so that these tests stand on their own.
Fmx::UnicodeString PageText(FPDF_PAGE Page) {
  Detail::TTextPageObject TextPage(FPDFText_LoadPage(Page));
  int Count = FPDFText_CountChars(TextPage.get());
  // The buffer has one extra unit because FPDFText_GetText writes a terminating NUL; "Page 1"
  // gives Count 6, a buffer of 7, and resize trims back to 6.
  std::u16string Text(static_cast<size_t>(Count) + 1, u'\0');
  FPDFText_GetText(TextPage.get(), 0, Count, reinterpret_cast<unsigned short*>(Text.data()));
  Text.resize(static_cast<size_t>(Count));
  return Text;
}

// A page that fails to load yields a placeholder instead of text, so comparisons fail with a
// readable value.
Fmx::UnicodeString PageText(FPDF_DOCUMENT Document, int Index) {
  Detail::TPageObject Page(FPDF_LoadPage(Document, Index));
  return Page ? PageText(Page.get()) : u"<no page>";
}

std::vector<Fmx::UnicodeString> PageTexts(TFPdf& Pdf) {
  std::vector<Fmx::UnicodeString> Texts;
  for (int I = 0; I < Pdf.GetPageCount(); ++I)
    Texts.push_back(PageText(Pdf.GetDocument(), I));
  return Texts;
}

// Each text goes on its own 612 by 792 page; the remaining fields stay zero and empty.
std::string DocumentWithTexts(const std::vector<std::string>& Texts) {
  std::vector<TestSupport::PageContent> Pages;
  for (const std::string& Text : Texts)
    Pages.push_back({612, 792, Text, 0, ""});
  return TestSupport::MakeDocument(Pages);
}

// A one-page document whose catalog carries viewer preferences.
std::string DocumentWithPreferences() {
  // Catalog and Pages numbers are reserved before their bodies exist, so the page can name its
  // parent and the catalog can name the page tree.
  TestSupport::PdfWriter Writer;
  int Catalog = Writer.Reserve();
  int Pages = Writer.Reserve();
  int Page = Writer.AddObject("<< /Type /Page /Parent " + std::to_string(Pages) +
                              " 0 R /MediaBox [0 0 200 200] >>");
  Writer.SetObject(Pages, "<< /Type /Pages /Kids [" + std::to_string(Page) + " 0 R] /Count 1 >>");
  Writer.SetObject(Catalog, "<< /Type /Catalog /Pages " + std::to_string(Pages) +
                                " 0 R /ViewerPreferences << /Direction /R2L >> >>");
  return Writer.Build(Catalog);
}

class Saving : public ::testing::Test {
protected:
  // Members such as Original are initialized before this body runs. The handler and page number
  // are set before loading, and the counter is reset afterwards, so tests count only the page
  // changes they cause.
  Saving() {
    Pdf.SetName(u"Pdf1");
    Pdf.SetOnPageChange([this](Fmx::TObject*) { ++PageChanges; });
    Pdf.SetPageNumber(1);
    Pdf.LoadDocument(Original, false);
    PageChanges = 0;
  }

  TestSupport::TempDir Dir;
  // Kept as a member so the incremental test can compare the saved prefix against these exact
  // bytes.
  TBytes Original = ToBytes(TestSupport::MakeNumberedDocument(3));
  TFPdf Pdf{nullptr};
  // Never loaded by the fixture, so it serves both for reloading saved output and as an inactive
  // component.
  TFPdf Copy{nullptr};
  int PageChanges = 0;
};

} // namespace

TEST_F(Saving, ASavedCopyReopensWithTheSamePagesAndLeavesTheComponentAsItWas) {
  FPDF_PAGE PageBefore = Pdf.GetPage();
  Fmx::TMemoryStream Stream;
  ASSERT_TRUE(Pdf.SaveAs(Stream, saNone, pvUnknown));
  EXPECT_FALSE(Pdf.GetSaveError());

  // Saving neither closes nor reopens the current page and fires no page change.
  EXPECT_EQ(Pdf.GetPage(), PageBefore);
  EXPECT_EQ(PageChanges, 0);
  Copy.LoadDocument(Stream, true);
  EXPECT_EQ(PageTexts(Copy), PageTexts(Pdf));
  EXPECT_EQ(PageTexts(Copy), (std::vector<Fmx::UnicodeString>{u"Page 1", u"Page 2", u"Page 3"}));

  // The same document saves again.
  Fmx::TMemoryStream Again;
  // A second save of the same component still succeeds after the first.
  EXPECT_TRUE(Pdf.SaveAs(Again, saNone, pvUnknown));
}

TEST_F(Saving, TheHeaderCarriesTheAskedVersionOrKeepsTheFilesOwn) {
  TBytes Version15 = ToBytes(TestSupport::MakeDocument({{}}, "1.5"));
  TFPdf Pdf15(nullptr);
  Pdf15.LoadDocument(Version15, false);
  struct Case {
    TPdfVersion Version;
    const char* Header;
  };
  // pv17 and pv14 rewrite the header, while pvUnknown keeps the loaded file's 1.5; the first eight
  // bytes, "%PDF-1.x", hold the version.
  for (const Case& Item :
       {Case{pv17, "%PDF-1.7"}, Case{pv14, "%PDF-1.4"}, Case{pvUnknown, "%PDF-1.5"}}) {
    Fmx::TMemoryStream Stream;
    ASSERT_TRUE(Pdf15.SaveAs(Stream, saNone, Item.Version));
    EXPECT_EQ(Contents(Stream).substr(0, 8), Item.Header) << int(Item.Version);
  }
}

TEST_F(Saving, BytesGoFromTheStreamPositionOn) {
  const std::string Prefix = "bytes already there\n";
  Fmx::TMemoryStream Stream;
  // Writing the prefix leaves the position at its end, which is where the save must begin.
  Stream.WriteBuffer(Prefix.data(), static_cast<int64_t>(Prefix.size()));
  ASSERT_TRUE(Pdf.SaveAs(Stream, saNone, pvUnknown));

  std::string All = Contents(Stream);
  ASSERT_EQ(All.substr(0, Prefix.size()), Prefix);
  EXPECT_EQ(All.substr(Prefix.size(), 5), "%PDF-");
  // Only the bytes after the prefix form the document, so they are reloaded on their own.
  Copy.LoadDocument(ToBytes(All.substr(Prefix.size())), true);
  EXPECT_EQ(Copy.GetPageCount(), 3);
}

TEST_F(Saving, AStreamThatFailsHalfWayMakesTheSaveFailAndKeepsItsError) {
  FPDF_PAGE PageBefore = Pdf.GetPage();
  // The limits cover a refusal at the very first write and refusals after some bytes have gone
  // through; one refused write must end the save.
  for (int64_t Limit : {0, 100, 600}) {
    TestSupport::FailingStream Broken(Limit);
    EXPECT_FALSE(Pdf.SaveAs(Broken, saNone, pvUnknown)) << Limit;
    EXPECT_EQ(Broken.Refused, 1) << "nothing is tried after the first lost block";
    EXPECT_TRUE(Holds<Fmx::EWriteError>(Pdf.GetSaveError()));
  }

  // A failed save leaves the component active on the same page, and a later good save clears the
  // kept error.
  EXPECT_TRUE(Pdf.GetActive());
  EXPECT_EQ(Pdf.GetPage(), PageBefore);
  Fmx::TMemoryStream Good;
  EXPECT_TRUE(Pdf.SaveAs(Good, saNone, pv17));
  EXPECT_FALSE(Pdf.GetSaveError());
  Copy.LoadDocument(Good, true);
  EXPECT_EQ(Copy.GetPageCount(), 3);
}

TEST_F(Saving, TheFileFormWritesALoadableFile) {
  // The existing file's contents must be replaced; the reload through a file name checks that the
  // result is a whole PDF.
  std::filesystem::path File = Dir.Write("out.pdf", "an older, longer file to be replaced");
  ASSERT_TRUE(Pdf.SaveAs(Path16(File), saNone, pvUnknown));
  Copy.SetFileName(Path16(File));
  Copy.SetActive(true);
  EXPECT_EQ(Copy.GetPageCount(), 3);
}

TEST_F(Saving, ADocumentSavedOverItsOwnFileStaysWhole) {
  // The engine reads this file while it saves; emptying it first would lose
  // the document.
  std::filesystem::path File =
      Dir.Write("own.pdf", DocumentWithTexts({"First page", "Second page", "Third page"}));
  TFPdf Own(nullptr);
  Own.SetFileName(Path16(File));
  Own.SetActive(true);
  // A full rewrite onto the very file the component has open and reads from.
  ASSERT_TRUE(Own.SaveAs(Path16(File), saNoIncremental, pvUnknown));
  // The open document is still readable right after the save.
  EXPECT_EQ(PageTexts(Own)[2], u"Third page");
  // Closing and reopening rereads the file from disk, which proves the saved bytes are whole.
  Own.SetActive(false);
  Own.SetActive(true);
  EXPECT_EQ(PageTexts(Own),
            (std::vector<Fmx::UnicodeString>{u"First page", u"Second page", u"Third page"}));
  // Exactly one directory entry remains, so no temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir.Path("")),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(Saving, ADocumentSavedOverItsOwnHardLinkedFileUpdatesEveryNameAndStaysReadable) {
  // The new contents are copied into the very file the engine opened; what it
  // still reads from there afterwards must be what it expects.
  for (TSaveOption Option : {saNoIncremental, saIncremental}) {
    TestSupport::TempDir Folder;
    std::filesystem::path File = Folder.Write("own.pdf", TestSupport::MakeNumberedDocument(60));
    std::filesystem::path OtherName = Folder.Path("other-name.pdf");
    std::filesystem::create_hard_link(File, OtherName);
    TFPdf Own(nullptr);
    Own.SetFileName(Path16(File));
    Own.SetActive(true);
    // Saved under the other name, which leads to the same file the component opened.
    ASSERT_TRUE(Own.SaveAs(Path16(OtherName), Option, pvUnknown));

    // Texts are read only after the save, so all 60 pages must still be found in the rewritten
    // file.
    std::vector<Fmx::UnicodeString> Texts = PageTexts(Own);
    ASSERT_EQ(Texts.size(), 60u);
    for (size_t Index = 0; Index < Texts.size(); ++Index)
      EXPECT_EQ(Texts[Index], u"Page " + Fmx::FromUtf8(std::to_string(Index + 1)));
    // A count of 2 shows the original file was written in place; a new file renamed over one name
    // would leave each name with a count of 1.
    EXPECT_EQ(std::filesystem::hard_link_count(File), 2u);
    EXPECT_EQ(TestSupport::NamesIn(Folder.Path("")),
              (std::vector<std::string>{"other-name.pdf", "own.pdf"}));
    Copy.SetFileName(Path16(File));
    Copy.SetActive(true);
    EXPECT_EQ(Copy.GetPageCount(), 60) << int(Option);
    // Closed so the next iteration can open its own folder's file.
    Copy.SetActive(false);
  }
}

TEST_F(Saving, TheFileFormFollowsLinksAndKeepsTheMode) {
  std::filesystem::path Target = Dir.Write("target.pdf", "older contents");
  // An unusual mode, so a replacement file with default permissions would be noticed.
  ASSERT_EQ(::chmod(Target.c_str(), 0600), 0);
  std::filesystem::create_hard_link(Target, Dir.Path("alias.pdf"));
  // The relative target resolves inside Dir, next to link.pdf.
  std::filesystem::create_symlink("target.pdf", Dir.Path("link.pdf"));
  ASSERT_TRUE(Pdf.SaveAs(Path16(Dir.Path("link.pdf")), saNone, pvUnknown));

  // The save goes through the link: the link stays a link, the target keeps mode 0600, and the
  // hard-linked alias sees the new document too.
  EXPECT_TRUE(std::filesystem::is_symlink(Dir.Path("link.pdf")));
  EXPECT_EQ(TestSupport::ModeOf(Target), 0600u);
  for (const char* Name : {"target.pdf", "alias.pdf"}) {
    TFPdf Saved(nullptr);
    Saved.SetFileName(Path16(Dir.Path(Name)));
    Saved.SetActive(true);
    EXPECT_EQ(PageTexts(Saved), PageTexts(Pdf)) << Name;
  }
  EXPECT_EQ(TestSupport::NamesIn(Dir.Path("")),
            (std::vector<std::string>{"alias.pdf", "link.pdf", "target.pdf"}));
}

TEST_F(Saving, AFileThatFailsHalfWayStaysAsItWasAndTheErrorNamesIt) {
  std::filesystem::path File = Dir.Write("keep.pdf", "the old document");
  {
    // The size limit holds only inside this block, so the checks after it run without it.
    TestSupport::FileSizeLimit Full(100);
    EXPECT_FALSE(Pdf.SaveAs(Path16(File), saNone, pvUnknown));
  }
  // The error carries the path and the system's reason.
  EXPECT_EQ(MessageOf(Pdf.GetSaveError()),
            u"Cannot write file \"" + Path16(File) + u"\". File too large");
  // A failed save keeps the old contents and leaves no extra file in the folder.
  EXPECT_EQ(FileContents(File), "the old document");
  EXPECT_EQ(TestSupport::NamesIn(Dir.Path("")), (std::vector<std::string>{"keep.pdf"}));

  // A device is written directly, never replaced.
  std::filesystem::path Device = TestSupport::MemoryDevice(Dir, "full", 7);
  // Where no such device can be made, the rest of the test is skipped.
  if (Device.empty())
    return;
  EXPECT_FALSE(Pdf.SaveAs(Path16(Device), saNone, pvUnknown));
  EXPECT_EQ(MessageOf(Pdf.GetSaveError()),
            u"Cannot write file \"" + Path16(Device) + u"\". No space left on device");
  // The device is still a character file, so it was written to rather than replaced by a regular
  // file.
  EXPECT_TRUE(std::filesystem::is_character_file(Device));
}

TEST_F(Saving, AnInactiveComponentRaisesAndLeavesAnExistingFileAlone) {
  std::filesystem::path File = Dir.Write("keep.pdf", "keep me");
  Copy.SetName(u"Pdf2");
  // The component's name appears in the message.
  const Fmx::UnicodeString Inactive =
      u"Cannot perform this operation on an inactive Pdf2 component";
  EXPECT_EQ(PdfErrorOf([&] { Copy.SaveAs(Path16(File), saNone, pv17); }), Inactive);
  // The inactive check comes before any writing, so neither the file nor the stream is touched.
  EXPECT_EQ(FileContents(File), "keep me");
  Fmx::TMemoryStream Stream;
  EXPECT_EQ(PdfErrorOf([&] { Copy.SaveAs(Stream, saNone, pvUnknown); }), Inactive);
  EXPECT_EQ(Stream.GetSize(), 0);
}

TEST_F(Saving, AFileThatCannotBeCreatedRaisesTheFrameworksError) {
  Fmx::UnicodeString Missing = Path16(Dir.Path("no such folder") / "out.pdf");
  // A file that cannot be created raises instead of returning false, and the component stays open.
  EXPECT_THROW(Pdf.SaveAs(Missing, saNone, pvUnknown), Fmx::EFCreateError);
  EXPECT_TRUE(Pdf.GetActive());
}

TEST_F(Saving, SecurityOptionsOnAnEncryptedDocument) {
  TBytes Locked =
      ToBytes(TestSupport::Encrypt(TestSupport::MakeNumberedDocument(2), "user", "owner"));
  TFPdf Secret(nullptr);
  // The user password is enough to open the document.
  Secret.SetPassword(u"user");
  Secret.LoadDocument(Locked, false);

  Fmx::TMemoryStream Open;
  // saRemoveSecurity writes an unencrypted copy, which loads without a password.
  ASSERT_TRUE(Secret.SaveAs(Open, saRemoveSecurity, pvUnknown));
  Copy.LoadDocument(Open, true);
  EXPECT_EQ(PageTexts(Copy), (std::vector<Fmx::UnicodeString>{u"Page 1", u"Page 2"}));
  Copy.SetActive(false);

  Fmx::TMemoryStream StillLocked;
  // A plain full save keeps the encryption, so reloading it needs the password again.
  ASSERT_TRUE(Secret.SaveAs(StillLocked, saNoIncremental, pvUnknown));
  EXPECT_EQ(PdfErrorOf([&] { Copy.LoadDocument(StillLocked, true); }),
            u"Password required or incorrect password");
  Copy.SetPassword(u"user");
  Copy.LoadDocument(StillLocked, true);
  EXPECT_EQ(Copy.GetPageCount(), 2);
}

TEST_F(Saving, AnIncrementalSaveKeepsTheOriginalBytesInFront) {
  Fmx::TMemoryStream Stream;
  ASSERT_TRUE(Pdf.SaveAs(Stream, saIncremental, pvUnknown));
  std::string Saved = Contents(Stream);
  // An incremental save appends after the loaded bytes, so the output starts with Original
  // unchanged.
  EXPECT_EQ(Saved.substr(0, Original.size()), std::string(Original.begin(), Original.end()));
}

// ------------------------------------------------------- the opened file

namespace {

// A document opened from a file of its own, and what another program may do
// to that file while it is open.
class SavingOpenedFile : public Saving {
protected:
  // The base constructor has already run. Members initialize in declaration order, so
  // OpenedDocument exists before File is written from it, and Own opens the file from disk here.
  SavingOpenedFile() {
    Own.SetFileName(Path16(File));
    Own.SetActive(true);
  }

  // Another program writes a document of the same length in place: the same
  // file, new bytes.
  void RewriteInPlace() {
    // Opening with in and out does not truncate, so the file keeps its identity and, with an
    // equal-length document, its size.
    std::ofstream Out(File, std::ios::binary | std::ios::in | std::ios::out);
    Out << OtherDocument;
  }

  // Expects the save onto Target to raise with Target's path in the message, to leave the disk
  // contents as OnDisk, and to leave the folder's names as Names.
  void ExpectRefused(const std::filesystem::path& Target, const std::string& OnDisk) {
    EXPECT_EQ(PdfErrorOf([&] { Own.SaveAs(Path16(Target), saIncremental, pvUnknown); }),
              u"File changed on disk since it was opened: " + Path16(Target));
    EXPECT_EQ(FileContents(File), OnDisk);
    EXPECT_EQ(TestSupport::NamesIn(Dir.Path("")), Names);
  }

  std::string OpenedDocument = DocumentWithTexts({"Opened version"});
  std::string OtherDocument = DocumentWithTexts({"Edited version"});
  std::filesystem::path File = Dir.Write("doc.pdf", OpenedDocument);
  std::vector<std::string> Names{"doc.pdf"};
  TFPdf Own{nullptr};
};

} // namespace

TEST_F(SavingOpenedFile, ASaveOntoAFileRewrittenInPlaceWritesNothing) {
  // Equal lengths mean the size alone cannot reveal the rewrite.
  ASSERT_EQ(OpenedDocument.size(), OtherDocument.size());
  RewriteInPlace();
  ExpectRefused(File, OtherDocument);
  // Under any name that leads to it.
  std::filesystem::create_symlink("doc.pdf", Dir.Path("link.pdf"));
  std::filesystem::create_hard_link(File, Dir.Path("alias.pdf"));
  Names = {"alias.pdf", "doc.pdf", "link.pdf"};
  // The refusal follows a symbolic link and a hard link, since both lead to the changed file.
  ExpectRefused(Dir.Path("link.pdf"), OtherDocument);
  ExpectRefused(Dir.Path("alias.pdf"), OtherDocument);
  // Another file is no concern of the guard.
  EXPECT_TRUE(Own.SaveAs(Path16(Dir.Path("copy.pdf")), saNoIncremental, pvUnknown));
}

// The three cases give a new file identity, a new size, and only a later modification time, five
// seconds on.
TEST_F(SavingOpenedFile, AnyChangeOfIdentitySizeOrTimeRefusesTheSave) {
  struct Case {
    const char* Change;
    std::function<void()> Make;
  };
  const Case Cases[] = {
      {"replaced by a renamed file",
       [this] { std::filesystem::rename(Dir.Write("new.tmp", OtherDocument), File); }},
      {"grown", [this] { std::ofstream(File, std::ios::app) << "\n"; }},
      {"only touched",
       [this] {
         std::filesystem::last_write_time(
             File, std::filesystem::last_write_time(File) + std::chrono::seconds(5));
       }},
  };
  for (const Case& Item : Cases) {
    SCOPED_TRACE(Item.Change);
    // Each case closes, restores the original document, and reopens, so the component records a
    // fresh state before the change is made.
    Own.SetActive(false);
    Dir.Write("doc.pdf", OpenedDocument);
    Own.SetActive(true);
    Item.Make();
    // The contents are captured after the change, since the refused save must leave them exactly
    // so.
    const std::string OnDisk = FileContents(File);
    ExpectRefused(File, OnDisk);
  }
}

TEST_F(SavingOpenedFile, AnUnchangedFileSavesAgainAndAgainAndARemovedOneIsWrittenAnew) {
  // The component's own saves change the file, yet the next save is accepted, so it notes the file
  // again after each of its saves.
  for (TSaveOption Option : {saIncremental, saNoIncremental, saIncremental})
    ASSERT_TRUE(Own.SaveAs(Path16(File), Option, pvUnknown)) << int(Option);
  std::filesystem::remove(File);
  // With no file on disk, nothing is compared and the file is written anew.
  ASSERT_TRUE(Own.SaveAs(Path16(File), saIncremental, pvUnknown));
  Copy.SetFileName(Path16(File));
  Copy.SetActive(true);
  EXPECT_EQ(PageTexts(Copy), std::vector<Fmx::UnicodeString>{u"Opened version"});
  // Reopened, the component notes the file as it is now.
  Copy.SetActive(false);
  // A rewrite made while the component is open would be refused, but reopening records the file as
  // it now is.
  RewriteInPlace();
  Own.SetActive(false);
  Own.SetActive(true);
  EXPECT_TRUE(Own.SaveAs(Path16(File), saIncremental, pvUnknown));
}

// ------------------------------------------------------------- page import

namespace {

class SavingImport : public Saving {
protected:
  SavingImport() { Source.LoadDocument(SourceBytes, false); }

  TBytes SourceBytes = ToBytes(DocumentWithTexts({"Imported 1", "Imported 2"}));
  TFPdf Source{nullptr};
};

} // namespace

TEST_F(SavingImport, AtTheFrontTheCurrentNumberShowsTheImportedPage) {
  // Index 1 inserts before the first page. The single page change comes from the current page
  // being reopened, and page number 1 now shows the imported page.
  ASSERT_TRUE(Pdf.ImportPages(&Source, u"1", 1));
  EXPECT_EQ(PageChanges, 1);
  EXPECT_EQ(PageTexts(Pdf),
            (std::vector<Fmx::UnicodeString>{u"Imported 1", u"Page 1", u"Page 2", u"Page 3"}));
  ASSERT_NE(Pdf.GetPage(), nullptr);
  EXPECT_EQ(PageText(Pdf.GetPage()), u"Imported 1");
  // The source is left open and unchanged.
  EXPECT_TRUE(Source.GetActive());
  EXPECT_EQ(Source.GetPageCount(), 2);
}

TEST_F(SavingImport, AfterTheLastPageAppends) {
  // One past the count appends, and pages follow the range's order, so 2 comes before 1.
  ASSERT_TRUE(Pdf.ImportPages(&Source, u"2,1", Pdf.GetPageCount() + 1));
  EXPECT_EQ(PageTexts(Pdf), (std::vector<Fmx::UnicodeString>{u"Page 1", u"Page 2", u"Page 3",
                                                             u"Imported 2", u"Imported 1"}));
  // The current page stays the old first page.
  EXPECT_EQ(PageText(Pdf.GetPage()), u"Page 1");
}

TEST_F(SavingImport, AClosedSourceOpensItsFile) {
  TFPdf Closed(nullptr);
  Closed.SetFileName(
      Path16(Dir.Write("source.pdf", std::string(SourceBytes.begin(), SourceBytes.end()))));
  // An inactive source with a file name is opened by the import, and stays open afterwards.
  ASSERT_TRUE(Pdf.ImportPages(&Closed, u"2", 2));
  EXPECT_TRUE(Closed.GetActive());
  EXPECT_EQ(PageTexts(Pdf)[1], u"Imported 2");
}

TEST_F(SavingImport, WhatTheEngineRejectsReturnsFalseAndStillReopensThePage) {
  struct Case {
    const char16_t* Range;
    int32_t Index;
  };
  for (const Case& Item :
       {Case{u"9-12", 1}, Case{u"abc", 1}, Case{u"1", 0}, Case{u"1", 5}, Case{u"1", INT32_MIN}}) {
    PageChanges = 0;
    EXPECT_FALSE(Pdf.ImportPages(&Source, Item.Range, Item.Index)) << Item.Index;
    // Even a rejected import reopens the current page exactly once, and the page count stays 3.
    EXPECT_EQ(PageChanges, 1);
    EXPECT_EQ(Pdf.GetPageCount(), 3);
    ASSERT_NE(Pdf.GetPage(), nullptr);
  }
}

TEST_F(SavingImport, ADocumentCopiesItsOwnPages) {
  // The pages go in after page 1: [P1] + [P1, P3] + [P2, P3] gives the five texts below.
  ASSERT_TRUE(Pdf.ImportPages(&Pdf, u"1,3", 2));
  EXPECT_EQ(PageTexts(Pdf), (std::vector<Fmx::UnicodeString>{u"Page 1", u"Page 1", u"Page 3",
                                                             u"Page 2", u"Page 3"}));
  // Page 7 does not exist among the five.
  EXPECT_FALSE(Pdf.ImportPages(&Pdf, u"7", 1));
  EXPECT_EQ(Pdf.GetPageCount(), 5);
}

TEST_F(SavingImport, ErrorsComeBeforeAnythingChanges) {
  FPDF_PAGE PageBefore = Pdf.GetPage();
  TFPdf Unopenable(nullptr);
  Unopenable.SetFileName(Path16(Dir.Path("missing.pdf")));
  // These errors are raised before the current page is touched, so it stays the same and no page
  // change fires.
  EXPECT_NE(PdfErrorOf([&] { Pdf.ImportPages(&Unopenable, u"1", 1); }), u"<nothing raised>");
  EXPECT_NE(PdfErrorOf([&] { Pdf.ImportPreferences(&Unopenable); }), u"<nothing raised>");
  EXPECT_EQ(PdfErrorOf([&] { Pdf.ImportPages(nullptr, u"1", 1); }), u"Source document not set");
  EXPECT_EQ(PdfErrorOf([&] { Pdf.ImportPreferences(nullptr); }), u"Source document not set");
  EXPECT_EQ(Pdf.GetPage(), PageBefore);
  EXPECT_EQ(PageChanges, 0);
  EXPECT_EQ(Pdf.GetPageCount(), 3);

  // Copy has no name, which leaves two spaces where the name would go.
  const Fmx::UnicodeString Inactive = u"Cannot perform this operation on an inactive  component";
  EXPECT_EQ(PdfErrorOf([&] { Copy.ImportPages(&Source, u"1", 1); }), Inactive);
  EXPECT_EQ(PdfErrorOf([&] { Copy.ImportPreferences(&Source); }), Inactive);
}

TEST_F(SavingImport, PreferencesAreCopiedAndThePageIsLeftOpen) {
  FPDF_PAGE PageBefore = Pdf.GetPage();
  TFPdf WithPreferences(nullptr);
  WithPreferences.SetFileName(Path16(Dir.Write("prefs.pdf", DocumentWithPreferences())));

  // The source is opened from its file, as with page import.
  ASSERT_TRUE(Pdf.ImportPreferences(&WithPreferences));
  EXPECT_TRUE(WithPreferences.GetActive());
  char Direction[16] = {};
  // The copied preference is read back straight from the engine.
  FPDF_VIEWERREF_GetName(Pdf.GetDocument(), "Direction", Direction, sizeof Direction);
  EXPECT_STREQ(Direction, "R2L");
  // Unlike page import, copying preferences leaves the current page open and fires no page change.
  EXPECT_EQ(Pdf.GetPage(), PageBefore);
  EXPECT_EQ(PageChanges, 0);

  // A source without preferences has nothing the engine will copy.
  EXPECT_FALSE(Pdf.ImportPreferences(&Source));
}
