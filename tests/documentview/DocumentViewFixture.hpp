// A form holding a document component Pdf1 and a document view Pages1 of
// 600 by 400 units on a screen of scale 1, and documents written to a
// folder.
#pragma once

#include <Velmont.FireMonkey.PDFium.hpp>

#include <Fmx/Forms.hpp>

#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"
#include "support/ScreenScale.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TestSupport {

// Logical units per point at 100 %.
inline constexpr double UnitsPerPoint = 96.0 / 72.0;

class TDocumentViewFixture : public ::testing::Test {
protected:
  TDocumentViewFixture() {
    Pdf->SetName(u"Pdf1");
    Pages->SetName(u"Pages1");
    Form.SetClientWidth(600);
    Form.SetClientHeight(400);
    Pages->SetParent(&Form);
    Pages->SetBounds(0, 0, 600, 400);
    Pages->SetOnPageChange([this](Fmx::TObject*) { ++PageChanges; });
    Pages->SetOnZoomChange([this](Fmx::TObject*) { ++ZoomChanges; });
  }

  // Opens the document in Pdf1 and shows it.
  void Open(const std::string& Bytes) {
    Pdf->SetFileName(Path16(Dir.Write("doc.pdf", Bytes)));
    Pdf->SetActive(true);
    Pages->SetPdf(Pdf);
  }

  // The pages whose view holds its page loaded.
  std::vector<int> LoadedPages() const {
    std::vector<int> Loaded;
    for (int Page = 1; Page <= Pages->GetPageCount(); ++Page)
      if (auto* View = Pages->GetPageView(Page); View && View->GetActive())
        Loaded.push_back(Page);
    return Loaded;
  }
  float ViewportTop() const { return Pages->GetViewportPosition().Y; }

  TScreenScale Scale{1};
  TempDir Dir;
  Fmx::TForm Form{nullptr};
  Velmont::FireMonkey::PDFium::TFPdf* Pdf = new Velmont::FireMonkey::PDFium::TFPdf(&Form);
  Velmont::FireMonkey::PDFium::TFPdfDocumentView* Pages =
      new Velmont::FireMonkey::PDFium::TFPdfDocumentView(&Form);
  int PageChanges = 0;
  int ZoomChanges = 0;
};

} // namespace TestSupport
