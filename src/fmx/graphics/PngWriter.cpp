#include "fmx/graphics/PngWriter.hpp"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace Fmx::Detail {

namespace {

// What the pixels need: no alpha when all are opaque, one channel when all
// are grey as well.
enum class TColorLayout { Grey, Rgb, Rgba };

// One pass, a chunk at a time without branches inside, so that it stays a
// plain walk over memory; it stops at the first chunk with a see-through
// pixel.
TColorLayout LayoutOf(const TBitmapData& Pixels) {
  const uint8_t* Bytes = static_cast<const uint8_t*>(Pixels.Data);
  const size_t Count = static_cast<size_t>(Pixels.Width) * static_cast<size_t>(Pixels.Height);
  constexpr size_t Chunk = 4096;
  bool Grey = true;
  for (size_t Start = 0; Start < Count; Start += Chunk) {
    const size_t End = std::min(Count, Start + Chunk);
    uint8_t Alpha = 0xFF;
    uint8_t Differs = 0;
    for (const uint8_t* Pixel = Bytes + Start * 4; Pixel != Bytes + End * 4; Pixel += 4) {
      Alpha &= Pixel[3];
      Differs |= static_cast<uint8_t>((Pixel[0] ^ Pixel[1]) | (Pixel[1] ^ Pixel[2]));
    }
    if (Alpha != 0xFF)
      return TColorLayout::Rgba;
    Grey = Grey && Differs == 0;
  }
  return Grey ? TColorLayout::Grey : TColorLayout::Rgb;
}

// Where libpng's callbacks leave what went wrong.
struct TPngSink {
  TStream* Stream;
  std::exception_ptr StreamFailure;
  char Message[256];
};

// libpng is C: nothing may unwind through it. A stream that raises has its
// exception kept, and libpng is told to stop.
void WriteData(png_structp Png, png_bytep Data, size_t Length) {
  auto* Sink = static_cast<TPngSink*>(png_get_io_ptr(Png));
  bool Failed = false;
  try {
    Sink->Stream->WriteBuffer(Data, static_cast<int64_t>(Length));
  } catch (...) {
    Sink->StreamFailure = std::current_exception();
    Failed = true;
  }
  if (Failed)
    png_error(Png, "the stream refused the data");
}

void FlushData(png_structp) {}

[[noreturn]] void OnError(png_structp Png, png_const_charp Message) {
  auto* Sink = static_cast<TPngSink*>(png_get_error_ptr(Png));
  std::snprintf(Sink->Message, sizeof Sink->Message, "%s", Message);
  png_longjmp(Png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void SetCompression(png_structp Png, TPngCompression Compression) {
  switch (Compression) {
  case TPngCompression::Fast:
    png_set_compression_level(Png, 1);
    png_set_filter(Png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    break;
  case TPngCompression::Default:
    break;
  case TPngCompression::Best:
    png_set_compression_level(Png, 9);
    break;
  }
}

// A longjmp out of libpng lands in here and skips every frame above it, so
// this function holds nothing that needs destroying. GreyRow has room for one
// row of Layout Grey.
bool Encode(png_structp Png, png_infop Info, const TBitmapData& Pixels, TColorLayout Layout,
            TPngCompression Compression, uint8_t* GreyRow) {
  if (setjmp(png_jmpbuf(Png)))
    return false;
  const int ColorType = Layout == TColorLayout::Grey  ? PNG_COLOR_TYPE_GRAY
                        : Layout == TColorLayout::Rgb ? PNG_COLOR_TYPE_RGB
                                                      : PNG_COLOR_TYPE_RGB_ALPHA;
  png_set_IHDR(Png, Info, static_cast<png_uint_32>(Pixels.Width),
               static_cast<png_uint_32>(Pixels.Height), 8, ColorType, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  SetCompression(Png, Compression);
  png_write_info(Png, Info);
  if (Pixels.PixelFormat == TPixelFormat::BGRA && Layout != TColorLayout::Grey)
    png_set_bgr(Png);
  // The rows keep their fourth byte; libpng drops it as it goes.
  if (Layout == TColorLayout::Rgb)
    png_set_filler(Png, 0, PNG_FILLER_AFTER);
  for (int Y = 0; Y < Pixels.Height; ++Y) {
    auto* Row = static_cast<png_bytep>(Pixels.GetScanline(Y));
    if (Layout == TColorLayout::Grey) {
      for (int X = 0; X < Pixels.Width; ++X)
        GreyRow[X] = Row[X * 4];
      Row = GreyRow;
    }
    png_write_row(Png, Row);
  }
  png_write_end(Png, nullptr);
  return true;
}

} // namespace

void WritePng(const TBitmapData& Pixels, TStream& Stream, TPngCompression Compression) {
  const TColorLayout Layout = LayoutOf(Pixels);
  std::vector<uint8_t> GreyRow(Layout == TColorLayout::Grey ? Pixels.Width : 0);
  TPngSink Sink{&Stream, nullptr, "unknown error"};
  png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &Sink, OnError, OnWarning);
  png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
  if (!Info) {
    png_destroy_write_struct(&Png, nullptr);
    throw EBitmapSavingFailed(u"Saving bitmap failed: out of memory");
  }
  png_set_write_fn(Png, &Sink, WriteData, FlushData);
  const bool Written = Encode(Png, Info, Pixels, Layout, Compression, GreyRow.data());
  png_destroy_write_struct(&Png, &Info);
  if (Sink.StreamFailure)
    std::rethrow_exception(Sink.StreamFailure);
  if (!Written)
    throw EBitmapSavingFailed(FromUtf8(std::string("Saving bitmap failed: ") + Sink.Message));
}

} // namespace Fmx::Detail
