// Building the window and wiring its parts: each part's events go to the
// parts that answer them, and the navigator's position to the toolbar, the
// status line and the scroll bar.
#include "form/ViewerForm.hpp"

#include "controls/PageScrollBox.hpp"
#include "controls/ScrollBar.hpp"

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
  CloseDocument();
  // The controls go while the parts their events reach are still here.
  DestroyComponents();
}

void TViewerForm::BuildFrame() {
  FSession = std::make_unique<TDocumentSession>();
  // Aligned in this order: the bars at the top from the toolbar down, the
  // status line at the bottom, the outline at the left, the scroll bar at
  // the right and the pages in what is left.
  FToolbar = std::make_unique<TToolbar>(this, this);
  FPrompt = std::make_unique<TPromptPanel>(this, this);
  FMessageBar = std::make_unique<TMessageBar>(this, this);
  FStatusLine = std::make_unique<TStatusLine>(this, this);
  FOutline = std::make_unique<TOutlinePanel>(this, this);
  FBox = new TPageScrollBox(this);
  FScrollBar = new TViewerScrollBar(this, *FBox);
  FScrollBar->SetParent(this);
  FScrollBar->SetAlign(Fmx::TAlignLayout::Right);
  FScrollBar->SetWidth(12);
  FBox->SetParent(this);
  FBox->SetAlign(Fmx::TAlignLayout::Client);

  FNavigator = std::make_unique<TPageNavigator>(*FBox);
  FSearch = std::make_unique<TDocumentSearch>();
  FSelection = std::make_unique<TTextSelection>(
      [this](int Index) -> TFPdfView* { return FNavigator->GetPageView(Index); });
  FPanning = std::make_unique<TPanning>();
  FLinks = std::make_unique<TPageLinks>();
}

void TViewerForm::ConnectParts() {
  FSession->SetOnClosing([this](Fmx::TObject*) { DocumentClosing(); });

  FToolbar->SetOnCommand([this](Fmx::TObject*, TToolCommand Command) { RunToolCommand(Command); });
  FToolbar->SetOnPageEntered(
      [this](Fmx::TObject*, const Fmx::UnicodeString& Text) { GoToPageNamed(Text); });
  FToolbar->SetOnSearchEntered([this](Fmx::TObject*, const Fmx::UnicodeString& Text,
                                      bool Backward) { SearchEntered(Text, Backward); });
  FPrompt->SetOnEntered([this](Fmx::TObject*, TPromptKind Kind, const Fmx::UnicodeString& Text) {
    PromptEntered(Kind, Text);
  });
  FSearch->SetOnProgress([this](Fmx::TObject*) { SearchProgressed(); });
  FOutline->SetOnGoToPage([this](Fmx::TObject*, int Page) { FNavigator->GoToPage(Page); });
  FOutline->SetOnError([this](Fmx::TObject*, const Fmx::UnicodeString& Message) {
    ShowMessage(u"Outline: " + Message);
  });

  FBox->SetOnScrolled([this](Fmx::TObject*) { FNavigator->ViewportScrolled(); });
  FBox->SetOnResized([this](Fmx::TObject*) { FNavigator->ViewportResized(); });
  FScrollBar->SetOnScrolled([this](Fmx::TObject*) { FNavigator->ViewportScrolled(); });
  FNavigator->SetOnChange([this](Fmx::TObject*) { ShowPosition(); });
  FNavigator->SetOnPageError([this](Fmx::TObject*, int Page, const Fmx::UnicodeString& Message) {
    ShowMessage(u"Page " + Fmx::IntToStr(Page) + u": " + Message);
  });
  FNavigator->SetOnViewCreated([this](Fmx::TObject*, TPageView& View) { ConnectPage(View); });
  ConnectBackground(*FNavigator->GetBackground());
}

void TViewerForm::RunToolCommand(TToolCommand Command) {
  switch (Command) {
  case TToolCommand::ToggleOutline:
    SetOutlineVisible(!GetOutlineVisible());
    break;
  case TToolCommand::ZoomOut:
    FNavigator->ZoomOut();
    break;
  case TToolCommand::ZoomIn:
    FNavigator->ZoomIn();
    break;
  case TToolCommand::FitWidth:
    FNavigator->FitWidth();
    break;
  case TToolCommand::FitPage:
    FNavigator->FitPage();
    break;
  case TToolCommand::Rotate:
    FNavigator->Rotate();
    break;
  }
}

void TViewerForm::ShowPosition() {
  const int Page = FNavigator->GetCurrentPage();
  const int Count = FNavigator->GetPageCount();
  FToolbar->ShowZoom(FNavigator->GetZoom());
  FToolbar->ShowPage(Page, Count, Page > 0 ? FSession->GetPageLabel(Page) : u"");
  if (FNavigator->GetPdf())
    FStatusLine->SetPosition(Page, Count, FNavigator->GetZoom());
  else
    FStatusLine->ClearPosition();
  FScrollBar->Repaint();
  Invalidate();
}

void TViewerForm::GoToPageNamed(const Fmx::UnicodeString& Text) {
  const int Page = FSession->FindPage(Text);
  if (Page > 0) {
    // Unfocused, the box shows the page gone to.
    SetFocused(nullptr);
    FNavigator->GoToPage(Page);
  } else {
    FStatusLine->SetNote(u"No page \u201c" + Text + u"\u201d");
    FToolbar->GetPageBox()->SelectAll();
  }
}

void TViewerForm::SetOutlineVisible(bool Value) {
  FOutline->SetVisible(Value);
  // The pages get a new width; a fit follows it.
  FNavigator->ViewportResized();
}

Fmx::TScrollBox* TViewerForm::GetScrollBox() const { return FBox; }

} // namespace FpdfView
