// The thumbnails panel beside the pages: a small image of every page with
// its label under it, the current page marked; a click goes to the page.
// Images are rendered only for the thumbnails in sight, when they are
// painted, and kept for a few screens around.
#pragma once

#include "panels/PanelEvents.hpp"

#include <Velmont/FireMonkey/PDFium/Pdf.hpp>

#include <Fmx/Graphics.hpp>
#include <Fmx/Layouts.hpp>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace FpdfView {

class TThumbnailCells;

class TThumbnailPanel : public Fmx::TObject {
public:
  static constexpr float LabelHeight = 18;
  static constexpr float Gap = 10;
  // Thumbnails kept beyond those in sight, in screens either way.
  static constexpr int KeptScreens = 2;

  // Builds the panel, hidden, filling Parent; Owner owns its controls.
  TThumbnailPanel(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent);

  // A cell for each page of Pdf; nothing is rendered yet. nullptr: none.
  void Build(Velmont::FireMonkey::PDFium::TFPdf* Pdf);
  void Clear();
  bool GetVisible() const { return FPanel->GetVisible(); }
  // Shown, it scrolls to the current page.
  void SetVisible(bool Value);
  Fmx::TScrollBox* GetPanel() const { return FPanel; }

  // Marks Page (1-based) and scrolls it into view.
  void SetCurrentPage(int Page);
  int GetCurrentPage() const { return FCurrentPage; }
  int GetPageCount() const { return FPageCount; }
  // Page's cell in form coordinates; empty for no page.
  Fmx::TRectF GetCellRect(int Page) const;
  // The page whose cell holds Y (the cells' own coordinates), or 0.
  int PageAt(float Y) const;
  // The pages whose images are kept, in order.
  std::vector<int> GetKeptPages() const;
  // How many images were rendered since the last Build.
  int GetRenderCount() const { return FRenderCount; }

  void SetOnGoToPage(TPageEvent Handler) { FOnGoToPage = std::move(Handler); }
  // Without one, cells show page numbers.
  void SetPageLabels(std::function<Fmx::UnicodeString(int Page)> Handler) {
    FPageLabels = std::move(Handler);
  }

private:
  friend class TThumbnailCells;
  struct TThumbnail {
    std::unique_ptr<Fmx::TBitmap> Image;
    Fmx::UnicodeString Label;
    bool Failed = false;
  };

  void UpdateSize();
  float BoxWidth() const;
  float BoxHeight() const { return BoxWidth() * 1.3f; }
  float CellHeight() const { return BoxHeight() + LabelHeight + Gap; }
  float CellTop(int Page) const { return Gap + CellHeight() * static_cast<float>(Page - 1); }
  // The first and last page in sight.
  void PagesInSight(int& First, int& Last) const;
  // The page's thumbnail, rendered at Scale device pixels per unit when it
  // has none yet.
  TThumbnail& Thumbnail(int Page, float Scale);
  void Render(int Page, TThumbnail& Into, float Scale);
  // Drops the images further from those in sight than KeptScreens.
  void DropFarImages(int First, int Last);

  Fmx::TScrollBox* FPanel = nullptr;
  TThumbnailCells* FCells = nullptr;
  Velmont::FireMonkey::PDFium::TFPdf* FPdf = nullptr;
  int FPageCount = 0;
  int FCurrentPage = 0;
  int FRenderCount = 0;
  // The box the images were rendered for; another one renders them anew.
  float FRenderedBox = 0;
  float FRenderedScale = 0;
  std::map<int, TThumbnail> FThumbnails;
  TPageEvent FOnGoToPage;
  std::function<Fmx::UnicodeString(int Page)> FPageLabels;
};

} // namespace FpdfView
