// Fixture pages with known pixels: coloured boxes at known places, optionally
// blended, rotated, or carrying an embedded thumbnail.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport {

// A filled rectangle in page points (origin bottom-left), colour 0xRRGGBB.
struct FilledBox {
  double X = 0;
  double Y = 0;
  double Width = 0;
  double Height = 0;
  uint32_t Color = 0;
  // Painted half transparent in the Screen blend mode (an ExtGState with /ca
  // 0.5 /BM /Screen): the engine counts a page as transparent only for blend
  // modes beyond Multiply or soft masks, not for a constant alpha alone.
  bool Blended = false;
};

struct DrawnPage {
  double Width = 200;
  double Height = 100;
  std::vector<FilledBox> Boxes;
  int Rotate = 0;
  // An embedded /Thumb of ThumbWidth by ThumbHeight DeviceRGB pixels in
  // ThumbColor (0xRRGGBB); none when either size is 0.
  int ThumbWidth = 0;
  int ThumbHeight = 0;
  uint32_t ThumbColor = 0;
};

// A document with one page for each entry of Pages.
std::string MakeDrawing(const std::vector<DrawnPage>& Pages);

// One letter-size page crowded with text, boxes, outlined circles and lines.
std::string MakeBusyPage();

} // namespace TestSupport
