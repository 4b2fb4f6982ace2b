// Encoding a bitmap's pixels as PNG straight into a stream.
#pragma once

#include <Fmx/Graphics.hpp>
#include <Fmx/Streams.hpp>

namespace Fmx::Detail {

// Writes the pixels as one PNG, encoded once: grey when every pixel is opaque
// and grey, RGB when every pixel is opaque, RGBA otherwise. What the stream
// raises passes out unchanged; an encoder failure raises EBitmapSavingFailed.
void WritePng(const TBitmapData& Pixels, TStream& Stream, TPngCompression Compression);

} // namespace Fmx::Detail
