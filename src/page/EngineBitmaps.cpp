#include "page/EngineBitmaps.hpp"

#include "api/EngineObjects.hpp"
#include "api/EngineSymbols.hpp"
#include "api/PixelRows.hpp"
#include "engine/Checks.hpp"

#include <climits>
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

namespace {

[[noreturn]] void RaiseCannotRetrieveImageData() { RaiseError(u"Cannot retrieve image data"); }

// Through the engine's own export: a size query, then the bytes.
std::vector<uint8_t> ExportedImageData(FPDF_PAGEOBJECT Object, int32_t& Width, int32_t& Height) {
  unsigned int Size = 0;
  if (!FPDFPageObj_GetImage(Object, &Height, &Width, &Size, nullptr))
    RaiseCannotRetrieveImageData();
  std::vector<uint8_t> Data(Size);
  if (Size > 0 && !FPDFPageObj_GetImage(Object, &Height, &Width, &Size, Data.data()))
    RaiseCannotRetrieveImageData();
  return Data;
}

} // namespace

std::vector<uint8_t> ImageData(FPDF_PAGEOBJECT Object, int32_t& Width, int32_t& Height) {
  CheckImageSize(Object);
  if (FindEngineSymbol("FPDFPageObj_GetImage"))
    return ExportedImageData(Object, Width, Height);
  // Fails for anything that is not an image object.
  FPDF_IMAGEOBJ_METADATA Metadata{};
  if (!FPDFImageObj_GetImageMetadata(Object, nullptr, &Metadata) || Metadata.width > INT_MAX ||
      Metadata.height > INT_MAX)
    RaiseCannotRetrieveImageData();
  // The engine decodes the stream on every call, copies it out only into a
  // buffer of exactly its length and stops the process on a shorter one: the
  // length has to come from a decoding of its own. The engine's stand-in
  // would ask for it once more before copying.
  const unsigned long Length = FPDFImageObj_GetImageDataDecoded(Object, nullptr, 0);
  if (Length > UINT_MAX)
    RaiseCannotRetrieveImageData();
  std::vector<uint8_t> Data(Length);
  if (Length > 0 && FPDFImageObj_GetImageDataDecoded(Object, Data.data(), Length) != Length)
    RaiseCannotRetrieveImageData();
  Width = static_cast<int32_t>(Metadata.width);
  Height = static_cast<int32_t>(Metadata.height);
  return Data;
}

} // namespace Velmont::FireMonkey::PDFium::Detail
