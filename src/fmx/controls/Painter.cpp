// The painter: draws a form's controls, or one control's tree, onto a
// canvas, each control through its own matrix and clipped to its parents.
#include <Fmx/Forms.hpp>
#include <Fmx/Platform.hpp>

#include "fmx/controls/LiveSet.hpp"

#include <cmath>
#include <limits>
#include <vector>

namespace Fmx {

namespace Detail {

class TPainter {
public:
  // Paints the visible controls among Parent's children, in order. Their
  // matrices map form coordinates, less Origin, through Base.
  static void PaintChildren(TFmxObject& Parent, TCanvas& Canvas, const TMatrix& Base,
                            TPointF Origin, const TRect& Clip) {
    std::vector<TControl*> Children;
    Children.reserve(static_cast<size_t>(Parent.GetChildrenCount()));
    // A handler may free or move any of them while the others paint.
    TLiveSet Live;
    for (int Index = 0; Index < Parent.GetChildrenCount(); ++Index)
      if (auto* Control = dynamic_cast<TControl*>(Parent.GetChild(Index))) {
        Children.push_back(Control);
        Live.Watch(Control);
      }
    for (TControl* Control : Children)
      if (Live.Alive(Control) && Control->GetParent() == &Parent && Control->FVisible)
        PaintControl(*Control, Canvas, Base, Origin, Clip, Live);
  }

  // Paints Control, then its children inside its clip rectangle. Clip is
  // what its parents leave, in device pixels. Live watches Control.
  static void PaintControl(TControl& Control, TCanvas& Canvas, const TMatrix& Base, TPointF Origin,
                           const TRect& Clip, const TLiveSet& Live) {
    const TPointF At = Control.LocalToAbsolute({0, 0});
    const TMatrix Matrix = TMatrix::CreateTranslation(At.X - Origin.X, At.Y - Origin.Y) * Base;
    Canvas.SetMatrix(Matrix);
    Canvas.SetClip(Clip);
    // Out of sight: neither it nor its children draw anything.
    Canvas.IntersectClipRect(Control.GetLocalRect());
    if (Canvas.GetClip().IsEmpty())
      return;
    Canvas.SetClip(Clip);
    {
      TCanvasUse Use(Control, Canvas, Live);
      if (Control.FOnPainting) {
        const TOnPaintEvent Handler = Control.FOnPainting;
        Handler(&Control, &Canvas, Control.GetLocalRect());
      }
      if (Live.Alive(&Control)) {
        // A handler may have drawn with its own matrix and clip.
        Canvas.SetMatrix(Matrix);
        Canvas.SetClip(Clip);
        Control.Paint();
      }
    }
    if (!Live.Alive(&Control) || Control.GetChildrenCount() == 0)
      return;
    Canvas.SetMatrix(Matrix);
    Canvas.SetClip(Clip);
    Canvas.IntersectClipRect(Control.GetClipRect());
    const TRect Inner = Canvas.GetClip();
    if (!Inner.IsEmpty())
      PaintChildren(Control, Canvas, Base, Origin, Inner);
  }

  static void ClearPaintMark(TCommonCustomForm& Form) {
    Form.FNeedsPaint = false;
    Form.FWholeInvalid = false;
    Form.FInvalidArea = {};
  }

  static void PaintTo(TControl& Control, TCanvas& Canvas, const TRectF& ARect) {
    if (!std::isfinite(ARect.Left) || !std::isfinite(ARect.Top) || !std::isfinite(ARect.Right) ||
        !std::isfinite(ARect.Bottom))
      throw ECanvasError(u"PaintTo needs a finite rectangle");
    if (ARect.IsEmpty() || Control.FWidth <= 0 || Control.FHeight <= 0 || !Canvas.BeginScene())
      return;
    TLiveSet Live;
    Live.Watch(&Control);
    TPaintToScope Scope(Control, Canvas, Live);
    // The control's local rectangle onto ARect, then through the canvas's
    // own matrix.
    const TMatrix Base =
        TMatrix::CreateScaling(ARect.Width() / Control.FWidth, ARect.Height() / Control.FHeight) *
        TMatrix::CreateTranslation(ARect.Left, ARect.Top) * Canvas.GetMatrix();
    PaintControl(Control, Canvas, Base, Control.LocalToAbsolute({0, 0}), Canvas.GetClip(), Live);
  }

private:
  // The control's canvas while it paints; the one it had before afterwards,
  // also when painting raises.
  class TCanvasUse {
  public:
    TCanvasUse(TControl& Control, TCanvas& Canvas, const TLiveSet& Live)
        : FControl(Control), FLive(Live), FPrevious(Control.FCanvas) {
      Control.FCanvas = &Canvas;
    }
    ~TCanvasUse() {
      if (FLive.Alive(&FControl))
        FControl.FCanvas = FPrevious;
    }
    TCanvasUse(const TCanvasUse&) = delete;
    TCanvasUse& operator=(const TCanvasUse&) = delete;

  private:
    TControl& FControl;
    const TLiveSet& FLive;
    TCanvas* FPrevious;
  };

  // PaintTo's marks on the control and the canvas, undone on every path.
  class TPaintToScope {
  public:
    TPaintToScope(TControl& Control, TCanvas& Canvas, const TLiveSet& Live)
        : FControl(Control), FCanvas(Canvas), FLive(Live), FState(Canvas.SaveState()),
          FWasInPaintTo(Control.FInPaintTo) {
      Control.FInPaintTo = true;
    }
    ~TPaintToScope() {
      if (FLive.Alive(&FControl))
        FControl.FInPaintTo = FWasInPaintTo;
      FCanvas.RestoreState(FState);
      FCanvas.EndScene();
    }
    TPaintToScope(const TPaintToScope&) = delete;
    TPaintToScope& operator=(const TPaintToScope&) = delete;

  private:
    TControl& FControl;
    TCanvas& FCanvas;
    const TLiveSet& FLive;
    TCanvasSaveState FState;
    bool FWasInPaintTo;
  };
};

} // namespace Detail

namespace {

float ScreenScale() {
  auto* Screen = TPlatformServices::Current().SupportsPlatformService<IFMXScreenService>();
  if (!Screen)
    return 1;
  const float Scale = Screen->GetScreenScale();
  if (!std::isfinite(Scale) || Scale <= 0)
    throw ECanvasError(u"The screen scale must be a finite number above 0");
  return Scale;
}

int DevicePixels(int Logical, float Scale) {
  const double Pixels = std::trunc(static_cast<double>(Logical) * Scale);
  if (Pixels > std::numeric_limits<int>::max())
    throw EBitmapSizeTooBig(u"Bitmap size too big");
  return static_cast<int>(Pixels);
}

class TSceneScope {
public:
  explicit TSceneScope(TCanvas& Canvas) : FCanvas(Canvas) {}
  ~TSceneScope() { FCanvas.EndScene(); }
  TSceneScope(const TSceneScope&) = delete;
  TSceneScope& operator=(const TSceneScope&) = delete;

private:
  TCanvas& FCanvas;
};

} // namespace

void PaintForm(TCommonCustomForm& Form, TBitmap& Into, float Scale) {
  if (!std::isfinite(Scale) || Scale <= 0)
    throw ECanvasError(u"The screen scale must be a finite number above 0");
  // A solid fill covers every pixel, so it is the only pass over them;
  // without one the form starts transparent 0.
  const bool Solid = Form.GetFill()->GetKind() == TBrushKind::Solid;
  if (!Solid)
    Into.Clear(TAlphaColors::Null);
  // Cleared first: a control that asks for painting while it paints gets
  // another turn.
  Detail::TPainter::ClearPaintMark(Form);
  TCanvas Canvas(Into, Scale);
  if (!Canvas.BeginScene())
    return;
  TSceneScope Scene(Canvas);
  if (Solid)
    Canvas.Clear(Form.GetFill()->GetColor());
  Detail::TPainter::PaintChildren(Form, Canvas, TMatrix::CreateScaling(Scale, Scale), {0, 0},
                                  {0, 0, Into.GetWidth(), Into.GetHeight()});
}

void PaintForm(TCommonCustomForm& Form, TBitmap& Into, float Scale, const TRect& Area) {
  if (!std::isfinite(Scale) || Scale <= 0)
    throw ECanvasError(u"The screen scale must be a finite number above 0");
  Detail::TPainter::ClearPaintMark(Form);
  const TRect Clip = TRect::Intersect(Area, {0, 0, Into.GetWidth(), Into.GetHeight()});
  if (Clip.IsEmpty())
    return;
  TCanvas Canvas(Into, Scale);
  if (!Canvas.BeginScene())
    return;
  TSceneScope Scene(Canvas);
  Canvas.SetClip(Clip);
  const bool Solid = Form.GetFill()->GetKind() == TBrushKind::Solid;
  Canvas.Clear(Solid ? Form.GetFill()->GetColor() : TAlphaColors::Null);
  Detail::TPainter::PaintChildren(Form, Canvas, TMatrix::CreateScaling(Scale, Scale), {0, 0}, Clip);
}

std::unique_ptr<TBitmap> PaintForm(TCommonCustomForm& Form) {
  const float Scale = ScreenScale();
  auto Bitmap = std::make_unique<TBitmap>();
  // Every pixel is written below.
  Detail::SetSizeForOverwrite(*Bitmap, DevicePixels(Form.GetClientWidth(), Scale),
                              DevicePixels(Form.GetClientHeight(), Scale));
  PaintForm(Form, *Bitmap, Scale);
  return Bitmap;
}

void TControl::PaintTo(TCanvas& Canvas, const TRectF& ARect) {
  Detail::TPainter::PaintTo(*this, Canvas, ARect);
}

} // namespace Fmx
