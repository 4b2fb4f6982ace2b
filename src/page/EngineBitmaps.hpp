// Framework bitmaps from the engine's: page thumbnails and image objects, for
// both components.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include <Fmx/Graphics.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace Velmont::FireMonkey::PDFium::Detail {

// Source's pixels into Bitmap, labelled B, G, R, A as the engine keeps them:
// 32-bit rows as they are, grey and 24-bit ones widened with full alpha. An
// unknown format leaves Bitmap untouched.
void CopyEngineBitmap(FPDF_BITMAP Source, Fmx::TBitmap& Bitmap);

// The embedded thumbnail, or nullptr.
std::unique_ptr<Fmx::TBitmap> Thumbnail(FPDF_PAGE Page);

// Holds an image object's declared pixel size to the framework's pixel
// limit before anything decodes it; an object with no size passes.
void CheckImageSize(FPDF_PAGEOBJECT Object);
// The object's rendered image, or nullptr when it has none.
std::unique_ptr<Fmx::TBitmap> ObjectBitmap(FPDF_PAGEOBJECT Object);
// The image's pixels decoded once, straight into a bitmap labelled BGRA with
// full alpha unless the image has its own; raises "Cannot retrieve image data".
std::unique_ptr<Fmx::TBitmap> DecodedImage(FPDF_PAGEOBJECT Object);
// An image object's pixel size and its stream's data with the general filters
// undone, within the pixel limit; raises "Cannot retrieve image data" for an
// object that is no image.
std::vector<uint8_t> ImageData(FPDF_PAGEOBJECT Object, int32_t& Width, int32_t& Height);

} // namespace Velmont::FireMonkey::PDFium::Detail
