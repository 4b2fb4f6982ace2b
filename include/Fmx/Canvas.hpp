// The canvas: a software painter over a TBitmap, in logical units mapped to
// the bitmap's device pixels by a matrix, inside a clip rectangle.
#pragma once

#include <Fmx/Classes.hpp>
#include <Fmx/Graphics.hpp>
#include <Fmx/System.hpp>
#include <Fmx/UITypes.hpp>

#include <cstdint>

namespace Fmx {

// An affine map of row vectors: (x, y) goes to
// (x M11 + y M21 + M31, x M12 + y M22 + M32). A * B applies A, then B.
struct TMatrix {
  float M11 = 1, M12 = 0;
  float M21 = 0, M22 = 1;
  float M31 = 0, M32 = 0;

  static TMatrix Identity() { return {}; }
  static TMatrix CreateTranslation(float DX, float DY);
  static TMatrix CreateScaling(float SX, float SY);

  TMatrix operator*(const TMatrix& Then) const;
  TPointF Transform(TPointF Point) const;
  // The bounding box of the transformed corners.
  TRectF Transform(const TRectF& Rect) const;
  bool operator==(const TMatrix&) const = default;
};

enum class TBrushKind : uint8_t { None, Solid };

class TBrush : public TObject {
public:
  TBrush(TBrushKind Kind, TAlphaColor Color) : FKind(Kind), FColor(Color) {}

  TBrushKind GetKind() const { return FKind; }
  void SetKind(TBrushKind Value) { FKind = Value; }
  TAlphaColor GetColor() const { return FColor; }
  void SetColor(TAlphaColor Value) { FColor = Value; }

private:
  TBrushKind FKind;
  TAlphaColor FColor;
};

enum class TCorner : uint8_t { TopLeft, TopRight, BottomLeft, BottomRight };
using TCorners = Set<TCorner, uint8_t>;
inline constexpr TCorners AllCorners{TCorner::TopLeft, TCorner::TopRight, TCorner::BottomLeft,
                                     TCorner::BottomRight};

// What SaveState keeps and RestoreState brings back.
struct TCanvasSaveState {
  TMatrix Matrix;
  TRect Clip;
};

class ECanvasError : public Exception {
  using Exception::Exception;
};

// Draws into a bitmap, honouring its byte-order label. Colours are straight
// (not premultiplied) alpha, composed source-over; an opaque source replaces
// what lies under it exactly. Drawing happens between BeginScene and
// EndScene; outside a scene it raises ECanvasError. Shapes are axis-aligned:
// the matrix may scale, mirror and translate, and drawing through one that
// rotates or skews raises ECanvasError, as do NaN coordinates and opacities.
class TCanvas : public TObject {
public:
  // Scale device pixels a logical unit: the matrix starts as that scaling
  // and the clip as the whole bitmap. The canvas does not own the bitmap.
  TCanvas(TBitmap& Bitmap, float Scale);
  ~TCanvas() override;
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  // False for an empty bitmap, which has nothing to draw on. Scenes nest;
  // the outermost EndScene releases the bitmap.
  bool BeginScene();
  void EndScene();

  TBitmap& GetBitmap() const { return FBitmap; }
  // Device pixels per logical unit.
  float GetScale() const { return FScale; }
  // The brush FillRect paints with; solid black at first.
  TBrush* GetFill() { return &FFill; }

  // Logical units to device pixels.
  const TMatrix& GetMatrix() const { return FMatrix; }
  void SetMatrix(const TMatrix& Value) { FMatrix = Value; }
  // Device pixels outside the clip are never touched.
  const TRect& GetClip() const { return FClip; }
  void SetClip(const TRect& DeviceRect);
  // Narrows the clip to Rect, in logical units through the matrix; a pixel
  // stays inside when its centre does.
  void IntersectClipRect(const TRectF& Rect);
  TCanvasSaveState SaveState() const { return {FMatrix, FClip}; }
  void RestoreState(const TCanvasSaveState& State);

  // Every pixel inside the clip becomes Color, without blending.
  void Clear(TAlphaColor Color);
  // Fills Rect (logical units) with the Fill brush, its alpha times Opacity.
  // A pixel is painted when its centre lies inside; corners named in Corners
  // are rounded with the two radii.
  void FillRect(const TRectF& Rect, float XRadius, float YRadius, TCorners Corners, float Opacity);
  // Draws the Source pixels of Bitmap stretched over Destination (logical
  // units). HighSpeed samples the nearest pixel, otherwise bilinear. When
  // Destination covers exactly as many device pixels as Source, the pixels
  // are copied one to one, row by row.
  void DrawBitmap(const TBitmap& Bitmap, const TRectF& Source, const TRectF& Destination,
                  float Opacity, bool HighSpeed = false);
  // A dashed outline of Rect in Color, its alpha times Opacity: one device
  // pixel wide, three pixels on and one off, clockwise from the top-left
  // corner. Each edge takes the pixel row or column its line is centred on,
  // the one nearest inside when it falls between two (pass a rectangle
  // shrunk by half a pixel to outline a control's own pixels).
  void DrawDashRect(const TRectF& Rect, float XRadius, float YRadius, TCorners Corners,
                    float Opacity, TAlphaColor Color);

private:
  // Raises ECanvasError outside a scene.
  void CheckScene() const;
  // The clip, inside the mapped bitmap.
  TRect DrawableClip() const;
  // Rect (logical units) through the matrix, in device pixels. Raises
  // ECanvasError for a matrix that rotates or skews, and for NaN.
  TRectF ToDevice(const TRectF& Rect) const;

  TBitmap& FBitmap;
  float FScale;
  TBrush FFill{TBrushKind::Solid, TAlphaColors::Black};
  TMatrix FMatrix;
  TRect FClip;
  TBitmapData FData;
  int FSceneDepth = 0;
};

} // namespace Fmx
