// The outline panel: the document's bookmarks as indented rows, children
// under their parents; a click goes to the bookmark's page.
#include "ViewerForm.hpp"

#include <Fmx/StdCtrls.hpp>

#include <set>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// Rows are stacked at this pitch, so row n (counting from 0) has its top at 4 + 24 * n.
constexpr float RowHeight = 24;
constexpr float Indent = 14;
// A damaged outline can nest or loop without end.
constexpr int MaxDepth = 16;
constexpr int MaxRows = 5000;

} // namespace

void TViewerForm::BuildOutline() {
  Fmx::TControl* Content = FOutline->GetContent();
  // Rows left over from an earlier document are removed, last child first.
  while (Content && Content->GetChildrenCount() > 0)
    delete Content->GetChild(Content->GetChildrenCount() - 1);
  FOutline->SetViewportPosition({0, 0});
  if (!FPdf)
    return;

  std::set<FPDF_BOOKMARK> Seen;
  int Rows = 0;
  std::function<void(const TBookmarks&, int)> AddRows = [&](const TBookmarks& Items, int Depth) {
    for (const TBookmark& Item : Items) {
      // A handle seen before means the outline leads back to itself. Like reaching MaxRows, it
      // ends the whole list at this depth, not just this item.
      if (Rows >= MaxRows || !Seen.insert(Item.Handle).second)
        return;
      // The direct destination's page comes first, then the action's page; 0 or less means the row
      // has no target and is drawn grey.
      const int Page = Item.PageNumber > 0 ? Item.PageNumber : Item.ActionPageNumber;
      auto* Row = new Fmx::TLabel(this);
      Row->SetParent(FOutline);
      // At depth 2 the row starts at X = 36 and is max(40, 174) = 174 wide; from X = 170 on the
      // width bottoms out at 40.
      const float X = 8 + Indent * static_cast<float>(Depth);
      Row->SetBounds(X, 4 + RowHeight * static_cast<float>(Rows), std::max(40.0f, 210 - X),
                     RowHeight);
      Row->SetText(Item.Title.empty() ? u"(untitled)" : Item.Title);
      Row->SetFontColor(Page > 0 ? 0xFF1F2937 : 0xFF9CA3AF);
      Row->SetHitTest(true);
      Row->SetCursor(Fmx::TCursor::crHandPoint);
      Row->SetOnClick([this, Page](Fmx::TObject*) {
        if (Page > 0)
          GoToPage(Page);
      });
      ++Rows;
      // Children are added only while the next depth stays under MaxDepth, so depth 15 is the
      // deepest row shown.
      if (Depth + 1 < MaxDepth && FPdf->GetHasBookmarkChildren(Item))
        AddRows(FPdf->GetBookmarkChildren(Item), Depth + 1);
    }
  };
  try {
    AddRows(FPdf->GetBookmarks(), 0);
  } catch (const Fmx::Exception& Error) {
    ShowMessage(u"Outline: " + Error.Message());
  }
  // This also covers an exception thrown before the first row was added.
  if (Rows == 0) {
    auto* Empty = new Fmx::TLabel(this);
    Empty->SetParent(FOutline);
    Empty->SetBounds(8, 4, 200, RowHeight);
    Empty->SetText(u"No outline");
    Empty->SetFontColor(0xFF9CA3AF);
  }
}

} // namespace FpdfView
