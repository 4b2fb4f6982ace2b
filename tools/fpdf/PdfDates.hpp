// PDF date texts as ISO 8601.
#pragma once

#include <optional>
#include <string>

namespace Fpdf {

// "D:20240102030405+01'00'" as "2024-01-02T03:04:05+01:00". The shortened
// forms that PDF allows and writers use are completed first: missing month
// and day are the first, missing time fields zero, "Z" alone is UTC, and a
// zone without its apostrophes or minutes is read as written. A date without
// a zone has no offset in the result. Anything else, and dates that do not
// exist, give nothing.
std::optional<std::string> IsoDate(const std::string& PdfDate);

} // namespace Fpdf
