// The engine's functions as the unit publishes them: every name resolves and
// links against the engine, and calls reach the engine with their arguments
// and out-parameters intact.
#include <Velmont/FireMonkey/PDFium/Api.hpp>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace PDFium = Velmont::FireMonkey::PDFium;

namespace {

// Every function the unit publishes, the engine's and the stand-ins.
// clang-format off
#define PUBLISHED_FUNCTIONS(X) \
  X(FPDF_InitLibrary) X(FPDF_InitLibraryWithConfig) X(FPDF_DestroyLibrary) \
  X(FPDF_SetSandBoxPolicy) X(FPDF_LoadDocument) X(FPDF_LoadMemDocument64) \
  X(FPDF_LoadMemDocument) X(FPDF_LoadCustomDocument) X(FPDF_GetFileVersion) \
  X(FPDF_GetLastError) X(FPDF_DocumentHasValidCrossReferenceTable) X(FPDF_GetTrailerEnds) \
  X(FPDF_GetDocPermissions) X(FPDF_GetSecurityHandlerRevision) X(FPDF_GetPageCount) \
  X(FPDF_LoadPage) X(FPDF_GetPageWidthF) X(FPDF_GetPageWidth) X(FPDF_GetPageHeightF) \
  X(FPDF_GetPageHeight) X(FPDF_GetPageBoundingBox) X(FPDF_GetPageSizeByIndexF) \
  X(FPDF_GetPageSizeByIndex) X(FPDF_RenderPageBitmap) X(FPDF_RenderPageBitmapWithMatrix) \
  X(FPDF_ClosePage) X(FPDF_CloseDocument) X(FPDF_DeviceToPage) X(FPDF_PageToDevice) \
  X(FPDF_CountNamedDests) X(FPDF_GetNamedDestByName) X(FPDF_GetNamedDest) \
  X(FPDF_GetXFAPacketCount) X(FPDF_GetXFAPacketName) X(FPDF_GetXFAPacketContent) \
  X(FPDF_ImportPagesByIndex) X(FPDF_ImportPages) X(FPDF_ImportNPagesToOne) \
  X(FPDF_NewXObjectFromPage) X(FPDF_CloseXObject) X(FPDF_NewFormObjectFromXObject) \
  X(FPDF_CopyViewerPreferences) X(FPDF_GetDefaultTTFMap) X(FPDF_AddInstalledFont) \
  X(FPDF_SetSystemFontInfo) X(FPDF_GetDefaultSystemFontInfo) X(FPDF_FreeDefaultSystemFontInfo) \
  X(FPDF_SaveAsCopy) X(FPDF_SaveWithVersion) X(FPDF_GetPageAAction) X(FPDF_GetFileIdentifier) \
  X(FPDF_GetMetaText) X(FPDF_GetPageLabel) X(FPDF_RenderPageBitmapWithColorScheme_Start) \
  X(FPDF_RenderPageBitmap_Start) X(FPDF_RenderPage_Continue) X(FPDF_RenderPage_Close) \
  X(FPDF_CreateClipPath) X(FPDF_DestroyClipPath) X(FPDF_CreateNewDocument) \
  X(FPDF_SetFormFieldHighlightColor) X(FPDF_SetFormFieldHighlightAlpha) \
  X(FPDF_RemoveFormFieldHighlight) X(FPDF_FFLDraw) X(FPDF_GetFormType) X(FPDF_LoadXFA) \
  X(FPDF_XFA) X(FPDF_GetSignatureCount) X(FPDF_GetSignatureObject) \
  X(FPDFBitmap_Create) X(FPDFBitmap_CreateEx) X(FPDFBitmap_GetFormat) X(FPDFBitmap_FillRect) \
  X(FPDFBitmap_GetBuffer) X(FPDFBitmap_GetWidth) X(FPDFBitmap_GetHeight) \
  X(FPDFBitmap_GetStride) X(FPDFBitmap_Destroy) \
  X(FPDF_VIEWERREF_GetPrintScaling) X(FPDF_VIEWERREF_GetNumCopies) \
  X(FPDF_VIEWERREF_GetPrintPageRange) X(FPDF_VIEWERREF_GetPrintPageRangeCount) \
  X(FPDF_VIEWERREF_GetPrintPageRangeElement) X(FPDF_VIEWERREF_GetDuplex) \
  X(FPDF_VIEWERREF_GetName) \
  X(FPDFText_LoadPage) X(FPDFText_ClosePage) X(FPDFText_CountChars) X(FPDFText_GetUnicode) \
  X(FPDFText_GetCharcode) X(FPDFText_GetFontSize) X(FPDFText_GetFontInfo) \
  X(FPDFText_GetFontWeight) X(FPDFText_GetTextRenderMode) X(FPDFText_GetFillColor) \
  X(FPDFText_GetStrokeColor) X(FPDFText_GetCharAngle) X(FPDFText_GetCharBox) \
  X(FPDFText_GetLooseCharBox) X(FPDFText_GetMatrix) X(FPDFText_GetCharOrigin) \
  X(FPDFText_GetCharIndexAtPos) X(FPDFText_GetText) X(FPDFText_CountRects) X(FPDFText_GetRect) \
  X(FPDFText_GetBoundedText) X(FPDFText_FindStart) X(FPDFText_FindNext) X(FPDFText_FindPrev) \
  X(FPDFText_GetSchResultIndex) X(FPDFText_GetSchCount) X(FPDFText_FindClose) \
  X(FPDFText_SetText) X(FPDFText_SetCharcodes) X(FPDFText_LoadFont) \
  X(FPDFText_LoadStandardFont) X(FPDFText_GetCharIndexFromTextIndex) \
  X(FPDFText_GetTextIndexFromCharIndex) \
  X(FPDFLink_LoadWebLinks) X(FPDFLink_CountWebLinks) X(FPDFLink_GetURL) X(FPDFLink_CountRects) \
  X(FPDFLink_GetRect) X(FPDFLink_GetTextRange) X(FPDFLink_CloseWebLinks) \
  X(FPDFLink_GetLinkAtPoint) X(FPDFLink_GetLinkZOrderAtPoint) X(FPDFLink_GetDest) \
  X(FPDFLink_GetAction) X(FPDFLink_Enumerate) X(FPDFLink_GetAnnot) X(FPDFLink_GetAnnotRect) \
  X(FPDFLink_CountQuadPoints) X(FPDFLink_GetQuadPoints) \
  X(FPDFBookmark_GetFirstChild) X(FPDFBookmark_GetNextSibling) X(FPDFBookmark_GetTitle) \
  X(FPDFBookmark_Find) X(FPDFBookmark_GetDest) X(FPDFBookmark_GetAction) \
  X(FPDFAction_GetType) X(FPDFAction_GetDest) X(FPDFAction_GetFilePath) \
  X(FPDFAction_GetURIPath) \
  X(FPDFDest_GetDestPageIndex) X(FPDFDest_GetView) X(FPDFDest_GetLocationInPage) \
  X(FPDFAvail_Create) X(FPDFAvail_Destroy) X(FPDFAvail_IsDocAvail) X(FPDFAvail_GetDocument) \
  X(FPDFAvail_GetFirstPageNum) X(FPDFAvail_IsPageAvail) X(FPDFAvail_IsFormAvail) \
  X(FPDFAvail_IsLinearized) \
  X(FPDFPage_SetMediaBox) X(FPDFPage_SetCropBox) X(FPDFPage_SetBleedBox) \
  X(FPDFPage_SetTrimBox) X(FPDFPage_SetArtBox) X(FPDFPage_GetMediaBox) X(FPDFPage_GetCropBox) \
  X(FPDFPage_GetBleedBox) X(FPDFPage_GetTrimBox) X(FPDFPage_GetArtBox) \
  X(FPDFPage_TransFormWithClip) X(FPDFPage_InsertClipPath) X(FPDFPage_New) X(FPDFPage_Delete) \
  X(FPDFPage_GetRotation) X(FPDFPage_SetRotation) X(FPDFPage_InsertObject) \
  X(FPDFPage_RemoveObject) X(FPDFPage_CountObjects) X(FPDFPage_GetObject) \
  X(FPDFPage_HasTransparency) X(FPDFPage_GenerateContent) X(FPDFPage_TransformAnnots) \
  X(FPDFPage_HasFormFieldAtPoint) X(FPDFPage_FormFieldZOrderAtPoint) X(FPDFPage_Flatten) \
  X(FPDFPage_CreateAnnot) X(FPDFPage_GetAnnotCount) X(FPDFPage_GetAnnot) \
  X(FPDFPage_GetAnnotIndex) X(FPDFPage_CloseAnnot) X(FPDFPage_RemoveAnnot) \
  X(FPDFPage_GetDecodedThumbnailData) X(FPDFPage_GetRawThumbnailData) \
  X(FPDFPage_GetThumbnailAsBitmap) \
  X(FPDFPageObj_TransformClipPath) X(FPDFPageObj_GetClipPath) X(FPDFPageObj_Destroy) \
  X(FPDFPageObj_HasTransparency) X(FPDFPageObj_GetType) X(FPDFPageObj_Transform) \
  X(FPDFPageObj_GetMatrix) X(FPDFPageObj_SetMatrix) X(FPDFPageObj_NewImageObj) \
  X(FPDFPageObj_CountMarks) X(FPDFPageObj_GetMark) X(FPDFPageObj_AddMark) \
  X(FPDFPageObj_RemoveMark) X(FPDFPageObj_CreateNewPath) X(FPDFPageObj_CreateNewRect) \
  X(FPDFPageObj_GetBounds) X(FPDFPageObj_SetBlendMode) X(FPDFPageObj_SetStrokeColor) \
  X(FPDFPageObj_GetStrokeColor) X(FPDFPageObj_SetStrokeWidth) X(FPDFPageObj_GetStrokeWidth) \
  X(FPDFPageObj_GetLineJoin) X(FPDFPageObj_SetLineJoin) X(FPDFPageObj_GetLineCap) \
  X(FPDFPageObj_SetLineCap) X(FPDFPageObj_SetFillColor) X(FPDFPageObj_GetFillColor) \
  X(FPDFPageObj_GetDashPhase) X(FPDFPageObj_SetDashPhase) X(FPDFPageObj_GetDashCount) \
  X(FPDFPageObj_GetDashArray) X(FPDFPageObj_SetDashArray) X(FPDFPageObj_NewTextObj) \
  X(FPDFPageObj_CreateTextObj) \
  X(FPDFClipPath_CountPaths) X(FPDFClipPath_CountPathSegments) X(FPDFClipPath_GetPathSegment) \
  X(FSDK_SetUnSpObjProcessHandler) X(FSDK_SetTimeFunction) X(FSDK_SetLocaltimeFunction) \
  X(FPDFDoc_GetPageMode) X(FPDFDoc_GetAttachmentCount) X(FPDFDoc_AddAttachment) \
  X(FPDFDoc_GetAttachment) X(FPDFDoc_DeleteAttachment) \
  X(FPDFPageObjMark_GetName) X(FPDFPageObjMark_CountParams) X(FPDFPageObjMark_GetParamKey) \
  X(FPDFPageObjMark_GetParamValueType) X(FPDFPageObjMark_GetParamIntValue) \
  X(FPDFPageObjMark_GetParamStringValue) X(FPDFPageObjMark_GetParamBlobValue) \
  X(FPDFPageObjMark_SetIntParam) X(FPDFPageObjMark_SetStringParam) \
  X(FPDFPageObjMark_SetBlobParam) X(FPDFPageObjMark_RemoveParam) \
  X(FPDFImageObj_LoadJpegFile) X(FPDFImageObj_LoadJpegFileInline) X(FPDFImageObj_SetMatrix) \
  X(FPDFImageObj_SetBitmap) X(FPDFImageObj_GetBitmap) X(FPDFImageObj_GetRenderedBitmap) \
  X(FPDFImageObj_GetImageDataDecoded) X(FPDFImageObj_GetImageDataRaw) \
  X(FPDFImageObj_GetImageFilterCount) X(FPDFImageObj_GetImageFilter) \
  X(FPDFImageObj_GetImageMetadata) X(FPDFPageObj_GetImage) X(FPDFPageObj_GetDIB) \
  X(FPDFPath_CountSegments) X(FPDFPath_GetPathSegment) X(FPDFPath_MoveTo) X(FPDFPath_LineTo) \
  X(FPDFPath_BezierTo) X(FPDFPath_Close) X(FPDFPath_SetDrawMode) X(FPDFPath_GetDrawMode) \
  X(FPDFPathSegment_GetPoint) X(FPDFPathSegment_GetType) X(FPDFPathSegment_GetClose) \
  X(FPDFTextObj_GetFontSize) X(FPDFTextObj_GetTextRenderMode) X(FPDFTextObj_SetTextRenderMode) \
  X(FPDFTextObj_GetText) X(FPDFTextObj_GetFont) \
  X(FPDFFont_Close) X(FPDFFont_GetFontName) X(FPDFFont_GetFlags) X(FPDFFont_GetWeight) \
  X(FPDFFont_GetItalicAngle) X(FPDFFont_GetAscent) X(FPDFFont_GetDescent) \
  X(FPDFFont_GetGlyphWidth) X(FPDFFont_GetGlyphPath) \
  X(FPDFGlyphPath_CountGlyphSegments) X(FPDFGlyphPath_GetGlyphPathSegment) \
  X(FPDFFormObj_CountObjects) X(FPDFFormObj_GetObject) \
  X(FPDFDOC_InitFormFillEnvironment) X(FPDFDOC_ExitFormFillEnvironment) \
  X(FORM_OnAfterLoadPage) X(FORM_OnBeforeClosePage) X(FORM_DoDocumentJSAction) \
  X(FORM_DoDocumentOpenAction) X(FORM_DoDocumentAAction) X(FORM_DoPageAAction) \
  X(FORM_OnMouseMove) X(FORM_OnMouseWheel) X(FORM_OnFocus) X(FORM_OnLButtonDown) \
  X(FORM_OnRButtonDown) X(FORM_OnLButtonUp) X(FORM_OnRButtonUp) X(FORM_OnLButtonDoubleClick) \
  X(FORM_OnKeyDown) X(FORM_OnKeyUp) X(FORM_OnChar) X(FORM_GetFocusedText) \
  X(FORM_GetSelectedText) X(FORM_ReplaceSelection) X(FORM_CanUndo) X(FORM_CanRedo) \
  X(FORM_Undo) X(FORM_Redo) X(FORM_ForceToKillFocus) X(FORM_GetFocusedAnnot) \
  X(FORM_SetFocusedAnnot) X(FORM_SetIndexSelected) X(FORM_IsIndexSelected) \
  X(FPDF_StructTree_GetForPage) X(FPDF_StructTree_Close) X(FPDF_StructTree_CountChildren) \
  X(FPDF_StructTree_GetChildAtIndex) \
  X(FPDF_StructElement_GetAltText) X(FPDF_StructElement_GetID) X(FPDF_StructElement_GetLang) \
  X(FPDF_StructElement_GetStringAttribute) X(FPDF_StructElement_GetMarkedContentID) \
  X(FPDF_StructElement_GetType) X(FPDF_StructElement_GetTitle) \
  X(FPDF_StructElement_CountChildren) X(FPDF_StructElement_GetChildAtIndex) \
  X(FPDFAnnot_IsSupportedSubtype) X(FPDFAnnot_GetSubtype) \
  X(FPDFAnnot_IsObjectSupportedSubtype) X(FPDFAnnot_UpdateObject) X(FPDFAnnot_AddInkStroke) \
  X(FPDFAnnot_RemoveInkList) X(FPDFAnnot_AppendObject) X(FPDFAnnot_GetObjectCount) \
  X(FPDFAnnot_GetObject) X(FPDFAnnot_RemoveObject) X(FPDFAnnot_SetColor) X(FPDFAnnot_GetColor) \
  X(FPDFAnnot_HasAttachmentPoints) X(FPDFAnnot_SetAttachmentPoints) \
  X(FPDFAnnot_AppendAttachmentPoints) X(FPDFAnnot_CountAttachmentPoints) \
  X(FPDFAnnot_GetAttachmentPoints) X(FPDFAnnot_SetRect) X(FPDFAnnot_GetRect) \
  X(FPDFAnnot_GetVertices) X(FPDFAnnot_GetInkListCount) X(FPDFAnnot_GetInkListPath) \
  X(FPDFAnnot_GetLine) X(FPDFAnnot_SetBorder) X(FPDFAnnot_GetBorder) X(FPDFAnnot_HasKey) \
  X(FPDFAnnot_GetValueType) X(FPDFAnnot_SetStringValue) X(FPDFAnnot_GetStringValue) \
  X(FPDFAnnot_GetNumberValue) X(FPDFAnnot_SetAP) X(FPDFAnnot_GetAP) \
  X(FPDFAnnot_GetLinkedAnnot) X(FPDFAnnot_GetFlags) X(FPDFAnnot_SetFlags) \
  X(FPDFAnnot_GetFormFieldFlags) X(FPDFAnnot_GetFormFieldAtPoint) \
  X(FPDFAnnot_GetFormFieldName) X(FPDFAnnot_GetFormFieldType) X(FPDFAnnot_GetFormFieldValue) \
  X(FPDFAnnot_GetOptionCount) X(FPDFAnnot_GetOptionLabel) X(FPDFAnnot_IsOptionSelected) \
  X(FPDFAnnot_GetFontSize) X(FPDFAnnot_IsChecked) X(FPDFAnnot_SetFocusableSubtypes) \
  X(FPDFAnnot_GetFocusableSubtypesCount) X(FPDFAnnot_GetFocusableSubtypes) \
  X(FPDFAnnot_GetLink) X(FPDFAnnot_GetFormControlCount) X(FPDFAnnot_GetFormControlIndex) \
  X(FPDFAnnot_GetFormFieldExportValue) X(FPDFAnnot_SetURI) \
  X(FPDFAttachment_GetName) X(FPDFAttachment_HasKey) X(FPDFAttachment_GetValueType) \
  X(FPDFAttachment_SetStringValue) X(FPDFAttachment_GetStringValue) X(FPDFAttachment_SetFile) \
  X(FPDFAttachment_GetFile) \
  X(FPDFCatalog_IsTagged) \
  X(FPDFSignatureObj_GetContents) X(FPDFSignatureObj_GetByteRange) \
  X(FPDFSignatureObj_GetSubFilter) X(FPDFSignatureObj_GetReason) X(FPDFSignatureObj_GetTime) \
  X(FPDFSignatureObj_GetDocMDPPermission)
// clang-format on

using AnyFunction = void (*)();

// Turns one listed name into a pair of its spelled-out name, made by the # operator, and its
// address in the PDFium namespace. The address is cast to one shared function-pointer type so that
// functions of every signature fit in one array; it is only compared, never called through that
// type. Taking &PDFium::Name means a name the namespace does not declare stops the build, and a
// declared name with no definition stops the link.
#define ADDRESS_OF(Name)                                                                           \
  std::pair{std::string_view(#Name), reinterpret_cast<AnyFunction>(&PDFium::Name)},
// Holds one entry per X(...) in PUBLISHED_FUNCTIONS, in list order. The comma each expansion
// leaves behind is legal inside a braced initializer, including after the last entry.
const std::pair<std::string_view, AnyFunction> Published[] = {PUBLISHED_FUNCTIONS(ADDRESS_OF)};

// Checks three things at once: every address is non-null, no name appears twice, and the list has
// the expected length.
TEST(Reexport, EveryFunctionIsPublishedOnce) {
  std::set<std::string_view> Names;
  for (const auto& [Name, Address] : Published) {
    // The name is streamed after the check so a failure says which entry it was.
    EXPECT_NE(Address, nullptr) << Name;
    // std::set::insert reports false in .second when the name is already present, so a repeated
    // entry fails here and is named in the message.
    EXPECT_TRUE(Names.insert(Name).second) << Name << " is listed twice";
  }
  // Only distinct names are counted, so this figure has to change together with the list. For
  // example, adding one new name without updating it fails with 400 against 399. A duplicate is
  // already reported above and does not raise the count.
  EXPECT_EQ(Names.size(), 399u);
}

// These deleters hand each handle back to the engine's matching close call. std::unique_ptr skips
// the deleter when it holds null, so a failed load never reaches a close call.
struct DocumentCloser {
  void operator()(FPDF_DOCUMENT Document) const { PDFium::FPDF_CloseDocument(Document); }
};
struct PageCloser {
  void operator()(FPDF_PAGE Page) const { PDFium::FPDF_ClosePage(Page); }
};
struct TextPageCloser {
  void operator()(FPDF_TEXTPAGE TextPage) const { PDFium::FPDFText_ClosePage(TextPage); }
};
struct FontCloser {
  void operator()(FPDF_FONT Font) const { PDFium::FPDFFont_Close(Font); }
};
using Document = std::unique_ptr<std::remove_pointer_t<FPDF_DOCUMENT>, DocumentCloser>;
using Page = std::unique_ptr<std::remove_pointer_t<FPDF_PAGE>, PageCloser>;
using TextPage = std::unique_ptr<std::remove_pointer_t<FPDF_TEXTPAGE>, TextPageCloser>;
using Font = std::unique_ptr<std::remove_pointer_t<FPDF_FONT>, FontCloser>;

// The engine is started once and left running: other suites in the same
// process expect it up.
class EngineCalls : public ::testing::Test {
protected:
  // Runs once, before the first test's SetUp. RestartWithConfiguration destroys and restarts the
  // engine itself, so the suite still ends with it up.
  static void SetUpTestSuite() { PDFium::FPDF_InitLibrary(); }

  // Every test starts with a fresh document and page. Tests that need several fresh pages call
  // NewLetter again.
  void SetUp() override { NewLetter(); }

  // A new document with one US Letter page; the page closes before its document.
  void NewLetter() {
    // Without this step, the Doc.reset below would close the old document while Letter still held
    // one of its pages.
    Letter.reset();
    // The old document is closed by DocumentCloser only after the new one has been created.
    Doc.reset(PDFium::FPDF_CreateNewDocument());
    // A fatal assertion inside a helper returns from the helper only, not from the calling test. A
    // test that goes on after a failure here finds Doc or Letter null.
    ASSERT_NE(Doc, nullptr);
    // 612 by 792 points is 8.5 by 11 inches at 72 points per inch. Index 0 in an empty document
    // makes this the only page.
    Letter.reset(PDFium::FPDFPage_New(Doc.get(), 0, 612, 792));
    ASSERT_NE(Letter, nullptr);
  }

  // Puts "Hi" in Helvetica on the letter page with the given render mode and
  // returns the page's text.
  TextPage TextWithRenderMode(FPDF_TEXT_RENDERMODE Mode) {
    // Helvetica at size 12. Until the InsertObject call below, this object belongs to no page.
    FPDF_PAGEOBJECT Text = PDFium::FPDFPageObj_NewTextObj(Doc.get(), "Helvetica", 12);
    EXPECT_NE(Text, nullptr);
    // u"Hi" is a null-terminated char16_t array, passed as the engine's wide string type.
    EXPECT_TRUE(PDFium::FPDFText_SetText(Text, reinterpret_cast<FPDF_WIDESTRING>(u"Hi")));
    // The render mode is set on the object itself, before it goes onto the page.
    EXPECT_TRUE(PDFium::FPDFTextObj_SetTextRenderMode(Text, Mode));
    // An identity matrix with translation (100, 700) moves the text origin to x 100, y 700,
    // measured from the bottom-left of the 792-high page.
    PDFium::FPDFPageObj_Transform(Text, 1, 0, 0, 1, 100, 700);
    PDFium::FPDFPage_InsertObject(Letter.get(), Text); // the page owns it now
    // The page content is regenerated after the insert and before the text page is loaded from it.
    EXPECT_TRUE(PDFium::FPDFPage_GenerateContent(Letter.get()));
    // The caller owns the returned text page and must drop it before NewLetter closes Letter. In
    // TextRenderModeOfCharacter this happens at the end of each loop pass.
    return TextPage(PDFium::FPDFText_LoadPage(Letter.get()));
  }

  // Doc is declared before Letter, so the fixture destroys Letter first, and the page closes
  // before its document.
  Document Doc;
  Page Letter;
};

TEST_F(EngineCalls, RestartWithConfiguration) {
  // The page and then the document are released before the engine is torn down, so no handle
  // outlives it.
  Letter.reset();
  Doc.reset();
  PDFium::FPDF_DestroyLibrary();

  // Value-initialization zeroes every field that is not set below.
  FPDF_LIBRARY_CONFIG Config{};
  Config.version = 4;
  Config.m_RendererType = FPDF_RENDERERTYPE_AGG;
  // The engine is left running with this configuration, so the fixture's destructor can still
  // close Doc.
  PDFium::FPDF_InitLibraryWithConfig(&Config);

  Doc.reset(PDFium::FPDF_CreateNewDocument());
  ASSERT_NE(Doc, nullptr);
  // A document made by FPDF_CreateNewDocument starts empty, unlike the fixture's document, which
  // has the letter page.
  EXPECT_EQ(PDFium::FPDF_GetPageCount(Doc.get()), 0);
}

// Each function has its own null answer, 0 for some and -1 or nullptr for others. Each expectation
// checks that exact value rather than any failure value.
TEST_F(EngineCalls, NullHandlesGetTheEnginesAnswer) {
  EXPECT_EQ(PDFium::FPDF_GetPageCount(nullptr), 0);
  EXPECT_EQ(PDFium::FPDF_LoadPage(nullptr, 0), nullptr);
  EXPECT_EQ(PDFium::FPDFText_LoadPage(nullptr), nullptr);
  EXPECT_EQ(PDFium::FPDFText_CountChars(nullptr), -1);
  EXPECT_EQ(PDFium::FPDFPage_CountObjects(nullptr), -1);
  // A null buffer with length 0 is the size query form, and for a null document the answer is 0.
  EXPECT_EQ(PDFium::FPDF_GetMetaText(nullptr, "Title", nullptr, 0), 0u);
  // The stand-ins must cope as well as the engine does.
  EXPECT_EQ(PDFium::FPDFText_GetTextRenderMode(nullptr, 0), FPDF_TEXTRENDERMODE_UNKNOWN);
  // 0 is also what the charcode test below expects for a real character.
  EXPECT_EQ(PDFium::FPDFText_GetCharcode(nullptr, 0), 0u);
  EXPECT_EQ(PDFium::FPDFFont_GetFontName(nullptr, nullptr, 0), 0u);
}

TEST_F(EngineCalls, EngineWritesThroughOutParameters) {
  // The outputs start at values that differ from the expected ones: zero here, and -1 for the
  // media box, where 0 is expected. A call that returned true without writing therefore fails.
  FS_SIZEF Size{};
  // Index 0 is the only page, the 612 by 792 letter made in SetUp.
  ASSERT_TRUE(PDFium::FPDF_GetPageSizeByIndexF(Doc.get(), 0, &Size));
  EXPECT_EQ(Size.width, 612);
  EXPECT_EQ(Size.height, 792);

  double Width = 0, Height = 0;
  ASSERT_TRUE(PDFium::FPDF_GetPageSizeByIndex(Doc.get(), 0, &Width, &Height));
  EXPECT_EQ(Width, 612);
  EXPECT_EQ(Height, 792);

  float Left = -1, Bottom = -1, Right = -1, Top = -1;
  // FPDFPage_New gave the page a media box from (0, 0) to (612, 792).
  ASSERT_TRUE(PDFium::FPDFPage_GetMediaBox(Letter.get(), &Left, &Bottom, &Right, &Top));
  EXPECT_EQ(Left, 0);
  EXPECT_EQ(Bottom, 0);
  EXPECT_EQ(Right, 612);
  EXPECT_EQ(Top, 792);

  // float and double results come back in their own widths.
  EXPECT_EQ(PDFium::FPDF_GetPageWidthF(Letter.get()), 612.0f);
  // The height is compared as a double and the width as a float, matching each function's return
  // type.
  EXPECT_EQ(PDFium::FPDF_GetPageHeight(Letter.get()), 792.0);
}

TEST_F(EngineCalls, CoordinatesSurviveArgumentsPassedOnTheStack) {
  // Ten arguments: the last ones travel on the stack, where a width slip shows.
  int DeviceX = -1, DeviceY = -1;
  // Arguments in order: page, device area origin (0, 0), device area size 612 by 792, rotation 0,
  // then the page point (100, 700). The area matches the page size, so the scale is 1. Device y
  // runs downward, so the result is x 100 and y 792 − 700 = 92.
  ASSERT_TRUE(
      PDFium::FPDF_PageToDevice(Letter.get(), 0, 0, 612, 792, 0, 100.0, 700.0, &DeviceX, &DeviceY));
  EXPECT_EQ(DeviceX, 100);
  EXPECT_EQ(DeviceY, 92);

  double PageX = -1, PageY = -1;
  // The device point (100, 92) is mapped back through the same area.
  ASSERT_TRUE(
      PDFium::FPDF_DeviceToPage(Letter.get(), 0, 0, 612, 792, 0, DeviceX, DeviceY, &PageX, &PageY));
  // A tolerance of 1 allows for the whole-pixel device coordinates used in the round trip.
  EXPECT_NEAR(PageX, 100, 1);
  EXPECT_NEAR(PageY, 700, 1);
}

// The expected answer is 0, the result for an engine build without XFA support.
TEST_F(EngineCalls, EngineBuildHasNoXfa) { EXPECT_EQ(PDFium::FPDF_XFA(), 0); }

TEST_F(EngineCalls, FontNameOfStandardFont) {
  // Font closes the handle through FPDFFont_Close when the test ends, before the fixture closes
  // Doc.
  Font Helvetica(PDFium::FPDFText_LoadStandardFont(Doc.get(), "Helvetica"));
  ASSERT_NE(Helvetica, nullptr);

  // A null buffer with length 0 asks for the size needed, and that size counts the terminating
  // NUL. "Helvetica" is 9 characters, so the answer is 10.
  const unsigned long Needed = PDFium::FPDFFont_GetFontName(Helvetica.get(), nullptr, 0);
  ASSERT_EQ(Needed, std::strlen("Helvetica") + 1);
  // The '?' filler shows any byte the engine leaves unwritten. Ten characters leave room for the
  // NUL.
  std::string Name(Needed, '?');
  // The second call, given the full buffer, reports the same length it asked for.
  EXPECT_EQ(PDFium::FPDFFont_GetFontName(Helvetica.get(), Name.data(), Needed), Needed);
  // Name still holds 10 characters with the NUL inside. c_str comparison stops at that NUL, so
  // exactly "Helvetica" is compared.
  EXPECT_STREQ(Name.c_str(), "Helvetica");
}

TEST_F(EngineCalls, TextRenderModeOfCharacter) {
  for (const FPDF_TEXT_RENDERMODE Mode :
       {FPDF_TEXTRENDERMODE_FILL, FPDF_TEXTRENDERMODE_STROKE, FPDF_TEXTRENDERMODE_FILL_STROKE}) {
    // Failure messages carry the numeric mode, which tells apart the three passes.
    SCOPED_TRACE(Mode);
    // Each mode gets its own page, so the text from earlier passes is gone. The previous pass's
    // text page has already been destroyed at the end of that pass.
    NewLetter();
    const TextPage Text = TextWithRenderMode(Mode);
    ASSERT_NE(Text, nullptr);
    // "Hi" gives two characters, 'H' at index 0 and 'i' at index 1.
    ASSERT_EQ(PDFium::FPDFText_CountChars(Text.get()), 2);
    EXPECT_EQ(PDFium::FPDFText_GetUnicode(Text.get(), 0), u'H');
    // Both characters are checked, because each one reports its own text object's mode.
    EXPECT_EQ(PDFium::FPDFText_GetTextRenderMode(Text.get(), 0), Mode);
    EXPECT_EQ(PDFium::FPDFText_GetTextRenderMode(Text.get(), 1), Mode);
    // No character there, so no text object either.
    EXPECT_EQ(PDFium::FPDFText_GetTextRenderMode(Text.get(), 2), FPDF_TEXTRENDERMODE_UNKNOWN);
  }
}

TEST_F(EngineCalls, CharcodeIsUnknownWithoutTheEnginesExport) {
  // The engine build exports neither spelling, so the code cannot be known.
  const TextPage Text = TextWithRenderMode(FPDF_TEXTRENDERMODE_FILL);
  ASSERT_NE(Text, nullptr);
  // 0 is the same answer the null-handle test gets, so here it stands for an unknown code rather
  // than a real one.
  EXPECT_EQ(PDFium::FPDFText_GetCharcode(Text.get(), 0), 0u);
}

} // namespace
