// What the listing commands write: JSON, and the plain-text forms of the
// same values. Every --json document is one object, written with two-space
// indents; README.md describes each command's shape.
#pragma once

#include <Velmont.FireMonkey.PDFium.hpp>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

namespace Fpdf {

// Keys keep the order in which a command writes them, so output is stable.
using Json = nlohmann::ordered_json;

// Adds --json to a listing command.
void AddJsonFlag(CLI::App& Command, bool& AsJson);

// Writes the document and a line end. Text that is not valid UTF-8 (it cannot
// come from the unit's strings, but a file name may hold anything) is written
// with U+FFFD in place of the broken bytes.
void WriteJson(std::ostream& Out, const Json& Document);

std::string Utf8(const Fmx::UnicodeString& Text);

// A length in points to a thousandth of a point: what the engine's floats
// really hold, without their binary noise.
double Points(double Value);

// {"left": L, "top": T, "right": R, "bottom": B}, in points.
Json RectangleJson(const Velmont::FireMonkey::PDFium::TPdfRectangle& Rectangle);
// [L, T, R, B] for the plain-text listings.
std::string FormatRectangle(const Velmont::FireMonkey::PDFium::TPdfRectangle& Rectangle);

// #AARRGGBB, the form ParseColor reads.
std::string FormatColor(Fmx::TAlphaColor Color);

// The text with its control characters as spaces, so that an item stays on
// its line.
std::string OneLine(std::string Text);

// The text cut to at most Max bytes, on a character boundary, with "..."
// where it was cut: for quoting input that may be of any length.
std::string Excerpt(const std::string& Text, size_t Max);

// A text in double quotes, with quotes, backslashes and control characters
// escaped so that the line stays one line and says where the text ends.
std::string Quote(const std::string& Text);

} // namespace Fpdf
