// The page views: which ones render and keep their page, going to a page,
// scrolling by keys, the scroll bar and dragging.
#include "ViewerDocuments.hpp"
#include "ViewerFixture.hpp"

#include "support/TextPages.hpp"

using namespace FpdfView;
using TestSupport::TViewerFixture;

class ViewerPages : public TViewerFixture {};

TEST_F(ViewerPages, OnlyVisiblePagesRenderAndOnlyNearOnesStayLoaded) {
  Open(TestSupport::MakeNumberedDocument(30));
  Form->GetNavigator().SetZoom(1.0f);
  Form->GetNavigator().ResetPaintCounts();
  Fmx::PaintForm(*Form);
  // 700 - toolbar - status leaves less than one 792-unit page and a bit.
  EXPECT_EQ(Form->GetNavigator().GetPaintedPages(), (std::vector<int>{1}));
  const std::vector<int> Loaded = Form->GetNavigator().GetLoadedPages();
  ASSERT_FALSE(Loaded.empty());
  EXPECT_EQ(Loaded.front(), 1);
  EXPECT_LE(Loaded.back(), 3);

  Form->GetNavigator().GoToPage(20);
  EXPECT_EQ(Form->GetNavigator().GetCurrentPage(), 20);
  Form->GetNavigator().ResetPaintCounts();
  Fmx::PaintForm(*Form);
  EXPECT_EQ(Form->GetNavigator().GetPaintedPages(), (std::vector<int>{20}));
  for (int Page : Form->GetNavigator().GetLoadedPages())
    EXPECT_TRUE(Page >= 18 && Page <= 22) << Page;
  EXPECT_FALSE(View(1).GetActive());
  EXPECT_FALSE(View(1).GetHitTest());

  // Straddling two pages, both render, and only the part of each in view.
  Form->GetNavigator().ScrollBy(0, 600);
  Form->GetNavigator().ResetPaintCounts();
  auto Bitmap = Fmx::PaintForm(*Form);
  EXPECT_EQ(Form->GetNavigator().GetPaintedPages(), (std::vector<int>{20, 21}));
  EXPECT_EQ(Form->GetNavigator().GetCurrentPage(), 20);

  // An unloaded page shows a white sheet and keeps the mouse from the engine.
  FpdfView::TPageView& Far = View(2);
  ASSERT_FALSE(Far.GetActive());
  EXPECT_NO_THROW(Far.MouseMove({}, 10, 10));
  EXPECT_NO_THROW(Far.MouseDown(Fmx::mbLeft, {}, 10, 10));
  EXPECT_NO_THROW(Far.MouseUp(Fmx::mbLeft, {}, 10, 10));
}

TEST_F(ViewerPages, PageBoxAndKeysMoveThroughTheDocument) {
  Open(TestSupport::MakeNumberedDocument(12));
  Form->GetNavigator().SetZoom(1.0f);
  EXPECT_EQ(Form->GetToolbar().GetPageBox()->GetText(), u"1");
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"Page 1 of 12"), std::u16string::npos);

  // g, then a number and Enter.
  Press(0, {}, u'g');
  ASSERT_EQ(Form->GetFocused(), Form->GetToolbar().GetPageBox());
  Form->GetToolbar().GetPageBox()->SelectAll();
  Type(u"7");
  Press(Fmx::vkReturn);
  EXPECT_EQ(Form->GetNavigator().GetCurrentPage(), 7);
  EXPECT_EQ(Form->GetToolbar().GetPageBox()->GetText(), u"7");
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"Page 7 of 12"), std::u16string::npos);
  EXPECT_EQ(Form->GetFocused(), nullptr);

  // A page that does not exist changes nothing.
  Press(u'G', {Fmx::ssCtrl});
  ASSERT_EQ(Form->GetFocused(), Form->GetToolbar().GetPageBox());
  Form->GetToolbar().GetPageBox()->SelectAll();
  Type(u"99");
  Press(Fmx::vkReturn);
  EXPECT_EQ(Form->GetNavigator().GetCurrentPage(), 7);
  Press(Fmx::vkEscape);
  EXPECT_EQ(Form->GetFocused(), nullptr);

  struct TCase {
    uint16_t Key;
    int Page;
  };
  for (const TCase& Case : {TCase{Fmx::vkEnd, 12}, TCase{Fmx::vkHome, 1}, TCase{Fmx::vkNext, 1},
                            TCase{Fmx::vkNext, 2}, TCase{Fmx::vkPrior, 1}}) {
    Press(Case.Key);
    EXPECT_EQ(Form->GetNavigator().GetCurrentPage(), Case.Page) << Case.Key;
  }
  const float Top = Form->GetScrollBox()->GetViewportPosition().Y;
  Press(Fmx::vkDown);
  EXPECT_GT(Form->GetScrollBox()->GetViewportPosition().Y, Top);
}

TEST_F(ViewerPages, ScrollBarAndDraggingMoveTheViewport) {
  Open(TestSupport::MakeNumberedDocument(10));
  Form->GetNavigator().SetZoom(1.0f);
  FpdfView::TViewerScrollBar& Bar = *Form->GetScrollBar();
  Fmx::TScrollBox& Box = *Form->GetScrollBox();
  const Fmx::TRectF Thumb = Bar.GetThumbRect();
  ASSERT_FALSE(Thumb.IsEmpty());
  EXPECT_EQ(Thumb.Top, 0);

  // A click on the track below the thumb pages down.
  const Fmx::TPointF Track = Bar.LocalToAbsolute({6, Bar.GetHeight() - 5});
  Click(Track);
  EXPECT_NEAR(Box.GetViewportPosition().Y, Box.GetHeight() - 40, 1);

  // Dragging the thumb to the bottom shows the end.
  const Fmx::TRectF Now = Bar.GetThumbRect();
  const Fmx::TPointF Grip = Bar.LocalToAbsolute({6, (Now.Top + Now.Bottom) / 2});
  Form->MouseDown(Fmx::mbLeft, {}, Grip.X, Grip.Y);
  Form->MouseMove({Fmx::ssLeft}, Grip.X, Grip.Y + 5000);
  Form->MouseUp(Fmx::mbLeft, {}, Grip.X, Grip.Y + 5000);
  EXPECT_EQ(Form->GetNavigator().GetCurrentPage(), 10);
  EXPECT_NEAR(Box.GetViewportPosition().Y, Box.GetContentSize().Y - Box.GetHeight(), 1);
  EXPECT_EQ(Form->GetNavigator().GetLoadedPages().back(), 10);

  // The middle button drags the pages; the left one does on the grey.
  for (Fmx::TMouseButton Button : {Fmx::mbMiddle, Fmx::mbLeft}) {
    const float Before = Box.GetViewportPosition().Y;
    const Fmx::TPointF Start =
        Button == Fmx::mbMiddle ? At(10, 100, 400) : Box.LocalToAbsolute({4, 200});
    ASSERT_EQ(dynamic_cast<FpdfView::TPageView*>(Form->ObjectAtPoint(Start)) != nullptr,
              Button == Fmx::mbMiddle);
    Form->MouseDown(Button, {}, Start.X, Start.Y);
    Form->MouseMove({}, Start.X, Start.Y + 150);
    Form->MouseUp(Button, {}, Start.X, Start.Y + 150);
    EXPECT_NEAR(Box.GetViewportPosition().Y, Before - 150, 1) << int(Button);
  }
}

TEST_F(ViewerPages, PageLabelsAreShownAndAcceptedInThePageBox) {
  Open(TestSupport::MakeRomanLabelledDocument());
  EXPECT_EQ(Form->GetToolbar().GetPageBox()->GetText(), u"i");
  Press(u'G', {Fmx::ssCtrl});
  Form->GetToolbar().GetPageBox()->SelectAll();
  Type(u"iii");
  Press(Fmx::vkReturn);
  EXPECT_EQ(Form->GetNavigator().GetCurrentPage(), 3);
  EXPECT_EQ(Form->GetToolbar().GetPageBox()->GetText(), u"iii");
  // Plain numbers still work.
  Press(u'G', {Fmx::ssCtrl});
  Form->GetToolbar().GetPageBox()->SelectAll();
  Type(u"2");
  Press(Fmx::vkReturn);
  EXPECT_EQ(Form->GetNavigator().GetCurrentPage(), 2);
  EXPECT_EQ(Form->GetToolbar().GetPageBox()->GetText(), u"ii");
}
