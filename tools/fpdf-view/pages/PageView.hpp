// One page of the continuous view: a TFPdfView that keeps what it rendered,
// paints a white placeholder while its page is not loaded, and keeps the
// mouse of an unloaded page away from the engine.
#pragma once

#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include <cstdint>
#include <map>
#include <memory>

namespace FpdfView {

class TPageView : public Velmont::FireMonkey::PDFium::TFPdfView {
public:
  explicit TPageView(Fmx::TComponent* Owner);

  std::string ClassName() const override { return "TPageView"; }

  // Loads or unloads the page; an unloaded page keeps no render.
  void SetLoaded(bool Value);
  // The engine (form filling) or a change of the view asked for a new render.
  void Repaint() override;

  // Paints of the loaded page that drew something, since the last reset.
  int GetPaintCount() const { return FPaintCount; }
  void ResetPaintCount() { FPaintCount = 0; }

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
    Velmont::FireMonkey::PDFium::TRotation Rotation = Velmont::FireMonkey::PDFium::ro0;
    uint16_t Options = 0;
    bool operator==(const TRenderKey&) const = default;
  };

  bool PaintFromRender(Fmx::TCanvas& Canvas, const Fmx::TRectF& Visible);
  // Keeps the bands near the visible rows when the page is too large to
  // keep whole.
  void TrimBands(int First, int Last);

  // Horizontal bands of the page rendered at the view's size, by index.
  std::map<int, std::unique_ptr<Fmx::TBitmap>> FBands;
  TRenderKey FRenderKey;
  int FPaintCount = 0;
};

} // namespace FpdfView
