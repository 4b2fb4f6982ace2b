// Opening, the password prompt and saving: the session does the work, the
// form shows the outcome and keeps the other parts in step.
#include "form/ViewerForm.hpp"

namespace FpdfView {

bool TViewerForm::OpenFile(const Fmx::UnicodeString& FileName, const Fmx::UnicodeString& Password) {
  if (HasUnsavedChanges()) {
    AskBeforeLosingChanges(TPendingKind::Open, FileName, Password);
    return false;
  }
  return OpenConfirmed(FileName, Password);
}

bool TViewerForm::OpenConfirmed(const Fmx::UnicodeString& FileName,
                                const Fmx::UnicodeString& Password) {
  switch (FSession->Open(FileName, Password)) {
  case TOpenResult::PasswordNeeded:
    FPrompt->Show(TPromptKind::Password, u"Password for " + BaseName(FileName) + u":",
                  Password.empty() ? u"" : u"Wrong password");
    return false;
  case TOpenResult::Failed:
    ShowMessage(FSession->GetError());
    return false;
  case TOpenResult::Opened:
    break;
  }
  FPrompt->Hide();
  FMessageBar->Clear();
  FSidePanel->Build(FSession->GetPdf());
  FPages->SetPdf(FSession->GetPdf());
  RestorePosition();
  FStatusLine->SetNote({});
  WatchFile();
  ShowCaption();
  if (FOnDocumentChange)
    FOnDocumentChange(this);
  return true;
}

void TViewerForm::CloseDocument() { FSession->Close(); }

// Everything that shows or points into the document lets go of it.
void TViewerForm::DocumentClosing() {
  RememberPosition();
  // A running search stops, and its progress goes from the status line.
  if (FSearch->IsActive())
    FStatusLine->SetNote({});
  FSearch->Reset(nullptr, {});
  FSelection->Clear();
  FPanning->Release();
  FLinks->CancelPress();
  FStatusLine->SetHover({});
  // The document is going: the pages need not follow the presentation.
  EndPresentation(false);
  FSidePanel->Clear();
  FPages->SetPdf(nullptr);
  FFileWatch->Stop();
}

void TViewerForm::CommitFormField() {
  // Leaving the field hands its text to the document.
  if (dynamic_cast<Velmont::FireMonkey::PDFium::TFPdfView*>(GetFocused()))
    SetFocused(nullptr);
}

bool TViewerForm::Save() {
  if (!FSession->HasDocument())
    return false;
  CommitFormField();
  return ReportSave(FSession->Save(), FSession->GetSavePath());
}

bool TViewerForm::SaveAs(const Fmx::UnicodeString& FileName) {
  if (!FSession->HasDocument() || FileName.empty())
    return false;
  CommitFormField();
  return ReportSave(FSession->SaveAs(FileName), FileName);
}

bool TViewerForm::ReportSave(bool Saved, const Fmx::UnicodeString& FileName) {
  if (Saved) {
    FMessageBar->Clear();
    FStatusLine->SetNote(u"Saved to " + FileName);
    // Our own write is no change by another program; a copy elsewhere
    // leaves the document's own file behind.
    WatchFile();
    ShowCaption();
  } else {
    ShowMessage(FSession->GetError());
    if (FSession->GetSaveRefusedAsChanged())
      OfferSaveAs();
  }
  return Saved;
}

void TViewerForm::PromptEntered(TPromptKind Kind, const Fmx::UnicodeString& Text) {
  switch (Kind) {
  case TPromptKind::Password:
    // A wrong password shows the prompt again with its message. Unsaved
    // changes were asked about before the prompt showed.
    OpenConfirmed(FSession->GetPendingFile(), Text);
    break;
  case TPromptKind::SaveAs:
    if (SaveAs(Text))
      FPrompt->Hide();
    else
      FPrompt->SetMessage(FMessageBar->GetText());
    break;
  case TPromptKind::None:
    break;
  }
}

} // namespace FpdfView
