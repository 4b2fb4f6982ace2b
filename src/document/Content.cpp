// Editing: pages inserted and deleted, and new text, pictures, JPEG images and
// paths on the current page. Every change ends by regenerating the page's
// content stream, so that a later save writes it.
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include "api/EngineObjects.hpp"
#include "engine/Checks.hpp"
#include "engine/Shared.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>
#include <utility>
#include <vector>

namespace Velmont::FireMonkey::PDFium {

namespace {

FPDF_BOOL SetFillColor(FPDF_PAGEOBJECT Object, Fmx::TAlphaColor Color) {
  Detail::TColorComponents C = Detail::ColorComponents(Color);
  return FPDFPageObj_SetFillColor(Object, C.R, C.G, C.B, C.A);
}

FPDF_BOOL SetStrokeColor(FPDF_PAGEOBJECT Object, Fmx::TAlphaColor Color) {
  Detail::TColorComponents C = Detail::ColorComponents(Color);
  return FPDFPageObj_SetStrokeColor(Object, C.R, C.G, C.B, C.A);
}

FPDF_WIDESTRING WideText(const Fmx::UnicodeString& Text) {
  return reinterpret_cast<FPDF_WIDESTRING>(Text.c_str());
}

// Copies the rows into the engine's B, G, R, A order, swapping red and blue
// of an R, G, B, A bitmap on the way. A bitmap that cannot be mapped leaves
// the buffer as it is.
void CopyPixels(Fmx::TBitmap& Bitmap, std::vector<uint8_t>& Buffer, size_t Stride) {
  const Fmx::TBitmapMapping Mapping(Bitmap, Fmx::TMapAccess::Read);
  if (!Mapping.Mapped())
    return;
  const Fmx::TBitmapData& Data = Mapping.Data();
  const bool Swap = Bitmap.GetPixelFormat() == Fmx::TPixelFormat::RGBA;
  for (int Y = 0; Y < Bitmap.GetHeight(); ++Y) {
    uint8_t* Row = Buffer.data() + static_cast<size_t>(Y) * Stride;
    std::memcpy(Row, Data.GetScanline(Y), Stride);
    if (Swap)
      for (size_t X = 0; X < Stride; X += 4)
        std::swap(Row[X], Row[X + 2]);
  }
}

// Fits the image object to the rectangle, puts it on the page and writes the
// page's content.
void PlaceImage(FPDF_PAGE Page, Detail::TPageObjectObject& Image, double X, double Y, double Width,
                double Height) {
  if (!FPDFImageObj_SetMatrix(Image.get(), Width, 0, 0, Height, X, Y))
    Detail::RaiseError(u"Cannot set matrix");
  FPDFPage_InsertObject(Page, Image.get());
  Image.release();
  if (!FPDFPage_GenerateContent(Page))
    Detail::RaiseError(u"Cannot create page content");
}

} // namespace

void AddBitmap(FPDF_DOCUMENT Document, FPDF_PAGE Page, Fmx::TBitmap* Bitmap, double X, double Y,
               double Width, double Height) {
  if (!Bitmap)
    Detail::RaiseError(u"Bitmap not assigned");
  Fmx::TPixelFormat Format = Bitmap->GetPixelFormat();
  if (Format != Fmx::TPixelFormat::BGRA && Format != Fmx::TPixelFormat::RGBA)
    Detail::RaiseError(u"Unsupported pixel format");

  // The framework keeps a bitmap's bytes below 2 GiB, so the stride fits the
  // engine's int.
  const size_t Stride = static_cast<size_t>(Bitmap->GetWidth()) * 4;
  std::vector<uint8_t> Buffer(Stride * static_cast<size_t>(Bitmap->GetHeight()));
  CopyPixels(*Bitmap, Buffer, Stride);

  Detail::TPageObjectObject Image(FPDFPageObj_NewImageObj(Document));
  if (!Image)
    Detail::RaiseError(u"Cannot create image object");
  Detail::TBitmapObject Engine(FPDFBitmap_CreateEx(Bitmap->GetWidth(), Bitmap->GetHeight(),
                                                   FPDFBitmap_BGRA, Buffer.data(),
                                                   static_cast<int>(Stride)));
  if (!Engine)
    Detail::RaiseError(u"Cannot create bitmap");
  FPDF_PAGE Pages[] = {Page};
  if (!FPDFImageObj_SetBitmap(Pages, 1, Image.get(), Engine.get()))
    Detail::RaiseError(u"Cannot assign bitmap");
  PlaceImage(Page, Image, X, Y, Width, Height);
}

bool AddJpegImage(FPDF_DOCUMENT Document, FPDF_PAGE Page, Fmx::TStream& Stream, double X, double Y,
                  double Width, double Height) {
  Detail::TPageObjectObject Image(FPDFPageObj_NewImageObj(Document));
  if (!Image)
    Detail::RaiseError(u"Cannot create image object");
  // An empty or broken stream holds no JPEG; a length the engine's type
  // cannot carry would be cut to a wrong one.
  int64_t Size = Stream.GetSize();
  if (Size <= 0 || static_cast<uint64_t>(Size) >
                       std::numeric_limits<decltype(FPDF_FILEACCESS::m_FileLen)>::max())
    return false;

  TFPdfFileAccess Access{};
  Access.FileAccess.m_FileLen = static_cast<unsigned long>(Size);
  Access.FileAccess.m_GetBlock = &GetBlock;
  Access.FileAccess.m_Param = &Access;
  Access.Stream = &Stream;
  FPDF_PAGE Pages[] = {Page};
  FPDF_BOOL Loaded = FPDFImageObj_LoadJpegFileInline(Pages, 1, Image.get(), &Access.FileAccess);
  // The engine answers true even when it found no JPEG (a PNG, say): it then
  // leaves the image without data, so without the DCT filter a JPEG brings.
  // A stream that failed half way gave it no whole JPEG either.
  if (!Loaded || Access.Error || FPDFImageObj_GetImageFilterCount(Image.get()) < 1)
    return false;
  PlaceImage(Page, Image, X, Y, Width, Height);
  return true;
}

void TFPdf::AddPage(int32_t PageNumber, double Width, double Height) {
  CheckActive();
  UnloadPage();
  // The engine puts a number outside 1 .. PageCount + 1 at the nearer end;
  // PageNumber must name the page where it really went.
  FPageNumber = std::clamp(PageNumber, 1, FPDF_GetPageCount(FDocument) + 1);
  FPage = FPDFPage_New(FDocument, FPageNumber - 1, Width, Height);
  if (!FPage)
    Detail::RaiseError(u"Cannot create PDF page");
}

void TFPdf::DeletePage(int32_t PageNumber) {
  CheckActive();
  UnloadPage();
  FPDFPage_Delete(FDocument, Detail::EngineIndex(PageNumber));
  ReloadPage();
}

void TFPdf::AddText(const Fmx::UnicodeString& Text, const Fmx::UnicodeString& FontName,
                    float FontSize, double X, double Y, Fmx::TAlphaColor Color, double Angle) {
  CheckPageActive();
  Detail::TPageObjectObject Object(
      FPDFPageObj_NewTextObj(FDocument, Fmx::ToUtf8(FontName).c_str(), FontSize));
  if (!Object)
    Detail::RaiseError(u"Cannot create text object");
  if (!FPDFText_SetText(Object.get(), WideText(Text)))
    Detail::RaiseError(u"Cannot set text");
  if (!SetFillColor(Object.get(), Color))
    Detail::RaiseError(u"Cannot set color");
  if (Angle == 0) {
    FPDFPageObj_Transform(Object.get(), 1, 0, 0, 1, X, Y);
  } else {
    double Theta = Angle * std::numbers::pi / 180;
    double Cos = std::cos(Theta), Sin = std::sin(Theta);
    FPDFPageObj_Transform(Object.get(), Cos, Sin, -Sin, Cos, X, Y);
  }
  FPDFPage_InsertObject(FPage, Object.get());
  Object.release();
  UpdatePage();
}

void TFPdf::SetText(int32_t Index, const Fmx::UnicodeString& Text) {
  CheckPageActive();
  if (Index < 0 || Index >= FPDFPage_CountObjects(FPage))
    Detail::RaiseError(u"Incorrect index");
  FPDF_PAGEOBJECT Object = FPDFPage_GetObject(FPage, Index);
  if (FPDFPageObj_GetType(Object) != FPDF_PAGEOBJ_TEXT)
    Detail::RaiseError(u"Text object required");
  if (!FPDFText_SetText(Object, WideText(Text)))
    Detail::RaiseError(u"Cannot set text");
  UpdatePage();
}

void TFPdf::AddPicture(Fmx::TBitmap* Bitmap, double X, double Y) {
  CheckPageActive();
  double Width = Bitmap ? Bitmap->GetWidth() : 0;
  double Height = Bitmap ? Bitmap->GetHeight() : 0;
  PDFium::AddBitmap(FDocument, FPage, Bitmap, X, Y, Width, Height);
}

void TFPdf::AddPicture(Fmx::TBitmap* Bitmap, double X, double Y, double Width, double Height) {
  CheckPageActive();
  PDFium::AddBitmap(FDocument, FPage, Bitmap, X, Y, Width, Height);
}

bool TFPdf::AddJpegImage(Fmx::TStream& Stream, double X, double Y, double Width, double Height) {
  CheckPageActive();
  return PDFium::AddJpegImage(FDocument, FPage, Stream, X, Y, Width, Height);
}

void TFPdf::CreatePath(float X, float Y, TPdfFillMode FillMode, Fmx::TAlphaColor FillColor,
                       bool Stroke, Fmx::TAlphaColor StrokeColor, float StrokeWidth,
                       TPdfLineCap LineCap, TPdfLineJoin LineJoin, TPdfBlendMode BlendMode) {
  CheckPageActive();
  if (FPath)
    Detail::RaiseError(u"Path was already created");
  FPath = FPDFPageObj_CreateNewPath(X, Y);
  if (!FPath)
    Detail::RaiseError(u"Cannot create path");
  SetUpPath(FillMode, FillColor, Stroke, StrokeColor, StrokeWidth, LineCap, LineJoin, BlendMode);
}

void TFPdf::CreatePath(float X, float Y, float Width, float Height, TPdfFillMode FillMode,
                       Fmx::TAlphaColor FillColor, bool Stroke, Fmx::TAlphaColor StrokeColor,
                       float StrokeWidth, TPdfLineCap LineCap, TPdfLineJoin LineJoin,
                       TPdfBlendMode BlendMode) {
  CheckPageActive();
  if (FPath)
    Detail::RaiseError(u"Path was already created");
  FPath = FPDFPageObj_CreateNewRect(X, Y, Width, Height);
  if (!FPath)
    Detail::RaiseError(u"Cannot create path");
  SetUpPath(FillMode, FillColor, Stroke, StrokeColor, StrokeWidth, LineCap, LineJoin, BlendMode);
}

// The results of the style calls are not examined: the engine refuses only
// values the unit's types cannot hold, except a negative stroke width.
void TFPdf::SetUpPath(TPdfFillMode FillMode, Fmx::TAlphaColor FillColor, bool Stroke,
                      Fmx::TAlphaColor StrokeColor, float StrokeWidth, TPdfLineCap LineCap,
                      TPdfLineJoin LineJoin, TPdfBlendMode BlendMode) {
  FPDFPath_SetDrawMode(FPath, EncodeFillMode(FillMode), Stroke);
  SetFillColor(FPath, FillColor);
  if (Stroke) {
    SetStrokeColor(FPath, StrokeColor);
    // 1 is already the default line width.
    if (StrokeWidth != 1 && !FPDFPageObj_SetStrokeWidth(FPath, StrokeWidth)) {
      // CreatePath failed as a whole: no half-made path stays behind to block
      // the next one.
      Detail::TPageObjectObject Dropped(FPath);
      FPath = nullptr;
      Detail::RaiseError(u"Cannot set stroke width");
    }
  }
  if (LineCap != lcDefault)
    FPDFPageObj_SetLineCap(FPath, EncodeLineCap(LineCap));
  if (LineJoin != ljDefault)
    FPDFPageObj_SetLineJoin(FPath, EncodeLineJoin(LineJoin));
  if (BlendMode != bmDefault)
    FPDFPageObj_SetBlendMode(FPath, Fmx::ToUtf8(EncodeBlendMode(BlendMode)).c_str());
}

void TFPdf::MoveTo(float X, float Y) {
  CheckPathCreated();
  if (!FPDFPath_MoveTo(FPath, X, Y))
    Detail::RaiseError(u"Cannot move");
}

void TFPdf::LineTo(float X, float Y) {
  CheckPathCreated();
  if (!FPDFPath_LineTo(FPath, X, Y))
    Detail::RaiseError(u"Cannot add line");
}

void TFPdf::BezierTo(float X1, float Y1, float X2, float Y2, float X3, float Y3) {
  CheckPathCreated();
  if (!FPDFPath_BezierTo(FPath, X1, Y1, X2, Y2, X3, Y3))
    Detail::RaiseError(u"Cannot add Bezier curve");
}

void TFPdf::ClosePath() {
  CheckPathCreated();
  if (!FPDFPath_Close(FPath))
    Detail::RaiseError(u"Cannot close path");
}

// A path exists only while its page is open, so no page check comes first.
void TFPdf::AddPath() {
  CheckPathCreated();
  FPDFPage_InsertObject(FPage, FPath);
  FPath = nullptr;
  UpdatePage();
}

void TFPdf::CheckPathCreated() {
  if (!FPath)
    Detail::RaiseError(u"Path was not created");
}

} // namespace Velmont::FireMonkey::PDFium
