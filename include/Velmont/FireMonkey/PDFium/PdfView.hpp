// TFPdfView: a control that shows one page of the document of a bound TFPdf,
// stretched over its bounds at the screen's scale, maps its positions to page
// points and back, and answers the page queries of TFPdf for its own page.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>
#include <Velmont/FireMonkey/PDFium/Engine.hpp>
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>
#include <Velmont/FireMonkey/PDFium/Types.hpp>

#include <Fmx/Canvas.hpp>
#include <Fmx/Controls.hpp>
#include <Fmx/Graphics.hpp>
#include <Fmx/Streams.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Velmont::FireMonkey::PDFium {

// Raised after the view has drawn its page, with the canvas it drew on.
using TPaintEvent = std::function<void(Fmx::TObject* Sender, Fmx::TCanvas* Canvas)>;

class TFPdfView : public Fmx::TControl, private Detail::TBoundView {
public:
  explicit TFPdfView(Fmx::TComponent* Owner);
  ~TFPdfView() override;

  std::string ClassName() const override { return "TFPdfView"; }
  void Loaded() override;
  void Notification(Fmx::TComponent* AComponent, Fmx::TOperation Operation) override;
  void PublishProperties(Fmx::TPropertyList& Properties) override;

  void CheckActive();
  void CheckInactive();
  void CheckFindActive();
  void ReloadPage();
  void UnloadPage();
  void LoadTextPage();
  void UnloadTextPage();
  void ReloadFind(const Fmx::UnicodeString& Text, TSearchOptions Options, int32_t StartIndex);
  void UnloadFind();

  bool GetActive();
  void SetActive(bool Value);
  TFPdf* GetPdf() const { return FPdf; }
  void SetPdf(TFPdf* Value);
  int32_t GetPageNumber() const { return FPageNumber; }
  void SetPageNumber(int32_t Value);
  Fmx::TAlphaColor GetColor() const { return FColor; }
  void SetColor(Fmx::TAlphaColor Value) { FColor = Value; }
  TRenderOptions GetOptions() const { return FOptions; }
  void SetOptions(TRenderOptions Value);
  TRotation GetRotation() const { return FRotation; }
  void SetRotation(TRotation Value);
  Fmx::UnicodeString GetAbout() const;
  void SetAbout(const Fmx::UnicodeString& Value);

  FPDF_FORMHANDLE GetFormHandle() const;
  FPDF_PAGE GetPage() const { return FPage; }
  FPDF_TEXTPAGE GetTextPage() const { return FTextPage; }
  FPDF_SCHHANDLE GetFind() const { return FFind; }
  // Device pixels per logical unit, taken from the screen at construction.
  float GetScreenScale() const { return FScale; }

  const TNotifyEvent& GetOnPageChange() const { return FOnPageChange; }
  void SetOnPageChange(TNotifyEvent Handler) { FOnPageChange = std::move(Handler); }
  const TPaintEvent& GetOnPaint() const { return FOnPaint; }
  void SetOnPaint(TPaintEvent Handler) { FOnPaint = std::move(Handler); }

  // Rendering the view's page with the view's Color as background; the
  // arguments mean what they mean for TFPdf.
  std::unique_ptr<Fmx::TBitmap> RenderPage(int32_t X, int32_t Y, int32_t Width, int32_t Height,
                                           TRotation Rotation, TRenderOptions Options);
  void RenderPage(Fmx::TBitmap* Bitmap, int32_t X, int32_t Y, int32_t Width, int32_t Height,
                  TRotation Rotation, TRenderOptions Options);
  std::unique_ptr<Fmx::TBitmap> RenderTile(int32_t X, int32_t Y, int32_t Width, int32_t Height,
                                           int32_t RenderWidth, int32_t RenderHeight,
                                           TRotation Rotation, TRenderOptions Options);
  void RenderTile(Fmx::TBitmap* Bitmap, int32_t X, int32_t Y, int32_t Width, int32_t Height,
                  int32_t RenderWidth, int32_t RenderHeight, TRotation Rotation,
                  TRenderOptions Options);

  // Device coordinates are the view's local logical units, truncated to
  // integers; the page lies over (0, 0, trunc(Width), trunc(Height)), turned
  // by Rotation.
  bool DeviceToPage(int32_t X, int32_t Y, double& PageX, double& PageY);
  TPdfRectangle DeviceToPage(const Fmx::TRect& Rect);
  bool PageToDevice(double PageX, double PageY, int32_t& X, int32_t& Y);
  Fmx::TRect PageToDevice(const TPdfRectangle& Rect);
  // The device point of a view position, each coordinate truncated toward
  // zero as the view's own input does; false for positions no device point
  // has (NaN, beyond 32 bits).
  static bool PositionToDevice(float X, float Y, int32_t& DeviceX, int32_t& DeviceY);

  // Text geometry and hit tests, in device coordinates.
  int32_t CharacterIndexAtPos(int32_t X, int32_t Y, double XTolerance, double YTolerance);
  Fmx::UnicodeString TextInRectangle(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);
  Fmx::UnicodeString TextInRectangle(const Fmx::TRect& Rect);
  int32_t RectangleCount(int32_t StartIndex, int32_t Count);
  Fmx::TRect GetRectangle(int32_t Index);
  Fmx::TRect GetCharacterRectangle(int32_t Index);
  Fmx::TPoint GetCharacterOrigin(int32_t Index);
  // Fills the rectangles of the characters from StartIndex to EndIndex (in
  // either order, both included) on the canvas the view paints on; call it
  // while the view paints, from OnPaint.
  void PaintSelection(int32_t StartIndex, int32_t EndIndex, Fmx::TAlphaColor Color);

  // Links of the view's page, in page coordinates, read on first use.
  const TWebLinks& GetWebLinks();
  int32_t GetWebLinkCount();
  TWebLink GetWebLink(int32_t Index);
  const TLinkAnnotations& GetLinkAnnotations();
  int32_t GetLinkAnnotationCount();
  TLinkAnnotation GetLinkAnnotation(int32_t Index);
  // The lowest index whose rectangle holds the point, or -1.
  int32_t WebLinkAtPos(int32_t X, int32_t Y);
  int32_t LinkAnnotationAtPos(int32_t X, int32_t Y);
  // The form field under the point; the caller closes the handle with
  // FPDFPage_CloseAnnot. Without a form-fill environment there is none.
  FPDF_ANNOTATION GetFormFieldAtPos(int32_t X, int32_t Y);
  bool GetHasFormFieldAt(int32_t X, int32_t Y);
  Fmx::UnicodeString GetFormFieldAt(int32_t X, int32_t Y);
  void SetFormFieldAt(int32_t X, int32_t Y, const Fmx::UnicodeString& Value);
  TPdfFormFieldInfo GetFormFieldInfoAt(int32_t X, int32_t Y);

  // Text and search of the view's page.
  int32_t GetCharacterCount();
  char16_t GetCharacter(int32_t Index);
  char16_t GetCharcode(int32_t Index);
  double GetFontSize(int32_t Index);
  Fmx::UnicodeString Text(int32_t StartIndex, int32_t Count);
  int32_t FindFirst(const Fmx::UnicodeString& Text, TSearchOptions Options, int32_t StartIndex,
                    bool Forward);
  int32_t FindNext();
  int32_t FindPrevious();

  // Objects and images of the view's page.
  int32_t GetObjectCount();
  FPDF_PAGEOBJECT GetObjectHandle(int32_t Index);
  TObjectType GetObjectType(int32_t Index);
  bool GetObjectTransparent(int32_t Index);
  TPdfRectangle GetObjectBounds(int32_t Index);
  std::unique_ptr<Fmx::TBitmap> GetObjectBitmap(int32_t Index);
  int32_t GetImageCount();
  int32_t GetBitmapCount();
  TPdfImage GetImage(int32_t Index);
  std::unique_ptr<Fmx::TBitmap> GetBitmap(int32_t Index);

  // Annotations of the view's page.
  int32_t GetAnnotationCount();
  TPdfAnnotation GetAnnotation(int32_t Index);
  void SetAnnotation(int32_t Index, const TPdfAnnotation& Value);
  void CreateAnnotation(const TPdfAnnotation& Annotation);
  void DeleteAnnotation(int32_t Index);

  // Form fields of the view's page by index: the annotation indexes.
  int32_t GetFormFieldCount();
  Fmx::UnicodeString GetFormField(int32_t Index);
  void SetFormField(int32_t Index, const Fmx::UnicodeString& Value);
  TPdfFormFieldInfo GetFormFieldInfo(int32_t Index);

  // Editing the form field of the view's page that has the form layer's
  // focus, as an application binds them to its keys. Without a form-fill
  // environment, on an inactive view, or with no field of this page focused,
  // each does nothing and answers false (or an empty text).

  // True when a field of the view's page has the form layer's focus.
  bool GetHasFormFocus();
  // Selects the whole text of the focused text field or editable combo box.
  bool SelectAllFormText();
  // The text selected in the focused field; empty when nothing is selected.
  Fmx::UnicodeString GetFormSelectedText();
  // Replaces the selection of the focused field with Text, or inserts Text
  // at the caret when nothing is selected; an empty Text deletes the
  // selection (a cut). The field's own limits (its maximum length, a single
  // line) apply as they do to typing.
  bool ReplaceFormSelection(const Fmx::UnicodeString& Text);
  // Whether the focused field has an edit to undo, or an undone one to redo.
  bool FormCanUndo();
  bool FormCanRedo();
  // Undoes, or redoes, the last edit of the focused field; false when there
  // was none.
  bool FormUndo();
  bool FormRedo();

  // Input. With a form-fill environment, the left button, mouse moves, keys,
  // typed characters and the loss of focus go to the engine's form layer
  // first. The view's own key events are held back for the keys the engine
  // used (Space on a focused check box, Tab to the next field) and, while a
  // text field is being edited, for every key but a Tab the engine did not
  // use (at the last field of the page), so that the application can move on
  // to another page. Enter in a multi-line text field breaks the line; in a
  // single-line one it does nothing.
  void MouseDown(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) override;
  void MouseMove(Fmx::TShiftState Shift, float X, float Y) override;
  void MouseUp(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) override;
  void KeyDown(uint16_t& Key, char16_t& KeyChar, Fmx::TShiftState Shift) override;
  void KeyUp(uint16_t& Key, char16_t& KeyChar, Fmx::TShiftState Shift) override;
  void DoExit() override;

  // The view's page.
  // The bound component's page count; 0 for an unbound view.
  int32_t GetPageCount();
  TPdfRectangle GetPageBounds();
  double GetPageWidth();
  double GetPageHeight();
  Fmx::UnicodeString GetPageLabel();
  TRotation GetPageRotation();
  // Turns the page itself and reloads it; Rotation only turns the display.
  void SetPageRotation(TRotation Value);
  std::unique_ptr<Fmx::TBitmap> GetThumbnail();
  bool GetTransparent();
  // Places a picture with its lower-left corner at the device point (X, Y),
  // Width device units to the right and Height up the screen.
  void AddPicture(Fmx::TBitmap* Bitmap, int32_t X, int32_t Y);
  void AddPicture(Fmx::TBitmap* Bitmap, int32_t X, int32_t Y, int32_t Width, int32_t Height);
  bool AddJpegImage(Fmx::TStream& Stream, int32_t X, int32_t Y, int32_t Width, int32_t Height);
  void UpdatePage();

protected:
  void Paint() override;
  // The form layer changed Area (local coordinates) of the page: a blinking
  // caret, a typed character. By default that part is painted again.
  virtual void PageAreaChanged(const Fmx::TRectF& Area);

private:
  // What the bound component asks of the view.
  void ApplyStoredActive() override { SetActive(FActive); }
  void CloseWithDocument() override;
  bool RepaintIfShowing(FPDF_PAGE Page, const TPdfRectangle& Area) override;
  void RefreshFormPage(int32_t PageNumber) override;

  bool IsDesigning() const { return ComponentState().Contains(Fmx::csDesigning); }
  bool IsLoading() const { return ComponentState().Contains(Fmx::csLoading); }
  void LeavePdf();
  // UnloadPage without its check, for the paths that must close whatever
  // happens: destruction, and the document component closing.
  void ClosePage();
  int32_t ImageIndexToObjectIndex(int32_t ImageIndex);
  // A text field of the view's page is being edited.
  bool IsFormFillEdit() const;
  // The form layer's focused field when it is on the view's page, else
  // nullptr; the caller closes it (a TAnnotationObject).
  FPDF_ANNOTATION OpenFocusedFormField();
  // The focused field of the view's page is a multi-line text field.
  bool IsMultilineFormFocus();
  // Runs one input call of the engine's form layer, then surfaces what an
  // application's handler threw inside it.
  template <typename Call> void ForwardToForms(Call&& EngineCall);
  // Tells the form layer the pointer is at the page point (PageX, PageY),
  // and notes where that was.
  void MoveFormPointer(Fmx::TShiftState Shift, double PageX, double PageY);

  bool FActive = false;
  Fmx::TAlphaColor FColor = Fmx::TAlphaColors::White;
  FPDF_SCHHANDLE FFind = nullptr;
  // The running search is for an empty text, which the engine never finishes.
  bool FFindEmpty = false;
  // The page and point of the last move the form layer heard: it acts on a
  // press through the widget that move found.
  FPDF_PAGE FFormPointerPage = nullptr;
  TPdfPoint FFormPointer;
  TLinkAnnotations FLinkAnnotations;
  TRenderOptions FOptions;
  FPDF_PAGE FPage = nullptr;
  int32_t FPageNumber = 1;
  TFPdf* FPdf = nullptr;
  TRotation FRotation = ro0;
  float FScale = 1.0f;
  FPDF_TEXTPAGE FTextPage = nullptr;
  TWebLinks FWebLinks;
  TPaintEvent FOnPaint;
  TNotifyEvent FOnPageChange;
};

} // namespace Velmont::FireMonkey::PDFium
