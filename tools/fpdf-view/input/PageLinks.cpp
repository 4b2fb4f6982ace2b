/*
 * Works out what a device point on a page leads to, trying the link annotation before any address
 * found in the page text; the press state lets the caller follow a link only on release.
 */
#include "input/PageLinks.hpp"

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// Where in its page a link annotation leads, if it says.
bool DestinationPoint(TFPdf& Pdf, const TLinkAnnotation& Annotation, double& X, double& Y) {
  FPDF_DEST Dest = FPDFLink_GetDest(Pdf.GetDocument(), Annotation.Handle);
  // A link with no destination of its own may carry a go-to action whose destination holds the
  // point.
  if (!Dest && Annotation.Action == acGoto)
    Dest = FPDFAction_GetDest(Pdf.GetDocument(), FPDFLink_GetAction(Annotation.Handle));
  FPDF_BOOL HasX = 0, HasY = 0, HasZoom = 0;
  FS_FLOAT DestX = 0, DestY = 0, Zoom = 0;
  // Without a Y there is no place on the page to go to, so the target keeps just the page and
  // HasPoint stays false.
  if (!Dest || !FPDFDest_GetLocationInPage(Dest, &HasX, &HasY, &HasZoom, &DestX, &DestY, &Zoom) ||
      !HasY)
    return false;
  // A missing X becomes 0.
  X = HasX ? DestX : 0;
  Y = DestY;
  return true;
}

} // namespace

TLinkTarget TPageLinks::TargetAt(TFPdfView& View, int32_t X, int32_t Y) {
  TLinkTarget Target;
  const int Link = View.LinkAnnotationAtPos(X, Y);
  if (Link >= 0) {
    const TLinkAnnotation Annotation = View.GetLinkAnnotation(Link);
    if (Annotation.Action == acUri && !Annotation.ActionPath.empty()) {
      Target.Kind = TLinkKind::Address;
      Target.Text = Annotation.ActionPath;
      return Target;
    }
    TFPdf* Pdf = View.GetPdf();
    // The annotation's own page wins, else the action's page: PageNumber 0 and ActionPageNumber 3
    // gives page 3, kept only if the document has at least 3 pages.
    const int Page =
        Annotation.PageNumber > 0 ? Annotation.PageNumber : Annotation.ActionPageNumber;
    if (Pdf && Page >= 1 && Page <= Pdf->GetPageCount()) {
      Target.Kind = TLinkKind::Page;
      Target.Page = Page;
      Target.HasPoint = DestinationPoint(*Pdf, Annotation, Target.PageX, Target.PageY);
      return Target;
    }
    // A path that is neither an address nor a valid page is named but not followed.
    if (!Annotation.ActionPath.empty()) {
      Target.Kind = TLinkKind::NotFollowed;
      Target.Text = Annotation.ActionPath;
      return Target;
    }
  }
  // An address in the page's text, under a link that leads nowhere too.
  const int Web = View.WebLinkAtPos(X, Y);
  if (Web >= 0) {
    Target.Kind = TLinkKind::Address;
    Target.Text = View.GetWebLink(Web).Url;
  }
  return Target;
}

bool TPageLinks::Press(TFPdfView& View, int32_t X, int32_t Y) {
  FPressed = View.LinkAnnotationAtPos(X, Y) >= 0 || View.WebLinkAtPos(X, Y) >= 0;
  return FPressed;
}

} // namespace FpdfView
