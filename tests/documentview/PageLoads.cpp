#include "documentview/PageLoads.hpp"

#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include <atomic>

#include <dlfcn.h>

namespace {
std::atomic<int> Loads{0};
} // namespace

// Interposes the engine's function for the whole test program: the library's
// calls land here, are counted and go on to the engine.
extern "C" FPDF_PAGE FPDF_LoadPage(FPDF_DOCUMENT document, int page_index) {
  using Function = FPDF_PAGE (*)(FPDF_DOCUMENT, int);
  static const auto Engine = reinterpret_cast<Function>(dlsym(RTLD_NEXT, "FPDF_LoadPage"));
  ++Loads;
  return Engine(document, page_index);
}

namespace TestSupport {

int PageLoadCount() { return Loads.load(); }

} // namespace TestSupport
