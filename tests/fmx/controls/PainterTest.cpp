/*
 * Tests how a form and its controls are painted into a bitmap: the size at the screen scale, the
 * background fill, paint order and clipping, and the skipping of controls out of sight. It also
 * covers the OnPainting hook, PaintTo onto another canvas, and repainting only an invalid area.
 * Each TBox fills its local rectangle with one colour and logs its name. Mask and PixelOf on the
 * result then show what was drawn, and the log shows which controls painted, and in what order.
 * Boxes are owned by the fixture's 8 by 6 form.
 */
#include <Fmx/Forms.hpp>
#include <Fmx/Layouts.hpp>
#include <Fmx/Platform.hpp>

#include "support/Pixels.hpp"
#include "support/ScreenScale.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Fmx;
using TestSupport::Mask;
using TestSupport::PixelOf;

namespace {

using TRows = std::vector<std::string>;
using TLog = std::vector<std::string>;

// A control that fills its local rectangle with its colour and notes that it
// painted.
class TBox : public TControl {
public:
  // Owner and parent differ: the owner frees the box, and the parent places and clips it.
  TBox(TComponent* Owner, TFmxObject* Parent, TRectF Bounds, TAlphaColor Color, TLog& Log,
       std::string Name)
      : TControl(Owner), FColor(Color), FLog(Log), FName(std::move(Name)) {
    SetParent(Parent);
    SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
  }

  // Set by a test to make Paint throw after filling, to check that no canvas is left behind on
  // error.
  bool FRaise = false;
  // The canvas Paint last drew on, compared with the one OnPainting received.
  TCanvas* FCanvasSeen = nullptr;

protected:
  // Logs before drawing, so a control appears in the log even when it then throws.
  void Paint() override {
    FLog.push_back(FName);
    FCanvasSeen = GetCanvas();
    GetCanvas()->GetFill()->SetColor(FColor);
    GetCanvas()->FillRect(GetLocalRect(), 0, 0, AllCorners, 1);
    if (FRaise)
      throw std::runtime_error("paint failed");
  }

private:
  TAlphaColor FColor;
  TLog& FLog;
  std::string FName;
};

using TestSupport::TScreenScale;

constexpr TAlphaColor White = TAlphaColors::White;
constexpr TAlphaColor Red = TAlphaColors::Red;
constexpr TAlphaColor Blue = TAlphaColors::Blue;

class FmxPainter : public ::testing::Test {
protected:
  FmxPainter() {
    Form.SetClientWidth(8);
    Form.SetClientHeight(6);
  }

  // Every box is owned by Form, so tests create them without deleting them.
  TBox* Box(TFmxObject* Parent, TRectF Bounds, TAlphaColor Color, std::string Name) {
    return new TBox(&Form, Parent, Bounds, Color, Log, std::move(Name));
  }

  TForm Form{nullptr};
  TLog Log;
};

TEST_F(FmxPainter, FormBitmapIsTheClientAreaAtTheScreenScale) {
  struct TCase {
    float Scale;
    int Width, Height;
  } Cases[] = {{0, 101, 51}, {1, 101, 51}, {2, 202, 102}, {1.5f, 151, 76}};
  Form.SetClientWidth(101);
  Form.SetClientHeight(51);
  for (const TCase& Case : Cases) {
    std::unique_ptr<TScreenScale> Screen;
    if (Case.Scale > 0)
      Screen = std::make_unique<TScreenScale>(Case.Scale);
    std::unique_ptr<TBitmap> Bitmap = PaintForm(Form);
    EXPECT_EQ(Bitmap->GetWidth(), Case.Width) << Case.Scale;
    EXPECT_EQ(Bitmap->GetHeight(), Case.Height) << Case.Scale;
    EXPECT_EQ(Bitmap->GetPixelFormat(), TPixelFormat::RGBA);
    // The bottom-right pixel checks that the last row and column are filled too.
    EXPECT_EQ(PixelOf(*Bitmap, Case.Width - 1, Case.Height - 1), White);
  }

  // A NaN scale makes PaintForm throw ECanvasError.
  TScreenScale Broken(std::numeric_limits<float>::quiet_NaN());
  EXPECT_THROW(PaintForm(Form), ECanvasError);
}

TEST_F(FmxPainter, BackgroundIsTheFormsFillAndThePaintMarkIsCleared) {
  Form.GetFill()->SetColor(0x80102030);
  Form.Invalidate();
  std::unique_ptr<TBitmap> Bitmap = PaintForm(Form);
  EXPECT_EQ(PixelOf(*Bitmap, 3, 3), 0x80102030u); // cleared to it, not blended
  EXPECT_FALSE(Form.GetNeedsPaint());

  Form.GetFill()->SetKind(TBrushKind::None);
  // With no brush kind, pixels stay zero, because the form's fill is not drawn.
  EXPECT_EQ(PixelOf(*PaintForm(Form), 3, 3), 0u);

  Form.SetClientWidth(0);
  // A zero width gives an empty bitmap rather than an error.
  EXPECT_TRUE(PaintForm(Form)->IsEmpty());
}

TEST_F(FmxPainter, ControlsPaintInOrderParentsFirstClippedToTheirParents) {
  TBox* Back = Box(&Form, {0, 0, 4, 4}, Red, "back");
  Box(Back, {2, 2, 6, 6}, Blue, "inside back"); // clipped to back's 4 x 4
  Box(&Form, {3, 0, 5, 1}, 0xFF00FF00, "front");
  // Row 0 has five marked pixels: back covers columns 0 to 3, and front adds columns 3 and 4.
  EXPECT_EQ(Mask(*PaintForm(Form), White),
            (TRows{"#####...", "####....", "####....", "####....", "........", "........"}));
  // A parent paints before its children, and its children paint before its later siblings.
  EXPECT_EQ(Log, (TLog{"back", "inside back", "front"}));

  std::unique_ptr<TBitmap> Bitmap = PaintForm(Form);
  EXPECT_EQ(PixelOf(*Bitmap, 3, 0), 0xFF00FF00u); // the later sibling on top
  EXPECT_EQ(PixelOf(*Bitmap, 3, 3), Blue);
  EXPECT_EQ(PixelOf(*Bitmap, 1, 1), Red);
}

TEST_F(FmxPainter, ControlsOutOfSightAreSkippedWithTheirChildren) {
  TBox* Hidden = Box(&Form, {0, 0, 2, 2}, Red, "hidden");
  Box(Hidden, {0, 0, 1, 1}, Red, "in hidden");
  Hidden->SetVisible(false);
  TBox* Far = Box(&Form, {100, 0, 110, 10}, Red, "far");
  // Far's child reaches back to form x 0 to 5, but it is skipped with Far, which lies wholly right
  // of the 8-pixel form.
  Box(Far, {-100, 0, 5, 5}, Red, "in far");
  TBox* Empty = Box(&Form, {1, 1, 1, 1}, Red, "empty");
  // Empty has zero size, so its 3 by 3 child is skipped with it.
  Box(Empty, {0, 0, 3, 3}, Red, "in empty");
  // Half a pixel in: no pixel centre is covered.
  Box(&Form, {7.6f, 0, 9, 2}, Red, "sliver");
  EXPECT_EQ(Mask(*PaintForm(Form), White), (TRows(6, "........")));
  // No Paint runs at all.
  EXPECT_EQ(Log, TLog{});
}

TEST_F(FmxPainter, ScaleMapsPositionsAndSizes) {
  TScreenScale Screen(2);
  Form.SetClientWidth(4);
  Form.SetClientHeight(3);
  TBox* Parent = Box(&Form, {0.5f, 0.5f, 3, 2.5f}, Red, "parent");
  Box(Parent, {1.5f, 0, 3, 1}, Blue, "child");
  std::unique_ptr<TBitmap> Bitmap = PaintForm(Form);
  // At scale 2 the parent's 0.5 to 3 by 0.5 to 2.5 covers pixel columns 1 to 5 and rows 1 to 4.
  EXPECT_EQ(Mask(*Bitmap, White),
            (TRows{"........", ".#####..", ".#####..", ".#####..", ".#####..", "........"}));
  // The child at form 2 to 3.5 by 0.5 to 1.5 doubles to columns 4 to 6 and rows 1 to 2. The
  // parent's right edge clips it to columns 4 and 5.
  EXPECT_EQ(PixelOf(*Bitmap, 4, 1), Blue);
  EXPECT_EQ(PixelOf(*Bitmap, 5, 2), Blue);
  EXPECT_EQ(PixelOf(*Bitmap, 3, 1), Red);
}

TEST_F(FmxPainter, OnPaintingComesFirstAndTheCanvasIsThereOnlyWhilePainting) {
  TBox* Control = Box(&Form, {1, 1, 5, 4}, Red, "control");
  TRectF Seen;
  TCanvas* CanvasSeen = nullptr;
  Control->SetOnPainting([&](TObject* Sender, TCanvas* Canvas, const TRectF& ARect) {
    EXPECT_EQ(Sender, Control);
    Log.push_back("painting");
    Seen = ARect;
    CanvasSeen = Canvas;
  });
  PaintForm(Form);
  EXPECT_EQ(Log, (TLog{"painting", "control"}));
  // ARect is the local rectangle, 4 by 3 from bounds 1,1 to 5,4.
  EXPECT_EQ(Seen, (TRectF{0, 0, 4, 3}));
  EXPECT_EQ(Control->FCanvasSeen, CanvasSeen);
  EXPECT_NE(CanvasSeen, nullptr);
  // Outside painting the control holds no canvas.
  EXPECT_EQ(Control->GetCanvas(), nullptr);
}

TEST_F(FmxPainter, AnExceptionFromPaintLeavesNoCanvasBehind) {
  TBox* Parent = Box(&Form, {0, 0, 4, 4}, Red, "parent");
  TBox* Child = Box(Parent, {0, 0, 2, 2}, Blue, "child");
  Child->FRaise = true;
  EXPECT_THROW(PaintForm(Form), std::runtime_error);
  EXPECT_EQ(Child->GetCanvas(), nullptr);
  EXPECT_EQ(Parent->GetCanvas(), nullptr);
  Child->FRaise = false;
  // Once it no longer throws, the child paints over the parent at 0,0.
  EXPECT_EQ(PixelOf(*PaintForm(Form), 0, 0), Blue);
}

TEST_F(FmxPainter, HandlersMayFreeControlsWhileTheFormPaints) {
  TBox* First = Box(&Form, {0, 0, 2, 2}, Red, "first");
  TBox* Second = Box(&Form, {2, 0, 4, 2}, Red, "second");
  TBox* Doomed = Box(First, {0, 0, 1, 1}, Red, "doomed");
  Box(Doomed, {0, 0, 1, 1}, Red, "in doomed");
  // First's OnPainting frees Second before its turn, and Doomed frees itself and its child; only
  // First's Paint runs.
  First->SetOnPainting([&](TObject*, TCanvas*, const TRectF&) { delete Second; });
  Doomed->SetOnPainting([&](TObject*, TCanvas*, const TRectF&) { delete Doomed; });
  PaintForm(Form);
  EXPECT_EQ(Log, (TLog{"first"}));
}

TEST_F(FmxPainter, ScrollBoxesShowWhatTheirViewportShows) {
  auto* Scroll = new TScrollBox(&Form);
  Scroll->SetParent(&Form);
  Scroll->SetBounds(0, 0, 4, 4);
  Box(Scroll, {0, 6, 2, 10}, Red, "below");
  // With the child below the 4 by 4 box, the bitmap is still full width and nothing paints.
  EXPECT_EQ(PaintForm(Form)->GetWidth(), 8);
  EXPECT_EQ(Log, TLog{});
  // Scrolling 5 down puts the child at y 1 to 5, which the box's bottom at 4 cuts to rows 1 to 3.
  Scroll->SetViewportPosition({0, 5});
  EXPECT_EQ(Mask(*PaintForm(Form), White),
            (TRows{"........", "##......", "##......", "##......", "........", "........"}));
}

TEST_F(FmxPainter, PaintToDrawsOneTreeOntoARectangleOfACanvas) {
  TBox* Root = Box(&Form, {50, 50, 60, 60}, Red, "root");
  Box(Root, {5, 0, 10, 10}, Blue, "right half");
  Root->SetOnPainting(
      [&](TObject*, TCanvas*, const TRectF&) { EXPECT_TRUE(Root->GetInPaintTo()); });
  TBitmap Bitmap(10, 8);
  TCanvas Canvas(Bitmap, 1);
  const TMatrix Matrix = TMatrix::CreateTranslation(0, 1);
  Canvas.SetMatrix(Matrix);
  Canvas.SetClip({0, 0, 10, 6});
  Root->PaintTo(Canvas, {2, 1, 7, 11}); // half as wide, through the canvas's matrix and clip
  // The 10 by 10 root maps onto 5 by 10 at 2,1. The matrix shifts it to rows 2 to 11, and the clip
  // keeps rows 2 to 5.
  EXPECT_EQ(Mask(Bitmap, 0), (TRows{"..........", "..........", "..#####...", "..#####...",
                                    "..#####...", "..#####...", "..........", ".........."}));
  EXPECT_EQ(PixelOf(Bitmap, 3, 2), Red);
  // The right half starts at local x 5, which halves to canvas x 4.5, so column 4 is blue and
  // column 3 red.
  EXPECT_EQ(PixelOf(Bitmap, 4, 2), Blue);
  EXPECT_FALSE(Root->GetInPaintTo());
  // PaintTo restores the canvas's matrix and clip afterwards.
  EXPECT_EQ(Canvas.GetMatrix(), Matrix);
  EXPECT_EQ(Canvas.GetClip(), (TRect{0, 0, 10, 6}));
  EXPECT_THROW(Canvas.Clear(0), ECanvasError); // the scene it began has ended
  EXPECT_EQ(Log, (TLog{"root", "right half"}));

  // An infinite target rectangle is refused with ECanvasError.
  EXPECT_THROW(Root->PaintTo(Canvas, {0, 0, std::numeric_limits<float>::infinity(), 1}),
               ECanvasError);
}

} // namespace

TEST_F(FmxPainter, AControlsInvalidRectIsWhatTheFormPaintsAndNothingAroundIt) {
  TBox* Back = Box(&Form, {0, 0, 8, 6}, Red, "back");
  TBox* Inner = Box(Back, {2, 1, 6, 5}, Blue, "inner");
  std::unique_ptr<TBitmap> Frame = PaintForm(Form);
  EXPECT_FALSE(Form.GetNeedsPaint());

  // Areas in local coordinates add up in form coordinates; empty and
  // non-finite ones ask for nothing.
  Inner->InvalidateRect({0, 0, 1, 1});
  // Shifted by Inner's 2,1, this becomes 4,3 to 5,4, and its union with 2,1 to 3,2 gives the area
  // checked below.
  Inner->InvalidateRect({2, 2, 3, 3});
  // Zero width, so it asks for nothing.
  Inner->InvalidateRect({1, 1, 1, 4});
  Inner->InvalidateRect({0, 0, std::numeric_limits<float>::quiet_NaN(), 1});
  ASSERT_TRUE(Form.GetNeedsPaint());
  ASSERT_TRUE(Form.GetInvalidArea());
  const TRectF Area = *Form.GetInvalidArea();
  EXPECT_EQ(Area.Left, 2);
  EXPECT_EQ(Area.Top, 1);
  EXPECT_EQ(Area.Right, 5);
  EXPECT_EQ(Area.Bottom, 4);

  // Only that part is painted; the pixels around it stay as the frame had them.
  Frame->Clear(0xFF00FF00);
  Log.clear();
  // Repaints only the pixel rectangle into the existing frame at scale 1; the frame was first
  // cleared to a marker colour, so untouched pixels keep it.
  PaintForm(Form, *Frame, 1, TRect{2, 1, 5, 4});
  EXPECT_FALSE(Form.GetNeedsPaint());
  EXPECT_EQ(Mask(*Frame, 0xFF00FF00),
            (TRows{"........", "..###...", "..###...", "..###...", "........", "........"}));
  EXPECT_EQ(PixelOf(*Frame, 3, 2), Blue);
  // Every control overlapping the area paints again, parents first.
  EXPECT_EQ(Log, (TLog{"back", "inner"}));

  // Asking for the whole form wins over any area.
  Inner->InvalidateRect({0, 0, 1, 1});
  Form.Invalidate();
  Inner->InvalidateRect({0, 0, 1, 1});
  // Once the whole form is invalid, later area requests bring no area back.
  EXPECT_FALSE(Form.GetInvalidArea().has_value());
}
