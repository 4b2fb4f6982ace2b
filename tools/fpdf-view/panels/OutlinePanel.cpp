/*
 * Fills a hidden, left-aligned scroll box with one label per bookmark of a PDF, indented by depth,
 * with children right after their parent. Build clears the old rows and then walks the bookmark
 * tree recursively. Each row's click reports its page through the go-to-page handler. A read
 * failure goes to the error handler, and the rows made so far stay.
 */
#include "panels/OutlinePanel.hpp"

#include "controls/FilledPanel.hpp"

#include <algorithm>
#include <functional>
#include <set>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

namespace {

constexpr Fmx::TAlphaColor OutlineColor = 0xFFF7F7F7;
constexpr Fmx::TAlphaColor RowColor = 0xFF1F2937;
constexpr Fmx::TAlphaColor DimColor = 0xFF9CA3AF;
constexpr float RowHeight = 24;
constexpr float Indent = 14;
// A damaged outline can nest or loop without end.
constexpr int MaxDepth = 16;
constexpr int MaxRows = 5000;

} // namespace

TOutlinePanel::TOutlinePanel(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent) : FOwner(Owner) {
  FPanel = new Fmx::TScrollBox(Owner);
  FPanel->SetParent(Parent);
  FPanel->SetAlign(Fmx::TAlignLayout::Left);
  FPanel->SetWidth(220);
  FPanel->SetVisible(false);
  FPanel->SetOnPainting([](Fmx::TObject* Sender, Fmx::TCanvas* Canvas, const Fmx::TRectF&) {
    if (Canvas)
      FillRectangle(*Canvas, static_cast<Fmx::TControl*>(Sender)->GetLocalRect(), OutlineColor);
  });
}

// Deletes from the last child down, so each pass shrinks the count and no index shifts; the
// viewport returns to the top.
void TOutlinePanel::Clear() {
  Fmx::TControl* Content = FPanel->GetContent();
  while (Content && Content->GetChildrenCount() > 0)
    delete Content->GetChild(Content->GetChildrenCount() - 1);
  FPanel->SetViewportPosition({0, 0});
}

Fmx::TLabel* TOutlinePanel::AddRow(const Fmx::UnicodeString& Text, float X, float Y, float Width) {
  auto* Row = new Fmx::TLabel(FOwner);
  Row->SetParent(FPanel);
  Row->SetBounds(X, Y, Width, RowHeight);
  Row->SetText(Text);
  return Row;
}

void TOutlinePanel::Build(TFPdf* Pdf) {
  Clear();
  if (!Pdf)
    return;
  // Bookmark handles already shown; a handle met again ends the rest of its level, which stops a
  // looping outline.
  std::set<FPDF_BOOKMARK> Seen;
  int Rows = 0;
  std::function<void(const TBookmarks&, int)> AddRows = [&](const TBookmarks& Items, int Depth) {
    for (const TBookmark& Item : Items) {
      if (Rows >= MaxRows || !Seen.insert(Item.Handle).second)
        return;
      // A bookmark's own page wins over its action's page; a page of 0 or less greys the row and
      // makes its click do nothing.
      const int Page = Item.PageNumber > 0 ? Item.PageNumber : Item.ActionPageNumber;
      // Depth 2 gives X = 8 + 14*2 = 36 and a width of max(40, 210 - 36) = 174.
      const float X = 8 + Indent * static_cast<float>(Depth);
      Fmx::TLabel* Row = AddRow(Item.Title.empty() ? u"(untitled)" : Item.Title, X,
                                4 + RowHeight * static_cast<float>(Rows), std::max(40.0f, 210 - X));
      Row->SetFontColor(Page > 0 ? RowColor : DimColor);
      Row->SetHitTest(true);
      Row->SetCursor(Fmx::TCursor::crHandPoint);
      Row->SetOnClick([this, Page](Fmx::TObject*) {
        if (Page > 0 && FOnGoToPage)
          FOnGoToPage(this, Page);
      });
      ++Rows;
      if (Depth + 1 < MaxDepth && Pdf->GetHasBookmarkChildren(Item))
        AddRows(Pdf->GetBookmarkChildren(Item), Depth + 1);
    }
  };
  try {
    AddRows(Pdf->GetBookmarks(), 0);
  } catch (const Fmx::Exception& Error) {
    if (FOnError)
      FOnError(this, Error.Message());
  }
  if (Rows == 0)
    AddRow(u"No outline", 8, 4, 200)->SetFontColor(DimColor);
}

} // namespace FpdfView
