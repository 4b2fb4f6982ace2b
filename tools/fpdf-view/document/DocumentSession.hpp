// The document the viewer has open: its component, the file it came from
// (read into memory whole), where Save writes, the file waiting for its
// password, its page labels, and whether it has unsaved changes.
#pragma once

#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include <Fmx/FileStamps.hpp>

#include <memory>
#include <optional>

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
  // The password the document was opened with, for opening it again.
  const Fmx::UnicodeString& GetPassword() const { return FPassword; }

  // The form layer changed the document since it was opened or last saved.
  bool GetModified() const { return FModified; }
  // A change the form layer has not told of yet (a field being typed into).
  void MarkModified() { SetModified(true); }
  // Told when Modified changes.
  void SetOnModifiedChange(Fmx::TNotifyEvent Handler) { FOnModifiedChange = std::move(Handler); }
  // The document's own file is no longer the one it was read from: another
  // program rewrote, replaced or removed it.
  bool GetFileChanged() const;
  // The document's own file as the document has it: when opened, or last
  // saved to; none without a document or when it could not be examined.
  const std::optional<Fmx::TFileStamp>& GetFileStamp() const { return FStamp; }
  // The last Save was refused because of that.
  bool GetSaveRefusedAsChanged() const { return FSaveRefusedAsChanged; }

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
  // What the engine reads the document from; it goes after the component.
  Velmont::FireMonkey::PDFium::TBytes FBytes;
  std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdf> FPdf;
  Fmx::UnicodeString FFileName;
  Fmx::UnicodeString FSavePath;
  Fmx::UnicodeString FPendingFile;
  Fmx::UnicodeString FError;
  Fmx::UnicodeString FPassword;
  // The document's own file as it was when opened (or saved to).
  std::optional<Fmx::TFileStamp> FStamp;
  bool FHasPageLabels = false;
  bool FModified = false;
  bool FSaveRefusedAsChanged = false;
  void SetModified(bool Value);
  Fmx::TNotifyEvent FOnClosing;
  Fmx::TNotifyEvent FOnModifiedChange;
};

} // namespace FpdfView
