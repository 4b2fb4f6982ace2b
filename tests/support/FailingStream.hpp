// A memory stream that runs out of room: it takes Limit bytes, then every
// write raises EWriteError, as a full disk or a dropped connection would.
#pragma once

#include <Fmx/Streams.hpp>

#include <cstdint>

namespace TestSupport {

class FailingStream : public Fmx::TMemoryStream {
public:
  explicit FailingStream(int64_t Limit) : FLimit(Limit) {}

  int64_t Write(const void* Buffer, int64_t Count) override {
    if (GetSize() + Count > FLimit) {
      ++Refused;
      throw Fmx::EWriteError(u"No space left on the test stream");
    }
    return Fmx::TMemoryStream::Write(Buffer, Count);
  }

  // Writes that raised.
  int Refused = 0;

private:
  int64_t FLimit;
};

} // namespace TestSupport
