// Links and the outline: going to pages, copying web addresses.
#include "ViewerFixture.hpp"

#include "support/NavigationPages.hpp"

#include <map>

using namespace FpdfView;
using TestSupport::TViewerFixture;

// Each test starts on page 1 of the navigation document, where link annotation 0 leads to page 2
// and annotation 1 holds a web address.
class ViewerLinks : public TViewerFixture {
protected:
  void SetUp() override {
    Open(TestSupport::MakeNavigationDocument());
    Form->GetPages().SetZoom(75);
  }

  // The centre of link annotation Index of page 1, in form coordinates.
  Fmx::TPointF LinkCentre(int Index) {
    // The annotation's rectangle is in page coordinates; PageToDevice maps it onto the view and
    // CentreOf turns it into a form point.
    const auto Link = View(1).GetLinkAnnotation(Index);
    return CentreOf(1, View(1).PageToDevice(Link.Rectangle));
  }
};

TEST_F(ViewerLinks, AnInternalLinkShowsAHandAndGoesToItsPage) {
  const Fmx::TPointF Point = LinkCentre(0);
  Form->MouseMove({}, Point.X, Point.Y);
  EXPECT_EQ(View(1).GetCursor(), Fmx::TCursor::crHandPoint);
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"Link to page 2"), std::u16string::npos)
      << Fmx::ToUtf8(Form->GetStatusLine().GetText());
  Click(Point);
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 2);
  // The jump puts page 2's top, less one page gap, at the top of the viewport.
  EXPECT_EQ(Form->GetScrollBox()->GetViewportPosition().Y,
            Form->GetPages().GetPageRect(2).Top - Form->GetPages().GetPageGap());
  // An internal link copies nothing; only web links reach the clipboard.
  EXPECT_EQ(Clipboard->Text, u"");
}

TEST_F(ViewerLinks, AWebLinkIsCopiedNeverOpened) {
  Click(LinkCentre(1));
  EXPECT_EQ(Clipboard->Text, u"https://example.com/link");
  EXPECT_NE(Form->GetStatusLine().GetText().find(u"Link copied: https://example.com/link"),
            std::u16string::npos);
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 1);

  // An address in the page's text is a link too.
  const auto& WebLinks = View(1).GetWebLinks();
  ASSERT_FALSE(WebLinks.empty());
  const auto& Rects = WebLinks[0].Rectangles;
  ASSERT_FALSE(Rects.empty());
  const Fmx::TPointF Point = CentreOf(1, View(1).PageToDevice(Rects[0]));
  Form->MouseMove({}, Point.X, Point.Y);
  EXPECT_EQ(View(1).GetCursor(), Fmx::TCursor::crHandPoint);
  Click(Point);
  EXPECT_EQ(Clipboard->Text, WebLinks[0].Url);
}

TEST_F(ViewerLinks, OutlineRowsGoToTheirPages) {
  Form->SetOutlineVisible(true);
  ASSERT_TRUE(Form->GetOutlineVisible());
  const TOutlinePanel& Outline = Form->GetOutline();
  auto ClickRow = [&](const std::u16string& Title) {
    const Fmx::TRectF Row = Outline.GetRowRect(Outline.GetTree().FindRow(Title));
    ASSERT_FALSE(Row.IsEmpty()) << Fmx::ToUtf8(Title);
    // A hundred units in from the row's left edge, halfway down it.
    Click({Row.Left + 100, (Row.Top + Row.Bottom) / 2});
  };
  ClickRow(u"Section 1.1");
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 2);
  ClickRow(u"Chapter 1");
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 1);
  // A bookmark to another file goes nowhere.
  ClickRow(u"Chapter 2");
  EXPECT_EQ(Form->GetPages().GetPageNumber(), 1);
}
