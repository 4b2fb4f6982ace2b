/*
 * Builds text-only PDFs whose line positions tests can predict from TextLayout. ShowLines turns
 * each page's lines into one content stream, and Literal escapes each line's text. Build reserves
 * a catalog and page tree, then links the streams to letter-size pages that share one font as /F1.
 * MakeTextDocument uses plain Helvetica; MakeNonBmpDocument gives the font a ToUnicode map, so the
 * text read back differs from the codes drawn.
 */
#include "support/TextPages.hpp"

#include "support/PdfWriter.hpp"

#include <sstream>

namespace TestSupport {

namespace {

// Formats the same way as PdfWriter's helper, so 24 gives "24" and 36 gives "36".
std::string Number(double Value) {
  std::ostringstream Out;
  Out << Value;
  return Out.str();
}

// A PDF literal string: parentheses and backslashes would end or escape it.
std::string Literal(const std::string& Text) {
  // For example, a(b becomes (a\(b).
  std::string Out = "(";
  for (char C : Text) {
    if (C == '(' || C == ')' || C == '\\')
      Out += '\\';
    Out += C;
  }
  return Out + ")";
}

std::string ShowLines(const std::vector<std::string>& Lines, TextLayout Layout) {
  std::string Content;
  // Each line is its own BT/ET block, so its Td starts from the origin and places it absolutely.
  // With FontSize 24 the leading is 36, giving baselines 720, 684 and 648.
  for (size_t I = 0; I < Lines.size(); ++I)
    Content += "BT /F1 " + Number(Layout.FontSize) + " Tf " + Number(Layout.Left()) + " " +
               Number(Layout.Baseline(static_cast<int>(I))) + " Td " + Literal(Lines[I]) +
               " Tj ET\n";
  return Content;
}

// A document of letter-size pages with the given contents, all sharing Font.
std::string Build(PdfWriter& Writer, const std::string& FontBody,
                  const std::vector<std::string>& Contents) {
  // Writer comes in from outside so that objects added earlier keep their numbers. In
  // MakeNonBmpDocument the ToUnicode stream takes object 1, and the catalog follows it.
  int Catalog = Writer.Reserve();
  int PageTree = Writer.Reserve();
  int Font = Writer.AddObject(FontBody);
  std::string Kids;
  for (const std::string& Content : Contents) {
    int Stream = Writer.AddStream("", Content);
    int Page = Writer.AddObject("<< /Type /Page /Parent " + std::to_string(PageTree) +
                                " 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 " +
                                std::to_string(Font) + " 0 R >> >> /Contents " +
                                std::to_string(Stream) + " 0 R >>");
    Kids += std::to_string(Page) + " 0 R ";
  }
  Writer.SetObject(Catalog, "<< /Type /Catalog /Pages " + std::to_string(PageTree) + " 0 R >>");
  Writer.SetObject(PageTree, "<< /Type /Pages /Kids [" + Kids + "] /Count " +
                                 std::to_string(Contents.size()) + " >>");
  return Writer.Build(Catalog);
}

} // namespace

std::string MakeTextDocument(const std::vector<std::vector<std::string>>& Pages,
                             TextLayout Layout) {
  PdfWriter Writer;
  std::vector<std::string> Contents;
  for (const auto& Lines : Pages)
    Contents.push_back(ShowLines(Lines, Layout));
  return Build(Writer, "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>", Contents);
}

std::string MakeNonBmpDocument() {
  PdfWriter Writer;
  // One-byte codes 00–FF. Code 41 maps to the UTF-16 pair for U+1F600, and codes 78 and 79 map to
  // x and y; every other code has no entry.
  int ToUnicode = Writer.AddStream("", "/CIDInit /ProcSet findresource begin\n"
                                       "12 dict begin\n"
                                       "begincmap\n"
                                       "/CMapName /Velmont-NonBmp def\n"
                                       "/CMapType 2 def\n"
                                       "1 begincodespacerange\n<00> <FF>\nendcodespacerange\n"
                                       "3 beginbfchar\n"
                                       "<41> <D83DDE00>\n<78> <0078>\n<79> <0079>\n"
                                       "endbfchar\n"
                                       "endcmap\n"
                                       "CMapName currentdict /CMap defineresource pop\n"
                                       "end\nend\n");
  // The page uses the default layout, so the 24-point line sits at (72, 720).
  return Build(Writer,
               "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /ToUnicode " +
                   std::to_string(ToUnicode) + " 0 R >>",
               {ShowLines({"xAy"}, TextLayout{})});
}

} // namespace TestSupport
