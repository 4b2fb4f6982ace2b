// Pages whose objects are known one by one: text, image XObjects of chosen
// pixel formats, filled paths and blended fills, in the order a test writes
// them.
#pragma once

#include <string>
#include <vector>

namespace TestSupport {

// An image XObject: its dictionary entries besides /Type, /Subtype and
// /Length, and its stream bytes.
struct ImageXObject {
  std::string Dictionary;
  std::string Data;
  // 8-bit alpha samples for an /SMask of the same size; none when empty.
  std::string SoftMask;
};

// 8 bits a sample: R, G, B for each pixel, rows top to bottom.
ImageXObject RgbImage(int Width, int Height, const std::string& Samples);
ImageXObject GrayImage(int Width, int Height, const std::string& Samples);
// 1 bit a pixel, 1 white and 0 black, each row starting on a new byte.
ImageXObject BilevelImage(int Width, int Height, const std::string& Rows);
// The same image with its stream deflated, behind /Filter /FlateDecode.
ImageXObject Deflated(ImageXObject Image);

struct ObjectPage {
  double Width = 200;
  double Height = 200;
  // Named /Im1, /Im2, ... in this order.
  std::vector<ImageXObject> Images;
  // Content operators. /F1 is Helvetica; /GS1 fills at half alpha in the
  // Multiply blend mode.
  std::string Content;
};

// A document with one page for each entry of Pages.
std::string MakeObjectDocument(const std::vector<ObjectPage>& Pages);

// Operators that paint image Number (1-based) over the box at (X, Y).
std::string DrawImage(int Number, double X, double Y, double Width, double Height);
// Operators for a filled rectangle, and for one blended through /GS1.
std::string FillBox(double X, double Y, double Width, double Height);
std::string FillBlendedBox(double X, double Y, double Width, double Height);
// Operators that show Text in Helvetica at 12 points from (X, Y).
std::string ShowText(const std::string& Text, double X, double Y);

} // namespace TestSupport
