// The window filling its display and coming back to its size.
#include "window/host/WindowFixture.hpp"

#include <gtest/gtest.h>

namespace {

class WindowFullScreen : public TestSupport::TWindowTest {};

TEST_F(WindowFullScreen, FillsTheDisplayAndComesBack) {
  EXPECT_FALSE(Host->GetFullScreen());
  SDL_DisplayMode Display{};
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &Display), 0) << SDL_GetError();
  Host->SetFullScreen(true);
  Settle();
  EXPECT_TRUE(Host->GetFullScreen());
  EXPECT_EQ(Form.GetClientWidth(), Display.w);
  EXPECT_EQ(Form.GetClientHeight(), Display.h);
  // Asking again changes nothing.
  Host->SetFullScreen(true);
  Host->SetFullScreen(false);
  Settle();
  EXPECT_FALSE(Host->GetFullScreen());
  EXPECT_EQ(Form.GetClientWidth(), 200);
  EXPECT_EQ(Form.GetClientHeight(), 150);
}

} // namespace
