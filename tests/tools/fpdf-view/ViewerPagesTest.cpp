// The page views: which ones render and keep their page, going to a page,
// scrolling by keys, the scroll bar and dragging.
#include "PageLoads.hpp"
#include "ViewerDocuments.hpp"
#include "ViewerFixture.hpp"

#include "support/TextPages.hpp"

#include <algorithm>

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
  // A page far away has no view at all.
  EXPECT_EQ(Form->GetNavigator().GetPageView(0), nullptr);

  // Straddling two pages, both render, and only the part of each in view.
  Form->GetNavigator().ScrollBy(0, 600);
  Form->GetNavigator().ResetPaintCounts();
  auto Bitmap = Fmx::PaintForm(*Form);
  EXPECT_EQ(Form->GetNavigator().GetPaintedPages(), (std::vector<int>{20, 21}));
  EXPECT_EQ(Form->GetNavigator().GetCurrentPage(), 20);

  // A view whose page is not loaded (a damaged page, or one waiting for a
  // page) keeps the mouse from the engine.
  FpdfView::TPageView Unloaded(nullptr);
  Unloaded.SetPdf(Form->GetSession().GetPdf());
  ASSERT_FALSE(Unloaded.GetActive());
  EXPECT_NO_THROW(Unloaded.MouseMove({}, 10, 10));
  EXPECT_NO_THROW(Unloaded.MouseDown(Fmx::mbLeft, {}, 10, 10));
  EXPECT_NO_THROW(Unloaded.MouseUp(Fmx::mbLeft, {}, 10, 10));
}

// A page the engine cannot load is named in the message bar, which moves
// the pages down while they are being shown; it stays a white sheet that
// keeps the mouse from the engine, and the pages around it show.
TEST_F(ViewerPages, ADamagedPageIsNamedAndTheOthersShow) {
  TestSupport::PdfWriter Writer;
  const int Catalog = Writer.Reserve();
  const int Tree = Writer.Reserve();
  const std::string Page =
      "<< /Type /Page /Parent " + std::to_string(Tree) + " 0 R /MediaBox [0 0 612 792] >>";
  std::string Kids;
  for (const std::string& Body : {Page, Page, Page, std::string("(not a page)"), Page})
    Kids += std::to_string(Writer.AddObject(Body)) + " 0 R ";
  Writer.SetObject(Tree, "<< /Type /Pages /Kids [" + Kids + "] /Count 5 >>");
  Writer.SetObject(Catalog, "<< /Type /Catalog /Pages " + std::to_string(Tree) + " 0 R >>");
  Open(Writer.Build(Catalog));
  FpdfView::TPageNavigator& Navigator = Form->GetNavigator();
  ASSERT_EQ(Navigator.GetPageCount(), 5);
  ASSERT_FALSE(Form->GetMessageBar().GetVisible()) << Fmx::ToUtf8(Form->GetMessageBar().GetText());

  Navigator.GoToPage(4);
  EXPECT_NE(Form->GetMessageBar().GetText().find(u"Page 4: "), std::u16string::npos)
      << Fmx::ToUtf8(Form->GetMessageBar().GetText());
  TPageView* Damaged = Navigator.GetPageView(3);
  ASSERT_NE(Damaged, nullptr);
  EXPECT_FALSE(Damaged->GetActive());
  EXPECT_FALSE(Damaged->GetHitTest());
  EXPECT_EQ(Damaged->GetBoundsRect(), Navigator.GetLayout().Pages[3]);
  const std::vector<int> Loaded = Navigator.GetLoadedPages();
  EXPECT_EQ(std::count(Loaded.begin(), Loaded.end(), 3), 1);
  EXPECT_EQ(std::count(Loaded.begin(), Loaded.end(), 4), 0);
  EXPECT_NO_THROW(Fmx::PaintForm(*Form));
}

// Thousands of pages cost what a few do: the engine loads only the pages
// near the viewport, and the box holds only their views.
TEST_F(ViewerPages, ALongDocumentLoadsAndHoldsOnlyThePagesNearTheViewport) {
  constexpr int Count = 3000;
  std::vector<std::vector<std::string>> Pages;
  for (int Page = 1; Page <= Count; ++Page)
    Pages.push_back({"page " + std::to_string(Page)});
  const std::string Document = TestSupport::MakeTextDocument(Pages);
  FpdfView::TPageNavigator& Navigator = Form->GetNavigator();
  Fmx::TControl& Content = *Form->GetScrollBox()->GetContent();
  // The views the box holds, shown or waiting for a page.
  constexpr int MaxControls = 20;

  int Loads = TestSupport::PageLoadCount();
  Open(Document);
  Fmx::PaintForm(*Form);
  ASSERT_EQ(Navigator.GetPageCount(), Count);
  EXPECT_EQ(Navigator.GetLayout().Pages.size(), static_cast<size_t>(Count));
  // Each load is a page loaded now, and those are within a screen.
  const std::vector<int> Loaded = Navigator.GetLoadedPages();
  ASSERT_FALSE(Loaded.empty());
  EXPECT_EQ(Loaded.front(), 1);
  EXPECT_LE(Loaded.back(), 3);
  EXPECT_EQ(TestSupport::PageLoadCount() - Loads, static_cast<int>(Loaded.size()));
  EXPECT_LE(Content.GetChildrenCount(), MaxControls);

  // Going far: only the pages there load, and their views show them.
  Loads = TestSupport::PageLoadCount();
  Navigator.GoToPage(2000);
  Navigator.ResetPaintCounts();
  Fmx::PaintForm(*Form);
  EXPECT_EQ(Navigator.GetPaintedPages(), (std::vector<int>{2000}));
  EXPECT_LE(TestSupport::PageLoadCount() - Loads, 4);
  FpdfView::TPageView* There = Navigator.GetPageView(1999);
  ASSERT_NE(There, nullptr);
  EXPECT_EQ(There->GetPageNumber(), 2000);
  EXPECT_EQ(There->Text(0, 9), u"page 2000");
  EXPECT_EQ(There->GetBoundsRect(), Navigator.GetLayout().Pages[1999]);

  // Scrolling through many pages keeps as few controls.
  for (int Step = 0; Step < 40; ++Step)
    Navigator.ScrollBy(0, 400);
  EXPECT_GT(Navigator.GetCurrentPage(), 2005);
  EXPECT_LE(Content.GetChildrenCount(), MaxControls);
  for (int Page : Navigator.GetLoadedPages())
    EXPECT_NEAR(Page, Navigator.GetCurrentPage(), 3);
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
