// MeasureText and FillText: text is measured and rendered at whole device
// pixels per em and placed on whole device pixels, so that it is copied one
// to one and stays sharp.
#include <Fmx/Platform.hpp>
#include <Fmx/StdCtrls.hpp>

#include "window/stdctrls/Fonts.hpp"
#include "window/stdctrls/TextImages.hpp"
#include "window/stdctrls/TextMetrics.hpp"

#include <cmath>

namespace Fmx {

namespace Detail {

float TextScale(const TCanvas& Canvas) {
  // M22 is the matrix's vertical scale, and its absolute value keeps a flipped canvas positive. A
  // zero, NaN or infinite scale falls back to the canvas's own scale.
  const float Scale = std::fabs(Canvas.GetMatrix().M22);
  return std::isfinite(Scale) && Scale > 0 ? Scale : Canvas.GetScale();
}

float ScreenTextScale() {
  auto* Screen = TPlatformServices::Current().SupportsPlatformService<IFMXScreenService>();
  const float Scale = Screen ? Screen->GetScreenScale() : 1;
  // A service reporting zero, a negative number or NaN is treated like having no screen.
  return std::isfinite(Scale) && Scale > 0 ? Scale : 1;
}

float MeasureTextAt(const UnicodeString& Text, float FontSize, float Scale) {
  const int PixelSize = PixelSizeFor(FontSize, Scale);
  if (Text.empty())
    return 0;
  int Width = 0, Height = 0;
  // The text is measured in whole device pixels per em, then divided back. At Scale 2, a run 50
  // pixels wide reports 25 logical units.
  if (TTF_SizeUTF8(&FontAtPixels(PixelSize), ToUtf8(Text).c_str(), &Width, &Height) != 0)
    throw EFontError(FromUtf8(std::string("Cannot measure text: ") + TTF_GetError()));
  return static_cast<float>(Width) / Scale;
}

float LineHeightAt(float FontSize, float Scale) {
  // TTF_FontHeight gives device pixels, so dividing by Scale turns them into logical units like
  // MeasureTextAt.
  return static_cast<float>(TTF_FontHeight(&FontAtPixels(PixelSizeFor(FontSize, Scale)))) / Scale;
}

float AlignedStart(TTextAlign Align, float Start, float End, float Size) {
  switch (Align) {
  case TTextAlign::Leading:
    return Start;
  case TTextAlign::Trailing:
    return End - Size;
  case TTextAlign::Center:
    break;
  }
  // Centre splits the spare room evenly: Start 0, End 100 and Size 40 give 30. A Size wider than
  // the room gives a start before Start, overhanging both sides equally.
  return Start + (End - Start - Size) / 2;
}

} // namespace Detail

namespace {

// The canvas's matrix and clip as they were, however drawing ends.
class TStateScope {
public:
  explicit TStateScope(TCanvas& Canvas) : FCanvas(Canvas), FState(Canvas.SaveState()) {}
  ~TStateScope() { FCanvas.RestoreState(FState); }
  TStateScope(const TStateScope&) = delete;
  TStateScope& operator=(const TStateScope&) = delete;

private:
  TCanvas& FCanvas;
  TCanvasSaveState FState;
};

} // namespace

float MeasureText(const UnicodeString& Text, float FontSize) {
  return Detail::MeasureTextAt(Text, FontSize, Detail::ScreenTextScale());
}

void FillText(TCanvas& Canvas, const TRectF& Rect, const UnicodeString& Text, float FontSize,
              TAlphaColor Color, TTextAlign HorzAlign, TTextAlign VertAlign, float Opacity) {
  // The pixel size is computed before the early returns, so an invalid font size or scale raises
  // even when nothing would be drawn.
  const int PixelSize = Detail::PixelSizeFor(FontSize, Detail::TextScale(Canvas));
  if (Text.empty() || Rect.IsEmpty())
    return;
  const auto Image = Detail::TextImage(ToUtf8(Text), PixelSize, Color);
  if (!Image)
    return;
  // The matrix and clip are saved here, so the clip narrowed below and the identity matrix set
  // later are undone on every return and on exceptions.
  TStateScope Scope(Canvas);
  Canvas.IntersectClipRect(Rect);
  if (Canvas.GetClip().IsEmpty())
    return;
  // The rectangle is placed in device space and rounded, so each image pixel lands on a whole
  // device pixel under the identity matrix.
  const TRectF Device = Canvas.GetMatrix().Transform(Rect);
  const auto Width = static_cast<float>(Image->GetWidth());
  const auto Height = static_cast<float>(Image->GetHeight());
  const float X = std::round(Detail::AlignedStart(HorzAlign, Device.Left, Device.Right, Width));
  const float Y = std::round(Detail::AlignedStart(VertAlign, Device.Top, Device.Bottom, Height));
  // Device pixels from here on: the image meets them one to one.
  Canvas.SetMatrix(TMatrix::Identity());
  Canvas.DrawBitmap(*Image, {0, 0, Width, Height}, {X, Y, X + Width, Y + Height}, Opacity, true);
}

} // namespace Fmx
