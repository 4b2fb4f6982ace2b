// Annotation subtypes and flags by the names annots lists and annotate takes.
#pragma once

#include <Velmont.FireMonkey.PDFium.hpp>

#include <string>
#include <vector>

namespace Fpdf {

// "square", "free-text", ...; "unknown" for a subtype without a name.
const char* SubtypeName(Velmont::FireMonkey::PDFium::TPdfAnnotationSubtype Subtype);

// The names of the flags that are set, in ordinal order.
std::vector<std::string> FlagList(Velmont::FireMonkey::PDFium::TPdfAnnotationFlags Flags);

// Any case, with or without the hyphens: "FreeText", "free-text" and
// "freetext" are the same subtype. No two names differ only by a hyphen.
Velmont::FireMonkey::PDFium::TPdfAnnotationSubtype ParseSubtype(const std::string& Text);

// Comma-separated flag names in any case; an empty text is no flag at all.
Velmont::FireMonkey::PDFium::TPdfAnnotationFlags ParseFlags(const std::string& Text);

} // namespace Fpdf
