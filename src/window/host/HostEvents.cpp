// A host's share of the window's events: mouse, wheel, keys, text, the
// window's own changes and dropped files, passed to its form.
#include "window/host/Cursors.hpp"
#include "window/host/HostImpl.hpp"
#include "window/host/KeyMap.hpp"

#include <cmath>
#include <cstring>
#include <string>

namespace Fmx {

namespace {

// One wheel notch is 120; fractions come from touchpads. Anything beyond
// reason (or not a number) is dropped.
int WheelDelta(float Notches) {
  const double Delta = std::round(static_cast<double>(Notches) * 120.0);
  constexpr double Limit = 1 << 30;
  if (!std::isfinite(Delta) || std::fabs(Delta) > Limit)
    return 0;
  return static_cast<int>(Delta);
}

// Held is what the shift state carries while the button is down: nothing
// for the side buttons.
bool ButtonOf(uint8_t SdlButton, TMouseButton& Button, TShiftState& Held) {
  switch (SdlButton) {
  case SDL_BUTTON_LEFT:
    Button = mbLeft;
    Held = {ssLeft};
    return true;
  case SDL_BUTTON_RIGHT:
    Button = mbRight;
    Held = {ssRight};
    return true;
  case SDL_BUTTON_MIDDLE:
    Button = mbMiddle;
    Held = {ssMiddle};
    return true;
  case SDL_BUTTON_X1:
    Button = mbX1;
    Held = {};
    return true;
  case SDL_BUTTON_X2:
    Button = mbX2;
    Held = {};
    return true;
  default:
    return false;
  }
}

TShiftState ButtonsHeld(uint32_t Mask) {
  TShiftState Shift;
  if (Mask & SDL_BUTTON_LMASK)
    Shift << ssLeft;
  if (Mask & SDL_BUTTON_RMASK)
    Shift << ssRight;
  if (Mask & SDL_BUTTON_MMASK)
    Shift << ssMiddle;
  return Shift;
}

TShiftState Modifiers() { return Detail::ModifierShift(static_cast<uint16_t>(SDL_GetModState())); }

} // namespace

void TWindowHost::TImpl::HandleEvent(const SDL_Event& Event) {
  switch (Event.type) {
  case SDL_WINDOWEVENT:
    HandleWindowEvent(Event.window);
    break;
  case SDL_MOUSEBUTTONDOWN:
  case SDL_MOUSEBUTTONUP:
    HandleMouseButton(Event.button);
    break;
  case SDL_MOUSEMOTION:
    HandleMouseMotion(Event.motion);
    break;
  case SDL_MOUSEWHEEL:
    HandleMouseWheel(Event.wheel);
    break;
  case SDL_KEYDOWN:
  case SDL_KEYUP:
    HandleKey(Event.key);
    break;
  case SDL_TEXTINPUT:
    HandleText(Event.text);
    break;
  case SDL_DROPBEGIN:
    FDropping = true;
    FDroppedFiles.clear();
    break;
  case SDL_DROPCOMPLETE:
    FDropping = false;
    DeliverDroppedFiles();
    break;
  default:
    break;
  }
}

void TWindowHost::TImpl::HandleWindowEvent(const SDL_WindowEvent& Event) {
  switch (Event.event) {
  case SDL_WINDOWEVENT_SIZE_CHANGED:
    FollowWindowSize();
    break;
  case SDL_WINDOWEVENT_EXPOSED:
    FDirty = true;
    break;
  case SDL_WINDOWEVENT_LEAVE:
    FHost.GetForm().MouseLeave();
    break;
  case SDL_WINDOWEVENT_CLOSE:
    if (CloseQuery())
      Application().Terminate();
    break;
  default:
    break;
  }
}

bool TWindowHost::TImpl::CloseQuery() {
  bool CanClose = true;
  // The handler may replace itself; run a copy.
  if (const TCloseQueryEvent Handler = FHost.FOnCloseQuery)
    Handler(&FHost, CanClose);
  return CanClose;
}

void TWindowHost::TImpl::HandleMouseButton(const SDL_MouseButtonEvent& Event) {
  TMouseButton Button = mbLeft;
  TShiftState Held;
  if (!ButtonOf(Event.button, Button, Held))
    return;
  // A press carries its own button, a release only the ones still down.
  if (Event.type == SDL_MOUSEBUTTONDOWN)
    FButtons = FButtons + Held;
  else
    FButtons = FButtons - Held;
  const std::weak_ptr<int> Life = FLife;
  const auto X = static_cast<float>(Event.x);
  const auto Y = static_cast<float>(Event.y);
  if (Event.type == SDL_MOUSEBUTTONDOWN)
    FHost.GetForm().MouseDown(Button, Modifiers() + FButtons, X, Y);
  else
    FHost.GetForm().MouseUp(Button, Modifiers() + FButtons, X, Y);
  if (!Life.expired())
    UpdateCursor();
}

void TWindowHost::TImpl::HandleMouseMotion(const SDL_MouseMotionEvent& Event) {
  FButtons = ButtonsHeld(Event.state);
  const std::weak_ptr<int> Life = FLife;
  FHost.GetForm().MouseMove(Modifiers() + FButtons, static_cast<float>(Event.x),
                            static_cast<float>(Event.y));
  if (!Life.expired())
    UpdateCursor();
}

void TWindowHost::TImpl::HandleMouseWheel(const SDL_MouseWheelEvent& Event) {
  const float Sign = Event.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
  // Events made without the precise values still have the whole notches.
  const float Y = Event.preciseY != 0 ? Event.preciseY : static_cast<float>(Event.y);
  const float X = Event.preciseX != 0 ? Event.preciseX : static_cast<float>(Event.x);
  const TShiftState Shift = Modifiers() + FButtons;
  const std::weak_ptr<int> Life = FLife;
  // Up is positive, as the framework's wheel has it.
  if (const int Delta = WheelDelta(Y * Sign)) {
    bool Handled = false;
    FHost.GetForm().MouseWheel(Shift, Delta, Handled);
  }
  // SDL's right is positive; the framework's sideways wheel, like its
  // vertical one, moves the content towards the start for a positive delta.
  if (const int Delta = WheelDelta(-X * Sign); Delta != 0 && !Life.expired()) {
    bool Handled = false;
    FHost.GetForm().MouseWheel(Shift + TShiftState{ssHorizontal}, Delta, Handled);
  }
}

void TWindowHost::TImpl::HandleKey(const SDL_KeyboardEvent& Event) {
  uint16_t Key = Detail::TranslateKey(Event.keysym.sym);
  if (Key == 0)
    return;
  char16_t KeyChar = 0;
  const TShiftState Shift = Detail::ModifierShift(Event.keysym.mod);
  if (Event.type == SDL_KEYDOWN)
    FHost.GetForm().KeyDown(Key, KeyChar, Shift);
  else
    FHost.GetForm().KeyUp(Key, KeyChar, Shift);
}

void TWindowHost::TImpl::HandleText(const SDL_TextInputEvent& Event) {
  const UnicodeString Text =
      FromUtf8(std::string(Event.text, strnlen(Event.text, sizeof Event.text)));
  const TShiftState Shift = Modifiers();
  const std::weak_ptr<int> Life = FLife;
  for (const char16_t Unit : Text) {
    if (Life.expired())
      return;
    uint16_t Key = 0;
    char16_t KeyChar = Unit;
    FHost.GetForm().KeyDown(Key, KeyChar, Shift);
  }
}

void TWindowHost::TImpl::HandleDroppedFile(const char* FileName) {
  FDroppedFiles.emplace_back(FileName);
  // A file without a drop around it (some systems send none) is a drop.
  if (!FDropping)
    DeliverDroppedFiles();
}

void TWindowHost::TImpl::DeliverDroppedFiles() {
  const std::vector<std::string> Files = std::move(FDroppedFiles);
  FDroppedFiles.clear();
  if (Files.empty())
    return;
  if (const TDropFilesEvent Handler = FHost.FOnDropFiles)
    Handler(&FHost, Files);
}

void TWindowHost::TImpl::UpdateCursor() {
  const TCommonCustomForm& Form = FHost.GetForm();
  const TControl* Control = Form.GetCaptured() ? Form.GetCaptured() : Form.GetHovered();
  Detail::ShowCursor(Control ? Control->GetEffectiveCursor() : TCursor::crDefault);
}

} // namespace Fmx
