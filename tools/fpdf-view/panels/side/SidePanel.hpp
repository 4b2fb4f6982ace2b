// The side panel at the left of the pages: the outline or the page
// thumbnails, switched by two buttons at its top.
#pragma once

#include "panels/side/OutlinePanel.hpp"
#include "panels/side/ThumbnailPanel.hpp"

#include <Fmx/Layouts.hpp>
#include <Fmx/StdCtrls.hpp>

#include <memory>

namespace FpdfView {

class TFilledPanel;

enum class TSidePage : uint8_t { Outline, Thumbnails };

class TSidePanel : public Fmx::TObject {
public:
  static constexpr float Width = 220;

  // Builds the panel, hidden, at the left of Parent; Owner owns its controls.
  TSidePanel(Fmx::TComponent* Owner, Fmx::TFmxObject* Parent);

  bool GetVisible() const { return FPanel->GetVisible(); }
  void SetVisible(bool Value);
  TSidePage GetPage() const { return FPage; }
  void SetPage(TSidePage Value);

  // What the document shows in both, and nothing.
  void Build(Velmont::FireMonkey::PDFium::TFPdf* Pdf);
  void Clear();
  // The reader's page, for the thumbnails and the outline's highlight.
  void ShowPosition(int Page);

  TOutlinePanel& GetOutline() const { return *FOutline; }
  TThumbnailPanel& GetThumbnails() const { return *FThumbnails; }
  Fmx::TButton* GetPageButton(TSidePage Page) const;
  Fmx::TControl* GetPanel() const { return FPanel; }

private:
  void ShowPage();

  Fmx::TLayout* FPanel = nullptr;
  TFilledPanel* FTabs = nullptr;
  Fmx::TButton* FOutlineButton = nullptr;
  Fmx::TButton* FThumbnailsButton = nullptr;
  std::unique_ptr<TOutlinePanel> FOutline;
  std::unique_ptr<TThumbnailPanel> FThumbnails;
  TSidePage FPage = TSidePage::Outline;
};

} // namespace FpdfView
