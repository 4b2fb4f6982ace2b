// Opening and saving. A document is opened in a new component first, so a
// failure leaves the one on screen as it was.
#include "document/DocumentSession.hpp"

#include <exception>
#include <filesystem>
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

} // namespace

Fmx::UnicodeString BaseName(const Fmx::UnicodeString& FileName) {
  return Fmx::FromUtf8(std::filesystem::path(Fmx::ToUtf8(FileName)).filename().string());
}

TDocumentSession::TDocumentSession() = default;

TDocumentSession::~TDocumentSession() = default;

TOpenResult TDocumentSession::Open(const Fmx::UnicodeString& FileName,
                                   const Fmx::UnicodeString& Password) {
  auto Pdf = std::make_unique<TFPdf>(nullptr);
  try {
    Pdf->SetFileName(FileName);
    Pdf->SetPassword(Password);
    Pdf->SetActive(true);
  } catch (const Fmx::Exception& Error) {
    if (Error.Message() == PasswordError) {
      FPendingFile = FileName;
      return TOpenResult::PasswordNeeded;
    }
    FError = u"Cannot open " + FileName + u": " + Error.Message();
    return TOpenResult::Failed;
  }
  Close();
  FPdf = std::move(Pdf);
  FFileName = FileName;
  FSavePath = FileName;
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
  FHasPageLabels = false;
}

bool TDocumentSession::Save() { return SaveAs(FSavePath); }

bool TDocumentSession::SaveAs(const Fmx::UnicodeString& FileName) {
  if (!FPdf || FileName.empty())
    return false;
  // The document's own file grows by the changes; another gets a full copy.
  const TSaveOption Option = FileName == FFileName ? saIncremental : saNoIncremental;
  Fmx::UnicodeString Reason;
  try {
    if (FPdf->SaveAs(FileName, Option, pvUnknown)) {
      FSavePath = FileName;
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
