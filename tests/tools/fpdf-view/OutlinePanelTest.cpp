// The outline panel: rows indented under their parents, opening and closing
// as the document marks them and as clicked, children read only when
// opened, clicks that go to destinations with their point, page labels,
// titles cut to the width, the current section, and outlines that are
// empty or loop.
#include "panels/side/OutlinePanel.hpp"

#include "PanelFixture.hpp"

#include "support/NavigationPages.hpp"
#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"

#include <Fmx/StdCtrls.hpp>

#include <cmath>

using namespace FpdfView;

class ViewerOutlinePanel : public TestSupport::TPanelFixture {
protected:
  ViewerOutlinePanel() {
    Outline.SetVisible(true);
    Outline.SetOnGoTo(
        [this](Fmx::TObject*, const TOutlineTarget& Target) { Targets.push_back(Target); });
  }

  std::unique_ptr<Velmont::FireMonkey::PDFium::TFPdf> Open(const std::string& Bytes) {
    auto Pdf = std::make_unique<Velmont::FireMonkey::PDFium::TFPdf>(nullptr);
    const std::string Name = "outline" + std::to_string(++Opened) + ".pdf";
    Pdf->SetFileName(TestSupport::Path16(Dir.Write(Name, Bytes)));
    Pdf->SetActive(true);
    return Pdf;
  }
  // The titles of the rows, in order.
  std::vector<std::u16string> Titles() const {
    std::vector<std::u16string> Found;
    for (int Row = 0; Row < Outline.GetTree().GetRowCount(); ++Row)
      Found.push_back(Outline.GetTree().GetRow(Row).Title);
    return Found;
  }
  int Row(const std::u16string& Title) const { return Outline.GetTree().FindRow(Title); }
  // A click at X units into the row (form coordinates from its left edge).
  void ClickRow(int Index, float X) {
    const Fmx::TRectF Rect = Outline.GetRowRect(Index);
    ASSERT_FALSE(Rect.IsEmpty());
    const float Y = (Rect.Top + Rect.Bottom) / 2;
    Form.MouseDown(Fmx::mbLeft, {}, Rect.Left + X, Y);
    Form.MouseUp(Fmx::mbLeft, {}, Rect.Left + X, Y);
  }
  float TriangleX(int Index) const {
    return 6 + TOutlinePanel::ToggleWidth / 2 +
           TOutlinePanel::Indent * static_cast<float>(Outline.GetTree().GetRow(Index).Depth);
  }

  TestSupport::TempDir Dir;
  int Opened = 0;
  TOutlinePanel Outline{&Form, &Form};
  std::vector<TOutlineTarget> Targets;
};

TEST_F(ViewerOutlinePanel, ItemsStartOpenOrClosedAsMarkedAndClicksOnTheTriangleToggleThem) {
  auto Pdf = Open(TestSupport::MakeSectionedDocument());
  Outline.Build(Pdf.get());
  // Part A is closed (a negative count), Part B open.
  EXPECT_EQ(Titles(),
            (std::vector<std::u16string>{u"Part A", u"Part B", u"B.1",
                                         Outline.GetTree().GetRow(3).Title, u"Elsewhere"}));
  EXPECT_TRUE(Outline.GetTree().GetRow(0).HasChildren);
  EXPECT_FALSE(Outline.GetTree().GetRow(0).Open);
  EXPECT_EQ(Outline.GetTree().GetRow(Row(u"B.1")).Depth, 1);

  ClickRow(Row(u"Part A"), TriangleX(Row(u"Part A")));
  EXPECT_EQ(Titles()[1], u"A.1");
  EXPECT_EQ(Titles()[2], u"A.2");
  ClickRow(Row(u"Part B"), TriangleX(Row(u"Part B")));
  EXPECT_EQ(Row(u"B.1"), -1);
  // Toggling went nowhere.
  EXPECT_TRUE(Targets.empty());
  // Rows without children have nothing to toggle: a click there goes.
  ClickRow(Row(u"A.1"), TriangleX(Row(u"A.1")));
  EXPECT_EQ(Targets.size(), 1u);
}

TEST_F(ViewerOutlinePanel, ClicksGoToTheDestinationsPointOrPageAndNowhereElse) {
  auto Pdf = Open(TestSupport::MakeSectionedDocument());
  Outline.Build(Pdf.get());
  ClickRow(Row(u"Part B"), 120);
  ClickRow(Row(u"B.1"), 120);
  ClickRow(Row(u"Elsewhere"), 120);
  ClickRow(Row(u"Part A"), 120);
  ClickRow(Outline.GetTree().GetRowCount() - 2, 120);
  ASSERT_EQ(Targets.size(), 4u);
  EXPECT_EQ(Targets[0].Page, 3);
  EXPECT_DOUBLE_EQ(Targets[0].X, 72);
  EXPECT_DOUBLE_EQ(Targets[0].Y, 500);
  EXPECT_EQ(Targets[1].Page, 3);
  EXPECT_DOUBLE_EQ(Targets[1].Y, 300);
  EXPECT_EQ(Targets[2].Page, 1);
  EXPECT_DOUBLE_EQ(Targets[2].Y, 792);
  // Fit says no point: the page's top.
  EXPECT_EQ(Targets[3].Page, 4);
  EXPECT_TRUE(std::isnan(Targets[3].X) && std::isnan(Targets[3].Y));
}

TEST_F(ViewerOutlinePanel, LabelsShowAtTheRightAndLongTitlesEndInAnEllipsis) {
  auto Pdf = Open(TestSupport::MakeSectionedDocument());
  Outline.SetPageLabels([&](int Page) { return Pdf->GetPageLabel(Page); });
  // The panel fills the form.
  Form.SetClientWidth(220);
  Outline.Build(Pdf.get());
  EXPECT_EQ(Outline.GetShownLabel(Row(u"Part A")), u"i");
  EXPECT_EQ(Outline.GetShownLabel(Row(u"Part B")), u"1");
  EXPECT_EQ(Outline.GetShownLabel(Row(u"Elsewhere")), u"");
  EXPECT_EQ(Outline.GetShownTitle(Row(u"Part B")), u"Part B");

  const int Long = Outline.GetTree().GetRowCount() - 2;
  const std::u16string Title = Outline.GetTree().GetRow(Long).Title;
  std::u16string Shown = Outline.GetShownTitle(Long);
  ASSERT_FALSE(Shown.empty());
  EXPECT_EQ(Shown.back(), u'\u2026');
  EXPECT_EQ(Title.compare(0, Shown.size() - 1, Shown, 0, Shown.size() - 1), 0);
  // Title and label share the row without overlapping.
  const float Room = 220 - 6 - (6 + TOutlinePanel::ToggleWidth);
  EXPECT_LE(Fmx::MeasureText(Shown, TOutlinePanel::FontSize) +
                Fmx::MeasureText(Outline.GetShownLabel(Long), TOutlinePanel::FontSize),
            Room);
  // A wider panel shows more of it.
  Form.SetClientWidth(600);
  EXPECT_EQ(Outline.GetShownTitle(Long), Title);
}

TEST_F(ViewerOutlinePanel, TheCurrentRowIsTheLastReachedAndAClosedParentStandsForItsChildren) {
  auto Pdf = Open(TestSupport::MakeSectionedDocument());
  Outline.Build(Pdf.get());
  int ReaderPage = 2;
  Outline.SetOnReached([&](const TOutlineTarget& Target) { return Target.Page <= ReaderPage; });
  EXPECT_EQ(Outline.GetCurrentRow(), Row(u"Part A"));
  Outline.Toggle(Row(u"Part A"));
  EXPECT_EQ(Outline.GetCurrentRow(), Row(u"A.2"));
  ReaderPage = 3;
  EXPECT_EQ(Outline.GetCurrentRow(), Row(u"B.1"));
  ReaderPage = 0;
  EXPECT_EQ(Outline.GetCurrentRow(), -1);
}

TEST_F(ViewerOutlinePanel, ClosedBranchesAreReadOnlyWhenOpened) {
  auto Pdf = Open(TestSupport::MakeLargeOutlineDocument(300, 40));
  Outline.Build(Pdf.get());
  EXPECT_EQ(Outline.GetTree().GetRowCount(), 300);
  EXPECT_EQ(Outline.GetTree().GetItemCount(), 300);
  Outline.Toggle(Row(u"Parent 150"));
  EXPECT_EQ(Outline.GetTree().GetItemCount(), 340);
  EXPECT_EQ(Titles()[150], u"Child 150.1");
  // The rows are painted, one control for all of them.
  EXPECT_EQ(Outline.GetPanel()->GetContent()->GetChildrenCount(), 1);
  Fmx::PaintForm(Form);
}

TEST_F(ViewerOutlinePanel, AnEmptyOutlineHasNoRowsAndALoopEnds) {
  auto Plain = Open(TestSupport::MakeNumberedDocument(2));
  Outline.Build(Plain.get());
  EXPECT_TRUE(Outline.IsEmpty());
  Fmx::PaintForm(Form);

  auto Looping = Open(TestSupport::MakeLoopingOutlineDocument());
  Outline.Build(Looping.get());
  EXPECT_EQ(Titles(), (std::vector<std::u16string>{u"A", u"B", u"C"}));
  Outline.Build(nullptr);
  EXPECT_TRUE(Outline.IsEmpty());
}
