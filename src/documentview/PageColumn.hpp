// Where the pages of a document go in TFPdfDocumentView: one column, each
// page centred at its own proportions with a gap around it. Plain geometry,
// free of controls, so that zooming and scrolling are arithmetic.
#pragma once

#include <Fmx/System.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace Velmont::FireMonkey::PDFium::Detail {

// Logical units per point at a zoom of 100 %: a page's physical size on a
// 96-dpi screen.
inline constexpr double UnitsPerPointAt100 = 96.0 / 72.0;
// The fit modes stop here, where even the largest page is a couple of units.
inline constexpr double MinFitZoom = 0.01;

// A page's size in points, as the document gives it (its own /Rotate
// included).
struct TPageSize {
  double Width = 612;
  double Height = 792;
};

// A size the engine reported, or letter size when it is no usable size.
TPageSize SanePageSize(double Width, double Height);

class TPageColumn {
public:
  void SetSizes(std::vector<TPageSize> Sizes);
  int32_t GetCount() const { return static_cast<int32_t>(FSizes.size()); }

  // Lays the pages out at Scale logical units per point. Turned says the
  // display is rotated by 90 or 270 degrees, which swaps each page's width
  // and height. Pages are whole units, at least one.
  void LayOut(double Scale, bool Turned, float ViewportWidth, float Gap);
  // Whether the layout matches the sizes (LayOut ran since SetSizes).
  bool IsLaidOut() const { return FPages.size() == FSizes.size(); }
  // Page Index's rectangle in content coordinates; Index must be in range.
  const Fmx::TRectF& GetPage(int32_t Index) const { return FPages[static_cast<size_t>(Index)]; }
  float GetContentWidth() const { return FContentWidth; }
  float GetContentHeight() const { return FContentHeight; }

  // The page at content height Y: the one that holds it, or the nearest one
  // below a gap; -1 without pages.
  int32_t PageAtY(float Y) const;
  // The page with the largest area inside Viewport (the first of equals);
  // -1 when none is inside.
  int32_t MostVisiblePage(const Fmx::TRectF& Viewport) const;
  // The first and last page reaching between Top and Bottom; Last < First
  // when none does.
  std::pair<int32_t, int32_t> PagesBetween(float Top, float Bottom) const;

  // The scales at which the widest page fills the viewport's width, and at
  // which page Index fits whole, the gaps left around; 0 when nothing fits.
  double FitWidthScale(bool Turned, float ViewportWidth, float Gap) const;
  double FitPageScale(int32_t Index, bool Turned, float ViewportWidth, float ViewportHeight,
                      float Gap) const;

private:
  std::vector<TPageSize> FSizes;
  std::vector<Fmx::TRectF> FPages;
  float FContentWidth = 0;
  float FContentHeight = 0;
  float FGap = 0;
};

// The next zoom step (percent) above (In) or below Zoom, within the steps.
double StepZoom(double Zoom, bool In);

} // namespace Velmont::FireMonkey::PDFium::Detail
