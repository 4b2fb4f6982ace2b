// The viewer's window: a toolbar, an outline panel, the pages of one
// document in a continuous column, a scroll bar and a status line.
#pragma once

#include "PageLayout.hpp"
#include "Search.hpp"

#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include <Fmx/Forms.hpp>
#include <Fmx/Layouts.hpp>
#include <Fmx/StdCtrls.hpp>

#include <functional>
#include <memory>
#include <vector>

namespace FpdfView {

class TFilledPanel;
class TPageScrollBox;
class TPageView;
class TViewerScrollBar;

enum class TZoomMode : uint8_t { Custom, FitWidth, FitPage };
enum class TPromptKind : uint8_t { None, Password, SaveAs };

class TViewerForm : public Fmx::TForm {
public:
  explicit TViewerForm(Fmx::TComponent* Owner);
  ~TViewerForm() override;

  // Documents. A document that cannot be opened leaves the one shown before
  // in place and says why in the message bar; an encrypted one asks for its
  // password in the prompt panel.
  bool OpenFile(const Fmx::UnicodeString& FileName, const Fmx::UnicodeString& Password = u"");
  void CloseDocument();
  bool HasDocument() const { return FPdf != nullptr; }
  Velmont::FireMonkey::PDFium::TFPdf* GetPdf() const { return FPdf.get(); }
  const Fmx::UnicodeString& GetFileName() const { return FFileName; }
  // Incremental save to the document's own file, and a full save elsewhere
  // (which becomes the file Save writes to).
  bool Save();
  bool SaveAs(const Fmx::UnicodeString& FileName);
  // Told after a document opened or closed (the window's title follows).
  void SetOnDocumentChange(Fmx::TNotifyEvent Handler) { FOnDocumentChange = std::move(Handler); }

  // Navigation; pages are 1-based.
  int GetPageCount() const { return static_cast<int>(FViews.size()); }
  int GetCurrentPage() const { return FCurrentPage; }
  void GoToPage(int Page);
  // Scrolls page Page's point (PageX, PageY) (points) to the upper part of
  // the viewport.
  void GoToPagePoint(int Page, double PageX, double PageY);
  void ScrollBy(float DX, float DY);
  void ScrollTo(float X, float Y);

  // Zoom: 1 is one logical unit per point.
  float GetZoom() const { return FZoom; }
  TZoomMode GetZoomMode() const { return FZoomMode; }
  // Keeps the point under Anchor (form coordinates) in place; without one,
  // the viewport's centre.
  void SetZoom(float Zoom);
  void SetZoomAt(float Zoom, Fmx::TPointF Anchor);
  void ZoomIn();
  void ZoomOut();
  void FitWidth();
  void FitPage();
  void Rotate();
  Velmont::FireMonkey::PDFium::TRotation GetRotation() const { return FRotation; }

  // Search. Search starts at the current page and returns the number of
  // matches in the document.
  int Search(const Fmx::UnicodeString& Text);
  bool NextMatch();
  bool PreviousMatch();
  TDocumentSearch& GetSearch() { return FSearch; }

  // Text selection on one page.
  bool HasSelection() const { return FSelectionPage >= 0 && FSelectionStart >= 0; }
  Fmx::UnicodeString GetSelectedText();
  bool CopySelection();
  void ClearSelection();

  // Outline panel.
  void SetOutlineVisible(bool Value);
  bool GetOutlineVisible() const;
  Fmx::TScrollBox* GetOutlinePanel() const { return FOutline; }

  // What the window shows.
  Fmx::UnicodeString GetStatusText() const;
  // Shows Text in the message bar above the pages until Escape or the next message.
  void ShowMessage(const Fmx::UnicodeString& Text);
  const Fmx::UnicodeString& GetMessageText() const { return FMessage; }
  TPromptKind GetPromptKind() const { return FPromptKind; }
  Fmx::UnicodeString GetPromptMessage() const;
  TPageView* GetPageView(int Index) const;
  Fmx::TScrollBox* GetScrollBox() const;
  TViewerScrollBar* GetScrollBar() const { return FScrollBar; }
  const TPageLayout& GetLayout() const { return FLayout; }
  Fmx::TEdit* GetPageBox() const { return FPageBox; }
  Fmx::TEdit* GetSearchBox() const { return FSearchBox; }
  Fmx::TEdit* GetPromptBox() const { return FPromptBox; }
  Fmx::TLabel* GetZoomLabel() const { return FZoomLabel; }
  // 1-based pages whose view painted since the last reset, and which views
  // hold their page loaded now.
  void ResetPaintCounts();
  std::vector<int> GetPaintedPages() const;
  std::vector<int> GetLoadedPages() const;

  // Input at the form: the wheel zooms with Ctrl, keys are the viewer's
  // shortcuts before they reach the focused control.
  void MouseMove(Fmx::TShiftState Shift, float X, float Y) override;
  void MouseWheel(Fmx::TShiftState Shift, int WheelDelta, bool& Handled) override;
  void KeyDown(uint16_t& Key, char16_t& KeyChar, Fmx::TShiftState Shift) override;

  // Colours the tests look for.
  static constexpr Fmx::TAlphaColor BackgroundColor = 0xFF5A5D61;
  static constexpr Fmx::TAlphaColor MatchColor = 0x66FFE100;
  static constexpr Fmx::TAlphaColor CurrentMatchColor = 0x99FF7A00;
  static constexpr Fmx::TAlphaColor SelectionColor = 0x6642A5F5;

private:
  // Building the window (ViewerForm.cpp, Toolbar.cpp).
  void BuildToolbar();
  void BuildPromptPanel();
  void LayOutToolbar();
  Fmx::TButton* AddToolButton(const Fmx::UnicodeString& Text, float Width,
                              std::function<void()> Action);

  // Pages (PageViews.cpp).
  void BuildPageViews();
  void ApplyLayout();
  void ViewportChanged(bool FollowScroll);
  void UpdateLoadedViews();
  void UpdateCurrentPage();
  Fmx::TRectF GetViewportRect() const;
  void PaintPageOverlay(TPageView& View, Fmx::TCanvas& Canvas);
  void BoxResized();

  // Mouse on pages and the background (PageInput.cpp).
  void HookPageInput(TPageView& View, int Index);
  void PageMouseDown(TPageView& View, int Index, Fmx::TMouseButton Button, Fmx::TShiftState Shift,
                     float X, float Y);
  void PageMouseMove(TPageView& View, int Index, Fmx::TShiftState Shift, float X, float Y);
  void PageMouseUp(TPageView& View, int Index, Fmx::TMouseButton Button, Fmx::TShiftState Shift,
                   float X, float Y);
  void StartPan(Fmx::TControl& Control, float X, float Y);
  bool FollowLinkAt(TPageView& View, int X, int Y);
  void ShowHover(TPageView& View, int X, int Y);

  // Zoom (Zoom.cpp).
  void ApplyZoom(float Zoom, TZoomMode Mode, Fmx::TPointF Anchor, bool HasAnchor);

  // Search (SearchBox.cpp).
  void ShowCurrentMatch();
  void SearchBoxKeyDown(uint16_t& Key, Fmx::TShiftState Shift);

  // Outline (Outline.cpp).
  void BuildOutline();

  // Files and prompts (DocumentFiles.cpp).
  void ShowPrompt(TPromptKind Kind, const Fmx::UnicodeString& Caption,
                  const Fmx::UnicodeString& Message);
  void HidePrompt();
  void PromptEntered();
  void CommitFormField();

  // Keys (Keys.cpp).
  bool HandleShortcut(uint16_t Key, char16_t KeyChar, Fmx::TShiftState Shift);
  bool HandleNavigationKey(uint16_t Key, char16_t KeyChar, Fmx::TShiftState Shift);

  // Status and messages (StatusLine.cpp).
  void ClearMessage();
  void SetNote(const Fmx::UnicodeString& Text);
  void UpdateStatus();
  void UpdatePageBox();

  // The document component comes before the views: the views go first.
  std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdf> FPdf;
  std::vector<std::unique_ptr<TPageView>> FViews;
  std::vector<TPageSize> FPageSizes;
  TPageLayout FLayout;
  Fmx::UnicodeString FFileName;
  Fmx::UnicodeString FSavePath;
  Fmx::UnicodeString FPendingFile;
  bool FHasPageLabels = false;

  float FZoom = 1;
  TZoomMode FZoomMode = TZoomMode::FitWidth;
  Velmont::FireMonkey::PDFium::TRotation FRotation = Velmont::FireMonkey::PDFium::ro0;
  int FCurrentPage = 0;
  Fmx::TPointF FMousePoint;
  bool FHasMousePoint = false;

  TDocumentSearch FSearch;

  int FSelectionPage = -1;
  int FSelectionStart = -1;
  int FSelectionEnd = -1;
  bool FSelecting = false;

  // Dragging the pages with the middle button, or the left on the background.
  bool FPanning = false;
  Fmx::TPointF FPanStart;
  Fmx::TPointF FPanViewport;
  // A press on a link follows it on release, unless the mouse moved.
  bool FPressOnLink = false;

  Fmx::UnicodeString FMessage;
  Fmx::UnicodeString FNote;
  Fmx::UnicodeString FHover;
  TPromptKind FPromptKind = TPromptKind::None;

  TFilledPanel* FToolbar = nullptr;
  Fmx::TEdit* FPageBox = nullptr;
  Fmx::TLabel* FPageCountLabel = nullptr;
  Fmx::TLabel* FZoomLabel = nullptr;
  Fmx::TEdit* FSearchBox = nullptr;
  std::vector<Fmx::TControl*> FToolControls;
  TFilledPanel* FPromptPanel = nullptr;
  Fmx::TLabel* FPromptLabel = nullptr;
  Fmx::TEdit* FPromptBox = nullptr;
  Fmx::TLabel* FPromptMessage = nullptr;
  TFilledPanel* FMessageBar = nullptr;
  Fmx::TLabel* FMessageLabel = nullptr;
  TFilledPanel* FStatusBar = nullptr;
  Fmx::TLabel* FStatusLabel = nullptr;
  Fmx::TScrollBox* FOutline = nullptr;
  TViewerScrollBar* FScrollBar = nullptr;
  TPageScrollBox* FBox = nullptr;
  Fmx::TControl* FBackground = nullptr;
  Fmx::TNotifyEvent FOnDocumentChange;
};

} // namespace FpdfView
