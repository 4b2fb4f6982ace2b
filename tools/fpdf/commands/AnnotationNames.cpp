/*
 * Translates annotation subtypes and flags to and from the hyphenated names that the annots
 * listing prints and annotate accepts. Two name arrays are indexed by the enums' ordinals, and
 * static_asserts tie each array's length to the last enumerator, so lookups in both directions use
 * one table. Parsing a subtype ignores case and hyphens. Parsing flags hands the name list to
 * ParseNameList and sets each ordinal it returns.
 */
#include "AnnotationNames.hpp"

#include "Arguments.hpp"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// The PDF subtype names split at their capitals; indexed by the subtype's ordinal.
constexpr const char* SubtypeNames[] = {
    "unknown",    "text",    "link",       "free-text", "line",         "square",
    "circle",     "polygon", "poly-line",  "highlight", "underline",    "squiggly",
    "strike-out", "stamp",   "caret",      "ink",       "popup",        "file-attachment",
    "sound",      "movie",   "widget",     "screen",    "printer-mark", "trap-net",
    "watermark",  "3d",      "rich-media", "xfa-widget"};
// An enumerator added without a name here fails to compile, rather than shifting every later name
// by one.
static_assert(std::size(SubtypeNames) == anXfaWidget + 1);

// Indexed by the flag's ordinal.
constexpr const char* FlagNames[] = {"invisible", "hidden",    "print",
                                     "no-zoom",   "no-rotate", "no-view",
                                     "read-only", "locked",    "toggle-no-view"};
static_assert(std::size(FlagNames) == afToggleNoView + 1);

} // namespace

const char* SubtypeName(TPdfAnnotationSubtype Subtype) {
  // An ordinal past the table reads as "unknown" instead of indexing out of bounds.
  return static_cast<size_t>(Subtype) < std::size(SubtypeNames) ? SubtypeNames[Subtype] : "unknown";
}

std::vector<std::string> FlagList(TPdfAnnotationFlags Flags) {
  std::vector<std::string> Names;
  for (size_t Flag = 0; Flag < std::size(FlagNames); ++Flag)
    if (Flags.Contains(static_cast<TPdfAnnotationFlag>(Flag)))
      Names.push_back(FlagNames[Flag]);
  return Names;
}

TPdfAnnotationSubtype ParseSubtype(const std::string& Text) {
  // Bare lowercases the name and drops every hyphen, so "Free-Text", "free-text" and "freetext"
  // all become "freetext".
  auto Bare = [](std::string Name) {
    Name = Lower(std::move(Name));
    Name.erase(std::remove(Name.begin(), Name.end(), '-'), Name.end());
    return Name;
  };
  std::string Wanted = Bare(Text);
  std::string Known;
  // "unknown" is what the listing says of a subtype it cannot name, not a subtype.
  for (size_t Subtype = anText; Subtype < std::size(SubtypeNames); ++Subtype) {
    if (Wanted == Bare(SubtypeNames[Subtype]))
      return static_cast<TPdfAnnotationSubtype>(Subtype);
    // Known collects each name tried, from "text" onward, for the error message when nothing
    // matches.
    Known += std::string(Known.empty() ? "" : ", ") + SubtypeNames[Subtype];
  }
  throw std::invalid_argument("unknown annotation type '" + Text + "' (known: " + Known + ")");
}

TPdfAnnotationFlags ParseFlags(const std::string& Text) {
  TPdfAnnotationFlags Flags;
  for (size_t Flag :
       ParseNameList(Text, {std::begin(FlagNames), std::end(FlagNames)}, "annotation flag"))
    Flags << static_cast<TPdfAnnotationFlag>(Flag);
  return Flags;
}

} // namespace Fpdf
