// The engine's unsupported-feature reports, passed to the component that last
// opened a document with its event assigned.
#include <Velmont/FireMonkey/PDFium/Engine.hpp>
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include "document/UnsupportedFeatures.hpp"
#include "engine/CallbackExceptions.hpp"

namespace Velmont::FireMonkey::PDFium {

namespace {
// The one record registered with the engine; it names the last component that
// opened a document with its event assigned.
TUnsupportInfo UnsupportInfo{};
} // namespace

void SetUnsupportedFeatureHandler(TFPdf* Pdf) {
  UnsupportInfo.Info.version = 1;
  UnsupportInfo.Info.FSDK_UnSupport_Handler = &UnsupportedFeatureHandler;
  UnsupportInfo.Pdf = Pdf;
  // The engine records no reason for a refused registration.
  Check(FSDK_SetUnSpObjProcessHandler(&UnsupportInfo.Info) != 0,
        u"Cannot set unsupported feature handler");
}

void UnsupportedFeatureHandler(UNSUPPORT_INFO* Info, int FeatureType) {
  // The engine hands back the address of the whole record.
  TFPdf* Pdf = reinterpret_cast<PUnsupportInfo>(Info)->Pdf;
  if (!Pdf)
    return;
  Detail::GuardCallback(Pdf->FCallbackError, [&] {
    if (Pdf->GetOnUnsupportedFeature())
      Pdf->GetOnUnsupportedFeature()(Pdf, DecodeFeature(FeatureType));
  });
}

namespace Detail {

void ForgetUnsupportedFeatureHandler(const TFPdf* Pdf) noexcept {
  // The engine may still report features after the component is gone.
  if (UnsupportInfo.Pdf == Pdf)
    UnsupportInfo.Pdf = nullptr;
}

} // namespace Detail

} // namespace Velmont::FireMonkey::PDFium
