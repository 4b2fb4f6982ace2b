// The two bridges through which the engine writes to and reads from a
// framework stream. They run inside engine calls, so nothing may escape them:
// a stream's failure is kept in the record and answered with 0, the engine's
// failure signal.
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Velmont::FireMonkey::PDFium {

// The engine hands back the address of its own part; the record must start
// with it for the stream behind it to be reached.
static_assert(std::is_standard_layout_v<TFPdfWrite> && offsetof(TFPdfWrite, Write) == 0);
static_assert(std::is_standard_layout_v<TFPdfFileAccess> &&
              offsetof(TFPdfFileAccess, FileAccess) == 0);

int WriteBlock(FPDF_FILEWRITE* pThis, const void* Data, unsigned long Size) {
  auto* Record = reinterpret_cast<TFPdfWrite*>(pThis);
  // Once a block is lost the file is incomplete: writing later blocks after
  // the gap would only leave a corrupt file that looks whole.
  if (Record->Error)
    return 0;
  try {
    Record->Stream->WriteBuffer(Data, static_cast<int64_t>(Size));
    return 1;
  } catch (...) {
    Record->Error = std::current_exception();
    return 0;
  }
}

int GetBlock(void* Param, unsigned long Position, unsigned char* Buffer, unsigned long Size) {
  auto* Record = static_cast<TFPdfFileAccess*>(Param);
  try {
    Record->Stream->SetPosition(static_cast<int64_t>(Position));
    Record->Stream->ReadBuffer(Buffer, static_cast<int64_t>(Size));
    return 1;
  } catch (...) {
    if (!Record->Error)
      Record->Error = std::current_exception();
    return 0;
  }
}

} // namespace Velmont::FireMonkey::PDFium
