// TFPdfDocumentView in a real window on a private display: the window shows
// what the painter paints, and the wheel as the window system sends it
// scrolls the pages.
#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/PdfWriter.hpp"
#include "support/Pixels.hpp"
#include "support/Raised.hpp"
#include "window/host/WindowFixture.hpp"

using namespace Velmont::FireMonkey::PDFium;

namespace {

class DocumentViewWindow : public TestSupport::TWindowTest {};

TEST_F(DocumentViewWindow, ShowsThePagesAndScrollsThemByTheWheel) {
  TestSupport::TempDir Dir;
  auto* Pdf = new TFPdf(&Form);
  Pdf->SetFileName(TestSupport::Path16(Dir.Write("doc.pdf", TestSupport::MakeNumberedDocument(3))));
  Pdf->SetActive(true);
  auto* Pages = new TFPdfDocumentView(&Form);
  Pages->SetParent(&Form);
  Pages->SetAlign(Fmx::TAlignLayout::Client);
  Pages->SetPdf(Pdf);
  Settle();
  Host->PaintIfNeeded();
  auto Shot = Host->Screenshot();
  auto Painted = Fmx::PaintForm(Form);
  ASSERT_TRUE(Shot && Painted);
  EXPECT_TRUE(TestSupport::PixelsOf(*Shot) == TestSupport::PixelsOf(*Painted));
  EXPECT_EQ(Pages->GetPageNumber(), 1);

  // Far enough down that page 2 fills the window.
  SDL_Event Move = Motion(100, 75);
  Send(Move);
  const Fmx::TRectF Second = Pages->GetPageRect(2);
  for (int Notch = 0; Notch * Fmx::TScrollBox::WheelStep < Second.Top + 20; ++Notch)
    Send(Wheel(0, -1));
  Settle();
  EXPECT_GT(Pages->GetViewportPosition().Y, Second.Top);
  EXPECT_EQ(Pages->GetPageNumber(), 2);
  ASSERT_NE(Pages->GetPageView(2), nullptr);
  EXPECT_TRUE(Pages->GetPageView(2)->GetActive());
}

} // namespace
