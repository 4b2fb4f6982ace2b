// The outline panel beside the pages: the document's bookmarks as indented
// rows that open and close, each with its page label at the right, the
// section the reader is in highlighted; a click on a row goes to its
// destination. Rows are painted, not made into controls, and only the open
// items are read, so that a large outline costs nothing until it is opened.
#pragma once

#include "panels/PanelEvents.hpp"
#include "panels/side/OutlineTree.hpp"

#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include <Fmx/Layouts.hpp>

#include <functional>
#include <vector>

namespace FpdfView {

class TOutlineRows;

using TOutlineTargetEvent = std::function<void(Fmx::TObject* Sender, const TOutlineTarget& Target)>;
// Whether the reader has reached Target: it lies at or before where the
// reader is.
using TOutlineReachedFunc = std::function<bool(const TOutlineTarget& Target)>;
// The label shown for a page (1-based).
using TPageLabelFunc = std::function<Fmx::UnicodeString(int Page)>;

class TOutlinePanel : public Fmx::TObject {
public:
  static constexpr float RowHeight = 24;
  static constexpr float FontSize = 13;
  static constexpr float Indent = 14;
  // The triangle before items with children, and what a click on it hits.
  static constexpr float ToggleWidth = 16;

  // Builds the panel, hidden, filling Parent; Owner owns its controls.
  TOutlinePanel(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent);

  // Rows for Pdf's bookmarks ("No outline" without any); none for nullptr.
  void Build(Velmont::FireMonkey::PDFium::TFPdf* Pdf);
  void Clear();
  bool GetVisible() const { return FPanel->GetVisible(); }
  void SetVisible(bool Value) { FPanel->SetVisible(Value); }
  Fmx::TScrollBox* GetPanel() const { return FPanel; }
  const TOutlineTree& GetTree() const { return FTree; }
  bool IsEmpty() const { return FTree.GetRowCount() == 0; }

  // Opens or closes Row; errors go to OnError.
  void Toggle(int Row);
  // Row's rectangle in form coordinates (empty outside the rows).
  Fmx::TRectF GetRowRect(int Row) const;
  // The row at a point of the rows' own coordinates, or -1.
  int RowAt(float Y) const;
  // Row's title as it shows in the width it has: whole, or cut with "…".
  Fmx::UnicodeString GetShownTitle(int Row) const;
  Fmx::UnicodeString GetShownLabel(int Row) const;
  // The section the reader is in, by OnReached; -1 without one.
  int GetCurrentRow() const;
  // Scrolls the current row into view.
  void ShowCurrentRow();

  // A row leading into this document was clicked.
  void SetOnGoTo(TOutlineTargetEvent Handler) { FOnGoTo = std::move(Handler); }
  // The bookmarks could not all be read; the rows read so far stay.
  void SetOnError(TTextEvent Handler) { FOnError = std::move(Handler); }
  void SetOnReached(TOutlineReachedFunc Handler) { FOnReached = std::move(Handler); }
  // Without one, rows show page numbers.
  void SetPageLabels(TPageLabelFunc Handler) { FPageLabels = std::move(Handler); }

private:
  friend class TOutlineRows;
  void UpdateSize();
  void RowClicked(int Row, float X);
  void ReportError(const Fmx::UnicodeString& Message);

  // What a row shows, worked out once per width.
  struct TShownRow {
    float Width = -1;
    Fmx::UnicodeString Title;
    Fmx::UnicodeString Label;
  };
  const TShownRow& Shown(int Row) const;
  float TitleLeft(int Row) const;

  Fmx::TScrollBox* FPanel = nullptr;
  TOutlineRows* FRows = nullptr;
  mutable std::vector<TShownRow> FShown;
  TOutlineTree FTree;
  bool FBuilt = false;
  TOutlineTargetEvent FOnGoTo;
  TTextEvent FOnError;
  TOutlineReachedFunc FOnReached;
  TPageLabelFunc FPageLabels;
};

} // namespace FpdfView
