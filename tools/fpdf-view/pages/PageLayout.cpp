// The page column's geometry, kept free of controls so that zooming and
// scrolling are plain arithmetic.
#include "pages/PageLayout.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace FpdfView {

namespace {

constexpr std::array<float, 13> ZoomSteps = {0.5f, 0.67f, 0.75f, 0.9f, 1.0f, 1.1f, 1.25f,
                                             1.5f, 1.75f, 2.0f,  2.5f, 3.0f, 4.0f};

// Page sizes beyond this (about 5 metres) are taken for damage.
constexpr double LargestPage = 14400;

float DisplayWidth(const TPageSize& Size, bool Turned) {
  return static_cast<float>(Turned ? Size.Height : Size.Width);
}

float DisplayHeight(const TPageSize& Size, bool Turned) {
  return static_cast<float>(Turned ? Size.Width : Size.Height);
}

} // namespace

TPageSize SanePageSize(double Width, double Height) {
  auto Usable = [](double Value) {
    return std::isfinite(Value) && Value >= 1 && Value <= LargestPage;
  };
  if (!Usable(Width) || !Usable(Height))
    return {};
  return {Width, Height};
}

TPageLayout LayOutPages(const std::vector<TPageSize>& Sizes, float Zoom, bool Turned,
                        float ViewportWidth) {
  TPageLayout Layout;
  Layout.Pages.reserve(Sizes.size());
  float Widest = 0;
  for (const TPageSize& Size : Sizes)
    Widest = std::max(Widest, std::floor(DisplayWidth(Size, Turned) * Zoom));
  Layout.ContentWidth = std::max(Widest + 2 * PageGap, ViewportWidth);
  float Y = PageGap;
  for (const TPageSize& Size : Sizes) {
    // Whole units keep each page on whole device pixels at scale 1.
    const float Width = std::max(1.0f, std::floor(DisplayWidth(Size, Turned) * Zoom));
    const float Height = std::max(1.0f, std::floor(DisplayHeight(Size, Turned) * Zoom));
    const float X = std::floor((Layout.ContentWidth - Width) / 2);
    Layout.Pages.push_back({X, Y, X + Width, Y + Height});
    Y += Height + PageGap;
  }
  Layout.ContentHeight = Y;
  return Layout;
}

float FitWidthZoom(const std::vector<TPageSize>& Sizes, bool Turned, float ViewportWidth) {
  float Widest = 0;
  for (const TPageSize& Size : Sizes)
    Widest = std::max(Widest, DisplayWidth(Size, Turned));
  if (Widest <= 0)
    return 1;
  return ClampZoom((ViewportWidth - 2 * PageGap) / Widest, MinFitZoom, MaxFitZoom);
}

float FitPageZoom(const std::vector<TPageSize>& Sizes, int Index, bool Turned, float ViewportWidth,
                  float ViewportHeight) {
  if (Index < 0 || Index >= static_cast<int>(Sizes.size()))
    return 1;
  const TPageSize& Size = Sizes[static_cast<size_t>(Index)];
  const float ByWidth = (ViewportWidth - 2 * PageGap) / DisplayWidth(Size, Turned);
  const float ByHeight = (ViewportHeight - 2 * PageGap) / DisplayHeight(Size, Turned);
  return ClampZoom(std::min(ByWidth, ByHeight), MinFitZoom, MaxFitZoom);
}

float ClampZoom(float Zoom, float Low, float High) {
  if (std::isnan(Zoom))
    return 1;
  return std::clamp(Zoom, Low, High);
}

float StepZoom(float Zoom, bool In) {
  // A little slack so that 1.4999 steps to 1.75, not to 1.5.
  constexpr float Slack = 0.01f;
  if (In) {
    for (float Step : ZoomSteps)
      if (Step > Zoom + Slack)
        return Step;
    return ZoomSteps.back();
  }
  for (auto It = ZoomSteps.rbegin(); It != ZoomSteps.rend(); ++It)
    if (*It < Zoom - Slack)
      return *It;
  return ZoomSteps.front();
}

float WheelZoom(float Zoom, int WheelDelta) {
  // One notch is about a tenth; larger deltas (fast wheels) go further.
  const float Notches = std::clamp(static_cast<float>(WheelDelta) / 120.0f, -10.0f, 10.0f);
  return Zoom * std::pow(1.1f, Notches);
}

int PageAtY(const TPageLayout& Layout, float Y) {
  if (Layout.Pages.empty())
    return -1;
  // The first page whose bottom (with the gap below it) lies below Y.
  auto It = std::lower_bound(
      Layout.Pages.begin(), Layout.Pages.end(), Y,
      [](const Fmx::TRectF& Page, float Value) { return Page.Bottom + PageGap <= Value; });
  if (It == Layout.Pages.end())
    return static_cast<int>(Layout.Pages.size()) - 1;
  return static_cast<int>(It - Layout.Pages.begin());
}

} // namespace FpdfView
