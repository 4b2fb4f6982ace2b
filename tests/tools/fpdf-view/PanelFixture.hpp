// For the tests of the panels: a form made by the test to hold them, and
// keys and clicks sent to it as the window would.
#pragma once

#include "support/ScreenScale.hpp"

#include <Fmx/Forms.hpp>
#include <Fmx/StdCtrls.hpp>

#include <gtest/gtest.h>

#include <string>

namespace TestSupport {

class TPanelFixture : public ::testing::Test {
protected:
  TPanelFixture() {
    Form.SetClientWidth(900);
    Form.SetClientHeight(600);
  }

  void Press(uint16_t Key, Fmx::TShiftState Shift = {}) {
    char16_t Char = 0;
    Form.KeyDown(Key, Char, Shift);
  }
  void Type(const std::u16string& Text) {
    for (char16_t Char : Text) {
      uint16_t Key = 0;
      Form.KeyDown(Key, Char, {});
    }
  }
  void Click(Fmx::TControl& Control) {
    const Fmx::TPointF At =
        Control.LocalToAbsolute({Control.GetWidth() / 2, Control.GetHeight() / 2});
    Form.MouseDown(Fmx::mbLeft, {}, At.X, At.Y);
    Form.MouseUp(Fmx::mbLeft, {}, At.X, At.Y);
  }

  TScreenScale Scale{1};
  Fmx::TForm Form{nullptr};
};

} // namespace TestSupport
