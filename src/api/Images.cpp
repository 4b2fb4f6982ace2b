/*
 * Supplies FPDFPageObj_GetImage and FPDFPageObj_GetDIB. Each looks up the engine's own export once
 * and forwards to it when present. Otherwise GetImage builds its answer from the image metadata
 * and the decoded data, and GetDIB converts the object's bitmap through ToBgraRows into 32-bit
 * rows with a Width × 4 pitch. Size outputs are written only after every check has passed.
 */
#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include "api/EngineObjects.hpp"
#include "api/EngineSymbols.hpp"
#include "api/PixelRows.hpp"

#include <climits>
#include <cstdint>
#include <cstring>

namespace Velmont::FireMonkey::PDFium {

namespace {

// Writes only through a non-null Target, so a caller may pass nullptr for any output it does not
// need.
template <typename T> void Store(T* Target, T Value) {
  if (Target)
    *Target = Value;
}

} // namespace

FPDF_BOOL FPDFPageObj_GetImage(FPDF_PAGEOBJECT page_object, int* height, int* width,
                               unsigned int* size, unsigned char* buffer) {
  // The static keeps the first lookup, so the engine is searched once per process.
  static const auto Engine =
      Detail::FindEngineFunction<decltype(&FPDFPageObj_GetImage)>("FPDFPageObj_GetImage");
  if (Engine)
    return Engine(page_object, height, width, size, buffer);

  // The metadata needs no page for the pixel size, and fails for anything
  // that is not an image object.
  FPDF_IMAGEOBJ_METADATA Metadata{};
  if (!FPDFImageObj_GetImageMetadata(page_object, nullptr, &Metadata))
    return 0;
  // Width and height are unsigned here but int in the outputs, so anything above INT_MAX would
  // turn negative in the casts below.
  if (Metadata.width > INT_MAX || Metadata.height > INT_MAX)
    return 0;
  // A call without a buffer only asks for the decoded length; the second call below copies that
  // many bytes.
  const unsigned long Needed = FPDFImageObj_GetImageDataDecoded(page_object, nullptr, 0);
  // The size output is unsigned int, so a longer length is refused rather than cut.
  if (Needed > UINT_MAX)
    return 0;
  // A copy that returns any other count is treated as failure; with no buffer, or no data, only
  // the sizes are reported.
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
  // For the pitch, Width × 4 must fit an int: a width of 600 000 000 would give 2 400 000 000
  // bytes, above INT_MAX.
  if (Format < FPDFBitmap_Gray || Format > FPDFBitmap_BGRA || Width < 0 || Height < 0 ||
      Width > INT_MAX / 4)
    return 0;
  // The buffer must hold Height packed rows of Width × 4 bytes.
  if (buffer)
    Detail::ToBgraRows(Bitmap.get(), buffer, Width * 4);
  Store(height, Height);
  Store(width, Width);
  Store(bpp, 32);
  Store(pitch, Width * 4);
  return 1;
}

} // namespace Velmont::FireMonkey::PDFium
