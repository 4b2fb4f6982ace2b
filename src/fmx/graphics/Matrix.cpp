/*
 * 2D affine matrices acting on row vectors, with M31 and M32 as the translation. Products compose
 * left then right, and a rectangle is transformed into the bounding box of its four mapped
 * corners.
 */
#include <Fmx/Canvas.hpp>

#include <algorithm>

namespace Fmx {

TMatrix TMatrix::CreateTranslation(float DX, float DY) {
  TMatrix Result;
  Result.M31 = DX;
  Result.M32 = DY;
  return Result;
}

TMatrix TMatrix::CreateScaling(float SX, float SY) {
  TMatrix Result;
  Result.M11 = SX;
  Result.M22 = SY;
  return Result;
}

TMatrix TMatrix::operator*(const TMatrix& Then) const {
  // Row vectors: p * this * Then.
  TMatrix R;
  R.M11 = M11 * Then.M11 + M12 * Then.M21;
  R.M12 = M11 * Then.M12 + M12 * Then.M22;
  R.M21 = M21 * Then.M11 + M22 * Then.M21;
  R.M22 = M21 * Then.M12 + M22 * Then.M22;
  // This matrix's translation passes through Then's linear part before Then's own translation is
  // added.
  R.M31 = M31 * Then.M11 + M32 * Then.M21 + Then.M31;
  R.M32 = M31 * Then.M12 + M32 * Then.M22 + Then.M32;
  return R;
}

TPointF TMatrix::Transform(TPointF Point) const {
  return {Point.X * M11 + Point.Y * M21 + M31, Point.X * M12 + Point.Y * M22 + M32};
}

TRectF TMatrix::Transform(const TRectF& Rect) const {
  const TPointF A = Transform(TPointF{Rect.Left, Rect.Top});
  const TPointF B = Transform(TPointF{Rect.Right, Rect.Top});
  const TPointF C = Transform(TPointF{Rect.Left, Rect.Bottom});
  const TPointF D = Transform(TPointF{Rect.Right, Rect.Bottom});
  // Taking the minimum and maximum of all four corners gives a box that contains the rectangle
  // even under rotation or flips.
  return {std::min({A.X, B.X, C.X, D.X}), std::min({A.Y, B.Y, C.Y, D.Y}),
          std::max({A.X, B.X, C.X, D.X}), std::max({A.Y, B.Y, C.Y, D.Y})};
}

} // namespace Fmx
