// The document the viewer has open: its component, the file it came from,
// where Save writes, the file waiting for its password, and its page labels.
#pragma once

#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include <memory>

namespace FpdfView {

enum class TOpenResult : uint8_t { Opened, PasswordNeeded, Failed };

// The file name without its folders.
Fmx::UnicodeString BaseName(const Fmx::UnicodeString& FileName);

class TDocumentSession : public Fmx::TObject {
public:
  TDocumentSession();
  // Releases the document without telling anyone: close it first where
  // something still shows it.
  ~TDocumentSession() override;
  TDocumentSession(const TDocumentSession&) = delete;
  TDocumentSession& operator=(const TDocumentSession&) = delete;

  // Opens FileName in a new component, so that a failure leaves the document
  // open before as it was. A missing or wrong password keeps FileName as the
  // pending file; any other failure says why in GetError.
  TOpenResult Open(const Fmx::UnicodeString& FileName, const Fmx::UnicodeString& Password = u"");
  void Close();
  bool HasDocument() const { return FPdf != nullptr; }
  Velmont::FireMonkey::PDFium::TFPdf* GetPdf() const { return FPdf.get(); }
  const Fmx::UnicodeString& GetFileName() const { return FFileName; }
  // Where Save writes: the document's own file, or the last file saved to.
  const Fmx::UnicodeString& GetSavePath() const { return FSavePath; }
  // The file the last Open wanted a password for.
  const Fmx::UnicodeString& GetPendingFile() const { return FPendingFile; }
  // Why the last Open, Save or SaveAs failed.
  const Fmx::UnicodeString& GetError() const { return FError; }

  // An incremental save to the document's own file, a full one to any other
  // (which Save then writes to). False when nothing was saved.
  bool Save();
  bool SaveAs(const Fmx::UnicodeString& FileName);

  bool HasPageLabels() const { return FHasPageLabels; }
  // Page's label (1-based); empty when the document has none.
  Fmx::UnicodeString GetPageLabel(int Page) const;
  // The page a text names: a page label first, then a plain number; 0 for
  // none.
  int FindPage(const Fmx::UnicodeString& Text) const;

  // Before the document component goes (closed, or replaced by another):
  // whatever shows its pages lets go of it.
  void SetOnClosing(Fmx::TNotifyEvent Handler) { FOnClosing = std::move(Handler); }

private:
  std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdf> FPdf;
  Fmx::UnicodeString FFileName;
  Fmx::UnicodeString FSavePath;
  Fmx::UnicodeString FPendingFile;
  Fmx::UnicodeString FError;
  bool FHasPageLabels = false;
  Fmx::TNotifyEvent FOnClosing;
};

} // namespace FpdfView
