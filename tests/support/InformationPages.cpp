/*
 * Writes documents of blank letter-size pages around hand-chosen catalog, information and
 * signature entries. AddBlankPages builds the page tree both makers share; each maker then adds
 * its catalog and hands it to PdfWriter::Build, with the /Info reference and the header version in
 * MakeInformationDocument's case.
 */
#include "support/InformationPages.hpp"

#include "support/PdfWriter.hpp"

namespace TestSupport {

namespace {

std::string Ref(int Number) { return std::to_string(Number) + " 0 R"; }

// A page tree of Count blank pages; returns the tree's object number.
int AddBlankPages(PdfWriter& Writer, int Count) {
  // Reserved so each page can name its /Parent before the tree is written.
  int PageTree = Writer.Reserve();
  std::string Kids;
  for (int I = 0; I < Count; ++I)
    Kids += Ref(Writer.AddObject("<< /Type /Page /Parent " + Ref(PageTree) +
                                 " /MediaBox [0 0 612 792] >>")) +
            " ";
  Writer.SetObject(PageTree,
                   "<< /Type /Pages /Kids [" + Kids + "] /Count " + std::to_string(Count) + " >>");
  return PageTree;
}

} // namespace

std::string MakeInformationDocument(const InformationLayout& Layout) {
  PdfWriter Writer;
  int PageTree = AddBlankPages(Writer, Layout.PageCount);
  int Catalog =
      Writer.AddObject("<< /Type /Catalog /Pages " + Ref(PageTree) + " " + Layout.Catalog + " >>");
  std::string Trailer;
  if (!Layout.Info.empty())
    Trailer = "/Info " + Ref(Writer.AddObject("<< " + Layout.Info + " >>"));
  // Trailer stays empty when there is no Info, so no /Info key is written.
  return Writer.Build(Catalog, Trailer, Layout.Version);
}

std::string MakeSignedDocument(const std::vector<std::string>& Signatures) {
  PdfWriter Writer;
  int PageTree = AddBlankPages(Writer, 1);
  std::string Fields;
  for (size_t I = 0; I < Signatures.size(); ++I) {
    int Value = Writer.AddObject("<< /Type /Sig " + Signatures[I] + " >>");
    // Field names run Signature1, Signature2 ..., each pointing at its own /Sig value.
    Fields += Ref(Writer.AddObject("<< /FT /Sig /T (Signature" + std::to_string(I + 1) + ") /V " +
                                   Ref(Value) + " >>")) +
              " ";
  }
  int Catalog = Writer.AddObject("<< /Type /Catalog /Pages " + Ref(PageTree) +
                                 " /AcroForm << /Fields [" + Fields + "] /SigFlags 3 >> >>");
  return Writer.Build(Catalog);
}

} // namespace TestSupport
