// The page views: which ones render and keep their page, going to a page,
// scrolling by keys, the scroll bar and dragging.
#include "ViewerDocuments.hpp"
#include "ViewerFixture.hpp"
#include "documentview/PageLoads.hpp"

#include "support/TextPages.hpp"

#include <algorithm>

using namespace FpdfView;
using TestSupport::TViewerFixture;

class ViewerPages : public TViewerFixture {};

TEST_F(ViewerPages, OnlyVisiblePagesRenderAndOnlyNearOnesStayLoaded) {
  Open(TestSupport::MakeNumberedDocument(30));
  ShowPointsAsUnits();
  // 700 - toolbar - status leaves less than one 792-unit page and a bit.
  EXPECT_EQ(PaintedPages(), (std::vector<int>{1}));
  const std::vector<int> Loaded = LoadedPages();
  ASSERT_FALSE(Loaded.empty());
  EXPECT_EQ(Loaded.front(), 1);
  EXPECT_LE(Loaded.back(), 3);

  Pages().GoToPage(20);
  EXPECT_EQ(Pages().GetPageNumber(), 20);
  EXPECT_EQ(PaintedPages(), (std::vector<int>{20}));
  for (int Page : LoadedPages())
    EXPECT_TRUE(Page >= 18 && Page <= 22) << Page;
  // A page far away has no view at all.
  EXPECT_EQ(Pages().GetPageView(1), nullptr);

  // Straddling two pages, both render, and only the part of each in view;
  // the one that fills more of the viewport is the current one.
  ScrollBy(0, 600);
  EXPECT_EQ(PaintedPages(), (std::vector<int>{20, 21}));
  EXPECT_EQ(Pages().GetPageNumber(), 21);
}

// A page the engine cannot load is named in the message bar, which moves
// the pages down while they are being shown; it stays a white sheet that
// keeps the mouse from the engine, and the pages around it show.
TEST_F(ViewerPages, ADamagedPageIsNamedAndTheOthersShow) {
  Open(TestSupport::MakeDocumentWithDamagedPage(5, 4));
  ASSERT_EQ(Pages().GetPageCount(), 5);
  ASSERT_FALSE(Form->GetMessageBar().GetVisible()) << Fmx::ToUtf8(Form->GetMessageBar().GetText());

  Pages().GoToPage(4);
  EXPECT_NE(Form->GetMessageBar().GetText().find(u"Page 4: "), std::u16string::npos)
      << Fmx::ToUtf8(Form->GetMessageBar().GetText());
  Velmont::FireMonkey::PDFium::TFPdfView* Damaged = Pages().GetPageView(4);
  ASSERT_NE(Damaged, nullptr);
  EXPECT_FALSE(Damaged->GetActive());
  EXPECT_FALSE(Damaged->GetHitTest());
  EXPECT_EQ(Damaged->GetBoundsRect(), Pages().GetPageRect(4));
  // Its mouse stays away from the engine.
  EXPECT_NO_THROW(Damaged->MouseMove({}, 10, 10));
  EXPECT_NO_THROW(Damaged->MouseDown(Fmx::mbLeft, {}, 10, 10));
  EXPECT_NO_THROW(Damaged->MouseUp(Fmx::mbLeft, {}, 10, 10));
  const std::vector<int> Loaded = LoadedPages();
  EXPECT_EQ(std::count(Loaded.begin(), Loaded.end(), 3), 1);
  EXPECT_EQ(std::count(Loaded.begin(), Loaded.end(), 4), 0);
  EXPECT_NO_THROW(Fmx::PaintForm(*Form));
}

// Thousands of pages cost what a few do: the engine loads only the pages
// near the viewport, and the box holds only their views.
TEST_F(ViewerPages, ALongDocumentLoadsAndHoldsOnlyThePagesNearTheViewport) {
  constexpr int Count = 3000;
  std::vector<std::vector<std::string>> Texts;
  for (int Page = 1; Page <= Count; ++Page)
    Texts.push_back({"page " + std::to_string(Page)});
  const std::string Document = TestSupport::MakeTextDocument(Texts);
  Fmx::TControl& Content = *Form->GetScrollBox()->GetContent();
  // The views the box holds, shown or waiting for a page.
  constexpr int MaxControls = 20;

  int Loads = TestSupport::PageLoadCount();
  Open(Document);
  Fmx::PaintForm(*Form);
  ASSERT_EQ(Pages().GetPageCount(), Count);
  EXPECT_FALSE(Pages().GetPageRect(Count).IsEmpty());
  // Each load is a page loaded now, and those are within a screen.
  const std::vector<int> Loaded = LoadedPages();
  ASSERT_FALSE(Loaded.empty());
  EXPECT_EQ(Loaded.front(), 1);
  EXPECT_LE(Loaded.back(), 3);
  EXPECT_EQ(TestSupport::PageLoadCount() - Loads, static_cast<int>(Loaded.size()));
  EXPECT_LE(Content.GetChildrenCount(), MaxControls);

  // Going far: only the pages there load, and their views show them.
  Loads = TestSupport::PageLoadCount();
  Pages().GoToPage(2000);
  EXPECT_EQ(PaintedPages(), (std::vector<int>{2000}));
  EXPECT_LE(TestSupport::PageLoadCount() - Loads, 4);
  Velmont::FireMonkey::PDFium::TFPdfView* There = Pages().GetPageView(2000);
  ASSERT_NE(There, nullptr);
  EXPECT_EQ(There->GetPageNumber(), 2000);
  EXPECT_EQ(There->Text(0, 9), u"page 2000");
  EXPECT_EQ(There->GetBoundsRect(), Pages().GetPageRect(2000));

  // Scrolling through many pages keeps as few controls.
  for (int Step = 0; Step < 40; ++Step)
    ScrollBy(0, 400);
  EXPECT_GT(Pages().GetPageNumber(), 2005);
  EXPECT_LE(Content.GetChildrenCount(), MaxControls);
  for (int Page : LoadedPages())
    EXPECT_NEAR(Page, Pages().GetPageNumber(), 3);
}

TEST_F(ViewerPages, PageBoxAndKeysMoveThroughTheDocument) {
  Open(TestSupport::MakeNumberedDocument(12));
  Form->GetPages().SetZoom(75);
  EXPECT_EQ(Form->GetToolbar().GetPageBox()->GetText(), u"1");
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"Page 1 of 12"), std::u16string::npos);

  // g, then a number and Enter.
  Press(0, {}, u'g');
  ASSERT_EQ(Form->GetFocused(), Form->GetToolbar().GetPageBox());
  Form->GetToolbar().GetPageBox()->SelectAll();
  Type(u"7");
  Press(Fmx::vkReturn);
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 7);
  EXPECT_EQ(Form->GetToolbar().GetPageBox()->GetText(), u"7");
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"Page 7 of 12"), std::u16string::npos);
  EXPECT_EQ(Form->GetFocused(), nullptr);

  // A page that does not exist changes nothing.
  Press(u'G', {Fmx::ssCtrl});
  ASSERT_EQ(Form->GetFocused(), Form->GetToolbar().GetPageBox());
  Form->GetToolbar().GetPageBox()->SelectAll();
  Type(u"99");
  Press(Fmx::vkReturn);
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 7);
  Press(Fmx::vkEscape);
  EXPECT_EQ(Form->GetFocused(), nullptr);

  struct TCase {
    uint16_t Key;
    int Page;
  };
  // A screen down, page 2 fills more of the viewport than page 1.
  for (const TCase& Case :
       {TCase{Fmx::vkEnd, 12}, TCase{Fmx::vkHome, 1}, TCase{Fmx::vkNext, 2}, TCase{Fmx::vkNext, 2},
        TCase{Fmx::vkPrior, 2}, TCase{Fmx::vkPrior, 1}}) {
    Press(Case.Key);
    EXPECT_EQ(Form->GetPages().GetPageNumber(), Case.Page) << Case.Key;
  }
  const float Top = Form->GetScrollBox()->GetViewportPosition().Y;
  Press(Fmx::vkDown);
  EXPECT_GT(Form->GetScrollBox()->GetViewportPosition().Y, Top);
}

TEST_F(ViewerPages, ScrollBarAndDraggingMoveTheViewport) {
  Open(TestSupport::MakeNumberedDocument(10));
  Form->GetPages().SetZoom(75);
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
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 10);
  EXPECT_NEAR(Box.GetViewportPosition().Y, Box.GetContentSize().Y - Box.GetHeight(), 1);
  EXPECT_EQ(LoadedPages().back(), 10);

  // The middle button drags the pages; the left one does on the grey.
  for (Fmx::TMouseButton Button : {Fmx::mbMiddle, Fmx::mbLeft}) {
    const float Before = Box.GetViewportPosition().Y;
    const Fmx::TPointF Start =
        Button == Fmx::mbMiddle ? At(10, 100, 400) : Box.LocalToAbsolute({4, 200});
    ASSERT_EQ(dynamic_cast<Velmont::FireMonkey::PDFium::TFPdfView*>(Form->ObjectAtPoint(Start)) !=
                  nullptr,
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
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 3);
  EXPECT_EQ(Form->GetToolbar().GetPageBox()->GetText(), u"iii");
  // Plain numbers still work.
  Press(u'G', {Fmx::ssCtrl});
  Form->GetToolbar().GetPageBox()->SelectAll();
  Type(u"2");
  Press(Fmx::vkReturn);
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 2);
  EXPECT_EQ(Form->GetToolbar().GetPageBox()->GetText(), u"ii");
}
