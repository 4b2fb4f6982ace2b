// Unit conversions between points, inches and pixels, and small helpers
// offered to applications.
#include <Velmont/FireMonkey/PDFium/Engine.hpp>

namespace Velmont::FireMonkey::PDFium {

// A variable on purpose: an application that writes it changes every point
// conversion.
int32_t PointsPerInch = 72;

double PointsToInches(double Points) { return Points / PointsPerInch; }

double PointsToPixels(double Points, double Dpi) { return (Points * Dpi) / PointsPerInch; }

double PixelsToInches(double Pixels, double Dpi) { return Pixels / Dpi; }

double PixelsToPoints(double Pixels, double Dpi) { return (Pixels * PointsPerInch) / Dpi; }

bool IsDigit(char16_t C) { return C >= u'0' && C <= u'9'; }

// No check: callers test IsDigit first.
int32_t ToDigit(char16_t C) { return static_cast<int32_t>(C) - u'0'; }

void SetRectEmpty(Fmx::TRect& R) { R.Left = R.Top = R.Right = R.Bottom = 0; }

} // namespace Velmont::FireMonkey::PDFium
