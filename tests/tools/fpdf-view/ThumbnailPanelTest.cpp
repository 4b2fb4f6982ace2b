// The thumbnails panel: images rendered only for the pages in sight and kept
// a few screens around, the current page marked and scrolled to, a click
// going to its page, and a page that cannot be loaded.
#include "panels/side/ThumbnailPanel.hpp"

#include "PanelFixture.hpp"

#include "support/PdfWriter.hpp"
#include "support/Pixels.hpp"
#include "support/Raised.hpp"

using namespace FpdfView;

class ViewerThumbnailPanel : public TestSupport::TPanelFixture {
protected:
  ViewerThumbnailPanel() {
    Thumbnails.SetVisible(true);
    Thumbnails.SetOnGoToPage([this](Fmx::TObject*, int Page) { Pages.push_back(Page); });
  }

  std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdf> Open(const std::string& Bytes) {
    auto Pdf = std::make_unique<Velmont::FireMonkey::PDFium::TFPdf>(nullptr);
    Pdf->SetFileName(TestSupport::Path16(Dir.Write("thumbnails.pdf", Bytes)));
    Pdf->SetActive(true);
    return Pdf;
  }
  bool IsInSight(int Page) const {
    const Fmx::TRectF Cell = Thumbnails.GetCellRect(Page);
    return Cell.Bottom > 0 && Cell.Top < 600;
  }

  TestSupport::TempDir Dir;
  TThumbnailPanel Thumbnails{&Form, &Form};
  std::vector<int> Pages;
};

TEST_F(ViewerThumbnailPanel, RendersThePagesInSightOnlyAndKeepsAFewScreensAround) {
  auto Pdf = Open(TestSupport::MakeNumberedDocument(60));
  Thumbnails.Build(Pdf.get());
  EXPECT_EQ(Thumbnails.GetRenderCount(), 0);
  Fmx::PaintForm(Form);
  const std::vector<int> First = Thumbnails.GetKeptPages();
  ASSERT_FALSE(First.empty());
  for (int Page : First)
    EXPECT_TRUE(IsInSight(Page)) << Page;
  EXPECT_EQ(First.front(), 1);
  const int Rendered = Thumbnails.GetRenderCount();
  EXPECT_EQ(Rendered, static_cast<int>(First.size()));

  // Painting again renders nothing; far down, the first ones are dropped.
  Fmx::PaintForm(Form);
  EXPECT_EQ(Thumbnails.GetRenderCount(), Rendered);
  Thumbnails.SetCurrentPage(50);
  EXPECT_TRUE(IsInSight(50));
  Fmx::PaintForm(Form);
  const std::vector<int> Later = Thumbnails.GetKeptPages();
  EXPECT_TRUE(std::find(Later.begin(), Later.end(), 50) != Later.end());
  EXPECT_TRUE(std::find(Later.begin(), Later.end(), 1) == Later.end());
  EXPECT_LE(Thumbnails.GetRenderCount(), Rendered + 4);
  // Scrolled a screen back, those kept are not rendered again.
  const int Before = Thumbnails.GetRenderCount();
  Thumbnails.SetCurrentPage(Later.front());
  Fmx::PaintForm(Form);
  EXPECT_LE(Thumbnails.GetRenderCount(), Before + 3);
}

TEST_F(ViewerThumbnailPanel, TheCurrentPageIsMarkedAndAClickGoesToItsPage) {
  auto Pdf = Open(TestSupport::MakeNumberedDocument(5));
  Thumbnails.Build(Pdf.get());
  Thumbnails.SetCurrentPage(1);
  const Fmx::TRectF Cell = Thumbnails.GetCellRect(1);
  // Just left of the image, which spans the box's width for a letter page.
  const float BoxLeft = (900 - 180) / 2.0f;
  const auto Mark = [&] {
    auto Bitmap = Fmx::PaintForm(Form);
    return TestSupport::PixelOf(*Bitmap, static_cast<int>(BoxLeft) - 2,
                                static_cast<int>(Cell.Top) + 100);
  };
  const Fmx::TAlphaColor Marked = Mark();
  EXPECT_GT(Marked & 0xFF, 0xC0u) << std::hex << Marked;
  Thumbnails.SetCurrentPage(2);
  EXPECT_NE(Mark(), Marked);

  const Fmx::TRectF Third = Thumbnails.GetCellRect(3);
  Form.MouseDown(Fmx::mbLeft, {}, 450, Third.Top + 20);
  Form.MouseUp(Fmx::mbLeft, {}, 450, Third.Top + 20);
  EXPECT_EQ(Pages, std::vector<int>{3});
}

TEST_F(ViewerThumbnailPanel, APageThatCannotBeLoadedStaysGreyAndTheOthersShow) {
  auto Pdf = Open(TestSupport::MakeDocumentWithDamagedPage(3, 2));
  Thumbnails.Build(Pdf.get());
  Fmx::PaintForm(Form);
  EXPECT_EQ(Thumbnails.GetKeptPages(), (std::vector<int>{1, 3}));
  // No document: no cells.
  Thumbnails.Build(nullptr);
  EXPECT_EQ(Thumbnails.GetPageCount(), 0);
  EXPECT_TRUE(Thumbnails.GetCellRect(1).IsEmpty());
  Fmx::PaintForm(Form);
}
