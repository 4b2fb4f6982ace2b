// libFuzzer target: stored-form text and PNG files, chosen by the first byte.
#include "FuzzEntries.hpp"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  VelmontFuzz::FuzzInputs(Data, Size);
  return 0;
}
