/*
 * Shows the document outline as a painted list in a scroll box: TOutlineRows is one control as
 * tall as every row, painting only those in the viewport, while TOutlinePanel owns the tree, the
 * row geometry and a per-row cache of the title and page label cut to the width. Build, Clear and
 * Toggle change the tree and then call UpdateSize, which resizes the rows and empties the cache. A
 * row acts only when pressed and released over it: the triangle opens or closes it, elsewhere
 * FOnGoTo gets its target. Exceptions from building or toggling go to FOnError instead of the
 * caller.
 */
#include "panels/side/OutlinePanel.hpp"

#include "controls/FilledPanel.hpp"
#include "controls/TextFitting.hpp"

#include <Fmx/StdCtrls.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

namespace {

constexpr Fmx::TAlphaColor OutlineColor = 0xFFF7F7F7;
constexpr Fmx::TAlphaColor RowColor = 0xFF1F2937;
constexpr Fmx::TAlphaColor DimColor = 0xFF9CA3AF;
constexpr Fmx::TAlphaColor LabelColor = 0xFF6B7280;
constexpr Fmx::TAlphaColor CurrentColor = 0xFFDCE8FA;
constexpr float Margin = 6;
constexpr float LabelGap = 8;
constexpr float Top = 4;

} // namespace

// The rows, painted: one control as tall as all of them, drawing the few
// the viewport shows.
class TOutlineRows : public Fmx::TControl {
public:
  TOutlineRows(Fmx::TComponent* Owner, TOutlinePanel& Panel) : Fmx::TControl(Owner), FPanel(Panel) {
    SetCursor(Fmx::TCursor::crHandPoint);
  }

  void MouseDown(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) override {
    Fmx::TControl::MouseDown(Button, Shift, X, Y);
    if (Button == Fmx::mbLeft)
      FPressed = FPanel.RowAt(Y);
  }
  void MouseUp(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) override {
    // Taken and reset before anything else, so a press never carries into a later release.
    const int Pressed = std::exchange(FPressed, -1);
    Fmx::TControl::MouseUp(Button, Shift, X, Y);
    // Releasing over another row, or outside the rows, cancels the click.
    if (Button == Fmx::mbLeft && Pressed >= 0 && Pressed == FPanel.RowAt(Y))
      FPanel.RowClicked(Pressed, X);
  }

protected:
  void Paint() override;

private:
  void PaintRow(Fmx::TCanvas& Canvas, int Row, int Current);

  TOutlinePanel& FPanel;
  int FPressed = -1;
};

void TOutlineRows::Paint() {
  Fmx::TCanvas* Canvas = GetCanvas();
  if (!Canvas)
    return;
  const TOutlineTree& Tree = FPanel.FTree;
  // "No outline" shows only after Build had a document; a cleared panel stays blank.
  if (Tree.GetRowCount() == 0) {
    if (FPanel.FBuilt)
      Fmx::FillText(*Canvas, {Margin, Top, GetWidth() - Margin, Top + TOutlinePanel::RowHeight},
                    u"No outline", TOutlinePanel::FontSize, DimColor, Fmx::TTextAlign::Leading,
                    Fmx::TTextAlign::Center, 1);
    return;
  }
  // The rows in the viewport, and none other.
  const float ViewTop = FPanel.FPanel->GetViewportPosition().Y;
  const float ViewBottom = ViewTop + FPanel.FPanel->GetHeight();
  // RowAt gives -1 above the first row, hence the 0 floor; Last is computed directly because RowAt
  // gives -1 past the last row.
  const int First = std::max(0, FPanel.RowAt(ViewTop));
  const int Last = std::min(Tree.GetRowCount() - 1,
                            static_cast<int>((ViewBottom - Top) / TOutlinePanel::RowHeight));
  const int Current = FPanel.GetCurrentRow();
  for (int Row = First; Row <= Last; ++Row)
    PaintRow(*Canvas, Row, Current);
}

void TOutlineRows::PaintRow(Fmx::TCanvas& Canvas, int Row, int Current) {
  const TOutlineItem& Item = FPanel.FTree.GetRow(Row);
  // The same geometry RowAt inverts: row R spans from Top + R × RowHeight to one RowHeight lower.
  const float Y = Top + TOutlinePanel::RowHeight * static_cast<float>(Row);
  const float Bottom = Y + TOutlinePanel::RowHeight;
  if (Row == Current)
    FillRectangle(Canvas, {0, Y, GetWidth(), Bottom}, CurrentColor);
  const float Left = FPanel.TitleLeft(Row);
  if (Item.HasChildren)
    Fmx::FillText(Canvas, {Left - TOutlinePanel::ToggleWidth, Y, Left, Bottom},
                  Item.Open ? u"\u25BE" : u"\u25B8", TOutlinePanel::FontSize, LabelColor,
                  Fmx::TTextAlign::Center, Fmx::TTextAlign::Center, 1);
  const TOutlinePanel::TShownRow& Shown = FPanel.Shown(Row);
  // Title and label share the row; Shown has cut both so the title and the right-aligned label do
  // not meet. Rows without a page are dimmed.
  Fmx::FillText(Canvas, {Left, Y, GetWidth() - Margin, Bottom}, Shown.Title,
                TOutlinePanel::FontSize, Item.Target.Page > 0 ? RowColor : DimColor,
                Fmx::TTextAlign::Leading, Fmx::TTextAlign::Center, 1);
  if (!Shown.Label.empty())
    Fmx::FillText(Canvas, {Left, Y, GetWidth() - Margin, Bottom}, Shown.Label,
                  TOutlinePanel::FontSize, LabelColor, Fmx::TTextAlign::Trailing,
                  Fmx::TTextAlign::Center, 1);
}

TOutlinePanel::TOutlinePanel(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent) {
  FPanel = NewFilledScrollBox(Owner, Parent, OutlineColor);
  // Owned by the box: the rows live as long as the box whose resizing
  // reaches them.
  FRows = new TOutlineRows(FPanel, *this);
  FRows->SetParent(FPanel);
  FPanel->SetOnResize([this](Fmx::TObject*) { UpdateSize(); });
  UpdateSize();
}

// The height covers at least one row so an empty outline still has room for its message.
void TOutlinePanel::UpdateSize() {
  // As wide as the panel: the titles are cut to it, never scrolled sideways.
  FRows->SetBounds(0, 0, FPanel->GetWidth(),
                   2 * Top + RowHeight * static_cast<float>(std::max(FTree.GetRowCount(), 1)));
  // Every row is measured again, since its depth, title or width may have changed.
  FShown.assign(static_cast<size_t>(FTree.GetRowCount()), {});
  FRows->Repaint();
}

void TOutlinePanel::Clear() {
  FTree.Clear();
  FBuilt = false;
  // A new or cleared outline starts scrolled to the top.
  FPanel->SetViewportPosition({0, 0});
  UpdateSize();
}

void TOutlinePanel::Build(TFPdf* Pdf) {
  Clear();
  if (!Pdf)
    return;
  // Set before building, so a build that throws still counts as built and, left with no rows,
  // shows "No outline".
  FBuilt = true;
  try {
    FTree.Build(*Pdf);
  } catch (const Fmx::Exception& Error) {
    ReportError(Error.Message());
  }
  // Clear sized the rows for an empty tree; this sizes them for the built one.
  UpdateSize();
}

void TOutlinePanel::ReportError(const Fmx::UnicodeString& Message) {
  if (FOnError)
    FOnError(this, Message);
}

void TOutlinePanel::Toggle(int Row) {
  if (Row < 0 || Row >= FTree.GetRowCount())
    return;
  try {
    FTree.Toggle(Row);
  } catch (const Fmx::Exception& Error) {
    ReportError(Error.Message());
  }
  UpdateSize();
}

int TOutlinePanel::RowAt(float Y) const {
  // Example: Y = Top + 2.5 × RowHeight gives row 2; Y above Top, NaN or infinite gives -1.
  if (!std::isfinite(Y) || Y < Top)
    return -1;
  const double Row = std::floor((Y - Top) / RowHeight);
  // Compared as a double before the cast, so a huge Y gives -1 instead of overflowing the int.
  return Row < FTree.GetRowCount() ? static_cast<int>(Row) : -1;
}

Fmx::TRectF TOutlinePanel::GetRowRect(int Row) const {
  if (Row < 0 || Row >= FTree.GetRowCount())
    return {};
  const float Y = Top + RowHeight * static_cast<float>(Row);
  // In absolute coordinates, so the scroll position is included.
  const Fmx::TPointF TopLeft = FRows->LocalToAbsolute({0, Y});
  return {TopLeft.X, TopLeft.Y, TopLeft.X + FRows->GetWidth(), TopLeft.Y + RowHeight};
}

float TOutlinePanel::TitleLeft(int Row) const {
  return Margin + ToggleWidth + Indent * static_cast<float>(FTree.GetRow(Row).Depth);
}

const TOutlinePanel::TShownRow& TOutlinePanel::Shown(int Row) const {
  // The cache is resized here as well, for a tree that changed without UpdateSize.
  if (FShown.size() != static_cast<size_t>(FTree.GetRowCount()))
    FShown.assign(static_cast<size_t>(FTree.GetRowCount()), {});
  TShownRow& Shown = FShown[static_cast<size_t>(Row)];
  const float Width = FRows->GetWidth();
  // A row is measured once per width of the rows; later repaints reuse it.
  if (Shown.Width == Width)
    return Shown;
  Shown.Width = Width;
  const TOutlineItem& Item = FTree.GetRow(Row);
  Shown.Label.clear();
  if (Item.Target.Page > 0)
    Shown.Label = FPageLabels ? FPageLabels(Item.Target.Page) : Fmx::IntToStr(Item.Target.Page);
  const Fmx::UnicodeString Title = Item.Title.empty() ? u"(untitled)" : Item.Title;
  const float Room = Width - Margin - TitleLeft(Row);
  // MeasureText and FitText can throw; the catch keeps the whole title.
  try {
    // The label keeps its room; a label wider than half the row is cut too.
    const float LabelWidth =
        Shown.Label.empty() ? 0 : std::min(Fmx::MeasureText(Shown.Label, FontSize), Room / 2);
    if (LabelWidth > 0)
      Shown.Label = FitText(Shown.Label, LabelWidth, FontSize);
    // Example: Room 200 and a label measuring 130 give LabelWidth 100, the label cut to 100 and
    // the title to 200 − 100 − 8 = 92.
    Shown.Title = FitText(Title, Room - LabelWidth - (LabelWidth > 0 ? LabelGap : 0), FontSize);
  } catch (const Fmx::Exception&) {
    // Without a font nothing is drawn anyway.
    Shown.Title = Title;
  }
  return Shown;
}

Fmx::UnicodeString TOutlinePanel::GetShownTitle(int Row) const {
  return Row >= 0 && Row < FTree.GetRowCount() ? Shown(Row).Title : Fmx::UnicodeString();
}

Fmx::UnicodeString TOutlinePanel::GetShownLabel(int Row) const {
  return Row >= 0 && Row < FTree.GetRowCount() ? Shown(Row).Label : Fmx::UnicodeString();
}

int TOutlinePanel::GetCurrentRow() const {
  // Without FOnReached no row is current, so none is highlighted or scrolled to.
  return FOnReached ? FTree.FindCurrentRow(FOnReached) : -1;
}

void TOutlinePanel::ShowCurrentRow() {
  const int Row = GetCurrentRow();
  if (Row < 0)
    return;
  const float Y = Top + RowHeight * static_cast<float>(Row);
  const float ViewTop = FPanel->GetViewportPosition().Y;
  const float ViewHeight = FPanel->GetHeight();
  // Scrolls only as far as needed: a row above the view goes to its top with Top to spare, a row
  // below ends Top above its bottom.
  if (Y < ViewTop)
    FPanel->SetViewportPosition({0, Y - Top});
  else if (Y + RowHeight > ViewTop + ViewHeight)
    FPanel->SetViewportPosition({0, Y + RowHeight + Top - ViewHeight});
  FRows->Repaint();
}

void TOutlinePanel::RowClicked(int Row, float X) {
  const TOutlineItem& Item = FTree.GetRow(Row);
  // The triangle opens and closes; the rest of the row goes.
  const float Left = TitleLeft(Row);
  // The hit area reaches 2 units left of the triangle's column.
  if (Item.HasChildren && X >= Left - ToggleWidth - 2 && X < Left) {
    Toggle(Row);
    return;
  }
  const TOutlineTarget Target = Item.Target;
  // Rows without a page do nothing when clicked.
  if (Target.Page > 0 && FOnGoTo)
    FOnGoTo(this, Target);
}

} // namespace FpdfView
