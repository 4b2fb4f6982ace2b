// The presentation: one page at a time, fitted to the screen on black. Page
// Down, Space, Right, a click or the wheel go on; Page Up, Backspace, Left,
// a right click or the wheel back; Home and End to the ends. Escape asks
// to leave (the form ends the mode and its full screen).
#pragma once

#include <Velmont/FireMonkey/PDFium/Pdf.hpp>
#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include <Fmx/Controls.hpp>

namespace FpdfView {

class TFilledPanel;

class TPresentation : public Fmx::TObject {
public:
  // Builds the screen, hidden, filling Parent; Owner owns its controls.
  TPresentation(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent);

  // Shows Page (1-based, kept within the document) of Pdf turned by Rotation.
  void Start(Velmont::FireMonkey::PDFium::TFPdf& Pdf, int Page,
             Velmont::FireMonkey::PDFium::TRotation Rotation);
  // Hides the screen and lets go of the document.
  void Stop();
  bool IsActive() const;
  int GetPageNumber() const { return FPage; }
  int GetPageCount() const { return FPageCount; }
  void GoToPage(int Page);

  // A key while presenting; false for keys it leaves to others.
  bool KeyDown(uint16_t Key, Fmx::TShiftState Shift);

  Fmx::TControl* GetScreen() const;
  Velmont::FireMonkey::PDFium::TFPdfView* GetView() const { return FView; }
  // Escape was pressed.
  void SetOnLeave(Fmx::TNotifyEvent Handler) { FOnLeave = std::move(Handler); }

private:
  // Sizes and centres the view on the screen, the page whole.
  void FitPage();

  TFilledPanel* FScreen = nullptr;
  Velmont::FireMonkey::PDFium::TFPdfView* FView = nullptr;
  Velmont::FireMonkey::PDFium::TRotation FRotation = Velmont::FireMonkey::PDFium::ro0;
  int FPage = 0;
  int FPageCount = 0;
  Fmx::TNotifyEvent FOnLeave;
};

} // namespace FpdfView
