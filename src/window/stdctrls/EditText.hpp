// What the edit box does to its text, apart from the box: character and
// word boundaries in UTF-16, pasted text made one line, insertions cut to a
// length limit.
#pragma once

#include <Fmx/System.hpp>

namespace Fmx::Detail {

// Position, moved back off the second half of a surrogate pair and kept
// inside 0 .. Text.size().
int SnapToCharacter(const UnicodeString& Text, int Position);
// The boundary of the character after (before) Position: a surrogate pair
// is one character.
int NextCharacter(const UnicodeString& Text, int Position);
int PreviousCharacter(const UnicodeString& Text, int Position);
// Ctrl+Right: past the word at Position and the spaces after it. Ctrl+Left:
// back over spaces, then to the start of the word before.
int NextWord(const UnicodeString& Text, int Position);
int PreviousWord(const UnicodeString& Text, int Position);
// Every line break (CR LF, CR, LF) and other control character becomes a
// space.
UnicodeString SingleLine(const UnicodeString& Text);
// The longest start of Text within Room units that ends on a character.
UnicodeString CutToRoom(const UnicodeString& Text, int Room);
// A bullet for every character.
UnicodeString Bullets(const UnicodeString& Text);

} // namespace Fmx::Detail
