// The page view's painting. Scrolling repaints every visible page at every
// frame; rendering from the engine each time costs far more than copying, so
// the page is rendered in full-width bands, each once, and copied from then
// on: a scroll step renders only the bands it newly exposes.
#include "documentview/PageView.hpp"

#include <Fmx/Canvas.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmont::FireMonkey::PDFium::Detail {

namespace {

// About 24 MB of pixels kept per page; beyond, only the bands in view stay.
constexpr int64_t MaxKeptPixels = 6'000'000;
constexpr int32_t BandHeight = 256;

// trunc(Scale x Length), or -1 when it does not fit the engine's coordinates.
int32_t DevicePixels(double Scale, float Length) {
  const double Pixels = std::trunc(Scale * static_cast<double>(Length));
  if (!(Pixels >= 0 && Pixels <= std::numeric_limits<int32_t>::max()))
    return -1;
  return static_cast<int32_t>(Pixels);
}

// The part of the view its parent shows, in the view's coordinates.
Fmx::TRectF VisibleArea(const Fmx::TControl& View) {
  const Fmx::TRectF Local = View.GetLocalRect();
  const Fmx::TControl* Parent = View.GetParentControl();
  if (!Parent)
    return Local;
  Fmx::TRectF Shown = Parent->GetClipRect();
  const Fmx::TPointF At = View.GetPosition();
  Shown.Offset(-At.X, -At.Y);
  return Fmx::TRectF::Intersect(Local, Shown);
}

} // namespace

TPageView::TPageView(Fmx::TComponent* Owner) : TFPdfView(Owner) {}

void TPageView::SetLoaded(bool Value) {
  FMeantLoaded = false;
  if (!Value)
    FBands.clear();
  SetActive(Value);
  FMeantLoaded = Value && GetActive();
}

void TPageView::Repaint() {
  FBands.clear();
  TFPdfView::Repaint();
}

void TPageView::Paint() {
  Fmx::TCanvas* Canvas = GetCanvas();
  if (!Canvas)
    return;
  if (!GetActive()) {
    FBands.clear();
    Canvas->GetFill()->SetKind(Fmx::TBrushKind::Solid);
    Canvas->GetFill()->SetColor(GetColor());
    Canvas->FillRect(GetLocalRect(), 0, 0, Fmx::AllCorners, 1);
    return;
  }
  const Fmx::TRectF Visible = VisibleArea(*this);
  if (Visible.IsEmpty())
    return;
  if (PaintFromRender(*Canvas, Visible)) {
    if (GetOnPaint())
      GetOnPaint()(this, Canvas);
    return;
  }
  FBands.clear();
  TFPdfView::Paint();
}

bool TPageView::PaintFromRender(Fmx::TCanvas& Canvas, const Fmx::TRectF& Visible) {
  const double Scale = GetScreenScale();
  const TRenderKey Key{DevicePixels(Scale, GetWidth()),
                       DevicePixels(Scale, GetHeight()),
                       GetPage(),
                       GetRotation(),
                       GetOptions().ToInt(),
                       GetColor()};
  // A band must stay a sane size even for a very wide page.
  if (Key.Width < 1 || Key.Height < 1 || int64_t{Key.Width} * BandHeight > MaxKeptPixels)
    return false;
  if (!(Key == FRenderKey)) {
    FBands.clear();
    FRenderKey = Key;
  }
  // The same device pixels the view's own tile render would cover.
  const int32_t Left = DevicePixels(Scale, Visible.Left);
  const int32_t Top = DevicePixels(Scale, Visible.Top);
  const int32_t Right = std::min(Key.Width, Left + DevicePixels(Scale, Visible.Width()));
  const int32_t Bottom = std::min(Key.Height, Top + DevicePixels(Scale, Visible.Height()));
  if (Left < 0 || Top < 0 || Right <= Left || Bottom <= Top)
    return false;
  const int First = Top / BandHeight;
  const int Last = (Bottom - 1) / BandHeight;
  for (int Band = First; Band <= Last; ++Band) {
    std::unique_ptr<Fmx::TBitmap>& Pixels = FBands[Band];
    const int32_t BandTop = Band * BandHeight;
    if (!Pixels) {
      Pixels = RenderTile(0, BandTop, Key.Width, std::min(BandHeight, Key.Height - BandTop),
                          Key.Width, Key.Height, Key.Rotation, GetOptions());
      if (!Pixels) {
        FBands.erase(Band);
        return false;
      }
    }
    const int32_t From = std::max(Top, BandTop);
    const int32_t To = std::min(Bottom, BandTop + Pixels->GetHeight());
    if (To <= From)
      continue;
    const Fmx::TRectF Source{static_cast<float>(Left), static_cast<float>(From - BandTop),
                             static_cast<float>(Right), static_cast<float>(To - BandTop)};
    const auto Logical = [Scale](int32_t Device) {
      return static_cast<float>(static_cast<double>(Device) / Scale);
    };
    Canvas.DrawBitmap(*Pixels, Source, {Logical(Left), Logical(From), Logical(Right), Logical(To)},
                      1.0f, true);
  }
  TrimBands(First, Last);
  return true;
}

void TPageView::TrimBands(int First, int Last) {
  const int64_t BandPixels = int64_t{FRenderKey.Width} * BandHeight;
  if (static_cast<int64_t>(FBands.size()) * BandPixels <= MaxKeptPixels)
    return;
  for (auto It = FBands.begin(); It != FBands.end();)
    It = It->first < First - 1 || It->first > Last + 1 ? FBands.erase(It) : std::next(It);
}

void TPageView::MouseDown(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) {
  if (GetActive())
    TFPdfView::MouseDown(Button, Shift, X, Y);
  else
    Fmx::TControl::MouseDown(Button, Shift, X, Y);
}

void TPageView::MouseMove(Fmx::TShiftState Shift, float X, float Y) {
  if (GetActive())
    TFPdfView::MouseMove(Shift, X, Y);
  else
    Fmx::TControl::MouseMove(Shift, X, Y);
}

void TPageView::MouseUp(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) {
  if (GetActive())
    TFPdfView::MouseUp(Button, Shift, X, Y);
  else
    Fmx::TControl::MouseUp(Button, Shift, X, Y);
}

} // namespace Velmont::FireMonkey::PDFium::Detail
