/*
 * Builds the documents for the navigation tests described in NavigationPages.hpp. Skeleton owns
 * the writer: its members reserve the catalog, page tree and pages, then add one Helvetica font,
 * so outline items and links can point at pages before those pages are written. A maker reserves
 * and fills its outline items, calls SetPage for every page, and finishes with Build, which writes
 * the page tree and the catalog with the caller's extra entries.
 */
#include "support/NavigationPages.hpp"

#include "support/PdfWriter.hpp"

#include <vector>

namespace TestSupport {

namespace {

std::string Ref(int Number) { return std::to_string(Number) + " 0 R"; }

// Letter-size pages with the given contents and annotations; the catalog gets
// CatalogExtra. Pages are reserved first so that callers can point at them.
struct Skeleton {
  PdfWriter Writer;
  // Members are initialised in declaration order, so Writer exists before these reserve objects.
  int Catalog = Writer.Reserve();
  int PageTree = Writer.Reserve();
  int Font = Writer.AddObject("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  std::vector<int> Pages;

  explicit Skeleton(int PageCount) {
    for (int I = 0; I < PageCount; ++I)
      Pages.push_back(Writer.Reserve());
  }

  // Adds the page's content stream and fills its reserved dictionary; /Annots is left out when
  // Annots is empty.
  void SetPage(size_t Index, const std::string& Content, const std::string& Annots) {
    const int Stream = Writer.AddStream("", Content);
    Writer.SetObject(Pages[Index], "<< /Type /Page /Parent " + Ref(PageTree) +
                                       " /MediaBox [0 0 612 792] /Resources << /Font << /F1 " +
                                       Ref(Font) + " >> >> /Contents " + Ref(Stream) +
                                       (Annots.empty() ? "" : " /Annots [" + Annots + "]") + " >>");
  }

  // Each maker calls SetPage for every page before this.
  std::string Build(const std::string& CatalogExtra) {
    std::string Kids;
    for (int Page : Pages)
      Kids += Ref(Page) + " ";
    Writer.SetObject(PageTree, "<< /Type /Pages /Kids [" + Kids + "] /Count " +
                                   std::to_string(Pages.size()) + " >>");
    Writer.SetObject(Catalog,
                     "<< /Type /Catalog /Pages " + Ref(PageTree) + " " + CatalogExtra + " >>");
    return Writer.Build(Catalog);
  }
};

std::string Link(const std::string& Rect, const std::string& Entries) {
  // /Border [0 0 0] draws no border around the link.
  return "<< /Type /Annot /Subtype /Link /Rect [" + Rect + "] /Border [0 0 0] " + Entries + " >>";
}

} // namespace

std::string MakeNavigationDocument() {
  Skeleton Doc(3);
  PdfWriter& W = Doc.Writer;
  const std::string Page1 = Ref(Doc.Pages[0]);
  const std::string Page2 = Ref(Doc.Pages[1]);

  // Every outline item is reserved first so siblings, parents and children can name each other in
  // any order.
  const int Root = W.Reserve();
  const int Chapter1 = W.Reserve();
  const int Section11 = W.Reserve();
  const int WebSite = W.Reserve();
  const int Chapter2 = W.Reserve();
  const int Embedded = W.Reserve();
  W.SetObject(Root, "<< /Type /Outlines /First " + Ref(Chapter1) + " /Last " + Ref(Embedded) +
                        " /Count 3 >>");
  // A positive /Count shows Chapter 1 open with its two children; the destination keeps the
  // current top (null) at left 100 and zoom 2.
  W.SetObject(Chapter1, "<< /Title (Chapter 1) /Parent " + Ref(Root) + " /Next " + Ref(Chapter2) +
                            " /First " + Ref(Section11) + " /Last " + Ref(WebSite) +
                            " /Count 2 /Dest [" + Page1 + " /XYZ 100 null 2] >>");
  W.SetObject(Section11, "<< /Title (Section 1.1) /Parent " + Ref(Chapter1) + " /Next " +
                             Ref(WebSite) + " /A << /S /GoTo /D [" + Page2 + " /Fit] >> >>");
  W.SetObject(WebSite, "<< /Title (Web site) /Parent " + Ref(Chapter1) + " /Prev " +
                           Ref(Section11) + " /A << /S /URI /URI (https://example.com/) >> >>");
  W.SetObject(Chapter2, "<< /Title (Chapter 2) /Parent " + Ref(Root) + " /Prev " + Ref(Chapter1) +
                            " /Next " + Ref(Embedded) + " /A << /S /Launch /F (notes.txt) >> >>");
  W.SetObject(Embedded, "<< /Title (Embedded) /Parent " + Ref(Root) + " /Prev " + Ref(Chapter2) +
                            " /A << /S /GoToE /D [0 /Fit] /T << /R /C /N (inner.pdf) >> >> >>");

  // A name tree leaf: the /Names array alternates a name and its destination.
  const int Dests = W.AddObject("<< /Names [(alpha) [" + Page1 + " /XYZ 100 null 2] (beta) [" +
                                Page2 + " /Fit]] >>");

  const int ToPage2 = W.AddObject(Link("72 500 272 530", "/Dest [" + Page2 + " /Fit]"));
  // The two quadrilaterals cover x 72 to 272, y 400 to 430, and x 72 to 172, y 360 to 390, both
  // inside the link's rectangle.
  const int Uri =
      W.AddObject(Link("72 360 272 430", "/A << /S /URI /URI (https://example.com/link) >> "
                                         "/QuadPoints [72 430 272 430 72 400 272 400 "
                                         "72 390 172 390 72 360 172 360]"));
  const int Launch = W.AddObject(Link("72 300 272 330", "/A << /S /Launch /F (notes.txt) >>"));
  const int Remote =
      W.AddObject(Link("72 250 272 280", "/A << /S /GoToR /F (remote.pdf) /D [1 /Fit] >>"));

  // The link order here fixes the order the tests read them in.
  Doc.SetPage(0,
              "BT /F1 12 Tf 72 720 Td (Go to https://example.com/a now) Tj ET\n"
              "BT /F1 12 Tf 72 690 Td (or www.example.org/b today) Tj ET",
              Ref(ToPage2) + " " + Ref(Uri) + " " + Ref(Launch) + " " + Ref(Remote));
  Doc.SetPage(1, "BT /F1 12 Tf 72 720 Td (Plain text without addresses) Tj ET", "");
  // Page 3 gets an empty content stream and no links.
  Doc.SetPage(2, "", "");
  return Doc.Build("/Outlines " + Ref(Root) + " /Names << /Dests " + Ref(Dests) + " >>");
}

std::string MakeSectionedDocument() {
  Skeleton Doc(4);
  PdfWriter& W = Doc.Writer;
  // Turns a 0-based page index into a reference to that page.
  const auto Page = [&](int Index) { return Ref(Doc.Pages[static_cast<size_t>(Index)]); };
  const int Root = W.Reserve();
  const int PartA = W.Reserve();
  const int A1 = W.Reserve();
  const int A2 = W.Reserve();
  const int PartB = W.Reserve();
  const int B1 = W.Reserve();
  const int PartC = W.Reserve();
  const int Elsewhere = W.Reserve();
  // Count 5 counts the visible items: Part A (closed, so 1), Part B and its open child (2), Part C
  // and Elsewhere (2).
  W.SetObject(Root, "<< /Type /Outlines /First " + Ref(PartA) + " /Last " + Ref(Elsewhere) +
                        " /Count 5 >>");
  // The negative count marks Part A as closed with 2 children hidden.
  W.SetObject(PartA, "<< /Title (Part A) /Parent " + Ref(Root) + " /Next " + Ref(PartB) +
                         " /First " + Ref(A1) + " /Last " + Ref(A2) + " /Count -2 /Dest [" +
                         Page(0) + " /XYZ 0 792 null] >>");
  W.SetObject(A1, "<< /Title (A.1) /Parent " + Ref(PartA) + " /Next " + Ref(A2) + " /Dest [" +
                      Page(0) + " /XYZ 0 400 null] >>");
  W.SetObject(A2, "<< /Title (A.2) /Parent " + Ref(PartA) + " /Prev " + Ref(A1) + " /Dest [" +
                      Page(1) + " /XYZ 0 700 null] >>");
  W.SetObject(PartB, "<< /Title (Part B) /Parent " + Ref(Root) + " /Prev " + Ref(PartA) +
                         " /Next " + Ref(PartC) + " /First " + Ref(B1) + " /Last " + Ref(B1) +
                         " /Count 1 /Dest [" + Page(2) + " /XYZ 72 500 null] >>");
  W.SetObject(B1, "<< /Title (B.1) /Parent " + Ref(PartB) + " /Dest [" + Page(2) +
                      " /XYZ 0 300 null] >>");
  W.SetObject(PartC, "<< /Title (Part C: a title far too long for any narrow panel to show "
                     "whole) /Parent " +
                         Ref(Root) + " /Prev " + Ref(PartB) + " /Next " + Ref(Elsewhere) +
                         " /Dest [" + Page(3) + " /Fit] >>");
  W.SetObject(Elsewhere, "<< /Title (Elsewhere) /Parent " + Ref(Root) + " /Prev " + Ref(PartC) +
                             " /A << /S /URI /URI (https://example.com/) >> >>");
  for (size_t Index = 0; Index < 4; ++Index)
    Doc.SetPage(Index, "BT /F1 24 Tf 72 720 Td (Page " + std::to_string(Index + 1) + ") Tj ET", "");
  // Page indices 0 and 1 get lower-case roman labels (i, ii) and from index 2 decimal labels
  // restarting at 1, giving i, ii, 1, 2.
  return Doc.Build("/Outlines " + Ref(Root) +
                   " /PageLabels << /Nums [0 << /S /r >> 2 << /S /D >>] >>");
}

std::string MakeLargeOutlineDocument(int Parents, int Children) {
  Skeleton Doc(1);
  PdfWriter& W = Doc.Writer;
  const std::string Dest = " /Dest [" + Ref(Doc.Pages[0]) + " /Fit]";
  const int Root = W.Reserve();
  std::vector<int> Items;
  // All parents are reserved before any is written, so each can name its next sibling.
  for (int P = 0; P < Parents; ++P)
    Items.push_back(W.Reserve());
  for (int P = 0; P < Parents; ++P) {
    std::vector<int> Kids;
    for (int C = 0; C < Children; ++C)
      Kids.push_back(W.Reserve());
    // The last child gets no /Next. With Children 3 the children are Child 1.1 to 1.3 and the
    // parent gets /Count -3.
    for (int C = 0; C < Children; ++C)
      W.SetObject(Kids[static_cast<size_t>(C)],
                  "<< /Title (Child " + std::to_string(P + 1) + "." + std::to_string(C + 1) +
                      ") /Parent " + Ref(Items[static_cast<size_t>(P)]) +
                      (C + 1 < Children ? " /Next " + Ref(Kids[static_cast<size_t>(C + 1)]) : "") +
                      Dest + " >>");
    std::string Entries =
        "<< /Title (Parent " + std::to_string(P + 1) + ") /Parent " + Ref(Root) +
        (P + 1 < Parents ? " /Next " + Ref(Items[static_cast<size_t>(P + 1)]) : "") + Dest;
    // With no children the parent has no /First, /Last or /Count.
    if (Children > 0)
      Entries += " /First " + Ref(Kids.front()) + " /Last " + Ref(Kids.back()) + " /Count -" +
                 std::to_string(Children);
    W.SetObject(Items[static_cast<size_t>(P)], Entries + " >>");
  }
  // Every parent is closed, so the visible count is just Parents.
  W.SetObject(Root, "<< /Type /Outlines /First " + Ref(Items.front()) + " /Last " +
                        Ref(Items.back()) + " /Count " + std::to_string(Parents) + " >>");
  Doc.SetPage(0, "", "");
  return Doc.Build("/Outlines " + Ref(Root));
}

std::string MakeLoopingOutlineDocument() {
  Skeleton Doc(1);
  PdfWriter& W = Doc.Writer;
  const int Root = W.Reserve();
  const int A = W.Reserve();
  const int B = W.Reserve();
  const int C = W.Reserve();
  W.SetObject(Root, "<< /Type /Outlines /First " + Ref(A) + " /Last " + Ref(C) + " /Count 3 >>");
  W.SetObject(A, "<< /Title (A) /Parent " + Ref(Root) + " /Next " + Ref(B) + " >>");
  W.SetObject(B, "<< /Title (B) /Parent " + Ref(Root) + " /Next " + Ref(C) + " >>");
  // C's /Next leads back to A, so following /Next never reaches an end; no item has a /Prev.
  W.SetObject(C, "<< /Title (C) /Parent " + Ref(Root) + " /Next " + Ref(A) + " >>");
  Doc.SetPage(0, "", "");
  return Doc.Build("/Outlines " + Ref(Root));
}

} // namespace TestSupport
