// The fourteen fonts every PDF reader has, and the characters each can show.
#pragma once

#include <string>

namespace Fpdf {

// The font's own name ("Times-Roman") for a name in any case; an unknown name
// raises std::invalid_argument listing the known ones.
std::string StandardFontName(const std::string& Text);

// Whether the standard font named (as StandardFontName gives it) has the
// character in the encoding the engine writes it with: WinAnsiEncoding for
// the twelve Latin fonts, their own built-in sets for Symbol and ZapfDingbats.
bool StandardFontShows(const std::string& Font, char32_t Character);

} // namespace Fpdf
