// The page objects of the current page, and image objects as pixel data and
// framework bitmaps.
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include "document/PageQueries.hpp"
#include "engine/Checks.hpp"
#include "api/EngineSymbols.hpp"
#include "engine/EngineObjects.hpp"
#include "engine/PixelRows.hpp"

#include <cstring>
#include <vector>

namespace Velmont::FireMonkey::PDFium {

namespace {

[[noreturn]] void RaiseCannotRetrieveImageData() {
  Detail::RaiseError(u"Cannot retrieve image data");
}

[[noreturn]] void RaiseIncorrectIndex() { Detail::RaiseError(u"Incorrect index"); }

// Rows of Pitch bytes into the mapped bitmap: 32-bit rows as they are, 24-bit
// ones with an opaque fourth byte. No channel is reordered.
void CopyDibRows(const unsigned char* Source, int Width, int Height, int Bpp, int Pitch,
                 const Fmx::TBitmapData& Target) {
  const size_t RowBytes = static_cast<size_t>(Width) * 4;
  for (int Y = 0; Y < Height; ++Y, Source += Pitch) {
    auto* To = static_cast<unsigned char*>(Target.GetScanline(Y));
    if (Bpp == 32) {
      std::memcpy(To, Source, RowBytes);
      continue;
    }
    const unsigned char* From = Source;
    for (int X = 0; X < Width; ++X, From += 3, To += 4) {
      To[0] = From[0];
      To[1] = From[1];
      To[2] = From[2];
      To[3] = 0xFF;
    }
  }
}

} // namespace

TPdfImage GetImage(FPDF_PAGEOBJECT Object) {
  TPdfImage Result;
  unsigned int Size = 0;
  if (!FPDFPageObj_GetImage(Object, &Result.Height, &Result.Width, &Size, nullptr))
    RaiseCannotRetrieveImageData();
  Result.Data.resize(Size);
  if (Size == 0)
    return Result;
  if (!FPDFPageObj_GetImage(Object, &Result.Height, &Result.Width, &Size, Result.Data.data()))
    RaiseCannotRetrieveImageData();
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
      CopyDibRows(Buffer.data(), Width, Height, Bpp, Pitch, Mapping.Data());
  }
  return Bitmap;
}

namespace Detail {

int32_t CountImages(FPDF_PAGE Page) {
  const int Count = FPDFPage_CountObjects(Page);
  int32_t Images = 0;
  for (int Index = 0; Index < Count; ++Index)
    if (FPDFPageObj_GetType(FPDFPage_GetObject(Page, Index)) == FPDF_PAGEOBJ_IMAGE)
      ++Images;
  return Images;
}

int32_t ImageObjectIndex(FPDF_PAGE Page, int32_t ImageIndex) {
  if (ImageIndex < 0)
    return -1;
  const int Count = FPDFPage_CountObjects(Page);
  for (int Index = 0; Index < Count; ++Index) {
    if (FPDFPageObj_GetType(FPDFPage_GetObject(Page, Index)) != FPDF_PAGEOBJ_IMAGE)
      continue;
    if (ImageIndex == 0)
      return Index;
    --ImageIndex;
  }
  return -1;
}

TPdfRectangle ObjectBounds(FPDF_PAGEOBJECT Object) {
  float Left = 0, Bottom = 0, Right = 0, Top = 0;
  if (!FPDFPageObj_GetBounds(Object, &Left, &Bottom, &Right, &Top))
    RaiseError(u"Cannot retrieve data");
  return {Left, Top, Right, Bottom};
}

void CheckImageSize(FPDF_PAGEOBJECT Object) {
  unsigned int Width = 0, Height = 0;
  if (FPDFImageObj_GetImagePixelSize(Object, &Width, &Height))
    Fmx::CheckBitmapSize(Width, Height);
}

std::unique_ptr<Fmx::TBitmap> DecodedImage(FPDF_PAGEOBJECT Object) {
  TBitmapObject Source(FPDFImageObj_GetBitmap(Object));
  if (!Source)
    RaiseCannotRetrieveImageData();
  const int Format = FPDFBitmap_GetFormat(Source.get());
  const int Width = FPDFBitmap_GetWidth(Source.get());
  const int Height = FPDFBitmap_GetHeight(Source.get());
  if (Format < FPDFBitmap_Gray || Format > FPDFBitmap_BGRA)
    RaiseCannotRetrieveImageData();
  auto Bitmap = std::make_unique<Fmx::TBitmap>();
  Fmx::Detail::SetSizeForOverwrite(*Bitmap, Width, Height);
  Bitmap->SetPixelFormat(Fmx::TPixelFormat::BGRA);
  const Fmx::TBitmapMapping Mapping(*Bitmap, Fmx::TMapAccess::Write);
  if (Mapping.Mapped())
    WidenEngineRows(Source.get(), static_cast<uint8_t*>(Mapping.Data().Data));
  return Bitmap;
}

std::unique_ptr<Fmx::TBitmap> ObjectBitmap(FPDF_PAGEOBJECT Object) {
  CheckImageSize(Object);
  TBitmapObject Source(FPDFImageObj_GetBitmap(Object));
  if (!Source)
    return nullptr;
  return ToBitmap(Source.get());
}

} // namespace Detail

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
