// What each test that mixes the engine's own headers with the unit's checks
// once both are in: the engine's types are the unit's, and an engine function
// answers alike through its own name and through the unit's namespace.
#pragma once

#include <Velmont.FireMonkey.PDFium.hpp>

#include <gtest/gtest.h>

#include <type_traits>

namespace MixedHeaders {

namespace PDFium = Velmont::FireMonkey::PDFium;

static_assert(std::is_same_v<::FS_MATRIX, PDFium::FS_MATRIX>);
static_assert(std::is_same_v<::FPDF_FORMFILLINFO, PDFium::FPDF_FORMFILLINFO>);
static_assert(std::is_same_v<::FPDF_DUPLEXTYPE, PDFium::FPDF_DUPLEXTYPE>);
static_assert(std::is_same_v<::FPDFANNOT_COLORTYPE, PDFium::FPDFANNOT_COLORTYPE>);
static_assert(std::is_same_v<::FWL_VKEYCODE, PDFium::FWL_VKEYCODE>);

inline void ExpectBothNamesReachTheEngine() {
  PDFium::TFPdf Pdf(nullptr);
  Pdf.CreateDocument();
  Pdf.AddPage(1, 612, 792);
  EXPECT_EQ(::FPDF_GetPageCount(Pdf.GetDocument()), 1);
  EXPECT_EQ(PDFium::FPDF_GetPageCount(Pdf.GetDocument()), 1);
  EXPECT_EQ(&::FPDFPage_GetRotation, &PDFium::FPDFPage_GetRotation);
  EXPECT_EQ(PDFium::FPDFPage_GetRotation(Pdf.GetPage()), 0);
  // The engine's FPDF_ARGB is a macro with C casts, the unit's a function: the
  // one read first packs alike.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wold-style-cast"
  EXPECT_EQ(FPDF_ARGB(0xFF, 0x12, 0x34, 0x56), 0xFF123456u);
  EXPECT_EQ(FPDF_GetRValue(0xFF123456u), 0x12);
#pragma GCC diagnostic pop
}

} // namespace MixedHeaders
