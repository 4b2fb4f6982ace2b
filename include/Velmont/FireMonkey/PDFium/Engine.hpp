// The process-wide side of the unit: starting and stopping the engine, the
// exception every failure is reported with, unsupported-feature reports, and
// the codecs between the unit's values and the engine's codes.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>
#include <Velmont/FireMonkey/PDFium/Types.hpp>

#include <Fmx/System.hpp>
#include <Fmx/UITypes.hpp>

#include <array>
#include <cstdint>

namespace Velmont::FireMonkey::PDFium {

class TFPdf;

// The exception every failure of the unit raises: a message and nothing else.
class EPdfError : public Fmx::Exception {
public:
  using Fmx::Exception::Exception;
};

// A form field refused a value (TFPdf::FillFormField): the message names the
// field and says why. Raised before anything is changed.
class EPdfFormFieldError : public EPdfError {
public:
  EPdfFormFieldError(Fmx::UnicodeString FieldName, Fmx::UnicodeString Message);
  const Fmx::UnicodeString& GetFieldName() const noexcept { return FFieldName; }

private:
  Fmx::UnicodeString FFieldName;
};

// Engine start and stop. The engine is started lazily by the first document
// opening and never stopped by the unit itself.
void LoadLibrary();
bool LoadedLibrary();
void UnloadLibrary();

// Raise EPdfError with Message when Condition is false.
void Check(bool Condition, const Fmx::UnicodeString& Message);
// Like Check, but the engine's own error text, when it has one, replaces Message.
void CheckPdf(bool Condition, const Fmx::UnicodeString& Message);
// English text of the engine's last error; empty when there is none.
Fmx::UnicodeString LastPdfError();

// Unsupported features.
enum TPdfFeature : uint8_t {
  feUnknown,
  feXfaForm,
  fePortableCollection,
  feAttachment,
  feSecurity,
  feSharedReview,
  feSharedFormAcrobat,
  feSharedFormFilesystem,
  feSharedFormEmail,
  fe3dAnnotation,
  feMovieAnnotation,
  feSoundAnnotation,
  feScreenMediaAnnotation,
  feScreenRichMediaAnnotation,
  feAttachmentAnnotation,
  feSignatureAnnotation
};

TPdfFeature DecodeFeature(int32_t FeatureType);

// The engine's record followed by the component that receives its reports;
// Info must stay first, since the engine hands back the record's address.
struct TUnsupportInfo {
  UNSUPPORT_INFO Info;
  TFPdf* Pdf;
};
using PUnsupportInfo = TUnsupportInfo*;

// Registers the process-wide record for Pdf.
void SetUnsupportedFeatureHandler(TFPdf* Pdf);
// The engine's callback.
void UnsupportedFeatureHandler(UNSUPPORT_INFO* Info, int FeatureType);

// Units: points are 1/72 inch unless an application changes PointsPerInch.
extern int32_t PointsPerInch;
double PointsToInches(double Points);
double PointsToPixels(double Points, double Dpi);
double PixelsToInches(double Pixels, double Dpi);
double PixelsToPoints(double Pixels, double Dpi);

bool IsDigit(char16_t C);
int32_t ToDigit(char16_t C);
// Parses D:YYYYMMDDHHmmSS followed by a zone of the form +HH'mm', -HH'mm' or
// Z00'00'. DateTime is the local time as written, Bias its offset from UTC in
// minutes (east positive).
bool DecodeDate(const Fmx::UnicodeString& DateText, Fmx::TDateTime& DateTime, int32_t& Bias);
void SetRectEmpty(Fmx::TRect& R);

// Codecs between the unit's values and the engine's codes.
extern const std::array<Fmx::UnicodeString, 17> BlendModes;
const Fmx::UnicodeString& EncodeBlendMode(TPdfBlendMode BlendMode);
int32_t EncodeLineCap(TPdfLineCap LineCap);
int32_t EncodeLineJoin(TPdfLineJoin LineJoin);
int32_t EncodeFillMode(TPdfFillMode FillMode);
TPdfAnnotationSubtype DecodeAnnotationSubtype(int32_t Subtype);
int32_t EncodeAnnotationSubtype(TPdfAnnotationSubtype Subtype);
TPdfAnnotationFlags DecodeAnnotationFlags(int32_t Flags);
int32_t EncodeAnnotationFlags(TPdfAnnotationFlags Flags);
int32_t EncodeRenderOptions(TRenderOptions Options);
int32_t EncodeSearchOptions(TSearchOptions Options);
int32_t EncodeSaveOption(TSaveOption Option);
int32_t EncodePdfVersion(TPdfVersion Version);
TPdfVersion DecodePdfVersion(int32_t Version);
TPageMode DecodePageMode(int32_t PageMode);
TObjectType DecodeObjectType(int32_t ObjectType);
TPdfFormType DecodeFormType(int32_t FormType);
TPdfFormFieldType DecodeFormFieldType(int32_t FieldType);
TPdfFormFieldFlags DecodeFormFieldFlags(int32_t Flags);
uint32_t ColorToARGB(Fmx::TAlphaColor Color);
int32_t EncodeShiftState(Fmx::TShiftState Shift);

} // namespace Velmont::FireMonkey::PDFium
