#pragma once

namespace Velmont::FireMonkey::PDFium {
class TFPdf;
namespace Detail {

// Called by a component that goes away, so that later reports find no one.
void ForgetUnsupportedFeatureHandler(const TFPdf* Pdf) noexcept;

} // namespace Detail
} // namespace Velmont::FireMonkey::PDFium
