/*
 * Initializes the engine at most once and destroys it only after an initialization, tracked by one
 * flag; repeated loads or unloads do nothing.
 */
#include <Velmont/FireMonkey/PDFium/Engine.hpp>

namespace Velmont::FireMonkey::PDFium {

namespace {
bool IsLibraryLoaded = false;
} // namespace

void LoadLibrary() {
  if (LoadedLibrary())
    return;
  IsLibraryLoaded = true;
  FPDF_InitLibrary();
}

bool LoadedLibrary() { return IsLibraryLoaded; }

void UnloadLibrary() {
  if (!LoadedLibrary())
    return;
  FPDF_DestroyLibrary();
  IsLibraryLoaded = false;
}

} // namespace Velmont::FireMonkey::PDFium
