/*
 * Turns a folder listing and a list of recent files into rows, keeps one selectable row selected,
 * and keeps the first row shown placed so the selection stays in view. Every change of folder goes
 * through List, which replaces the rows, message, selection and scroll together. Select,
 * MoveSelection and ScrollBy then move only the selection or the scroll. Activate and Enter turn
 * the selection or a typed path into either a new listing or a file path for the caller to open.
 */
#include "files/FileChooser.hpp"

#include <algorithm>
#include <system_error>

namespace FpdfView {

namespace fs = std::filesystem;

namespace {

// Anything but Parent or Folder lists as a file, a value outside the enum included.
TChooserRowKind RowKind(TFileEntryKind Kind) {
  switch (Kind) {
  case TFileEntryKind::Parent:
    return TChooserRowKind::Parent;
  case TFileEntryKind::Folder:
    return TChooserRowKind::Folder;
  case TFileEntryKind::PdfFile:
    break;
  }
  return TChooserRowKind::PdfFile;
}

bool IsFile(const fs::path& Path) {
  std::error_code Error;
  return fs::is_regular_file(Path, Error);
}

} // namespace

void TFileChooser::Start(const fs::path& Folder, const std::vector<fs::path>& Recent) {
  List(Folder, Recent);
}

void TFileChooser::GoTo(const fs::path& Folder) { List(Folder, {}); }

void TFileChooser::List(const fs::path& Folder, const std::vector<fs::path>& Recent) {
  const TFolderListing Listing = ListFolder(Folder);
  FFolder = Listing.Folder;
  FMessage = Listing.Error;
  FRows.clear();
  // Files moved or deleted since, or on a drive not mounted now, are not
  // offered.
  std::vector<fs::path> Existing;
  for (const fs::path& File : Recent)
    if (IsFile(File))
      Existing.push_back(File);
  // Example: Recent {gone.pdf, b.pdf} lists a heading, b.pdf, a heading naming the folder, then
  // the entries, and b.pdf (row 1) is selected.
  if (!Existing.empty()) {
    FRows.push_back({TChooserRowKind::Heading, u"Recent files", {}, {}});
    for (const fs::path& File : Existing)
      FRows.push_back(
          {TChooserRowKind::Recent, PathText(File.filename()), PathText(File.parent_path()), File});
    FRows.push_back({TChooserRowKind::Heading, u"In " + PathText(FFolder), {}, {}});
  }
  for (const TFileEntry& Entry : Listing.Entries)
    FRows.push_back({RowKind(Entry.Kind), Entry.Name, {}, Entry.Path});
  FSelected = -1;
  FTopRow = 0;
  // The first thing one would open: a recent file, else the folder's first
  // entry after its parent.
  const auto First = std::find_if(FRows.begin(), FRows.end(), [](const TChooserRow& Row) {
    return Row.Kind != TChooserRowKind::Heading && Row.Kind != TChooserRowKind::Parent;
  });
  // With only a parent entry listed, SelectFirst picks it; with no rows at all the selection stays
  // -1.
  if (First != FRows.end())
    FSelected = static_cast<int>(First - FRows.begin());
  else
    SelectFirst();
  ShowSelected();
}

bool TFileChooser::GoToParent() {
  if (!FFolder.has_relative_path())
    return false;
  const fs::path Left = FFolder;
  GoTo(FFolder.parent_path());
  // The folder just left is found by its full path; when no row matches, the selection List chose
  // stays.
  for (int Row = 0; Row < GetRowCount(); ++Row)
    if (FRows[static_cast<size_t>(Row)].Kind == TChooserRowKind::Folder &&
        FRows[static_cast<size_t>(Row)].Path == Left) {
      Select(Row);
      break;
    }
  return true;
}

const TChooserRow* TFileChooser::GetSelectedRow() const {
  return FSelected >= 0 ? &FRows[static_cast<size_t>(FSelected)] : nullptr;
}

bool TFileChooser::IsSelectable(int Row) const {
  return Row >= 0 && Row < GetRowCount() &&
         FRows[static_cast<size_t>(Row)].Kind != TChooserRowKind::Heading;
}

bool TFileChooser::Select(int Row) {
  if (!IsSelectable(Row))
    return false;
  FSelected = Row;
  ShowSelected();
  return true;
}

void TFileChooser::MoveSelection(int Delta) {
  if (FSelected < 0 || Delta == 0)
    return;
  // Example: rows Heading, Recent, Heading, Parent with row 1 selected. Delta 1 lands on the
  // heading at 2 and goes on to 3. Delta -1 lands on the heading at 0, finds nothing before it,
  // and comes back to 1.
  const int Step = Delta > 0 ? 1 : -1;
  const int Last = GetRowCount() - 1;
  // Long moves stop at the ends rather than wrapping.
  const int Target =
      static_cast<int>(std::clamp<long long>(static_cast<long long>(FSelected) + Delta, 0, Last));
  // The nearest row that can be selected, on past headings, else back.
  for (int Row = Target; Row >= 0 && Row <= Last; Row += Step)
    if (Select(Row))
      return;
  for (int Row = Target; Row >= 0 && Row <= Last; Row -= Step)
    if (Select(Row))
      return;
}

void TFileChooser::SelectFirst() {
  for (int Row = 0; Row < GetRowCount(); ++Row)
    if (Select(Row)) {
      // The heading above it shows too.
      FTopRow = 0;
      return;
    }
}

void TFileChooser::SelectLast() {
  for (int Row = GetRowCount() - 1; Row >= 0; --Row)
    if (Select(Row))
      return;
}

void TFileChooser::SetVisibleRows(int Rows) {
  FVisibleRows = std::max(Rows, 1);
  ShowSelected();
}

void TFileChooser::ScrollBy(int Rows) {
  FTopRow = static_cast<int>(
      std::clamp<long long>(static_cast<long long>(FTopRow) + Rows, 0, GetRowCount()));
  ClampTop();
}

void TFileChooser::ShowSelected() {
  if (FSelected >= 0) {
    // Example: 10 rows visible, top 0, row 12 selected: the top becomes 3, showing rows 3 to 12.
    if (FSelected < FTopRow)
      FTopRow = FSelected;
    else if (FSelected >= FTopRow + FVisibleRows)
      FTopRow = FSelected - FVisibleRows + 1;
  }
  ClampTop();
}

void TFileChooser::ClampTop() {
  // Example: 25 rows with 10 visible allow tops 0 to 15; with fewer rows than visible the top is
  // always 0.
  FTopRow = std::clamp(FTopRow, 0, std::max(GetRowCount() - FVisibleRows, 0));
}

fs::path TFileChooser::Activate() {
  const TChooserRow* Row = GetSelectedRow();
  if (!Row)
    return {};
  switch (Row->Kind) {
  case TChooserRowKind::Parent:
    GoToParent();
    return {};
  case TChooserRowKind::Folder:
    GoTo(Row->Path);
    return {};
  case TChooserRowKind::Recent:
  case TChooserRowKind::PdfFile:
    return Row->Path;
  case TChooserRowKind::Heading:
    break;
  }
  return {};
}

fs::path TFileChooser::Enter(const Fmx::UnicodeString& Typed) {
  if (Typed.empty())
    return Activate();
  // A pasted NUL would cut the path short and name another file.
  if (Typed.find(u'\0') != Fmx::UnicodeString::npos) {
    FMessage = u"A path cannot hold a NUL character";
    return {};
  }
  const fs::path Path = ExpandTypedPath(Typed, FFolder);
  std::error_code Error;
  // Error is kept for the message; when the status cannot be read, Status reports nothing there,
  // so neither branch below is taken.
  const fs::file_status Status = fs::status(Path, Error);
  if (fs::is_directory(Status)) {
    GoTo(Path);
    return {};
  }
  if (fs::exists(Status))
    return Path;
  // Only an error other than "not found", such as denied permission, adds its text; a plain
  // missing path just says nothing is there.
  FMessage = u"Nothing at " + PathText(Path) +
             (Error && Error != std::errc::no_such_file_or_directory
                  ? u": " + Fmx::FromUtf8(Error.message())
                  : u"");
  return {};
}

} // namespace FpdfView
