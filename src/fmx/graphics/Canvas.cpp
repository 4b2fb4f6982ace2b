#include <Fmx/Canvas.hpp>

namespace Fmx {

TCanvas::TCanvas(TBitmap& Bitmap, float Scale)
    : FBitmap(Bitmap), FScale(Scale), FMatrix(TMatrix::CreateScaling(Scale, Scale)),
      FClip{0, 0, Bitmap.GetWidth(), Bitmap.GetHeight()} {}

TCanvas::~TCanvas() {
  if (FSceneDepth > 0)
    FBitmap.Unmap(FData);
}

bool TCanvas::BeginScene() {
  if (FSceneDepth == 0 && !FBitmap.Map(TMapAccess::ReadWrite, FData))
    return false;
  ++FSceneDepth;
  return true;
}

void TCanvas::EndScene() {
  if (FSceneDepth > 0 && --FSceneDepth == 0)
    FBitmap.Unmap(FData);
}

void TCanvas::SetClip(const TRect& DeviceRect) { FClip = DeviceRect; }

void TCanvas::IntersectClipRect(const TRectF&) {}

void TCanvas::RestoreState(const TCanvasSaveState& State) {
  FMatrix = State.Matrix;
  FClip = State.Clip;
}

void TCanvas::Clear(TAlphaColor) {}

void TCanvas::FillRect(const TRectF&, float, float, TCorners, float) {}

void TCanvas::DrawBitmap(const TBitmap&, const TRectF&, const TRectF&, float, bool) {}

void TCanvas::DrawDashRect(const TRectF&, float, float, TCorners, float, TAlphaColor) {}

} // namespace Fmx
