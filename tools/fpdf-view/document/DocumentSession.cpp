// Opening and saving. A document is opened in a new component first, so a
// failure leaves the one on screen as it was.
#include "document/DocumentSession.hpp"

#include <Fmx/Streams.hpp>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// What the engine reports for a missing or wrong password.
const Fmx::UnicodeString PasswordError = u"Password required or incorrect password";

// The message of what the failed save raised inside the engine, if anything.
Fmx::UnicodeString SaveFailure(TFPdf& Pdf) {
  const std::exception_ptr Error = Pdf.GetSaveError();
  if (!Error)
    return u"the document could not be written";
  try {
    std::rethrow_exception(Error);
  } catch (const Fmx::Exception& Thrown) {
    return Thrown.Message();
  } catch (const std::exception& Thrown) {
    return Fmx::FromUtf8(Thrown.what());
  }
}

// Files up to this size are read whole; larger ones the engine reads from
// the file as it needs them, so that a large scan costs no more memory
// than its pages in view.
constexpr int64_t MaxFileInMemory = int64_t{256} << 20;

// The whole file, read once: a document shown from memory is never read
// from its file again, so another program rewriting that file in place
// cannot garble what is shown, reloaded around or saved as a copy. None
// when the file cannot be read or is larger than MaxFileInMemory; the
// engine then opens it by name and says why it could not.
std::optional<TBytes> ReadWholeFile(const Fmx::UnicodeString& FileName) {
  try {
    Fmx::TFileStream Stream(FileName, Fmx::fmOpenRead | Fmx::fmShareDenyNone);
    const int64_t Size = Stream.GetSize();
    if (Size < 0 || Size > MaxFileInMemory)
      return std::nullopt;
    TBytes Bytes(static_cast<size_t>(Size));
    Stream.ReadBuffer(Bytes.data(), Size);
    return Bytes;
  } catch (const Fmx::Exception&) {
    return std::nullopt;
  }
}

} // namespace

Fmx::UnicodeString BaseName(const Fmx::UnicodeString& FileName) {
  return Fmx::FromUtf8(std::filesystem::path(Fmx::ToUtf8(FileName)).filename().string());
}

TDocumentSession::TDocumentSession() = default;

TDocumentSession::~TDocumentSession() = default;

TOpenResult TDocumentSession::Open(const Fmx::UnicodeString& FileName,
                                   const Fmx::UnicodeString& Password) {
  auto Pdf = std::make_unique<TFPdf>(nullptr);
  // Taken before reading: a change while the file is read shows as one.
  std::optional<Fmx::TFileStamp> Stamp = Fmx::ReadFileStamp(FileName);
  std::optional<TBytes> Bytes = ReadWholeFile(FileName);
  try {
    Pdf->SetPassword(Password);
    if (Bytes) {
      Pdf->LoadDocument(*Bytes, false);
    } else {
      Pdf->SetFileName(FileName);
      Pdf->SetActive(true);
    }
  } catch (const Fmx::Exception& Error) {
    if (Error.Message() == PasswordError) {
      FPendingFile = FileName;
      return TOpenResult::PasswordNeeded;
    }
    FError = u"Cannot open " + FileName + u": " + Error.Message();
    return TOpenResult::Failed;
  }
  Close();
  // The engine reads the bytes for as long as the document is open.
  FBytes = Bytes ? std::move(*Bytes) : TBytes{};
  FPdf = std::move(Pdf);
  FFileName = FileName;
  FSavePath = FileName;
  FPassword = Password;
  FStamp = Stamp;
  FSaveRefusedAsChanged = false;
  SetModified(false);
  // Set once open: what the document's own scripts do on opening is no
  // change of the user's.
  FPdf->SetOnFormChange([this](Fmx::TObject*) { SetModified(true); });
  try {
    FHasPageLabels = FPdf->GetPageCount() > 0 && !FPdf->GetPageLabel(1).empty();
  } catch (const Fmx::Exception&) {
    FHasPageLabels = false;
  }
  return TOpenResult::Opened;
}

void TDocumentSession::Close() {
  if (!FPdf)
    return;
  if (FOnClosing)
    FOnClosing(this);
  FPdf.reset();
  FBytes = {};
  FHasPageLabels = false;
  FStamp.reset();
  SetModified(false);
}

void TDocumentSession::SetModified(bool Value) {
  if (FModified == Value)
    return;
  FModified = Value;
  if (FOnModifiedChange)
    FOnModifiedChange(this);
}

bool TDocumentSession::GetFileChanged() const {
  return FPdf && Fmx::ReadFileStamp(FFileName) != FStamp;
}

bool TDocumentSession::Save() { return SaveAs(FSavePath); }

bool TDocumentSession::SaveAs(const Fmx::UnicodeString& FileName) {
  if (!FPdf || FileName.empty())
    return false;
  // The document's own file grows by the changes; another gets a full copy.
  const bool OwnFile = FileName == FFileName;
  const TSaveOption Option = OwnFile ? saIncremental : saNoIncremental;
  FSaveRefusedAsChanged = false;
  // The engine still reads the document from its file: changes appended to
  // a file another program rewrote would point into the wrong bytes. The
  // component refuses too; this says it in a user's words.
  if (OwnFile && GetFileChanged()) {
    FSaveRefusedAsChanged = true;
    FError = BaseName(FileName) +
             u" was changed by another program since it was opened; saving here would "
             u"damage it. Save a copy with Save As (Ctrl+Shift+S), or reload it (Ctrl+Shift+R).";
    return false;
  }
  Fmx::UnicodeString Reason;
  try {
    if (FPdf->SaveAs(FileName, Option, pvUnknown)) {
      FSavePath = FileName;
      if (OwnFile)
        FStamp = Fmx::ReadFileStamp(FileName);
      SetModified(false);
      return true;
    }
    Reason = SaveFailure(*FPdf);
  } catch (const Fmx::Exception& Error) {
    Reason = Error.Message();
  }
  FError = u"Cannot save " + FileName + u": " + Reason;
  return false;
}

Fmx::UnicodeString TDocumentSession::GetPageLabel(int Page) const {
  if (!FPdf || !FHasPageLabels)
    return {};
  try {
    return FPdf->GetPageLabel(Page);
  } catch (const Fmx::Exception&) {
    return {};
  }
}

int TDocumentSession::FindPage(const Fmx::UnicodeString& Text) const {
  if (!FPdf)
    return 0;
  const int Count = FPdf->GetPageCount();
  for (int Page = 1; FHasPageLabels && Page <= Count; ++Page)
    if (GetPageLabel(Page) == Text)
      return Page;
  try {
    const std::string Number = Fmx::ToUtf8(Text);
    size_t Used = 0;
    const long Value = std::stol(Number, &Used);
    if (Used == Number.size() && Value >= 1 && Value <= Count)
      return static_cast<int>(Value);
  } catch (const std::exception&) {
    // Not a number at all.
  }
  return 0;
}

} // namespace FpdfView
