/*
 * Asks the page view what lies under a device point, taking the first of link annotation, web
 * link, form field or nearby text, and maps it to a cursor and a status text.
 */
#include "input/PointerInfo.hpp"

#include "input/TextSelection.hpp"

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

TPointerInfo PointerInfoAt(TFPdfView& View, int32_t X, int32_t Y) {
  TPointerInfo Info;
  try {
    const int Link = View.LinkAnnotationAtPos(X, Y);
    // A web link is only looked up when no annotation is under the point.
    const int Web = Link < 0 ? View.WebLinkAtPos(X, Y) : -1;
    if (Link >= 0) {
      const TLinkAnnotation Annotation = View.GetLinkAnnotation(Link);
      const int Page =
          Annotation.PageNumber > 0 ? Annotation.PageNumber : Annotation.ActionPageNumber;
      Info.Cursor = Fmx::TCursor::crHandPoint;
      Info.Text = !Annotation.ActionPath.empty() ? Annotation.ActionPath
                  : Page > 0                     ? u"Link to page " + Fmx::IntToStr(Page)
                                                 : u"Link";
    } else if (Web >= 0) {
      Info.Cursor = Fmx::TCursor::crHandPoint;
      Info.Text = View.GetWebLink(Web).Url;
    } else if (View.GetHasFormFieldAt(X, Y)) {
      const TPdfFormFieldInfo Field = View.GetFormFieldInfoAt(X, Y);
      // Text and combo box fields take the text cursor; other fields take the hand.
      Info.Cursor = Field.FieldType == fiTextField || Field.FieldType == fiComboBox
                        ? Fmx::TCursor::crIBeam
                        : Fmx::TCursor::crHandPoint;
      Info.Text = u"Field " + Field.Name;
    } else if (View.CharacterIndexAtPos(X, Y, TextTolerance, TextTolerance) >= 0) {
      Info.Cursor = Fmx::TCursor::crIBeam;
      Info.Text = u"text";
    }
  } catch (const Fmx::Exception&) {
    // Any engine error yields the default cursor and empty text.
    return {};
  }
  return Info;
}

} // namespace FpdfView
