/*
 * Keeps the outline as a flat vector of items that point at each other by index, reading bookmarks
 * from the document only when needed. Build adds the top-level bookmarks as roots, then reads the
 * children of each item marked open. SetOpen reads a branch the first time it is opened. AddItem
 * is the only place items are made: it stops at MaxItems and drops any handle already in FSeen.
 * After each change the rows are rebuilt from the roots through open items only, so FRows maps a
 * row to an item index. FPdf must stay valid between Build and Clear, since later openings read
 * from it.
 */
#include "panels/side/OutlineTree.hpp"

#include <cmath>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// The destination of an item: its own, or that of its go-to action.
TOutlineTarget TargetOf(FPDF_DOCUMENT Document, const TBookmark& Bookmark) {
  TOutlineTarget Target;
  // The bookmark's own page comes first; the action's page is used only when the own page is 0 or
  // less. With neither positive the target keeps Page 0 and NaN coordinates, and FindCurrentRow
  // passes it over.
  Target.Page = Bookmark.PageNumber > 0 ? Bookmark.PageNumber : Bookmark.ActionPageNumber;
  if (Target.Page <= 0) {
    Target.Page = 0;
    return Target;
  }
  // Only when the bookmark has no destination of its own is a go-to action's destination tried.
  FPDF_DEST Dest = FPDFBookmark_GetDest(Document, Bookmark.Handle);
  if (!Dest && Bookmark.Action == acGoto)
    Dest = FPDFAction_GetDest(Document, FPDFBookmark_GetAction(Bookmark.Handle));
  FPDF_BOOL HasX = 0, HasY = 0, HasZoom = 0;
  FS_FLOAT X = 0, Y = 0, Zoom = 0;
  // Only coordinates the destination sets and that are finite are copied; the others stay NaN.
  if (Dest && FPDFDest_GetLocationInPage(Dest, &HasX, &HasY, &HasZoom, &X, &Y, &Zoom)) {
    if (HasX && std::isfinite(X))
      Target.X = X;
    if (HasY && std::isfinite(Y))
      Target.Y = Y;
  }
  return Target;
}

} // namespace

void TOutlineTree::Clear() {
  FPdf = nullptr;
  FItems.clear();
  FRoots.clear();
  FRows.clear();
  FSeen.clear();
}

int TOutlineTree::AddItem(const TBookmark& Bookmark, int Depth) {
  // The size check comes first, so once MaxItems items are held FSeen stops growing. A handle
  // already seen returns -1, and callers then leave it out.
  if (static_cast<int>(FItems.size()) >= MaxItems || !FSeen.insert(Bookmark.Handle).second)
    return -1;
  TOutlineItem Item;
  Item.Handle = Bookmark.Handle;
  Item.Title = Bookmark.Title;
  Item.Target = TargetOf(FPdf->GetDocument(), Bookmark);
  Item.Depth = Depth;
  // An item at depth MaxDepth - 1 is never marked as having children, so depths run 0 to 31 and no
  // branch below is read.
  Item.HasChildren = Depth + 1 < MaxDepth && FPdf->GetHasBookmarkChildren(Bookmark);
  // The sign of the count says whether the document shows the item open.
  Item.Open = Item.HasChildren && FPDFBookmark_GetCount(Bookmark.Handle) > 0;
  FItems.push_back(std::move(Item));
  return static_cast<int>(FItems.size()) - 1;
}

void TOutlineTree::ReadChildren(int Index) {
  TOutlineItem& Item = FItems[static_cast<size_t>(Index)];
  if (Item.ChildrenRead)
    return;
  // Marked before reading, so a branch is read at most once, even when reading throws part way.
  Item.ChildrenRead = true;
  TBookmark Parent;
  Parent.Handle = Item.Handle;
  const int Depth = Item.Depth + 1;
  // Item is not used past here: adding children moves the items.
  std::vector<int> Children;
  for (const TBookmark& Child : FPdf->GetBookmarkChildren(Parent))
    if (const int Added = AddItem(Child, Depth); Added >= 0)
      Children.push_back(Added);
  TOutlineItem& Read = FItems[static_cast<size_t>(Index)];
  Read.Children = std::move(Children);
  // With every child left out (loops, the item cap) or none found, the item becomes a leaf and can
  // no longer be opened.
  if (Read.Children.empty()) {
    Read.HasChildren = false;
    Read.Open = false;
  }
}

void TOutlineTree::Build(TFPdf& Pdf) {
  Clear();
  FPdf = &Pdf;
  try {
    for (const TBookmark& Item : Pdf.GetBookmarks())
      if (const int Added = AddItem(Item, 0); Added >= 0)
        FRoots.push_back(Added);
    // Open items read their children; those may be open too, and come later
    // in the list, so one pass reads every open branch.
    for (size_t Index = 0; Index < FItems.size(); ++Index)
      if (FItems[Index].Open)
        ReadChildren(static_cast<int>(Index));
  } catch (...) {
    // Rows are built for the items read before the failure before the exception goes on, so they
    // can still be shown.
    UpdateRows();
    throw;
  }
  UpdateRows();
}

void TOutlineTree::AddRows(int Index) {
  // Pre-order: each item comes before its children, and a closed item hides its whole branch.
  // Roots A (open, children B and C) and D give rows A, B, C, D.
  FRows.push_back(Index);
  const TOutlineItem& Item = FItems[static_cast<size_t>(Index)];
  if (Item.Open)
    for (int Child : Item.Children)
      AddRows(Child);
}

void TOutlineTree::UpdateRows() {
  FRows.clear();
  for (int Root : FRoots)
    AddRows(Root);
}

bool TOutlineTree::SetOpen(int Row, bool Open) {
  // at() throws std::out_of_range for a row outside FRows.
  const int Index = FRows.at(static_cast<size_t>(Row));
  if (!FItems[static_cast<size_t>(Index)].HasChildren)
    return false;
  if (Open) {
    try {
      ReadChildren(Index);
    } catch (...) {
      UpdateRows();
      throw;
    }
  }
  TOutlineItem& Item = FItems[static_cast<size_t>(Index)];
  // Checked again because ReadChildren clears HasChildren when the branch turns out empty; the
  // call then returns false and leaves Open unchanged.
  if (!Item.HasChildren)
    return false;
  Item.Open = Open;
  UpdateRows();
  return true;
}

// Only rows in sight are searched, so a title inside a closed branch gives -1.
int TOutlineTree::FindRow(const Fmx::UnicodeString& Title) const {
  for (size_t Row = 0; Row < FRows.size(); ++Row)
    if (FItems[static_cast<size_t>(FRows[Row])].Title == Title)
      return static_cast<int>(Row);
  return -1;
}

int TOutlineTree::FindCurrentRow(const std::function<bool(const TOutlineTarget&)>& Reached) const {
  int Current = -1;
  // Every row is checked and the last accepted one is kept, not the first. Rows with Page 0 are
  // skipped without calling Reached.
  for (size_t Row = 0; Row < FRows.size(); ++Row) {
    const TOutlineTarget& Target = FItems[static_cast<size_t>(FRows[Row])].Target;
    if (Target.Page > 0 && Reached(Target))
      Current = static_cast<int>(Row);
  }
  return Current;
}

} // namespace FpdfView
