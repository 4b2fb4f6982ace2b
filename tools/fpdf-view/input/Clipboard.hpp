// The system clipboard and the primary selection, when the platform has
// them.
#pragma once

#include <Fmx/System.hpp>

#include <optional>

namespace FpdfView {

// Puts Text on the clipboard; false when there is no clipboard.
bool CopyToClipboard(const Fmx::UnicodeString& Text);
// Makes Text the primary selection (what a middle click pastes); false when
// the platform has none or refuses it. It is a convenience: no error is
// worth telling the reader about.
bool SetPrimarySelection(const Fmx::UnicodeString& Text);
// The clipboard's text; none when there is no clipboard.
std::optional<Fmx::UnicodeString> ReadClipboard();

} // namespace FpdfView
