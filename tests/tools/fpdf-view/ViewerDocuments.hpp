// A showcase document for the window tests and the README picture: pages of
// text, a link to page 2, a filled-in text field and a nested outline.
#pragma once

#include "support/PdfWriter.hpp"

#include <string>
#include <vector>

namespace TestSupport {

// Object numbers are reserved before any object text is written. This lets pages, annotations and
// outline items refer to each other in any order; SetObject fills each reserved number in later.
inline std::string MakeShowcaseDocument() {
  PdfWriter W;
  // Turns an object number into an indirect reference, e.g. 7 becomes "7 0 R".
  auto Ref = [](int Number) { return std::to_string(Number) + " 0 R"; };
  const int Catalog = W.Reserve();
  const int Pages = W.Reserve();
  const int Outlines = W.Reserve();
  const int Font = W.AddObject(
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
  const int Bold = W.AddObject(
      "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
  // The three page numbers are reserved early because the link and the form field must name pages
  // that are written later.
  const std::vector<int> PageRefs = {W.Reserve(), W.Reserve(), W.Reserve()};

  // Sets F1 at 12 points with a 16-point leading, starts at x 72 and the given y, and moves down
  // one leading after each line. Four lines starting at 650 fall at 650, 634, 618 and 602.
  auto Paragraph = [](double Y, const std::vector<std::string>& Lines) {
    std::string Text = "BT /F1 12 Tf 16 TL 72 " + std::to_string(Y) + " Td";
    for (const std::string& Line : Lines)
      Text += " (" + Line + ") Tj T*";
    return Text + " ET\n";
  };
  // Sets a blue fill and the bold F2 font, then resets the fill to black with "0 g" so that later
  // text is black again.
  auto Title = [](double Y, const std::string& Text, int Size) {
    return "0.13 0.27 0.53 rg BT /F2 " + std::to_string(Size) + " Tf 72 " + std::to_string(Y) +
           " Td (" + Text + ") Tj ET 0 g\n";
  };
  // One content string per page, in the order of PageRefs. The loop below pairs Contents[Index]
  // with PageRefs[Index].
  const std::vector<std::string> Contents = {
      Title(700, "The fpdf-view viewer", 28) + "0.13 0.27 0.53 RG 2 w 72 688 m 540 688 l S\n" +
          Paragraph(650, {"Pages scroll continuously, rendered by the engine at the screen's",
                          "scale. Zoom with Ctrl and the wheel, fit the width or the page,",
                          "rotate the display, and search the whole document: every match",
                          "is highlighted and Enter walks through them page by page."}) +
          Paragraph(560,
                    {"Links work as in any viewer: the cursor becomes a hand, and a",
                     "click goes to the target page. Web addresses are copied, never", "opened."}) +
          "0 0 0.8 rg BT /F1 12 Tf 72 488 Td (Go to the details on page 2) Tj ET 0 g\n" +
          "0 0 0.8 RG 0.7 w 72 486 m 216 486 l S\n" +
          Paragraph(440, {"Form fields can be filled in place and saved back to the file:"}) +
          "BT /F1 12 Tf 72 406 Td (Name:) Tj ET\n" +
          Paragraph(340, {"Text can be selected with the mouse and copied with Ctrl+C."}),
      Title(700, "Details", 24) +
          Paragraph(660, {"The viewer keeps only the pages near the viewport loaded and",
                          "renders only the visible part of each page. Search results are",
                          "collected page by page and cached, so that moving between",
                          "matches stays instant even in long documents."}),
      Title(700, "Appendix", 24) +
          Paragraph(660, {"Keys: Ctrl+F search, Ctrl+G go to page, Ctrl+R rotate,",
                          "Ctrl+S save, Ctrl+Shift+S save as, Ctrl+O outline."})};

  // The link rectangle surrounds the blue text at 72,488 and its underline from 72 to 216. Its
  // destination is the top (y 792) of the second page.
  const int Link =
      W.AddObject("<< /Type /Annot /Subtype /Link /Rect [70 482 218 502] /Border [0 0 0] "
                  "/Dest [" +
                  Ref(PageRefs[1]) + " /XYZ 0 792 null] >>");
  // A text field named "name", placed beside the "Name:" label at y 406 on the first page. Its /DA
  // names /Helv, which the page resources and the form's /DR both map to the Helvetica font.
  const int Field =
      W.AddObject("<< /Type /Annot /Subtype /Widget /FT /Tx /T (name) /V (Ada Lovelace) /F 4 "
                  "/Rect [120 400 360 424] /P " +
                  Ref(PageRefs[0]) +
                  " /DA (/Helv 12 Tf 0 g) /MK << /BC [0.45 0.5 0.6] /BG [0.94 0.96 1] >> >>");
  for (size_t Index = 0; Index < PageRefs.size(); ++Index) {
    const int Content = W.AddStream("", Contents[Index]);
    // Only the first page carries annotations: the link and the field.
    const std::string Annots =
        Index == 0 ? " /Annots [" + Ref(Link) + " " + Ref(Field) + "]" : std::string();
    W.SetObject(PageRefs[Index], "<< /Type /Page /Parent " + Ref(Pages) +
                                     " /MediaBox [0 0 612 792] /Resources << /Font << /F1 " +
                                     Ref(Font) + " /F2 " + Ref(Bold) + " /Helv " + Ref(Font) +
                                     " >> >> /Contents " + Ref(Content) + Annots + " >>");
  }
  // /Count must match the three kids listed.
  W.SetObject(Pages, "<< /Type /Pages /Kids [" + Ref(PageRefs[0]) + " " + Ref(PageRefs[1]) + " " +
                         Ref(PageRefs[2]) + "] /Count 3 >>");

  // The outline items are reserved up front so that siblings can point at each other with /Next
  // and /Prev.
  const int Intro = W.Reserve();
  const int Details = W.Reserve();
  const int Appendix = W.Reserve();
  const int Search = W.Reserve();
  const int Links = W.Reserve();
  // Page is an index into PageRefs. Extra adds the sibling and child links each item needs.
  auto Item = [&](const std::string& Name, int Parent, int Page, const std::string& Extra) {
    return "<< /Title (" + Name + ") /Parent " + Ref(Parent) + " /Dest [" + Ref(PageRefs[Page]) +
           " /XYZ 0 792 null]" + Extra + " >>";
  };
  // Introduction has two children, Zoom and search and Links and forms. A positive /Count of 2
  // means it opens expanded.
  W.SetObject(Intro, Item("Introduction", Outlines, 0,
                          " /Next " + Ref(Details) + " /First " + Ref(Search) + " /Last " +
                              Ref(Links) + " /Count 2"));
  W.SetObject(Search, Item("Zoom and search", Intro, 0, " /Next " + Ref(Links)));
  W.SetObject(Links, Item("Links and forms", Intro, 0, " /Prev " + Ref(Search)));
  W.SetObject(Details,
              Item("Details", Outlines, 1, " /Prev " + Ref(Intro) + " /Next " + Ref(Appendix)));
  W.SetObject(Appendix, Item("Appendix", Outlines, 2, " /Prev " + Ref(Details)));
  // A count of 5 covers the three top-level items plus the two open children of Introduction.
  W.SetObject(Outlines, "<< /Type /Outlines /First " + Ref(Intro) + " /Last " + Ref(Appendix) +
                            " /Count 5 >>");
  // The catalog asks for the outline to show on opening. It registers the single field and sets
  // NeedAppearances, so the reader builds the field's appearance from /DA and /DR.
  W.SetObject(Catalog, "<< /Type /Catalog /Pages " + Ref(Pages) + " /Outlines " + Ref(Outlines) +
                           " /PageMode /UseOutlines /AcroForm << /Fields [" + Ref(Field) +
                           "] /NeedAppearances true /DA (/Helv 12 Tf 0 g) /DR << /Font << /Helv " +
                           Ref(Font) + " >> >> >> >>");
  // The catalog is passed as the document root.
  return W.Build(Catalog);
}

// Three blank letter-size pages labelled i, ii, iii.
inline std::string MakeRomanLabelledDocument() {
  PdfWriter W;
  const int Catalog = W.Reserve();
  const int Pages = W.Reserve();
  std::string Kids;
  for (int Index = 0; Index < 3; ++Index) {
    // Each page gets an empty content stream, so it stays blank.
    const int Content = W.AddStream("", "");
    // AddObject returns the new object number, which is appended to the kids list as a reference.
    Kids += std::to_string(W.AddObject("<< /Type /Page /Parent " + std::to_string(Pages) +
                                       " 0 R /MediaBox [0 0 612 792] /Contents " +
                                       std::to_string(Content) + " 0 R >>")) +
            " 0 R ";
  }
  W.SetObject(Pages, "<< /Type /Pages /Kids [" + Kids + "] /Count 3 >>");
  // A single label range starting at page index 0 with style /r gives every page a lowercase roman
  // number.
  W.SetObject(Catalog, "<< /Type /Catalog /Pages " + std::to_string(Pages) +
                           " 0 R /PageLabels << /Nums [0 << /S /r >>] >> >>");
  return W.Build(Catalog);
}

} // namespace TestSupport
