// Between the view's device coordinates and its page's points: conversions,
// text geometry, the selection highlight, the link caches and their hit tests.
#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include "engine/Checks.hpp"
#include "page/PageText.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Velmont::FireMonkey::PDFium {

namespace {

// trunc of a logical size, as the engine's int. The control refuses NaN and
// infinities, but a finite float can still lie beyond int, where the
// conversion would be undefined.
int DeviceExtent(float Size) {
  if (!(Size > 0))
    return 0;
  if (Size >= 2147483648.0f)
    return std::numeric_limits<int>::max();
  return static_cast<int>(Size);
}

// The engine narrows page points to float; beyond that range, and for NaN,
// there is no device point to give.
bool IsPagePoint(double Value) {
  return std::isfinite(Value) && std::fabs(Value) <= std::numeric_limits<float>::max();
}

// Inclusive on every edge.
bool Contains(const TPdfRectangle& R, double X, double Y) {
  return R.Left <= X && X <= R.Right && R.Bottom <= Y && Y <= R.Top;
}

// The index of the first link whose area Holds the page point under the
// device point (X, Y), or -1. Without links nothing is converted.
template <typename TLinks, typename THolds>
int32_t FirstLinkAt(TFPdfView& View, const TLinks& Links, int32_t X, int32_t Y, THolds Holds) {
  if (Links.empty())
    return -1;
  double PageX = 0, PageY = 0;
  if (!View.DeviceToPage(X, Y, PageX, PageY))
    return -1;
  for (size_t Index = 0; Index < Links.size(); ++Index)
    if (Holds(Links[Index], PageX, PageY))
      return static_cast<int32_t>(Index);
  return -1;
}

} // namespace

bool TFPdfView::DeviceToPage(int32_t X, int32_t Y, double& PageX, double& PageY) {
  CheckActive();
  return FPDF_DeviceToPage(FPage, 0, 0, DeviceExtent(GetWidth()), DeviceExtent(GetHeight()),
                           FRotation, X, Y, &PageX, &PageY) != 0;
}

bool TFPdfView::PageToDevice(double PageX, double PageY, int32_t& X, int32_t& Y) {
  CheckActive();
  if (!IsPagePoint(PageX) || !IsPagePoint(PageY))
    return false;
  return FPDF_PageToDevice(FPage, 0, 0, DeviceExtent(GetWidth()), DeviceExtent(GetHeight()),
                           FRotation, PageX, PageY, &X, &Y) != 0;
}

// Corner by corner, without reordering: under a rotation the corners may
// come out swapped.
TPdfRectangle TFPdfView::DeviceToPage(const Fmx::TRect& Rect) {
  TPdfRectangle Result;
  Check(DeviceToPage(Rect.Left, Rect.Top, Result.Left, Result.Top),
        u"Cannot convert to page coordinates");
  Check(DeviceToPage(Rect.Right, Rect.Bottom, Result.Right, Result.Bottom),
        u"Cannot convert to page coordinates");
  return Result;
}

Fmx::TRect TFPdfView::PageToDevice(const TPdfRectangle& Rect) {
  Fmx::TRect Result;
  Check(PageToDevice(Rect.Left, Rect.Top, Result.Left, Result.Top),
        u"Cannot convert to device coordinates");
  Check(PageToDevice(Rect.Right, Rect.Bottom, Result.Right, Result.Bottom),
        u"Cannot convert to device coordinates");
  return Result;
}

int32_t TFPdfView::CharacterIndexAtPos(int32_t X, int32_t Y, double XTolerance, double YTolerance) {
  LoadTextPage();
  double PageX = 0, PageY = 0;
  if (!DeviceToPage(X, Y, PageX, PageY))
    return -3;
  return FPDFText_GetCharIndexAtPos(FTextPage, PageX, PageY, XTolerance, YTolerance);
}

Fmx::UnicodeString TFPdfView::TextInRectangle(int32_t Left, int32_t Top, int32_t Right,
                                              int32_t Bottom) {
  double PageLeft = 0, PageTop = 0, PageRight = 0, PageBottom = 0;
  if (!DeviceToPage(Left, Top, PageLeft, PageTop) ||
      !DeviceToPage(Right, Bottom, PageRight, PageBottom))
    return {};
  LoadTextPage();
  return Detail::BoundedText(FTextPage, PageLeft, PageTop, PageRight, PageBottom);
}

Fmx::UnicodeString TFPdfView::TextInRectangle(const Fmx::TRect& Rect) {
  return TextInRectangle(Rect.Left, Rect.Top, Rect.Right, Rect.Bottom);
}

int32_t TFPdfView::RectangleCount(int32_t StartIndex, int32_t Count) {
  LoadTextPage();
  return Detail::CountTextRects(FTextPage, StartIndex, Count);
}

Fmx::TRect TFPdfView::GetRectangle(int32_t Index) {
  LoadTextPage();
  return PageToDevice(Detail::TextRectangle(FTextPage, Index));
}

Fmx::TRect TFPdfView::GetCharacterRectangle(int32_t Index) {
  LoadTextPage();
  return PageToDevice(Detail::CharacterBox(FTextPage, Index));
}

Fmx::TPoint TFPdfView::GetCharacterOrigin(int32_t Index) {
  LoadTextPage();
  double PageX = 0, PageY = 0;
  if (!FPDFText_GetCharOrigin(FTextPage, Index, &PageX, &PageY))
    Detail::RaiseError(u"Cannot retrieve character origin");
  Fmx::TPoint Result;
  Check(PageToDevice(PageX, PageY, Result.X, Result.Y), u"Cannot convert to device coordinates");
  return Result;
}

void TFPdfView::PaintSelection(int32_t StartIndex, int32_t EndIndex, Fmx::TAlphaColor Color) {
  if (StartIndex == -1 || EndIndex == -1)
    return;
  Fmx::TCanvas* Canvas = GetCanvas();
  if (Canvas) {
    Canvas->GetFill()->SetKind(Fmx::TBrushKind::Solid);
    Canvas->GetFill()->SetColor(Color);
  }
  const int32_t First = std::min(StartIndex, EndIndex);
  // In 64 bits: the distance between two indexes need not fit 32. A longer
  // count than 32 bits hold reaches past the last character all the same.
  const int64_t Wanted = int64_t{std::max(StartIndex, EndIndex)} - First + 1;
  const auto Count =
      static_cast<int32_t>(std::min<int64_t>(Wanted, std::numeric_limits<int32_t>::max()));
  const int32_t Rectangles = RectangleCount(First, Count);
  // The checks above run whether the view paints or not; only a painting
  // view has something to draw on.
  if (!Canvas)
    return;
  for (int32_t Index = 0; Index < Rectangles; ++Index) {
    const Fmx::TRect R = GetRectangle(Index);
    Canvas->FillRect(Fmx::TRectF{static_cast<float>(R.Left), static_cast<float>(R.Top),
                                 static_cast<float>(R.Right), static_cast<float>(R.Bottom)},
                     0, 0, Fmx::TCorners{}, 1.0f);
  }
}

const TWebLinks& TFPdfView::GetWebLinks() {
  if (FWebLinks.empty()) {
    LoadTextPage();
    FWebLinks = PDFium::GetWebLinks(FTextPage);
  }
  return FWebLinks;
}

int32_t TFPdfView::GetWebLinkCount() { return static_cast<int32_t>(GetWebLinks().size()); }

TWebLink TFPdfView::GetWebLink(int32_t Index) {
  if (Index < 0 || Index >= GetWebLinkCount())
    Detail::RaiseError(u"Incorrect index");
  return FWebLinks[static_cast<size_t>(Index)];
}

const TLinkAnnotations& TFPdfView::GetLinkAnnotations() {
  if (FLinkAnnotations.empty()) {
    CheckActive();
    FLinkAnnotations = PDFium::GetLinkAnnotations(FPdf ? FPdf->GetDocument() : nullptr, FPage);
  }
  return FLinkAnnotations;
}

int32_t TFPdfView::GetLinkAnnotationCount() {
  return static_cast<int32_t>(GetLinkAnnotations().size());
}

TLinkAnnotation TFPdfView::GetLinkAnnotation(int32_t Index) {
  if (Index < 0 || Index >= GetLinkAnnotationCount())
    Detail::RaiseError(u"Incorrect index");
  return FLinkAnnotations[static_cast<size_t>(Index)];
}

int32_t TFPdfView::WebLinkAtPos(int32_t X, int32_t Y) {
  return FirstLinkAt(*this, GetWebLinks(), X, Y, [](const TWebLink& Link, double PX, double PY) {
    return std::any_of(Link.Rectangles.begin(), Link.Rectangles.end(),
                       [&](const TPdfRectangle& R) { return Contains(R, PX, PY); });
  });
}

int32_t TFPdfView::LinkAnnotationAtPos(int32_t X, int32_t Y) {
  return FirstLinkAt(*this, GetLinkAnnotations(), X, Y,
                     [](const TLinkAnnotation& Link, double PX, double PY) {
                       return Contains(Link.Rectangle, PX, PY);
                     });
}

} // namespace Velmont::FireMonkey::PDFium
