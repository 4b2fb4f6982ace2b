// For the search tests: documents written by the test, a component holding
// one, and a search bound to it.
#pragma once

#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/PdfWriter.hpp"
#include "support/TextPages.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// Pages of one line of text each, where the page tree's entry BrokenPage
// (1-based) is no page at all.
inline std::string MakeTextDocumentWithBrokenPage(const std::vector<std::string>& Texts,
                                                  int BrokenPage) {
  PdfWriter W;
  auto Ref = [](int Number) { return std::to_string(Number) + " 0 R"; };
  const int Catalog = W.Reserve();
  const int Tree = W.Reserve();
  const int Font = W.AddObject("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  auto Page = [&](const std::string& Text) {
    const int Content = W.AddStream("", "BT /F1 24 Tf 72 700 Td (" + Text + ") Tj ET");
    return W.AddObject("<< /Type /Page /Parent " + Ref(Tree) +
                       " /MediaBox [0 0 612 792] /Resources << /Font << /F1 " + Ref(Font) +
                       " >> >> /Contents " + Ref(Content) + " >>");
  };
  std::string Kids;
  for (size_t I = 0; I < Texts.size(); ++I) {
    const bool Broken = static_cast<int>(I) + 1 == BrokenPage;
    Kids += Ref(Broken ? W.AddObject("(no page)") : Page(Texts[I])) + ' ';
  }
  W.SetObject(Catalog, "<< /Type /Catalog /Pages " + Ref(Tree) + " >>");
  W.SetObject(Tree, "<< /Type /Pages /Kids [" + Kids + "] /Count " + std::to_string(Texts.size()) +
                        " >>");
  return W.Build(Catalog);
}

class TSearchFixture : public ::testing::Test {
protected:
  TSearchFixture() {
    Pdf.SetName(u"Pdf1");
    Search.SetPdf(&Pdf);
  }

  void Open(const std::string& Document) {
    Pdf.SetActive(false);
    Pdf.LoadDocument(ToBytes(Document), true);
  }
  void OpenText(const std::vector<std::vector<std::string>>& Pages) {
    Open(MakeTextDocument(Pages));
  }

  // Where each match is: page and first character.
  static std::vector<std::pair<int32_t, int32_t>>
  Places(const Velmont::FireMonkey::PDFium::TPdfSearchMatches& Matches) {
    std::vector<std::pair<int32_t, int32_t>> Result;
    for (const auto& Match : Matches)
      Result.emplace_back(Match.PageNumber, Match.StartIndex);
    return Result;
  }

  Velmont::FireMonkey::PDFium::TFPdf Pdf{nullptr};
  Velmont::FireMonkey::PDFium::TFPdfSearch Search{nullptr};
};

} // namespace TestSupport
