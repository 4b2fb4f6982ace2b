// Building the window: the frame around the pages and the toolbar.
#include "ViewerForm.hpp"

#include "PageView.hpp"
#include "ScrollBar.hpp"
#include "Widgets.hpp"

#include <algorithm>
#include <string>

namespace FpdfView {

namespace {

// The colours are 0xAARRGGBB values, all fully opaque.
constexpr Fmx::TAlphaColor ToolbarColor = 0xFFF3F3F3;
constexpr Fmx::TAlphaColor LineColor = 0xFFD0D0D0;
constexpr Fmx::TAlphaColor PromptColor = 0xFFFFF8DC;
constexpr Fmx::TAlphaColor MessageColor = 0xFFFDE2E1;
constexpr Fmx::TAlphaColor OutlineColor = 0xFFF7F7F7;
constexpr float ToolbarHeight = 36;
constexpr float ControlHeight = 26;
constexpr float ControlTop = 5;

// It creates a control owned by Owner and shows it inside Parent.
template <typename T> T* Make(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent) {
  auto* Control = new T(Owner);
  Control->SetParent(Parent);
  return Control;
}

} // namespace

TViewerForm::TViewerForm(Fmx::TComponent* Owner) : Fmx::TForm(Owner) {
  SetCaption(u"fpdf-view");
  GetFill()->SetColor(BackgroundColor);
  BuildToolbar();
  BuildPromptPanel();

  FMessageBar = new TFilledPanel(this, MessageColor);
  FMessageBar->SetParent(this);
  FMessageBar->SetAlign(Fmx::TAlignLayout::Top);
  FMessageBar->SetHeight(28);
  FMessageBar->SetVisible(false);
  FMessageLabel = Make<Fmx::TLabel>(this, FMessageBar);
  FMessageLabel->SetAlign(Fmx::TAlignLayout::Client);
  FMessageLabel->SetFontColor(0xFF9B1C1C);

  FStatusBar = new TFilledPanel(this, ToolbarColor);
  FStatusBar->SetParent(this);
  FStatusBar->SetAlign(Fmx::TAlignLayout::Bottom);
  FStatusBar->SetHeight(24);
  FStatusBar->SetLineColor(LineColor);
  FStatusLabel = Make<Fmx::TLabel>(this, FStatusBar);
  FStatusLabel->SetAlign(Fmx::TAlignLayout::Client);
  FStatusLabel->SetFontSize(12);

  FOutline = Make<Fmx::TScrollBox>(this, this);
  FOutline->SetAlign(Fmx::TAlignLayout::Left);
  FOutline->SetWidth(220);
  FOutline->SetVisible(false);
  // The outline panel gets a flat fill behind its rows.
  FOutline->SetOnPainting([](Fmx::TObject* Sender, Fmx::TCanvas* Canvas, const Fmx::TRectF&) {
    if (Canvas)
      FillRectangle(*Canvas, static_cast<Fmx::TControl*>(Sender)->GetLocalRect(), OutlineColor);
  });

  FBox = new TPageScrollBox(this);
  // The scroll bar is bound to the page box. Scrolling from either one goes through
  // ViewportChanged(true), so the current page follows the scroll.
  FScrollBar = new TViewerScrollBar(this, *FBox);
  FScrollBar->SetParent(this);
  FScrollBar->SetAlign(Fmx::TAlignLayout::Right);
  FScrollBar->SetWidth(12);
  FScrollBar->SetOnScrolled([this](Fmx::TObject*) { ViewportChanged(true); });
  FBox->SetParent(this);
  FBox->SetAlign(Fmx::TAlignLayout::Client);
  FBox->SetOnScrolled([this](Fmx::TObject*) { ViewportChanged(true); });
  // A new size for the page box either re-lays the pages or re-fits the zoom.
  FBox->SetOnResized([this](Fmx::TObject*) { BoxResized(); });

  // Behind the pages, so that a drag on the grey moves them.
  FBackground = Make<Fmx::TControl>(this, FBox);
  // Hit testing is turned on so that presses on the grey between pages reach these handlers.
  FBackground->SetHitTest(true);
  FBackground->SetOnMouseDown(
      [this](Fmx::TObject*, Fmx::TMouseButton Button, Fmx::TShiftState, float X, float Y) {
        // A press on the background drops the selection. Here the left button pans as well as the
        // middle one, unlike on a page, where left selects.
        ClearSelection();
        if (Button == Fmx::mbLeft || Button == Fmx::mbMiddle)
          StartPan(*FBackground, X, Y);
      });
  FBackground->SetOnMouseMove([this](Fmx::TObject*, Fmx::TShiftState, float X, float Y) {
    if (FPanning) {
      const Fmx::TPointF At = FBackground->LocalToAbsolute({X, Y});
      // The arithmetic is the same as panning in PageMouseMove; FPanning and the start values are
      // shared with the page handlers.
      ScrollTo(FPanViewport.X - (At.X - FPanStart.X), FPanViewport.Y - (At.Y - FPanStart.Y));
    } else {
      // Moving off the pages onto the grey clears the hover text and the cursor.
      FHover.clear();
      FBackground->SetCursor(Fmx::TCursor::crDefault);
      UpdateStatus();
    }
  });
  FBackground->SetOnMouseUp([this](Fmx::TObject*, Fmx::TMouseButton, Fmx::TShiftState, float,
                                   float) { FPanning = false; });

  SetClientWidth(1000);
  SetClientHeight(700);
  // The starting zoom and mode are applied once the client size is set.
  ApplyZoom(FZoom, FZoomMode, {}, false);
  UpdateStatus();
}

// Destroying the form closes any open document.
TViewerForm::~TViewerForm() { CloseDocument(); }

Fmx::TButton* TViewerForm::AddToolButton(const Fmx::UnicodeString& Text, float Width,
                                         std::function<void()> Action) {
  auto* Button = Make<Fmx::TButton>(this, FToolbar);
  Button->SetText(Text);
  // Keys stay with the pages after a click.
  Button->SetCanFocus(false);
  Button->SetWidth(Width);
  Button->SetHeight(ControlHeight);
  Button->SetOnClick([Action = std::move(Action)](Fmx::TObject*) { Action(); });
  // The order of FToolControls is the left-to-right order that LayOutToolbar uses.
  FToolControls.push_back(Button);
  return Button;
}

void TViewerForm::BuildToolbar() {
  FToolbar = new TFilledPanel(this, ToolbarColor);
  FToolbar->SetParent(this);
  FToolbar->SetAlign(Fmx::TAlignLayout::Top);
  FToolbar->SetHeight(ToolbarHeight);
  FToolbar->SetLineColor(LineColor);

  AddToolButton(u"\u2630", 32, [this] { SetOutlineVisible(!GetOutlineVisible()); });
  FPageBox = Make<Fmx::TEdit>(this, FToolbar);
  FPageBox->SetWidth(52);
  FPageBox->SetHeight(ControlHeight);
  FPageBox->SetTextAlign(Fmx::TTextAlign::Trailing);
  FPageBox->SetOnKeyDown([this](Fmx::TObject*, uint16_t& Key, char16_t&, Fmx::TShiftState) {
    if (Key == Fmx::vkReturn) {
      Key = 0;
      const Fmx::UnicodeString Text = FPageBox->GetText();
      int Page = 0;
      // A page label first, then a plain number.
      for (int Index = 1; FHasPageLabels && Index <= GetPageCount() && Page == 0; ++Index)
        if (FPdf->GetPageLabel(Index) == Text)
          Page = Index;
      if (Page == 0) {
        try {
          const std::string Number = Fmx::ToUtf8(Text);
          size_t Used = 0;
          // stol skips leading spaces, but the Used check rejects trailing text: "12a" parses 12
          // with Used 2 against size 3. A number too large for long throws and is caught, so no
          // page is found.
          const long Value = std::stol(Number, &Used);
          if (Used == Number.size() && Value >= 1 && Value <= GetPageCount())
            Page = static_cast<int>(Value);
        } catch (const std::exception&) {
        }
      }
      if (Page > 0) {
        // Focus leaves the box first, because UpdatePageBox does not write to a focused box and
        // GoToPage relies on it to show the new page.
        SetFocused(nullptr);
        GoToPage(Page);
      } else {
        SetNote(u"No page \u201c" + Text + u"\u201d");
        // On failure the box shows the current page again, selected, so the next keystrokes
        // replace it.
        UpdatePageBox();
        FPageBox->SelectAll();
      }
    } else if (Key == Fmx::vkEscape) {
      Key = 0;
      SetFocused(nullptr);
      // Escape throws the typed text away and restores the current page.
      UpdatePageBox();
    }
  });
  FToolControls.push_back(FPageBox);
  FPageCountLabel = Make<Fmx::TLabel>(this, FToolbar);
  FPageCountLabel->SetWidth(96);
  FPageCountLabel->SetHeight(ControlHeight);
  FToolControls.push_back(FPageCountLabel);

  AddToolButton(u"\u2212", 30, [this] { ZoomOut(); });
  FZoomLabel = Make<Fmx::TLabel>(this, FToolbar);
  FZoomLabel->SetWidth(52);
  FZoomLabel->SetHeight(ControlHeight);
  FZoomLabel->SetTextAlign(Fmx::TTextAlign::Center);
  FToolControls.push_back(FZoomLabel);
  AddToolButton(u"+", 30, [this] { ZoomIn(); });
  AddToolButton(u"Fit width", 74, [this] { FitWidth(); });
  AddToolButton(u"Fit page", 70, [this] { FitPage(); });
  AddToolButton(u"Rotate", 62, [this] { Rotate(); });

  FSearchBox = Make<Fmx::TEdit>(this, FToolbar);
  FSearchBox->SetWidth(220);
  FSearchBox->SetHeight(ControlHeight);
  FSearchBox->SetTextPrompt(u"Search (Ctrl+F)");
  FSearchBox->SetOnKeyDown([this](Fmx::TObject*, uint16_t& Key, char16_t&, Fmx::TShiftState Shift) {
    SearchBoxKeyDown(Key, Shift);
  });
  FToolbar->SetOnResize([this](Fmx::TObject*) { LayOutToolbar(); });
  LayOutToolbar();
}

void TViewerForm::LayOutToolbar() {
  // Controls go in a row from X = 6 with 4-unit gaps.
  float X = 6;
  for (Fmx::TControl* Control : FToolControls) {
    Control->SetPosition({X, ControlTop});
    X += Control->GetWidth() + 4;
  }
  // The search box keeps to the right edge when there is room.
  const float Right = FToolbar->GetWidth() - FSearchBox->GetWidth() - 6;
  // The controls end at X = 540. At a toolbar width of 1000 the box sits at 774, on the right
  // edge. At 700 the right edge would give 474, so it sits at 548 instead and runs past the edge.
  FSearchBox->SetPosition({std::max(X + 8, Right), ControlTop});
}

void TViewerForm::BuildPromptPanel() {
  FPromptPanel = new TFilledPanel(this, PromptColor);
  FPromptPanel->SetParent(this);
  FPromptPanel->SetAlign(Fmx::TAlignLayout::Top);
  FPromptPanel->SetHeight(ToolbarHeight);
  FPromptPanel->SetLineColor(LineColor);
  FPromptPanel->SetVisible(false);
  FPromptLabel = Make<Fmx::TLabel>(this, FPromptPanel);
  // The label, box and message of the prompt sit at fixed X positions 10, 214 and 544.
  FPromptLabel->SetBounds(10, ControlTop, 200, ControlHeight);
  FPromptBox = Make<Fmx::TEdit>(this, FPromptPanel);
  FPromptBox->SetBounds(214, ControlTop, 320, ControlHeight);
  FPromptBox->SetOnKeyDown([this](Fmx::TObject*, uint16_t& Key, char16_t&, Fmx::TShiftState) {
    if (Key == Fmx::vkReturn) {
      Key = 0;
      PromptEntered();
    } else if (Key == Fmx::vkEscape) {
      Key = 0;
      HidePrompt();
    }
  });
  FPromptMessage = Make<Fmx::TLabel>(this, FPromptPanel);
  FPromptMessage->SetBounds(544, ControlTop, 400, ControlHeight);
  FPromptMessage->SetFontColor(0xFFB42318);
}

TPageView* TViewerForm::GetPageView(int Index) const {
  // An index outside the pages gives null, which callers check for.
  if (Index < 0 || Index >= GetPageCount())
    return nullptr;
  return FViews[static_cast<size_t>(Index)].get();
}

Fmx::TScrollBox* TViewerForm::GetScrollBox() const { return FBox; }

void TViewerForm::SetOutlineVisible(bool Value) {
  FOutline->SetVisible(Value);
  // The pages get a new width; a fit follows it.
  BoxResized();
}

bool TViewerForm::GetOutlineVisible() const { return FOutline->GetVisible(); }

Fmx::UnicodeString TViewerForm::GetPromptMessage() const { return FPromptMessage->GetText(); }

void TViewerForm::ResetPaintCounts() {
  for (const auto& View : FViews)
    View->ResetPaintCount();
}

// Pages are reported by number from 1, counting those painted since the last ResetPaintCounts.
std::vector<int> TViewerForm::GetPaintedPages() const {
  std::vector<int> Pages;
  for (int Index = 0; Index < GetPageCount(); ++Index)
    if (FViews[static_cast<size_t>(Index)]->GetPaintCount() > 0)
      Pages.push_back(Index + 1);
  return Pages;
}

// A page counts as loaded when its view is active.
std::vector<int> TViewerForm::GetLoadedPages() const {
  std::vector<int> Pages;
  for (int Index = 0; Index < GetPageCount(); ++Index)
    if (FViews[static_cast<size_t>(Index)]->GetActive())
      Pages.push_back(Index + 1);
  return Pages;
}

} // namespace FpdfView
