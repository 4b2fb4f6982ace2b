// A document component and a view of it, named Pdf1 and View1: a
// letter-size view, so that over a letter-size page one logical unit is one
// point.
#pragma once

#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace TestSupport {

inline const Fmx::UnicodeString InactiveView1 =
    u"Cannot perform this operation on an inactive View1 component";

class TViewFixture : public ::testing::Test {
protected:
  TViewFixture() {
    Pdf->SetName(u"Pdf1");
    View->SetName(u"View1");
    View->SetBounds(0, 0, 612, 792);
  }

  // Shows Page of the document on the view.
  void Open(const std::string& Bytes, int32_t Page = 1) {
    Pdf->SetFileName(Path16(Dir.Write("doc.pdf", Bytes)));
    View->SetPdf(Pdf);
    View->SetPageNumber(Page);
    View->SetActive(true);
  }

  TempDir Dir;
  Fmx::TComponent Owner{nullptr};
  Velmont::FireMonkey::PDFium::TFPdf* Pdf = new Velmont::FireMonkey::PDFium::TFPdf(&Owner);
  Velmont::FireMonkey::PDFium::TFPdfView* View = new Velmont::FireMonkey::PDFium::TFPdfView(&Owner);
};

} // namespace TestSupport
