// Runtime basics of the framework layer: strings, exceptions, sets, dates and
// the plain geometry records.
#pragma once

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <type_traits>

namespace Fmx {

// UTF-16 text, as the framework keeps every string.
using UnicodeString = std::u16string;

// Lossless conversions between the framework's UTF-16 and UTF-8. Malformed
// input (an unpaired surrogate, a broken UTF-8 sequence) becomes U+FFFD rather
// than failing, so text read from a document can always be shown.
std::string ToUtf8(const UnicodeString& Text);
UnicodeString FromUtf8(const std::string& Text);

// A whole number in decimal, as the framework writes numbers into texts.
UnicodeString IntToStr(int64_t Value);

// The base of every exception the framework and the unit raise.
class Exception : public std::exception {
public:
  explicit Exception(UnicodeString Message);
  const UnicodeString& Message() const noexcept { return FMessage; }
  const char* what() const noexcept override { return FUtf8.c_str(); }

private:
  UnicodeString FMessage;
  std::string FUtf8;
};

class EConvertError : public Exception {
  using Exception::Exception;
};
class EArgumentOutOfRangeException : public Exception {
  using Exception::Exception;
};
class EStreamError : public Exception {
  using Exception::Exception;
};
class EFOpenError : public EStreamError {
  using EStreamError::EStreamError;
};
class EFCreateError : public EStreamError {
  using EStreamError::EStreamError;
};
class EReadError : public EStreamError {
  using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
  using EStreamError::EStreamError;
};

// A set of enumeration members kept as bits: member k is bit k of Storage.
template <typename E, typename Storage> class Set {
  static_assert(std::is_enum_v<E> && std::is_unsigned_v<Storage>);

public:
  constexpr Set() = default;
  constexpr Set(std::initializer_list<E> Members) {
    for (E Member : Members)
      FBits |= Bit(Member);
  }

  constexpr bool Contains(E Member) const { return (FBits & Bit(Member)) != 0; }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr Set& operator<<(E Member) {
    FBits |= Bit(Member);
    return *this;
  }
  constexpr Set& operator>>(E Member) {
    FBits &= static_cast<Storage>(~Bit(Member));
    return *this;
  }
  constexpr Set operator+(Set Other) const { return FromInt(FBits | Other.FBits); }
  constexpr Set operator-(Set Other) const { return FromInt(FBits & ~Other.FBits); }
  constexpr Set operator*(Set Other) const { return FromInt(FBits & Other.FBits); }
  constexpr bool operator==(const Set&) const = default;

  constexpr Storage ToInt() const { return FBits; }
  static constexpr Set FromInt(Storage Bits) {
    Set Result;
    Result.FBits = Bits;
    return Result;
  }

private:
  static constexpr Storage Bit(E Member) {
    return static_cast<Storage>(Storage{1} << static_cast<unsigned>(Member));
  }
  Storage FBits = 0;
};

// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

// Raise EConvertError for a date or time that does not exist.
TDateTime EncodeDate(uint16_t Year, uint16_t Month, uint16_t Day);
TDateTime EncodeTime(uint16_t Hour, uint16_t Min, uint16_t Sec, uint16_t MSec);
void DecodeDate(TDateTime Value, uint16_t& Year, uint16_t& Month, uint16_t& Day);
void DecodeTime(TDateTime Value, uint16_t& Hour, uint16_t& Min, uint16_t& Sec, uint16_t& MSec);

struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TPoint&) const = default;
};

struct TPointF {
  float X = 0;
  float Y = 0;
  bool operator==(const TPointF&) const = default;
};

struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  // The area both cover; an empty rectangle at the origin when they do not meet.
  static TRect Intersect(const TRect& A, const TRect& B);
  bool operator==(const TRect&) const = default;
};

struct TRectF {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
  float Width() const { return Right - Left; }
  float Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  // Left and top edges belong to the rectangle, right and bottom ones do not,
  // so that rectangles side by side never share a point.
  bool Contains(TPointF Point) const {
    return Point.X >= Left && Point.X < Right && Point.Y >= Top && Point.Y < Bottom;
  }
  bool IntersectsWith(const TRectF& Other) const {
    return Left < Other.Right && Other.Left < Right && Top < Other.Bottom && Other.Top < Bottom;
  }
  // The area both cover; empty (Right <= Left or Bottom <= Top) when they do
  // not meet.
  static TRectF Intersect(const TRectF& A, const TRectF& B);
  void Offset(float DX, float DY) {
    Left += DX;
    Right += DX;
    Top += DY;
    Bottom += DY;
  }
  bool operator==(const TRectF&) const = default;
};

} // namespace Fmx
