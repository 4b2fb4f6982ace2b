#include <Fmx/Forms.hpp>
#include <Fmx/StdCtrls.hpp>

#include "support/Pixels.hpp"

#include <gtest/gtest.h>

using namespace Fmx;
using TestSupport::PixelOf;

namespace {

class ButtonPress : public ::testing::Test {
protected:
  ButtonPress() {
    Form.SetClientWidth(200);
    Form.SetClientHeight(40);
    Button->SetParent(&Form);
    Button->SetBounds(10, 5, 80, 24);
    Button->SetText(u"Open");
    Button->SetOnClick([this](TObject*) { ++Clicks; });
  }

  void ClickAt(float X, float Y, float ReleaseX, float ReleaseY) {
    Form.MouseDown(mbLeft, {ssLeft}, X, Y);
    Form.MouseMove({ssLeft}, ReleaseX, ReleaseY);
    Form.MouseUp(mbLeft, {}, ReleaseX, ReleaseY);
  }

  uint16_t Press(uint16_t Key, TShiftState Shift = {}) {
    char16_t Char = 0;
    Form.KeyDown(Key, Char, Shift);
    return Key;
  }

  // The face's colour beside the text, away from the rounded corners.
  TAlphaColor Face() { return PixelOf(*PaintForm(Form), 10 + 6, 5 + 12); }

  TForm Form{nullptr};
  TButton* Button = new TButton(&Form);
  int Clicks = 0;
};

TEST_F(ButtonPress, ClicksOnAReleaseInsideOnly) {
  ClickAt(20, 15, 30, 20);
  EXPECT_EQ(Clicks, 1);
  ClickAt(20, 15, 150, 20);
  EXPECT_EQ(Clicks, 1);
  // Out and back in before the release still clicks.
  Form.MouseDown(mbLeft, {ssLeft}, 20, 15);
  Form.MouseMove({ssLeft}, 150, 20);
  Form.MouseMove({ssLeft}, 40, 20);
  Form.MouseUp(mbLeft, {}, 40, 20);
  EXPECT_EQ(Clicks, 2);
  // The right button does not click.
  Form.MouseDown(mbRight, {ssRight}, 20, 15);
  Form.MouseUp(mbRight, {}, 20, 15);
  EXPECT_EQ(Clicks, 2);
}

TEST_F(ButtonPress, QuickPressesAreAClickEach) {
  ClickAt(20, 15, 20, 15);
  ClickAt(20, 15, 20, 15);
  ClickAt(20, 15, 20, 15);
  EXPECT_EQ(Clicks, 3);
}

TEST_F(ButtonPress, SpaceAndEnterClickTheFocusedButton) {
  EXPECT_TRUE(Button->GetCanFocus());
  Press(vkSpace);
  EXPECT_EQ(Clicks, 0) << "not focused";
  Button->SetFocus();
  EXPECT_EQ(Press(vkSpace), 0);
  EXPECT_EQ(Press(vkReturn), 0);
  EXPECT_EQ(Clicks, 2);
  // Other keys, and the space the host sends as a character, do nothing.
  EXPECT_EQ(Press(vkEscape), vkEscape);
  char16_t Char = u' ';
  uint16_t Key = 0;
  Form.KeyDown(Key, Char, {});
  EXPECT_EQ(Clicks, 2);
  // The application sees the key first and may take it.
  Button->SetOnKeyDown([](TObject*, uint16_t& Taken, char16_t&, TShiftState) { Taken = 0; });
  Press(vkReturn);
  EXPECT_EQ(Clicks, 2);
}

TEST_F(ButtonPress, FaceIsLighterWhenHotAndDarkerWhenPressed) {
  auto Brightness = [](TAlphaColor Color) {
    return (Color >> 16 & 0xFF) + (Color >> 8 & 0xFF) + (Color & 0xFF);
  };
  const auto Normal = Brightness(Face());
  Form.MouseMove({}, 20, 15);
  const auto Hot = Brightness(Face());
  Form.MouseDown(mbLeft, {ssLeft}, 20, 15);
  const auto Pressed = Brightness(Face());
  Form.MouseMove({ssLeft}, 150, 20);
  const auto PressedOutside = Brightness(Face());
  Form.MouseUp(mbLeft, {}, 150, 20);
  EXPECT_GT(Hot, Normal);
  EXPECT_LT(Pressed, Normal);
  EXPECT_EQ(PressedOutside, Normal);

  // A toggle that is on looks pressed, hot or not, and a click leaves it on.
  Form.MouseMove({}, 150, 20);
  Button->SetIsPressed(true);
  EXPECT_EQ(Brightness(Face()), Pressed);
  Form.MouseMove({}, 20, 15);
  EXPECT_EQ(Brightness(Face()), Pressed);
  ClickAt(20, 15, 20, 15);
  EXPECT_TRUE(Button->GetIsPressed());
  Button->SetIsPressed(false);
  EXPECT_EQ(Brightness(Face()), Hot);
}

TEST_F(ButtonPress, FocusShowsADashedOutline) {
  auto Unfocused = PaintForm(Form);
  Button->SetFocus();
  auto Focused = PaintForm(Form);
  // The outline runs 3 units inside the button's edge.
  int Changed = 0;
  for (int X = 13; X < 87; ++X)
    Changed += PixelOf(*Focused, X, 8) != PixelOf(*Unfocused, X, 8);
  EXPECT_GT(Changed, 40);
  EXPECT_LT(Changed, 74) << "dashed, not solid";
}

} // namespace
