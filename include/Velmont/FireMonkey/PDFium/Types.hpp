// Enumerations, sets and records of the unit. Ordinals are part of the
// interface: several of them equal the engine's own codes, and the codecs in
// Engine.hpp translate the rest.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include <Fmx/System.hpp>
#include <Fmx/UITypes.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace Velmont::FireMonkey::PDFium {

// Enumerations and sets

// Quarter turns clockwise; the ordinal is the engine's rotation code.
enum TRotation : uint8_t { ro0, ro90, ro180, ro270 };

// How TFPdfDocumentView sizes its pages: at its Zoom, or at the zoom that
// fits the widest page's width or the current page whole into the viewport.
enum TZoomMode : uint8_t { zmCustom, zmFitWidth, zmFitPage };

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

// Colours that replace a page's own where paths and text are drawn, for a
// page shown in a forced colour scheme (light on dark for a night mode);
// images keep theirs. Alpha counts.
struct TPdfColorScheme {
  Fmx::TAlphaColor PathFill = Fmx::TAlphaColors::Black;
  Fmx::TAlphaColor PathStroke = Fmx::TAlphaColors::Black;
  Fmx::TAlphaColor TextFill = Fmx::TAlphaColors::Black;
  Fmx::TAlphaColor TextStroke = Fmx::TAlphaColors::Black;
  bool operator==(const TPdfColorScheme&) const = default;
};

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

// The ordinal is the engine's action type. Embedded go-to actions (type 5)
// read as acUnsupported: their target lies in another document.
enum TPdfAction : uint8_t { acUnsupported, acGoto, acGotoRemote, acUri, acLaunch };

// Page numbers are 1-based; 0 means the engine gave no page. Handles stay
// valid while the document is open.
struct TBookmark {
  FPDF_BOOKMARK Handle = nullptr;
  Fmx::UnicodeString Title;
  int32_t PageNumber = 0;
  TPdfAction Action = acUnsupported;
  int32_t ActionPageNumber = 0;
};
using TBookmarks = std::vector<TBookmark>;

struct TDestination {
  FPDF_DEST Handle = nullptr;
  Fmx::UnicodeString Name;
  int32_t PageNumber = 0;
  bool HasX = false;
  float X = 0;
  bool HasY = false;
  float Y = 0;
  bool HasZoom = false;
  float Zoom = 0;
};

// Handle stays valid while the page is open.
struct TLinkAnnotation {
  FPDF_LINK Handle = nullptr;
  TPdfRectangle Rectangle;
  int32_t PageNumber = 0;
  TPdfAction Action = acUnsupported;
  int32_t ActionPageNumber = 0;
  // The URI, or the file of a remote go-to or launch action.
  Fmx::UnicodeString ActionPath;
  std::vector<TQuadrilateralPoint> Points;
};
using TLinkAnnotations = std::vector<TLinkAnnotation>;

struct TWebLink {
  Fmx::UnicodeString Url;
  TPdfRectangles Rectangles;
};
using TWebLinks = std::vector<TWebLink>;

// Document information records.

// The ordinal is the engine's duplex code.
enum TPrintPaperHandling : uint8_t {
  phUndefined,
  phSimplex,
  phDuplexFlipShortEdge,
  phDuplexFlipLongEdge
};

struct TPdfSignature {
  // The signature's Contents bytes as stored.
  std::vector<uint8_t> Content;
  // The sub-filter name, which says how Content is encoded.
  Fmx::UnicodeString Encoding;
  Fmx::UnicodeString Reason;
  // The raw PDF date text.
  Fmx::UnicodeString Time;
  // The DocMDP access permission; 0 when there is none.
  int32_t Permission = 0;
};

// Annotation records.

// The properties of one annotation that the unit reads and writes. Colours
// are $AARRGGBB; only the first quadrilateral of the attachment points is
// carried.
struct TPdfAnnotation {
  TPdfAnnotationSubtype Subtype = anUnknown;
  TPdfAnnotationFlags Flags;
  bool HasColor = false;
  Fmx::TAlphaColor Color = 0;
  bool HasInteriorColor = false;
  Fmx::TAlphaColor InteriorColor = 0;
  bool HasAttachmentPoints = false;
  TQuadrilateralPoint AttachmentPoints{};
  TPdfRectangle Rectangle;
  Fmx::UnicodeString ContentsText;
  Fmx::UnicodeString AuthorText;
};

// Form field records.

// What the engine reports of one form field control (a widget annotation).
// Reading never fails: what the engine cannot say stays empty, -1.0 for the
// font size, and the engine's own -1 for the group numbers.
struct TPdfFormFieldInfo {
  // Fully qualified, as "parent.child".
  Fmx::UnicodeString Name;
  TPdfFormFieldType FieldType = fiUnknown;
  TPdfFormFieldFlags Flags;
  // The options of a choice field, in the engine's order, and which of them
  // are selected; the two always have the same length.
  std::vector<Fmx::UnicodeString> OptionLabels;
  std::vector<bool> OptionSelected;
  // In points.
  float FontSize = -1.0f;
  bool Checked = false;
  // The "on" value of a check box or radio button.
  Fmx::UnicodeString ExportValue;
  // The number of controls (widgets) of the field, and this one's index.
  int32_t GroupCount = -1;
  int32_t GroupIndex = -1;
};

// Form fields by name, document-wide: one record a field, however many
// widgets (controls) show it.

// One widget of a field.
struct TPdfFormWidget {
  // 1-based.
  int32_t PageNumber = 0;
  // The widget's index in its page's annotation list, 0-based.
  int32_t AnnotationIndex = 0;
  // Page points.
  TPdfRectangle Rectangle;
  // The "on" value of a check box or radio button; empty for other fields.
  Fmx::UnicodeString ExportValue;
  bool Checked = false;
  // The size of the widget's text in points, 0 for a size that fits the
  // field, -1.0 when the engine cannot say.
  float FontSize = -1.0f;
};

struct TPdfFormField {
  // Fully qualified, as "parent.child".
  Fmx::UnicodeString Name;
  TPdfFormFieldType FieldType = fiUnknown;
  TPdfFormFieldFlags Flags;
  // The field's value: a text field's text, a choice field's value as
  // stored (the export value of the selected option), a check box's or
  // radio group's export value when one is on, else "Off".
  Fmx::UnicodeString Value;
  // The options of a choice field, in the engine's order; the three have
  // the same length. OptionValues: the engine tells an option's export
  // value only through the field's value, so an entry holds the export value
  // of an option that is selected in a field with a single selection, and
  // the option's label otherwise (the export value of any option whose /Opt
  // entry is a plain text, as most are).
  std::vector<Fmx::UnicodeString> OptionLabels;
  std::vector<Fmx::UnicodeString> OptionValues;
  std::vector<bool> OptionSelected;
  // The most characters a text field takes, from the widget or the parent
  // fields the engine opens; 0 when none is known.
  int32_t MaxLength = 0;
  // In page and annotation order.
  std::vector<TPdfFormWidget> Widgets;
};
using TPdfFormFields = std::vector<TPdfFormField>;

struct TPdfFormFieldValue {
  Fmx::UnicodeString Name;
  Fmx::UnicodeString Value;
};
using TPdfFormFieldValues = std::vector<TPdfFormFieldValue>;

} // namespace Velmont::FireMonkey::PDFium
