#include "JpegFiles.hpp"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Fpdf {

// What libjpeg's callbacks reach through the compressor's client_data.
struct JpegState {
  jpeg_compress_struct Info{};
  jpeg_error_mgr Errors{};
  jpeg_destination_mgr Destination{};
  std::jmp_buf Escape{};
  char Message[JMSG_LENGTH_MAX] = "unknown error";
  Fmx::TStream* Stream = nullptr;
  std::exception_ptr StreamFailure;
  // The compressed bytes on their way to the stream, and one converted row.
  std::vector<uint8_t> Output = std::vector<uint8_t>(256 * 1024);
  std::vector<uint8_t> Row;
};

namespace {

// How the pixels go to libjpeg: opaque colour rows as they are (libjpeg
// skips the fourth byte), anything else through one converted row.
enum class TJpegLayout { Grey, Rgb, RgbOverWhite };

TJpegLayout LayoutOf(const Fmx::TBitmapData& Pixels) {
  bool Grey = true;
  bool Opaque = true;
  for (int Y = 0; Y < Pixels.Height && (Grey || Opaque); ++Y) {
    const auto* Pixel = static_cast<const uint8_t*>(Pixels.GetScanline(Y));
    uint8_t Alpha = 0xFF;
    uint8_t Differs = 0;
    // No branches inside, so that it stays a plain walk over memory.
    for (const uint8_t* End = Pixel + static_cast<size_t>(Pixels.Width) * 4; Pixel != End;
         Pixel += 4) {
      Alpha &= Pixel[3];
      Differs |= static_cast<uint8_t>((Pixel[0] ^ Pixel[1]) | (Pixel[1] ^ Pixel[2]));
    }
    Opaque = Opaque && Alpha == 0xFF;
    Grey = Grey && Differs == 0;
  }
  // A grey pixel laid over white stays grey.
  if (Grey)
    return TJpegLayout::Grey;
  return Opaque ? TJpegLayout::Rgb : TJpegLayout::RgbOverWhite;
}

// A straight (not premultiplied) channel laid over white.
inline uint8_t OverWhite(uint8_t Channel, uint8_t Alpha) {
  return static_cast<uint8_t>((Channel * Alpha + 255 * (255 - Alpha) + 127) / 255);
}

JpegState& StateOf(j_common_ptr Info) { return *static_cast<JpegState*>(Info->client_data); }

// libjpeg is C: nothing may unwind through it. Its errors jump back to the
// setjmp in Encode or Create, past frames that hold nothing to destroy.
[[noreturn]] void OnError(j_common_ptr Info) {
  JpegState& State = StateOf(Info);
  (*Info->err->format_message)(Info, State.Message);
  std::longjmp(State.Escape, 1);
}

// Warnings would go to standard error, which is not libjpeg's to write.
void OnMessage(j_common_ptr) {}

void InitDestination(j_compress_ptr Info) {
  JpegState& State = StateOf(reinterpret_cast<j_common_ptr>(Info));
  State.Destination.next_output_byte = State.Output.data();
  State.Destination.free_in_buffer = State.Output.size();
}

// A stream that raises has its exception kept, and libjpeg is told to stop.
void Deliver(j_compress_ptr Info, size_t Count) {
  JpegState& State = StateOf(reinterpret_cast<j_common_ptr>(Info));
  bool Failed = false;
  try {
    State.Stream->WriteBuffer(State.Output.data(), static_cast<int64_t>(Count));
  } catch (...) {
    State.StreamFailure = std::current_exception();
    Failed = true;
  }
  if (Failed) {
    std::snprintf(State.Message, sizeof State.Message, "the stream refused the data");
    std::longjmp(State.Escape, 1);
  }
}

boolean EmptyOutput(j_compress_ptr Info) {
  Deliver(Info, StateOf(reinterpret_cast<j_common_ptr>(Info)).Output.size());
  InitDestination(Info);
  return TRUE;
}

void TermDestination(j_compress_ptr Info) {
  JpegState& State = StateOf(reinterpret_cast<j_common_ptr>(Info));
  Deliver(Info, State.Output.size() - State.Destination.free_in_buffer);
}

bool Create(JpegState& State) {
  if (setjmp(State.Escape))
    return false;
  jpeg_create_compress(&State.Info);
  return true;
}

// The row libjpeg is given for row Y: the bitmap's own, or State.Row
// converted from it.
JSAMPROW RowFor(JpegState& State, const Fmx::TBitmapData& Pixels, TJpegLayout Layout, int Y) {
  auto* Pixel = static_cast<uint8_t*>(Pixels.GetScanline(Y));
  if (Layout == TJpegLayout::Rgb)
    return Pixel;
  uint8_t* Target = State.Row.data();
  if (Layout == TJpegLayout::Grey) {
    for (int X = 0; X < Pixels.Width; ++X, Pixel += 4)
      Target[X] = OverWhite(Pixel[0], Pixel[3]);
    return Target;
  }
  const bool Bgr = Pixels.PixelFormat == Fmx::TPixelFormat::BGRA;
  for (int X = 0; X < Pixels.Width; ++X, Pixel += 4, Target += 3) {
    Target[0] = OverWhite(Pixel[Bgr ? 2 : 0], Pixel[3]);
    Target[1] = OverWhite(Pixel[1], Pixel[3]);
    Target[2] = OverWhite(Pixel[Bgr ? 0 : 2], Pixel[3]);
  }
  return State.Row.data();
}

// A longjmp out of libjpeg lands in here; this function holds nothing that
// needs destroying.
bool Encode(JpegState& State, const Fmx::TBitmapData& Pixels, TJpegLayout Layout, int Quality) {
  if (setjmp(State.Escape))
    return false;
  jpeg_compress_struct& Info = State.Info;
  Info.image_width = static_cast<JDIMENSION>(Pixels.Width);
  Info.image_height = static_cast<JDIMENSION>(Pixels.Height);
  switch (Layout) {
  case TJpegLayout::Grey:
    Info.input_components = 1;
    Info.in_color_space = JCS_GRAYSCALE;
    break;
  case TJpegLayout::Rgb:
    Info.input_components = 4;
    Info.in_color_space =
        Pixels.PixelFormat == Fmx::TPixelFormat::BGRA ? JCS_EXT_BGRX : JCS_EXT_RGBX;
    break;
  case TJpegLayout::RgbOverWhite:
    Info.input_components = 3;
    Info.in_color_space = JCS_RGB;
    break;
  }
  jpeg_set_defaults(&Info);
  jpeg_set_quality(&Info, Quality, TRUE);
  jpeg_start_compress(&Info, TRUE);
  for (int Y = 0; Y < Pixels.Height; ++Y) {
    JSAMPROW Row = RowFor(State, Pixels, Layout, Y);
    jpeg_write_scanlines(&Info, &Row, 1);
  }
  jpeg_finish_compress(&Info);
  return true;
}

} // namespace

JpegWriter::JpegWriter(int Quality) : FQuality(Quality), FState(std::make_unique<JpegState>()) {
  if (Quality < 1 || Quality > 100)
    throw std::invalid_argument("the JPEG quality must be from 1 to 100");
  JpegState& State = *FState;
  State.Info.err = jpeg_std_error(&State.Errors);
  State.Errors.error_exit = &OnError;
  State.Errors.output_message = &OnMessage;
  State.Info.client_data = &State;
  if (!Create(State)) {
    jpeg_destroy_compress(&State.Info);
    throw Fmx::EBitmapSavingFailed(
        Fmx::FromUtf8(std::string("Saving bitmap failed: ") + State.Message));
  }
  State.Destination.init_destination = &InitDestination;
  State.Destination.empty_output_buffer = &EmptyOutput;
  State.Destination.term_destination = &TermDestination;
  State.Info.dest = &State.Destination;
}

JpegWriter::~JpegWriter() { jpeg_destroy_compress(&FState->Info); }

void JpegWriter::Write(const Fmx::TBitmap& Bitmap, Fmx::TStream& Stream) {
  const Fmx::TBitmapReadMapping Mapping(Bitmap);
  if (!Mapping.Mapped())
    throw Fmx::EBitmapSavingFailed(u"Saving bitmap failed: the bitmap is empty");
  const Fmx::TBitmapData& Pixels = Mapping.Data();
  const TJpegLayout Layout = LayoutOf(Pixels);
  JpegState& State = *FState;
  // Grows to the widest page and stays.
  State.Row.resize(std::max(State.Row.size(), static_cast<size_t>(Pixels.Width) * 3));
  State.Stream = &Stream;
  State.StreamFailure = nullptr;
  const bool Written = Encode(State, Pixels, Layout, FQuality);
  State.Stream = nullptr;
  if (!Written) {
    // Back to idle, ready for the next image.
    jpeg_abort_compress(&State.Info);
    if (std::exception_ptr Failure = std::exchange(State.StreamFailure, nullptr))
      std::rethrow_exception(Failure);
    throw Fmx::EBitmapSavingFailed(
        Fmx::FromUtf8(std::string("Saving bitmap failed: ") + State.Message));
  }
}

} // namespace Fpdf
