// Opening, asking for a password and saving. A document is opened in a new
// component first, so a failure leaves the one on screen as it was.
#include "ViewerForm.hpp"

#include "PageView.hpp"
#include "Widgets.hpp"

#include <filesystem>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// What the engine reports for a missing or wrong password.
const Fmx::UnicodeString PasswordError = u"Password required or incorrect password";

// Goes through UTF-8 for std::filesystem and keeps the last path component: "/docs/a.pdf" gives
// "a.pdf".
Fmx::UnicodeString BaseName(const Fmx::UnicodeString& FileName) {
  return Fmx::FromUtf8(std::filesystem::path(Fmx::ToUtf8(FileName)).filename().string());
}

} // namespace

// Returns true only when the file opened. A password failure is recognised by the engine's exact
// message and is not shown as an error: the file becomes pending and the password prompt opens,
// saying "Wrong password" only when a password was tried. Any other failure shows a message.
bool TViewerForm::OpenFile(const Fmx::UnicodeString& FileName, const Fmx::UnicodeString& Password) {
  auto Pdf = std::make_unique<TFPdf>(nullptr);
  try {
    Pdf->SetFileName(FileName);
    Pdf->SetPassword(Password);
    Pdf->SetActive(true);
  } catch (const Fmx::Exception& Error) {
    if (Error.Message() == PasswordError) {
      FPendingFile = FileName;
      ShowPrompt(TPromptKind::Password, u"Password for " + BaseName(FileName) + u":",
                 Password.empty() ? u"" : u"Wrong password");
      return false;
    }
    ShowMessage(u"Cannot open " + FileName + u": " + Error.Message());
    return false;
  }
  CloseDocument();
  HidePrompt();
  ClearMessage();
  FPdf = std::move(Pdf);
  FFileName = FileName;
  // Saving starts out aimed at the opened file.
  FSavePath = FileName;
  try {
    // Page labels count only when the first page has one; an engine error here is taken to mean
    // there are none.
    FHasPageLabels = FPdf->GetPageCount() > 0 && !FPdf->GetPageLabel(1).empty();
  } catch (const Fmx::Exception&) {
    FHasPageLabels = false;
  }
  BuildPageViews();
  BuildOutline();
  SetCaption(BaseName(FileName) + u" - fpdf-view");
  // 0 marks a document with no pages.
  FCurrentPage = GetPageCount() > 0 ? 1 : 0;
  FBox->SetViewportPosition({0, 0});
  ApplyZoom(FZoom, FZoomMode, {}, false);
  GoToPage(1);
  SetNote({});
  // Listeners hear of the new document only after the views, the outline and the first page are
  // set up.
  if (FOnDocumentChange)
    FOnDocumentChange(this);
  return true;
}

void TViewerForm::CloseDocument() {
  // Resets search, text selection and the pointer states, so that none of them refers to the
  // closed document.
  FSearch.Reset(nullptr, {});
  FSelectionPage = FSelectionStart = FSelectionEnd = -1;
  FSelecting = FPanning = FPressOnLink = false;
  // Views go before their document component.
  FViews.clear();
  FPdf.reset();
  FPageSizes.clear();
  FLayout = {};
  FCurrentPage = 0;
  FHover.clear();
  if (FBackground)
    FBackground->SetBounds(0, 0, 0, 0);
}

void TViewerForm::CommitFormField() {
  // Leaving the field hands its text to the document.
  if (dynamic_cast<TPageView*>(GetFocused()))
    SetFocused(nullptr);
}

bool TViewerForm::Save() {
  if (!FPdf)
    return false;
  // FSavePath is the opened file until a save under another name succeeds.
  return SaveAs(FSavePath);
}

bool TViewerForm::SaveAs(const Fmx::UnicodeString& FileName) {
  if (!FPdf || FileName.empty())
    return false;
  // A form field still being edited is committed first, so that its text is saved.
  CommitFormField();
  // The document's own file grows by the changes; another gets a full copy.
  const TSaveOption Option = FileName == FFileName ? saIncremental : saNoIncremental;
  Fmx::UnicodeString Reason;
  try {
    // A false result with no exception takes its reason from the stored save error, which is
    // rethrown only to read its message; the default reason stays when no error is stored.
    if (FPdf->SaveAs(FileName, Option, pvUnknown)) {
      FSavePath = FileName;
      ClearMessage();
      SetNote(u"Saved to " + FileName);
      return true;
    }
    Reason = u"the document could not be written";
    if (const std::exception_ptr Error = FPdf->GetSaveError()) {
      try {
        std::rethrow_exception(Error);
      } catch (const Fmx::Exception& Thrown) {
        Reason = Thrown.Message();
      } catch (const std::exception& Thrown) {
        Reason = Fmx::FromUtf8(Thrown.what());
      }
    }
  } catch (const Fmx::Exception& Error) {
    // An exception from the save call itself is reported in the same way.
    Reason = Error.Message();
  }
  ShowMessage(u"Cannot save " + FileName + u": " + Reason);
  return false;
}

void TViewerForm::ShowPrompt(TPromptKind Kind, const Fmx::UnicodeString& Caption,
                             const Fmx::UnicodeString& Message) {
  FPromptKind = Kind;
  FPromptLabel->SetText(Caption);
  FPromptMessage->SetText(Message);
  FPromptBox->SetPassword(Kind == TPromptKind::Password);
  // Save as starts from the current save path, and a password prompt starts empty.
  FPromptBox->SetText(Kind == TPromptKind::SaveAs ? FSavePath : u"");
  FPromptBox->SetTextPrompt(Kind == TPromptKind::Password ? u"Password" : u"File name");
  FPromptPanel->SetVisible(true);
  FPromptBox->SetFocus();
  // Selecting everything lets typing replace the text that was filled in.
  FPromptBox->SelectAll();
  Invalidate();
}

void TViewerForm::HidePrompt() {
  if (FPromptKind == TPromptKind::None)
    return;
  FPromptKind = TPromptKind::None;
  // Clears the box so that an entered password does not stay in it; the focus is removed only if
  // it was on the box.
  FPromptBox->SetText(u"");
  FPromptPanel->SetVisible(false);
  if (GetFocused() == FPromptBox)
    SetFocused(nullptr);
  Invalidate();
}

void TViewerForm::PromptEntered() {
  const Fmx::UnicodeString Text = FPromptBox->GetText();
  switch (FPromptKind) {
  case TPromptKind::Password:
    // A wrong password shows the prompt again with its message.
    OpenFile(FPendingFile, Text);
    break;
  case TPromptKind::SaveAs:
    // On success the prompt closes; on failure it stays open and shows FMessage under the box.
    if (SaveAs(Text))
      HidePrompt();
    else
      FPromptMessage->SetText(FMessage);
    break;
  case TPromptKind::None:
    break;
  }
}

} // namespace FpdfView
