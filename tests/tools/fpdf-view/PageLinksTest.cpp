// Links: what a click on a page point leads to, and the press that follows a
// link on release.
#include "input/PageLinks.hpp"

#include "PartFixture.hpp"
#include "ViewerDocuments.hpp"

#include "support/NavigationPages.hpp"

using namespace FpdfView;

// Tests turn page rectangles into device points through the view, so clicks land where TargetAt
// looks.
class ViewerPageLinks : public TestSupport::TPartFixture {
protected:
  // The centre of a page rectangle on View.
  static void Centre(Velmont::FireMonkey::PDFium::TFPdfView& View,
                     const Velmont::FireMonkey::PDFium::TPdfRectangle& Rect, int32_t& X,
                     int32_t& Y) {
    // PageToDevice maps the page rectangle into view coordinates, and CentreOf picks its middle
    // point.
    CentreOf(View.PageToDevice(Rect), X, Y);
  }
};

TEST_F(ViewerPageLinks, AClickLeadsToAPageAnAddressOrNowhere) {
  auto Pdf = OpenPdf(TestSupport::MakeNavigationDocument());
  auto View = LoadedView(*Pdf, 1);
  struct TCase {
    const char* What;
    int Link;
    TLinkKind Kind;
    int Page;
    std::u16string Text;
  };
  // Annotation 0 leads to page 2 and annotation 1 to its URI. A launch action is not followed but
  // still carries its file name. None of them carries a point.
  for (const TCase& Case : {TCase{"destination", 0, TLinkKind::Page, 2, u""},
                            TCase{"URI", 1, TLinkKind::Address, 0, u"https://example.com/link"},
                            TCase{"launch", 2, TLinkKind::NotFollowed, 0, u"notes.txt"}}) {
    int32_t X = 0, Y = 0;
    Centre(*View, View->GetLinkAnnotation(Case.Link).Rectangle, X, Y);
    const TLinkTarget Target = TPageLinks::TargetAt(*View, X, Y);
    EXPECT_EQ(Target.Kind, Case.Kind) << Case.What;
    EXPECT_EQ(Target.Page, Case.Page) << Case.What;
    EXPECT_FALSE(Target.HasPoint) << Case.What;
    EXPECT_EQ(Target.Text, Case.Text) << Case.What;
  }
  // An address in the page's text.
  const auto& WebLinks = View->GetWebLinks();
  // Web links come from the page's text, not from annotations. A click on one gives an Address
  // whose text is the detected URL.
  ASSERT_FALSE(WebLinks.empty());
  int32_t X = 0, Y = 0;
  Centre(*View, WebLinks[0].Rectangles.at(0), X, Y);
  const TLinkTarget Web = TPageLinks::TargetAt(*View, X, Y);
  EXPECT_EQ(Web.Kind, TLinkKind::Address);
  EXPECT_EQ(Web.Text, WebLinks[0].Url);
  // Nothing at the page's corner.
  EXPECT_EQ(TPageLinks::TargetAt(*View, 2, 2).Kind, TLinkKind::None);
}

TEST_F(ViewerPageLinks, ADestinationWithAPlaceLeadsToThatPoint) {
  auto Pdf = OpenPdf(TestSupport::MakeShowcaseDocument());
  auto View = LoadedView(*Pdf, 1);
  // The link's rectangle is [70 482 218 502]; its destination /XYZ 0 792.
  int32_t X = 0, Y = 0;
  // (150, 492) lies inside the link rectangle given above. Its /XYZ destination gives PageX 0 and
  // PageY 792.
  ASSERT_TRUE(View->PageToDevice(150, 492, X, Y));
  const TLinkTarget Target = TPageLinks::TargetAt(*View, X, Y);
  EXPECT_EQ(Target.Kind, TLinkKind::Page);
  EXPECT_EQ(Target.Page, 2);
  ASSERT_TRUE(Target.HasPoint);
  EXPECT_EQ(Target.PageX, 0);
  EXPECT_EQ(Target.PageY, 792);
}

TEST_F(ViewerPageLinks, OnlyAPressOnALinkIsKeptForTheRelease) {
  auto Pdf = OpenPdf(TestSupport::MakeNavigationDocument());
  auto View = LoadedView(*Pdf, 1);
  TPageLinks Links;
  int32_t X = 0, Y = 0;
  Centre(*View, View->GetLinkAnnotation(0).Rectangle, X, Y);
  // A press on a link returns true and is kept until a release, or until CancelPress drops it.
  EXPECT_TRUE(Links.Press(*View, X, Y));
  EXPECT_TRUE(Links.IsPressed());
  Links.CancelPress();
  EXPECT_FALSE(Links.IsPressed());
  Centre(*View, View->GetWebLinks().at(0).Rectangles.at(0), X, Y);
  // The first web link counts as a link for Press, just as an annotation does.
  EXPECT_TRUE(Links.Press(*View, X, Y));
  // A press elsewhere forgets the one before.
  EXPECT_FALSE(Links.Press(*View, 2, 2));
  EXPECT_FALSE(Links.IsPressed());
}
