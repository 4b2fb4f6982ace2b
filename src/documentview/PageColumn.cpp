// The page column's geometry and the zoom steps.
#include "documentview/PageColumn.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace Velmont::FireMonkey::PDFium::Detail {

namespace {

// The steps of desktop viewers, in percent.
constexpr std::array<double, 22> ZoomSteps = {1,   5,   10,   25,   33.33, 50,  66.67, 75,
                                              90,  100, 110,  125,  150,   200, 300,   400,
                                              600, 800, 1200, 1600, 3200,  6400};

// Page sizes beyond this (about 5 metres, the largest a PDF page can be) are
// taken for damage.
constexpr double LargestPage = 14400;

double DisplayWidth(const TPageSize& Size, bool Turned) {
  return Turned ? Size.Height : Size.Width;
}

double DisplayHeight(const TPageSize& Size, bool Turned) {
  return Turned ? Size.Width : Size.Height;
}

// Whole units keep each page on whole device pixels at scale 1.
float WholeUnits(double Points, double Scale) {
  // The result is floored and at least 1: 612 points at scale 96/72 give 816, and a tiny page at a
  // tiny scale still gets 1.
  return static_cast<float>(std::max(1.0, std::floor(Points * Scale)));
}

} // namespace

TPageSize SanePageSize(double Width, double Height) {
  auto Usable = [](double Value) {
    // NaN, infinity, anything below 1 point and anything above LargestPage are all rejected; if
    // either side is rejected, the result is the default letter size, 612 by 792.
    return std::isfinite(Value) && Value >= 1 && Value <= LargestPage;
  };
  if (!Usable(Width) || !Usable(Height))
    return {};
  return {Width, Height};
}

void TPageColumn::SetSizes(std::vector<TPageSize> Sizes) {
  FSizes = std::move(Sizes);
  // Clearing the rectangles makes IsLaidOut false until LayOut runs; with no sizes at all, it
  // stays true, since 0 equals 0.
  FPages.clear();
  FContentWidth = 0;
  FContentHeight = 0;
}

void TPageColumn::LayOut(double Scale, bool Turned, float ViewportWidth, float Gap) {
  FGap = Gap;
  FPages.clear();
  FPages.reserve(FSizes.size());
  float Widest = 0;
  for (const TPageSize& Size : FSizes)
    Widest = std::max(Widest, WholeUnits(DisplayWidth(Size, Turned), Scale));
  // The content is at least as wide as the viewport, so narrow pages centre in the view: with the
  // widest page 816, a gap of 8 and a viewport of 1000, the content width is 1000 and that page's
  // X is floor(184 / 2) = 92.
  FContentWidth = FSizes.empty() ? 0 : std::max(Widest + 2 * Gap, ViewportWidth);
  float Y = Gap;
  for (const TPageSize& Size : FSizes) {
    const float Width = WholeUnits(DisplayWidth(Size, Turned), Scale);
    const float Height = WholeUnits(DisplayHeight(Size, Turned), Scale);
    const float X = std::floor((FContentWidth - Width) / 2);
    FPages.push_back({X, Y, X + Width, Y + Height});
    Y += Height + Gap;
  }
  // Y now includes the gap after the last page, so the content ends with a gap as it began.
  FContentHeight = FSizes.empty() ? 0 : Y;
}

int32_t TPageColumn::PageAtY(float Y) const {
  if (FPages.empty())
    return -1;
  // The first page whose bottom (with the gap below it) lies below Y.
  const float Gap = FGap;
  // partition_point applies because each page's bottom lies below the previous one's. A Y in the
  // gap under page i gives i, a Y in the top gap gives 0, and a Y past the end gives the last
  // page.
  const auto It =
      std::partition_point(FPages.begin(), FPages.end(),
                           [Y, Gap](const Fmx::TRectF& Page) { return Page.Bottom + Gap <= Y; });
  if (It == FPages.end())
    return GetCount() - 1;
  return static_cast<int32_t>(It - FPages.begin());
}

std::pair<int32_t, int32_t> TPageColumn::PagesBetween(float Top, float Bottom) const {
  // The pages lie one below the other: those from the first reaching below
  // Top to the last starting above Bottom.
  const auto First = std::partition_point(
      FPages.begin(), FPages.end(), [Top](const Fmx::TRectF& Page) { return Page.Bottom <= Top; });
  // The search for End starts at First, since pages are ordered top to bottom.
  const auto End = std::partition_point(
      First, FPages.end(), [Bottom](const Fmx::TRectF& Page) { return Page.Top < Bottom; });
  return {static_cast<int32_t>(First - FPages.begin()),
          static_cast<int32_t>(End - FPages.begin()) - 1};
}

int32_t TPageColumn::MostVisiblePage(const Fmx::TRectF& Viewport) const {
  const auto [First, Last] = PagesBetween(Viewport.Top, Viewport.Bottom);
  int32_t Best = -1;
  double BestArea = 0;
  for (int32_t Index = First; Index <= Last; ++Index) {
    const Fmx::TRectF Shown = Fmx::TRectF::Intersect(GetPage(Index), Viewport);
    const double Area = Shown.IsEmpty() ? 0 : double{Shown.Width()} * double{Shown.Height()};
    // The comparison is strict, so the first of equal areas wins, and a page with zero visible
    // area is never chosen.
    if (Area > BestArea) {
      Best = Index;
      BestArea = Area;
    }
  }
  return Best;
}

double TPageColumn::FitWidthScale(bool Turned, float ViewportWidth, float Gap) const {
  double Widest = 0;
  for (const TPageSize& Size : FSizes)
    Widest = std::max(Widest, DisplayWidth(Size, Turned));
  if (Widest <= 0)
    return 0;
  // This works from unrounded point widths; a viewport narrower than its two gaps gives 0 rather
  // than a negative scale.
  return std::max(0.0, (double{ViewportWidth} - 2.0 * Gap) / Widest);
}

double TPageColumn::FitPageScale(int32_t Index, bool Turned, float ViewportWidth,
                                 float ViewportHeight, float Gap) const {
  if (Index < 0 || Index >= GetCount())
    return 0;
  const TPageSize& Size = FSizes[static_cast<size_t>(Index)];
  const double ByWidth = (double{ViewportWidth} - 2.0 * Gap) / DisplayWidth(Size, Turned);
  const double ByHeight = (double{ViewportHeight} - 2.0 * Gap) / DisplayHeight(Size, Turned);
  // The smaller ratio makes the page fit both ways: with a viewport of 1000 by 700, a gap of 10
  // and a 612 by 792 page, that is min(980/612, 680/792), about 0.859.
  return std::max(0.0, std::min(ByWidth, ByHeight));
}

double StepZoom(double Zoom, bool In) {
  // A little slack so that 149.99 steps to 200, not to 150.
  constexpr double Slack = 0.01;
  // Stepping in from 100 gives 110, since 110 is above 101; from 149.99 the threshold is 151.49,
  // so 150 is skipped and the result is 200. Past 6400 it stays at 6400.
  if (In) {
    for (double Step : ZoomSteps)
      if (Step > Zoom * (1 + Slack))
        return Step;
    return ZoomSteps.back();
  }
  // Stepping out from 100 gives 90, the first step below 99; below 1 the result stays at 1.
  for (auto It = ZoomSteps.rbegin(); It != ZoomSteps.rend(); ++It)
    if (*It < Zoom * (1 - Slack))
      return *It;
  return ZoomSteps.front();
}

} // namespace Velmont::FireMonkey::PDFium::Detail
