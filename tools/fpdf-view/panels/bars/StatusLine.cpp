/*
 * Holds three parts of the status line, the reading position, the hover text and a note, and after
 * each setter rebuilds the label's text from them through Update and GetText, so the label never
 * lags the stored state. The constructor docks a 24-unit bar with a label filling it at the bottom
 * of Parent, then calls Update once so the open-a-document prompt shows before any setter runs.
 */
#include "panels/bars/StatusLine.hpp"

#include "controls/FilledPanel.hpp"
#include "panels/PanelLook.hpp"

#include <cmath>

namespace FpdfView {

TStatusLine::TStatusLine(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent) {
  FBar = new TFilledPanel(Owner, BarColor);
  FBar->SetParent(Parent);
  FBar->SetAlign(Fmx::TAlignLayout::Bottom);
  FBar->SetHeight(24);
  FBar->SetLineColor(LineColor);
  FLabel = new Fmx::TLabel(Owner);
  FLabel->SetParent(FBar);
  FLabel->SetAlign(Fmx::TAlignLayout::Client);
  FLabel->SetFontSize(12);
  Update();
}

void TStatusLine::SetPosition(int Page, int Count, float Zoom) {
  FHasPosition = true;
  FPage = Page;
  FCount = Count;
  FZoom = Zoom;
  Update();
}

void TStatusLine::ClearPosition() {
  FHasPosition = false;
  Update();
}

void TStatusLine::SetHover(const Fmx::UnicodeString& Text) {
  // Equal text returns early, so repeated mouse moves over the same thing do not reset the label
  // each time.
  if (Text == FHover)
    return;
  FHover = Text;
  Update();
}

void TStatusLine::SetNote(const Fmx::UnicodeString& Text) {
  FNote = Text;
  Update();
}

Fmx::UnicodeString TStatusLine::GetText() const {
  // Without a position the hover text is left out, and a note, when set, replaces the prompt.
  if (!FHasPosition)
    return FNote.empty() ? u"No document: drop a PDF file here" : FNote;
  // For example Page 3, Count 10 and Zoom 1.25 give "Page 3 of 10   125%"; lround rounds the
  // percentage to the nearest whole number.
  Fmx::UnicodeString Text = u"Page " + Fmx::IntToStr(FPage) + u" of " + Fmx::IntToStr(FCount) +
                            u"   " + Fmx::IntToStr(std::lround(FZoom * 100)) + u"%";
  if (!FHover.empty())
    Text += u"   " + FHover;
  if (!FNote.empty())
    Text += u"   " + FNote;
  return Text;
}

bool TStatusLine::GetVisible() const { return FBar->GetVisible(); }

void TStatusLine::SetVisible(bool Value) { FBar->SetVisible(Value); }

// The label repaints itself when its text changes.
void TStatusLine::Update() { FLabel->SetText(u"  " + GetText()); }

} // namespace FpdfView
