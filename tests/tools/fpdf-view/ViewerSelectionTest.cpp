// Selecting text with the mouse and copying it.
#include "ViewerFixture.hpp"

#include "support/TextPages.hpp"

using namespace FpdfView;
using TestSupport::TViewerFixture;

class ViewerSelection : public TViewerFixture {};

TEST_F(ViewerSelection, DragSelectsAndCtrlCCopies) {
  TestSupport::TPrimarySelectionScope Primary;
  Open(TestSupport::MakeTextDocument({{"Hello selection world"}}));
  Form->GetPages().SetZoom(75);
  Velmont::FireMonkey::PDFium::TFPdfView& Page = View(1);
  const Fmx::TPointF First = CentreOf(1, Page.GetCharacterRectangle(6));
  const Fmx::TPointF Last = CentreOf(1, Page.GetCharacterRectangle(14));

  Form->MouseMove({}, First.X, First.Y);
  EXPECT_EQ(Page.GetCursor(), Fmx::TCursor::crIBeam);
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"text"), std::u16string::npos);
  Form->MouseDown(Fmx::mbLeft, {}, First.X, First.Y);
  Form->MouseMove({Fmx::ssLeft}, (First.X + Last.X) / 2, First.Y);
  Form->MouseMove({Fmx::ssLeft}, Last.X, Last.Y);
  Form->MouseUp(Fmx::mbLeft, {}, Last.X, Last.Y);
  EXPECT_EQ(Form->GetSelection().GetSelectedText(), u"selection");
  // Offered for a middle click elsewhere at once, without Ctrl+C.
  EXPECT_EQ(Primary.Selection->Text, u"selection");
  EXPECT_EQ(Clipboard->Text, u"");

  // Painted in the selection colour, over paper and ink alike.
  auto Bitmap = Fmx::PaintForm(*Form);
  ASSERT_EQ(Page.RectangleCount(6, 9), 1);
  const Fmx::TRect Rect = Page.GetRectangle(0);
  const Fmx::TPointF TopLeft =
      Page.LocalToAbsolute({static_cast<float>(Rect.Left), static_cast<float>(Rect.Top)});
  const Fmx::TRectF Area{TopLeft.X, TopLeft.Y, TopLeft.X + static_cast<float>(Rect.Width()),
                         TopLeft.Y + static_cast<float>(Rect.Height())};
  const int Tinted = CountPixels(*Bitmap, Area, [](Fmx::TAlphaColor Color) {
    using namespace TestSupport;
    return Blue(Color) > Red(Color) + 40;
  });
  EXPECT_GT(Tinted, static_cast<int>(Area.Width() * Area.Height()) * 3 / 4);

  Press(u'C', {Fmx::ssCtrl});
  EXPECT_EQ(Clipboard->Text, u"selection");

  // A click elsewhere drops the selection; Ctrl+C then copies nothing.
  Click(Form->GetScrollBox()->LocalToAbsolute({4, 100}));
  EXPECT_FALSE(Form->GetSelection().HasSelection());
  Clipboard->Text = u"kept";
  Press(u'C', {Fmx::ssCtrl});
  EXPECT_EQ(Clipboard->Text, u"kept");
}

// The form counts the presses: a single click selects nothing (and drops
// what was selected), a double click a word, a triple click its line.
TEST_F(ViewerSelection, ClicksSelectNothingAWordOrALine) {
  TestSupport::TPrimarySelectionScope Primary;
  Fmx::TTestClock Clock;
  Open(TestSupport::MakeTextDocument({{"Hello selection world", "second line"}}));
  Form->GetPages().SetZoom(75);
  const Fmx::TPointF On = CentreOf(1, View(1).GetCharacterRectangle(8));
  const TTextSelection& Selection = Form->GetSelection();

  Click(On);
  EXPECT_FALSE(Selection.HasSelection());
  EXPECT_EQ(Primary.Selection->Text, u"");
  Click(On);
  EXPECT_EQ(Form->GetSelection().GetSelectedText(), u"selection");
  EXPECT_EQ(Primary.Selection->Text, u"selection");
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"9 characters selected"), std::u16string::npos)
      << Fmx::ToUtf8(Form->GetStatusLine().GetText());
  Click(On);
  EXPECT_EQ(Form->GetSelection().GetSelectedText(), u"Hello selection world");
  EXPECT_EQ(Primary.Selection->Text, u"Hello selection world");
  Press(u'C', {Fmx::ssCtrl});
  EXPECT_EQ(Clipboard->Text, u"Hello selection world");

  // Later, one click drops it.
  Clock.Advance(1000);
  Click(On);
  EXPECT_FALSE(Selection.HasSelection());
  // A double click on blank paper selects nothing.
  Clock.Advance(1000);
  const Fmx::TPointF Blank = At(1, 300, 600);
  Click(Blank);
  Click(Blank);
  EXPECT_FALSE(Selection.HasSelection());
}
