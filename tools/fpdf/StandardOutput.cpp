/*
 * Sends stream output straight to a file descriptor through DescriptorBuffer, a stream buffer with
 * its own store of bytes. The store is written out when it fills, on a newline when the buffer is
 * line by line, on sync and on destruction. The first write error is kept in FError. After that
 * every write reports failure, so the owning stream goes bad. OutputProblem and RequireOutput turn
 * a bad stream into a message, adding the system's error text when the buffer recorded one.
 */
#include "StandardOutput.hpp"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <poll.h>
#include <unistd.h>

namespace Fpdf {

namespace {

std::string Describe(std::ostream& Out) {
  const auto* Buffer = dynamic_cast<const DescriptorBuffer*>(Out.rdbuf());
  // A stream not backed by a DescriptorBuffer has no recorded error, so the message gives no
  // reason.
  const int Error = Buffer ? Buffer->Error() : 0;
  return "cannot write standard output" +
         (Error != 0 ? ": " + std::string(std::strerror(Error)) : std::string());
}

} // namespace

DescriptorBuffer::~DescriptorBuffer() { Drain(); }

bool DescriptorBuffer::WriteAll(const char* Data, size_t Count) {
  // Once FError is set nothing more is written.
  while (Count > 0 && FError == 0) {
    const ssize_t Written = ::write(FDescriptor, Data, Count);
    if (Written > 0) {
      Data += Written;
      Count -= static_cast<size_t>(Written);
    } else if (Written < 0 && errno == EINTR) {
      continue;
    } else if (Written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A descriptor shared with a program that made it non-blocking.
      pollfd Ready{FDescriptor, POLLOUT, 0};
      ::poll(&Ready, 1, -1);
    } else {
      // A write that returns 0 sets no errno, so it is recorded as EIO.
      FError = Written < 0 ? errno : EIO;
    }
  }
  return FError == 0;
}

bool DescriptorBuffer::Drain() {
  // The store is emptied even when the write fails; the error stays in FError.
  const bool Written = WriteAll(FBuffer.data(), FUsed);
  FUsed = 0;
  return Written;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type Character) {
  // A full store is written out before the new character goes in. Returning eof makes the stream
  // fail.
  if (FError != 0 || (FUsed == FBuffer.size() && !Drain()))
    return traits_type::eof();
  // Called with eof, nothing is stored, and the return value reports success.
  if (traits_type::eq_int_type(Character, traits_type::eof()))
    return traits_type::not_eof(Character);
  FBuffer[FUsed++] = traits_type::to_char_type(Character);
  if (FLineByLine && traits_type::to_char_type(Character) == '\n' && !Drain())
    return traits_type::eof();
  return Character;
}

std::streamsize DescriptorBuffer::xsputn(const char* Data, std::streamsize Count) {
  if (FError != 0 || Count <= 0)
    return 0;
  auto Size = static_cast<size_t>(Count);
  if (FUsed + Size <= FBuffer.size()) {
    std::memcpy(FBuffer.data() + FUsed, Data, Size);
    FUsed += Size;
    if (FLineByLine && std::memchr(Data, '\n', Size) != nullptr && !Drain())
      return 0;
    return Count;
  }
  // A large block goes out at once rather than through the buffer.
  if (!Drain() || !WriteAll(Data, Size))
    return 0;
  return Count;
}

// Returning -1 makes a flush mark the stream bad.
int DescriptorBuffer::sync() { return Drain() ? 0 : -1; }

int DescriptorOf(const std::ostream& Out) {
  const auto* Buffer = dynamic_cast<const DescriptorBuffer*>(Out.rdbuf());
  return Buffer ? Buffer->Descriptor() : -1;
}

std::string OutputProblem(std::ostream& Out) {
  // Flushing first surfaces an error in bytes still buffered before the stream's state is checked.
  Out.flush();
  return Out ? std::string() : Describe(Out);
}

// Unlike OutputProblem, this does not flush; it checks only what has failed so far.
void RequireOutput(std::ostream& Out) {
  if (!Out)
    throw std::runtime_error(Describe(Out));
}

} // namespace Fpdf
