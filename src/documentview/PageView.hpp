// One page of TFPdfDocumentView: a TFPdfView that keeps what it rendered,
// paints a blank sheet while its page is not loaded, and keeps the mouse of
// an unloaded page away from the engine.
#pragma once

#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include <cstdint>
#include <map>
#include <memory>

namespace Velmont::FireMonkey::PDFium::Detail {

class TPageView : public TFPdfView {
public:
  explicit TPageView(Fmx::TComponent* Owner);

  // Loads or unloads the page; an unloaded page keeps no render.
  void SetLoaded(bool Value);
  // The page was loaded by SetLoaded and not unloaded since; the document
  // component may have closed it meanwhile.
  bool GetMeantLoaded() const { return FMeantLoaded; }
  // The engine (form filling) or a change of the view asked for a new render.
  void Repaint() override;

  // An unloaded page has nothing for the engine: its input stays with the
  // framework.
  void MouseDown(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) override;
  void MouseMove(Fmx::TShiftState Shift, float X, float Y) override;
  void MouseUp(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) override;

protected:
  void Paint() override;

private:
  // What the kept render was made for.
  struct TRenderKey {
    int32_t Width = 0;
    int32_t Height = 0;
    FPDF_PAGE Page = nullptr;
    TRotation Rotation = ro0;
    uint16_t Options = 0;
    Fmx::TAlphaColor Color = 0;
    bool operator==(const TRenderKey&) const = default;
  };

  bool PaintFromRender(Fmx::TCanvas& Canvas, const Fmx::TRectF& Visible);
  // Keeps the bands near the visible rows when the page is too large to
  // keep whole.
  void TrimBands(int First, int Last);

  // Horizontal bands of the page rendered at the view's size, by index.
  std::map<int, std::unique_ptr<Fmx::TBitmap>> FBands;
  TRenderKey FRenderKey;
  bool FMeantLoaded = false;
};

} // namespace Velmont::FireMonkey::PDFium::Detail
