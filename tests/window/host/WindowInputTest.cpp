/*
 * Checks how the host turns SDL input into form calls. Mouse buttons and motion become positioned
 * calls carrying a shift state, keys become virtual key codes, text becomes characters, and the
 * wheel, the cursor, close requests and dropped files are covered too. WindowInput adds a red,
 * focusable box at 20,30 whose mouse, click and key handlers append to Mouse, Keys and Clicks.
 * Each test sends events through the fixture and compares the recorded calls with the expected
 * lists. Modifier keys are set as SDL's global state, so TearDown resets them.
 */
#include <Fmx/Layouts.hpp>

#include "window/host/Cursors.hpp"
#include "window/host/WindowFixture.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Fmx;
using TestSupport::TColorBox;

namespace {

// The defaulted == lets whole vectors of recorded calls be compared in one EXPECT_EQ.
struct TMouseCall {
  std::string What;
  TMouseButton Button;
  TShiftState Shift;
  float X;
  float Y;
  bool operator==(const TMouseCall&) const = default;
};

struct TKeyCall {
  std::string What;
  uint16_t Key;
  char16_t KeyChar;
  TShiftState Shift;
  bool operator==(const TKeyCall&) const = default;
};

class WindowInput : public TestSupport::TWindowTest {
protected:
  void SetUp() override {
    TestSupport::TWindowTest::SetUp();
    // When the base SetUp skipped the test, nothing is added to the form.
    if (IsSkipped())
      return;
    Box = new TColorBox(&Form, {20, 30, 70, 70}, TAlphaColors::Red);
    Box->SetCanFocus(true);
    Box->SetOnMouseDown([this](TObject*, TMouseButton Button, TShiftState Shift, float X, float Y) {
      Mouse.push_back({"down", Button, Shift, X, Y});
    });
    Box->SetOnMouseUp([this](TObject*, TMouseButton Button, TShiftState Shift, float X, float Y) {
      Mouse.push_back({"up", Button, Shift, X, Y});
    });
    Box->SetOnClick([this](TObject*) { ++Clicks; });
    Box->SetOnKeyDown([this](TObject*, uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
      Keys.push_back({"down", Key, KeyChar, Shift});
    });
    Box->SetOnKeyUp([this](TObject*, uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
      Keys.push_back({"up", Key, KeyChar, Shift});
    });
  }
  // SDL's modifier state is process-wide and would otherwise leak into the shift state of the next
  // test.
  void TearDown() override {
    if (!IsSkipped())
      SDL_SetModState(KMOD_NONE);
  }

  TColorBox* Box = nullptr;
  std::vector<TMouseCall> Mouse;
  std::vector<TKeyCall> Keys;
  int Clicks = 0;
};

// Ctrl comes from SDL_SetModState, not from the button events. Coordinates are window minus the
// box's origin: 30,45 becomes 10,15 and 60,60 becomes 40,30.
TEST_F(WindowInput, ButtonsReachTheControlUnderThemWithTheShiftState) {
  SDL_SetModState(KMOD_LCTRL);
  Send(Button(true, SDL_BUTTON_LEFT, 30, 45));
  Send(Motion(32, 46, SDL_BUTTON_LMASK));
  Send(Button(false, SDL_BUTTON_LEFT, 33, 47));
  SDL_SetModState(KMOD_NONE);
  Send(Button(true, SDL_BUTTON_RIGHT, 60, 60));
  Send(Button(true, SDL_BUTTON_MIDDLE, 60, 60));
  Send(Button(false, SDL_BUTTON_MIDDLE, 60, 60));
  Send(Button(false, SDL_BUTTON_RIGHT, 60, 60));
  // A press carries its button; a release only those still held.
  EXPECT_EQ(Mouse, (std::vector<TMouseCall>{
                       {"down", mbLeft, {ssCtrl, ssLeft}, 10, 15},
                       {"up", mbLeft, {ssCtrl}, 13, 17},
                       {"down", mbRight, {ssRight}, 40, 30},
                       {"down", mbMiddle, {ssRight, ssMiddle}, 40, 30},
                       {"up", mbMiddle, {ssRight}, 40, 30},
                       {"up", mbRight, {}, 40, 30},
                   }));
  // Only the left button clicks.
  EXPECT_EQ(Clicks, 1);
  // A left press on a focusable control also focuses it.
  EXPECT_EQ(Form.GetFocused(), Box);
}

// The side buttons add no flag to the shift state, on press or on release, and do not click.
TEST_F(WindowInput, SideButtonsArriveAsX1AndX2AndAreNeverHeld) {
  for (const uint8_t Which : {SDL_BUTTON_X1, SDL_BUTTON_X2}) {
    Send(Button(true, Which, 30, 45));
    Send(Button(false, Which, 30, 45));
  }
  EXPECT_EQ(Mouse, (std::vector<TMouseCall>{
                       {"down", mbX1, {}, 10, 15},
                       {"up", mbX1, {}, 10, 15},
                       {"down", mbX2, {}, 10, 15},
                       {"up", mbX2, {}, 10, 15},
                   }));
  EXPECT_EQ(Clicks, 0);
}

// These events are pushed straight onto SDL's queue rather than sent. The click thrown on release
// escapes ProcessMessages before the key is handled, and the next ProcessMessages delivers it. The
// press has focused the box, and SDLK_x arrives as the upper-case code 'X'.
TEST_F(WindowInput, AHandlersExceptionPassesOutAndLaterEventsStayQueued) {
  Box->SetOnClick([](TObject*) { throw std::runtime_error("click failed"); });
  SDL_Event Press = Button(true, SDL_BUTTON_LEFT, 30, 45);
  SDL_Event Release = Button(false, SDL_BUTTON_LEFT, 30, 45);
  SDL_Event Later = Key(true, SDLK_x);
  SDL_PushEvent(&Press);
  SDL_PushEvent(&Release);
  SDL_PushEvent(&Later);
  EXPECT_THROW(Application().ProcessMessages(), std::runtime_error);
  EXPECT_TRUE(Keys.empty());
  Application().ProcessMessages();
  EXPECT_EQ(Keys, (std::vector<TKeyCall>{{"down", u'X', 0, {}}}));
}

TEST_F(WindowInput, KeysReachTheFocusedControlAsKeyCodes) {
  Box->SetFocus();
  struct TCase {
    SDL_Keycode Code;
    uint16_t Modifiers;
    uint16_t Key;
    TShiftState Shift;
  };
  // Letters arrive as their upper-case character codes, left and right modifiers map to the same
  // flag, and the keypad Enter arrives as vkReturn. KeyChar is always 0, because characters come
  // separately through text events.
  const TCase Cases[] = {
      {SDLK_a, KMOD_LSHIFT, u'A', {ssShift}},
      {SDLK_z, KMOD_NONE, u'Z', {}},
      {SDLK_7, KMOD_RALT, u'7', {ssAlt}},
      {SDLK_F1, KMOD_NONE, vkF1, {}},
      {SDLK_F12, KMOD_NONE, vkF12, {}},
      {SDLK_RETURN, KMOD_NONE, vkReturn, {}},
      {SDLK_KP_ENTER, KMOD_NONE, vkReturn, {}},
      {SDLK_BACKSPACE, KMOD_NONE, vkBack, {}},
      {SDLK_TAB, KMOD_LSHIFT, vkTab, {ssShift}},
      {SDLK_ESCAPE, KMOD_NONE, vkEscape, {}},
      {SDLK_SPACE, KMOD_NONE, vkSpace, {}},
      {SDLK_PAGEUP, KMOD_NONE, vkPrior, {}},
      {SDLK_PAGEDOWN, KMOD_NONE, vkNext, {}},
      {SDLK_HOME, KMOD_NONE, vkHome, {}},
      {SDLK_END, KMOD_NONE, vkEnd, {}},
      {SDLK_LEFT, KMOD_NONE, vkLeft, {}},
      {SDLK_UP, KMOD_NONE, vkUp, {}},
      {SDLK_RIGHT, KMOD_NONE, vkRight, {}},
      {SDLK_DOWN, KMOD_NONE, vkDown, {}},
      {SDLK_INSERT, KMOD_NONE, vkInsert, {}},
      {SDLK_DELETE, KMOD_NONE, vkDelete, {}},
      {SDLK_LSHIFT, KMOD_LSHIFT, vkShift, {ssShift}},
      {SDLK_RCTRL, KMOD_RCTRL, vkControl, {ssCtrl}},
      {SDLK_LALT, KMOD_LALT, vkMenu, {ssAlt}},
      // Zooming: Ctrl with plus, minus or equals, on the main keys or the keypad.
      {SDLK_PLUS, KMOD_LCTRL, vkEqual, {ssCtrl}},
      {SDLK_KP_PLUS, KMOD_LCTRL, vkAdd, {ssCtrl}},
      {SDLK_MINUS, KMOD_LCTRL, vkMinus, {ssCtrl}},
      {SDLK_KP_MINUS, KMOD_LCTRL, vkSubtract, {ssCtrl}},
      {SDLK_EQUALS, KMOD_LCTRL | KMOD_LSHIFT, vkEqual, {ssCtrl, ssShift}},
  };
  for (const TCase& Case : Cases) {
    Keys.clear();
    Send(Key(true, Case.Code, Case.Modifiers));
    Send(Key(false, Case.Code, Case.Modifiers));
    EXPECT_EQ(Keys, (std::vector<TKeyCall>{{"down", Case.Key, 0, Case.Shift},
                                           {"up", Case.Key, 0, Case.Shift}}))
        << SDL_GetKeyName(Case.Code);
  }
  // Keys the framework has no code for are not passed on.
  Keys.clear();
  // Caps Lock and volume up produce no call at all, not even a key down.
  Send(Key(true, SDLK_CAPSLOCK));
  Send(Key(true, SDLK_VOLUMEUP));
  EXPECT_TRUE(Keys.empty());
}

// Each UTF-16 unit is a key down with Key 0. The emoji, outside the 16-bit range, becomes the
// surrogate pair D83D DE00. No key up follows, and the shift state comes from SDL's global
// modifiers.
TEST_F(WindowInput, TextArrivesAsCharactersOneUtf16UnitEach) {
  Box->SetFocus();
  SDL_SetModState(KMOD_LSHIFT);
  Send(Text("Aé😀"));
  EXPECT_EQ(Keys, (std::vector<TKeyCall>{{"down", 0, u'A', {ssShift}},
                                         {"down", 0, u'é', {ssShift}},
                                         {"down", 0, char16_t{0xD83D}, {ssShift}},
                                         {"down", 0, char16_t{0xDE00}, {ssShift}}}));
}

TEST_F(WindowInput, TheWheelScrollsTheBoxUnderTheMouse) {
  // The box covers 100 to 200 by 0 to 100 and holds 400 by 400 of content, so it can scroll both
  // ways. The move to 150,50 puts the mouse over it.
  auto* Scroll = new TScrollBox(&Form);
  Scroll->SetParent(&Form);
  Scroll->SetBounds(100, 0, 100, 100);
  new TColorBox(Scroll, {0, 0, 400, 400}, TAlphaColors::Blue);
  std::vector<std::pair<int, TShiftState>> Wheels;
  Scroll->SetOnMouseWheel(
      [&](TObject*, TShiftState Shift, int Delta, bool&) { Wheels.emplace_back(Delta, Shift); });
  Send(Motion(150, 50));
  // Down by a notch and a half, then back up by one.
  Send(Wheel(0, -1.5f));
  EXPECT_EQ(Scroll->GetViewportPosition().Y, 1.5f * TScrollBox::WheelStep);
  Send(Wheel(0, -1, SDL_MOUSEWHEEL_FLIPPED));
  EXPECT_EQ(Scroll->GetViewportPosition().Y, 0.5f * TScrollBox::WheelStep);
  // To the right: sideways.
  Send(Wheel(1, 0));
  EXPECT_EQ(Scroll->GetViewportPosition().X, TScrollBox::WheelStep);
  EXPECT_EQ(Wheels, (std::vector<std::pair<int, TShiftState>>{
                        {-180, {}}, {120, {}}, {-120, {ssHorizontal}}}));
}

TEST_F(WindowInput, ThePointerIsTheEffectiveCursorOfTheControlUnderIt) {
  // Field covers window coordinates 20 to 40 by 30 to 50. At 25,35 it is hovered, and having no
  // cursor of its own it shows its parent's I-beam.
  auto* Field = new TColorBox(Box, {0, 0, 20, 20}, TAlphaColors::Lime);
  Box->SetCursor(TCursor::crIBeam);
  Send(Motion(25, 35));
  ASSERT_EQ(Form.GetHovered(), Field);
  EXPECT_EQ(Detail::ShownCursor(), TCursor::crIBeam);
  EXPECT_EQ(SDL_GetCursor(), Detail::SystemCursor(TCursor::crIBeam));
  Field->SetCursor(TCursor::crHandPoint);
  Send(Motion(26, 35));
  EXPECT_EQ(SDL_GetCursor(), Detail::SystemCursor(TCursor::crHandPoint));
  Send(Motion(150, 120));
  EXPECT_EQ(SDL_GetCursor(), Detail::SystemCursor(TCursor::crArrow));

  // The control that holds the mouse keeps its pointer wherever it goes.
  Send(Motion(60, 60));
  Send(Button(true, SDL_BUTTON_LEFT, 60, 60));
  Send(Motion(150, 120, SDL_BUTTON_LMASK));
  EXPECT_EQ(Detail::ShownCursor(), TCursor::crIBeam);
  Send(Button(false, SDL_BUTTON_LEFT, 150, 120));
  EXPECT_EQ(Detail::ShownCursor(), TCursor::crArrow);

  // Leaving the window leaves every control.
  Send(Motion(30, 40));
  ASSERT_NE(Form.GetHovered(), nullptr);
  Send(Window(SDL_WINDOWEVENT_LEAVE));
  EXPECT_EQ(Form.GetHovered(), nullptr);
}

// A window close and SDL_QUIT each ask the handler, which starts with CanClose true. Answering
// false leaves the application running.
TEST_F(WindowInput, ClosingAsksTheForm) {
  int Asked = 0;
  bool Allow = false;
  Host->SetOnCloseQuery([&](TObject* Sender, bool& CanClose) {
    EXPECT_EQ(Sender, Host.get());
    EXPECT_TRUE(CanClose);
    ++Asked;
    CanClose = Allow;
  });
  Send(Window(SDL_WINDOWEVENT_CLOSE));
  Send(Blank(SDL_QUIT));
  EXPECT_EQ(Asked, 2);
  EXPECT_FALSE(Application().GetTerminated());
  Allow = true;
  Send(Window(SDL_WINDOWEVENT_CLOSE));
  EXPECT_TRUE(Application().GetTerminated());
  // With the request already set, Run returns immediately and clears it again for the next check.
  Application().Run(); // ends at once, and clears the request
  Host->SetOnCloseQuery(nullptr);
  // With no handler, SDL_QUIT terminates without asking.
  Send(Blank(SDL_QUIT));
  EXPECT_TRUE(Application().GetTerminated());
  Application().Run();
}

// Files between SDL_DROPBEGIN and SDL_DROPCOMPLETE are held back and handed over as one list on
// completion, in arrival order.
TEST_F(WindowInput, DroppedFilesArriveTogether) {
  std::vector<std::vector<std::string>> Drops;
  Host->SetOnDropFiles([&](TObject* Sender, const std::vector<std::string>& Files) {
    EXPECT_EQ(Sender, Host.get());
    Drops.push_back(Files);
  });
  Send(Drop(SDL_DROPBEGIN));
  Send(Drop(SDL_DROPFILE, "/tmp/one.pdf"));
  Send(Drop(SDL_DROPFILE, "/tmp/zwei größe.pdf"));
  EXPECT_TRUE(Drops.empty());
  Send(Drop(SDL_DROPCOMPLETE));
  // Without a drop around it, a file is a drop of its own; text is no file.
  Send(Drop(SDL_DROPFILE, "/tmp/three.pdf"));
  Send(Drop(SDL_DROPTEXT, "some text"));
  EXPECT_EQ(Drops, (std::vector<std::vector<std::string>>{{"/tmp/one.pdf", "/tmp/zwei größe.pdf"},
                                                          {"/tmp/three.pdf"}}));
}

} // namespace
