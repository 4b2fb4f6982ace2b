// Unsaved changes: the title marks them, and whatever would lose them
// (opening another file, reloading, closing the window) asks first. The
// document's file is watched: a change by another program reloads it when
// nothing is unsaved, and is only reported when something is.
#include "form/ViewerForm.hpp"

#include <algorithm>
#include <utility>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

namespace {

const Fmx::UnicodeString ModifiedMark = u"* ";
const Fmx::UnicodeString TitleEnd = u" - fpdf-view";

} // namespace

void TViewerForm::ConnectChanges() {
  FSession->SetOnModifiedChange([this](Fmx::TObject*) { ShowCaption(); });
  FSaveQuestion->SetOnAnswer(
      [this](Fmx::TObject*, TSaveAnswer Answer) { SaveQuestionAnswered(Answer); });
  FFileWatch->SetOnChange([this](Fmx::TObject*) { FileChangedOnDisk(); });
}

void TViewerForm::ShowCaption() {
  Fmx::UnicodeString Caption = u"fpdf-view";
  if (FSession->HasDocument())
    Caption =
        (HasUnsavedChanges() ? ModifiedMark : u"") + BaseName(FSession->GetSavePath()) + TitleEnd;
  if (Caption == GetCaption())
    return;
  SetCaption(Caption);
  if (FOnCaptionChange)
    FOnCaptionChange(this);
}

void TViewerForm::NoteFieldEdit() {
  if (TFPdfView* View = FocusedFormView(); View && View->FormCanUndo())
    FSession->MarkModified();
}

void TViewerForm::AskBeforeLosingChanges(TPendingKind Kind, const Fmx::UnicodeString& FileName,
                                         const Fmx::UnicodeString& Password) {
  FPending = Kind;
  FPendingFile = FileName;
  FPendingPassword = Password;
  const Fmx::UnicodeString Name = BaseName(FSession->GetSavePath());
  Fmx::UnicodeString Before;
  switch (Kind) {
  case TPendingKind::Open:
    Before = u" before opening " + BaseName(FileName);
    break;
  case TPendingKind::Reload:
    Before = u" before reloading it";
    break;
  case TPendingKind::Close:
    Before = u" before closing";
    break;
  case TPendingKind::None:
    break;
  }
  FPrompt->Hide();
  FSaveQuestion->Ask(u"Save the changes to " + Name + Before + u"?");
}

void TViewerForm::SaveQuestionAnswered(TSaveAnswer Answer) {
  switch (Answer) {
  case TSaveAnswer::Save:
    // A failed save says why and keeps everything as it is.
    if (Save())
      RunPending();
    else
      FPending = TPendingKind::None;
    break;
  case TSaveAnswer::Discard:
    RunPending();
    break;
  case TSaveAnswer::Cancel:
    FPending = TPendingKind::None;
    break;
  }
}

void TViewerForm::DismissSaveQuestion() {
  FSaveQuestion->Hide();
  FPending = TPendingKind::None;
}

void TViewerForm::RunPending() {
  const TPendingKind Kind = std::exchange(FPending, TPendingKind::None);
  switch (Kind) {
  case TPendingKind::Open:
    OpenConfirmed(FPendingFile, FPendingPassword);
    break;
  case TPendingKind::Reload:
    ReloadConfirmed();
    break;
  case TPendingKind::Close:
    if (FOnClose)
      FOnClose(this);
    break;
  case TPendingKind::None:
    break;
  }
}

bool TViewerForm::CloseQuery() {
  if (!HasUnsavedChanges())
    return true;
  AskBeforeLosingChanges(TPendingKind::Close);
  return false;
}

bool TViewerForm::Reload() {
  if (!FSession->HasDocument())
    return false;
  if (HasUnsavedChanges()) {
    AskBeforeLosingChanges(TPendingKind::Reload);
    return false;
  }
  return ReloadConfirmed();
}

bool TViewerForm::ReloadConfirmed() {
  if (!FSession->HasDocument())
    return false;
  // The place on the current page, as a fraction of it, survives a page
  // that changed size.
  const int Page = FPages->GetPageNumber();
  const Fmx::TRectF Before = FPages->GetPageRect(Page);
  const Fmx::TPointF At = FPages->GetViewportPosition();
  const float FractionY =
      Before.Height() > 0 ? std::clamp((At.Y - Before.Top) / Before.Height(), 0.0f, 1.0f) : 0;
  const Fmx::UnicodeString FileName = FSession->GetFileName();
  if (!OpenConfirmed(FileName, FSession->GetPassword())) {
    // The document shown stays (it is read from memory, not from the file).
    ShowMessage(BaseName(FileName) +
                u" changed on disk and cannot be opened now; the document as it was stays "
                u"shown. " +
                FMessageBar->GetText());
    return false;
  }
  const int Count = FPages->GetPageCount();
  if (Count < 1)
    return true;
  const int Back = std::clamp(Page, 1, Count);
  FPages->GoToPage(Back);
  const Fmx::TRectF After = FPages->GetPageRect(Back);
  ScrollPagesTo(At.X, After.Top + FractionY * After.Height());
  FStatusLine->SetNote(u"Reloaded " + BaseName(FileName));
  return true;
}

void TViewerForm::WatchFile() {
  // After a Save As elsewhere the document belongs to the copy; its own
  // file is no longer what it shows.
  if (FSession->HasDocument() && FSession->GetSavePath() == FSession->GetFileName())
    FFileWatch->Watch(FSession->GetFileName(), FSession->GetFileStamp());
  else
    FFileWatch->Stop();
}

void TViewerForm::FileChangedOnDisk() {
  if (!FSession->HasDocument())
    return;
  // Reloading would drop the changes: the user decides.
  if (HasUnsavedChanges()) {
    ShowMessage(BaseName(FSession->GetFileName()) +
                u" was changed by another program. Your changes are not saved: save a copy "
                u"with Save As (Ctrl+Shift+S), or reload it (Ctrl+Shift+R) to discard them.");
    return;
  }
  ReloadConfirmed();
}

void TViewerForm::OfferSaveAs() {
  FPrompt->Show(TPromptKind::SaveAs, u"Save a copy as:", u"", FSession->GetSavePath());
}

} // namespace FpdfView
