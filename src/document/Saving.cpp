// Saving the document to a stream or a file, and copying pages and viewer
// preferences from another document.
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include "engine/Checks.hpp"
#include "engine/EngineObjects.hpp"
#include "engine/Shared.hpp"

#include <filesystem>
#include <random>
#include <string>

namespace Velmont::FireMonkey::PDFium {

namespace {

// The engine cannot copy pages of a document into that same document (it
// stops the process), so they pass through a scratch document.
FPDF_BOOL ImportOwnPages(FPDF_DOCUMENT Document, const std::string& Range, int Index) {
  Detail::TDocumentObject Scratch(FPDF_CreateNewDocument());
  return Scratch && FPDF_ImportPages(Scratch.get(), Document, Range.c_str(), 0) &&
         FPDF_ImportPages(Document, Scratch.get(), nullptr, Index);
}

// Whether Name is the file the document was opened from.
bool SameFile(const Fmx::UnicodeString& Name, const Fmx::UnicodeString& DocumentName) {
  std::error_code Failure;
  return !DocumentName.empty() &&
         std::filesystem::equivalent(Fmx::ToUtf8(Name), Fmx::ToUtf8(DocumentName), Failure);
}

} // namespace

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
  // Before the file is created, so that an inactive component truncates nothing.
  CheckActive();
  if (!SameFile(FileName, FFileName)) {
    Fmx::TFileStream Stream(FileName, Fmx::fmCreate);
    return SaveAs(Stream, Option, Version);
  }
  // The engine reads the document from this very file while it saves, so it
  // must not be emptied first: write beside it and replace it once complete.
  namespace fs = std::filesystem;
  fs::path Target(Fmx::ToUtf8(FileName));
  fs::path Temporary = Target;
  Temporary += ".saving-" + std::to_string(std::random_device{}());
  std::error_code Ignored;
  bool Saved = false;
  try {
    Fmx::TFileStream Stream(Fmx::FromUtf8(Temporary.string()), Fmx::fmCreate);
    Saved = SaveAs(Stream, Option, Version);
  } catch (...) {
    fs::remove(Temporary, Ignored);
    throw;
  }
  std::error_code Failure;
  if (Saved)
    fs::rename(Temporary, Target, Failure);
  if (!Saved || Failure)
    fs::remove(Temporary, Ignored);
  return Saved && !Failure;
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
