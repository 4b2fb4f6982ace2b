/*
 * Writes and reads JPEG files in memory with libjpeg, turning library errors into exceptions. Each
 * function registers the throwing error handler before creating its libjpeg object, and a local
 * guard destroys that object (and frees the compressed buffer) both on return and when an error
 * throws.
 */
#include "support/Jpeg.hpp"

// jpeglib.h needs size_t and FILE declared before it.
#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace TestSupport {

namespace {

// libjpeg's default handler ends the process; a test should fail instead.
[[noreturn]] void RaiseJpegError(j_common_ptr Info) {
  // format_message fills Text with the library's description of the error.
  char Text[JMSG_LENGTH_MAX];
  (*Info->err->format_message)(Info, Text);
  throw std::runtime_error(Text);
}

} // namespace

std::string MakeJpeg(int Width, int Height, uint32_t Left, uint32_t Right) {
  jpeg_compress_struct Info{};
  jpeg_error_mgr Errors{};
  Info.err = jpeg_std_error(&Errors);
  Errors.error_exit = &RaiseJpegError;
  jpeg_create_compress(&Info);
  // The library grows the output block with malloc and leaves it to us.
  unsigned char* Output = nullptr;
  unsigned long OutputSize = 0;
  // Its destructor runs after the return value has been built, so the returned string already
  // holds its own copy of Output.
  struct TRelease {
    jpeg_compress_struct& Info;
    unsigned char*& Output;
    ~TRelease() {
      jpeg_destroy_compress(&Info);
      std::free(Output);
    }
  } Release{Info, Output};
  jpeg_mem_dest(&Info, &Output, &OutputSize);

  Info.image_width = static_cast<JDIMENSION>(Width);
  Info.image_height = static_cast<JDIMENSION>(Height);
  Info.input_components = 3;
  Info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&Info);
  // The TRUE keeps quantisation tables within baseline limits.
  jpeg_set_quality(&Info, 95, TRUE);
  jpeg_start_compress(&Info, TRUE);

  std::vector<unsigned char> Row(static_cast<size_t>(Width) * 3);
  for (int X = 0; X < Width; ++X) {
    // The left half gets the extra pixel when Width is odd: Width 5 gives (5+1)/2 = 3 left pixels
    // and 2 right; Width 1 gives one Left pixel.
    uint32_t Color = X < (Width + 1) / 2 ? Left : Right;
    // 0xRRGGBB is split into bytes: bits 16 to 23 are red, 8 to 15 green, 0 to 7 blue.
    Row[X * 3] = static_cast<unsigned char>(Color >> 16);
    Row[X * 3 + 1] = static_cast<unsigned char>(Color >> 8);
    Row[X * 3 + 2] = static_cast<unsigned char>(Color);
  }
  JSAMPROW Rows[] = {Row.data()};
  // Every scanline is the same row, so the split is vertical.
  while (Info.next_scanline < Info.image_height)
    jpeg_write_scanlines(&Info, Rows, 1);
  jpeg_finish_compress(&Info);
  return std::string(reinterpret_cast<const char*>(Output), OutputSize);
}

JpegImage ReadJpeg(const std::string& Bytes) {
  jpeg_decompress_struct Info{};
  jpeg_error_mgr Errors{};
  Info.err = jpeg_std_error(&Errors);
  Errors.error_exit = &RaiseJpegError;
  jpeg_create_decompress(&Info);
  struct TRelease {
    jpeg_decompress_struct& Info;
    ~TRelease() { jpeg_destroy_decompress(&Info); }
  } Release{Info};
  jpeg_mem_src(&Info, reinterpret_cast<const unsigned char*>(Bytes.data()),
               static_cast<unsigned long>(Bytes.size()));
  jpeg_read_header(&Info, TRUE);
  JpegImage Image;
  // Taken from the header before the output colour space is forced, so it counts the components
  // stored in the file, not the 3 produced.
  Image.Channels = Info.num_components;
  // Forcing RGB output makes a grey file also yield 3 bytes a pixel, which the buffer size below
  // assumes.
  Info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&Info);
  Image.Width = static_cast<int>(Info.output_width);
  Image.Height = static_cast<int>(Info.output_height);
  Image.Rgb.resize(static_cast<size_t>(Image.Width) * static_cast<size_t>(Image.Height) * 3);
  while (Info.output_scanline < Info.output_height) {
    // Each row is decoded straight into its place in Rgb, at output_scanline times Width times 3
    // bytes.
    JSAMPROW Row = Image.Rgb.data() + static_cast<size_t>(Info.output_scanline) * Image.Width * 3;
    jpeg_read_scanlines(&Info, &Row, 1);
  }
  jpeg_finish_decompress(&Info);
  return Image;
}

} // namespace TestSupport
