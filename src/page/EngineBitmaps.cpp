#include "page/EngineBitmaps.hpp"

#include "api/EngineObjects.hpp"
#include "api/PixelRows.hpp"
#include "engine/Checks.hpp"

#include <cstdint>

namespace Velmont::FireMonkey::PDFium::Detail {

void CopyEngineBitmap(FPDF_BITMAP Source, Fmx::TBitmap& Bitmap) {
  const int Format = FPDFBitmap_GetFormat(Source);
  if (Format == FPDFBitmap_Unknown)
    return;
  TEnginePixels Pixels = EnginePixelsOf(Format);
  // 32-bit rows are handed over exactly as the engine wrote them.
  if (Pixels.Bytes == 4)
    Pixels.Alpha = true;
  const int Width = FPDFBitmap_GetWidth(Source);
  const int Height = FPDFBitmap_GetHeight(Source);
  // Every row below is written whole.
  Fmx::Detail::SetSizeForOverwrite(Bitmap, Width, Height);
  Bitmap.SetPixelFormat(Fmx::TPixelFormat::BGRA);
  const Fmx::TBitmapMapping Mapping(Bitmap, Fmx::TMapAccess::Write);
  if (!Mapping.Mapped())
    return;
  const Fmx::TBitmapData& Data = Mapping.Data();
  ToBgraRows(static_cast<const uint8_t*>(FPDFBitmap_GetBuffer(Source)),
             FPDFBitmap_GetStride(Source), Pixels, Width, Height, static_cast<uint8_t*>(Data.Data),
             Data.Pitch);
}

std::unique_ptr<Fmx::TBitmap> Thumbnail(FPDF_PAGE Page) {
  TBitmapObject Thumbnail(FPDFPage_GetThumbnailAsBitmap(Page));
  if (!Thumbnail)
    return nullptr;
  auto Bitmap = std::make_unique<Fmx::TBitmap>();
  CopyEngineBitmap(Thumbnail.get(), *Bitmap);
  return Bitmap;
}

void CheckImageSize(FPDF_PAGEOBJECT Object) {
  unsigned int Width = 0, Height = 0;
  if (FPDFImageObj_GetImagePixelSize(Object, &Width, &Height))
    Fmx::CheckBitmapSize(Width, Height);
}

std::unique_ptr<Fmx::TBitmap> ObjectBitmap(FPDF_PAGEOBJECT Object) {
  CheckImageSize(Object);
  TBitmapObject Source(FPDFImageObj_GetBitmap(Object));
  if (!Source)
    return nullptr;
  auto Bitmap = std::make_unique<Fmx::TBitmap>();
  CopyEngineBitmap(Source.get(), *Bitmap);
  return Bitmap;
}

std::unique_ptr<Fmx::TBitmap> DecodedImage(FPDF_PAGEOBJECT Object) {
  TBitmapObject Source(FPDFImageObj_GetBitmap(Object));
  if (!Source)
    RaiseError(u"Cannot retrieve image data");
  const int Format = FPDFBitmap_GetFormat(Source.get());
  if (Format < FPDFBitmap_Gray || Format > FPDFBitmap_BGRA)
    RaiseError(u"Cannot retrieve image data");
  auto Bitmap = std::make_unique<Fmx::TBitmap>();
  Fmx::Detail::SetSizeForOverwrite(*Bitmap, FPDFBitmap_GetWidth(Source.get()),
                                   FPDFBitmap_GetHeight(Source.get()));
  Bitmap->SetPixelFormat(Fmx::TPixelFormat::BGRA);
  const Fmx::TBitmapMapping Mapping(*Bitmap, Fmx::TMapAccess::Write);
  if (Mapping.Mapped())
    ToBgraRows(Source.get(), static_cast<uint8_t*>(Mapping.Data().Data), Mapping.Data().Pitch);
  return Bitmap;
}

} // namespace Velmont::FireMonkey::PDFium::Detail
