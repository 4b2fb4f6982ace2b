// The outline panel beside the pages: the document's bookmarks as indented
// rows, children under their parents; a click on a row goes to its page.
#pragma once

#include "panels/PanelEvents.hpp"

#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include <Fmx/Layouts.hpp>
#include <Fmx/StdCtrls.hpp>

namespace FpdfView {

class TOutlinePanel : public Fmx::TObject {
public:
  // Builds the panel, hidden, at the left of Parent; Owner owns its controls.
  TOutlinePanel(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent);

  // Rows for Pdf's bookmarks ("No outline" without any); none for nullptr.
  void Build(Velmont::FireMonkey::PDFium::TFPdf* Pdf);
  void Clear();
  bool GetVisible() const { return FPanel->GetVisible(); }
  void SetVisible(bool Value) { FPanel->SetVisible(Value); }
  Fmx::TScrollBox* GetPanel() const { return FPanel; }

  // A row with a page in this document was clicked.
  void SetOnGoToPage(TPageEvent Handler) { FOnGoToPage = std::move(Handler); }
  // The bookmarks could not all be read; the rows read so far stay.
  void SetOnError(TTextEvent Handler) { FOnError = std::move(Handler); }

private:
  Fmx::TLabel* AddRow(const Fmx::UnicodeString& Text, float X, float Y, float Width);

  Fmx::TComponent* FOwner;
  Fmx::TScrollBox* FPanel = nullptr;
  TPageEvent FOnGoToPage;
  TTextEvent FOnError;
};

} // namespace FpdfView
