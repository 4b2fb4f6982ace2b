// The frame around the pages in the viewer: the outline going to exact
// destinations and following the reader, the side panel's thumbnails, the
// horizontal scroll bar, status notes ending with the next action, the
// keys overlay, full screen, the presentation and the toolbar's menu.
#include "ViewerFixture.hpp"

#include "support/NavigationPages.hpp"

#include <algorithm>

using namespace FpdfView;
using TestSupport::TViewerFixture;

namespace {

// These keys are built as offsets from vkF1: F5 is F1 plus 4, F9 is plus 8 and F11 is plus 10.
constexpr uint16_t vkF5 = Fmx::vkF1 + 4;
constexpr uint16_t vkF9 = Fmx::vkF1 + 8;
constexpr uint16_t vkF11 = Fmx::vkF1 + 10;

} // namespace

// ViewerFrame replaces the form's window full-screen call with a recorder. Each on or off request
// is appended to WindowFullScreen, so tests can check the exact sequence without a real window.
class ViewerFrame : public TViewerFixture {
protected:
  ViewerFrame() {
    Form->SetWindowFullScreen([this](bool Value) { WindowFullScreen.push_back(Value); });
  }

  int Row(const std::u16string& Title) { return Form->GetOutline().GetTree().FindRow(Title); }
  void ClickRow(const std::u16string& Title) {
    // An empty rectangle means the row has no place in the outline at the moment, so the assertion
    // fails with the row's title. Otherwise the click lands 120 units in from the row's left edge,
    // at its vertical middle.
    const Fmx::TRectF Rect = Form->GetOutline().GetRowRect(Row(Title));
    ASSERT_FALSE(Rect.IsEmpty()) << Fmx::ToUtf8(Title);
    Click({Rect.Left + 120, (Rect.Top + Rect.Bottom) / 2});
  }
  int CurrentRow() { return Form->GetOutline().GetCurrentRow(); }
  float ViewportTop() { return Pages().GetViewportPosition().Y; }
  void Wheel(int Delta) {
    // Handled is required by MouseWheel but its value is ignored here.
    bool Handled = false;
    Form->MouseWheel({}, Delta, Handled);
  }
  const Fmx::UnicodeString& Note() { return Form->GetStatusLine().GetNote(); }
  // Ctrl+G, then "zz" and Enter, asks for a page that does not exist. This leaves a known "No
  // page" note for the next step to clear.
  void NoteSomething() {
    Press(u'G', {Fmx::ssCtrl});
    Type(u"zz");
    Press(Fmx::vkReturn);
    ASSERT_EQ(Note(), u"No page \u201czz\u201d");
  }

  std::vector<bool> WindowFullScreen;
};

TEST_F(ViewerFrame, TheOutlineGoesToTheDestinationsPointAndFollowsTheReader) {
  Open(TestSupport::MakeSectionedDocument());
  ShowPointsAsUnits();
  Form->SetOutlineVisible(true);
  EXPECT_EQ(CurrentRow(), Row(u"Part A"));
  EXPECT_EQ(Form->GetOutline().GetShownLabel(Row(u"Part B")), u"1");

  // B.1 is at 300 points up page 3: that point comes to the viewport's top.
  ClickRow(u"B.1");
  EXPECT_EQ(Pages().GetPageNumber(), 3);
  // The page is 792 units high at one unit per point. B.1's destination, 300 points up page 3,
  // therefore lies 792 − 300 = 492 units below the page's top, and that point must become the
  // viewport's top.
  EXPECT_EQ(ViewportTop(), Pages().GetPageRect(3).Top + (792 - 300));
  EXPECT_EQ(CurrentRow(), Row(u"B.1"));
  // A jump that Back returns from.
  Press(Fmx::vkLeft, {Fmx::ssAlt});
  EXPECT_EQ(Pages().GetPageNumber(), 1);
  EXPECT_EQ(CurrentRow(), Row(u"Part A"));

  // Within a page: A.1 (400 points up page 1) once the reader is near it.
  Form->GetOutline().Toggle(Row(u"Part A"));
  Pages().GoToPage(1);
  EXPECT_EQ(CurrentRow(), Row(u"Part A"));
  // On page 1, A.1 sits 792 − 400 = 392 units below the page top. Scrolling 300 brings it near the
  // viewport top, and the row switches to A.1.
  ScrollBy(0, 300);
  EXPECT_EQ(CurrentRow(), Row(u"A.1"));
  Pages().GoToPage(2);
  EXPECT_EQ(CurrentRow(), Row(u"A.2"));
  // Closed, the parent stands for its children.
  Form->GetOutline().Toggle(Row(u"Part A"));
  EXPECT_EQ(CurrentRow(), Row(u"Part A"));
}

TEST_F(ViewerFrame, TheSidePanelShowsTheOutlineOrThumbnailsThatFollowThePage) {
  Open(TestSupport::MakeNumberedDocument(12));
  EXPECT_FALSE(Form->GetSidePanelVisible());
  const float Wide = Pages().GetWidth();
  // F9 opens the side panel on its outline page, and the pages narrow by exactly
  // TSidePanel::Width.
  Press(vkF9);
  ASSERT_TRUE(Form->GetSidePanelVisible());
  EXPECT_TRUE(Form->GetOutlineVisible());
  EXPECT_EQ(Pages().GetWidth(), Wide - TSidePanel::Width);

  TSidePanel& Side = Form->GetSidePanel();
  // Choosing the Thumbnails page hides the outline. The thumbnails then track the current page,
  // starting at 1.
  Click(Side.GetPageButton(TSidePage::Thumbnails)->LocalToAbsolute({10, 10}));
  EXPECT_EQ(Side.GetPage(), TSidePage::Thumbnails);
  EXPECT_FALSE(Form->GetOutlineVisible());
  TThumbnailPanel& Thumbnails = Side.GetThumbnails();
  EXPECT_TRUE(Thumbnails.GetVisible());
  EXPECT_EQ(Thumbnails.GetCurrentPage(), 1);
  Pages().GoToPage(9);
  EXPECT_EQ(Thumbnails.GetCurrentPage(), 9);
  // After GoToPage(9), the cell for page 9 must lie entirely within the panel's bounds.
  const Fmx::TRectF Cell = Thumbnails.GetCellRect(9);
  EXPECT_GE(Cell.Top, Side.GetPanel()->GetAbsoluteRect().Top);
  EXPECT_LE(Cell.Bottom, Side.GetPanel()->GetAbsoluteRect().Bottom);
  // After a paint, the kept thumbnails include page 9 and leave out page 1.
  PaintedPages();
  const std::vector<int> Kept = Thumbnails.GetKeptPages();
  EXPECT_TRUE(std::find(Kept.begin(), Kept.end(), 9) != Kept.end());
  EXPECT_TRUE(std::find(Kept.begin(), Kept.end(), 1) == Kept.end());

  const Fmx::TRectF Previous = Thumbnails.GetCellRect(8);
  // A click 30 units below the top of page 8's cell, at its horizontal centre, goes to page 8.
  // That jump is recorded, so Alt+Left returns to page 9.
  Click({(Previous.Left + Previous.Right) / 2, Previous.Top + 30});
  EXPECT_EQ(Pages().GetPageNumber(), 8);
  // Back returns from a thumbnail's jump.
  Press(Fmx::vkLeft, {Fmx::ssAlt});
  EXPECT_EQ(Pages().GetPageNumber(), 9);

  // F9 again hides the panel and the pages get back their full width. Closing the document empties
  // the thumbnails.
  Press(vkF9);
  EXPECT_FALSE(Form->GetSidePanelVisible());
  EXPECT_EQ(Pages().GetWidth(), Wide);
  Form->CloseDocument();
  EXPECT_EQ(Thumbnails.GetPageCount(), 0);
}

TEST_F(ViewerFrame, TheHorizontalScrollBarShowsWhileThePagesAreWiderThanTheWindow) {
  Open(TestSupport::MakeNumberedDocument(3));
  TViewerScrollBar& Bar = *Form->GetHorizontalScrollBar();
  EXPECT_FALSE(Bar.GetVisible());
  const float Tall = Pages().GetHeight();
  // At 600 % the pages are wider than the window. The bar appears, takes its height from the
  // pages, and sits flush under their bottom-left corner.
  Pages().SetZoom(600);
  ASSERT_TRUE(Bar.GetVisible());
  EXPECT_EQ(Pages().GetHeight(), Tall - Bar.GetHeight());
  EXPECT_EQ(Bar.GetAbsoluteRect().Left, Pages().GetAbsoluteRect().Left);
  EXPECT_EQ(Bar.GetAbsoluteRect().Top, Pages().GetAbsoluteRect().Bottom);

  // The track pages sideways; the thumb drags.
  const Fmx::TRectF Thumb = Bar.GetThumbRect();
  ASSERT_FALSE(Thumb.IsEmpty());
  const float Left = Pages().GetViewportPosition().X;
  // A click on the track 20 units right of the thumb pages right by the viewport width less 40.
  Click(Bar.LocalToAbsolute({Thumb.Right + 20, 6}));
  EXPECT_EQ(Pages().GetViewportPosition().X, Left + Pages().GetWidth() - 40);
  const Fmx::TPointF Grip = Bar.LocalToAbsolute({Bar.GetThumbRect().Left + 5, 6});
  // Dragging the thumb far past the bar's end clamps the position at content width minus viewport
  // width, the rightmost allowed.
  Form->MouseDown(Fmx::mbLeft, {}, Grip.X, Grip.Y);
  Form->MouseMove({Fmx::ssLeft}, Bar.GetWidth() + 500, Grip.Y);
  Form->MouseUp(Fmx::mbLeft, {}, Bar.GetWidth() + 500, Grip.Y);
  EXPECT_EQ(Pages().GetViewportPosition().X, Pages().GetContentSize().X - Pages().GetWidth());

  // After Ctrl+0 the bar hides and the pages regain their height.
  Press(u'0', {Fmx::ssCtrl});
  EXPECT_FALSE(Bar.GetVisible());
  EXPECT_EQ(Pages().GetHeight(), Tall);
  // A narrower window at a custom zoom needs it too.
  Pages().SetZoom(75);
  EXPECT_FALSE(Bar.GetVisible());
  Form->SetClientWidth(400);
  EXPECT_TRUE(Bar.GetVisible());
}

TEST_F(ViewerFrame, AStatusNoteGoesWithTheNextKeyClickOrScrollButNotDuringASearch) {
  Open(TestSupport::MakeNumberedDocument(40));
  NoteSomething();
  // Modifiers alone start nothing.
  Press(Fmx::vkControl, {Fmx::ssCtrl});
  EXPECT_FALSE(Note().empty());
  Press(Fmx::vkDown);
  EXPECT_TRUE(Note().empty());

  NoteSomething();
  // A click on a page, or a wheel turn, clears the note just as a key does.
  Click(At(1, 300, 300));
  EXPECT_TRUE(Note().empty());
  NoteSomething();
  Wheel(-120);
  EXPECT_TRUE(Note().empty());

  // A running search's progress stays; its result goes with the next key.
  Form->GetSearch().SetSliceTime(0);
  Form->Search(u"Page");
  ASSERT_TRUE(Form->GetSearch().IsRunning());
  const Fmx::UnicodeString Progress = Note();
  ASSERT_FALSE(Progress.empty());
  Press(Fmx::vkDown);
  Wheel(-120);
  EXPECT_EQ(Note(), Progress);
  // Once Reset ends the search, the next key clears its note as usual.
  Form->GetSearch().Reset(nullptr, {});
  Press(Fmx::vkDown);
  EXPECT_TRUE(Note().empty());
}

TEST_F(ViewerFrame, F1ShowsEveryGroupOfKeysUntilF1EscapeOrAClick) {
  Open(TestSupport::MakeNumberedDocument(3));
  std::vector<std::u16string> Groups;
  std::u16string Keys;
  // A group is pushed only when it differs from the previous line's group. If a group reappeared
  // after another, it would be pushed twice, so the expected list also checks that each group's
  // lines are contiguous and in this order.
  for (const TKeyHelpLine& Line : KeyHelpLines()) {
    if (Groups.empty() || Groups.back() != Line.Group)
      Groups.push_back(Line.Group);
    Keys += std::u16string(Line.Keys) + u"; ";
  }
  EXPECT_EQ(Groups, (std::vector<std::u16string>{u"Navigation", u"Zoom", u"Search", u"Selection",
                                                 u"Files", u"Forms", u"View modes"}));
  for (const char16_t* Key : {u"Ctrl+O", u"Alt+Left", u"Mouse back", u"Tab, Shift+Tab", u"Ctrl+Z",
                              u"Alt+C", u"Alt+W", u"Double click", u"Ctrl+I", u"F11", u"F5"})
    EXPECT_NE(Keys.find(Key), std::u16string::npos) << Fmx::ToUtf8(Key);

  // F1 shows the overlay, which covers point (500, 400), so it receives clicks there.
  Press(Fmx::vkF1);
  ASSERT_TRUE(Form->GetKeyHelpVisible());
  EXPECT_EQ(Form->ObjectAtPoint({500, 400}), Form->GetKeyHelp());
  // Keys do nothing behind it.
  const float Top = ViewportTop();
  // Page Down must not scroll the pages while the overlay is up.
  Press(Fmx::vkNext);
  EXPECT_EQ(ViewportTop(), Top);
  std::unique_ptr<Fmx::TBitmap> Shown;
  PaintedPages(&Shown);
  // Escape closes the overlay, a second F1 closes it, and a click closes it without reaching the
  // page, so the viewport stays where it was.
  Press(Fmx::vkEscape);
  EXPECT_FALSE(Form->GetKeyHelpVisible());
  Press(Fmx::vkF1);
  Press(Fmx::vkF1);
  EXPECT_FALSE(Form->GetKeyHelpVisible());
  Press(Fmx::vkF1);
  Click({500, 400});
  EXPECT_FALSE(Form->GetKeyHelpVisible());
  EXPECT_EQ(ViewportTop(), Top);
}

TEST_F(ViewerFrame, F11HidesTheBarsAndTheSidePanelAndBringsThemBack) {
  Open(TestSupport::MakeNumberedDocument(3));
  Form->SetOutlineVisible(true);
  const Fmx::TRectF Normal = Pages().GetAbsoluteRect();
  // F11 hides the toolbar, status line and side panel, and moves the pages to the form's origin.
  Press(vkF11);
  EXPECT_TRUE(Form->GetFullScreen());
  EXPECT_FALSE(Form->GetToolbar().GetVisible());
  EXPECT_FALSE(Form->GetStatusLine().GetVisible());
  EXPECT_FALSE(Form->GetSidePanelVisible());
  EXPECT_EQ(Pages().GetAbsoluteRect().Top, 0);
  EXPECT_EQ(Pages().GetAbsoluteRect().Left, 0);
  // F9 still shows the side panel meanwhile.
  Press(vkF9);
  EXPECT_TRUE(Form->GetSidePanelVisible());
  Press(vkF9);
  Press(vkF11);
  EXPECT_FALSE(Form->GetFullScreen());
  EXPECT_TRUE(Form->GetToolbar().GetVisible());
  EXPECT_TRUE(Form->GetSidePanelVisible());
  EXPECT_EQ(Pages().GetAbsoluteRect(), Normal);
  // Escape leaves it too.
  Press(vkF11);
  Press(Fmx::vkEscape);
  EXPECT_FALSE(Form->GetFullScreen());
  // The recorder shows two entries into full screen and two exits, by F11 and by Escape.
  EXPECT_EQ(WindowFullScreen, (std::vector<bool>{true, false, true, false}));
}

TEST_F(ViewerFrame, ThePresentationShowsOnePageFittedAndStepsThroughThem) {
  Open(TestSupport::MakeNumberedDocument(5));
  Pages().GoToPage(2);
  // F5 on page 2 starts the presentation on page 2 and asks once for full screen.
  Press(vkF5);
  TPresentation& Show = Form->GetPresentation();
  ASSERT_TRUE(Form->GetPresenting());
  EXPECT_EQ(WindowFullScreen, std::vector<bool>{true});
  EXPECT_FALSE(Form->GetToolbar().GetVisible());
  EXPECT_EQ(Show.GetPageNumber(), 2);
  EXPECT_EQ(Show.GetView()->GetPageNumber(), 2);
  // The whole page, as high as the window, centred on black.
  const Fmx::TRectF Page = Show.GetView()->GetAbsoluteRect();
  EXPECT_EQ(Page.Top, 0);
  EXPECT_EQ(Page.Bottom, 700);
  EXPECT_NEAR(Page.Width() / Page.Height(), 612.0 / 792.0, 0.01);
  EXPECT_NEAR(Page.Left, 1000 - Page.Right, 1);
  std::unique_ptr<Fmx::TBitmap> Shown;
  // The presentation view is not drawn through the pages' OnPaintPage handler, so nothing is
  // recorded. The pixels show black background at the left edge and the white page inside.
  EXPECT_TRUE(PaintedPages(&Shown).empty());
  EXPECT_EQ(TestSupport::PixelOf(*Shown, 5, 350), 0xFF000000u);
  EXPECT_EQ(TestSupport::PixelOf(*Shown, 500, 650), 0xFFFFFFFFu);

  struct TStep {
    uint16_t Key;
    Fmx::TShiftState Shift;
    int Page;
  };
  // Next, Space and Right go forward, while Back, Left, Prior and Shift+Space go back. A step past
  // either end stays put, and End and Home jump to 5 and 1.
  for (const TStep& Step :
       {TStep{Fmx::vkNext, {}, 3}, TStep{Fmx::vkSpace, {}, 4}, TStep{Fmx::vkRight, {}, 5},
        TStep{Fmx::vkRight, {}, 5}, TStep{Fmx::vkBack, {}, 4}, TStep{Fmx::vkLeft, {}, 3},
        TStep{Fmx::vkPrior, {}, 2}, TStep{Fmx::vkSpace, {Fmx::ssShift}, 1},
        TStep{Fmx::vkPrior, {}, 1}, TStep{Fmx::vkEnd, {}, 5}, TStep{Fmx::vkHome, {}, 1}}) {
    Press(Step.Key, Step.Shift);
    EXPECT_EQ(Show.GetPageNumber(), Step.Page) << Step.Key;
  }
  // From page 1, a left click anywhere, centre or corner, advances to 2 and then 3. A right click
  // goes back to 2.
  Click({500, 350});
  Click({20, 20});
  EXPECT_EQ(Show.GetPageNumber(), 3);
  Click({500, 350}, Fmx::mbRight);
  EXPECT_EQ(Show.GetPageNumber(), 2);

  // Escape leaves on the page reached, out of full screen.
  Press(Fmx::vkEscape);
  EXPECT_FALSE(Form->GetPresenting());
  EXPECT_EQ(Pages().GetPageNumber(), 2);
  EXPECT_TRUE(Form->GetToolbar().GetVisible());
  EXPECT_EQ(WindowFullScreen, (std::vector<bool>{true, false}));

  // From full screen it stays full screen; closing the document ends it.
  Press(vkF11);
  Press(vkF5);
  ASSERT_TRUE(Form->GetPresenting());
  Form->CloseDocument();
  EXPECT_FALSE(Form->GetPresenting());
  EXPECT_TRUE(Form->GetFullScreen());
  EXPECT_EQ(WindowFullScreen, (std::vector<bool>{true, false, true}));
  // Without a document there is nothing to present.
  Press(vkF5);
  EXPECT_FALSE(Form->GetPresenting());
}

TEST_F(ViewerFrame, TheToolbarsMenuClosesOnAClickElsewhere) {
  Open(TestSupport::MakeNumberedDocument(3));
  // At a client width of 560 the toolbar shows its menu button. The menu's item 2 rotates the
  // pages to 90°, and a click on a page closes the reopened menu.
  Form->SetClientWidth(560);
  TToolbar& Bar = Form->GetToolbar();
  ASSERT_TRUE(Bar.GetMenuButton()->GetVisible());
  Click(Bar.GetMenuButton()->LocalToAbsolute({5, 5}));
  ASSERT_TRUE(Bar.GetMenu().IsOpen());
  Click(Bar.GetMenu().GetItem(2)->LocalToAbsolute({5, 5}));
  EXPECT_EQ(Pages().GetRotation(), Velmont::FireMonkey::PDFium::ro90);
  Click(Bar.GetMenuButton()->LocalToAbsolute({5, 5}));
  ASSERT_TRUE(Bar.GetMenu().IsOpen());
  Click(At(1, 100, 100));
  EXPECT_FALSE(Bar.GetMenu().IsOpen());
}
