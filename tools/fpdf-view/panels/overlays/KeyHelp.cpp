/*
 * Keeps the viewer's key table in a function-local static vector, built on the first call and
 * shared by every later one, and paints it on an overlay shaded across its whole area. Paint turns
 * the table into entries, putting a heading before each line whose Group differs from the previous
 * line's, splits the entries into at most GetColumnCount columns that break only before a heading,
 * and sizes a centred box from the columns used and the longest of them. Because headings come
 * from changes of Group, a group split across the table would show twice.
 */
#include "panels/overlays/KeyHelp.hpp"

#include "controls/FilledPanel.hpp"

#include <Fmx/StdCtrls.hpp>

#include <algorithm>
#include <string_view>

namespace FpdfView {

namespace {

constexpr Fmx::TAlphaColor ShadeColor = 0xC0101214;
constexpr Fmx::TAlphaColor BoxColor = 0xFFFAFAFA;
constexpr Fmx::TAlphaColor GroupColor = 0xFF1D4ED8;
constexpr Fmx::TAlphaColor KeysColor = 0xFF111827;
constexpr Fmx::TAlphaColor ActionColor = 0xFF374151;
constexpr float FontSize = 12;
constexpr float KeysWidth = 210;
constexpr float Padding = 18;
constexpr float TitleHeight = 30;

// One entry a column shows: a group's heading or one of its lines.
struct TEntry {
  // Points into the static table, which outlives every paint.
  const TKeyHelpLine* Line;
  bool Heading;
};

} // namespace

const std::vector<TKeyHelpLine>& KeyHelpLines() {
  // The order here is the order on screen; a new line goes beside the others of its group.
  static const std::vector<TKeyHelpLine> Lines = {
      {u"Navigation", u"Page Down, Space", u"Next screen"},
      {u"Navigation", u"Page Up, Shift+Space", u"Previous screen"},
      {u"Navigation", u"Up, Down", u"Scroll a line"},
      {u"Navigation", u"Left, Right", u"Scroll sideways"},
      {u"Navigation", u"Home, End", u"First page, end of the last page"},
      {u"Navigation", u"Ctrl+G, G", u"Go to a page (number or label)"},
      {u"Navigation", u"Alt+Left, Alt+Right", u"Back, forward through jumps"},
      {u"Navigation", u"Mouse back, forward buttons", u"Back, forward through jumps"},
      {u"Navigation", u"Middle drag, drag on the grey", u"Pan"},
      {u"Navigation", u"Click a link", u"Follow it (addresses are copied)"},
      {u"Zoom", u"Ctrl+Plus, Ctrl+Minus", u"Zoom in, out"},
      {u"Zoom", u"Ctrl+wheel", u"Zoom around the mouse"},
      {u"Zoom", u"Ctrl+0", u"Fit width"},
      {u"Search", u"Ctrl+F", u"Search box"},
      {u"Search", u"Enter, Shift+Enter", u"Search; next, previous match"},
      {u"Search", u"F3, Shift+F3", u"Next, previous match"},
      {u"Search", u"Escape", u"Cancel a running search"},
      {u"Search", u"Alt+C", u"Match case"},
      {u"Search", u"Alt+W", u"Whole words"},
      {u"Selection", u"Drag", u"Select text"},
      {u"Selection", u"Double click, triple click", u"Select a word, a line"},
      {u"Selection", u"Ctrl+C", u"Copy the selection"},
      {u"Selection", u"Escape", u"Clear the selection"},
      {u"Files", u"Ctrl+O", u"Open a file"},
      {u"Files", u"Ctrl+S", u"Save"},
      {u"Files", u"Ctrl+Shift+S", u"Save as"},
      {u"Files", u"Ctrl+Shift+R", u"Read the file again"},
      {u"Files", u"Drop a file on the window", u"Open it"},
      {u"Forms", u"Click a field", u"Edit it"},
      {u"Forms", u"Tab, Shift+Tab", u"Next, previous field"},
      {u"Forms", u"Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V", u"Select all, copy, cut, paste"},
      {u"Forms", u"Ctrl+Z, Ctrl+Y", u"Undo, redo"},
      {u"Forms", u"Enter in a multi-line field", u"New line"},
      {u"Forms", u"Space on a check box", u"Tick it"},
      {u"View modes", u"F9", u"Side panel: outline or thumbnails"},
      {u"View modes", u"Ctrl+R", u"Rotate the pages"},
      {u"View modes", u"Ctrl+I", u"Night mode"},
      {u"View modes", u"F11", u"Full screen"},
      {u"View modes", u"F5", u"Presentation (Escape leaves)"},
      {u"View modes", u"Page Down, Space, Right, click", u"Presentation: next page"},
      {u"View modes", u"Page Up, Backspace, Left", u"Presentation: previous page"},
      {u"View modes", u"F1", u"These keys (F1, Escape or a click closes)"},
  };
  return Lines;
}

TKeyHelpOverlay::TKeyHelpOverlay(Fmx::TComponent* Owner) : Fmx::TControl(Owner) {}

int TKeyHelpOverlay::GetColumnCount() const {
  // Example: width 1000 gives (1000 − 36) / 470 = 2.05, so 2 columns; under 506 it is 0 and clamps
  // to 1; from 1446 on it is 3 or more and stays 3.
  const auto Fitting = static_cast<int>((GetWidth() - 2 * Padding) / ColumnWidth);
  return std::clamp(Fitting, 1, 3);
}

void TKeyHelpOverlay::Paint() {
  Fmx::TCanvas* Canvas = GetCanvas();
  if (!Canvas)
    return;
  FillRectangle(*Canvas, GetLocalRect(), ShadeColor);
  std::vector<TEntry> Entries;
  const char16_t* Group = nullptr;
  for (const TKeyHelpLine& Line : KeyHelpLines()) {
    // Groups are compared by their text through u16string_view, not by pointer.
    if (!Group || std::u16string_view(Group) != Line.Group)
      Entries.push_back({&Line, true});
    Group = Line.Group;
    Entries.push_back({&Line, false});
  }
  // Columns of about equal length, breaking only before a heading.
  const int Columns = GetColumnCount();
  // The entry count divided by Columns, rounded up: 42 lines and 7 headings make 49 entries, 17
  // per column for 3 columns.
  const size_t PerColumn =
      (Entries.size() + static_cast<size_t>(Columns) - 1) / static_cast<size_t>(Columns);
  std::vector<size_t> Starts = {0};
  size_t Since = 0;
  // Since counts entries since the last break; a break waits for a heading at least PerColumn in.
  // With 3 columns the breaks fall at the "Selection" heading (22 in) and the "View modes" heading
  // (18 in), giving columns of 22, 18 and 9 entries.
  for (size_t Index = 0; Index < Entries.size(); ++Index, ++Since)
    if (Entries[Index].Heading && Since >= PerColumn && static_cast<int>(Starts.size()) < Columns) {
      Starts.push_back(Index);
      Since = 0;
    }
  size_t Longest = 0;
  for (size_t Column = 0; Column < Starts.size(); ++Column) {
    const size_t End = Column + 1 < Starts.size() ? Starts[Column + 1] : Entries.size();
    Longest = std::max(Longest, End - Starts[Column]);
  }
  // Starts can hold fewer columns than GetColumnCount when no heading comes late enough, and the
  // box follows the columns actually used. For the 3 columns above: width 3 × 470 + 18 = 1428,
  // height 30 + 22 × 19 + 18 = 466.
  const float Width = ColumnWidth * static_cast<float>(Starts.size()) + Padding;
  const float Height = TitleHeight + LineHeight * static_cast<float>(Longest) + Padding;
  // Clamped to 0 so a box larger than the overlay starts at its top-left corner instead of off it.
  const float Left = std::max(0.0f, (GetWidth() - Width) / 2);
  const float Top = std::max(0.0f, (GetHeight() - Height) / 2);
  FillRectangle(*Canvas, {Left, Top, Left + Width, Top + Height}, BoxColor, 6);
  Fmx::FillText(*Canvas, {Left + Padding, Top + 6, Left + Width - Padding, Top + TitleHeight},
                u"Keys (F1, Escape or a click closes)", 14, KeysColor, Fmx::TTextAlign::Leading,
                Fmx::TTextAlign::Center, 1);
  for (size_t Column = 0; Column < Starts.size(); ++Column) {
    const size_t End = Column + 1 < Starts.size() ? Starts[Column + 1] : Entries.size();
    const float X = Left + Padding + ColumnWidth * static_cast<float>(Column);
    float Y = Top + TitleHeight;
    for (size_t Index = Starts[Column]; Index < End; ++Index, Y += LineHeight) {
      const TEntry& Entry = Entries[Index];
      if (Entry.Heading) {
        // Headings are drawn one size larger than the lines.
        Fmx::FillText(*Canvas, {X, Y, X + ColumnWidth, Y + LineHeight}, Entry.Line->Group,
                      FontSize + 1, GroupColor, Fmx::TTextAlign::Leading, Fmx::TTextAlign::Center,
                      1);
        continue;
      }
      // Keys take X + 8 to X + 210, the action X + 218 to 8 short of the column's right edge.
      Fmx::FillText(*Canvas, {X + 8, Y, X + KeysWidth, Y + LineHeight}, Entry.Line->Keys, FontSize,
                    KeysColor, Fmx::TTextAlign::Leading, Fmx::TTextAlign::Center, 1);
      Fmx::FillText(*Canvas, {X + KeysWidth + 8, Y, X + ColumnWidth - 8, Y + LineHeight},
                    Entry.Line->Action, FontSize, ActionColor, Fmx::TTextAlign::Leading,
                    Fmx::TTextAlign::Center, 1);
    }
  }
}

} // namespace FpdfView
