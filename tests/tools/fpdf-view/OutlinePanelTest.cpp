// The outline panel: rows for the bookmarks, indented under their parents,
// clicks that go to pages, and outlines that are empty or loop.
#include "panels/OutlinePanel.hpp"

#include "PanelFixture.hpp"

#include "support/NavigationPages.hpp"
#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"

#include <map>

using namespace FpdfView;

class ViewerOutlinePanel : public TestSupport::TPanelFixture {
protected:
  ViewerOutlinePanel() {
    Outline.SetVisible(true);
    Outline.SetOnGoToPage([this](Fmx::TObject*, int Page) { Pages.push_back(Page); });
  }

  std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdf> Open(const std::string& Bytes) {
    auto Pdf = std::make_unique<Velmont::FireMonkey::PDFium::TFPdf>(nullptr);
    const std::string Name = "outline" + std::to_string(++Opened) + ".pdf";
    Pdf->SetFileName(TestSupport::Path16(Dir.Write(Name, Bytes)));
    Pdf->SetActive(true);
    return Pdf;
  }
  std::map<std::u16string, Fmx::TLabel*> Rows() const {
    std::map<std::u16string, Fmx::TLabel*> Found;
    Fmx::TControl* Content = Outline.GetPanel()->GetContent();
    for (int Index = 0; Index < Content->GetChildrenCount(); ++Index)
      if (auto* Row = dynamic_cast<Fmx::TLabel*>(Content->GetChild(Index)))
        Found[Row->GetText()] = Row;
    return Found;
  }

  TestSupport::TempDir Dir;
  int Opened = 0;
  TOutlinePanel Outline{&Form, &Form};
  std::vector<int> Pages;
};

TEST_F(ViewerOutlinePanel, RowsGoToTheirPagesChildrenIndentedUnderParents) {
  auto Pdf = Open(TestSupport::MakeNavigationDocument());
  Outline.Build(Pdf.get());
  auto Found = Rows();
  ASSERT_TRUE(Found.count(u"Chapter 1") && Found.count(u"Section 1.1") &&
              Found.count(u"Web site") && Found.count(u"Chapter 2"));
  EXPECT_GT(Found[u"Section 1.1"]->GetPosition().X, Found[u"Chapter 1"]->GetPosition().X);
  EXPECT_GT(Found[u"Section 1.1"]->GetPosition().Y, Found[u"Chapter 1"]->GetPosition().Y);
  EXPECT_EQ(Found[u"Web site"]->GetPosition().X, Found[u"Section 1.1"]->GetPosition().X);
  EXPECT_EQ(Found[u"Chapter 2"]->GetPosition().X, Found[u"Chapter 1"]->GetPosition().X);

  Click(*Found[u"Section 1.1"]);
  Click(*Found[u"Chapter 1"]);
  // An address and another file lead to no page here.
  Click(*Found[u"Web site"]);
  Click(*Found[u"Chapter 2"]);
  EXPECT_EQ(Pages, (std::vector<int>{2, 1}));
  EXPECT_NE(Found[u"Chapter 2"]->GetFontColor(), Found[u"Chapter 1"]->GetFontColor());

  // Rows of another document replace them; no document leaves none.
  Outline.Build(nullptr);
  EXPECT_TRUE(Rows().empty());
}

TEST_F(ViewerOutlinePanel, AnEmptyOutlineSaysSoAndALoopEnds) {
  auto Plain = Open(TestSupport::MakeNumberedDocument(2));
  Outline.Build(Plain.get());
  auto Found = Rows();
  ASSERT_EQ(Found.size(), 1u);
  EXPECT_TRUE(Found.count(u"No outline"));

  auto Looping = Open(TestSupport::MakeLoopingOutlineDocument());
  Outline.Build(Looping.get());
  Found = Rows();
  EXPECT_EQ(Found.size(), 3u);
  EXPECT_TRUE(Found.count(u"A") && Found.count(u"B") && Found.count(u"C"));
  Outline.Clear();
  EXPECT_TRUE(Rows().empty());
}
