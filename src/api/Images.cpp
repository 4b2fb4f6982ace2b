#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include "api/EngineSymbols.hpp"
#include "engine/EngineObjects.hpp"
#include "engine/PixelRows.hpp"

#include <climits>
#include <cstdint>
#include <cstring>

namespace Velmont::FireMonkey::PDFium {

namespace {

template <typename T> void Store(T* Target, T Value) {
  if (Target)
    *Target = Value;
}

// Every engine format widened to 32-bit rows B, G, R, A, so that grey, bilevel
// (which the engine hands over as grey) and colour images all come out
// viewable; only BGRA carries alpha of its own.
void WidenRows(FPDF_BITMAP Bitmap, int Format, int Width, int Height, unsigned char* Target) {
  const int Stride = FPDFBitmap_GetStride(Bitmap);
  const auto* Source = static_cast<const unsigned char*>(FPDFBitmap_GetBuffer(Bitmap));
  const size_t RowBytes = static_cast<size_t>(Width) * 4;
  for (int Y = 0; Y < Height; ++Y, Source += Stride, Target += RowBytes) {
    if (Format == FPDFBitmap_BGRA) {
      std::memcpy(Target, Source, RowBytes);
      continue;
    }
    const int BytesPerPixel = Format == FPDFBitmap_Gray ? 1 : Format == FPDFBitmap_BGR ? 3 : 4;
    Detail::WidenRow(Source, Target, Width, BytesPerPixel);
  }
}

} // namespace

FPDF_BOOL FPDFPageObj_GetImage(FPDF_PAGEOBJECT page_object, int* height, int* width,
                               unsigned int* size, unsigned char* buffer) {
  static const auto Engine =
      Detail::FindEngineFunction<decltype(&FPDFPageObj_GetImage)>("FPDFPageObj_GetImage");
  if (Engine)
    return Engine(page_object, height, width, size, buffer);

  // The metadata needs no page for the pixel size, and fails for anything
  // that is not an image object.
  FPDF_IMAGEOBJ_METADATA Metadata{};
  if (!FPDFImageObj_GetImageMetadata(page_object, nullptr, &Metadata))
    return 0;
  if (Metadata.width > INT_MAX || Metadata.height > INT_MAX)
    return 0;
  const unsigned long Needed = FPDFImageObj_GetImageDataDecoded(page_object, nullptr, 0);
  if (Needed > UINT_MAX)
    return 0;
  if (buffer && Needed > 0 &&
      FPDFImageObj_GetImageDataDecoded(page_object, buffer, Needed) != Needed)
    return 0;
  Store(height, static_cast<int>(Metadata.height));
  Store(width, static_cast<int>(Metadata.width));
  Store(size, static_cast<unsigned int>(Needed));
  return 1;
}

FPDF_BOOL FPDFPageObj_GetDIB(FPDF_PAGEOBJECT page_object, int* height, int* width, int* bpp,
                             int* pitch, unsigned char* buffer) {
  static const auto Engine =
      Detail::FindEngineFunction<decltype(&FPDFPageObj_GetDIB)>("FPDFPageObj_GetDIB");
  if (Engine)
    return Engine(page_object, height, width, bpp, pitch, buffer);

  Detail::TBitmapObject Bitmap(FPDFImageObj_GetBitmap(page_object));
  if (!Bitmap)
    return 0;
  const int Format = FPDFBitmap_GetFormat(Bitmap.get());
  const int Width = FPDFBitmap_GetWidth(Bitmap.get());
  const int Height = FPDFBitmap_GetHeight(Bitmap.get());
  if (Format < FPDFBitmap_Gray || Format > FPDFBitmap_BGRA || Width < 0 || Height < 0 ||
      Width > INT_MAX / 4)
    return 0;
  if (buffer)
    WidenRows(Bitmap.get(), Format, Width, Height, buffer);
  Store(height, Height);
  Store(width, Width);
  Store(bpp, 32);
  Store(pitch, Width * 4);
  return 1;
}

} // namespace Velmont::FireMonkey::PDFium
