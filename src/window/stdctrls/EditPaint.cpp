// TEdit's look: a white box with a border, the text inset and scrolled so
// that the caret shows, the selection behind it and a caret that does not
// blink (an idle window draws nothing).
#include <Fmx/StdCtrls.hpp>

#include "window/stdctrls/EditText.hpp"
#include "window/stdctrls/TextMetrics.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Fmx {

namespace {

constexpr float Inset = 4;
constexpr TAlphaColor BoxColor = 0xFFFFFFFF;
constexpr TAlphaColor DisabledBoxColor = 0xFFF0F0F0;
constexpr TAlphaColor DisabledTextColor = 0xFF9A9A9A;
constexpr TAlphaColor BorderColor = 0xFFA8A8A8;
constexpr TAlphaColor FocusedBorderColor = 0xFF2E7CD6;
constexpr TAlphaColor SelectionColor = 0xFFB8D6FB;
constexpr TAlphaColor PromptColor = 0xFF9A9A9A;

// Device column X (logical) falls in, back in logical units: the caret
// covers exactly one pixel column.
float SnapX(const TCanvas& Canvas, float X) {
  const TMatrix& M = Canvas.GetMatrix();
  return (std::floor(X * M.M11 + M.M31 + 0.5f) - M.M31) / M.M11;
}

void Fill(TCanvas& Canvas, const TRectF& Rect, TAlphaColor Color, float Opacity) {
  Canvas.GetFill()->SetKind(TBrushKind::Solid);
  Canvas.GetFill()->SetColor(Color);
  Canvas.FillRect(Rect, 0, 0, AllCorners, Opacity);
}

// The border and the box; returns the box inside the border.
TRectF PaintFrame(TCanvas& Canvas, const TRectF& Bounds, float Pixel, bool Focused, bool Enabled,
                  float Opacity) {
  Fill(Canvas, Bounds, Focused ? FocusedBorderColor : BorderColor, Opacity);
  const TRectF Box{Pixel, Pixel, Bounds.Right - Pixel, Bounds.Bottom - Pixel};
  if (!Box.IsEmpty())
    Fill(Canvas, Box, Enabled ? BoxColor : DisabledBoxColor, Opacity);
  return Box;
}

} // namespace

UnicodeString TEdit::Shown(int Length) const {
  const UnicodeString Part = GetText().substr(0, static_cast<size_t>(Length));
  return FPassword ? Detail::Bullets(Part) : Part;
}

int TEdit::PositionAt(float X) const {
  const UnicodeString& Text = GetText();
  const float Scale = Detail::ScreenTextScale();
  const float Target = X - Inset + FScroll;
  std::vector<int> Boundaries{0};
  for (int At = 0; At < static_cast<int>(Text.size());)
    Boundaries.push_back(At = Detail::NextCharacter(Text, At));
  auto WidthTo = [&](size_t Index) {
    return Detail::MeasureTextAt(Shown(Boundaries[Index]), GetFontSize(), Scale);
  };
  // Widths grow with every character: the first boundary at or past X and
  // the one before it are the candidates.
  size_t Low = 0, High = Boundaries.size() - 1;
  if (WidthTo(High) <= Target)
    return Boundaries[High];
  while (Low < High) {
    const size_t Middle = (Low + High) / 2;
    if (WidthTo(Middle) < Target)
      Low = Middle + 1;
    else
      High = Middle;
  }
  if (Low > 0 && Target - WidthTo(Low - 1) < WidthTo(Low) - Target)
    --Low;
  return Boundaries[Low];
}

void TEdit::UpdateScroll(float Scale) {
  const float Room = std::max(0.f, GetWidth() - 2 * Inset);
  const float Width =
      Detail::MeasureTextAt(Shown(static_cast<int>(GetText().size())), GetFontSize(), Scale);
  if (Width <= Room) {
    // It fits: it sits where TextAlign says.
    const float Spare = Room - Width;
    FScroll = GetTextAlign() == TTextAlign::Leading    ? 0
              : GetTextAlign() == TTextAlign::Trailing ? -Spare
                                                       : -Spare / 2;
    return;
  }
  const float Caret = Detail::MeasureTextAt(Shown(FCaret), GetFontSize(), Scale);
  FScroll = std::clamp(FScroll, 0.f, Width - Room);
  if (Caret < FScroll)
    FScroll = Caret;
  else if (Caret > FScroll + Room)
    FScroll = Caret - Room;
}

void TEdit::Paint() {
  TCanvas& Canvas = *GetCanvas();
  const float Scale = Detail::TextScale(Canvas);
  const float Pixel = 1 / Scale;
  const float Opacity = GetAbsoluteOpacity();
  const bool Focused = GetIsFocused();
  const bool Enabled = GetAbsoluteEnabled();
  const TRectF Bounds = GetLocalRect();
  const TRectF Box = PaintFrame(Canvas, Bounds, Pixel, Focused, Enabled, Opacity);
  if (Box.IsEmpty())
    return;

  const TCanvasSaveState Saved = Canvas.SaveState();
  // The caret at either end still shows; text scrolled away does not.
  Canvas.IntersectClipRect({std::max(Box.Left, Inset - 1), Box.Top,
                            std::min(Box.Right, Bounds.Right - Inset + 1), Box.Bottom});
  const UnicodeString& Text = GetText();
  if (Text.empty()) {
    FillText(Canvas, {Inset, Box.Top, Bounds.Right - Inset, Box.Bottom}, FTextPrompt, GetFontSize(),
             PromptColor, GetTextAlign(), GetVertTextAlign(), Opacity);
  }
  UpdateScroll(Scale);
  const float Origin = Inset - FScroll;
  const float LineHeight = Detail::LineHeightAt(GetFontSize(), Scale);
  const float Top = Detail::AlignedStart(GetVertTextAlign(), Box.Top, Box.Bottom, LineHeight);
  if (Focused && GetSelLength() > 0) {
    const float From = Detail::MeasureTextAt(Shown(GetSelStart()), GetFontSize(), Scale);
    const float To =
        Detail::MeasureTextAt(Shown(GetSelStart() + GetSelLength()), GetFontSize(), Scale);
    Fill(Canvas, {Origin + From, Top, Origin + To, Top + LineHeight}, SelectionColor, Opacity);
  }
  if (!Text.empty()) {
    const UnicodeString All = Shown(static_cast<int>(Text.size()));
    const float Width = Detail::MeasureTextAt(All, GetFontSize(), Scale);
    FillText(Canvas, {Origin, Box.Top, Origin + Width + 1, Box.Bottom}, All, GetFontSize(),
             Enabled ? GetFontColor() : DisabledTextColor, TTextAlign::Leading, GetVertTextAlign(),
             Opacity);
  }
  if (Focused) {
    const float X =
        SnapX(Canvas, Origin + Detail::MeasureTextAt(Shown(FCaret), GetFontSize(), Scale));
    Fill(Canvas, {X, Top, X + Pixel, Top + LineHeight}, GetFontColor(), Opacity);
  }
  Canvas.RestoreState(Saved);
}

} // namespace Fmx
