/*
 * Checks the codecs between the library's enums and sets and the engine's integer codes: blend
 * modes, line caps and joins, fill modes, annotation subtypes and flags, render, search and save
 * options, versions, page modes, object, form and field types, field flags, colours, shift states
 * and features. Most tests run a table of member and code pairs through an Encode or Decode
 * function and name the failing entry in the message. The tables also list codes past each end,
 * which must decode to the Unknown member or an empty set.
 */
#include <Velmont/FireMonkey/PDFium/Engine.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

using namespace Velmont::FireMonkey::PDFium;

namespace {

// The engine reads these as one byte and the sets as fixed-width masks.
static_assert(sizeof(TRotation) == 1 && sizeof(TRenderOption) == 1 &&
              sizeof(TPdfAnnotationSubtype) == 1 && sizeof(TPdfBlendMode) == 1);
// A two-byte mask has room for at most 16 members, a one-byte mask for at most 8.
static_assert(sizeof(TRenderOptions) == 2 && sizeof(TPdfAnnotationFlags) == 2);
static_assert(sizeof(TSearchOptions) == 1 && sizeof(TPdfFormFieldFlags) == 1);
// The ordinal is handed to the engine as its rotation code.
static_assert(ro0 == 0 && ro90 == 1 && ro180 == 2 && ro270 == 3);

// bmDefault encodes to an empty name, every other mode to its PDF blend mode name.
TEST(Codecs, BlendModeNames) {
  const struct {
    TPdfBlendMode Mode;
    const char16_t* Name;
  } Cases[] = {{bmDefault, u""},
               {bmColor, u"Color"},
               {bmColorBurn, u"ColorBurn"},
               {bmColorDodge, u"ColorDodge"},
               {bmDarken, u"Darken"},
               {bmDifference, u"Difference"},
               {bmExclusion, u"Exclusion"},
               {bmHardLight, u"HardLight"},
               {bmHue, u"Hue"},
               {bmLighten, u"Lighten"},
               {bmLuminosity, u"Luminosity"},
               {bmMultiply, u"Multiply"},
               {bmNormal, u"Normal"},
               {bmOverlay, u"Overlay"},
               {bmSaturation, u"Saturation"},
               {bmScreen, u"Screen"},
               {bmSoftLight, u"SoftLight"}};
  // A failure names the mode by its ordinal.
  for (const auto& Case : Cases)
    EXPECT_EQ(EncodeBlendMode(Case.Mode), Case.Name) << "mode " << int(Case.Mode);
  // The table entry itself, not a copy.
  EXPECT_EQ(&EncodeBlendMode(bmMultiply), &BlendModes[bmMultiply]);
}

TEST(Codecs, LineCapJoinAndFillMode) {
  // The Default members share the code of the first real member.
  EXPECT_EQ(EncodeLineCap(lcDefault), 0);
  EXPECT_EQ(EncodeLineCap(lcButt), 0);
  EXPECT_EQ(EncodeLineCap(lcRound), 1);
  EXPECT_EQ(EncodeLineCap(lcProjectingSquare), 2);
  EXPECT_EQ(EncodeLineJoin(ljDefault), 0);
  EXPECT_EQ(EncodeLineJoin(ljMiter), 0);
  EXPECT_EQ(EncodeLineJoin(ljRound), 1);
  EXPECT_EQ(EncodeLineJoin(ljBevel), 2);
  // Unlike cap and join, fill mode has a code of its own for none: fmNone is 0 and the real modes
  // start at 1.
  EXPECT_EQ(EncodeFillMode(fmNone), 0);
  EXPECT_EQ(EncodeFillMode(fmAlternate), 1);
  EXPECT_EQ(EncodeFillMode(fmWinding), 2);
}

TEST(Codecs, AnnotationSubtypesMatchEngineCodes) {
  // Position i holds the subtype of engine code i, so the array serves as the decode table.
  const TPdfAnnotationSubtype ByCode[] = {
      anUnknown,   anText,    anLink,      anFreeText,  anLine,        anSquare,
      anCircle,    anPolygon, anPolyLine,  anHighlight, anUnderline,   anSquiggly,
      anStrikeout, anStamp,   anCaret,     anInk,       anPopup,       anFileAttachment,
      anSound,     anMovie,   anWidget,    anScreen,    anPrinterMark, anTrapNet,
      anWaterMark, anThreed,  anRichMedia, anXfaWidget};
  // Keeps the array's length and the loop's bound of 28 in step.
  static_assert(std::size(ByCode) == 28);
  // Each code is checked both ways: decoded to its member, and that member encoded back.
  for (int32_t Code = 0; Code < 28; ++Code) {
    EXPECT_EQ(DecodeAnnotationSubtype(Code), ByCode[Code]) << "code " << Code;
    EXPECT_EQ(EncodeAnnotationSubtype(ByCode[Code]), Code) << "code " << Code;
  }
  // Redaction (28) and later engine subtypes have no member.
  for (int32_t Code : {28, 29, 255, 256, -1, INT32_MIN})
    EXPECT_EQ(DecodeAnnotationSubtype(Code), anUnknown) << "code " << Code;
}

TEST(Codecs, AnnotationFlagsAreEngineBits) {
  const struct {
    TPdfAnnotationFlag Flag;
    int32_t Bit;
  } Cases[] = {{afInvisible, 0x01}, {afHidden, 0x02},   {afPrint, 0x04},
               {afNoZoom, 0x08},    {afNoRotate, 0x10}, {afNoView, 0x20},
               {afReadOnly, 0x40},  {afLocked, 0x80},   {afToggleNoView, 0x100}};
  // Each single flag encodes to its own bit, and that bit decodes to the set holding that flag
  // alone.
  for (const auto& Case : Cases) {
    EXPECT_EQ(EncodeAnnotationFlags({Case.Flag}), Case.Bit) << "flag " << int(Case.Flag);
    EXPECT_EQ(DecodeAnnotationFlags(Case.Bit), TPdfAnnotationFlags{Case.Flag})
        << "bit " << Case.Bit;
  }
  EXPECT_EQ(EncodeAnnotationFlags({}), 0);
  // afPrint 0x04 and afLocked 0x80 combine to 0x84.
  EXPECT_EQ(EncodeAnnotationFlags({afPrint, afLocked}), 0x84);
  // Engine bits above the nine flags are dropped.
  EXPECT_EQ(DecodeAnnotationFlags(0x200 | 0x8000 | 0x10000), TPdfAnnotationFlags{});
  // -1 has every bit set; only the nine flag bits, 0x01 to 0x100, survive, which gives 0x1FF.
  EXPECT_EQ(DecodeAnnotationFlags(-1).ToInt(), 0x1FF);
}

TEST(Codecs, RenderOptions) {
  // Worked case: {reAnnotations, rePrinting} gives 0x01 | 0x800 | 0x10 = 0x811; with every option,
  // reReverseByteOrder among them, the 0x10 falls away and the rest sum to 0x7F8F.
  const struct {
    TRenderOptions Options;
    int32_t Flags;
  } Cases[] = {
      // Without reReverseByteOrder the engine's reverse flag (0x10) is on.
      {{}, 0x10},
      {{reAnnotations}, 0x01 | 0x10},
      {{reLcd}, 0x02 | 0x10},
      {{reNoNativeText}, 0x04 | 0x10},
      {{reGrayscale}, 0x08 | 0x10},
      {{reDebugInfo}, 0x80 | 0x10},
      {{reNoCatchException}, 0x100 | 0x10},
      {{reLimitCache}, 0x200 | 0x10},
      {{reHalftone}, 0x400 | 0x10},
      {{rePrinting}, 0x800 | 0x10},
      {{reNoSmoothText}, 0x1000 | 0x10},
      {{reNoSmoothImage}, 0x2000 | 0x10},
      {{reNoSmoothPath}, 0x4000 | 0x10},
      {{reReverseByteOrder}, 0},
      {{reAnnotations, rePrinting}, 0x811},
      {{reLcd, reReverseByteOrder}, 0x02},
      {{reAnnotations, reLcd, reNoNativeText, reGrayscale, reDebugInfo, reNoCatchException,
        reLimitCache, reHalftone, rePrinting, reReverseByteOrder, reNoSmoothText, reNoSmoothImage,
        reNoSmoothPath},
       0x7F8F},
  };
  // The message prints the set as its own mask, not as the engine's flags.
  for (const auto& Case : Cases)
    EXPECT_EQ(EncodeRenderOptions(Case.Options), Case.Flags)
        << "options 0x" << std::hex << Case.Options.ToInt();
}

// Search options are the bits 0x01, 0x02 and 0x04; each save option's ordinal is its engine code,
// 0 to 3.
TEST(Codecs, SearchAndSaveOptions) {
  EXPECT_EQ(EncodeSearchOptions({}), 0);
  EXPECT_EQ(EncodeSearchOptions({seCaseSensitive}), 0x01);
  EXPECT_EQ(EncodeSearchOptions({seWholeWord}), 0x02);
  EXPECT_EQ(EncodeSearchOptions({seConsecutive}), 0x04);
  EXPECT_EQ(EncodeSearchOptions({seCaseSensitive, seWholeWord, seConsecutive}), 0x07);

  EXPECT_EQ(EncodeSaveOption(saNone), 0);
  EXPECT_EQ(EncodeSaveOption(saIncremental), 1);
  EXPECT_EQ(EncodeSaveOption(saNoIncremental), 2);
  EXPECT_EQ(EncodeSaveOption(saRemoveSecurity), 3);
}

TEST(Codecs, PdfVersions) {
  // Known[Number - 10] is the member for engine number Number, so pv14 pairs with 14.
  const TPdfVersion Known[] = {pv10, pv11, pv12, pv13, pv14, pv15, pv16, pv17};
  for (int32_t Number = 10; Number <= 17; ++Number) {
    EXPECT_EQ(EncodePdfVersion(Known[Number - 10]), Number);
    EXPECT_EQ(DecodePdfVersion(Number), Known[Number - 10]) << "version " << Number;
  }
  // pvUnknown encodes to 0, and every number outside 10 to 17, 140 among them, decodes to
  // pvUnknown.
  EXPECT_EQ(EncodePdfVersion(pvUnknown), 0);
  for (int32_t Number : {0, 1, 9, 18, 20, -1, 140})
    EXPECT_EQ(DecodePdfVersion(Number), pvUnknown) << "version " << Number;
}

// Codes 0 to 5 name the modes; -1, -2 and codes above 5 give pmUnknown.
TEST(Codecs, PageModes) {
  const struct {
    int32_t Code;
    TPageMode Mode;
  } Cases[] = {{-1, pmUnknown},    {0, pmNone},       {1, pmOutline},
               {2, pmThumbs},      {3, pmFullScreen}, {4, pmOptionalContentGroup},
               {5, pmAttachments}, {6, pmUnknown},    {7, pmUnknown},
               {-2, pmUnknown}};
  for (const auto& Case : Cases)
    EXPECT_EQ(DecodePageMode(Case.Code), Case.Mode) << "code " << Case.Code;
  // pmUnknown's ordinal is 6, one past pmAttachments.
  EXPECT_EQ(pmUnknown, 6);
}

// Codes 1 to 5 name the object kinds; 0, 6 and -1 all give otUnknown.
TEST(Codecs, ObjectTypes) {
  const struct {
    int32_t Code;
    TObjectType Type;
  } Cases[] = {{0, otUnknown}, {1, otText}, {2, otPath},    {3, otImage},
               {4, otShading}, {5, otForm}, {6, otUnknown}, {-1, otUnknown}};
  for (const auto& Case : Cases)
    EXPECT_EQ(DecodeObjectType(Case.Code), Case.Type) << "code " << Case.Code;
}

// Code 0 gives ftNone and 1 to 3 the AcroForm and XFA kinds; 4 and -1 give ftUnknown.
TEST(Codecs, FormTypesAreShiftedByOne) {
  const struct {
    int32_t Code;
    TPdfFormType Type;
  } Cases[] = {{0, ftNone},          {1, ftAcroForm}, {2, ftXfaFull},
               {3, ftXfaForeground}, {4, ftUnknown},  {-1, ftUnknown}};
  for (const auto& Case : Cases)
    EXPECT_EQ(DecodeFormType(Case.Code), Case.Type) << "code " << Case.Code;
}

// Codes 1 to 7 name the field types; 0, -1 and the XFA codes give fiUnknown.
TEST(Codecs, FormFieldTypes) {
  const struct {
    int32_t Code;
    TPdfFormFieldType Type;
  } Cases[] = {{0, fiUnknown},
               {1, fiPushButton},
               {2, fiCheckBox},
               {3, fiRadioButton},
               {4, fiComboBox},
               {5, fiListBox},
               {6, fiTextField},
               {7, fiSignature},
               // The engine's XFA field types start at 8.
               {8, fiUnknown},
               {15, fiUnknown},
               {-1, fiUnknown}};
  for (const auto& Case : Cases)
    EXPECT_EQ(DecodeFormFieldType(Case.Code), Case.Type) << "code " << Case.Code;
}

// Only the engine bits 0x1, 0x2, 0x4, 0x1000, 0x20000 and 0x40000 are read; 0x60003 is 0x40000 |
// 0x20000 | 0x2 | 0x1.
TEST(Codecs, FormFieldFlags) {
  const struct {
    int32_t Bits;
    TPdfFormFieldFlags Flags;
  } Cases[] = {
      {0x1, {ffReadOnly}},
      {0x2, {ffRequired}},
      {0x4, {ffNoExport}},
      {0x1000, {ffMultiline}},
      {0x20000, {ffChoiceCombo}},
      {0x40000, {ffChoiceEdit}},
      {0x60003, {ffReadOnly, ffRequired, ffChoiceCombo, ffChoiceEdit}},
      // Other engine bits, among them 0x8 and 0x10 where the set itself keeps
      // ffMultiline and ffChoiceCombo, mean nothing here.
      {0x8 | 0x10 | 0x800 | 0x2000 | 0x10000 | 0x80000, {}},
      {-1, {ffReadOnly, ffRequired, ffNoExport, ffMultiline, ffChoiceCombo, ffChoiceEdit}},
  };
  // The sets are compared as their own masks, which differ from the engine bits in the table.
  for (const auto& Case : Cases)
    EXPECT_EQ(DecodeFormFieldFlags(Case.Bits).ToInt(), Case.Flags.ToInt())
        << "bits 0x" << std::hex << Case.Bits;
}

// The two values differ only in where red and blue sit: bytes 0 and 2 swap while alpha and green
// stay, so 0x80102030 becomes 0x80302010.
TEST(Codecs, ColorToARGBSwapsRedAndBlue) {
  const struct {
    Fmx::TAlphaColor Color;
    uint32_t Engine;
  } Cases[] = {{0x80102030, 0x80302010}, {0xFFFF0000, 0xFF0000FF}, {0xFF0000FF, 0xFFFF0000},
               {0xFF00FF00, 0xFF00FF00}, {0x00000000, 0x00000000}, {0xFFFFFFFF, 0xFFFFFFFF}};
  for (const auto& Case : Cases)
    EXPECT_EQ(ColorToARGB(Case.Color), Case.Engine) << std::hex << "colour 0x" << Case.Color;
}

// Only shift 0x001, ctrl 0x002, alt 0x004 and the left, middle and right buttons 0x040, 0x080 and
// 0x100 are encoded; ssDouble, ssTouch, ssPen, ssCommand and ssHorizontal add nothing, so the full
// set gives 0x1C7.
TEST(Codecs, ShiftState) {
  using namespace Fmx;
  const struct {
    TShiftState Shift;
    int32_t Flags;
  } Cases[] = {
      {{}, 0},
      {{ssShift}, 0x001},
      {{ssAlt}, 0x004},
      {{ssCtrl}, 0x002},
      {{ssLeft}, 0x040},
      {{ssRight}, 0x100},
      {{ssMiddle}, 0x080},
      {{ssShift, ssCtrl, ssLeft}, 0x43},
      {{ssDouble}, 0},
      {{ssDouble, ssTouch, ssPen, ssCommand, ssHorizontal}, 0},
      {{ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble, ssTouch, ssPen, ssCommand,
        ssHorizontal},
       0x1C7},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(EncodeShiftState(Case.Shift), Case.Flags)
        << "shift 0x" << std::hex << Case.Shift.ToInt();
}

} // namespace

// Engine codes 1 to 8 and 11 to 17 name features; 9, 10 and any code outside 1 to 17 give
// feUnknown.
TEST(Codecs, FeaturesOfEveryEngineCode) {
  const std::pair<int32_t, TPdfFeature> Cases[] = {
      {1, feXfaForm},
      {2, fePortableCollection},
      {3, feAttachment},
      {4, feSecurity},
      {5, feSharedReview},
      {6, feSharedFormAcrobat},
      {7, feSharedFormFilesystem},
      {8, feSharedFormEmail},
      {9, feUnknown},
      {10, feUnknown},
      {11, fe3dAnnotation},
      {12, feMovieAnnotation},
      {13, feSoundAnnotation},
      {14, feScreenMediaAnnotation},
      {15, feScreenRichMediaAnnotation},
      {16, feAttachmentAnnotation},
      {17, feSignatureAnnotation},
      {0, feUnknown},
      {18, feUnknown},
      {-1, feUnknown},
  };
  for (const auto& [Code, Feature] : Cases)
    EXPECT_EQ(DecodeFeature(Code), Feature) << "code " << Code;
}
