// Text selected with the mouse on one page: a run of characters from where
// the drag started to where it is, in either direction.
#pragma once

#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include <cstdint>
#include <functional>

namespace FpdfView {

// Characters within this many units of the mouse count as under it.
inline constexpr double TextTolerance = 4;
// While selecting, the nearest character further away still counts.
inline constexpr double DragTolerance = 24;

class TTextSelection {
public:
  // The view that shows page Index (0-based), or nullptr.
  using TViewLookup = std::function<Velmont::FireMonkey::PDFium::TFPdfView*(int Index)>;

  explicit TTextSelection(TViewLookup Views) : FViews(std::move(Views)) {}

  // Starts a drag on View's page at the device point, from the character
  // under it if there is one. Raises what the engine raises.
  void Begin(Velmont::FireMonkey::PDFium::TFPdfView& View, int32_t X, int32_t Y);
  // While dragging on View's page: extends to the character nearest the
  // device point. True when the selection changed.
  bool Extend(Velmont::FireMonkey::PDFium::TFPdfView& View, int32_t X, int32_t Y);
  // Ends the drag: the number of characters selected, 0 for none.
  int Finish();
  // Forgets the selection; false when there was none.
  bool Clear();

  bool IsSelecting() const { return FSelecting; }
  // Whether a drag is going on over View's page.
  bool IsSelectingOn(const Velmont::FireMonkey::PDFium::TFPdfView& View) const;
  bool HasSelection() const { return FPage >= 0 && FStart >= 0; }
  // 0-based page, first and last character (either order); -1 without.
  int GetPage() const { return FPage; }
  int GetStart() const { return FStart; }
  int GetEnd() const { return FEnd; }
  // Empty when the page is not loaded.
  Fmx::UnicodeString GetSelectedText();
  // Puts the selected text on the clipboard: the number of characters
  // copied, 0 when there was nothing or no clipboard.
  int Copy();

  // Highlights the selection when it is on View's page; call it while the
  // view paints.
  void PaintOn(Velmont::FireMonkey::PDFium::TFPdfView& View);
  static constexpr Fmx::TAlphaColor Color = 0x6642A5F5;

private:
  TViewLookup FViews;
  int FPage = -1;
  int FStart = -1;
  int FEnd = -1;
  bool FSelecting = false;
};

} // namespace FpdfView
