// The frame around the pages: the side panel and what it shows, full
// screen, the presentation, the keys overlay, the horizontal scroll bar, and
// the status note going when the next action starts.
#include "form/ViewerForm.hpp"

#include "controls/ScrollBar.hpp"

#include <algorithm>
#include <cmath>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

namespace {

constexpr uint16_t vkF5 = Fmx::vkF1 + 4;
constexpr uint16_t vkF9 = Fmx::vkF1 + 8;
constexpr uint16_t vkF11 = Fmx::vkF1 + 10;

bool IsModifier(uint16_t Key) {
  return Key == Fmx::vkShift || Key == Fmx::vkControl || Key == Fmx::vkMenu;
}

} // namespace

void TViewerForm::BuildOverlays() {
  // Made last, so that they lie over the pages.
  FPresentation = std::make_unique<TPresentation>(this, this);
  FPresentation->SetOnLeave([this](Fmx::TObject*) { StopPresentation(); });
  FKeyHelp = new TKeyHelpOverlay(this);
  FKeyHelp->SetParent(this);
  FKeyHelp->SetAlign(Fmx::TAlignLayout::Client);
  FKeyHelp->SetVisible(false);
  FKeyHelp->SetOnMouseDown([this](Fmx::TObject*, Fmx::TMouseButton, Fmx::TShiftState, float,
                                  float) { SetKeyHelpVisible(false); });
  FPages->SetOnResize([this](Fmx::TObject*) { UpdateHorizontalBar(); });
}

void TViewerForm::ReleaseFrame() {
  // The window may be gone already, and closing the document ends the
  // presentation, which would reach for it.
  FWindowFullScreen = nullptr;
  // The scroll bars go before the pages, which they resize.
  FPages->SetOnResize(nullptr);
}

void TViewerForm::ConnectSidePanel() {
  TOutlinePanel& Outline = FSidePanel->GetOutline();
  Outline.SetOnGoTo([this](Fmx::TObject*, const TOutlineTarget& Target) {
    // The destination's own point, not the top of its page; a jump that
    // Back returns from.
    FPages->GoToDestination(Target.Page, Target.X, Target.Y);
  });
  Outline.SetOnError([this](Fmx::TObject*, const Fmx::UnicodeString& Message) {
    ShowMessage(u"Outline: " + Message);
  });
  Outline.SetOnReached([this](const TOutlineTarget& Target) { return IsReached(Target); });
  Outline.SetPageLabels([this](int Page) { return PageLabelOf(Page); });
  TThumbnailPanel& Thumbnails = FSidePanel->GetThumbnails();
  Thumbnails.SetOnGoToPage([this](Fmx::TObject*, int Page) { FPages->GoToPage(Page); });
  Thumbnails.SetPageLabels([this](int Page) { return PageLabelOf(Page); });
}

Fmx::UnicodeString TViewerForm::PageLabelOf(int Page) const {
  Fmx::UnicodeString Label = FSession->GetPageLabel(Page);
  return Label.empty() ? Fmx::IntToStr(Page) : Label;
}

bool TViewerForm::IsReached(const TOutlineTarget& Target) const {
  const int Current = FPages->GetPageNumber();
  if (Target.Page != Current)
    return Target.Page < Current;
  // The top of the page, or a point on it that the viewport's top has
  // reached: its upper part counts, so that an item gone to is the current
  // one though the viewport could not scroll it to the very top.
  TFPdfView* View = FPages->GetPageView(Current);
  if (std::isnan(Target.Y) || !View || !View->GetActive())
    return true;
  int32_t X = 0, Y = 0;
  if (!View->PageToDevice(std::isnan(Target.X) ? 0 : Target.X, Target.Y, X, Y))
    return true;
  const float Line = std::max(FPages->GetViewportPosition().Y - View->GetPosition().Y, 0.0f);
  return static_cast<float>(Y) <= Line + FPages->GetHeight() / 5;
}

void TViewerForm::UpdateFrame() {
  const bool Presenting = FPresentation->IsActive();
  const bool Bars = !FFullScreen && !Presenting;
  FToolbar->SetVisible(Bars);
  FStatusLine->SetVisible(Bars);
  FSidePanel->SetVisible(FSidePanelWanted && !Presenting);
  FPageArea->SetVisible(!Presenting);
  if (Presenting) {
    FPrompt->Hide();
    FMessageBar->Clear();
  }
  Invalidate();
}

bool TViewerForm::GetOutlineVisible() const {
  return FSidePanel->GetVisible() && FSidePanel->GetPage() == TSidePage::Outline;
}

void TViewerForm::SetOutlineVisible(bool Value) {
  if (Value)
    FSidePanel->SetPage(TSidePage::Outline);
  SetSidePanelVisible(Value);
}

void TViewerForm::SetSidePanelVisible(bool Value) {
  FSidePanelWanted = Value;
  // The document view follows its new width itself.
  UpdateFrame();
}

void TViewerForm::RequestWindowFullScreen(bool Value) {
  if (!FWindowFullScreen)
    return;
  try {
    FWindowFullScreen(Value);
  } catch (const Fmx::Exception& Error) {
    // The bars follow the mode anyway; the window stays as it was.
    ShowMessage(u"Full screen: " + Error.Message());
  }
}

void TViewerForm::SetFullScreen(bool Value) {
  if (Value == FFullScreen)
    return;
  FFullScreen = Value;
  // The side panel goes with the bars and comes back with them; F9 still
  // shows it meanwhile.
  if (Value) {
    FSidePanelBeforeFullScreen = FSidePanelWanted;
    FSidePanelWanted = false;
  } else {
    FSidePanelWanted = FSidePanelBeforeFullScreen;
  }
  UpdateFrame();
  if (!FPresentation->IsActive())
    RequestWindowFullScreen(Value);
}

void TViewerForm::StartPresentation() {
  if (FPresentation->IsActive() || !HasDocument() || FPages->GetPageCount() == 0)
    return;
  SetKeyHelpVisible(false);
  FToolbar->GetMenu().Close();
  ClearSelection();
  // Keys come to the form, not to a box or a form field.
  SetFocused(nullptr);
  FFullScreenBeforePresentation = FFullScreen;
  FPresentation->Start(*FSession->GetPdf(), FPages->GetPageNumber(), FPages->GetRotation());
  UpdateFrame();
  if (!FFullScreen)
    RequestWindowFullScreen(true);
}

void TViewerForm::StopPresentation() { EndPresentation(true); }

void TViewerForm::EndPresentation(bool ShowReached) {
  if (!FPresentation->IsActive())
    return;
  const int Page = FPresentation->GetPageNumber();
  FPresentation->Stop();
  UpdateFrame();
  if (!FFullScreenBeforePresentation)
    RequestWindowFullScreen(false);
  // The pages show where the presentation ended.
  if (ShowReached && HasDocument() && Page > 0 && Page != FPages->GetPageNumber())
    FPages->GoToPage(Page);
}

void TViewerForm::SetKeyHelpVisible(bool Value) {
  if (Value) {
    // Last among the form's children: over everything else.
    FKeyHelp->SetParent(nullptr);
    FKeyHelp->SetParent(this);
  }
  FKeyHelp->SetVisible(Value);
  Invalidate();
}

void TViewerForm::BeginAction() {
  // A running search's progress is the search's own.
  if (!FStatusLine->GetNote().empty() && !FSearch->IsRunning())
    FStatusLine->SetNote({});
}

bool TViewerForm::HandleFrameKey(uint16_t Key, char16_t KeyChar, Fmx::TShiftState Shift) {
  if (!IsModifier(Key) && (Key != 0 || KeyChar != 0))
    BeginAction();
  if (FKeyHelp->GetVisible()) {
    if (Key == Fmx::vkF1 || Key == Fmx::vkEscape)
      SetKeyHelpVisible(false);
    // Nothing else happens behind the overlay.
    return true;
  }
  if (FPresentation->IsActive()) {
    if (Key == vkF5)
      StopPresentation();
    else
      FPresentation->KeyDown(Key, Shift);
    // The pages behind it do not move.
    return true;
  }
  switch (Key) {
  case Fmx::vkF1:
    SetKeyHelpVisible(true);
    return true;
  case vkF5:
    StartPresentation();
    return true;
  case vkF9:
    SetSidePanelVisible(!GetSidePanelVisible());
    return true;
  case vkF11:
    SetFullScreen(!FFullScreen);
    return true;
  case Fmx::vkEscape:
    // Escape leaves full screen first, as a window's full screen does; a
    // menu open on the toolbar takes it itself.
    if (FFullScreen && !FToolbar->GetMenu().IsOpen()) {
      SetFullScreen(false);
      return true;
    }
    return false;
  default:
    return false;
  }
}

void TViewerForm::UpdateHorizontalBar() {
  if (FUpdatingBars)
    return;
  FUpdatingBars = true;
  struct TGuard {
    bool& Flag;
    ~TGuard() { Flag = false; }
  } Guard{FUpdatingBars};
  // Showing the bar makes the pages lower, never narrower: one look is
  // enough. A unit of rounding needs no bar.
  const bool Needed = FPages->GetContentSize().X > FPages->GetWidth() + 1;
  if (Needed != FHorizontalBar->GetVisible())
    FHorizontalBar->SetVisible(Needed);
  FHorizontalBar->Repaint();
}

} // namespace FpdfView
