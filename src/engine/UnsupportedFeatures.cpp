#include <Velmont/FireMonkey/PDFium/Engine.hpp>
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include "engine/CallbackExceptions.hpp"
#include "engine/UnsupportedFeatures.hpp"

namespace Velmont::FireMonkey::PDFium {

namespace {
// The one record registered with the engine; it names the last component that
// opened a document with its event assigned.
TUnsupportInfo UnsupportInfo{};
} // namespace

TPdfFeature DecodeFeature(int32_t FeatureType) {
  switch (FeatureType) {
  case FPDF_UNSP_DOC_XFAFORM:
    return feXfaForm;
  case FPDF_UNSP_DOC_PORTABLECOLLECTION:
    return fePortableCollection;
  case FPDF_UNSP_DOC_ATTACHMENT:
    return feAttachment;
  case FPDF_UNSP_DOC_SECURITY:
    return feSecurity;
  case FPDF_UNSP_DOC_SHAREDREVIEW:
    return feSharedReview;
  case FPDF_UNSP_DOC_SHAREDFORM_ACROBAT:
    return feSharedFormAcrobat;
  case FPDF_UNSP_DOC_SHAREDFORM_FILESYSTEM:
    return feSharedFormFilesystem;
  case FPDF_UNSP_DOC_SHAREDFORM_EMAIL:
    return feSharedFormEmail;
  case FPDF_UNSP_ANNOT_3DANNOT:
    return fe3dAnnotation;
  case FPDF_UNSP_ANNOT_MOVIE:
    return feMovieAnnotation;
  case FPDF_UNSP_ANNOT_SOUND:
    return feSoundAnnotation;
  case FPDF_UNSP_ANNOT_SCREEN_MEDIA:
    return feScreenMediaAnnotation;
  case FPDF_UNSP_ANNOT_SCREEN_RICHMEDIA:
    return feScreenRichMediaAnnotation;
  case FPDF_UNSP_ANNOT_ATTACHMENT:
    return feAttachmentAnnotation;
  case FPDF_UNSP_ANNOT_SIG:
    return feSignatureAnnotation;
  default:
    return feUnknown;
  }
}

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
