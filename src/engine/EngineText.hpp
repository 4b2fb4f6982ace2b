// Text the engine hands out in two calls: the first, with no buffer, gives
// the length in bytes including the terminator; the second fills a buffer of
// that size. A length below one whole character reads as empty.
#pragma once

#include <Fmx/System.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmont::FireMonkey::PDFium::Detail {

// UTF-16 text. Get(buffer, byte length) is the engine call. The buffer is
// rounded up to whole code units, so an odd length cannot make the engine
// write past it; text that grew between the calls was not written and reads
// as empty.
template <typename Getter> Fmx::UnicodeString ReadEngineUtf16(Getter Get) {
  const unsigned long Length = Get(nullptr, 0);
  if (Length < 4)
    return {};
  std::vector<char16_t> Buffer((Length + 1) / 2);
  if (Get(Buffer.data(), Length) > Length)
    return {};
  return Fmx::UnicodeString(Buffer.data(), Length / 2 - 1);
}

// 8-bit text, read as UTF-8, the platform's default code page.
template <typename Getter> Fmx::UnicodeString ReadEngineText8(Getter Get) {
  const unsigned long Length = Get(nullptr, 0);
  if (Length < 2)
    return {};
  std::vector<char> Buffer(Length);
  if (Get(Buffer.data(), Length) > Length)
    return {};
  return Fmx::FromUtf8(std::string(Buffer.data(), Length - 1));
}

// The text up to its first zero: what a buffer the engine filled with less
// than it announced holds.
inline Fmx::UnicodeString UpToZero(Fmx::UnicodeString Text) {
  Text.resize(std::min(Text.size(), Text.find(u'\0')));
  return Text;
}

} // namespace Velmont::FireMonkey::PDFium::Detail
