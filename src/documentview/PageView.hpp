// One page of TFPdfDocumentView: a TFPdfView that keeps what it rendered,
// renders what it lacks within the frame's share of time (the rest waits for
// the next frame, so that the window stays with its events), paints a blank
// sheet while its page is not loaded, and keeps the mouse of an unloaded page
// away from the engine.
#pragma once

#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include "documentview/BandRender.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace Velmont::FireMonkey::PDFium::Detail {

// How long the page views may render during one frame. The document view
// sets it as it starts painting; its page views paint after it. The first
// piece of work of a frame goes ahead whatever the time, so that every
// frame gets on however slow the machine.
struct TRenderBudget {
  TRenderClock::time_point Deadline = TRenderClock::time_point::max();
  bool Worked = false;
  void Start(TRenderClock::time_point Until) {
    Deadline = Until;
    Worked = false;
  }
  // True while there is time left (and once a frame in any case).
  bool TakeTurn() {
    const bool First = !Worked;
    Worked = true;
    return First || TRenderClock::now() < Deadline;
  }
};

class TPageView : public TFPdfView {
public:
  // Budget belongs to the document view, which outlives its page views.
  TPageView(Fmx::TComponent* Owner, TRenderBudget& Budget);
  ~TPageView() override;

  // Loads or unloads the page; an unloaded page keeps no render.
  void SetLoaded(bool Value);
  // The page was loaded by SetLoaded and not unloaded since; the document
  // component may have closed it meanwhile.
  bool GetMeantLoaded() const { return FMeantLoaded; }
  // Paths and text in these colours instead of the page's own; none keeps
  // the page's.
  void SetColorScheme(const std::optional<TPdfColorScheme>& Value);
  // The engine (form filling) or a change of the view asked for a new render.
  void Repaint() override;

  // An unloaded page has nothing for the engine: its input stays with the
  // framework.
  void MouseDown(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) override;
  void MouseMove(Fmx::TShiftState Shift, float X, float Y) override;
  void MouseUp(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) override;

protected:
  void Paint() override;
  // Renders the changed part again into the bands that hold it.
  void PageAreaChanged(const Fmx::TRectF& Area) override;

private:
  // What the kept render was made for.
  struct TRenderKey {
    int32_t Width = 0;
    int32_t Height = 0;
    FPDF_PAGE Page = nullptr;
    TRotation Rotation = ro0;
    uint16_t Options = 0;
    Fmx::TAlphaColor Color = 0;
    std::optional<TPdfColorScheme> ColorScheme;
    bool operator==(const TRenderKey&) const = default;
  };
  // A band the engine is still working on.
  struct TPendingBand {
    int Index = 0;
    std::unique_ptr<TBandRender> Render;
  };

  TRenderKey CurrentKey() const;
  TBandRequest BandRequest(int Band) const;
  bool PaintFromRender(Fmx::TCanvas& Canvas, const Fmx::TRectF& Visible);
  // The band's pixels once rendered; nullptr while it waits for time.
  const Fmx::TBitmap* BandPixels(int Band);
  // Keeps the bands near the visible rows when the page is too large to
  // keep whole.
  void TrimBands(int First, int Last);
  // Forgets every band, and stops the engine's work on one still open.
  void DropRender();
  void DropPending();

  TRenderBudget& FBudget;
  // Horizontal bands of the page rendered at the view's size, by index.
  std::map<int, std::unique_ptr<Fmx::TBitmap>> FBands;
  std::optional<TPendingBand> FPending;
  TRenderKey FRenderKey;
  std::optional<TPdfColorScheme> FColorScheme;
  bool FMeantLoaded = false;
};

} // namespace Velmont::FireMonkey::PDFium::Detail
