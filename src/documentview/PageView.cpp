// The page view's painting. Scrolling repaints every visible page at every
// frame; rendering from the engine each time costs far more than copying, so
// the page is rendered in full-width bands, each once, and copied from then
// on: a scroll step renders only the bands it newly exposes. Bands render
// within the frame's budget; one that does not finish in it goes on in the
// next frame, after the window's events, and shows as a blank sheet until
// then.
#include "documentview/PageView.hpp"

#include <Fmx/Canvas.hpp>
#include <Fmx/Forms.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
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

// Copies Patch into Band with its top-left corner at (X, Y) of the band;
// both were rendered with the same options, so in the same byte order.
void CopyInto(Fmx::TBitmap& Band, const Fmx::TBitmap& Patch, int32_t X, int32_t Y) {
  Fmx::TBitmapMapping Into(Band, Fmx::TMapAccess::ReadWrite);
  Fmx::TBitmapReadMapping From(Patch);
  if (!Into.Mapped() || !From.Mapped())
    return;
  const int32_t Width = std::min(Patch.GetWidth(), Band.GetWidth() - X);
  const int32_t Height = std::min(Patch.GetHeight(), Band.GetHeight() - Y);
  for (int32_t Row = 0; Row < Height; ++Row)
    std::memcpy(static_cast<uint8_t*>(Into.Data().GetScanline(Y + Row)) + ptrdiff_t{X} * 4,
                From.Data().GetScanline(Row), static_cast<size_t>(Width) * 4);
}

} // namespace

TPageView::TPageView(Fmx::TComponent* Owner, TRenderBudget& Budget)
    : TFPdfView(Owner), FBudget(Budget) {}

// The page is still open here; the view's own destructor closes it.
TPageView::~TPageView() { DropPending(); }

void TPageView::SetLoaded(bool Value) {
  FMeantLoaded = false;
  // The engine's work belongs to the page about to close or change.
  DropRender();
  SetActive(Value);
  FMeantLoaded = Value && GetActive();
}

void TPageView::SetColorScheme(const std::optional<TPdfColorScheme>& Value) {
  if (Value == FColorScheme)
    return;
  FColorScheme = Value;
  Fmx::TControl::Repaint();
}

void TPageView::Repaint() {
  DropRender();
  TFPdfView::Repaint();
}

void TPageView::DropRender() {
  DropPending();
  FBands.clear();
}

void TPageView::DropPending() {
  if (!FPending)
    return;
  // A page closed since took the engine's work with it.
  if (GetActive() && GetPage() == FRenderKey.Page)
    FPending->Render->Abandon();
  FPending.reset();
}

void TPageView::Paint() {
  Fmx::TCanvas* Canvas = GetCanvas();
  if (!Canvas)
    return;
  if (!GetActive()) {
    DropRender();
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
  DropRender();
  TFPdfView::Paint();
}

TPageView::TRenderKey TPageView::CurrentKey() const {
  const double Scale = GetScreenScale();
  return {DevicePixels(Scale, GetWidth()),
          DevicePixels(Scale, GetHeight()),
          GetPage(),
          GetRotation(),
          GetOptions().ToInt(),
          GetColor(),
          FColorScheme};
}

TBandRequest TPageView::BandRequest(int Band) const {
  const int32_t Top = Band * BandHeight;
  return {GetPage(),
          GetFormHandle(),
          0,
          Top,
          FRenderKey.Width,
          std::min(BandHeight, FRenderKey.Height - Top),
          FRenderKey.Width,
          FRenderKey.Height,
          FRenderKey.Rotation,
          GetOptions(),
          FRenderKey.Color,
          FRenderKey.ColorScheme};
}

bool TPageView::PaintFromRender(Fmx::TCanvas& Canvas, const Fmx::TRectF& Visible) {
  const double Scale = GetScreenScale();
  const TRenderKey Key = CurrentKey();
  // A band must stay a sane size even for a very wide page.
  if (Key.Width < 1 || Key.Height < 1 || int64_t{Key.Width} * BandHeight > MaxKeptPixels)
    return false;
  if (!(Key == FRenderKey)) {
    DropRender();
    FRenderKey = Key;
  }
  // The same device pixels the view's own tile render would cover.
  const int32_t Left = DevicePixels(Scale, Visible.Left);
  const int32_t Top = DevicePixels(Scale, Visible.Top);
  const int32_t Right = std::min(Key.Width, Left + DevicePixels(Scale, Visible.Width()));
  const int32_t Bottom = std::min(Key.Height, Top + DevicePixels(Scale, Visible.Height()));
  if (Left < 0 || Top < 0 || Right <= Left || Bottom <= Top)
    return false;
  const auto Logical = [Scale](int32_t Device) {
    return static_cast<float>(static_cast<double>(Device) / Scale);
  };
  const int First = Top / BandHeight;
  const int Last = (Bottom - 1) / BandHeight;
  bool Waiting = false;
  for (int Band = First; Band <= Last; ++Band) {
    const int32_t BandTop = Band * BandHeight;
    const int32_t From = std::max(Top, BandTop);
    const int32_t To = std::min(Bottom, BandTop + BandHeight);
    if (To <= From)
      continue;
    const Fmx::TRectF Destination{Logical(Left), Logical(From), Logical(Right), Logical(To)};
    const Fmx::TBitmap* Pixels = BandPixels(Band);
    if (!Pixels) {
      Waiting = true;
      Canvas.GetFill()->SetKind(Fmx::TBrushKind::Solid);
      Canvas.GetFill()->SetColor(Key.Color);
      Canvas.FillRect(Destination, 0, 0, Fmx::AllCorners, 1);
      continue;
    }
    const Fmx::TRectF Source{static_cast<float>(Left), static_cast<float>(From - BandTop),
                             static_cast<float>(Right), static_cast<float>(To - BandTop)};
    Canvas.DrawBitmap(*Pixels, Source, Destination, 1.0f, true);
  }
  TrimBands(First, Last);
  // The next frame goes on with what is missing, once the events are handled.
  if (Waiting)
    InvalidateRect(Visible);
  return true;
}

const Fmx::TBitmap* TPageView::BandPixels(int Band) {
  if (const auto Kept = FBands.find(Band); Kept != FBands.end())
    return Kept->second.get();
  if (!FBudget.TakeTurn())
    return nullptr;
  if (FPending && FPending->Index != Band)
    // Out of sight now: what is in sight comes first.
    DropPending();
  if (!FPending)
    FPending =
        TPendingBand{Band, std::make_unique<TBandRender>(BandRequest(Band), FBudget.Deadline)};
  else
    FPending->Render->Continue(FBudget.Deadline);
  if (FPending->Render->GetInterrupted()) {
    // Another render of the page took the engine's work: start again next
    // frame.
    FPending.reset();
    return nullptr;
  }
  if (!FPending->Render->GetDone())
    return nullptr;
  std::unique_ptr<Fmx::TBitmap>& Pixels = FBands[Band];
  Pixels = FPending->Render->TakeBitmap();
  FPending.reset();
  return Pixels.get();
}

void TPageView::TrimBands(int First, int Last) {
  const int64_t BandPixels = int64_t{FRenderKey.Width} * BandHeight;
  if (static_cast<int64_t>(FBands.size()) * BandPixels <= MaxKeptPixels)
    return;
  for (auto It = FBands.begin(); It != FBands.end();)
    It = It->first < First - 1 || It->first > Last + 1 ? FBands.erase(It) : std::next(It);
}

void TPageView::PageAreaChanged(const Fmx::TRectF& Area) {
  if (!(CurrentKey() == FRenderKey)) {
    // The next paint renders everything anew.
    InvalidateRect(Area);
    return;
  }
  // A render of the page replaces the engine's unfinished one on it.
  DropPending();
  const double Scale = GetScreenScale();
  const auto Clamp = [](double Value, int32_t High) {
    return static_cast<int32_t>(std::clamp(Value, 0.0, static_cast<double>(High)));
  };
  const int32_t Left = Clamp(std::floor(Area.Left * Scale), FRenderKey.Width);
  const int32_t Top = Clamp(std::floor(Area.Top * Scale), FRenderKey.Height);
  const int32_t Right = Clamp(std::ceil(Area.Right * Scale), FRenderKey.Width);
  const int32_t Bottom = Clamp(std::ceil(Area.Bottom * Scale), FRenderKey.Height);
  // Only the changed pixels of the kept bands are rendered again.
  for (auto& [Band, Pixels] : FBands) {
    const int32_t BandTop = Band * BandHeight;
    const int32_t From = std::max(Top, BandTop);
    const int32_t To = std::min(Bottom, BandTop + Pixels->GetHeight());
    if (To <= From || Right <= Left)
      continue;
    TBandRequest Patch = BandRequest(Band);
    Patch.Left = Left;
    Patch.Top = From;
    Patch.Width = Right - Left;
    Patch.Height = To - From;
    TBandRender Render(Patch, TRenderClock::time_point::max());
    if (const std::unique_ptr<Fmx::TBitmap> Changed = Render.TakeBitmap())
      CopyInto(*Pixels, *Changed, Left, From - BandTop);
  }
  InvalidateRect(Area);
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
