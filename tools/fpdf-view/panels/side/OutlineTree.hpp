// The outline as the panel shows it: items are read from the document only
// as far as they are open, and the rows are the open items in order.
#pragma once

#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include <cstdint>
#include <functional>
#include <limits>
#include <unordered_set>
#include <vector>

namespace FpdfView {

// Where an outline item leads in this document.
struct TOutlineTarget {
  // 1-based; 0: nowhere in this document (an address, another file).
  int Page = 0;
  // The destination's point in page points; NaN where it leaves a
  // coordinate as it is.
  double X = std::numeric_limits<double>::quiet_NaN();
  double Y = std::numeric_limits<double>::quiet_NaN();
};

struct TOutlineItem {
  FPDF_BOOKMARK Handle = nullptr;
  Fmx::UnicodeString Title;
  TOutlineTarget Target;
  int Depth = 0;
  // Whether it has children to show, as far as is known before reading them.
  bool HasChildren = false;
  bool Open = false;
  bool ChildrenRead = false;
  // Indexes of the children in the tree's items.
  std::vector<int> Children;
};

class TOutlineTree {
public:
  // Deeper items are not shown; a damaged outline can nest without end.
  static constexpr int MaxDepth = 32;
  // Items read at most, so that a huge or looping outline stays bounded.
  static constexpr int MaxItems = 20000;

  // Reads the top level, and below it the items the document marks open (a
  // positive count). Raises what reading the outline raises; the items read
  // so far stay.
  void Build(Velmont::FireMonkey::PDFium::TFPdf& Pdf);
  void Clear();

  int GetRowCount() const { return static_cast<int>(FRows.size()); }
  // The items read from the document so far.
  int GetItemCount() const { return static_cast<int>(FItems.size()); }
  // Row is 0 .. GetRowCount() - 1.
  const TOutlineItem& GetRow(int Row) const {
    return FItems[static_cast<size_t>(FRows.at(static_cast<size_t>(Row)))];
  }
  // The row showing Title first, or -1.
  int FindRow(const Fmx::UnicodeString& Title) const;
  // Opens or closes a row with children, reading them on first opening.
  // False when the row has none (also found out only now). Raises what
  // reading the children raises.
  bool SetOpen(int Row, bool Open);
  bool Toggle(int Row) { return SetOpen(Row, !GetRow(Row).Open); }
  // The last row leading into this document that Reached accepts: the
  // section the reader is in. -1 for none.
  int FindCurrentRow(const std::function<bool(const TOutlineTarget&)>& Reached) const;

private:
  void ReadChildren(int Item);
  int AddItem(const Velmont::FireMonkey::PDFium::TBookmark& Bookmark, int Depth);
  void AddRows(int Item);
  void UpdateRows();

  Velmont::FireMonkey::PDFium::TFPdf* FPdf = nullptr;
  std::vector<TOutlineItem> FItems;
  std::vector<int> FRoots;
  std::vector<int> FRows;
  // An item seen before is a loop in the tree: it is left out the second time.
  std::unordered_set<FPDF_BOOKMARK> FSeen;
};

} // namespace FpdfView
