// Planned changes made through the engine's form layer, as a user would make
// them, so that each widget gets an appearance showing its new value.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include "document/forms/FillPlans.hpp"

#include <cstdint>
#include <vector>

namespace Velmont::FireMonkey::PDFium::Detail {

// Makes Changes page after page, each page loaded and registered for the
// work and closed after it. The number of each page is added to Pages before
// anything is done on it, so that a caller knows what changed even when a
// step fails.
void ApplyFieldChanges(FPDF_DOCUMENT Document, FPDF_FORMHANDLE Form,
                       const std::vector<TFieldChange>& Changes, std::vector<int32_t>& Pages);

// The fields read again after the changes: a value the form layer changed on
// the way is an error (EPdfError naming the field), not a silent difference.
void VerifyFieldChanges(const TPdfFormFields& Now, const std::vector<TFieldChange>& Changes);

} // namespace Velmont::FireMonkey::PDFium::Detail
