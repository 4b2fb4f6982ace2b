// TFPdf: one open PDF document and its current page.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>
#include <Velmont/FireMonkey/PDFium/Engine.hpp>
#include <Velmont/FireMonkey/PDFium/Types.hpp>

#include <Fmx/Classes.hpp>
#include <Fmx/FileStamps.hpp>
#include <Fmx/Graphics.hpp>
#include <Fmx/Streams.hpp>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Fmx {
class TTimer;
}

namespace Velmont::FireMonkey::PDFium {

class TFPdf;
class TFPdfView;

namespace Detail {

// What a document component asks of the views bound to it; TFPdfView and
// TFPdfSearch answer it, and the component knows its views through nothing
// else.
class TBoundView {
public:
  // The component has been read from a stored form: apply the view's own
  // stored Active.
  virtual void ApplyStoredActive() = 0;
  // The document is closing: close the view's page while the document and its
  // form handle still exist, and leave the view inactive.
  virtual void CloseWithDocument() = 0;
  // The form layer asks for Area (page points) of Page to be repainted: when
  // the view shows it, repaint that part and answer true.
  virtual bool RepaintIfShowing(FPDF_PAGE Page, const TPdfRectangle& Area) = 0;
  // Fields of page PageNumber were filled through a page the component
  // opened for it: when the view shows that page, have the form layer take
  // its widgets afresh (its own still hold the old appearances) and repaint.
  virtual void RefreshFormPage(int32_t /*PageNumber*/) {}

protected:
  virtual ~TBoundView() = default;
};

} // namespace Detail

using TBytes = std::vector<uint8_t>;
using TNotifyEvent = Fmx::TNotifyEvent;
using TPdfUnsupportedFeatureEvent = std::function<void(Fmx::TObject* Sender, TPdfFeature Feature)>;
// Raised when the engine gives a text field the focus, with the field's text.
using TPdfFormFieldEnterEvent =
    std::function<void(Fmx::TObject* Sender, const Fmx::UnicodeString& Text)>;

// Rendering shared by both components. Width by Height is the size of the
// bitmap made; (X, Y) is where the page's top-left corner goes in it. The
// result is Bitmap itself when one is passed, otherwise a new bitmap that the
// caller owns (hold it in a std::unique_ptr), and nullptr when Width or Height
// is below 1; any other result is a bitmap, or "Cannot create bitmap" is
// raised. The bytes are R, G, B, A unless Options holds reReverseByteOrder,
// and the bitmap's pixel format says which. X + Width and Y + Height must stay
// within 32 bits ("Incorrect position").
Fmx::TBitmap* RenderPage(FPDF_FORMHANDLE FormHandle, Fmx::TBitmap* Bitmap, FPDF_PAGE Page,
                         int32_t X, int32_t Y, int32_t Width, int32_t Height, TRotation Rotation,
                         TRenderOptions Options, Fmx::TAlphaColor Color);
// The Width by Height window at (X, Y) of the page laid out at RenderWidth by
// RenderHeight: the same pixels a whole render at that size shows there. The
// engine shifts that image by -X and -Y: -X + RenderWidth and -Y + RenderHeight
// must stay within 32 bits ("Incorrect tile").
Fmx::TBitmap* RenderTile(FPDF_FORMHANDLE FormHandle, Fmx::TBitmap* Bitmap, FPDF_PAGE Page,
                         int32_t X, int32_t Y, int32_t Width, int32_t Height, int32_t RenderWidth,
                         int32_t RenderHeight, TRotation Rotation, TRenderOptions Options,
                         Fmx::TAlphaColor Color);
// Copies an engine bitmap's pixels into Bitmap, labelled B, G, R, A as the
// engine keeps them.
void ToBitmap(FPDF_BITMAP Source, Fmx::TBitmap* Bitmap);
std::unique_ptr<Fmx::TBitmap> ToBitmap(FPDF_BITMAP Source);

// Count characters of a text page from StartIndex, cut at the page's end.
Fmx::UnicodeString GetText(FPDF_TEXTPAGE TextPage, int32_t StartIndex, int32_t Count);

// An image object's pixel size and bytes: the image stream's data with its
// general filters undone (the samples of a Flate or LZW image, the JPEG file
// of a DCT image), exactly as the engine decodes it.
struct TPdfImage {
  int32_t Width = 0;
  int32_t Height = 0;
  TBytes Data;
};

// Image objects of a page, shared by both components.
TPdfImage GetImage(FPDF_PAGEOBJECT Object);
// The image's pixels, B, G, R, A and labelled so; grey and bilevel images
// come out as grey pixels.
std::unique_ptr<Fmx::TBitmap> GetBitmap(FPDF_PAGEOBJECT Object);

// Places Bitmap on Page as a new image object filling the rectangle with its
// lower-left corner at (X, Y), in points. B, G, R, A bitmaps go to the engine
// as they are; R, G, B, A ones are converted while they are copied.
void AddBitmap(FPDF_DOCUMENT Document, FPDF_PAGE Page, Fmx::TBitmap* Bitmap, double X, double Y,
               double Width, double Height);
// Places the JPEG file held by Stream (read from offset 0, whatever its
// position) on Page; false when the engine does not take the data.
bool AddJpegImage(FPDF_DOCUMENT Document, FPDF_PAGE Page, Fmx::TStream& Stream, double X, double Y,
                  double Width, double Height);

// Links shared by both components. Link handles stay valid while Page is
// open; web links keep no engine handle.
TLinkAnnotations GetLinkAnnotations(FPDF_DOCUMENT Document, FPDF_PAGE Page);
TWebLinks GetWebLinks(FPDF_TEXTPAGE TextPage);

// Annotation dictionary keys of the contents and author texts.
inline constexpr const char* FPDFANNOT_TEXTTYPE_Contents = "Contents";
inline constexpr const char* FPDFANNOT_TEXTTYPE_Author = "T";

// Annotations shared by both components. Writes stop at the first refusal;
// what was written before it stays. A colour or attachment points whose
// presence flag is false are left as the annotation has them.
TPdfAnnotation GetAnnotation(FPDF_PAGE Page, int32_t Index);
void SetAnnotation(FPDF_PAGE Page, int32_t Index, const TPdfAnnotation& Data);
void CreateAnnotation(FPDF_PAGE Page, const TPdfAnnotation& Data);
void DeleteAnnotation(FPDF_PAGE Page, int32_t Index);
void SetAnnotationData(FPDF_ANNOTATION Annotation, const TPdfAnnotation& Data);

// Form fields. A field is addressed by its annotation's index on the page (the
// same numbers as the annotations'), or by a point of the page.

// Annotation dictionary key of a form field's value.
inline constexpr const char* FPDFANNOT_TEXTTYPE_V = "V";

// The raw value (/V) of one widget's dictionary, read and written directly:
// writing makes no appearance and repaints nothing, and a widget whose field
// keeps its value in a parent (a radio button) reads "". TFPdf::FillFormField
// and TFPdf::GetFormFields work on fields as a user sees them.
Fmx::UnicodeString GetFormField(FPDF_ANNOTATION Annotation);
Fmx::UnicodeString GetFormField(FPDF_PAGE Page, int32_t Index);
void SetFormField(FPDF_PAGE Page, int32_t Index, const Fmx::UnicodeString& Value);
// What the form-fill environment FormHandle reports of a field; without an
// environment, or for an annotation that is not a widget, the record stays
// as a fresh one is.
TPdfFormFieldInfo GetFormFieldInfo(FPDF_FORMHANDLE FormHandle, FPDF_ANNOTATION Annotation);
TPdfFormFieldInfo GetFormFieldInfo(FPDF_FORMHANDLE FormHandle, FPDF_PAGE Page, int32_t Index);

// The engine's host callbacks of the form-fill environment. Each finds its
// component through the record the engine hands back, and keeps anything an
// application's handler throws for the component to rethrow once the engine
// call has returned.
void FormFillInvalidate(FPDF_FORMFILLINFO* pThis, FPDF_PAGE Page, double Left, double Top,
                        double Right, double Bottom);
int FormFillSetTimer(FPDF_FORMFILLINFO* pThis, int Elapse, TimerCallback TimerFunc);
void FormFillKillTimer(FPDF_FORMFILLINFO* pThis, int TimerID);
void FormFillSetTextFieldFocus(FPDF_FORMFILLINFO* pThis, FPDF_WIDESTRING Value, FPDF_DWORD ValueLen,
                               FPDF_BOOL IsFocus);
void FormFillChange(FPDF_FORMFILLINFO* pThis);

// The callback record a component hands the engine, followed by the
// component itself; Info must stay first, since the engine hands back its
// address.
struct TPdfFormFillInfo {
  FPDF_FORMFILLINFO Info;
  TFPdf* Pdf;
};
using PPdfFormFillInfo = TPdfFormFillInfo*;

// The bridge through which the engine writes a saved document to a stream.
// The engine part comes first: the callback finds the stream behind it.
struct TFPdfWrite {
  FPDF_FILEWRITE Write;
  Fmx::TStream* Stream;
  // What the stream raised, when it could not take a block.
  std::exception_ptr Error;
};
using PFPdfWrite = TFPdfWrite*;

// The bridge through which the engine reads a stream, block by block.
struct TFPdfFileAccess {
  FPDF_FILEACCESS FileAccess;
  Fmx::TStream* Stream;
  // What the stream raised, when it could not give a block.
  std::exception_ptr Error;
};
using PFPdfFileAccess = TFPdfFileAccess*;

// Engine callbacks of the two bridges: 1 when the whole block moved, 0 (the
// engine's failure signal) when the stream failed.
int WriteBlock(FPDF_FILEWRITE* pThis, const void* Data, unsigned long Size);
int GetBlock(void* Param, unsigned long Position, unsigned char* Buffer, unsigned long Size);

class TFPdf : public Fmx::TComponent {
public:
  explicit TFPdf(Fmx::TComponent* Owner);
  ~TFPdf() override;

  std::string ClassName() const override { return "TFPdf"; }
  void Loaded() override;
  void PublishProperties(Fmx::TPropertyList& Properties) override;

  // Opening. With CopyData false the engine reads the caller's memory for as
  // long as the document stays open.
  void LoadDocument(const void* Data, int32_t Size, bool CopyData);
  void LoadDocument(const TBytes& Bytes, bool CopyData);
  void LoadDocument(Fmx::TMemoryStream& Stream, bool CopyData);
  void CreateDocument();

  // Closes and reopens the current page, then raises OnPageChange.
  void ReloadPage();
  // Writes the objects of the current page back into its content stream.
  void UpdatePage();

  // Guard checks run first by every member that needs a document or a page.
  void CheckActive();
  void CheckInactive();
  void CheckPageActive();

  bool GetActive();
  void SetActive(bool Value);
  const Fmx::UnicodeString& GetFileName() const { return FFileName; }
  void SetFileName(const Fmx::UnicodeString& Value);
  const Fmx::UnicodeString& GetPassword() const { return FPassword; }
  void SetPassword(const Fmx::UnicodeString& Value);
  int32_t GetPageNumber() const { return FPageNumber; }
  void SetPageNumber(int32_t Value);
  bool GetFormFill() const { return FFormFill; }
  void SetFormFill(bool Value);
  Fmx::UnicodeString GetAbout() const;
  void SetAbout(const Fmx::UnicodeString& Value);

  int32_t GetPageCount();

  // Rendering the current page.
  std::unique_ptr<Fmx::TBitmap> RenderPage(int32_t X, int32_t Y, int32_t Width, int32_t Height,
                                           TRotation Rotation, TRenderOptions Options,
                                           Fmx::TAlphaColor Color);
  void RenderPage(Fmx::TBitmap* Bitmap, int32_t X, int32_t Y, int32_t Width, int32_t Height,
                  TRotation Rotation, TRenderOptions Options, Fmx::TAlphaColor Color);
  // The whole current page at Dpi dots per inch, upright as it shows (its
  // own rotation applied, no further turn): its width and height in points
  // times Dpi / 72, rounded, at least 1 pixel each. A Dpi that is not a
  // finite number above 0 raises EPdfError, and so does a size over the
  // bitmap pixel limit (Fmx::SetMaxBitmapPixels), before anything is
  // allocated.
  std::unique_ptr<Fmx::TBitmap> RenderPage(double Dpi, TRenderOptions Options = {reAnnotations},
                                           Fmx::TAlphaColor Color = Fmx::TAlphaColors::White);
  std::unique_ptr<Fmx::TBitmap> RenderTile(int32_t X, int32_t Y, int32_t Width, int32_t Height,
                                           int32_t RenderWidth, int32_t RenderHeight,
                                           TRotation Rotation, TRenderOptions Options,
                                           Fmx::TAlphaColor Color);
  void RenderTile(Fmx::TBitmap* Bitmap, int32_t X, int32_t Y, int32_t Width, int32_t Height,
                  int32_t RenderWidth, int32_t RenderHeight, TRotation Rotation,
                  TRenderOptions Options, Fmx::TAlphaColor Color);
  bool DeviceToPage(int32_t DeviceX, int32_t DeviceY, int32_t X, int32_t Y, int32_t Width,
                    int32_t Height, TRotation Rotation, double& PageX, double& PageY);
  bool PageToDevice(double PageX, double PageY, int32_t X, int32_t Y, int32_t Width, int32_t Height,
                    TRotation Rotation, int32_t& DeviceX, int32_t& DeviceY);
  TPdfRectangle GetPageBounds();
  double GetPageWidth();
  double GetPageHeight();
  TRotation GetPageRotation();
  void SetPageRotation(TRotation Value);
  // The page's embedded thumbnail, or nullptr when it has none.
  std::unique_ptr<Fmx::TBitmap> GetThumbnail();
  bool GetTransparent();

  // Text of the current page; indexes go to the engine unchecked.
  int32_t GetCharacterCount();
  char16_t GetCharacter(int32_t Index);
  char16_t GetCharcode(int32_t Index);
  TPdfPoint GetCharacterOrigin(int32_t Index);
  TPdfRectangle GetCharacterRectangle(int32_t Index);
  double GetFontSize(int32_t Index);
  Fmx::UnicodeString Text(int32_t StartIndex, int32_t Count);
  Fmx::UnicodeString TextInRectangle(double Left, double Top, double Right, double Bottom);
  Fmx::UnicodeString TextInRectangle(const TPdfRectangle& Rect);
  // Computes the rectangles covering Count characters from StartIndex; Rectangle
  // reads them.
  int32_t RectangleCount(int32_t StartIndex, int32_t Count);
  TPdfRectangle GetRectangle(int32_t Index);
  int32_t CharacterIndexAtPos(double X, double Y, double XTolerance, double YTolerance);
  // Searching: the index of the match's first character, or -1.
  int32_t FindFirst(const Fmx::UnicodeString& Text, TSearchOptions Options, int32_t StartIndex,
                    bool Forward);
  int32_t FindNext();
  int32_t FindPrevious();
  FPDF_TEXTPAGE GetTextPage() const { return FTextPage; }
  FPDF_SCHHANDLE GetFind() const { return FFind; }

  // The objects of the current page, in painting order, and its images.
  int32_t GetObjectCount();
  // Owned by the page: valid until the page closes, never to be freed.
  FPDF_PAGEOBJECT GetObjectHandle(int32_t Index);
  TObjectType GetObjectType(int32_t Index);
  TPdfRectangle GetObjectBounds(int32_t Index);
  bool GetObjectTransparent(int32_t Index);
  // The image object's pixels, or nullptr for any other object.
  std::unique_ptr<Fmx::TBitmap> GetObjectBitmap(int32_t Index);
  int32_t GetImageCount();
  int32_t GetBitmapCount();
  TPdfImage GetImage(int32_t ImageIndex);
  std::unique_ptr<Fmx::TBitmap> GetBitmap(int32_t ImageIndex);

  // Editing. Pages are numbered from 1; PageCount + 1 appends.
  void AddPage(int32_t PageNumber, double Width, double Height);
  void DeletePage(int32_t PageNumber);
  // Text in one of the standard PDF fonts (Helvetica, Times-Roman, Courier,
  // ...), its baseline starting at (X, Y), turned counter-clockwise by Angle
  // degrees.
  void AddText(const Fmx::UnicodeString& Text, const Fmx::UnicodeString& FontName, float FontSize,
               double X, double Y, Fmx::TAlphaColor Color = Fmx::TAlphaColors::Black,
               double Angle = 0);
  // Replaces the text of the text object at Index.
  void SetText(int32_t Index, const Fmx::UnicodeString& Text);
  // One pixel becomes one point.
  void AddPicture(Fmx::TBitmap* Bitmap, double X, double Y);
  void AddPicture(Fmx::TBitmap* Bitmap, double X, double Y, double Width, double Height);
  bool AddJpegImage(Fmx::TStream& Stream, double X, double Y, double Width, double Height);
  // A path is built with MoveTo, LineTo, BezierTo and ClosePath, and put on
  // the page by AddPath; a page change drops it.
  void CreatePath(float X, float Y, TPdfFillMode FillMode = fmAlternate,
                  Fmx::TAlphaColor FillColor = Fmx::TAlphaColors::Black, bool Stroke = false,
                  Fmx::TAlphaColor StrokeColor = Fmx::TAlphaColors::Black, float StrokeWidth = 1,
                  TPdfLineCap LineCap = lcDefault, TPdfLineJoin LineJoin = ljDefault,
                  TPdfBlendMode BlendMode = bmDefault);
  void CreatePath(float X, float Y, float Width, float Height, TPdfFillMode FillMode = fmAlternate,
                  Fmx::TAlphaColor FillColor = Fmx::TAlphaColors::Black, bool Stroke = false,
                  Fmx::TAlphaColor StrokeColor = Fmx::TAlphaColors::Black, float StrokeWidth = 1,
                  TPdfLineCap LineCap = lcDefault, TPdfLineJoin LineJoin = ljDefault,
                  TPdfBlendMode BlendMode = bmDefault);
  void MoveTo(float X, float Y);
  void LineTo(float X, float Y);
  void BezierTo(float X1, float Y1, float X2, float Y2, float X3, float Y3);
  void ClosePath();
  void AddPath();

  // Saving and importing. A failed save returns false; when a stream failed,
  // GetSaveError holds what it raised. A save onto the file the document was
  // opened from raises EPdfError, writing nothing, when another program has
  // rewritten or replaced that file since: the engine reads the document from
  // it as it goes, and would mix the new bytes with the old.
  bool SaveAs(Fmx::TStream& Stream, TSaveOption Option, TPdfVersion Version);
  bool SaveAs(const Fmx::UnicodeString& FileName, TSaveOption Option, TPdfVersion Version);
  std::exception_ptr GetSaveError() const { return FSaveError; }
  // Inserts the pages of Source named by PageRange ("1,3,5-7") before the
  // 1-based Index.
  bool ImportPages(TFPdf* Source, const Fmx::UnicodeString& PageRange, int32_t Index);
  bool ImportPreferences(TFPdf* Source);

  // Navigation: outline, destinations, links.
  // One outline level per call; walk a tree through GetBookmarkChildren.
  TBookmarks GetBookmarks();
  TBookmarks GetBookmarkChildren(const TBookmark& Bookmark);
  bool GetHasBookmarkChildren(const TBookmark& Bookmark);
  // The first bookmark titled Title; a nil Handle when there is none.
  TBookmark GetBookmark(const Fmx::UnicodeString& Title);
  int32_t GetDestinationCount();
  TDestination GetDestination(int32_t Index);
  TDestination GetDestinationByName(const Fmx::UnicodeString& Name);
  // Link annotations of the current page and web links of its text, read on
  // first use and kept until the page (text page) closes.
  const TLinkAnnotations& GetLinkAnnotations();
  int32_t GetLinkAnnotationCount();
  TLinkAnnotation GetLinkAnnotation(int32_t Index);
  const TWebLinks& GetWebLinks();
  int32_t GetWebLinkCount();
  TWebLink GetWebLink(int32_t Index);

  // Document information.
  // Each read asks the engine again. Missing entries read as empty strings;
  // dates come back as the stored PDF date text (DecodeDate converts it).
  Fmx::UnicodeString GetMetaText(const Fmx::UnicodeString& Tag);
  Fmx::UnicodeString GetAuthor();
  Fmx::UnicodeString GetTitle();
  Fmx::UnicodeString GetSubject();
  Fmx::UnicodeString GetKeywords();
  Fmx::UnicodeString GetCreator();
  Fmx::UnicodeString GetProducer();
  Fmx::UnicodeString GetCreationDate();
  Fmx::UnicodeString GetModifiedDate();
  // Number is 1-based.
  Fmx::UnicodeString GetPageLabel(int32_t Number);
  // A name-valued viewer preference, without its slash.
  Fmx::UnicodeString GetViewerPreference(const Fmx::UnicodeString& Key);
  TPdfVersion GetPdfVersion();
  uint32_t GetPermissions();
  int32_t GetPrintCopies();
  TPrintPaperHandling GetPrintPaperHandling();
  bool GetPrintScaling();
  TPageMode GetPageMode();
  TPdfFormType GetFormType();
  bool GetIsTagged();
  // Whether the engine build supports XFA; needs no document.
  bool GetXFA() const;
  int32_t GetSignatureCount();
  // Index is 0-based and unchecked: a missing signature raises.
  TPdfSignature GetSignature(int32_t Index);

  // Annotations of the current page.
  // Indexes are the engine's 0-based positions in the page's annotation list.
  int32_t GetAnnotationCount();
  TPdfAnnotation GetAnnotation(int32_t Index);
  // The subtype of an existing annotation never changes.
  void SetAnnotation(int32_t Index, const TPdfAnnotation& Value);
  // Appends a new annotation at the end of the page's list.
  void CreateAnnotation(const TPdfAnnotation& Data);
  void DeleteAnnotation(int32_t Index);

  // Form fields of the current page. X and Y are page points; the position
  // members need the form-fill environment, the index members do not.
  int32_t GetFormFieldCount();
  // The raw value of one widget's dictionary (/V): written as it is, with no
  // appearance made and nothing repainted, and read as "" for a widget whose
  // field keeps its value in a parent (a radio button). FillFormField and
  // GetFormFields work on fields as a user sees them.
  Fmx::UnicodeString GetFormField(int32_t Index);
  void SetFormField(int32_t Index, const Fmx::UnicodeString& Value);
  Fmx::UnicodeString GetFormFieldAt(float X, float Y);
  void SetFormFieldAt(float X, float Y, const Fmx::UnicodeString& Value);
  TPdfFormFieldInfo GetFormFieldInfo(int32_t Index);
  TPdfFormFieldInfo GetFormFieldInfoAt(float X, float Y);
  bool GetHasFormFieldAt(float X, float Y);
  // The field under the point, or nullptr; the caller closes it with
  // FPDFPage_CloseAnnot.
  FPDF_ANNOTATION GetFormFieldAtPos(float X, float Y);

  // Form fields by name: the whole document.
  // Each needs the form-fill environment (FormFill and an active document)
  // and works on pages it opens for itself: the current page stays, and
  // OnPageChange does not fire. Views showing a changed page repaint it.
  // Every field of the document, one record a field, in page and annotation
  // order. The engine makes the appearances a page lacks while it reads it
  // (it does the same for a view that shows the page). A damaged page or
  // widget that the engine cannot open is left out.
  TPdfFormFields GetFormFields();
  // Raises EPdfFormFieldError when there is no field Name.
  TPdfFormField GetFormFieldByName(const Fmx::UnicodeString& Name);
  // Gives the field Name the Value a user writes: a text field's text; the
  // label of an option of a list or combo box (an editable combo box also
  // takes a text of its own); a check box's or radio button's export value,
  // or "on" (when the field has a single export value) or "off", in any
  // case; a radio group goes off only by turning another button on. The
  // value goes through the engine's form layer, as typing or a click would,
  // so that every widget of the field gets an appearance showing it. A value
  // the field cannot take raises EPdfFormFieldError, naming the field and
  // why, before anything is changed: an unknown field, no such option or
  // export value, a line break in a single-line field, a read-only field, a
  // push button or a signature, a text longer than the field's MaxLength.
  void FillFormField(const Fmx::UnicodeString& Name, const Fmx::UnicodeString& Value);
  // Checks every value first and changes nothing when one is refused; a
  // field named twice must be given the same value.
  void FillFormFields(const TPdfFormFieldValues& Values);

  FPDF_DOCUMENT GetDocument() const { return FDocument; }
  FPDF_PAGE GetPage() const { return FPage; }
  // The form-fill environment, nullptr while none exists (FormFill false, or
  // no document). The views and the renders share it.
  FPDF_FORMHANDLE GetFormHandle() const { return FFormHandle; }

  const TNotifyEvent& GetOnPageChange() const { return FOnPageChange; }
  void SetOnPageChange(TNotifyEvent Handler) { FOnPageChange = std::move(Handler); }
  const TPdfUnsupportedFeatureEvent& GetOnUnsupportedFeature() const {
    return FOnUnsupportedFeature;
  }
  void SetOnUnsupportedFeature(TPdfUnsupportedFeatureEvent Handler) {
    FOnUnsupportedFeature = std::move(Handler);
  }
  const TPdfFormFieldEnterEvent& GetOnFormFieldEnter() const { return FOnFormFieldEnter; }
  void SetOnFormFieldEnter(TPdfFormFieldEnterEvent Handler) {
    FOnFormFieldEnter = std::move(Handler);
  }
  const TNotifyEvent& GetOnFormFieldExit() const { return FOnFormFieldExit; }
  void SetOnFormFieldExit(TNotifyEvent Handler) { FOnFormFieldExit = std::move(Handler); }
  // Raised when the engine's form layer changes the document: a field typed
  // into, checked, chosen or filled by name. Applications mark the document
  // as having unsaved changes.
  const TNotifyEvent& GetOnFormChange() const { return FOnFormChange; }
  void SetOnFormChange(TNotifyEvent Handler) { FOnFormChange = std::move(Handler); }

protected:
  void LoadDocument();
  void UnloadDocument();
  void UnloadPage();
  void LoadTextPage();
  void UnloadTextPage();
  void ReloadFind(const Fmx::UnicodeString& Text, TSearchOptions Options, int32_t StartIndex);
  void UnloadFind();
  void CheckFindActive();
  void CheckPathCreated();

private:
  // A view binds itself and works on its own page through the operations
  // below; it writes none of this component's fields. A search binds itself
  // the same way, to learn when the document closes.
  friend class TFPdfView;
  friend class TFPdfSearch;
  friend void FormFillInvalidate(FPDF_FORMFILLINFO*, FPDF_PAGE, double, double, double, double);
  friend int FormFillSetTimer(FPDF_FORMFILLINFO*, int, TimerCallback);
  friend void FormFillKillTimer(FPDF_FORMFILLINFO*, int);
  friend void FormFillSetTextFieldFocus(FPDF_FORMFILLINFO*, FPDF_WIDESTRING, FPDF_DWORD, FPDF_BOOL);
  friend void FormFillChange(FPDF_FORMFILLINFO*);
  friend void UnsupportedFeatureHandler(UNSUPPORT_INFO*, int);

  // The views bound to this component; each view attaches and detaches itself.
  void AttachView(Detail::TBoundView& View);
  // False once the component has released its list on its way out.
  bool DetachView(Detail::TBoundView& View);
  // Closes every bound view's page, last to first.
  void DeactivateViews();
  // Hands over, and forgets, what an application's handler threw inside an
  // engine callback of this component.
  std::exception_ptr TakeCallbackError();

  void BeginOpening();
  // Raises when FileName is the opened file and that file changed on disk.
  void CheckOpenedFileUnchanged(const Fmx::UnicodeString& FileName) const;
  // After a save to FileName: a new opened file when it was that one.
  void NoteSavedFile(const Fmx::UnicodeString& FileName);
  bool IsOpenedFile(const Fmx::UnicodeString& FileName) const;
  void FinishOpening(bool OpenPage);
  void InitializeFormFill();
  void ExitFormFill();
  // The engine's form-fill requests, once the callbacks found this component.
  void SetTextFieldFocus(FPDF_WIDESTRING Value, FPDF_DWORD ValueLen, FPDF_BOOL IsFocus);
  void OnTimer(Fmx::TObject* Sender);
  // The engine's caret timer runs: a text field is being edited.
  bool IsFormFillTimerEnabled() const;
  // Rethrows, and forgets, what an application's handler threw inside an
  // engine callback of this component.
  void RethrowCallbackError();

  // Marks a form-layer engine call under way, during which the engine may call
  // back into the application; closing the pages or the document the engine
  // is working on from there would pull them from under it, so it is refused.
  class TFormCall {
  public:
    explicit TFormCall(TFPdf* Pdf) : FPdf(Pdf) { ++FPdf->FFormCalls; }
    ~TFormCall() { --FPdf->FFormCalls; }
    TFormCall(const TFormCall&) = delete;
    TFormCall& operator=(const TFormCall&) = delete;

  private:
    TFPdf* FPdf;
  };
  // Raises Message while a form-layer engine call is under way.
  void CheckNoFormCall(const char16_t* Message) const;
  int32_t ImageIndexToObjectIndex(int32_t ImageIndex);
  void SetUpPath(TPdfFillMode FillMode, Fmx::TAlphaColor FillColor, bool Stroke,
                 Fmx::TAlphaColor StrokeColor, float StrokeWidth, TPdfLineCap LineCap,
                 TPdfLineJoin LineJoin, TPdfBlendMode BlendMode);
  bool IsDesigning() const { return ComponentState().Contains(Fmx::csDesigning); }
  bool IsLoading() const { return ComponentState().Contains(Fmx::csLoading); }

  bool FActive = false;
  TBytes FBuffer;
  FPDF_DOCUMENT FDocument = nullptr;
  Fmx::UnicodeString FFileName;
  // The file the open document is read from, as it was when opened: the
  // engine reads it lazily, so a save onto it is refused once another program
  // has rewritten it.
  std::optional<Fmx::TFileStamp> FOpenedFile;
  FPDF_SCHHANDLE FFind = nullptr;
  // The running search is for an empty text, which the engine never finishes.
  bool FFindEmpty = false;
  bool FFormFill = true;
  // Handed to the engine; its address must not change while a document is open.
  TPdfFormFillInfo FFormFillInfo{};
  FPDF_FORMHANDLE FFormHandle = nullptr;
  // Form-layer engine calls under way (they nest through handlers).
  int32_t FFormCalls = 0;
  FPDF_PAGE FPage = nullptr;
  int32_t FPageNumber = 0;
  Fmx::UnicodeString FPassword;
  // A path under construction, not yet owned by the page.
  FPDF_PAGEOBJECT FPath = nullptr;
  // Owned list of bound views (not the views); released before the framework
  // tells the views that this component is going away.
  std::unique_ptr<std::vector<Detail::TBoundView*>> FPdfViews;
  FPDF_TEXTPAGE FTextPage = nullptr;
  // Owned (also through the component's ownership); made on the engine's
  // first timer request.
  Fmx::TTimer* FTimer = nullptr;
  TimerCallback FTimerCallback = nullptr;
  // The one timer identifier this component gives the engine; chosen at the
  // first request.
  int32_t FTimerId = 0;
  // What an application's handler threw inside an engine callback, until the
  // engine call returns.
  std::exception_ptr FCallbackError;
  std::exception_ptr FSaveError;
  // Navigation caches.
  std::vector<TLinkAnnotation> FLinkAnnotations;
  std::vector<TWebLink> FWebLinks;
  TNotifyEvent FOnPageChange;
  TPdfUnsupportedFeatureEvent FOnUnsupportedFeature;
  TPdfFormFieldEnterEvent FOnFormFieldEnter;
  TNotifyEvent FOnFormFieldExit;
  TNotifyEvent FOnFormChange;
};

} // namespace Velmont::FireMonkey::PDFium
