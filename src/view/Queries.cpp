// The page queries and edits of TFPdf, answered for the view's own page.
#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include "engine/Checks.hpp"
#include "page/EngineBitmaps.hpp"
#include "page/PageObjects.hpp"
#include "page/PageProperties.hpp"
#include "page/PageText.hpp"

#include <cstdint>
#include <limits>

namespace Velmont::FireMonkey::PDFium {

namespace {

// Shared by GetObjectHandle, GetImage and GetBitmap for an index that names no object or image; it
// never returns.
[[noreturn]] void RaiseIncorrectIndex() { Detail::RaiseError(u"Incorrect index"); }

// The device corner opposite (X, Y) of a Width by Height picture: Width to
// the right, Height up the screen. In 64 bits, and refused outside 32.
int32_t FarCorner(int32_t Origin, int64_t Offset) {
  // Origin is widened to 64 bits before the add, so it cannot wrap: Origin 2147483000 with Offset
  // 1000 gives 2147484000, above the 32-bit maximum of 2147483647, and is refused.
  const int64_t Corner = Origin + Offset;
  if (Corner < std::numeric_limits<int32_t>::min() || Corner > std::numeric_limits<int32_t>::max())
    Detail::RaiseError(u"Incorrect position");
  return static_cast<int32_t>(Corner);
}

// Where a picture placed at the device point (X, Y), reaching Width device
// units to the right and Height up the screen, lies on the page.
struct TPlacement {
  // In page units: X, Y is the page point under the device corner; Width and Height are the
  // differences to the page point under the far corner, carrying whatever sign the device-to-page
  // conversion gives them.
  double X, Y, Width, Height;
};

// Both corners go through the view's device-to-page conversion, and either failing raises. Device
// Y grows down the screen, so Height is subtracted: X 10, Y 200, Width 50, Height 40 converts (10,
// 200) and (60, 160).
TPlacement PagePlacement(TFPdfView& View, int32_t X, int32_t Y, int32_t Width, int32_t Height) {
  const int32_t FarX = FarCorner(X, Width);
  // The negation happens in 64 bits, so a Height of INT32_MIN does not overflow before FarCorner
  // checks the result.
  const int32_t FarY = FarCorner(Y, -int64_t{Height});
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  Check(View.DeviceToPage(X, Y, X1, Y1), u"Cannot convert to page coordinates");
  Check(View.DeviceToPage(FarX, FarY, X2, Y2), u"Cannot convert to page coordinates");
  return {X1, Y1, X2 - X1, Y2 - Y1};
}

} // namespace

int32_t TFPdfView::GetCharacterCount() {
  // LoadTextPage runs first in each text query so that FTextPage exists before PDFium is asked
  // about it.
  LoadTextPage();
  return FPDFText_CountChars(FTextPage);
}

char16_t TFPdfView::GetCharacter(int32_t Index) {
  LoadTextPage();
  return static_cast<char16_t>(FPDFText_GetUnicode(FTextPage, Index));
}

char16_t TFPdfView::GetCharcode(int32_t Index) {
  LoadTextPage();
  return static_cast<char16_t>(PDFium::FPDFText_GetCharcode(FTextPage, Index));
}

double TFPdfView::GetFontSize(int32_t Index) {
  LoadTextPage();
  return FPDFText_GetFontSize(FTextPage, Index);
}

Fmx::UnicodeString TFPdfView::Text(int32_t StartIndex, int32_t Count) {
  LoadTextPage();
  return GetText(FTextPage, StartIndex, Count);
}

int32_t TFPdfView::FindFirst(const Fmx::UnicodeString& Text, TSearchOptions Options,
                             int32_t StartIndex, bool Forward) {
  // ReloadFind prepares the search state for Text from StartIndex; the first step then goes in the
  // chosen direction.
  ReloadFind(Text, Options, StartIndex);
  return Forward ? FindNext() : FindPrevious();
}

int32_t TFPdfView::FindNext() {
  // FindNext and FindPrevious continue the search FindFirst set up, sharing FFind and FFindEmpty;
  // the last argument picks the direction.
  CheckFindActive();
  return Detail::SearchStep(FFind, FFindEmpty, true);
}

int32_t TFPdfView::FindPrevious() {
  CheckFindActive();
  return Detail::SearchStep(FFind, FFindEmpty, false);
}

int32_t TFPdfView::GetObjectCount() {
  CheckActive();
  return FPDFPage_CountObjects(FPage);
}

FPDF_PAGEOBJECT TFPdfView::GetObjectHandle(int32_t Index) {
  CheckActive();
  // The range is checked against the current object count on each call: with 3 objects, 0 to 2
  // pass and 3 raises.
  if (Index < 0 || Index >= GetObjectCount())
    RaiseIncorrectIndex();
  return FPDFPage_GetObject(FPage, Index);
}

TObjectType TFPdfView::GetObjectType(int32_t Index) {
  // The per-object getters all go through GetObjectHandle, so each gets its active check and index
  // check.
  return DecodeObjectType(FPDFPageObj_GetType(GetObjectHandle(Index)));
}

bool TFPdfView::GetObjectTransparent(int32_t Index) {
  return FPDFPageObj_HasTransparency(GetObjectHandle(Index)) != 0;
}

TPdfRectangle TFPdfView::GetObjectBounds(int32_t Index) {
  return Detail::ObjectBounds(GetObjectHandle(Index));
}

std::unique_ptr<Fmx::TBitmap> TFPdfView::GetObjectBitmap(int32_t Index) {
  return Detail::ObjectBitmap(GetObjectHandle(Index));
}

int32_t TFPdfView::GetImageCount() {
  CheckActive();
  return Detail::CountImages(FPage);
}

// Bitmaps are counted exactly as images are.
int32_t TFPdfView::GetBitmapCount() { return GetImageCount(); }

int32_t TFPdfView::ImageIndexToObjectIndex(int32_t ImageIndex) {
  // A negative image index becomes -1 before the active check, so GetImage and GetBitmap raise the
  // index error for it rather than an inactive-page error.
  if (ImageIndex < 0)
    return -1;
  CheckActive();
  return Detail::ImageObjectIndex(FPage, ImageIndex);
}

TPdfImage TFPdfView::GetImage(int32_t Index) {
  // Image indexes count image objects only; this one is turned into a page object index, and a
  // negative result is refused here before GetObjectHandle checks it again.
  const int32_t Object = ImageIndexToObjectIndex(Index);
  if (Object < 0)
    RaiseIncorrectIndex();
  return PDFium::GetImage(GetObjectHandle(Object));
}

std::unique_ptr<Fmx::TBitmap> TFPdfView::GetBitmap(int32_t Index) {
  const int32_t Object = ImageIndexToObjectIndex(Index);
  if (Object < 0)
    RaiseIncorrectIndex();
  return PDFium::GetBitmap(GetObjectHandle(Object));
}

int32_t TFPdfView::GetAnnotationCount() {
  CheckActive();
  return FPDFPage_GetAnnotCount(FPage);
}

TPdfAnnotation TFPdfView::GetAnnotation(int32_t Index) {
  CheckActive();
  return PDFium::GetAnnotation(FPage, Index);
}

// An edit may add, move or remove a link: the cached links are read again.
void TFPdfView::SetAnnotation(int32_t Index, const TPdfAnnotation& Value) {
  CheckActive();
  FLinkAnnotations.clear();
  PDFium::SetAnnotation(FPage, Index, Value);
}

void TFPdfView::CreateAnnotation(const TPdfAnnotation& Annotation) {
  CheckActive();
  // As in SetAnnotation, the link cache is emptied before the edit.
  FLinkAnnotations.clear();
  PDFium::CreateAnnotation(FPage, Annotation);
}

void TFPdfView::DeleteAnnotation(int32_t Index) {
  CheckActive();
  FLinkAnnotations.clear();
  PDFium::DeleteAnnotation(FPage, Index);
}

// Needs no active page: with no FPdf bound, the count is 0 rather than an error.
int32_t TFPdfView::GetPageCount() { return FPdf ? FPdf->GetPageCount() : 0; }

TPdfRectangle TFPdfView::GetPageBounds() {
  CheckActive();
  return Detail::PageBounds(FPage);
}

double TFPdfView::GetPageWidth() {
  CheckActive();
  return FPDF_GetPageWidth(FPage);
}

double TFPdfView::GetPageHeight() {
  CheckActive();
  return FPDF_GetPageHeight(FPage);
}

Fmx::UnicodeString TFPdfView::GetPageLabel() {
  CheckActive();
  // Only a designer's view can pass the check unbound.
  if (!FPdf)
    Detail::RaiseError(u"Pdf property not set");
  return FPdf->GetPageLabel(FPageNumber);
}

TRotation TFPdfView::GetPageRotation() {
  CheckActive();
  return Detail::PageRotation(FPage);
}

void TFPdfView::SetPageRotation(TRotation Value) {
  CheckActive();
  FPDFPage_SetRotation(FPage, Value);
  // The page is reloaded after the rotation is written so that the view's loaded page reflects it.
  ReloadPage();
}

std::unique_ptr<Fmx::TBitmap> TFPdfView::GetThumbnail() {
  CheckActive();
  return Detail::Thumbnail(FPage);
}

bool TFPdfView::GetTransparent() {
  CheckActive();
  return FPDFPage_HasTransparency(FPage) != 0;
}

void TFPdfView::AddPicture(Fmx::TBitmap* Bitmap, int32_t X, int32_t Y) {
  // Without a size, the bitmap's own pixel dimensions become the device size, so one bitmap pixel
  // covers one device unit; a null Bitmap passes 0 by 0.
  AddPicture(Bitmap, X, Y, Bitmap ? Bitmap->GetWidth() : 0, Bitmap ? Bitmap->GetHeight() : 0);
}

void TFPdfView::AddPicture(Fmx::TBitmap* Bitmap, int32_t X, int32_t Y, int32_t Width,
                           int32_t Height) {
  CheckActive();
  // The device rectangle is turned into page units before the picture is added; with no FPdf
  // bound, a null document is passed on.
  const TPlacement Place = PagePlacement(*this, X, Y, Width, Height);
  AddBitmap(FPdf ? FPdf->GetDocument() : nullptr, FPage, Bitmap, Place.X, Place.Y, Place.Width,
            Place.Height);
}

bool TFPdfView::AddJpegImage(Fmx::TStream& Stream, int32_t X, int32_t Y, int32_t Width,
                             int32_t Height) {
  CheckActive();
  // Placed as in AddPicture, but AddJpegImage's result is returned to the caller.
  const TPlacement Place = PagePlacement(*this, X, Y, Width, Height);
  return PDFium::AddJpegImage(FPdf ? FPdf->GetDocument() : nullptr, FPage, Stream, Place.X, Place.Y,
                              Place.Width, Place.Height);
}

void TFPdfView::UpdatePage() {
  CheckActive();
  Detail::GeneratePageContent(FPage);
}

} // namespace Velmont::FireMonkey::PDFium
