// Text selected with the mouse on one page: a run of characters from the
// one under the press to the one under the mouse, in either direction; or a
// word (double click) or a line (triple click).
#pragma once

#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include <cstdint>
#include <functional>

namespace FpdfView {

// Characters within this many units of the mouse count as under it.
inline constexpr double TextTolerance = 4;
// A drag starts at, and extends to, the nearest character this far away.
inline constexpr double DragTolerance = 24;
// A press that moves less than this (device pixels) is a click, not a drag.
inline constexpr int32_t DragThreshold = 3;

class TTextSelection {
public:
  // The view that shows page Index (0-based), or nullptr.
  using TViewLookup = std::function<Velmont::FireMonkey::PDFium::TFPdfView*(int Index)>;

  explicit TTextSelection(TViewLookup Views) : FViews(std::move(Views)) {}

  // A press on View's page at the device point: a drag from there would
  // start at the nearest character within DragTolerance (none further away:
  // such a drag selects nothing). Nothing is selected until the drag moves.
  // Raises what the engine raises.
  void Begin(Velmont::FireMonkey::PDFium::TFPdfView& View, int32_t X, int32_t Y);
  // While dragging on View's page: extends to the character nearest the
  // device point. True when the selection changed.
  bool Extend(Velmont::FireMonkey::PDFium::TFPdfView& View, int32_t X, int32_t Y);
  // Ends the drag: the number of characters selected, 0 for none. A press
  // released without dragging leaves no selection.
  int Finish();
  // Selects the word, or the line, under the device point: the number of
  // characters selected, 0 (and no selection) when there is no text there.
  // Raises what the engine raises.
  int SelectWord(Velmont::FireMonkey::PDFium::TFPdfView& View, int32_t X, int32_t Y);
  int SelectLine(Velmont::FireMonkey::PDFium::TFPdfView& View, int32_t X, int32_t Y);
  // Forgets the selection; false when there was none.
  bool Clear();

  bool IsSelecting() const { return FSelecting; }
  // Whether a drag is going on over View's page.
  bool IsSelectingOn(const Velmont::FireMonkey::PDFium::TFPdfView& View) const;
  bool HasSelection() const { return FPage >= 0 && FStart >= 0 && FEnd >= 0; }
  // 0-based page, first and last character (either order); -1 without.
  int GetPage() const { return FPage; }
  int GetStart() const { return FStart; }
  int GetEnd() const { return FEnd; }
  // Empty when the page is not loaded.
  Fmx::UnicodeString GetSelectedText();
  // Puts the selected text on the clipboard: the number of characters
  // copied, 0 when there was nothing or no clipboard.
  int Copy();
  // Offers the selected text as the primary selection, for a middle click
  // in another program: false when there was nothing or no such selection.
  bool OfferAsPrimary();

  // Highlights the selection when it is on View's page; call it while the
  // view paints.
  void PaintOn(Velmont::FireMonkey::PDFium::TFPdfView& View);
  static constexpr Fmx::TAlphaColor Color = 0x6642A5F5;

private:
  // Selects First..Last of View's page, once the run is known.
  int SelectRun(Velmont::FireMonkey::PDFium::TFPdfView& View, int First, int Last);

  TViewLookup FViews;
  int FPage = -1;
  int FStart = -1;
  int FEnd = -1;
  bool FSelecting = false;
  // Where the press was, until the drag moves away from it.
  int32_t FPressX = 0;
  int32_t FPressY = 0;
  bool FMoved = false;
};

} // namespace FpdfView
