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
  int Catalog = Writer.Reserve();
  int PageTree = Writer.Reserve();
  int Font = Writer.AddObject("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  std::vector<int> Pages;

  explicit Skeleton(int PageCount) {
    for (int I = 0; I < PageCount; ++I)
      Pages.push_back(Writer.Reserve());
  }

  void SetPage(size_t Index, const std::string& Content, const std::string& Annots) {
    const int Stream = Writer.AddStream("", Content);
    Writer.SetObject(Pages[Index], "<< /Type /Page /Parent " + Ref(PageTree) +
                                       " /MediaBox [0 0 612 792] /Resources << /Font << /F1 " +
                                       Ref(Font) + " >> >> /Contents " + Ref(Stream) +
                                       (Annots.empty() ? "" : " /Annots [" + Annots + "]") + " >>");
  }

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
  return "<< /Type /Annot /Subtype /Link /Rect [" + Rect + "] /Border [0 0 0] " + Entries + " >>";
}

} // namespace

std::string MakeNavigationDocument() {
  Skeleton Doc(3);
  PdfWriter& W = Doc.Writer;
  const std::string Page1 = Ref(Doc.Pages[0]);
  const std::string Page2 = Ref(Doc.Pages[1]);

  const int Root = W.Reserve();
  const int Chapter1 = W.Reserve();
  const int Section11 = W.Reserve();
  const int WebSite = W.Reserve();
  const int Chapter2 = W.Reserve();
  const int Embedded = W.Reserve();
  W.SetObject(Root, "<< /Type /Outlines /First " + Ref(Chapter1) + " /Last " + Ref(Embedded) +
                        " /Count 3 >>");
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

  const int Dests = W.AddObject("<< /Names [(alpha) [" + Page1 + " /XYZ 100 null 2] (beta) [" +
                                Page2 + " /Fit]] >>");

  const int ToPage2 = W.AddObject(Link("72 500 272 530", "/Dest [" + Page2 + " /Fit]"));
  const int Uri =
      W.AddObject(Link("72 360 272 430", "/A << /S /URI /URI (https://example.com/link) >> "
                                         "/QuadPoints [72 430 272 430 72 400 272 400 "
                                         "72 390 172 390 72 360 172 360]"));
  const int Launch = W.AddObject(Link("72 300 272 330", "/A << /S /Launch /F (notes.txt) >>"));
  const int Remote =
      W.AddObject(Link("72 250 272 280", "/A << /S /GoToR /F (remote.pdf) /D [1 /Fit] >>"));

  Doc.SetPage(0,
              "BT /F1 12 Tf 72 720 Td (Go to https://example.com/a now) Tj ET\n"
              "BT /F1 12 Tf 72 690 Td (or www.example.org/b today) Tj ET",
              Ref(ToPage2) + " " + Ref(Uri) + " " + Ref(Launch) + " " + Ref(Remote));
  Doc.SetPage(1, "BT /F1 12 Tf 72 720 Td (Plain text without addresses) Tj ET", "");
  Doc.SetPage(2, "", "");
  return Doc.Build("/Outlines " + Ref(Root) + " /Names << /Dests " + Ref(Dests) + " >>");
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
  W.SetObject(C, "<< /Title (C) /Parent " + Ref(Root) + " /Next " + Ref(A) + " >>");
  Doc.SetPage(0, "", "");
  return Doc.Build("/Outlines " + Ref(Root));
}

} // namespace TestSupport
