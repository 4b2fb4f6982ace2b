// The viewer's window: the toolbar, the prompt and message bars, the side
// panel (outline or thumbnails), the pages of one document in the unit's
// document view, its scroll bars and the status line; over them the keys
// overlay and the presentation. The form builds the controls and wires them to the
// parts that do the work: the document session, the document view, the
// search, the text selection, panning and links.
#pragma once

#include "document/DocumentSession.hpp"
#include "document/FileWatch.hpp"
#include "files/FileDialog.hpp"
#include "files/RecentFiles.hpp"
#include "input/PageLinks.hpp"
#include "input/Panning.hpp"
#include "input/TextSelection.hpp"
#include "panels/bars/MessageBar.hpp"
#include "panels/bars/PromptPanel.hpp"
#include "panels/bars/SaveQuestion.hpp"
#include "panels/bars/StatusLine.hpp"
#include "panels/bars/Toolbar.hpp"
#include "panels/overlays/KeyHelp.hpp"
#include "panels/overlays/Presentation.hpp"
#include "panels/side/OutlinePanel.hpp"
#include "panels/side/SidePanel.hpp"
#include "search/DocumentSearch.hpp"

#include <Velmont/FireMonkey/PDFium/PdfDocumentView.hpp>

#include <Fmx/Forms.hpp>
#include <Fmx/Layouts.hpp>

#include <functional>
#include <memory>
#include <optional>

namespace FpdfView {

class TViewerScrollBar;

class TViewerForm : public Fmx::TForm {
public:
  explicit TViewerForm(Fmx::TComponent* Owner);
  ~TViewerForm() override;

  // A document that cannot be opened leaves the one shown before in place
  // and says why in the message bar; an encrypted one asks for its password
  // in the prompt panel. With unsaved changes it first asks whether to save
  // them (and answers false): Save or Discard then open FileName, Cancel
  // stays.
  bool OpenFile(const Fmx::UnicodeString& FileName, const Fmx::UnicodeString& Password = u"");
  // Opens the document's file again, keeping the page, the zoom and the
  // place on the page; with unsaved changes it asks first, as OpenFile does.
  bool Reload();
  // Whether the window may close now; with unsaved changes it asks and
  // answers false, and OnClose tells when the answer lets it close.
  bool CloseQuery();
  void SetOnClose(Fmx::TNotifyEvent Handler) { FOnClose = std::move(Handler); }
  // The form layer changed the document since it was opened or saved.
  bool HasUnsavedChanges() const { return FSession->GetModified(); }
  // Told whenever the caption changes (a document opened, changes made or
  // saved), for the window's title.
  void SetOnCaptionChange(Fmx::TNotifyEvent Handler) { FOnCaptionChange = std::move(Handler); }
  void CloseDocument();
  bool HasDocument() const { return FSession->HasDocument(); }
  // Incremental save to the document's own file, and a full save elsewhere
  // (which becomes the file Save writes to); what a field being edited holds
  // is saved too.
  bool Save();
  bool SaveAs(const Fmx::UnicodeString& FileName);
  // Told after a document opened (the window's title follows).
  void SetOnDocumentChange(Fmx::TNotifyEvent Handler) { FOnDocumentChange = std::move(Handler); }

  // Searches from the current page on, a slice of pages at a time between
  // the window's events, and goes to the first match as soon as it is
  // found; the status line shows the progress, then the match and the
  // total. The text shows in the search box. A new search, or closing the
  // document, stops the one running.
  void Search(const Fmx::UnicodeString& Text);
  bool NextMatch();
  bool PreviousMatch();
  // Stops the running search (Escape); the matches found so far stay
  // highlighted and F3 moves among them. Enter in the search box runs it
  // again.
  void CancelSearch();
  // The toolbar's toggles (Alt+C, Alt+W); a change runs the current search
  // again with the new options.
  void SetMatchCase(bool Value);
  void SetWholeWords(bool Value);

  // Copies the selected text; false when there was nothing to copy.
  bool CopySelection();
  // The open dialog over the pages, in the open document's folder (else the
  // current one), with the recent files above.
  void ShowOpenDialog();
  // The side panel showing the outline.
  void SetOutlineVisible(bool Value);
  bool GetOutlineVisible() const;
  // The side panel with whichever it shows (F9).
  void SetSidePanelVisible(bool Value);
  bool GetSidePanelVisible() const { return FSidePanel->GetVisible(); }

  // Full screen (F11) hides the toolbar, the status line and the side
  // panel, and makes the window fill the screen when there is one.
  bool GetFullScreen() const { return FFullScreen; }
  void SetFullScreen(bool Value);
  // Set by the window's binding: makes the window fill the screen or not.
  // Without one (no window, as in tests) only the bars hide.
  void SetWindowFullScreen(std::function<void(bool FullScreen)> Handler) {
    FWindowFullScreen = std::move(Handler);
  }
  // The presentation (F5) from the current page, full screen; Escape ends it
  // on the page it reached.
  void StartPresentation();
  void StopPresentation();
  bool GetPresenting() const { return FPresentation->IsActive(); }
  // The keys overlay (F1).
  void SetKeyHelpVisible(bool Value);
  bool GetKeyHelpVisible() const { return FKeyHelp->GetVisible(); }
  // Shows Text in the message bar above the pages until Escape or the next
  // message.
  void ShowMessage(const Fmx::UnicodeString& Text) { FMessageBar->Show(Text); }

  // The parts.
  TDocumentSession& GetSession() const { return *FSession; }
  Velmont::FireMonkey::PDFium::TFPdfDocumentView& GetPages() const { return *FPages; }
  TDocumentSearch& GetSearch() const { return *FSearch; }
  TTextSelection& GetSelection() const { return *FSelection; }
  TToolbar& GetToolbar() const { return *FToolbar; }
  TPromptPanel& GetPrompt() const { return *FPrompt; }
  TSaveQuestion& GetSaveQuestion() const { return *FSaveQuestion; }
  TFileWatch& GetFileWatch() const { return *FFileWatch; }
  TMessageBar& GetMessageBar() const { return *FMessageBar; }
  TStatusLine& GetStatusLine() const { return *FStatusLine; }
  TOutlinePanel& GetOutline() const { return FSidePanel->GetOutline(); }
  TSidePanel& GetSidePanel() const { return *FSidePanel; }
  TPresentation& GetPresentation() const { return *FPresentation; }
  TKeyHelpOverlay* GetKeyHelp() const { return FKeyHelp; }
  TFileDialog& GetFileDialog() const { return *FFileDialog; }
  // Where each file was left; a document opens where it was left.
  TRecentFiles& GetRecentFiles() const { return *FRecentFiles; }
  Fmx::TScrollBox* GetScrollBox() const;
  TViewerScrollBar* GetScrollBar() const { return FScrollBar; }
  // Shown while the pages are wider than the viewport.
  TViewerScrollBar* GetHorizontalScrollBar() const { return FHorizontalBar; }

  // Input at the form: the wheel zooms with Ctrl, keys are the viewer's
  // shortcuts before they reach the focused control.
  // The mouse's back and forward buttons walk the history of jumps.
  void MouseDown(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) override;
  void MouseUp(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) override;
  void MouseMove(Fmx::TShiftState Shift, float X, float Y) override;
  void MouseWheel(Fmx::TShiftState Shift, int WheelDelta, bool& Handled) override;
  void KeyDown(uint16_t& Key, char16_t& KeyChar, Fmx::TShiftState Shift) override;

  // Light text and lines on a dark sheet, for reading in the dark.
  bool GetNightMode() const { return FPages->GetColorScheme().has_value(); }
  void SetNightMode(bool Value);

  static constexpr Fmx::TAlphaColor BackgroundColor = 0xFF5A5D61;
  static constexpr Fmx::TAlphaColor NightPageColor = 0xFF1E1F22;
  static constexpr Fmx::TAlphaColor NightInkColor = 0xFFD8D8D2;
  // Milliseconds of page rendering per frame in a window.
  static constexpr int32_t RenderSlice = 20;

private:
  // Building and wiring (ViewerForm.cpp).
  void BuildFrame();
  void ConnectParts();
  void RunToolCommand(TToolCommand Command);
  // The current page and the zoom in the toolbar, the status line and the
  // scroll bar.
  void ShowPosition();
  void RotatePages();
  // Moves the viewport; positions that are no numbers are ignored.
  void ScrollPagesTo(float X, float Y);
  void ScrollPagesBy(float DX, float DY);
  void GoToEnd();
  void GoToPageNamed(const Fmx::UnicodeString& Text);
  void DocumentClosing();

  // Files and the prompt (DocumentFiles.cpp).
  void PromptEntered(TPromptKind Kind, const Fmx::UnicodeString& Text);
  bool ReportSave(bool Saved, const Fmx::UnicodeString& FileName);
  void CommitFormField();

  // The open dialog and the recent files (OpenFiles.cpp).
  void FileChosen(const Fmx::UnicodeString& FileName);
  // Records where the open document is shown, before it goes.
  void RememberPosition() noexcept;
  // Shows a document just opened where it was left.
  void RestorePosition();

  // The search box (SearchBox.cpp).
  void SearchEntered(const Fmx::UnicodeString& Text, bool Backward);
  // After each slice of the running search.
  void SearchProgressed();
  // The toolbar's option toggles changed.
  void SearchOptionsChanged();
  void ShowCurrentMatch();
  void ShowSearchNote();

  // The mouse on pages and the background (PageInput.cpp).
  void ConnectPage(Velmont::FireMonkey::PDFium::TFPdfView& View);
  void ConnectBackground(Fmx::TControl& Background);
  void PaintHighlights(Velmont::FireMonkey::PDFium::TFPdfView& View);
  void PageMouseDown(Velmont::FireMonkey::PDFium::TFPdfView& View, Fmx::TMouseButton Button,
                     float X, float Y);
  void PageMouseMove(Velmont::FireMonkey::PDFium::TFPdfView& View, float X, float Y);
  void PageMouseUp(Velmont::FireMonkey::PDFium::TFPdfView& View, Fmx::TMouseButton Button, float X,
                   float Y);
  void FollowLink(const TLinkTarget& Target);
  void CopyLink(const Fmx::UnicodeString& Url);
  void ClearSelection();
  // A drag, double or triple click selected Selected characters (0: none):
  // offered as the primary selection and told in the status line.
  void SelectionMade(int Selected);

  // Screen modes, the side panel and the overlays (ScreenModes.cpp).
  void BuildOverlays();
  // Before the form goes: nothing reaches for the window or for controls
  // freed before others.
  void ReleaseFrame();
  void ConnectSidePanel();
  // Shows or hides the bars, the side panel and the pages for the mode.
  void UpdateFrame();
  void RequestWindowFullScreen(bool Value);
  // Ends the presentation; ShowReached makes its page the current one.
  void EndPresentation(bool ShowReached);
  // A key, a click or a scroll starts: the note of the last action goes.
  void BeginAction();
  // Every key first: the note of the last action goes; then F1, F5, F9,
  // F11 and the keys of the overlays. True when the key was used.
  bool HandleFrameKey(uint16_t Key, char16_t KeyChar, Fmx::TShiftState Shift);
  void UpdateHorizontalBar();
  // Whether the reader is at or past an outline item's destination.
  bool IsReached(const TOutlineTarget& Target) const;
  Fmx::UnicodeString PageLabelOf(int Page) const;

  // Unsaved changes, the question about them, and the file changing on
  // disk (Changes.cpp).
  enum class TPendingKind : uint8_t { None, Open, Reload, Close };
  void ConnectChanges();
  // Asks about unsaved changes before Kind; Save or Discard then runs it.
  void AskBeforeLosingChanges(TPendingKind Kind, const Fmx::UnicodeString& FileName = u"",
                              const Fmx::UnicodeString& Password = u"");
  void SaveQuestionAnswered(TSaveAnswer Answer);
  // Escape away from the bar: as Cancel.
  void DismissSaveQuestion();
  void RunPending();
  bool OpenConfirmed(const Fmx::UnicodeString& FileName, const Fmx::UnicodeString& Password);
  bool ReloadConfirmed();
  void ShowCaption();
  // The form layer tells of a change once its field is left; an edit of the
  // focused field counts at once.
  void NoteFieldEdit();
  void WatchFile();
  void FileChangedOnDisk();
  // A save refused as the file changed on disk offers Save As.
  void OfferSaveAs();

  // Form fields (FormKeys.cpp): Ctrl+A, C, X, V, Z, Y in the focused field,
  // and Tab past a page's last field.
  Velmont::FireMonkey::PDFium::TFPdfView* FocusedFormView() const;
  bool HandleFormFieldKey(uint16_t Key, Fmx::TShiftState Shift);
  bool MoveToFieldOfOtherPage(bool Backward);

  // Keys (Keys.cpp).
  bool HandleShortcut(uint16_t Key, Fmx::TShiftState Shift);
  bool HandleNavigationKey(uint16_t Key, char16_t KeyChar, Fmx::TShiftState Shift);

  // The controls, owned by the form.
  Velmont::FireMonkey::PDFium::TFPdfDocumentView* FPages = nullptr;
  TViewerScrollBar* FScrollBar = nullptr;
  // The pages and their scroll bars.
  Fmx::TLayout* FPageArea = nullptr;
  TViewerScrollBar* FHorizontalBar = nullptr;
  TKeyHelpOverlay* FKeyHelp = nullptr;

  // The parts. The session comes first: the views go before the document.
  std::unique_ptr<TDocumentSession> FSession;
  std::unique_ptr<TToolbar> FToolbar;
  std::unique_ptr<TPromptPanel> FPrompt;
  std::unique_ptr<TSaveQuestion> FSaveQuestion;
  std::unique_ptr<TMessageBar> FMessageBar;
  std::unique_ptr<TStatusLine> FStatusLine;
  std::unique_ptr<TSidePanel> FSidePanel;
  std::unique_ptr<TPresentation> FPresentation;
  std::unique_ptr<TDocumentSearch> FSearch;
  std::unique_ptr<TTextSelection> FSelection;
  std::unique_ptr<TPanning> FPanning;
  std::unique_ptr<TPageLinks> FLinks;
  std::unique_ptr<TFileDialog> FFileDialog;
  std::unique_ptr<TRecentFiles> FRecentFiles;
  std::unique_ptr<TFileWatch> FFileWatch;

  // The running search has gone to its first match.
  bool FWentToFirstMatch = false;
  // Where the mouse last was over the form, for zooming around it.
  std::optional<Fmx::TPointF> FMousePoint;
  Fmx::TNotifyEvent FOnDocumentChange;
  // Screen modes: what the reader asked for, and the side panel as it was
  // before full screen hid it.
  bool FFullScreen = false;
  bool FSidePanelWanted = false;
  bool FSidePanelBeforeFullScreen = false;
  bool FFullScreenBeforePresentation = false;
  bool FUpdatingBars = false;
  std::function<void(bool)> FWindowFullScreen;
  Fmx::TNotifyEvent FOnCaptionChange;
  Fmx::TNotifyEvent FOnClose;
  // What waits for the answer to the question about unsaved changes.
  TPendingKind FPending = TPendingKind::None;
  Fmx::UnicodeString FPendingFile;
  Fmx::UnicodeString FPendingPassword;
  // Moving the focus to a field of another page.
  bool FMovingToField = false;
};

} // namespace FpdfView
