// Input forwarding to the engine's form layer: the left button, mouse moves,
// keys, typed characters and the loss of focus reach the engine first, in
// page points and with its modifier flags; the framework's handlers follow.
#include <Velmont/FireMonkey/PDFium/PdfView.hpp>

#include "view/FormCalls.hpp"

#include <Fmx/UITypes.hpp>

#include <cstdint>
#include <exception>

namespace Velmont::FireMonkey::PDFium {

namespace {

// The engine takes these with its Alt flag, which keeps them apart from
// typed characters of the same codes.
bool IsNavigationKey(uint16_t Key) {
  switch (Key) {
  case Fmx::vkEnd:
  case Fmx::vkHome:
  case Fmx::vkLeft:
  case Fmx::vkUp:
  case Fmx::vkRight:
  case Fmx::vkDown:
  case Fmx::vkDelete:
    return true;
  default:
    return false;
  }
}

// trunc of a framework position. NaN and positions beyond int32 have no
// device point: truncating them would be undefined.
bool DeviceCoordinate(float Value, int32_t& Device) {
  if (!(Value >= -2147483648.0f && Value < 2147483648.0f))
    return false;
  Device = static_cast<int32_t>(Value);
  return true;
}

// The page point under the view position (X, Y). Raises on an inactive view
// whatever the position, as the conversion does.
bool FormPoint(TFPdfView& View, float X, float Y, double& PageX, double& PageY) {
  View.CheckActive();
  int32_t DeviceX = 0, DeviceY = 0;
  return TFPdfView::PositionToDevice(X, Y, DeviceX, DeviceY) &&
         View.DeviceToPage(DeviceX, DeviceY, PageX, PageY);
}

} // namespace

bool TFPdfView::PositionToDevice(float X, float Y, int32_t& DeviceX, int32_t& DeviceY) {
  return DeviceCoordinate(X, DeviceX) && DeviceCoordinate(Y, DeviceY);
}

void TFPdfView::MoveFormPointer(Fmx::TShiftState Shift, double PageX, double PageY) {
  FFormPointerPage = FPage;
  FFormPointer = {PageX, PageY};
  ForwardToForms(
      [&] { FORM_OnMouseMove(GetFormHandle(), FPage, EncodeShiftState(Shift), PageX, PageY); });
}

void TFPdfView::MouseDown(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) {
  double PageX = 0, PageY = 0;
  if (Button == Fmx::mbLeft && GetFormHandle() && FormPoint(*this, X, Y, PageX, PageY)) {
    // A press with no move to its point before it (a touch, a page scrolled
    // under a still mouse) would act on the widget the last move found: the
    // engine hears the move first.
    if (FFormPointerPage != FPage || FFormPointer != TPdfPoint{PageX, PageY})
      MoveFormPointer(Shift - Fmx::TShiftState{Fmx::ssLeft, Fmx::ssDouble}, PageX, PageY);
    ForwardToForms([&] {
      if (Shift.Contains(Fmx::ssDouble))
        FORM_OnLButtonDoubleClick(GetFormHandle(), FPage, EncodeShiftState(Shift), PageX, PageY);
      else
        FORM_OnLButtonDown(GetFormHandle(), FPage, EncodeShiftState(Shift), PageX, PageY);
    });
  }
  Fmx::TControl::MouseDown(Button, Shift, X, Y);
}

void TFPdfView::MouseMove(Fmx::TShiftState Shift, float X, float Y) {
  double PageX = 0, PageY = 0;
  if (GetFormHandle() && FormPoint(*this, X, Y, PageX, PageY))
    MoveFormPointer(Shift, PageX, PageY);
  Fmx::TControl::MouseMove(Shift, X, Y);
}

void TFPdfView::MouseUp(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) {
  double PageX = 0, PageY = 0;
  if (Button == Fmx::mbLeft && GetFormHandle() && FormPoint(*this, X, Y, PageX, PageY)) {
    ForwardToForms(
        [&] { FORM_OnLButtonUp(GetFormHandle(), FPage, EncodeShiftState(Shift), PageX, PageY); });
  }
  Fmx::TControl::MouseUp(Button, Shift, X, Y);
}

// The key handlers pass the view's page as it is: the engine ignores keys for
// a page it does not know, an inactive view's nil page included.

void TFPdfView::KeyDown(uint16_t& Key, char16_t& KeyChar, Fmx::TShiftState Shift) {
  const FPDF_FORMHANDLE Form = GetFormHandle();
  if (!Form) {
    Fmx::TControl::KeyDown(Key, KeyChar, Shift);
    return;
  }
  // Asked before the key reaches the engine, which may end the edit on it.
  const bool LineBreak = Key == Fmx::vkReturn && IsMultilineFormFocus();
  if (IsNavigationKey(Key))
    Shift << Fmx::ssAlt;
  bool Used = false;
  ForwardToForms([&] { Used = FORM_OnKeyDown(Form, FPage, Key, EncodeShiftState(Shift)) != 0; });
  // Backspace sends its own code whatever character the framework reports.
  // A key without a character sends none: the engine would type a zero into
  // the field. The engine breaks a line on the character '\r', which hosts
  // do not send with Enter; a single-line field would take it as a commit.
  int Character = Key == Fmx::vkBack ? 8 : static_cast<int>(KeyChar);
  if (Key == Fmx::vkReturn)
    Character = LineBreak ? '\r' : 0;
  if (Character != 0)
    ForwardToForms([&] { Used = (FORM_OnChar(Form, FPage, Character, 0) != 0) || Used; });
  // A Tab the engine did not use (the page's last field) is the
  // application's, to move on to another page.
  if (!Used && (Key == Fmx::vkTab || !IsFormFillEdit()))
    Fmx::TControl::KeyDown(Key, KeyChar, Shift);
}

void TFPdfView::KeyUp(uint16_t& Key, char16_t& KeyChar, Fmx::TShiftState Shift) {
  const FPDF_FORMHANDLE Form = GetFormHandle();
  if (!Form) {
    Fmx::TControl::KeyUp(Key, KeyChar, Shift);
    return;
  }
  if (IsNavigationKey(Key))
    Shift << Fmx::ssAlt;
  ForwardToForms([&] { FORM_OnKeyUp(Form, FPage, Key, EncodeShiftState(Shift)); });
  if (!IsFormFillEdit())
    Fmx::TControl::KeyUp(Key, KeyChar, Shift);
}

// The focus has gone whatever a handler threw, so the framework still hears
// of it before the exception surfaces.
void TFPdfView::DoExit() {
  std::exception_ptr Thrown;
  if (const FPDF_FORMHANDLE Form = GetFormHandle()) {
    try {
      ForwardToForms([&] { FORM_ForceToKillFocus(Form); });
    } catch (...) {
      Thrown = std::current_exception();
    }
  }
  Fmx::TControl::DoExit();
  if (Thrown)
    std::rethrow_exception(Thrown);
}

bool TFPdfView::IsFormFillEdit() const { return GetFormHandle() && FPdf->IsFormFillTimerEnabled(); }

} // namespace Velmont::FireMonkey::PDFium
