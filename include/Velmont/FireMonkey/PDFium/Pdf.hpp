// TFPdf: one open PDF document and its current page.
#pragma once

#include <Velmont/FireMonkey/PDFium/Api.hpp>
#include <Velmont/FireMonkey/PDFium/Engine.hpp>
#include <Velmont/FireMonkey/PDFium/Types.hpp>

#include <Fmx/Classes.hpp>
#include <Fmx/Streams.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmont::FireMonkey::PDFium {

class TFPdfView;

using TBytes = std::vector<uint8_t>;
using TNotifyEvent = Fmx::TNotifyEvent;
using TPdfUnsupportedFeatureEvent = std::function<void(Fmx::TObject* Sender, TPdfFeature Feature)>;

class TFPdf : public Fmx::TComponent {
public:
  explicit TFPdf(Fmx::TComponent* Owner);
  ~TFPdf() override;

  std::string ClassName() const override { return "TFPdf"; }
  void Loaded() override;
  void PublishProperties(Fmx::TPropertyList& Properties) override;

  // Opening. With CopyData false the engine reads the caller's memory for as
  // long as the document stays open.
  void LoadDocument(const void* Data, int32_t Size, bool CopyData);
  void LoadDocument(const TBytes& Bytes, bool CopyData);
  void LoadDocument(Fmx::TMemoryStream& Stream, bool CopyData);
  void CreateDocument();

  // Closes and reopens the current page, then raises OnPageChange.
  void ReloadPage();
  // Writes the objects of the current page back into its content stream.
  void UpdatePage();

  // Guard checks run first by every member that needs a document or a page.
  void CheckActive();
  void CheckInactive();
  void CheckPageActive();

  bool GetActive();
  void SetActive(bool Value);
  const Fmx::UnicodeString& GetFileName() const { return FFileName; }
  void SetFileName(const Fmx::UnicodeString& Value);
  const Fmx::UnicodeString& GetPassword() const { return FPassword; }
  void SetPassword(const Fmx::UnicodeString& Value);
  int32_t GetPageNumber() const { return FPageNumber; }
  void SetPageNumber(int32_t Value);
  bool GetFormFill() const { return FFormFill; }
  void SetFormFill(bool Value);
  Fmx::UnicodeString GetAbout() const;
  void SetAbout(const Fmx::UnicodeString& Value);

  int32_t GetPageCount();
  FPDF_DOCUMENT GetDocument() const { return FDocument; }
  FPDF_PAGE GetPage() const { return FPage; }
  FPDF_FORMHANDLE GetFormHandle() const { return FFormHandle; }

  const TNotifyEvent& GetOnPageChange() const { return FOnPageChange; }
  void SetOnPageChange(TNotifyEvent Handler) { FOnPageChange = std::move(Handler); }
  const TPdfUnsupportedFeatureEvent& GetOnUnsupportedFeature() const {
    return FOnUnsupportedFeature;
  }
  void SetOnUnsupportedFeature(TPdfUnsupportedFeatureEvent Handler) {
    FOnUnsupportedFeature = std::move(Handler);
  }

protected:
  void LoadDocument();
  void UnloadDocument();
  void UnloadPage();
  void UnloadTextPage();

private:
  friend class TFPdfView;

  void BeginOpening();
  void FinishOpening(bool OpenPage);
  void InitializeFormFill();
  void ExitFormFill();
  bool IsDesigning() const { return ComponentState().Contains(Fmx::csDesigning); }
  bool IsLoading() const { return ComponentState().Contains(Fmx::csLoading); }

  bool FActive = false;
  TBytes FBuffer;
  FPDF_DOCUMENT FDocument = nullptr;
  Fmx::UnicodeString FFileName;
  FPDF_SCHHANDLE FFind = nullptr;
  bool FFormFill = true;
  FPDF_FORMHANDLE FFormHandle = nullptr;
  FPDF_PAGE FPage = nullptr;
  int32_t FPageNumber = 0;
  Fmx::UnicodeString FPassword;
  FPDF_PAGEOBJECT FPath = nullptr;
  // Owned list of bound views (not the views); released before the framework
  // tells the views that this component is going away.
  std::unique_ptr<std::vector<TFPdfView*>> FPdfViews;
  FPDF_TEXTPAGE FTextPage = nullptr;
  TNotifyEvent FOnPageChange;
  TPdfUnsupportedFeatureEvent FOnUnsupportedFeature;
};

} // namespace Velmont::FireMonkey::PDFium
