// What the panels tell the form.
#pragma once

#include <Fmx/Classes.hpp>

#include <functional>

namespace FpdfView {

using TTextEvent = std::function<void(Fmx::TObject* Sender, const Fmx::UnicodeString& Text)>;
// Page is 1-based.
using TPageEvent = std::function<void(Fmx::TObject* Sender, int Page)>;

} // namespace FpdfView
