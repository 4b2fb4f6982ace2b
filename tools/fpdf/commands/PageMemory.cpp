#include "PageMemory.hpp"

#include <malloc.h>

namespace Fpdf {

void KeepFreedMemoryForNextPage() {
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  // Fixing one threshold turns off glibc's own tuning of the other, which
  // would leave every block over 128 KB mapped and unmapped each page.
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

} // namespace Fpdf
