// What the mouse is over: the cursor and the status line's words for links,
// form fields, text and nothing.
#include "input/PointerInfo.hpp"

#include "PartFixture.hpp"

#include "support/FormPages.hpp"
#include "support/NavigationPages.hpp"

using namespace FpdfView;

// Adds nothing to the part fixture: the tests here use its scale of 1, its temporary folder and
// its documents opened in components and views.
class ViewerPointerInfo : public TestSupport::TPartFixture {};

TEST_F(ViewerPointerInfo, NamesTheLinkFieldOrTextUnderTheMouse) {
  auto Navigation = OpenPdf(TestSupport::MakeNavigationDocument(), "navigation.pdf");
  auto Form = OpenPdf(TestSupport::MakeFormDocument(), "form.pdf");
  auto Links = LoadedView(*Navigation, 1);
  auto Text = LoadedView(*Navigation, 2);
  auto Fields = LoadedView(*Form, 1);
  // The view turns a page rectangle in points into device pixels; on these letter-size views at
  // 100 % a point's Y becomes 792 - Y, so the text field's top of 720 points lies 72 pixels down.
  auto DeviceRect = [](Velmont::FireMonkey::PDFium::TFPdfView& View,
                       const Velmont::FireMonkey::PDFium::TPdfRectangle& Rect) {
    return View.PageToDevice(Rect);
  };
  struct TCase {
    const char* What;
    Velmont::FireMonkey::PDFium::TFPdfView* View;
    Fmx::TRect Where;
    Fmx::TCursor Cursor;
    std::u16string Text;
  };
  // Each case names a view and a device rectangle; the expected text of the address in the text is
  // read from the view's own web link rather than written out.
  const std::vector<TCase> Cases = {
      {"link to a page", Links.get(), DeviceRect(*Links, Links->GetLinkAnnotation(0).Rectangle),
       Fmx::TCursor::crHandPoint, u"Link to page 2"},
      {"URI link", Links.get(), DeviceRect(*Links, Links->GetLinkAnnotation(1).Rectangle),
       Fmx::TCursor::crHandPoint, u"https://example.com/link"},
      {"launch link", Links.get(), DeviceRect(*Links, Links->GetLinkAnnotation(2).Rectangle),
       Fmx::TCursor::crHandPoint, u"notes.txt"},
      {"address in the text", Links.get(),
       DeviceRect(*Links, Links->GetWebLinks().at(0).Rectangles.at(0)), Fmx::TCursor::crHandPoint,
       Links->GetWebLinks().at(0).Url},
      // Rectangles in points: the text field, then the check box.
      {"text field", Fields.get(), DeviceRect(*Fields, {100, 720, 300, 700}), Fmx::TCursor::crIBeam,
       u"Field person.name"},
      {"check box", Fields.get(), DeviceRect(*Fields, {100, 665, 115, 650}),
       Fmx::TCursor::crHandPoint, u"Field agree"},
      {"text", Text.get(), Text->GetCharacterRectangle(0), Fmx::TCursor::crIBeam, u"text"},
      {"nothing", Text.get(), {2, 2, 4, 4}, Fmx::TCursor::crDefault, u""}};
  // The mouse goes to the rectangle's centre, by integer halving; the "nothing" case's {2, 2, 4,
  // 4} gives (3, 3), a corner of page 2 with no text.
  for (const TCase& Case : Cases) {
    int32_t X = 0, Y = 0;
    CentreOf(Case.Where, X, Y);
    const TPointerInfo Info = PointerInfoAt(*Case.View, X, Y);
    EXPECT_EQ(Info.Cursor, Case.Cursor) << Case.What;
    EXPECT_EQ(Info.Text, Case.Text) << Case.What;
  }
}
