/*
 * Pure functions over UTF-16 text for a one-line edit box. They cover caret steps that treat a
 * surrogate pair as one character, word jumps over runs of spaces, pasted text flattened to one
 * line, text trimmed to a unit budget, and a bullet mask. SnapToCharacter is the shared first
 * step. The four caret functions clamp and snap through it, so callers may pass any int position,
 * even a negative one or one past the end.
 */
#include "window/stdctrls/EditText.hpp"

#include <algorithm>

namespace Fmx::Detail {

namespace {

bool IsHigh(char16_t C) { return C >= 0xD800 && C <= 0xDBFF; }
bool IsLow(char16_t C) { return C >= 0xDC00 && C <= 0xDFFF; }
// Only these four count as spaces for word jumps; tabs count, but line breaks and other whitespace
// count as word characters.
bool IsSpace(char16_t C) { return C == u' ' || C == u'\t' || C == 0x3000 || C == 0xA0; }
int Size(const UnicodeString& Text) { return static_cast<int>(Text.size()); }

} // namespace

int SnapToCharacter(const UnicodeString& Text, int Position) {
  Position = std::clamp(Position, 0, Size(Text));
  const auto At = static_cast<size_t>(Position);
  // Example: with a pair at units 3 and 4, position 4 splits it and becomes 3. Position 0 and the
  // end can never fall inside a pair.
  if (Position > 0 && Position < Size(Text) && IsHigh(Text[At - 1]) && IsLow(Text[At]))
    --Position;
  return Position;
}

int NextCharacter(const UnicodeString& Text, int Position) {
  Position = SnapToCharacter(Text, Position);
  if (Position >= Size(Text))
    return Size(Text);
  const auto At = static_cast<size_t>(Position);
  // A lone high surrogate, at the end or not followed by a low one, advances by a single unit.
  return Position + (IsHigh(Text[At]) && At + 1 < Text.size() && IsLow(Text[At + 1]) ? 2 : 1);
}

int PreviousCharacter(const UnicodeString& Text, int Position) {
  Position = SnapToCharacter(Text, Position);
  if (Position <= 0)
    return 0;
  // One unit back lands on a low surrogate when a pair precedes, and snapping moves it to the
  // pair's start. For example, from 5 with a pair at 3..4 the result is 3.
  return SnapToCharacter(Text, Position - 1);
}

int NextWord(const UnicodeString& Text, int Position) {
  auto At = static_cast<size_t>(SnapToCharacter(Text, Position));
  while (At < Text.size() && !IsSpace(Text[At]))
    ++At;
  while (At < Text.size() && IsSpace(Text[At]))
    ++At;
  return static_cast<int>(At);
}

int PreviousWord(const UnicodeString& Text, int Position) {
  auto At = static_cast<size_t>(SnapToCharacter(Text, Position));
  while (At > 0 && IsSpace(Text[At - 1]))
    --At;
  while (At > 0 && !IsSpace(Text[At - 1]))
    --At;
  return static_cast<int>(At);
}

UnicodeString SingleLine(const UnicodeString& Text) {
  UnicodeString Line;
  Line.reserve(Text.size());
  for (size_t At = 0; At < Text.size(); ++At) {
    const char16_t C = Text[At];
    // CR LF therefore becomes one space, not two, while a lone CR or LF still becomes its own
    // space.
    if (C == u'\r' && At + 1 < Text.size() && Text[At + 1] == u'\n')
      continue; // the LF that follows stands for the pair
    Line += C < 0x20 || C == 0x7F ? u' ' : C;
  }
  return Line;
}

UnicodeString CutToRoom(const UnicodeString& Text, int Room) {
  if (Room <= 0)
    return {};
  if (Room >= Size(Text))
    return Text;
  // Snapping keeps a pair whole: Room 4 would cut a pair at units 3..4 in half, so only 3 units
  // are kept.
  return Text.substr(0, static_cast<size_t>(SnapToCharacter(Text, Room)));
}

UnicodeString Bullets(const UnicodeString& Text) {
  UnicodeString Shown;
  // Stepping by NextCharacter makes a surrogate pair one bullet, so the mask counts characters,
  // not UTF-16 units.
  for (int At = 0; At < Size(Text); At = NextCharacter(Text, At))
    Shown += u'\u2022';
  return Shown;
}

} // namespace Fmx::Detail
