// Standard output as fpdf writes it. A full disk, a closed descriptor or a
// broken pipe with SIGPIPE ignored must end the command with the system's
// reason, not lose the output without a word: std::cout keeps no errno, so
// fpdf writes through a buffer of its own over write(2) that remembers why
// the first write failed.
#pragma once

#include <array>
#include <cstddef>
#include <ostream>
#include <streambuf>
#include <string>

namespace Fpdf {

class DescriptorBuffer : public std::streambuf {
public:
  // A terminal is written line by line, as a person reads it; anything
  // else a buffer at a time.
  DescriptorBuffer(int Descriptor, bool LineByLine)
      : FDescriptor(Descriptor), FLineByLine(LineByLine) {}
  // Writes what is left; a failure then has no one left to tell.
  ~DescriptorBuffer() override;
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  int Descriptor() const { return FDescriptor; }
  // The errno of the first write that failed, 0 while none has. Once one
  // has, nothing more is written: the output is incomplete either way.
  int Error() const { return FError; }

protected:
  int_type overflow(int_type Character) override;
  std::streamsize xsputn(const char* Data, std::streamsize Count) override;
  int sync() override;

private:
  bool WriteAll(const char* Data, size_t Count);
  bool Drain();

  int FDescriptor;
  bool FLineByLine;
  int FError = 0;
  std::array<char, 64 * 1024> FBuffer{};
  size_t FUsed = 0;
};

// The descriptor beneath Out when it writes through a DescriptorBuffer
// (fpdf's standard output), else -1 (a test's string stream).
int DescriptorOf(const std::ostream& Out);

// Flushes Out; gives "" when everything written to it was delivered, else
// the reason: "cannot write standard output: No space left on device".
std::string OutputProblem(std::ostream& Out);

// Raises std::runtime_error with that reason once a write to Out has
// failed, so that a long listing into a full disk stops early. It does not
// flush, so output stays buffered.
void RequireOutput(std::ostream& Out);

} // namespace Fpdf
