#include "api/EngineSymbols.hpp"

#include <dlfcn.h>

namespace Velmont::FireMonkey::PDFium::Detail {

namespace {

// The engine is already loaded as our dependency, so RTLD_NOLOAD only finds
// it, by its soname. Searching the engine itself keeps an application's own
// symbol of the same name out of the way; the global scope is the fallback
// for an engine loaded under another name.
void* EngineHandle() noexcept {
  static void* const Handle = [] {
    void* Engine = dlopen("libpdfium.so", RTLD_LAZY | RTLD_NOLOAD);
    return Engine ? Engine : RTLD_DEFAULT;
  }();
  return Handle;
}

} // namespace

void* FindEngineSymbol(const char* Name) noexcept { return dlsym(EngineHandle(), Name); }

} // namespace Velmont::FireMonkey::PDFium::Detail
