// The system clipboard, when the platform has one.
#pragma once

#include <Fmx/System.hpp>

namespace FpdfView {

// Puts Text on the clipboard; false when there is no clipboard.
bool CopyToClipboard(const Fmx::UnicodeString& Text);

} // namespace FpdfView
