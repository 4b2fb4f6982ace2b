// Enumerations, sets and records of the unit. Ordinals are part of the
// interface: several of them equal the engine's own codes, and the codecs in
// Engine.hpp translate the rest.
#pragma once

#include <Fmx/System.hpp>
#include <Fmx/UITypes.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace Velmont::FireMonkey::PDFium {

// Enumerations and sets

// Quarter turns clockwise; the ordinal is the engine's rotation code.
enum TRotation : uint8_t { ro0, ro90, ro180, ro270 };

enum TRenderOption : uint8_t {
  reAnnotations,
  reLcd,
  reNoNativeText,
  reGrayscale,
  reDebugInfo,
  reNoCatchException,
  reLimitCache,
  reHalftone,
  rePrinting,
  reReverseByteOrder,
  reNoSmoothText,
  reNoSmoothImage,
  reNoSmoothPath
};
using TRenderOptions = Fmx::Set<TRenderOption, uint16_t>;

enum TSearchOption : uint8_t { seCaseSensitive, seWholeWord, seConsecutive };
using TSearchOptions = Fmx::Set<TSearchOption, uint8_t>;

enum TSaveOption : uint8_t { saNone, saIncremental, saNoIncremental, saRemoveSecurity };

enum TPdfVersion : uint8_t { pvUnknown, pv10, pv11, pv12, pv13, pv14, pv15, pv16, pv17 };

enum TPageMode : uint8_t {
  pmNone,
  pmOutline,
  pmThumbs,
  pmFullScreen,
  pmOptionalContentGroup,
  pmAttachments,
  pmUnknown
};

enum TObjectType : uint8_t { otUnknown, otText, otPath, otImage, otShading, otForm };

enum TPdfFormType : uint8_t { ftUnknown, ftNone, ftAcroForm, ftXfaFull, ftXfaForeground };

enum TPdfFormFieldType : uint8_t {
  fiUnknown,
  fiPushButton,
  fiCheckBox,
  fiRadioButton,
  fiComboBox,
  fiListBox,
  fiTextField,
  fiSignature
};

enum TPdfFormFieldFlag : uint8_t {
  ffReadOnly,
  ffRequired,
  ffNoExport,
  ffMultiline,
  ffChoiceCombo,
  ffChoiceEdit
};
using TPdfFormFieldFlags = Fmx::Set<TPdfFormFieldFlag, uint8_t>;

// The ordinal is the engine's annotation subtype code.
enum TPdfAnnotationSubtype : uint8_t {
  anUnknown,
  anText,
  anLink,
  anFreeText,
  anLine,
  anSquare,
  anCircle,
  anPolygon,
  anPolyLine,
  anHighlight,
  anUnderline,
  anSquiggly,
  anStrikeout,
  anStamp,
  anCaret,
  anInk,
  anPopup,
  anFileAttachment,
  anSound,
  anMovie,
  anWidget,
  anScreen,
  anPrinterMark,
  anTrapNet,
  anWaterMark,
  anThreed,
  anRichMedia,
  anXfaWidget
};

// Member k is the engine's annotation flag bit k.
enum TPdfAnnotationFlag : uint8_t {
  afInvisible,
  afHidden,
  afPrint,
  afNoZoom,
  afNoRotate,
  afNoView,
  afReadOnly,
  afLocked,
  afToggleNoView
};
using TPdfAnnotationFlags = Fmx::Set<TPdfAnnotationFlag, uint16_t>;

enum TPdfBlendMode : uint8_t {
  bmDefault,
  bmColor,
  bmColorBurn,
  bmColorDodge,
  bmDarken,
  bmDifference,
  bmExclusion,
  bmHardLight,
  bmHue,
  bmLighten,
  bmLuminosity,
  bmMultiply,
  bmNormal,
  bmOverlay,
  bmSaturation,
  bmScreen,
  bmSoftLight
};

enum TPdfLineCap : uint8_t { lcDefault, lcButt, lcRound, lcProjectingSquare };

enum TPdfLineJoin : uint8_t { ljDefault, ljMiter, ljRound, ljBevel };

enum TPdfFillMode : uint8_t { fmNone, fmAlternate, fmWinding };

// Records

// Page points (1/72 inch), y upwards, in the engine's page space.
struct TPdfRectangle {
  double Left = 0;
  double Top = 0;
  double Right = 0;
  double Bottom = 0;
  bool operator==(const TPdfRectangle&) const = default;
};
using TPdfRectangles = std::vector<TPdfRectangle>;

struct TPdfPoint {
  double X = 0;
  double Y = 0;
  bool operator==(const TPdfPoint&) const = default;
};

// The four corners in the engine's order.
using TQuadrilateralPoint = std::array<TPdfPoint, 4>;

// Navigation records.

// Document information records.

// Annotation records.

} // namespace Velmont::FireMonkey::PDFium
