// A viewer form on a screen of scale 1, a folder for its documents, a fake
// clipboard, and input in form coordinates.
#pragma once

#include "controls/ScrollBar.hpp"
#include "form/ViewerForm.hpp"

#include "PartFixture.hpp"

#include "support/PdfWriter.hpp"
#include "support/Pixels.hpp"
#include "support/Raised.hpp"
#include "support/ScreenScale.hpp"

#include <Fmx/Fmx.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace TestSupport {

class TViewerFixture : public ::testing::Test {
protected:
  TViewerFixture() {
    Fmx::TPlatformServices::Current().AddPlatformService<Fmx::IFMXClipboardService>(Clipboard);
  }
  ~TViewerFixture() override {
    Form.reset();
    Fmx::TPlatformServices::Current().RemovePlatformService<Fmx::IFMXClipboardService>();
  }

  // Writes the document and opens it; fails the test when it does not open.
  void Open(const std::string& Bytes, const std::string& Name = "doc.pdf") {
    File = Dir.Write(Name, Bytes);
    ASSERT_TRUE(Form->OpenFile(Path16(File))) << Fmx::ToUtf8(Form->GetMessageBar().GetText());
  }

  Velmont::FireMonkey::PDFium::TFPdfDocumentView& Pages() { return Form->GetPages(); }
  Velmont::FireMonkey::PDFium::TFPdfView& View(int Page) { return *Pages().GetPageView(Page); }
  // 75 % shows one point as one logical unit: a letter page is 612 by 792.
  void ShowPointsAsUnits() { Pages().SetZoom(75); }
  void ScrollBy(float DX, float DY) {
    const Fmx::TPointF At = Pages().GetViewportPosition();
    Pages().SetViewportPosition({At.X + DX, At.Y + DY});
  }

  // The pages whose view holds its page loaded.
  std::vector<int> LoadedPages() {
    std::vector<int> Loaded;
    for (int Page = 1; Page <= Pages().GetPageCount(); ++Page)
      if (auto* Shown = Pages().GetPageView(Page); Shown && Shown->GetActive())
        Loaded.push_back(Page);
    return Loaded;
  }
  // Paints the form; the pages drawn, in order.
  std::vector<int> PaintedPages(std::unique_ptr<Fmx::TBitmap>* Bitmap = nullptr) {
    const auto Handler = Pages().GetOnPaintPage();
    std::vector<int> Painted;
    Pages().SetOnPaintPage([&](Fmx::TObject* Sender, Velmont::FireMonkey::PDFium::TFPdfView* Shown,
                               int32_t Page, Fmx::TCanvas* Canvas) {
      Painted.push_back(Page);
      if (Handler)
        Handler(Sender, Shown, Page, Canvas);
    });
    auto Painting = Fmx::PaintForm(*Form);
    Pages().SetOnPaintPage(Handler);
    if (Bitmap)
      *Bitmap = std::move(Painting);
    std::sort(Painted.begin(), Painted.end());
    Painted.erase(std::unique(Painted.begin(), Painted.end()), Painted.end());
    return Painted;
  }

  // A view's local point in form coordinates.
  Fmx::TPointF At(int Page, float X, float Y) { return View(Page).LocalToAbsolute({X, Y}); }
  // The centre of a device rectangle of a view, in form coordinates.
  Fmx::TPointF CentreOf(int Page, const Fmx::TRect& Rect) {
    return At(Page, static_cast<float>(Rect.Left + Rect.Right) / 2,
              static_cast<float>(Rect.Top + Rect.Bottom) / 2);
  }

  void Click(Fmx::TPointF Point, Fmx::TMouseButton Button = Fmx::mbLeft) {
    Form->MouseMove({}, Point.X, Point.Y);
    Form->MouseDown(Button, {}, Point.X, Point.Y);
    Form->MouseUp(Button, {}, Point.X, Point.Y);
  }
  void Press(uint16_t Key, Fmx::TShiftState Shift = {}, char16_t Char = 0) {
    Form->KeyDown(Key, Char, Shift);
  }
  // Types characters into the focused control, as the window's text input does.
  void Type(const std::u16string& Text) {
    for (char16_t Char : Text) {
      uint16_t Key = 0;
      Form->KeyDown(Key, Char, {});
    }
  }

  // How many pixels of Rect (form coordinates) satisfy Test.
  template <typename Predicate>
  int CountPixels(Fmx::TBitmap& Bitmap, const Fmx::TRectF& Rect, Predicate Accept) {
    int Count = 0;
    for (int Y = static_cast<int>(Rect.Top); Y < static_cast<int>(Rect.Bottom); ++Y)
      for (int X = static_cast<int>(Rect.Left); X < static_cast<int>(Rect.Right); ++X)
        if (X >= 0 && Y >= 0 && X < Bitmap.GetWidth() && Y < Bitmap.GetHeight() &&
            Accept(PixelOf(Bitmap, X, Y)))
          ++Count;
    return Count;
  }

  TScreenScale Scale{1};
  TempDir Dir;
  std::filesystem::path File;
  std::shared_ptr<TFakeClipboard> Clipboard = std::make_shared<TFakeClipboard>();
  std::unique_ptr<FpdfView::TViewerForm> Form = std::make_unique<FpdfView::TViewerForm>(nullptr);
};

inline int Red(Fmx::TAlphaColor Color) { return static_cast<int>((Color >> 16) & 0xFF); }
inline int Green(Fmx::TAlphaColor Color) { return static_cast<int>((Color >> 8) & 0xFF); }
inline int Blue(Fmx::TAlphaColor Color) { return static_cast<int>(Color & 0xFF); }

} // namespace TestSupport
