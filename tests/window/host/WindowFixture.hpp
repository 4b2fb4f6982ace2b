// A form shown in a window on the test's own display, and the events the
// window system would send it.
#pragma once

#include <Fmx/Forms.hpp>
#include <Fmx/Timers.hpp>
#include <Fmx/WindowHost.hpp>

#include "support/VirtualDisplay.hpp"
#include "support/WindowEvents.hpp"
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace TestSupport {

// A control that fills itself with its colour, owned by its parent.
class TColorBox : public Fmx::TControl {
public:
  // Parent is handed both to the TControl constructor and to SetParent, so it is both the owner
  // and the visual parent. Bounds gives the edges, while SetBounds takes a position and a size, so
  // {10, 10, 120, 90} becomes a box at 10,10 that is 110 by 80.
  TColorBox(Fmx::TFmxObject* Parent, Fmx::TRectF Bounds, Fmx::TAlphaColor Color)
      : Fmx::TControl(Parent), FColor(Color) {
    SetParent(Parent);
    SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
  }

protected:
  // Fills the whole local rectangle with no corner rounding and full opacity. Any alpha in FColor,
  // such as the 0x80 of a half-transparent box, comes from the colour itself.
  void Paint() override {
    GetCanvas()->GetFill()->SetColor(FColor);
    GetCanvas()->FillRect(GetLocalRect(), 0, 0, Fmx::AllCorners, 1);
  }

private:
  Fmx::TAlphaColor FColor;
};

// Each test starts with a 200 by 150 form shown in a host of its own, and builds SDL events
// addressed to that host's window.
class TWindowTest : public ::testing::Test {
protected:
  // The client size is set before the host exists, so the window opens at 200 by 150, the size the
  // full-screen test expects to return to. Settle runs last so that the mapping and exposure
  // events are handled before any test sends its own. VELMONT_REQUIRE_DISPLAY may skip the test,
  // which is why WindowInput checks IsSkipped after calling this.
  void SetUp() override {
    VELMONT_REQUIRE_DISPLAY();
    Form.SetClientWidth(200);
    Form.SetClientHeight(150);
    Host = std::make_unique<Fmx::TWindowHost>(Form);
    Settle();
  }

  // Handles what the window system sends until it falls quiet: the window
  // being mapped, exposed, focused.
  void Settle() { TestSupport::SettleEvents(40, 50); }
  void Send(SDL_Event Event) { TestSupport::SendEvent(Event); }
  SDL_Event Blank(uint32_t Type) const { return TestSupport::BlankEvent(Type); }
  // Every builder stamps the host's window ID so the host routes the event to Form. A test aimed
  // at another window overwrites windowID afterwards. clicks is fixed at 1, so no event built here
  // is a double click.
  SDL_Event Button(bool Down, uint8_t Which, int X, int Y) const {
    SDL_Event Event = Blank(Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
    Event.button.windowID = Host->GetWindowID();
    Event.button.button = Which;
    Event.button.state = Down ? SDL_PRESSED : SDL_RELEASED;
    Event.button.clicks = 1;
    Event.button.x = X;
    Event.button.y = Y;
    return Event;
  }
  // Buttons is SDL's mask of the buttons held during the move, for example SDL_BUTTON_LMASK for a
  // drag with the left button.
  SDL_Event Motion(int X, int Y, uint32_t Buttons = 0) const {
    SDL_Event Event = Blank(SDL_MOUSEMOTION);
    Event.motion.windowID = Host->GetWindowID();
    Event.motion.state = Buttons;
    Event.motion.x = X;
    Event.motion.y = Y;
    return Event;
  }
  // The precise fields carry fractional notches, such as -1.5. With SDL_MOUSEWHEEL_FLIPPED the
  // sign of the values is reversed.
  SDL_Event Wheel(float X, float Y, uint32_t Direction = SDL_MOUSEWHEEL_NORMAL) const {
    SDL_Event Event = Blank(SDL_MOUSEWHEEL);
    Event.wheel.windowID = Host->GetWindowID();
    Event.wheel.preciseX = X;
    Event.wheel.preciseY = Y;
    Event.wheel.direction = Direction;
    return Event;
  }
  SDL_Event Key(bool Down, SDL_Keycode Code, uint16_t Modifiers = KMOD_NONE) const {
    SDL_Event Event = Blank(Down ? SDL_KEYDOWN : SDL_KEYUP);
    Event.key.windowID = Host->GetWindowID();
    Event.key.state = Down ? SDL_PRESSED : SDL_RELEASED;
    Event.key.keysym.sym = Code;
    Event.key.keysym.mod = Modifiers;
    return Event;
  }
  // Copies at most one byte less than the buffer, so the buffer's last byte is never written and
  // longer text is cut short.
  SDL_Event Text(const char* Utf8) const {
    SDL_Event Event = Blank(SDL_TEXTINPUT);
    Event.text.windowID = Host->GetWindowID();
    std::strncpy(Event.text.text, Utf8, sizeof Event.text.text - 1);
    return Event;
  }
  SDL_Event Window(uint8_t What) const {
    SDL_Event Event = Blank(SDL_WINDOWEVENT);
    Event.window.windowID = Host->GetWindowID();
    Event.window.event = What;
    return Event;
  }
  // The file name in SDL's memory: the receiver frees it.
  SDL_Event Drop(uint32_t Type, const char* File = nullptr) const {
    SDL_Event Event = Blank(Type);
    Event.drop.windowID = Host->GetWindowID();
    // A null File leaves drop.file null, which is how the begin and complete events are built.
    Event.drop.file = File ? SDL_strdup(File) : nullptr;
    return Event;
  }

  // Form has no owner. It is declared before Host, so it is destroyed after Host, and the host
  // never outlives the form it shows.
  Fmx::TForm Form{nullptr};
  // A unique_ptr, so that tests can destroy the host and create a new one on the same form.
  std::unique_ptr<Fmx::TWindowHost> Host;
};

} // namespace TestSupport
