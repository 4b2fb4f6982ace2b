/*
 * Turns DrawnPage descriptions into a PDF of filled boxes, and builds one crowded
 * text-and-graphics page. Each box becomes its own q…Q block of content operators, colours are
 * split from 0xRRGGBB into three 0–1 operands, and thumbnails become RGB sample streams. Finish
 * fills the reserved catalog and page tree last, once every page's object number is known.
 */
#include "support/Drawings.hpp"

#include "support/PdfWriter.hpp"

#include <sstream>

namespace TestSupport {

namespace {

// 0xFF8000 gives "1 0.501961 0": 128/255 is printed at the stream's default six significant
// digits.
std::string ColorOperands(uint32_t Color) {
  std::ostringstream Out;
  Out << ((Color >> 16) & 0xFF) / 255.0 << ' ' << ((Color >> 8) & 0xFF) / 255.0 << ' '
      << (Color & 0xFF) / 255.0;
  return Out.str();
}

std::string BoxContent(const FilledBox& Box) {
  std::ostringstream Out;
  // q and Q confine the colour and blend state to this box, so later boxes start from the page
  // defaults; /Blend is the ExtGState name each page lists in its resources.
  Out << "q " << (Box.Blended ? "/Blend gs " : "") << ColorOperands(Box.Color) << " rg " << Box.X
      << ' ' << Box.Y << ' ' << Box.Width << ' ' << Box.Height << " re f Q\n";
  return Out.str();
}

int AddThumbnail(PdfWriter& Writer, const DrawnPage& Page) {
  std::string Pixels;
  // Three bytes per pixel in R, G, B order, row after row, matching /DeviceRGB at 8 bits per
  // component; a 2 by 2 thumbnail gives 12 bytes.
  for (int I = 0; I < Page.ThumbWidth * Page.ThumbHeight; ++I) {
    Pixels += static_cast<char>((Page.ThumbColor >> 16) & 0xFF);
    Pixels += static_cast<char>((Page.ThumbColor >> 8) & 0xFF);
    Pixels += static_cast<char>(Page.ThumbColor & 0xFF);
  }
  return Writer.AddStream("/Width " + std::to_string(Page.ThumbWidth) + " /Height " +
                              std::to_string(Page.ThumbHeight) +
                              " /ColorSpace /DeviceRGB /BitsPerComponent 8",
                          Pixels);
}

// Writes the catalog and page tree over the pages whose objects Kids lists.
std::string Finish(PdfWriter& Writer, int Catalog, int PageTree, const std::string& Kids,
                   size_t Count) {
  Writer.SetObject(Catalog, "<< /Type /Catalog /Pages " + std::to_string(PageTree) + " 0 R >>");
  Writer.SetObject(PageTree,
                   "<< /Type /Pages /Kids [" + Kids + "] /Count " + std::to_string(Count) + " >>");
  return Writer.Build(Catalog);
}

} // namespace

std::string MakeDrawing(const std::vector<DrawnPage>& Pages) {
  PdfWriter Writer;
  int Catalog = Writer.Reserve();
  int PageTree = Writer.Reserve();
  // One graphics state object is shared; every page lists it, whether or not any of its boxes is
  // Blended.
  int Blend = Writer.AddObject("<< /Type /ExtGState /ca 0.5 /BM /Screen >>");
  std::string Kids;
  for (const DrawnPage& Page : Pages) {
    std::string Content;
    for (const FilledBox& Box : Page.Boxes)
      Content += BoxContent(Box);
    int Contents = Writer.AddStream("", Content);
    std::ostringstream Dictionary;
    Dictionary << "<< /Type /Page /Parent " << PageTree << " 0 R /MediaBox [0 0 " << Page.Width
               << ' ' << Page.Height << "] /Resources << /ExtGState << /Blend " << Blend
               << " 0 R >> >> /Contents " << Contents << " 0 R";
    if (Page.Rotate)
      Dictionary << " /Rotate " << Page.Rotate;
    // Both sizes must be positive; a zero or negative size adds no /Thumb.
    if (Page.ThumbWidth > 0 && Page.ThumbHeight > 0)
      Dictionary << " /Thumb " << AddThumbnail(Writer, Page) << " 0 R";
    Dictionary << " >>";
    Kids += std::to_string(Writer.AddObject(Dictionary.str())) + " 0 R ";
  }
  return Finish(Writer, Catalog, PageTree, Kids, Pages.size());
}

std::string MakeBusyPage() {
  std::ostringstream Content;
  // A column of text down the left half.
  Content << "BT /F1 10 Tf 12 TL 54 740 Td\n";
  // The ' operator moves down one 12-point line before showing its string, so the first line sits
  // at y 728 and the 55th at 80.
  for (int Line = 0; Line < 55; ++Line)
    Content << "(Line " << Line + 1
            << ": the quick brown fox jumps over the lazy dog, 0123456789.) '\n";
  Content << "ET\n";
  // A grid of filled boxes and stroked circles down the right half.
  const double Kappa = 0.5523;
  for (int Row = 0; Row < 14; ++Row) {
    for (int Column = 0; Column < 5; ++Column) {
      double X = 340 + Column * 46;
      double Y = 60 + Row * 48;
      // Fill colour follows position: red is row*17/255 (about 0.867 at row 13), green
      // column*51/255 (0 to 0.8), blue fixed at 0.6.
      Content << "q " << (Row * 17 % 256) / 255.0 << ' ' << (Column * 51 % 256) / 255.0
              << " 0.6 rg " << X << ' ' << Y << " 40 20 re f Q\n";
      // Each radius-10 circle sits above its 40 by 20 box, centred at X+20, Y+34, drawn as four
      // Bézier quarter arcs with control points Kappa times the radius from each end.
      double Cx = X + 20, Cy = Y + 34, R = 10, K = R * Kappa;
      Content << "q 0.2 0.2 0.8 RG 1.5 w " << Cx + R << ' ' << Cy << " m " << Cx + R << ' '
              << Cy + K << ' ' << Cx + K << ' ' << Cy + R << ' ' << Cx << ' ' << Cy + R << " c "
              << Cx - K << ' ' << Cy + R << ' ' << Cx - R << ' ' << Cy + K << ' ' << Cx - R << ' '
              << Cy << " c " << Cx - R << ' ' << Cy - K << ' ' << Cx - K << ' ' << Cy - R << ' '
              << Cx << ' ' << Cy - R << " c " << Cx + K << ' ' << Cy - R << ' ' << Cx + R << ' '
              << Cy - K << ' ' << Cx + R << ' ' << Cy << " c S Q\n";
    }
  }
  // Diagonal hairlines across the page.
  Content << "q 0.5 w 0 0 0 RG\n";
  // 41 lines; I 0 runs from (36,36) to (576,756), and I 40 crosses back from (576,36) to (36,756).
  for (int I = 0; I <= 40; ++I)
    Content << 36 + I * 13.5 << " 36 m " << 576 - I * 13.5 << " 756 l S\n";
  Content << "Q\n";

  PdfWriter Writer;
  int Catalog = Writer.Reserve();
  int PageTree = Writer.Reserve();
  int Font = Writer.AddObject("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  int Contents = Writer.AddStream("", Content.str());
  int Page = Writer.AddObject("<< /Type /Page /Parent " + std::to_string(PageTree) +
                              " 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 " +
                              std::to_string(Font) + " 0 R >> >> /Contents " +
                              std::to_string(Contents) + " 0 R >>");
  return Finish(Writer, Catalog, PageTree, std::to_string(Page) + " 0 R", 1);
}

} // namespace TestSupport
