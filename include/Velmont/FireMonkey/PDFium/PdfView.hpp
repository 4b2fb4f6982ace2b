// TFPdfView: a control that shows one page of the document of a bound TFPdf.
// This header holds its binding to the document component and its page life;
// painting, mapping and input join it as the control layer grows.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>
#include <Velmont/FireMonkey/PDFium/Engine.hpp>
#include <Velmont/FireMonkey/PDFium/Pdf.hpp>
#include <Velmont/FireMonkey/PDFium/Types.hpp>

#include <Fmx/Controls.hpp>

#include <cstdint>
#include <string>

namespace Velmont::FireMonkey::PDFium {

class TFPdfView : public Fmx::TControl {
public:
  explicit TFPdfView(Fmx::TComponent* Owner);
  ~TFPdfView() override;

  std::string ClassName() const override { return "TFPdfView"; }
  void Loaded() override;
  void Notification(Fmx::TComponent* AComponent, Fmx::TOperation Operation) override;
  void PublishProperties(Fmx::TPropertyList& Properties) override;

  void CheckActive();
  void CheckInactive();
  void CheckFindActive();
  void ReloadPage();
  void UnloadPage();
  void LoadTextPage();
  void UnloadTextPage();
  void ReloadFind(const Fmx::UnicodeString& Text, TSearchOptions Options, int32_t StartIndex);
  void UnloadFind();

  bool GetActive();
  void SetActive(bool Value);
  TFPdf* GetPdf() const { return FPdf; }
  void SetPdf(TFPdf* Value);
  int32_t GetPageNumber() const { return FPageNumber; }
  void SetPageNumber(int32_t Value);
  Fmx::TAlphaColor GetColor() const { return FColor; }
  void SetColor(Fmx::TAlphaColor Value) { FColor = Value; }
  TRenderOptions GetOptions() const { return FOptions; }
  void SetOptions(TRenderOptions Value);
  TRotation GetRotation() const { return FRotation; }
  void SetRotation(TRotation Value);
  Fmx::UnicodeString GetAbout() const;
  void SetAbout(const Fmx::UnicodeString& Value);

  FPDF_FORMHANDLE GetFormHandle() const;
  FPDF_PAGE GetPage() const { return FPage; }
  FPDF_TEXTPAGE GetTextPage() const { return FTextPage; }
  FPDF_SCHHANDLE GetFind() const { return FFind; }
  // Device pixels per logical unit, taken from the screen at construction.
  float GetScreenScale() const { return FScale; }

  const TNotifyEvent& GetOnPageChange() const { return FOnPageChange; }
  void SetOnPageChange(TNotifyEvent Handler) { FOnPageChange = std::move(Handler); }

private:
  friend class TFPdf;

  bool IsDesigning() const { return ComponentState().Contains(Fmx::csDesigning); }
  bool IsLoading() const { return ComponentState().Contains(Fmx::csLoading); }
  void LeavePdf();

  bool FActive = false;
  Fmx::TAlphaColor FColor = Fmx::TAlphaColors::White;
  FPDF_SCHHANDLE FFind = nullptr;
  // The running search is for an empty text, which the engine never finishes.
  bool FFindEmpty = false;
  TRenderOptions FOptions;
  FPDF_PAGE FPage = nullptr;
  int32_t FPageNumber = 1;
  TFPdf* FPdf = nullptr;
  TRotation FRotation = ro0;
  float FScale = 1.0f;
  FPDF_TEXTPAGE FTextPage = nullptr;
  TNotifyEvent FOnPageChange;
};

} // namespace Velmont::FireMonkey::PDFium
