/*
 * Checks how docked children are laid out in a form or layout: Top and Bottom strips take the full
 * width in creation order, Left and Right share the height left between them, Client fills the
 * middle and None keeps its own bounds. The layout is redone when the parent is resized and when a
 * child's size, visibility or alignment changes or the child is destroyed.
 */
#include <Fmx/Forms.hpp>
#include <Fmx/Layouts.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Fmx;

namespace {

// Parent is both owner and visual parent, so the control is freed with Parent; the size is set
// before the alignment.
TControl* Docked(TFmxObject& Parent, TAlignLayout Align, float Width, float Height) {
  auto* Control = new TControl(&Parent);
  Control->SetParent(&Parent);
  Control->SetBounds(0, 0, Width, Height);
  Control->SetAlign(Align);
  return Control;
}

// Top and bottom strips first, then left and right in what is left, the
// client in the middle; laid out again when the form resizes.
TEST(FmxAlignment, DocksOnTheFormAndFollowsItsClientSize) {
  TForm Form(nullptr);
  Form.SetClientWidth(200);
  Form.SetClientHeight(100);
  TControl* Client = Docked(Form, TAlignLayout::Client, 1, 1);
  TControl* Left = Docked(Form, TAlignLayout::Left, 30, 1);
  TControl* Top = Docked(Form, TAlignLayout::Top, 1, 20);
  TControl* Right = Docked(Form, TAlignLayout::Right, 40, 1);
  TControl* Bottom = Docked(Form, TAlignLayout::Bottom, 1, 10);
  // Created after Top, so it stacks below it, from 20 to 25.
  TControl* Top2 = Docked(Form, TAlignLayout::Top, 1, 5);
  TControl* Free = Docked(Form, TAlignLayout::None, 7, 8);
  EXPECT_EQ(Top->GetBoundsRect(), (TRectF{0, 0, 200, 20}));
  EXPECT_EQ(Top2->GetBoundsRect(), (TRectF{0, 20, 200, 25}));
  EXPECT_EQ(Bottom->GetBoundsRect(), (TRectF{0, 90, 200, 100}));
  // Left and Right span 25 to 90, between the top strips, 20 + 5, and the bottom strip at 90.
  EXPECT_EQ(Left->GetBoundsRect(), (TRectF{0, 25, 30, 90}));
  EXPECT_EQ(Right->GetBoundsRect(), (TRectF{160, 25, 200, 90}));
  // Client gets 200 - 30 - 40 = 130 units of width.
  EXPECT_EQ(Client->GetBoundsRect(), (TRectF{30, 25, 160, 90}));
  EXPECT_EQ(Free->GetBoundsRect(), (TRectF{0, 0, 7, 8}));

  int FormResizes = 0;
  Form.SetOnResize([&](TObject*) { ++FormResizes; });
  std::vector<TRectF> SeenByClient;
  Client->SetOnResize([&](TObject*) { SeenByClient.push_back(Client->GetBoundsRect()); });
  Form.SetClientWidth(300);
  // The second call changes nothing, so only one resize is counted.
  Form.SetClientWidth(300);
  EXPECT_EQ(FormResizes, 1);
  EXPECT_EQ(SeenByClient, (std::vector<TRectF>{{30, 25, 260, 90}}));
  EXPECT_EQ(Right->GetBoundsRect(), (TRectF{260, 25, 300, 90}));

  // Too small a form leaves the middle empty rather than negative.
  Form.SetClientHeight(10);
  // The strips need 20 + 5 + 10 = 35 units, more than 10, so the client's height is floored at 0.
  EXPECT_EQ(Client->GetHeight(), 0);
  EXPECT_EQ(Form.GetClientHeight(), 10);
  Form.SetClientHeight(-4);
  EXPECT_EQ(Form.GetClientHeight(), 0);
}

TEST(FmxAlignment, ChildrenChangingAlignVisibilityOrSizeRelayTheirSiblings) {
  TLayout Parent(nullptr);
  Parent.SetBounds(0, 0, 100, 100);
  TControl* Top = Docked(Parent, TAlignLayout::Top, 1, 20);
  TControl* Client = Docked(Parent, TAlignLayout::Client, 1, 1);
  EXPECT_EQ(Client->GetBoundsRect(), (TRectF{0, 20, 100, 100}));
  Top->SetHeight(30);
  EXPECT_EQ(Client->GetBoundsRect(), (TRectF{0, 30, 100, 100}));
  Top->SetVisible(false);
  EXPECT_EQ(Client->GetBoundsRect(), (TRectF{0, 0, 100, 100}));
  Top->SetVisible(true);
  // Align None takes Top out of the layout; it keeps its bounds but no longer pushes Client down.
  Top->SetAlign(TAlignLayout::None);
  EXPECT_EQ(Client->GetBoundsRect(), (TRectF{0, 0, 100, 100}));
  Top->SetAlign(TAlignLayout::Bottom);
  // As a Bottom strip of height 30 it takes 70 to 100.
  EXPECT_EQ(Top->GetBoundsRect(), (TRectF{0, 70, 100, 100}));
  EXPECT_EQ(Client->GetBoundsRect(), (TRectF{0, 0, 100, 70}));
  delete Top;
  EXPECT_EQ(Client->GetBoundsRect(), (TRectF{0, 0, 100, 100}));
  // A nested layout realigns its own children when it is resized.
  TControl* Inner = Docked(*Client, TAlignLayout::Right, 10, 1);
  Parent.SetWidth(50);
  EXPECT_EQ(Inner->GetBoundsRect(), (TRectF{40, 0, 50, 100}));
}

} // namespace
