// Saving the document to a stream or a file, and copying pages and viewer
// preferences from another document.
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include <Fmx/SafeFiles.hpp>

#include "api/EngineObjects.hpp"
#include "engine/Checks.hpp"
#include "engine/Shared.hpp"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

namespace Velmont::FireMonkey::PDFium {

namespace {

// The engine cannot copy pages of a document into that same document (it
// stops the process), so they pass through a scratch document.
FPDF_BOOL ImportOwnPages(FPDF_DOCUMENT Document, const std::string& Range, int Index) {
  Detail::TDocumentObject Scratch(FPDF_CreateNewDocument());
  return Scratch && FPDF_ImportPages(Scratch.get(), Document, Range.c_str(), 0) &&
         FPDF_ImportPages(Document, Scratch.get(), nullptr, Index);
}

// Both names lead to one place, whether or not a file is there now.
bool SamePath(const Fmx::UnicodeString& Left, const Fmx::UnicodeString& Right) {
  std::error_code LeftError;
  std::error_code RightError;
  const std::filesystem::path LeftPath =
      std::filesystem::weakly_canonical(Fmx::ToUtf8(Left), LeftError);
  const std::filesystem::path RightPath =
      std::filesystem::weakly_canonical(Fmx::ToUtf8(Right), RightError);
  return !LeftError && !RightError && LeftPath == RightPath;
}

} // namespace

bool TFPdf::IsOpenedFile(const Fmx::UnicodeString& FileName) const {
  if (!FOpenedFile)
    return false;
  const std::optional<Fmx::TFileStamp> Target = Fmx::ReadFileStamp(FileName);
  return (Target && Target->IsSameFile(*FOpenedFile)) || SamePath(FileName, FFileName);
}

void TFPdf::CheckOpenedFileUnchanged(const Fmx::UnicodeString& FileName) const {
  if (!IsOpenedFile(FileName))
    return;
  const std::optional<Fmx::TFileStamp> Now = Fmx::ReadFileStamp(FFileName);
  // A file removed since holds nothing to lose, and the engine still reads
  // the contents it opened.
  if (Now && *Now != *FOpenedFile)
    Detail::RaiseError(u"File changed on disk since it was opened: " + FileName);
}

void TFPdf::NoteSavedFile(const Fmx::UnicodeString& FileName) {
  if (IsOpenedFile(FileName))
    FOpenedFile = Fmx::ReadFileStamp(FFileName);
}

bool TFPdf::SaveAs(Fmx::TStream& Stream, TSaveOption Option, TPdfVersion Version) {
  FSaveError = nullptr;
  CheckActive();
  TFPdfWrite Record{};
  Record.Write.version = 1;
  Record.Write.WriteBlock = &WriteBlock;
  Record.Stream = &Stream;
  FPDF_DWORD Flags = static_cast<FPDF_DWORD>(EncodeSaveOption(Option));
  FPDF_BOOL Saved = Version != pvUnknown ? FPDF_SaveWithVersion(FDocument, &Record.Write, Flags,
                                                                EncodePdfVersion(Version))
                                         : FPDF_SaveAsCopy(FDocument, &Record.Write, Flags);
  FSaveError = Record.Error;
  // A lost block leaves an incomplete file even when the engine carried on.
  return Saved != 0 && !FSaveError;
}

bool TFPdf::SaveAs(const Fmx::UnicodeString& FileName, TSaveOption Option, TPdfVersion Version) {
  FSaveError = nullptr;
  // Before the file is created, so that an inactive component truncates nothing.
  CheckActive();
  CheckOpenedFileUnchanged(FileName);
  // The engine reads the document from its own file while it saves, so even
  // that file is written beside it and replaced only once complete.
  Fmx::TSafeFileStream Stream(FileName);
  // Failed, the stream is discarded and the file stays as it was.
  if (!SaveAs(Stream, Option, Version))
    return false;
  try {
    Stream.Commit();
  } catch (const Fmx::EStreamError&) {
    FSaveError = std::current_exception();
    return false;
  }
  // The file now holds what was saved; the engine keeps reading the contents
  // it opened, which the save began with.
  NoteSavedFile(FileName);
  return true;
}

bool TFPdf::ImportPages(TFPdf* Source, const Fmx::UnicodeString& PageRange, int32_t Index) {
  CheckActive();
  if (!Source)
    Detail::RaiseError(u"Source document not set");
  Source->SetActive(true);
  UnloadPage();
  int Before = Detail::EngineIndex(Index);
  std::string Range = Fmx::ToUtf8(PageRange);
  FPDF_BOOL Imported =
      Source == this ? ImportOwnPages(FDocument, Range, Before)
                     : FPDF_ImportPages(FDocument, Source->GetDocument(), Range.c_str(), Before);
  ReloadPage();
  return Imported != 0;
}

bool TFPdf::ImportPreferences(TFPdf* Source) {
  CheckActive();
  if (!Source)
    Detail::RaiseError(u"Source document not set");
  Source->SetActive(true);
  return FPDF_CopyViewerPreferences(FDocument, Source->GetDocument()) != 0;
}

} // namespace Velmont::FireMonkey::PDFium
