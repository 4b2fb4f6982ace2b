// Parsing the values of fpdf's options. Each raises std::invalid_argument with
// a message for the user.
#pragma once

#include <Velmont.FireMonkey.PDFium.hpp>

#include <string>
#include <vector>

namespace Fpdf {

// "1,3,5-7" into page numbers in that order, each within 1..PageCount; an
// empty range is every page. A span may leave out either end: "5-" runs to
// the last page, "-3" from the first.
std::vector<int32_t> ParsePageRange(const std::string& Range, int32_t PageCount);

// Value when it is a finite number within Min..Max; otherwise an error that
// names the option and the range ("--dpi must be a number from 1 to 2400").
double CheckRange(double Value, double Min, double Max, const std::string& Option);

// #AARRGGBB, or #RRGGBB for an opaque colour.
Fmx::TAlphaColor ParseColor(const std::string& Text);

// The text in lower case (ASCII letters only).
std::string Lower(std::string Text);

// Comma-separated names in any case, each one of Known; gives their positions
// in Known. An empty text is no name. Kind names them in the error message.
std::vector<size_t> ParseNameList(const std::string& Text, const std::vector<std::string>& Known,
                                  const std::string& Kind);

// Comma-separated option names such as "annotations,lcd,grayscale".
Velmont::FireMonkey::PDFium::TRenderOptions ParseRenderOptions(const std::string& Text);

// 0, 90, 180 or 270.
Velmont::FireMonkey::PDFium::TRotation ParseRotation(int Degrees);

struct Size {
  int32_t Width = 0;
  int32_t Height = 0;
};
// WxH in pixels; one side may be left out ("800x", "x600") and is then 0,
// for the caller to fill from the page's aspect ratio.
Size ParseSize(const std::string& Text);

struct Tile {
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
};
// X,Y,W,H in pixels.
Tile ParseTile(const std::string& Text);

// "LEFT,TOP,RIGHT,BOTTOM" in points, y upwards from the page's bottom edge:
// Left < Right and Bottom < Top.
Velmont::FireMonkey::PDFium::TPdfRectangle ParseRectangle(const std::string& Text);

// "PAGE:INDEX": a page number from 1 and an annotation's 0-based index there.
struct AnnotationReference {
  int32_t Page = 0;
  int32_t Index = 0;
  bool operator==(const AnnotationReference&) const = default;
};
AnnotationReference ParseAnnotationReference(const std::string& Text);

// The pattern with its %d (or %0Nd) replaced by the page number; "%%" is a
// percent sign. Nothing else in the pattern is interpreted.
std::string ExpandPattern(const std::string& Pattern, int32_t PageNumber);
bool PatternHasNumber(const std::string& Pattern);

} // namespace Fpdf
