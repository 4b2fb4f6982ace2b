/*
 * Tests the component's navigation queries: the outline read one level at a time, bookmark lookup
 * by title, named destinations, link annotations and web addresses found in the page text. Each
 * test writes a generated document to a temporary directory through the fixture's Open, which sets
 * the file name and page number before activating the component. It then compares the returned
 * records with what the generated document holds. The tests also pin down the inactive-component
 * and inactive-page errors, index range checks, and how the link caches follow the current page
 * and annotation edits.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/NavigationPages.hpp"
#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::Path16;
using TestSupport::PdfErrorOf;

namespace {

// Reaches the text page's closing, which the unit runs on its own.
class TTestPdf : public TFPdf {
public:
  using TFPdf::TFPdf;
  using TFPdf::UnloadTextPage;
};

// Fixture giving each test a temporary directory and a component that only opens a file when a
// test calls Open.
class Navigation : public ::testing::Test {
protected:
  // The name set here is the one the inactive-component message quotes, so the Inactive constant
  // must match it.
  Navigation() { Pdf.SetName(u"Pdf1"); }

  // File name and page number are both set before activation, so activating opens the requested
  // page directly; the page defaults to the first.
  void Open(const std::string& Bytes, int32_t PageNumber = 1) {
    Pdf.SetFileName(Path16(Dir.Write("nav.pdf", Bytes)));
    Pdf.SetPageNumber(PageNumber);
    Pdf.SetActive(true);
  }

  // Collects the titles of one outline level in order, so a whole level can be checked in a single
  // assertion.
  std::vector<Fmx::UnicodeString> Titles(const TBookmarks& Items) {
    std::vector<Fmx::UnicodeString> Result;
    for (const TBookmark& Item : Items)
      Result.push_back(Item.Title);
    return Result;
  }

  TestSupport::TempDir Dir;
  // Created with no owner; the test class only widens access to UnloadTextPage.
  TTestPdf Pdf{nullptr};
};

// Error text expected from members that need an open document; it embeds the name given in the
// fixture's constructor.
const Fmx::UnicodeString Inactive = u"Cannot perform this operation on an inactive Pdf1 component";

} // namespace

// Only the top level comes back from GetBookmarks; deeper entries are reached one level at a time
// through GetBookmarkChildren.
TEST_F(Navigation, TheOutlineIsReadOneLevelAtATime) {
  Open(TestSupport::MakeNavigationDocument());
  const TBookmarks Top = Pdf.GetBookmarks();
  ASSERT_EQ(Titles(Top),
            (std::vector<Fmx::UnicodeString>{u"Chapter 1", u"Chapter 2", u"Embedded"}));

  // Chapter 1 has its own page but an action the component does not map, so its action page stays
  // zero.
  EXPECT_EQ(Top[0].PageNumber, 1);
  EXPECT_EQ(Top[0].Action, acUnsupported);
  EXPECT_EQ(Top[0].ActionPageNumber, 0);
  EXPECT_TRUE(Pdf.GetHasBookmarkChildren(Top[0]));

  // A launch action carries no page, so the bookmark's page is zero.
  EXPECT_EQ(Top[1].PageNumber, 0);
  EXPECT_EQ(Top[1].Action, acLaunch);
  EXPECT_FALSE(Pdf.GetHasBookmarkChildren(Top[1]));
  // An embedded go-to has no enumerator and its page is not one of ours.
  EXPECT_EQ(Top[2].Action, acUnsupported);
  EXPECT_EQ(Top[2].ActionPageNumber, 0);

  // Children of the first chapter, read from the handle inside the record.
  const TBookmarks Children = Pdf.GetBookmarkChildren(Top[0]);
  ASSERT_EQ(Titles(Children), (std::vector<Fmx::UnicodeString>{u"Section 1.1", u"Web site"}));
  // The engine gives a go-to action's page as the bookmark's own as well.
  EXPECT_EQ(Children[0].PageNumber, 2);
  EXPECT_EQ(Children[0].Action, acGoto);
  EXPECT_EQ(Children[0].ActionPageNumber, 2);
  EXPECT_EQ(Children[1].Action, acUri);
  EXPECT_EQ(Children[1].ActionPageNumber, 0);
  // A leaf returns an empty list rather than raising.
  EXPECT_TRUE(Pdf.GetBookmarkChildren(Children[1]).empty());
}

// A title lookup returns the full record of the matching bookmark.
TEST_F(Navigation, BookmarksAreFoundByTitle) {
  Open(TestSupport::MakeNavigationDocument());
  const TBookmark Found = Pdf.GetBookmark(u"Section 1.1");
  EXPECT_NE(Found.Handle, nullptr);
  EXPECT_EQ(Found.Title, u"Section 1.1");
  EXPECT_EQ(Found.ActionPageNumber, 2);

  // A name holding a zero must not find the bookmark named by its start.
  for (const Fmx::UnicodeString& Missing :
       {Fmx::UnicodeString(u"No such title"), Fmx::UnicodeString(u"Chapter 1\0x", 11)}) {
    // A failed lookup returns an empty record without raising: null handle, empty title, page zero
    // and acUnsupported.
    const TBookmark None = Pdf.GetBookmark(Missing);
    EXPECT_EQ(None.Handle, nullptr);
    EXPECT_TRUE(None.Title.empty());
    EXPECT_EQ(None.PageNumber, 0);
    EXPECT_EQ(None.Action, acUnsupported);
  }
}

// Siblings A, B and C point back to an earlier entry; reading stops at the first repeated
// bookmark, so the walk ends with three titles.
TEST_F(Navigation, ASiblingChainThatLoopsEndsAtTheFirstRepeat) {
  Open(TestSupport::MakeLoopingOutlineDocument());
  EXPECT_EQ(Titles(Pdf.GetBookmarks()), (std::vector<Fmx::UnicodeString>{u"A", u"B", u"C"}));
}

// Before any document is open, GetBookmarkChildren and GetDestinationByName return empty results,
// while the other members raise the inactive error.
TEST_F(Navigation, BookmarkQueriesOnAnInactiveComponent) {
  const TBookmark Nil;
  EXPECT_TRUE(Pdf.GetBookmarkChildren(Nil).empty());
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetHasBookmarkChildren(Nil); }), Inactive);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetBookmarks(); }), Inactive);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetBookmark(u"A"); }), Inactive);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetDestinationCount(); }), Inactive);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetDestination(0); }), Inactive);
  EXPECT_EQ(Pdf.GetDestinationByName(u"alpha").Handle, nullptr);

  // A one-page document with no outline gives an empty top level and no children, without raising.
  Open(TestSupport::MakeNumberedDocument(1));
  EXPECT_TRUE(Pdf.GetBookmarks().empty());
  EXPECT_FALSE(Pdf.GetHasBookmarkChildren(Nil));
}

// Destinations are read both by position and by name, and both paths must give the same record.
TEST_F(Navigation, NamedDestinationsByIndexAndByName) {
  Open(TestSupport::MakeNavigationDocument());
  // The generated document defines exactly two named destinations.
  ASSERT_EQ(Pdf.GetDestinationCount(), 2);

  // XYZ 100 null 2: the null top fixes no vertical position.
  for (const TDestination& Alpha : {Pdf.GetDestination(0), Pdf.GetDestinationByName(u"alpha")}) {
    EXPECT_NE(Alpha.Handle, nullptr);
    EXPECT_EQ(Alpha.Name, u"alpha");
    EXPECT_EQ(Alpha.PageNumber, 1);
    EXPECT_TRUE(Alpha.HasX);
    EXPECT_EQ(Alpha.X, 100);
    EXPECT_FALSE(Alpha.HasY);
    EXPECT_EQ(Alpha.Y, 0);
    EXPECT_TRUE(Alpha.HasZoom);
    EXPECT_EQ(Alpha.Zoom, 2);
  }
  // Beta sets no coordinates, so every Has flag is false.
  const TDestination Beta = Pdf.GetDestination(1);
  EXPECT_EQ(Beta.Name, u"beta");
  EXPECT_EQ(Beta.PageNumber, 2);
  EXPECT_FALSE(Beta.HasX || Beta.HasY || Beta.HasZoom);

  // The second name is seven characters, "alpha", a zero and "x"; its full length must take part
  // in the match, so it must not find alpha.
  for (const Fmx::UnicodeString& Missing :
       {Fmx::UnicodeString(u"gamma"), Fmx::UnicodeString(u"alpha\0x", 7)}) {
    const TDestination None = Pdf.GetDestinationByName(Missing);
    EXPECT_EQ(None.Handle, nullptr);
    EXPECT_TRUE(None.Name.empty());
    EXPECT_EQ(None.PageNumber, 0);
  }
}

// Link annotations of the current page, in the order the page lists them.
TEST_F(Navigation, LinkAnnotationsOfTheCurrentPage) {
  Open(TestSupport::MakeNavigationDocument());
  ASSERT_EQ(Pdf.GetLinkAnnotationCount(), 4);

  const TLinkAnnotation ToPage2 = Pdf.GetLinkAnnotation(0);
  EXPECT_NE(ToPage2.Handle, nullptr);
  // Rectangles read left, top, right, bottom: top 530 lies above bottom 500.
  EXPECT_EQ(ToPage2.Rectangle, (TPdfRectangle{72, 530, 272, 500}));
  EXPECT_EQ(ToPage2.PageNumber, 2);
  // This link goes to page 2 without an action, so it has a page but its action stays
  // acUnsupported and it has no path or quadrilaterals.
  EXPECT_EQ(ToPage2.Action, acUnsupported);
  EXPECT_TRUE(ToPage2.ActionPath.empty());
  EXPECT_TRUE(ToPage2.Points.empty());

  const TLinkAnnotation Uri = Pdf.GetLinkAnnotation(1);
  EXPECT_EQ(Uri.PageNumber, 0);
  EXPECT_EQ(Uri.Action, acUri);
  EXPECT_EQ(Uri.ActionPageNumber, 0);
  EXPECT_EQ(Uri.ActionPath, u"https://example.com/link");
  // The link covers two lines, so it carries two quadrilaterals; each lists the upper-left,
  // upper-right, lower-left and lower-right points.
  ASSERT_EQ(Uri.Points.size(), 2u);
  EXPECT_EQ(Uri.Points[0],
            (TQuadrilateralPoint{TPdfPoint{72, 430}, {272, 430}, {72, 400}, {272, 400}}));
  EXPECT_EQ(Uri.Points[1],
            (TQuadrilateralPoint{TPdfPoint{72, 390}, {172, 390}, {72, 360}, {172, 360}}));

  const TLinkAnnotation Launch = Pdf.GetLinkAnnotation(2);
  EXPECT_EQ(Launch.Action, acLaunch);
  EXPECT_EQ(Launch.ActionPath, u"notes.txt");

  // A remote go-to keeps the target file's name as its action path.
  const TLinkAnnotation Remote = Pdf.GetLinkAnnotation(3);
  EXPECT_EQ(Remote.Action, acGotoRemote);
  EXPECT_EQ(Remote.ActionPath, u"remote.pdf");
}

// Web links come from addresses written in the page text, not from annotations.
TEST_F(Navigation, WebAddressesInThePageTextInTextOrder) {
  Open(TestSupport::MakeNavigationDocument());
  ASSERT_EQ(Pdf.GetWebLinkCount(), 2);
  const TWebLink First = Pdf.GetWebLink(0);
  const TWebLink Second = Pdf.GetWebLink(1);
  EXPECT_EQ(First.Url, u"https://example.com/a");
  EXPECT_EQ(Second.Url, u"http://www.example.org/b");
  ASSERT_FALSE(First.Rectangles.empty());
  ASSERT_FALSE(Second.Rectangles.empty());
  // The first address stands on the upper line.
  EXPECT_GT(First.Rectangles[0].Top, Second.Rectangles[0].Top);
  EXPECT_GT(First.Rectangles[0].Right, First.Rectangles[0].Left);
  // The free function on the component's text page finds the same two addresses.
  EXPECT_EQ(GetWebLinks(Pdf.GetTextPage()).size(), 2u);
}

// The link and web-link caches belong to the open page: they are rebuilt when the page changes or
// its annotations change.
TEST_F(Navigation, TheCachesLiveAsLongAsTheirPage) {
  Open(TestSupport::MakeNavigationDocument());
  ASSERT_EQ(Pdf.GetLinkAnnotationCount(), 4);
  ASSERT_EQ(Pdf.GetWebLinkCount(), 2);
  // The first link's handle is kept so the test can show the cache itself survives the text page's
  // closing.
  const FPDF_LINK FirstLink = Pdf.GetLinkAnnotations()[0].Handle;

  // Closing only the text page keeps the links of the page.
  Pdf.UnloadTextPage();
  EXPECT_EQ(Pdf.GetLinkAnnotations()[0].Handle, FirstLink);
  EXPECT_EQ(Pdf.GetWebLinkCount(), 2);

  // Page 2 has no links of either kind; returning to page 1 brings back all four link annotations
  // and both web links.
  Pdf.SetPageNumber(2);
  EXPECT_EQ(Pdf.GetLinkAnnotationCount(), 0);
  EXPECT_EQ(Pdf.GetWebLinkCount(), 0);
  Pdf.SetPageNumber(1);
  EXPECT_EQ(Pdf.GetLinkAnnotationCount(), 4);
  EXPECT_EQ(Pdf.GetWebLinkCount(), 2);

  // Editing the annotations drops the cached links of the page.
  ASSERT_EQ(Pdf.GetAnnotation(0).Subtype, anLink);
  // Deleting the first annotation, a link, leaves three cached links.
  Pdf.DeleteAnnotation(0);
  EXPECT_EQ(Pdf.GetLinkAnnotationCount(), 3);
  // The annotation now first is copied in as a new one, and the count rises to four again, so each
  // edit rebuilds the cache.
  Pdf.CreateAnnotation(Pdf.GetAnnotation(0));
  EXPECT_EQ(Pdf.GetLinkAnnotationCount(), 4);

  // Page number zero leaves the document open with no page, which both counts refuse.
  Pdf.SetPageNumber(0);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetLinkAnnotationCount(); }),
            u"Cannot perform this operation on an inactive page");
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetWebLinkCount(); }),
            u"Cannot perform this operation on an inactive page");
}

// Negative indexes are rejected even though no document is open yet.
TEST_F(Navigation, IndexesOutsideTheirRangeAreRejected) {
  // A negative index is refused before any state check.
  const std::vector<std::function<void()>> Negative = {[&] { Pdf.GetDestination(-1); },
                                                       [&] { Pdf.GetLinkAnnotation(-1); },
                                                       [&] { Pdf.GetWebLink(-1); }};
  for (const auto& Read : Negative)
    EXPECT_EQ(PdfErrorOf(Read), u"Incorrect index");

  Open(TestSupport::MakeNavigationDocument());
  // Each index equals its list's count (2 destinations, 4 link annotations, 2 web links), so each
  // is one past the last valid entry.
  const std::vector<std::function<void()>> PastTheEnd = {[&] { Pdf.GetDestination(2); },
                                                         [&] { Pdf.GetLinkAnnotation(4); },
                                                         [&] { Pdf.GetWebLink(2); }};
  for (const auto& Read : PastTheEnd)
    EXPECT_EQ(PdfErrorOf(Read), u"Incorrect index");
}
