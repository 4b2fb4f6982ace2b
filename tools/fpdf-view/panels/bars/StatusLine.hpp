// The status line under the pages: where the reader is, what the mouse is
// over, and a note on what was last done.
#pragma once

#include <Fmx/StdCtrls.hpp>

namespace FpdfView {

class TFilledPanel;

class TStatusLine : public Fmx::TObject {
public:
  // Builds the line at the bottom of Parent; Owner owns its controls.
  TStatusLine(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent);

  // Page (1-based) of Count at Zoom (1 is 100 %); without a position the
  // line invites to open a document.
  void SetPosition(int Page, int Count, float Zoom);
  void ClearPosition();
  void SetHover(const Fmx::UnicodeString& Text);
  const Fmx::UnicodeString& GetHover() const { return FHover; }
  void SetNote(const Fmx::UnicodeString& Text);
  const Fmx::UnicodeString& GetNote() const { return FNote; }
  // What the line shows.
  Fmx::UnicodeString GetText() const;
  Fmx::TLabel* GetLabel() const { return FLabel; }
  bool GetVisible() const;
  void SetVisible(bool Value);

private:
  void Update();

  TFilledPanel* FBar = nullptr;
  Fmx::TLabel* FLabel = nullptr;
  bool FHasPosition = false;
  int FPage = 0;
  int FCount = 0;
  float FZoom = 1;
  Fmx::UnicodeString FHover;
  Fmx::UnicodeString FNote;
};

} // namespace FpdfView
