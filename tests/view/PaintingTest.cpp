#include <Velmont.FireMonkey.PDFium.hpp>

#include <Fmx/Fmx.hpp>

#include "api/EngineObjects.hpp"
#include "support/Drawings.hpp"
#include "support/PdfWriter.hpp"
#include "support/Pixels.hpp"
#include "support/Raised.hpp"
#include "support/ScreenScale.hpp"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::DrawnPage;
using TestSupport::PdfErrorOf;

namespace {

// What the engine was asked to render: the bitmap's size and where the page
// image lay on it.
struct EngineRender {
  int Width = 0, Height = 0, StartX = 0, StartY = 0, SizeX = 0, SizeY = 0;
  bool operator==(const EngineRender&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const EngineRender& R) {
  return Out << R.Width << 'x' << R.Height << " at " << R.StartX << ',' << R.StartY << " of "
             << R.SizeX << 'x' << R.SizeY;
}

std::vector<EngineRender>* Recorded = nullptr;

// Records the engine renders made while it lives.
class RenderRecorder {
public:
  RenderRecorder() { Recorded = &FRenders; }
  ~RenderRecorder() { Recorded = nullptr; }
  RenderRecorder(const RenderRecorder&) = delete;
  RenderRecorder& operator=(const RenderRecorder&) = delete;
  const std::vector<EngineRender>& Renders() const { return FRenders; }

private:
  std::vector<EngineRender> FRenders;
};

} // namespace

// Interposes the engine's function for the whole test program, so that a
// test sees which window of the page the view asked for.
extern "C" void FPDF_RenderPageBitmap(FPDF_BITMAP bitmap, FPDF_PAGE page, int start_x, int start_y,
                                      int size_x, int size_y, int rotate, int flags) {
  using Function = void (*)(FPDF_BITMAP, FPDF_PAGE, int, int, int, int, int, int);
  static const auto Engine = reinterpret_cast<Function>(dlsym(RTLD_NEXT, "FPDF_RenderPageBitmap"));
  if (Recorded)
    Recorded->push_back({FPDFBitmap_GetWidth(bitmap), FPDFBitmap_GetHeight(bitmap), start_x,
                         start_y, size_x, size_y});
  Engine(bitmap, page, start_x, start_y, size_x, size_y, rotate, flags);
}

namespace {

constexpr Fmx::TAlphaColor White = Fmx::TAlphaColors::White;
constexpr Fmx::TAlphaColor Navy = Fmx::TAlphaColors::Navy;

// A square page, so that a view of 2:1 shows it stretched: red in its
// top-left quarter, blue in a small box at the bottom right.
const std::string& Quarters() {
  static const std::string Document = TestSupport::MakeDrawing(
      {DrawnPage{100, 100, {{0, 50, 50, 50, 0xFF0000}, {80, 0, 20, 10, 0x0000FF}}}});
  return Document;
}

using ScreenScale = TestSupport::TScreenScale;

using TestSupport::PixelOf;

// The first pixel of the Width by Height area at (X, Y) of Painted that
// differs from Expected's pixel at (ExpectedX + x, ExpectedY + y); empty when
// all agree.
std::string FirstDifference(Fmx::TBitmap& Painted, int X, int Y, Fmx::TBitmap& Expected,
                            int ExpectedX, int ExpectedY, int Width, int Height) {
  Fmx::TBitmapData P, E;
  EXPECT_TRUE(Painted.Map(Fmx::TMapAccess::Read, P));
  EXPECT_TRUE(Expected.Map(Fmx::TMapAccess::Read, E));
  std::string Found;
  for (int Row = 0; Row < Height && Found.empty(); ++Row)
    for (int Column = 0; Column < Width && Found.empty(); ++Column) {
      Fmx::TAlphaColor Got = P.GetPixel(X + Column, Y + Row);
      Fmx::TAlphaColor Want = E.GetPixel(ExpectedX + Column, ExpectedY + Row);
      if (Got != Want)
        Found = "at " + std::to_string(Column) + ',' + std::to_string(Row) + ": " +
                std::to_string(Got) + " instead of " + std::to_string(Want);
    }
  Painted.Unmap(P);
  Expected.Unmap(E);
  return Found;
}

// Whether every pixel of the area is Color.
bool AllOf(Fmx::TBitmap& Bitmap, int X, int Y, int Width, int Height, Fmx::TAlphaColor Color) {
  Fmx::TBitmapData Data;
  EXPECT_TRUE(Bitmap.Map(Fmx::TMapAccess::Read, Data));
  bool Same = true;
  for (int Row = Y; Row < Y + Height && Same; ++Row)
    for (int Column = X; Column < X + Width && Same; ++Column)
      Same = Data.GetPixel(Column, Row) == Color;
  Bitmap.Unmap(Data);
  return Same;
}

// A form holding a document component on Quarters and a view of it. The
// form's own background is navy, so that what the view leaves shows.
class ViewOnForm {
public:
  ViewOnForm() {
    Form.GetFill()->SetColor(Navy);
    Form.SetClientWidth(300);
    Form.SetClientHeight(200);
    Pdf->SetName(u"Pdf1");
    Pdf->LoadDocument(TestSupport::ToBytes(Quarters()), true);
    View->SetName(u"View1");
    View->SetPdf(Pdf);
  }

  // The view on Parent (the form when none), at (X, Y), Width by Height.
  void Place(float X, float Y, float Width, float Height, Fmx::TFmxObject* Parent = nullptr) {
    View->SetParent(Parent ? Parent : &Form);
    View->SetBounds(X, Y, Width, Height);
  }

  // The document component's own render of its page at the view's options.
  std::unique_ptr<Fmx::TBitmap> Render(int32_t Width, int32_t Height, TRotation Rotation = ro0) {
    Pdf->SetPageNumber(1);
    return Pdf->RenderPage(0, 0, Width, Height, Rotation, View->GetOptions(), White);
  }

  Fmx::TForm Form{nullptr};
  TFPdf* Pdf = new TFPdf(&Form);
  TFPdfView* View = new TFPdfView(&Form);
};

} // namespace

TEST(ViewPainting, AViewPaintsItsPageStretchedOverItsBoundsAtTheScreensScale) {
  struct Case {
    float Scale;
    TRotation Rotation;
  };
  for (const Case& C : {Case{1, ro0}, Case{2, ro0}, Case{1, ro90}, Case{2, ro90}}) {
    SCOPED_TRACE("scale " + std::to_string(C.Scale) + ", rotation " + std::to_string(C.Rotation));
    ScreenScale Screen(C.Scale);
    ViewOnForm On;
    On.Place(30, 20, 200, 100);
    On.View->SetRotation(C.Rotation);
    On.View->SetActive(true);

    RenderRecorder Recorder;
    std::unique_ptr<Fmx::TBitmap> Painted = Fmx::PaintForm(On.Form);
    const int S = static_cast<int>(C.Scale);
    ASSERT_EQ(Painted->GetWidth(), 300 * S);
    // The whole page image at the device size, in one render.
    EXPECT_EQ(Recorder.Renders(),
              (std::vector<EngineRender>{{200 * S, 100 * S, 0, 0, 200 * S, 100 * S}}));

    std::unique_ptr<Fmx::TBitmap> Expected = On.Render(200 * S, 100 * S, C.Rotation);
    EXPECT_EQ(FirstDifference(*Painted, 30 * S, 20 * S, *Expected, 0, 0, 200 * S, 100 * S), "");
    // Nothing beside the view.
    EXPECT_EQ(PixelOf(*Painted, 30 * S - 1, 20 * S), Navy);
    EXPECT_EQ(PixelOf(*Painted, 230 * S, 120 * S - 1), Navy);
    EXPECT_EQ(PixelOf(*Painted, 30 * S, 120 * S), Navy);
  }
}

// The engine's own bytes, B, G, R, A, against the colours of the painted
// form, which reads its pixels through their byte-order label.
TEST(ViewPainting, ThePaintedPageHasTheEnginesColours) {
  ScreenScale Screen(2);
  ViewOnForm On;
  On.Place(0, 0, 200, 100);
  On.View->SetActive(true);
  std::unique_ptr<Fmx::TBitmap> Painted = Fmx::PaintForm(On.Form);

  LoadLibrary();
  Detail::TBitmapObject Engine(FPDFBitmap_Create(400, 200, 0));
  ASSERT_NE(Engine, nullptr);
  FPDFBitmap_FillRect(Engine.get(), 0, 0, 400, 200, 0xFFFFFFFF);
  FPDF_RenderPageBitmap(Engine.get(), On.View->GetPage(), 0, 0, 400, 200, 0, FPDF_LCD_TEXT);
  const auto* Bytes = static_cast<const uint8_t*>(FPDFBitmap_GetBuffer(Engine.get()));
  const int Stride = FPDFBitmap_GetStride(Engine.get());
  int Differences = 0;
  Fmx::TBitmapData Data;
  ASSERT_TRUE(Painted->Map(Fmx::TMapAccess::Read, Data));
  for (int Y = 0; Y < 200; ++Y)
    for (int X = 0; X < 400; ++X) {
      const uint8_t* B = Bytes + Y * Stride + X * 4;
      Fmx::TAlphaColor Want = 0xFF000000u | uint32_t{B[2]} << 16 | uint32_t{B[1]} << 8 | B[0];
      Differences += Data.GetPixel(X, Y) != Want;
    }
  Painted->Unmap(Data);
  EXPECT_EQ(Differences, 0);
  // Stretched: the red quarter of the square page is 200 by 100 pixels.
  EXPECT_EQ(PixelOf(*Painted, 199, 99), Fmx::TAlphaColors::Red);
  EXPECT_EQ(PixelOf(*Painted, 201, 99), White);
  EXPECT_EQ(PixelOf(*Painted, 199, 101), White);
}

TEST(ViewPainting, AViewPartlyOutsideItsParentRendersOnlyTheOverlap) {
  ScreenScale Screen(2);
  for (bool Scrolled : {true, false}) {
    SCOPED_TRACE(Scrolled ? "scroll box" : "layout");
    ViewOnForm On;
    // The parent shows 100 by 60 at (10, 10) of the form; the view lies 50
    // to its left and 20 above it, so its window (50, 20) - (150, 80) shows.
    Fmx::TControl* Parent = nullptr;
    if (Scrolled) {
      auto* Box = new Fmx::TScrollBox(&On.Form);
      Box->SetParent(&On.Form);
      Box->SetBounds(10, 10, 100, 60);
      On.Place(0, 0, 200, 100, Box);
      Box->SetViewportPosition({50, 20});
      Parent = Box;
    } else {
      auto* Layout = new Fmx::TLayout(&On.Form);
      Layout->SetParent(&On.Form);
      Layout->SetBounds(10, 10, 100, 60);
      On.Place(-50, -20, 200, 100, Layout);
      Parent = Layout;
    }
    ASSERT_NE(Parent, nullptr);
    On.View->SetActive(true);

    RenderRecorder Recorder;
    std::unique_ptr<Fmx::TBitmap> Painted = Fmx::PaintForm(On.Form);
    // Offset S times the hidden part, size S times the overlap.
    EXPECT_EQ(Recorder.Renders(), (std::vector<EngineRender>{{200, 120, -100, -40, 400, 200}}));
    std::unique_ptr<Fmx::TBitmap> Whole = On.Render(400, 200);
    EXPECT_EQ(FirstDifference(*Painted, 20, 20, *Whole, 100, 40, 200, 120), "");
    EXPECT_EQ(PixelOf(*Painted, 19, 20), Navy);
    EXPECT_EQ(PixelOf(*Painted, 220, 139), Navy);
    EXPECT_EQ(PixelOf(*Painted, 219, 140), Navy);
  }
}

TEST(ViewPainting, AViewWhollyOutsideWhatItsParentShowsPaintsNothing) {
  for (bool OnTheForm : {true, false}) {
    SCOPED_TRACE(OnTheForm ? "on the form" : "in a layout");
    ViewOnForm On;
    if (OnTheForm) {
      On.Place(300, 0, 200, 100);
    } else {
      auto* Layout = new Fmx::TLayout(&On.Form);
      Layout->SetParent(&On.Form);
      Layout->SetBounds(0, 0, 100, 60);
      On.Place(0, 60, 200, 100, Layout);
    }
    On.View->SetActive(true);
    int Paints = 0;
    On.View->SetOnPaint([&](Fmx::TObject*, Fmx::TCanvas*) { ++Paints; });

    RenderRecorder Recorder;
    std::unique_ptr<Fmx::TBitmap> Painted = Fmx::PaintForm(On.Form);
    EXPECT_TRUE(Recorder.Renders().empty());
    EXPECT_EQ(Paints, 0);
    EXPECT_TRUE(AllOf(*Painted, 0, 0, 300, 200, Navy));

    // Painted on its own the view still shows only what its parent shows:
    // nothing.
    Fmx::TBitmap Target(200, 100);
    Fmx::TCanvas Canvas(Target, 1);
    On.View->PaintTo(Canvas, {0, 0, 200, 100});
    EXPECT_TRUE(Recorder.Renders().empty());
    EXPECT_EQ(Paints, 0);
  }
}

TEST(ViewPainting, OnPaintFollowsThePageOnTheViewsCanvasAndComesForAnInactiveViewToo) {
  for (bool Active : {true, false}) {
    SCOPED_TRACE(Active ? "active" : "inactive");
    ViewOnForm On;
    On.Form.GetFill()->SetColor(White);
    On.Place(10, 10, 200, 100);
    if (Active)
      On.View->SetActive(true);
    int Paints = 0;
    On.View->SetOnPaint([&](Fmx::TObject* Sender, Fmx::TCanvas* Canvas) {
      ++Paints;
      EXPECT_EQ(Sender, On.View);
      ASSERT_NE(Canvas, nullptr);
      EXPECT_EQ(Canvas, On.View->GetCanvas());
      // Local coordinates: over the top-left corner of the page.
      Canvas->GetFill()->SetColor(Fmx::TAlphaColors::Lime);
      Canvas->FillRect({0, 0, 20, 10}, 0, 0, Fmx::AllCorners, 1);
    });

    RenderRecorder Recorder;
    std::unique_ptr<Fmx::TBitmap> Painted = Fmx::PaintForm(On.Form);
    EXPECT_EQ(Paints, 1);
    EXPECT_EQ(Recorder.Renders().size(), Active ? 1u : 0u);
    EXPECT_TRUE(AllOf(*Painted, 10, 10, 20, 10, Fmx::TAlphaColors::Lime));
    // The page beside the handler's fill: red when drawn, else the form.
    EXPECT_EQ(PixelOf(*Painted, 40, 15), Active ? Fmx::TAlphaColors::Red : White);
  }
}

TEST(ViewPainting, AtDesignTimeADashedFrameAndNoPage) {
  // The frame's grey, A0909090 over white at the view's absolute opacity.
  auto Blended = [](double Opacity) {
    double Alpha = 0xA0 / 255.0 * Opacity;
    return 0x90 * Alpha + 0xFF * (1 - Alpha);
  };
  struct Case {
    bool Locked;
    float Opacity;
  };
  for (const Case& C : {Case{false, 1}, Case{false, 0.5f}, Case{true, 1}}) {
    SCOPED_TRACE("locked " + std::to_string(C.Locked) + ", opacity " + std::to_string(C.Opacity));
    ViewOnForm On;
    On.Form.GetFill()->SetColor(White);
    On.Place(10, 10, 200, 100);
    On.View->SetDesigning(true);
    On.View->SetActive(true);
    On.View->SetLocked(C.Locked);
    On.View->SetOpacity(C.Opacity);

    RenderRecorder Recorder;
    std::unique_ptr<Fmx::TBitmap> Painted = Fmx::PaintForm(On.Form);
    EXPECT_TRUE(Recorder.Renders().empty());
    // Inside the frame the form's white: no page.
    EXPECT_TRUE(AllOf(*Painted, 12, 12, 196, 96, White));
    // Along the top edge: dashes of the blended grey with gaps of white.
    int Dashes = 0, Gaps = 0, Others = 0;
    for (int X = 10; X < 210; ++X) {
      Fmx::TAlphaColor Color = PixelOf(*Painted, X, 10);
      if (Color == White)
        Color = PixelOf(*Painted, X, 11);
      if (Color == White) {
        ++Gaps;
        continue;
      }
      double Grey = Blended(C.Opacity);
      bool Frame =
          (Color >> 24) == 0xFF && std::abs(static_cast<double>(Color & 0xFF) - Grey) <= 1 &&
          (Color & 0xFF) == ((Color >> 8) & 0xFF) && (Color & 0xFF) == ((Color >> 16) & 0xFF);
      ++(Frame ? Dashes : Others);
    }
    EXPECT_EQ(Others, 0);
    if (C.Locked) {
      EXPECT_EQ(Dashes, 0);
    } else {
      EXPECT_GT(Dashes, 0);
      EXPECT_GT(Gaps, 0);
    }

    // Painted into another canvas, the view leaves the frame out.
    Fmx::TBitmap Target(200, 100);
    Fmx::TCanvas Canvas(Target, 1);
    ASSERT_TRUE(Canvas.BeginScene());
    Canvas.Clear(White);
    On.View->PaintTo(Canvas, {0, 0, 200, 100});
    Canvas.EndScene();
    EXPECT_TRUE(AllOf(Target, 0, 0, 200, 100, White));
  }
}

TEST(ViewPainting, TheViewsRenderMethodsUseItsColourAndNeedAPage) {
  ViewOnForm On;
  std::unique_ptr<Fmx::TBitmap> Kept = std::make_unique<Fmx::TBitmap>(3, 3);
  const Fmx::UnicodeString Inactive =
      u"Cannot perform this operation on an inactive View1 component";
  EXPECT_EQ(PdfErrorOf([&] { On.View->RenderPage(0, 0, 10, 10, ro0, {}); }), Inactive);
  EXPECT_EQ(PdfErrorOf([&] { On.View->RenderTile(0, 0, 10, 10, 20, 20, ro0, {}); }), Inactive);
  EXPECT_EQ(PdfErrorOf([&] { On.View->RenderPage(Kept.get(), 0, 0, 10, 10, ro0, {}); }), Inactive);
  EXPECT_EQ(PdfErrorOf([&] { On.View->RenderTile(Kept.get(), 0, 0, 10, 10, 20, 20, ro0, {}); }),
            Inactive);
  EXPECT_EQ(Kept->GetWidth(), 3);

  On.View->SetActive(true);
  // Red and blue differ, so that a byte-order slip shows.
  constexpr Fmx::TAlphaColor Background = 0xFF2080C0;
  On.View->SetColor(Background);
  // The bottom-left quarter of the page is blank: the background shows.
  std::unique_ptr<Fmx::TBitmap> Page = On.View->RenderPage(0, 0, 100, 100, ro0, {});
  ASSERT_NE(Page, nullptr);
  EXPECT_EQ(PixelOf(*Page, 10, 90), Background);
  EXPECT_EQ(PixelOf(*Page, 10, 10), Fmx::TAlphaColors::Red);
  std::unique_ptr<Fmx::TBitmap> Tile = On.View->RenderTile(0, 50, 10, 10, 100, 100, ro0, {});
  ASSERT_NE(Tile, nullptr);
  EXPECT_EQ(PixelOf(*Tile, 5, 5), Background);
  On.View->RenderTile(Kept.get(), 0, 0, 10, 10, 100, 100, ro0, {});
  EXPECT_EQ(Kept->GetWidth(), 10);
  EXPECT_EQ(PixelOf(*Kept, 5, 5), Fmx::TAlphaColors::Red);
  On.View->RenderPage(Kept.get(), 0, 0, 20, 20, ro0, TRenderOptions{reReverseByteOrder});
  EXPECT_EQ(Kept->GetPixelFormat(), Fmx::TPixelFormat::BGRA);
  EXPECT_EQ(PixelOf(*Kept, 5, 15), Background);
  EXPECT_NO_THROW(On.View->RenderPage(nullptr, 0, 0, 10, 10, ro0, {}));
  EXPECT_NO_THROW(On.View->RenderTile(nullptr, 0, 0, 10, 10, 20, 20, ro0, {}));
  EXPECT_EQ(On.View->RenderPage(0, 0, 0, 10, ro0, {}), nullptr);
}

// A view too large for the engine's 32-bit device coordinates is refused,
// not turned into a wrapped size.
TEST(ViewPainting, AViewBeyondTheEnginesCoordinatesIsRefused) {
  ViewOnForm On;
  On.Place(0, 0, 3e9f, 100);
  On.View->SetActive(true);
  EXPECT_EQ(PdfErrorOf([&] { Fmx::PaintForm(On.Form); }), u"Incorrect tile");
}
