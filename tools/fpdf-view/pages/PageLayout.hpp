// Where the pages of a document go in the continuous view: one column,
// centred, with a gap around each page, at a zoom where one point of the
// page is one logical unit at 100 %.
#pragma once

#include <Fmx/System.hpp>

#include <vector>

namespace FpdfView {

// A page's size in points, as the document gives it (its own /Rotate
// included).
struct TPageSize {
  double Width = 612;
  double Height = 792;
};

struct TPageLayout {
  // One rectangle per page, in content coordinates.
  std::vector<Fmx::TRectF> Pages;
  float ContentWidth = 0;
  float ContentHeight = 0;
};

inline constexpr float PageGap = 12;
inline constexpr float MinZoom = 0.5f;
inline constexpr float MaxZoom = 4.0f;
// Fitting may go further than the zoom steps, within reason.
inline constexpr float MinFitZoom = 0.1f;
inline constexpr float MaxFitZoom = 8.0f;

// A size the engine reported, or letter size when it is no usable size.
TPageSize SanePageSize(double Width, double Height);

// Turned says the display is rotated by 90 or 270 degrees, which swaps each
// page's width and height.
TPageLayout LayOutPages(const std::vector<TPageSize>& Sizes, float Zoom, bool Turned,
                        float ViewportWidth);

// The zoom at which the widest page fills the viewport's width.
float FitWidthZoom(const std::vector<TPageSize>& Sizes, bool Turned, float ViewportWidth);
// The zoom at which the whole of page Index fits the viewport.
float FitPageZoom(const std::vector<TPageSize>& Sizes, int Index, bool Turned, float ViewportWidth,
                  float ViewportHeight);
// Zoom clamped to Low .. High; NaN becomes 1.
float ClampZoom(float Zoom, float Low = MinZoom, float High = MaxZoom);
// The next zoom step above (In) or below the current zoom.
float StepZoom(float Zoom, bool In);
// The zoom after the wheel turned by WheelDelta (120 a notch) from Zoom;
// not clamped.
float WheelZoom(float Zoom, int WheelDelta);

// The index of the page at content height Y: the one that holds it, or the
// nearest one below a gap; -1 without pages.
int PageAtY(const TPageLayout& Layout, float Y);

} // namespace FpdfView
