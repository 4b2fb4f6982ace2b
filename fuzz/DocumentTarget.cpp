// libFuzzer target: documents.
#include "FuzzEntries.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  VelmontFuzz::FuzzDocument(Data, Size);
  // Returns zero whatever the document held; findings show up only as crashes or sanitizer
  // reports.
  return 0;
}
