// The file dialog's model: the rows it lists (recent files, then a folder),
// the selected row, the rows scrolled past, and what Enter does. The panel
// shows it and feeds it keys and clicks; it stands alone for its tests.
#pragma once

#include "files/FolderListing.hpp"

#include <vector>

namespace FpdfView {

enum class TChooserRowKind : uint8_t { Heading, Recent, Parent, Folder, PdfFile };

struct TChooserRow {
  TChooserRowKind Kind = TChooserRowKind::Heading;
  Fmx::UnicodeString Text;
  // A recent file's folder.
  Fmx::UnicodeString Detail;
  std::filesystem::path Path;
};

class TFileChooser {
public:
  // Lists Folder, with the files of Recent that still exist above it.
  void Start(const std::filesystem::path& Folder, const std::vector<std::filesystem::path>& Recent);
  // Lists Folder alone; a folder that cannot be read lists its parent entry
  // and says why in GetMessage.
  void GoTo(const std::filesystem::path& Folder);
  // To the parent folder, with the folder left selected; false at the root.
  bool GoToParent();
  const std::filesystem::path& GetFolder() const { return FFolder; }
  // Why the folder could not be read, or what was wrong with a typed path.
  const Fmx::UnicodeString& GetMessage() const { return FMessage; }

  const std::vector<TChooserRow>& GetRows() const { return FRows; }
  int GetRowCount() const { return static_cast<int>(FRows.size()); }
  // -1 when nothing is (an empty listing).
  int GetSelected() const { return FSelected; }
  const TChooserRow* GetSelectedRow() const;
  // False for a heading or a row that does not exist; the selection stays.
  bool Select(int Row);
  // By Delta rows, over headings, stopping at the ends.
  void MoveSelection(int Delta);
  void SelectFirst();
  void SelectLast();
  void PageUp() { MoveSelection(-PageStep()); }
  void PageDown() { MoveSelection(PageStep()); }

  // How many rows the panel shows; at least 1. The first row shown follows
  // the selection.
  void SetVisibleRows(int Rows);
  int GetVisibleRows() const { return FVisibleRows; }
  int GetTopRow() const { return FTopRow; }
  // Scrolls without moving the selection, within the rows.
  void ScrollBy(int Rows);

  // Enter on the selected row: a folder is gone into (an empty result), a
  // file is returned to be opened.
  std::filesystem::path Activate();
  // Enter in the path box: a typed folder is gone into, a typed file is
  // returned to be opened (whatever its name: the user asked for it); a
  // path to nothing says so in GetMessage. Empty text acts on the selection.
  std::filesystem::path Enter(const Fmx::UnicodeString& Typed);

private:
  void List(const std::filesystem::path& Folder, const std::vector<std::filesystem::path>& Recent);
  bool IsSelectable(int Row) const;
  int PageStep() const { return FVisibleRows > 1 ? FVisibleRows - 1 : 1; }
  void ShowSelected();
  void ClampTop();

  std::filesystem::path FFolder;
  Fmx::UnicodeString FMessage;
  std::vector<TChooserRow> FRows;
  int FSelected = -1;
  int FTopRow = 0;
  int FVisibleRows = 1;
};

} // namespace FpdfView
