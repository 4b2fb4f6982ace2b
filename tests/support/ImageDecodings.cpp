#include "support/ImageDecodings.hpp"

#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include <atomic>
#include <dlfcn.h>

namespace {
std::atomic<int> Decodings{0};
} // namespace

// Interposes the engine's function for the whole test program: every call
// is counted on its way to the engine.
extern "C" unsigned long FPDFImageObj_GetImageDataDecoded(FPDF_PAGEOBJECT image_object,
                                                          void* buffer, unsigned long buflen) {
  using Function = decltype(&FPDFImageObj_GetImageDataDecoded);
  static const auto Engine =
      reinterpret_cast<Function>(dlsym(RTLD_NEXT, "FPDFImageObj_GetImageDataDecoded"));
  ++Decodings;
  return Engine(image_object, buffer, buflen);
}

namespace TestSupport {

int ImageDataDecodings() { return Decodings.load(); }

} // namespace TestSupport
