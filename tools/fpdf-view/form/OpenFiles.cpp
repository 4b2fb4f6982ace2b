// The open dialog and the recent files: the dialog hands the chosen file to
// OpenFile; a document is remembered where it was shown as it goes, and
// shown there again when it is next opened.
#include "form/ViewerForm.hpp"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace FpdfView {

namespace fs = std::filesystem;
using namespace Velmont::FireMonkey::PDFium;

namespace {

fs::path RecentKey(const Fmx::UnicodeString& FileName) {
  return TidyPath(fs::path(Fmx::ToUtf8(FileName)));
}

double Fraction(double Offset, double Length) {
  if (!(Length > 0) || !std::isfinite(Offset))
    return 0;
  return std::clamp(Offset / Length, 0.0, 1.0);
}

} // namespace

void TViewerForm::ShowOpenDialog() {
  if (FFileDialog->GetVisible()) {
    FFileDialog->FocusList();
    return;
  }
  fs::path Folder;
  if (FSession->HasDocument()) {
    Folder = RecentKey(FSession->GetFileName()).parent_path();
  } else {
    std::error_code Error;
    Folder = fs::current_path(Error);
    // A current folder deleted under the viewer: the home folder instead.
    if (Error)
      Folder = HomeFolder();
  }
  std::vector<fs::path> Recent;
  for (const TRecentFile& File : FRecentFiles->Load())
    Recent.push_back(File.FileName);
  FFileDialog->Show(Folder.empty() ? fs::path("/") : Folder, Recent);
}

void TViewerForm::FileChosen(const Fmx::UnicodeString& FileName) {
  if (OpenFile(FileName)) {
    FFileDialog->Hide();
    return;
  }
  // What asks now (the password prompt, say) must not be hidden under the
  // dialog.
  if (!FFileDialog->Contains(GetFocused()) || FPrompt->GetKind() != TPromptKind::None) {
    FFileDialog->Hide();
    return;
  }
  FFileDialog->SetMessage(FMessageBar->GetText());
}

void TViewerForm::RememberPosition() noexcept {
  try {
    const int Count = FPages->GetPageCount();
    if (!FSession->HasDocument() || Count <= 0)
      return;
    // The page under the viewport's top-left corner: near the current one.
    const Fmx::TPointF At = FPages->GetViewportPosition();
    int Page = std::clamp(FPages->GetPageNumber(), 1, Count);
    while (Page > 1 && FPages->GetPageRect(Page).Top > At.Y)
      --Page;
    while (Page < Count && FPages->GetPageRect(Page + 1).Top <= At.Y)
      ++Page;
    const Fmx::TRectF Rect = FPages->GetPageRect(Page);
    TRecentFile Entry;
    Entry.FileName = RecentKey(FSession->GetFileName());
    Entry.Page = Page;
    Entry.ZoomMode = FPages->GetZoomMode();
    Entry.Zoom =
        std::clamp(FPages->GetZoom(), TFPdfDocumentView::MinZoom, TFPdfDocumentView::MaxZoom);
    Entry.PageX = Fraction(At.X - Rect.Left, Rect.Width());
    Entry.PageY = Fraction(At.Y - Rect.Top, Rect.Height());
    if (!FRecentFiles->Remember(Entry))
      FStatusLine->SetNote(u"Recent files not saved: " + FRecentFiles->GetError());
  } catch (...) {
    // Closing goes on whatever happens to the list of recent files.
  }
}

void TViewerForm::RestorePosition() {
  const std::optional<TRecentFile> Entry = FRecentFiles->Find(RecentKey(FSession->GetFileName()));
  const int Count = FPages->GetPageCount();
  if (!Entry || Count <= 0)
    return;
  if (Entry->ZoomMode == zmCustom)
    FPages->SetZoom(Entry->Zoom);
  else
    FPages->SetZoomMode(Entry->ZoomMode);
  // The file may have lost pages since.
  const Fmx::TRectF Rect = FPages->GetPageRect(std::min(Entry->Page, Count));
  // Scrolled to rather than gone to: the history of jumps starts empty.
  ScrollPagesTo(static_cast<float>(Rect.Left + Entry->PageX * Rect.Width()),
                static_cast<float>(Rect.Top + Entry->PageY * Rect.Height()));
}

} // namespace FpdfView
