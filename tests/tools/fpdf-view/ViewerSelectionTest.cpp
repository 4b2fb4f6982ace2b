// Selecting text with the mouse and copying it.
#include "ViewerFixture.hpp"

#include "support/TextPages.hpp"

using namespace FpdfView;
using TestSupport::TViewerFixture;

class ViewerSelection : public TViewerFixture {};

TEST_F(ViewerSelection, DragSelectsAndCtrlCCopies) {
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
