// For the tests of the viewer's parts without a window: a screen of scale 1,
// documents written to a folder and opened in a component, page views made
// by the test, and a clipboard and a primary selection to look at.
#pragma once

#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"
#include "support/ScreenScale.hpp"

#include <Velmont/FireMonkey/PDFium/Pdf.hpp>
#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include <Fmx/Platform.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace TestSupport {

class TFakeClipboard : public Fmx::IFMXClipboardService {
public:
  Fmx::UnicodeString GetClipboardText() override { return Text; }
  void SetClipboardText(const Fmx::UnicodeString& Value) override { Text = Value; }
  Fmx::UnicodeString Text;
};

// Puts a fake clipboard in place for its life.
class TClipboardScope {
public:
  TClipboardScope() {
    Fmx::TPlatformServices::Current().AddPlatformService<Fmx::IFMXClipboardService>(Clipboard);
  }
  ~TClipboardScope() {
    Fmx::TPlatformServices::Current().RemovePlatformService<Fmx::IFMXClipboardService>();
  }
  TClipboardScope(const TClipboardScope&) = delete;
  TClipboardScope& operator=(const TClipboardScope&) = delete;

  std::shared_ptr<TFakeClipboard> Clipboard = std::make_shared<TFakeClipboard>();
};

class TFakePrimarySelection : public Fmx::IFMXPrimarySelectionService {
public:
  Fmx::UnicodeString GetPrimarySelectionText() override { return Text; }
  void SetPrimarySelectionText(const Fmx::UnicodeString& Value) override {
    if (Refuse)
      throw Fmx::Exception(u"refused");
    Text = Value;
  }
  Fmx::UnicodeString Text;
  bool Refuse = false;
};

// Puts a fake primary selection in place for its life.
class TPrimarySelectionScope {
public:
  TPrimarySelectionScope() {
    Fmx::TPlatformServices::Current().AddPlatformService<Fmx::IFMXPrimarySelectionService>(
        Selection);
  }
  ~TPrimarySelectionScope() {
    Fmx::TPlatformServices::Current().RemovePlatformService<Fmx::IFMXPrimarySelectionService>();
  }
  TPrimarySelectionScope(const TPrimarySelectionScope&) = delete;
  TPrimarySelectionScope& operator=(const TPrimarySelectionScope&) = delete;

  std::shared_ptr<TFakePrimarySelection> Selection = std::make_shared<TFakePrimarySelection>();
};

class TPartFixture : public ::testing::Test {
protected:
  // Writes the document and opens it in a new component.
  std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdf> OpenPdf(const std::string& Bytes,
                                                              const std::string& Name = "doc.pdf") {
    auto Pdf = std::make_unique<Velmont::FireMonkey::PDFium::TFPdf>(nullptr);
    Pdf->SetFileName(Path16(Dir.Write(Name, Bytes)));
    Pdf->SetActive(true);
    return Pdf;
  }

  // Page (1-based) of a letter-size Pdf at 100 %, loaded: a device point is
  // the page point (X, 792 - Y).
  static std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdfView>
  LoadedView(Velmont::FireMonkey::PDFium::TFPdf& Pdf, int Page) {
    auto View = std::make_unique<Velmont::FireMonkey::PDFium::TFPdfView>(nullptr);
    View->SetPdf(&Pdf);
    View->SetPageNumber(Page);
    View->SetBounds(0, 0, 612, 792);
    View->SetActive(true);
    return View;
  }

  // The centre of a device rectangle.
  static void CentreOf(const Fmx::TRect& Rect, int32_t& X, int32_t& Y) {
    X = (Rect.Left + Rect.Right) / 2;
    Y = (Rect.Top + Rect.Bottom) / 2;
  }

  TScreenScale Scale{1};
  TempDir Dir;
};

} // namespace TestSupport
