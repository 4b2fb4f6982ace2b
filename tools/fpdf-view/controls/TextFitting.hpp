// Text cut to a width with an ellipsis, as lists and tabs show long titles.
#pragma once

#include <Fmx/System.hpp>

namespace FpdfView {

// Text as it fits Width logical units at FontSize: whole when it fits, else
// its longest start that fits with "…" after it, else "…" alone (or nothing
// when even that is too wide). Never splits a surrogate pair. Widths that are
// no number fit nothing.
Fmx::UnicodeString FitText(const Fmx::UnicodeString& Text, float Width, float FontSize);

} // namespace FpdfView
