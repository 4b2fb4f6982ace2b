/*
 * Paints one thumbnail cell per page inside a scroll box. TThumbnailCells is a single control tall
 * enough for every cell. On each paint it asks the panel which pages are in sight, paints those,
 * then drops images far from them. Cell sizes come from BoxWidth, which follows the box's width,
 * so a resize re-lays the cells and a new width or canvas scale clears every kept image. Images
 * are kept in FThumbnails by page and rendered from a page loaded apart from the document's own.
 * Build must come before anything is painted, and Clear forgets the document and the images.
 */
#include "panels/side/ThumbnailPanel.hpp"

#include "controls/FilledPanel.hpp"

#include <Fmx/StdCtrls.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

namespace FpdfView {

using namespace Velmont::FireMonkey::PDFium;

namespace {

constexpr Fmx::TAlphaColor PanelColor = 0xFFE9EAEC;
constexpr Fmx::TAlphaColor FrameColor = 0xFFB0B4BA;
constexpr Fmx::TAlphaColor CurrentColor = 0xFF2F6FD6;
constexpr Fmx::TAlphaColor BlankColor = 0xFFFFFFFF;
constexpr Fmx::TAlphaColor FailedColor = 0xFFD6D8DB;
constexpr Fmx::TAlphaColor LabelColor = 0xFF374151;
constexpr float FontSize = 12;

struct TPageCloser {
  // Lets TPagePtr close a page loaded in Render on every return path.
  void operator()(FPDF_PAGE Page) const { FPDF_ClosePage(Page); }
};
using TPagePtr = std::unique_ptr<std::remove_pointer_t<FPDF_PAGE>, TPageCloser>;

// Lines around Rect, Width thick, outside it.
void FrameRectangle(Fmx::TCanvas& Canvas, const Fmx::TRectF& Rect, float Width,
                    Fmx::TAlphaColor Color) {
  // The top and bottom strips cover the full width plus both corners, while the side strips span
  // only the rectangle's height, so no corner is filled twice.
  FillRectangle(Canvas, {Rect.Left - Width, Rect.Top - Width, Rect.Right + Width, Rect.Top}, Color);
  FillRectangle(Canvas, {Rect.Left - Width, Rect.Bottom, Rect.Right + Width, Rect.Bottom + Width},
                Color);
  FillRectangle(Canvas, {Rect.Left - Width, Rect.Top, Rect.Left, Rect.Bottom}, Color);
  FillRectangle(Canvas, {Rect.Right, Rect.Top, Rect.Right + Width, Rect.Bottom}, Color);
}

// Width by Height fitted into the box of BoxWidth by BoxHeight at (Left,
// Top), centred in it.
Fmx::TRectF FittedRect(float Left, float Top, float BoxWidth, float BoxHeight, float Width,
                       float Height) {
  // The smaller ratio keeps the whole page inside the box. A 612 x 792 page in a 132 x 171.6 box
  // gets min(0.2157, 0.2167) = 0.2157, giving 132 x 170.8, set 0.4 below Top.
  const float Scale = std::min(BoxWidth / Width, BoxHeight / Height);
  // At least one unit each way, so a very thin page still shows.
  const float W = std::max(1.0f, Width * Scale);
  const float H = std::max(1.0f, Height * Scale);
  const float X = Left + (BoxWidth - W) / 2;
  const float Y = Top + (BoxHeight - H) / 2;
  return {X, Y, X + W, Y + H};
}

} // namespace

// The cells, painted: one control as tall as all of them, drawing those in
// sight.
class TThumbnailCells : public Fmx::TControl {
public:
  TThumbnailCells(Fmx::TComponent* Owner, TThumbnailPanel& Panel)
      : Fmx::TControl(Owner), FPanel(Panel) {
    SetCursor(Fmx::TCursor::crHandPoint);
  }

  void MouseDown(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) override {
    Fmx::TControl::MouseDown(Button, Shift, X, Y);
    // PageAt gives 0 between the top and the first box and past the last cell, and MouseUp never
    // acts on a pressed 0.
    if (Button == Fmx::mbLeft)
      FPressed = FPanel.PageAt(Y);
  }
  void MouseUp(Fmx::TMouseButton Button, Fmx::TShiftState Shift, float X, float Y) override {
    // Cleared first, so a press leads to at most one go-to, and only when it is released over the
    // same page.
    const int Pressed = std::exchange(FPressed, 0);
    Fmx::TControl::MouseUp(Button, Shift, X, Y);
    if (Button == Fmx::mbLeft && Pressed > 0 && Pressed == FPanel.PageAt(Y) && FPanel.FOnGoToPage)
      FPanel.FOnGoToPage(&FPanel, Pressed);
  }

protected:
  void Paint() override;

private:
  void PaintCell(Fmx::TCanvas& Canvas, int Page);

  TThumbnailPanel& FPanel;
  int FPressed = 0;
};

void TThumbnailCells::Paint() {
  Fmx::TCanvas* Canvas = GetCanvas();
  if (!Canvas || FPanel.FPageCount == 0)
    return;
  int First = 0, Last = 0;
  FPanel.PagesInSight(First, Last);
  for (int Page = First; Page <= Last; ++Page)
    PaintCell(*Canvas, Page);
  // Runs after painting, so the pages just painted lie inside the kept range.
  FPanel.DropFarImages(First, Last);
}

void TThumbnailCells::PaintCell(Fmx::TCanvas& Canvas, int Page) {
  const float BoxWidth = FPanel.BoxWidth();
  const float BoxHeight = FPanel.BoxHeight();
  const float Left = (GetWidth() - BoxWidth) / 2;
  const float Top = FPanel.CellTop(Page);
  // May render the image now, and may clear every image when the box width or scale has changed.
  TThumbnailPanel::TThumbnail& Thumbnail = FPanel.Thumbnail(Page, Canvas.GetScale());
  Fmx::TRectF Image{Left, Top, Left + BoxWidth, Top + BoxHeight};
  if (Thumbnail.Image) {
    const auto Width = static_cast<float>(Thumbnail.Image->GetWidth());
    const auto Height = static_cast<float>(Thumbnail.Image->GetHeight());
    Image = FittedRect(Left, Top, BoxWidth, BoxHeight, Width, Height);
    // The whole bitmap goes into the fitted rectangle, so the frame drawn next follows the image
    // rather than the box.
    Canvas.DrawBitmap(*Thumbnail.Image, {0, 0, Width, Height}, Image, 1, false);
  } else {
    FillRectangle(Canvas, Image, Thumbnail.Failed ? FailedColor : BlankColor);
  }
  if (Page == FPanel.FCurrentPage)
    FrameRectangle(Canvas, Image, 3, CurrentColor);
  else
    FrameRectangle(Canvas, Image, 1, FrameColor);
  // The label sits 2 below the box in a strip LabelHeight tall, centred across the full width; the
  // rest of Gap separates it from the next cell.
  Fmx::FillText(
      Canvas, {0, Top + BoxHeight + 2, GetWidth(), Top + BoxHeight + 2 + FPanel.LabelHeight},
      Thumbnail.Label, FontSize, LabelColor, Fmx::TTextAlign::Center, Fmx::TTextAlign::Center, 1);
}

TThumbnailPanel::TThumbnailPanel(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent) {
  FPanel = NewFilledScrollBox(Owner, Parent, PanelColor);
  // Owned by the box: the cells live as long as the box whose resizing
  // reaches them.
  FCells = new TThumbnailCells(FPanel, *this);
  FCells->SetParent(FPanel);
  FPanel->SetOnResize([this](Fmx::TObject*) { UpdateSize(); });
  UpdateSize();
}

float TThumbnailPanel::BoxWidth() const {
  // Leaves 48 units of margin and keeps the result between 40 and 180: a 220-wide box gives 172, a
  // 60-wide one gives 40.
  return std::clamp(FPanel->GetWidth() - 48, 40.0f, 180.0f);
}

void TThumbnailPanel::UpdateSize() {
  // One Gap at the top plus one cell per page; with no pages the control is only Gap tall.
  FCells->SetBounds(0, 0, FPanel->GetWidth(), Gap + CellHeight() * static_cast<float>(FPageCount));
  FCells->Repaint();
}

void TThumbnailPanel::Clear() {
  FThumbnails.clear();
  FPdf = nullptr;
  FPageCount = 0;
  FCurrentPage = 0;
  FRenderCount = 0;
  FPanel->SetViewportPosition({0, 0});
  UpdateSize();
}

void TThumbnailPanel::Build(TFPdf* Pdf) {
  Clear();
  // Without an active document the panel stays cleared and paints nothing.
  if (!Pdf || !Pdf->GetActive())
    return;
  FPdf = Pdf;
  // A negative page count is taken as no pages.
  FPageCount = std::max(Pdf->GetPageCount(), 0);
  UpdateSize();
}

void TThumbnailPanel::SetVisible(bool Value) {
  FPanel->SetVisible(Value);
  if (Value)
    SetCurrentPage(FCurrentPage);
}

void TThumbnailPanel::SetCurrentPage(int Page) {
  // A page outside 1..FPageCount marks no cell, and then nothing scrolls.
  FCurrentPage = Page >= 1 && Page <= FPageCount ? Page : 0;
  FCells->Repaint();
  if (FCurrentPage == 0 || !FPanel->GetVisible())
    return;
  // The span starts half a Gap above the box. The view scrolls only as far as needed: to the
  // cell's top when it lies above the view, to its bottom when it lies below.
  const float Top = CellTop(FCurrentPage) - Gap / 2;
  const float Bottom = Top + CellHeight();
  const float ViewTop = FPanel->GetViewportPosition().Y;
  const float ViewHeight = FPanel->GetHeight();
  if (Top < ViewTop)
    FPanel->SetViewportPosition({0, Top});
  else if (Bottom > ViewTop + ViewHeight)
    FPanel->SetViewportPosition({0, Bottom - ViewHeight});
}

int TThumbnailPanel::PageAt(float Y) const {
  if (!std::isfinite(Y) || Y < 0 || FPageCount == 0)
    return 0;
  // Cells are measured from half a Gap above each box. With CellHeight 220, Y = 5 and Y = 224 both
  // give page 1, Y = 225 gives 2, and Y = 2 gives 0.
  const double Page = std::floor((Y - Gap / 2) / CellHeight()) + 1;
  return Page >= 1 && Page <= FPageCount ? static_cast<int>(Page) : 0;
}

Fmx::TRectF TThumbnailPanel::GetCellRect(int Page) const {
  if (Page < 1 || Page > FPageCount)
    return {};
  const Fmx::TPointF TopLeft = FCells->LocalToAbsolute({0, CellTop(Page)});
  // The height leaves out Gap, so the rectangle covers the box and its label.
  return {TopLeft.X, TopLeft.Y, TopLeft.X + FCells->GetWidth(), TopLeft.Y + CellHeight() - Gap};
}

void TThumbnailPanel::PagesInSight(int& First, int& Last) const {
  const float ViewTop = FPanel->GetViewportPosition().Y;
  const float ViewBottom = ViewTop + FPanel->GetHeight();
  // A view top before the first cell gives 0 and is raised to page 1. A bottom that PageAt maps to
  // no page is taken as the last page.
  First = std::max(1, PageAt(ViewTop));
  const int Bottom = PageAt(ViewBottom);
  Last = Bottom > 0 ? Bottom : FPageCount;
}

std::vector<int> TThumbnailPanel::GetKeptPages() const {
  std::vector<int> Pages;
  for (const auto& [Page, Thumbnail] : FThumbnails)
    if (Thumbnail.Image)
      Pages.push_back(Page);
  return Pages;
}

TThumbnailPanel::TThumbnail& TThumbnailPanel::Thumbnail(int Page, float Scale) {
  const float Box = BoxWidth();
  // A scale that is not finite counts as 1; others are held between 1 and 4.
  Scale = std::isfinite(Scale) ? std::clamp(Scale, 1.0f, 4.0f) : 1.0f;
  if (Box != FRenderedBox || Scale != FRenderedScale) {
    // Images of another size would be blurred: they are rendered anew.
    FThumbnails.clear();
    FRenderedBox = Box;
    FRenderedScale = Scale;
  }
  // try_emplace adds an entry only for a new page, and only then are the label and image made. A
  // page that failed is not tried again until it is dropped or the cache is cleared.
  auto [Found, Added] = FThumbnails.try_emplace(Page);
  TThumbnail& Thumbnail = Found->second;
  if (Added) {
    Thumbnail.Label = FPageLabels ? FPageLabels(Page) : Fmx::UnicodeString();
    // An empty label from the handler also falls back to the page number.
    if (Thumbnail.Label.empty())
      Thumbnail.Label = Fmx::IntToStr(Page);
    Render(Page, Thumbnail, Scale);
  }
  return Thumbnail;
}

void TThumbnailPanel::Render(int Page, TThumbnail& Into, float Scale) {
  // Failed is set first, so every early return leaves the cell marked failed.
  Into.Failed = true;
  if (!FPdf || !FPdf->GetActive())
    return;
  // Counted before loading, so failed attempts count too.
  ++FRenderCount;
  // A page of its own, closed on every path: the document's current page
  // and the views' pages stay as they are.
  const TPagePtr Loaded(FPDF_LoadPage(FPdf->GetDocument(), Page - 1));
  if (!Loaded)
    return;
  const float Width = FPDF_GetPageWidthF(Loaded.get());
  const float Height = FPDF_GetPageHeightF(Loaded.get());
  // Written as !(x > 0) so that NaN sizes are caught as well.
  if (!(Width > 0) || !(Height > 0) || !std::isfinite(Width) || !std::isfinite(Height))
    return;
  const Fmx::TRectF Fitted = FittedRect(0, 0, BoxWidth(), BoxHeight(), Width, Height);
  // The pixel size is the fitted size times Scale, at least 1 each way: a 132 x 170.8 fit at scale
  // 2 gives 264 x 342.
  const auto PixelWidth = static_cast<int32_t>(std::lround(Fitted.Width() * Scale));
  const auto PixelHeight = static_cast<int32_t>(std::lround(Fitted.Height() * Scale));
  try {
    Into.Image.reset(RenderPage(nullptr, nullptr, Loaded.get(), 0, 0, std::max(PixelWidth, 1),
                                std::max(PixelHeight, 1), ro0, TRenderOptions{reAnnotations},
                                Fmx::TAlphaColors::White));
    Into.Failed = !Into.Image;
  } catch (const Fmx::Exception&) {
    // The cell stays grey; the pages themselves say what is wrong.
    Into.Image.reset();
  }
}

void TThumbnailPanel::DropFarImages(int First, int Last) {
  const int Screen = Last - First + 1;
  // With pages 10 to 13 in sight, a screen is 4 pages, so images of pages 2 to 21 are kept.
  const int From = First - KeptScreens * Screen;
  const int To = Last + KeptScreens * Screen;
  for (auto It = FThumbnails.begin(); It != FThumbnails.end();)
    if (It->first < From || It->first > To)
      It = FThumbnails.erase(It);
    else
      ++It;
}

} // namespace FpdfView
