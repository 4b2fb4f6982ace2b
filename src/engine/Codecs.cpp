// Translations between the unit's enumerations and sets and the engine's
// integer codes. Engine values are written as numbers next to the engine's
// constant names, so this file needs nothing but the unit's own types.
#include <Velmont/FireMonkey/PDFium/Engine.hpp>

namespace Velmont::FireMonkey::PDFium {

namespace {

// Engine flag for each member of a set, indexed by ordinal.
template <typename TSet, typename E, size_t N>
int32_t EncodeBits(TSet Members, const std::array<int32_t, N>& Flags) {
  int32_t Result = 0;
  for (size_t I = 0; I < N; ++I)
    if (Members.Contains(static_cast<E>(I)))
      Result |= Flags[I];
  return Result;
}

constexpr std::array<int32_t, 13> RenderFlags = {
    0x01,   // reAnnotations: FPDF_ANNOT
    0x02,   // reLcd: FPDF_LCD_TEXT
    0x04,   // reNoNativeText: FPDF_NO_NATIVETEXT
    0x08,   // reGrayscale: FPDF_GRAYSCALE
    0x80,   // reDebugInfo: FPDF_DEBUG_INFO
    0x100,  // reNoCatchException: FPDF_NO_CATCH
    0x200,  // reLimitCache: FPDF_RENDER_LIMITEDIMAGECACHE
    0x400,  // reHalftone: FPDF_RENDER_FORCEHALFTONE
    0x800,  // rePrinting: FPDF_PRINTING
    0,      // reReverseByteOrder: handled apart, it is inverted
    0x1000, // reNoSmoothText: FPDF_RENDER_NO_SMOOTHTEXT
    0x2000, // reNoSmoothImage: FPDF_RENDER_NO_SMOOTHIMAGE
    0x4000, // reNoSmoothPath: FPDF_RENDER_NO_SMOOTHPATH
};
constexpr int32_t ReverseByteOrderFlag = 0x10; // FPDF_REVERSE_BYTE_ORDER

constexpr std::array<int32_t, 3> SearchFlags = {
    0x01, // seCaseSensitive: FPDF_MATCHCASE
    0x02, // seWholeWord: FPDF_MATCHWHOLEWORD
    0x04, // seConsecutive: FPDF_CONSECUTIVE
};

// Engine bit for each TPdfFormFieldFlag.
constexpr std::array<int32_t, 6> FormFieldFlagBits = {
    0x1,     // ffReadOnly: FPDF_FORMFLAG_READONLY
    0x2,     // ffRequired: FPDF_FORMFLAG_REQUIRED
    0x4,     // ffNoExport: FPDF_FORMFLAG_NOEXPORT
    0x1000,  // ffMultiline: FPDF_FORMFLAG_TEXT_MULTILINE
    0x20000, // ffChoiceCombo: FPDF_FORMFLAG_CHOICE_COMBO
    0x40000, // ffChoiceEdit: FPDF_FORMFLAG_CHOICE_EDIT
};

constexpr std::array<int32_t, 11> ShiftStateFlags = {
    0x001, // ssShift: FWL_EVENTFLAG_ShiftKey
    0x004, // ssAlt: FWL_EVENTFLAG_AltKey
    0x002, // ssCtrl: FWL_EVENTFLAG_ControlKey
    0x040, // ssLeft: FWL_EVENTFLAG_LeftButtonDown
    0x100, // ssRight: FWL_EVENTFLAG_RightButtonDown
    0x080, // ssMiddle: FWL_EVENTFLAG_MiddleButtonDown
    0,     // ssDouble
    0,     // ssTouch
    0,     // ssPen
    0,     // ssCommand
    0,     // ssHorizontal
};

// The nine annotation flags are engine bits 0 to 8, in order.
constexpr int32_t AnnotationFlagMask = 0x1FF;

} // namespace

// The names the engine accepts for a page object's blend mode; empty leaves
// the engine's default.
const std::array<Fmx::UnicodeString, 17> BlendModes = {
    u"",          u"Color",     u"ColorBurn",  u"ColorDodge", u"Darken",     u"Difference",
    u"Exclusion", u"HardLight", u"Hue",        u"Lighten",    u"Luminosity", u"Multiply",
    u"Normal",    u"Overlay",   u"Saturation", u"Screen",     u"SoftLight"};

const Fmx::UnicodeString& EncodeBlendMode(TPdfBlendMode BlendMode) {
  return BlendMode < BlendModes.size() ? BlendModes[BlendMode] : BlendModes[bmDefault];
}

int32_t EncodeLineCap(TPdfLineCap LineCap) {
  switch (LineCap) {
  case lcRound:
    return 1; // FPDF_LINECAP_ROUND
  case lcProjectingSquare:
    return 2; // FPDF_LINECAP_PROJECTING_SQUARE
  default:
    return 0; // FPDF_LINECAP_BUTT
  }
}

int32_t EncodeLineJoin(TPdfLineJoin LineJoin) {
  switch (LineJoin) {
  case ljRound:
    return 1; // FPDF_LINEJOIN_ROUND
  case ljBevel:
    return 2; // FPDF_LINEJOIN_BEVEL
  default:
    return 0; // FPDF_LINEJOIN_MITER
  }
}

int32_t EncodeFillMode(TPdfFillMode FillMode) {
  switch (FillMode) {
  case fmAlternate:
    return 1; // FPDF_FILLMODE_ALTERNATE
  case fmWinding:
    return 2; // FPDF_FILLMODE_WINDING
  default:
    return 0; // FPDF_FILLMODE_NONE
  }
}

// The ordinals are the engine's codes FPDF_ANNOT_UNKNOWN .. FPDF_ANNOT_XFAWIDGET;
// newer engine subtypes (redaction and beyond) have no member.
TPdfAnnotationSubtype DecodeAnnotationSubtype(int32_t Subtype) {
  return Subtype >= anUnknown && Subtype <= anXfaWidget
             ? static_cast<TPdfAnnotationSubtype>(Subtype)
             : anUnknown;
}

int32_t EncodeAnnotationSubtype(TPdfAnnotationSubtype Subtype) { return Subtype; }

TPdfAnnotationFlags DecodeAnnotationFlags(int32_t Flags) {
  return TPdfAnnotationFlags::FromInt(static_cast<uint16_t>(Flags & AnnotationFlagMask));
}

int32_t EncodeAnnotationFlags(TPdfAnnotationFlags Flags) {
  return Flags.ToInt() & AnnotationFlagMask;
}

// The engine's reverse-byte-order flag is set when reReverseByteOrder is
// absent: by default the engine then writes R, G, B, A, the byte order of a
// new framework bitmap.
int32_t EncodeRenderOptions(TRenderOptions Options) {
  int32_t Result = EncodeBits<TRenderOptions, TRenderOption>(Options, RenderFlags);
  if (!Options.Contains(reReverseByteOrder))
    Result |= ReverseByteOrderFlag;
  return Result;
}

int32_t EncodeSearchOptions(TSearchOptions Options) {
  return EncodeBits<TSearchOptions, TSearchOption>(Options, SearchFlags);
}

// saIncremental 1 FPDF_INCREMENTAL, saNoIncremental 2 FPDF_NO_INCREMENTAL,
// saRemoveSecurity 3 FPDF_REMOVE_SECURITY.
int32_t EncodeSaveOption(TSaveOption Option) {
  return Option <= saRemoveSecurity ? static_cast<int32_t>(Option) : 0;
}

// The engine numbers versions as ten times the version: 14 is PDF 1.4.
int32_t EncodePdfVersion(TPdfVersion Version) {
  return Version >= pv10 && Version <= pv17 ? Version - pv10 + 10 : 0;
}

TPdfVersion DecodePdfVersion(int32_t Version) {
  return Version >= 10 && Version <= 17 ? static_cast<TPdfVersion>(Version - 10 + pv10) : pvUnknown;
}

// PAGEMODE_USENONE 0 .. PAGEMODE_USEATTACHMENTS 5 match the ordinals;
// PAGEMODE_UNKNOWN (-1) and anything else have none.
TPageMode DecodePageMode(int32_t PageMode) {
  return PageMode >= pmNone && PageMode <= pmAttachments ? static_cast<TPageMode>(PageMode)
                                                         : pmUnknown;
}

// FPDF_PAGEOBJ_TEXT 1 .. FPDF_PAGEOBJ_FORM 5 match the ordinals.
TObjectType DecodeObjectType(int32_t ObjectType) {
  return ObjectType >= otText && ObjectType <= otForm ? static_cast<TObjectType>(ObjectType)
                                                      : otUnknown;
}

// FORMTYPE_NONE 0 .. FORMTYPE_XFA_FOREGROUND 3 sit one below the ordinals,
// since ftUnknown comes first.
TPdfFormType DecodeFormType(int32_t FormType) {
  return FormType >= 0 && FormType <= 3 ? static_cast<TPdfFormType>(FormType + ftNone) : ftUnknown;
}

// FPDF_FORMFIELD_PUSHBUTTON 1 .. FPDF_FORMFIELD_SIGNATURE 7 match the
// ordinals; the XFA field types have no member.
TPdfFormFieldType DecodeFormFieldType(int32_t FieldType) {
  return FieldType >= fiPushButton && FieldType <= fiSignature
             ? static_cast<TPdfFormFieldType>(FieldType)
             : fiUnknown;
}

TPdfFormFieldFlags DecodeFormFieldFlags(int32_t Flags) {
  TPdfFormFieldFlags Result;
  for (size_t I = 0; I < FormFieldFlagBits.size(); ++I)
    if (Flags & FormFieldFlagBits[I])
      Result << static_cast<TPdfFormFieldFlag>(I);
  return Result;
}

// FPDF_ARGB(alpha, blue, green, red): red and blue trade places, so the value
// lies in an engine pixel as R, G, B, A, the default render byte order.
uint32_t ColorToARGB(Fmx::TAlphaColor Color) {
  const uint32_t Alpha = (Color >> 24) & 0xFF;
  const uint32_t Red = (Color >> 16) & 0xFF;
  const uint32_t Green = (Color >> 8) & 0xFF;
  const uint32_t Blue = Color & 0xFF;
  return (Alpha << 24) | (Blue << 16) | (Green << 8) | Red;
}

int32_t EncodeShiftState(Fmx::TShiftState Shift) {
  return EncodeBits<Fmx::TShiftState, Fmx::TShiftStateItem>(Shift, ShiftStateFlags);
}

TPdfFeature DecodeFeature(int32_t FeatureType) {
  switch (FeatureType) {
  case 1: // FPDF_UNSP_DOC_XFAFORM
    return feXfaForm;
  case 2: // FPDF_UNSP_DOC_PORTABLECOLLECTION
    return fePortableCollection;
  case 3: // FPDF_UNSP_DOC_ATTACHMENT
    return feAttachment;
  case 4: // FPDF_UNSP_DOC_SECURITY
    return feSecurity;
  case 5: // FPDF_UNSP_DOC_SHAREDREVIEW
    return feSharedReview;
  case 6: // FPDF_UNSP_DOC_SHAREDFORM_ACROBAT
    return feSharedFormAcrobat;
  case 7: // FPDF_UNSP_DOC_SHAREDFORM_FILESYSTEM
    return feSharedFormFilesystem;
  case 8: // FPDF_UNSP_DOC_SHAREDFORM_EMAIL
    return feSharedFormEmail;
  case 11: // FPDF_UNSP_ANNOT_3DANNOT
    return fe3dAnnotation;
  case 12: // FPDF_UNSP_ANNOT_MOVIE
    return feMovieAnnotation;
  case 13: // FPDF_UNSP_ANNOT_SOUND
    return feSoundAnnotation;
  case 14: // FPDF_UNSP_ANNOT_SCREEN_MEDIA
    return feScreenMediaAnnotation;
  case 15: // FPDF_UNSP_ANNOT_SCREEN_RICHMEDIA
    return feScreenRichMediaAnnotation;
  case 16: // FPDF_UNSP_ANNOT_ATTACHMENT
    return feAttachmentAnnotation;
  case 17: // FPDF_UNSP_ANNOT_SIG
    return feSignatureAnnotation;
  default:
    return feUnknown;
  }
}

} // namespace Velmont::FireMonkey::PDFium
