// Documents that the tests of several fpdf commands read.
#pragma once

#include "support/PdfWriter.hpp"

#include <string>

namespace TestSupport {

inline std::string Ref(int Number) { return std::to_string(Number) + " 0 R"; }

// Three pages of text: "Alpha beta alpha" on a letter page, "Gamma" on a
// 200 x 100 page and "alpha again" on a 300 x 400 page.
inline std::string MakeThreePageDocument() {
  return MakeDocument({{612, 792, "Alpha beta alpha", 0, ""},
                       {200, 100, "Gamma", 0, ""},
                       {300, 400, "alpha again", 0, ""}});
}

// Three pages, the first two fine but for the first one's middle annotation,
// which is no dictionary; the page tree counts a third page that is no page.
inline std::string MakeDocumentWithBrokenItems() {
  PdfWriter W;
  const int Catalog = W.Reserve();
  const int Tree = W.Reserve();
  const int Font = W.AddObject("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  const int Square = W.AddObject("<< /Type /Annot /Subtype /Square /Rect [10 10 20 20] >>");
  auto Page = [&](const std::string& Text, const std::string& Extra) {
    return W.AddObject(
        "<< /Type /Page /Parent " + Ref(Tree) +
        " /MediaBox [0 0 612 792] /Resources << /Font << /F1 " + Ref(Font) + " >> >> /Contents " +
        Ref(W.AddStream("", "BT /F1 24 Tf 72 700 Td (" + Text + ") Tj ET")) + ' ' + Extra + " >>");
  };
  const int First =
      Page("Alpha", "/Annots [" + Ref(Square) + " (no annotation) " + Ref(Square) + "]");
  const int Second = Page("Beta alpha", "");
  const int Broken = W.AddObject("(no page)");
  W.SetObject(Catalog, "<< /Type /Catalog /Pages " + Ref(Tree) + " >>");
  W.SetObject(Tree, "<< /Type /Pages /Kids [" + Ref(First) + ' ' + Ref(Second) + ' ' + Ref(Broken) +
                        "] /Count 3 >>");
  return W.Build(Catalog);
}

// A one-page document under construction, with an outline root to fill.
struct OnePageWithOutline {
  PdfWriter W;
  int Catalog = W.Reserve();
  int PageTree = W.Reserve();
  int Page = W.Reserve();
  int Root = W.Reserve();

  std::string Build(int FirstItem, const std::string& PageExtra = "",
                    const std::string& CatalogExtra = "") {
    W.SetObject(Page, "<< /Type /Page /Parent " + Ref(PageTree) + " /MediaBox [0 0 612 792] " +
                          PageExtra + " >>");
    W.SetObject(PageTree, "<< /Type /Pages /Kids [" + Ref(Page) + "] /Count 1 >>");
    W.SetObject(Root, "<< /Type /Outlines /First " + Ref(FirstItem) + " >>");
    W.SetObject(Catalog, "<< /Type /Catalog /Pages " + Ref(PageTree) + " /Outlines " + Ref(Root) +
                             " " + CatalogExtra + " >>");
    return W.Build(Catalog);
  }
};

// Targets that name pages by number past the only page, and a named
// destination whose value is no destination at all.
inline std::string MakeDocumentWithBrokenTargets() {
  OnePageWithOutline Doc;
  const int Plain = Doc.W.Reserve();
  const int Goto = Doc.W.Reserve();
  Doc.W.SetObject(Plain, "<< /Title (Plain) /Parent " + Ref(Doc.Root) + " /Next " + Ref(Goto) +
                             " /Dest [11 /Fit] >>");
  Doc.W.SetObject(Goto, "<< /Title (Goto) /Parent " + Ref(Doc.Root) +
                            " /A << /S /GoTo /D [5 /Fit] >> >>");
  const int Link =
      Doc.W.AddObject("<< /Type /Annot /Subtype /Link /Rect [0 0 20 20] /Dest [7 /Fit] >>");
  const int Names = Doc.W.AddObject("<< /Names [(bad) /NotADestination (good) [" + Ref(Doc.Page) +
                                    " /Fit] (past) [9 /Fit]] >>");
  return Doc.Build(Plain, "/Annots [" + Ref(Link) + "]", "/Names << /Dests " + Ref(Names) + " >>");
}

} // namespace TestSupport
