// The wording of refusals of values for form fields.
#pragma once

#include <Fmx/System.hpp>

#include <vector>

namespace Velmont::FireMonkey::PDFium::Detail {

// Text in double quotes, its quotes, backslashes and control characters
// escaped, so that a message stays one line and says where the text ends.
Fmx::UnicodeString Quoted(const Fmx::UnicodeString& Text);
// The same cut to 40 characters, with "..." where it was cut: for a value,
// which may be of any length.
Fmx::UnicodeString QuotedExcerpt(const Fmx::UnicodeString& Text);
// "A, B, C".
Fmx::UnicodeString Listed(const std::vector<Fmx::UnicodeString>& Items);

// Raises EPdfFormFieldError: "field "Name" " followed by Reason.
[[noreturn]] void RefuseValue(const Fmx::UnicodeString& Name, const Fmx::UnicodeString& Reason);

} // namespace Velmont::FireMonkey::PDFium::Detail
