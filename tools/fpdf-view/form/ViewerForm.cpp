// Building the window and wiring its parts: each part's events go to the
// parts that answer them, and the document view's position to the toolbar,
// the status line and the scroll bar.
#include "form/ViewerForm.hpp"

#include "controls/ScrollBar.hpp"

#include <cmath>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

TViewerForm::TViewerForm(Fmx::TComponent* Owner) : Fmx::TForm(Owner) {
  SetCaption(u"fpdf-view");
  GetFill()->SetColor(BackgroundColor);
  BuildFrame();
  ConnectParts();
  SetClientWidth(1000);
  SetClientHeight(700);
  ShowPosition();
}

TViewerForm::~TViewerForm() {
  // Whoever listens may be gone already; closing tells nobody.
  FOnCaptionChange = nullptr;
  FOnClose = nullptr;
  ReleaseFrame();
  CloseDocument();
  // The controls go while the parts their events reach are still here.
  DestroyComponents();
}

void TViewerForm::BuildFrame() {
  FSession = std::make_unique<TDocumentSession>();
  // Aligned in this order: the bars at the top from the toolbar down, the
  // status line at the bottom, the side panel at the left and the pages with
  // their scroll bars in what is left.
  FToolbar = std::make_unique<TToolbar>(this, this);
  FPrompt = std::make_unique<TPromptPanel>(this, this);
  FSaveQuestion = std::make_unique<TSaveQuestion>(this, this);
  FMessageBar = std::make_unique<TMessageBar>(this, this);
  FStatusLine = std::make_unique<TStatusLine>(this, this);
  FSidePanel = std::make_unique<TSidePanel>(this, this);
  FPageArea = new Fmx::TLayout(this);
  FPageArea->SetParent(this);
  FPageArea->SetAlign(Fmx::TAlignLayout::Client);
  FPages = new TFPdfDocumentView(this);
  FPages->SetColor(BackgroundColor);
  FScrollBar = new TViewerScrollBar(this, *FPages);
  FScrollBar->SetParent(FPageArea);
  FScrollBar->SetAlign(Fmx::TAlignLayout::Right);
  FScrollBar->SetWidth(12);
  FHorizontalBar = new TViewerScrollBar(this, *FPages, TScrollOrientation::Horizontal);
  FHorizontalBar->SetParent(FPageArea);
  FHorizontalBar->SetAlign(Fmx::TAlignLayout::Bottom);
  FHorizontalBar->SetHeight(12);
  FHorizontalBar->SetVisible(false);
  FPages->SetParent(FPageArea);
  FPages->SetAlign(Fmx::TAlignLayout::Client);
  // Over the pages, so made after them.
  FFileDialog = std::make_unique<TFileDialog>(this, this);
  FRecentFiles = std::make_unique<TRecentFiles>(TRecentFiles::DefaultFolder());
  BuildOverlays();

  FSearch = std::make_unique<TDocumentSearch>();
  FSelection = std::make_unique<TTextSelection>(
      [this](int Index) -> TFPdfView* { return FPages->GetPageView(Index + 1); });
  FPanning = std::make_unique<TPanning>();
  FLinks = std::make_unique<TPageLinks>();
  FFileWatch = std::make_unique<TFileWatch>();
}

void TViewerForm::ConnectParts() {
  FSession->SetOnClosing([this](Fmx::TObject*) { DocumentClosing(); });

  FToolbar->SetOnCommand([this](Fmx::TObject*, TToolCommand Command) { RunToolCommand(Command); });
  FToolbar->SetOnPageEntered(
      [this](Fmx::TObject*, const Fmx::UnicodeString& Text) { GoToPageNamed(Text); });
  FToolbar->SetOnSearchEntered([this](Fmx::TObject*, const Fmx::UnicodeString& Text,
                                      bool Backward) { SearchEntered(Text, Backward); });
  FToolbar->SetOnSearchOptionsChange([this](Fmx::TObject*) { SearchOptionsChanged(); });
  FPrompt->SetOnEntered([this](Fmx::TObject*, TPromptKind Kind, const Fmx::UnicodeString& Text) {
    PromptEntered(Kind, Text);
  });
  FFileDialog->SetOnOpen(
      [this](Fmx::TObject*, const Fmx::UnicodeString& FileName) { FileChosen(FileName); });
  FSearch->SetOnProgress([this](Fmx::TObject*) { SearchProgressed(); });
  ConnectSidePanel();

  FPages->SetOnPageChange([this](Fmx::TObject*) { ShowPosition(); });
  FPages->SetOnZoomChange([this](Fmx::TObject*) { ShowPosition(); });
  FPages->SetOnPageError([this](Fmx::TObject*, int32_t Page, const Fmx::UnicodeString& Message) {
    ShowMessage(u"Page " + Fmx::IntToStr(Page) + u": " + Message);
  });
  FPages->SetOnViewCreated([this](Fmx::TObject*, TFPdfView* View) { ConnectPage(*View); });
  FPages->SetOnPaintPage(
      [this](Fmx::TObject*, TFPdfView* View, int32_t, Fmx::TCanvas*) { PaintHighlights(*View); });
  // The grey around the pages is the document view itself.
  ConnectBackground(*FPages);
  ConnectChanges();
}

void TViewerForm::RunToolCommand(TToolCommand Command) {
  switch (Command) {
  case TToolCommand::ToggleOutline:
    SetSidePanelVisible(!GetSidePanelVisible());
    break;
  case TToolCommand::ZoomOut:
    FPages->ZoomOut();
    break;
  case TToolCommand::ZoomIn:
    FPages->ZoomIn();
    break;
  case TToolCommand::FitWidth:
    FPages->SetZoomMode(zmFitWidth);
    break;
  case TToolCommand::FitPage:
    FPages->SetZoomMode(zmFitPage);
    break;
  case TToolCommand::Rotate:
    RotatePages();
    break;
  }
}

void TViewerForm::ShowPosition() {
  const int Page = FPages->GetPageNumber();
  const int Count = FPages->GetPageCount();
  // The bars show the document view's percent as a factor.
  const auto Zoom = static_cast<float>(FPages->GetZoom() / 100);
  FToolbar->ShowZoom(Zoom);
  FToolbar->ShowPage(Page, Count, Page > 0 ? FSession->GetPageLabel(Page) : u"");
  if (FPages->GetPdf())
    FStatusLine->SetPosition(Page, Count, Zoom);
  else
    FStatusLine->ClearPosition();
  FScrollBar->Repaint();
  FSidePanel->ShowPosition(Page);
  UpdateHorizontalBar();
  Invalidate();
}

void TViewerForm::SetNightMode(bool Value) {
  if (Value == GetNightMode())
    return;
  if (Value) {
    FPages->SetColorScheme(
        TPdfColorScheme{NightInkColor, NightInkColor, NightInkColor, NightInkColor});
    FPages->SetPageColor(NightPageColor);
  } else {
    FPages->SetColorScheme(std::nullopt);
    FPages->SetPageColor(Fmx::TAlphaColors::White);
  }
  FStatusLine->SetNote(Value ? u"Night mode" : u"Night mode off");
}

void TViewerForm::RotatePages() {
  FPages->SetRotation(static_cast<TRotation>((FPages->GetRotation() + 1) % 4));
}

void TViewerForm::ScrollPagesTo(float X, float Y) {
  if (std::isfinite(X) && std::isfinite(Y))
    FPages->SetViewportPosition({std::round(X), std::round(Y)});
}

void TViewerForm::ScrollPagesBy(float DX, float DY) {
  const Fmx::TPointF At = FPages->GetViewportPosition();
  ScrollPagesTo(At.X + DX, At.Y + DY);
}

void TViewerForm::GoToEnd() {
  // The last page becomes current, then the viewport goes to its end.
  FPages->GoToPage(FPages->GetPageCount());
  ScrollPagesTo(FPages->GetViewportPosition().X, FPages->GetContentSize().Y);
}

void TViewerForm::GoToPageNamed(const Fmx::UnicodeString& Text) {
  const int Page = FSession->FindPage(Text);
  if (Page > 0) {
    // Unfocused, the box shows the page gone to.
    SetFocused(nullptr);
    FPages->GoToPage(Page);
  } else {
    FStatusLine->SetNote(u"No page \u201c" + Text + u"\u201d");
    FToolbar->GetPageBox()->SelectAll();
  }
}

Fmx::TScrollBox* TViewerForm::GetScrollBox() const { return FPages; }

} // namespace FpdfView
