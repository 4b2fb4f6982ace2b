/*
 * Builds the two-page annotation fixture as PDF text: numbers for the catalog and page tree are
 * taken first, then the three annotation dictionaries and one empty content stream are added, both
 * pages are written, and the reserved catalog and tree are filled in before the file is built from
 * the catalog.
 */
#include "support/AnnotationPages.hpp"

#include "support/PdfWriter.hpp"

namespace TestSupport {

std::string MakeAnnotationDocument() {
  PdfWriter Writer;
  const int Catalog = Writer.Reserve();
  // The tree is reserved before any page so each page dictionary can name it as /Parent, while the
  // tree's own /Kids, which need the page numbers, are written last.
  const int PageTree = Writer.Reserve();
  const std::string Parent = " /Parent " + std::to_string(PageTree) + " 0 R";

  const int Square = Writer.AddObject(
      "<< /Type /Annot /Subtype /Square /Rect [100 100 300 200] /F 6 /C [1 0 0] /IC [0 0 1] "
      "/CA 0.5 /Contents (Note) /T (Ann) >>");
  const int Highlight = Writer.AddObject(
      "<< /Type /Annot /Subtype /Highlight /Rect [100 680 200 700] /F 4 /C [0 1 0] "
      "/QuadPoints [100 700 200 700 100 680 200 680] >>");
  const int Text = Writer.AddObject("<< /Type /Annot /Subtype /Text /Rect [400 400 420 420] >>");

  // Both pages reuse the same Page string, so they share this one empty content stream.
  const int Contents = Writer.AddStream("", "");
  const std::string Page = "/Type /Page" + Parent + " /MediaBox [0 0 612 792] /Contents " +
                           std::to_string(Contents) + " 0 R";
  const int First =
      Writer.AddObject("<< " + Page + " /Annots [" + std::to_string(Square) + " 0 R " +
                       std::to_string(Highlight) + " 0 R " + std::to_string(Text) + " 0 R] >>");
  const int Second = Writer.AddObject("<< " + Page + " >>");

  Writer.SetObject(Catalog, "<< /Type /Catalog /Pages " + std::to_string(PageTree) + " 0 R >>");
  Writer.SetObject(PageTree, "<< /Type /Pages /Kids [" + std::to_string(First) + " 0 R " +
                                 std::to_string(Second) + " 0 R] /Count 2 >>");
  return Writer.Build(Catalog);
}

} // namespace TestSupport
