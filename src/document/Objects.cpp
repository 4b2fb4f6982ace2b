// The page objects of the current page, and image objects as pixel data and
// framework bitmaps.
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include "api/EngineObjects.hpp"
#include "api/EngineSymbols.hpp"
#include "api/PixelRows.hpp"
#include "engine/Checks.hpp"
#include "page/EngineBitmaps.hpp"
#include "page/PageObjects.hpp"

#include <cstdint>
#include <vector>

namespace Velmont::FireMonkey::PDFium {

namespace {

[[noreturn]] void RaiseCannotRetrieveImageData() {
  Detail::RaiseError(u"Cannot retrieve image data");
}

[[noreturn]] void RaiseIncorrectIndex() { Detail::RaiseError(u"Incorrect index"); }

} // namespace

TPdfImage GetImage(FPDF_PAGEOBJECT Object) {
  TPdfImage Result;
  Result.Data = Detail::ImageData(Object, Result.Width, Result.Height);
  return Result;
}

std::unique_ptr<Fmx::TBitmap> GetBitmap(FPDF_PAGEOBJECT Object) {
  Detail::CheckImageSize(Object);
  // Without the engine's own export the two calls below would decode the
  // image twice, into a buffer that is then copied: decoding once straight
  // into the bitmap gives the same pixels.
  if (!Detail::FindEngineSymbol("FPDFPageObj_GetDIB"))
    return Detail::DecodedImage(Object);
  int Height = 0, Width = 0, Bpp = 0, Pitch = 0;
  if (!FPDFPageObj_GetDIB(Object, &Height, &Width, &Bpp, &Pitch, nullptr))
    RaiseCannotRetrieveImageData();
  // Another engine build's own export may answer anything: sizes that cannot
  // describe the buffer fail the call rather than allocate wildly or read
  // past its end.
  if (Height < 0 || Width < 0 || Pitch < 0)
    RaiseCannotRetrieveImageData();
  Fmx::CheckBitmapSize(Width, Height);
  std::vector<unsigned char> Buffer(static_cast<size_t>(Height) * static_cast<size_t>(Pitch));
  if (!Buffer.empty() && !FPDFPageObj_GetDIB(Object, &Height, &Width, &Bpp, &Pitch, Buffer.data()))
    RaiseCannotRetrieveImageData();
  if (Bpp != 24 && Bpp != 32)
    Detail::RaiseError(u"Unsupported bitmap format");
  if (static_cast<size_t>(Height) * static_cast<size_t>(Pitch) != Buffer.size() ||
      static_cast<int64_t>(Pitch) < static_cast<int64_t>(Width) * (Bpp / 8))
    RaiseCannotRetrieveImageData();

  auto Bitmap = std::make_unique<Fmx::TBitmap>();
  // Every row is written below.
  Fmx::Detail::SetSizeForOverwrite(*Bitmap, Width, Height);
  // The engine's byte order, which is B, G, R as its bitmaps keep them.
  Bitmap->SetPixelFormat(Fmx::TPixelFormat::BGRA);
  {
    const Fmx::TBitmapMapping Mapping(*Bitmap, Fmx::TMapAccess::Write);
    if (Mapping.Mapped())
      Detail::ToBgraRows(Buffer.data(), Pitch, {Bpp / 8, Bpp == 32}, Width, Height,
                         static_cast<uint8_t*>(Mapping.Data().Data), Mapping.Data().Pitch);
  }
  return Bitmap;
}

int32_t TFPdf::GetObjectCount() {
  CheckPageActive();
  return FPDFPage_CountObjects(FPage);
}

FPDF_PAGEOBJECT TFPdf::GetObjectHandle(int32_t Index) {
  if (Index < 0 || Index >= GetObjectCount())
    RaiseIncorrectIndex();
  return FPDFPage_GetObject(FPage, Index);
}

TObjectType TFPdf::GetObjectType(int32_t Index) {
  return DecodeObjectType(FPDFPageObj_GetType(GetObjectHandle(Index)));
}

TPdfRectangle TFPdf::GetObjectBounds(int32_t Index) {
  return Detail::ObjectBounds(GetObjectHandle(Index));
}

bool TFPdf::GetObjectTransparent(int32_t Index) {
  return FPDFPageObj_HasTransparency(GetObjectHandle(Index)) != 0;
}

std::unique_ptr<Fmx::TBitmap> TFPdf::GetObjectBitmap(int32_t Index) {
  return Detail::ObjectBitmap(GetObjectHandle(Index));
}

int32_t TFPdf::GetImageCount() {
  CheckPageActive();
  return Detail::CountImages(FPage);
}

int32_t TFPdf::GetBitmapCount() { return GetImageCount(); }

int32_t TFPdf::ImageIndexToObjectIndex(int32_t ImageIndex) {
  CheckPageActive();
  return Detail::ImageObjectIndex(FPage, ImageIndex);
}

TPdfImage TFPdf::GetImage(int32_t ImageIndex) {
  const int32_t Index = ImageIndexToObjectIndex(ImageIndex);
  if (Index < 0)
    RaiseIncorrectIndex();
  return PDFium::GetImage(GetObjectHandle(Index));
}

std::unique_ptr<Fmx::TBitmap> TFPdf::GetBitmap(int32_t ImageIndex) {
  const int32_t Index = ImageIndexToObjectIndex(ImageIndex);
  if (Index < 0)
    RaiseIncorrectIndex();
  return PDFium::GetBitmap(GetObjectHandle(Index));
}

} // namespace Velmont::FireMonkey::PDFium
