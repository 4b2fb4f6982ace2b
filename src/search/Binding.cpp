// The search component's life, its published properties and its binding to
// a document component.
#include <Velmont/FireMonkey/PDFium/PdfSearch.hpp>

#include <Fmx/StoredForms.hpp>
#include <Fmx/Timers.hpp>

#include "engine/Checks.hpp"

#include <limits>
#include <string>
#include <vector>

namespace Velmont::FireMonkey::PDFium {

namespace {

const bool Registered = Fmx::RegisterClass<TFPdfSearch>("TFPdfSearch");

const std::vector<std::string> SearchOptionNames = {"seCaseSensitive", "seWholeWord",
                                                    "seConsecutive"};

constexpr int32_t DefaultSliceTime = 30;

} // namespace

TFPdfSearch::TFPdfSearch(Fmx::TComponent* Owner) : Fmx::TComponent(Owner) { (void)Registered; }

TFPdfSearch::~TFPdfSearch() {
  ClosePage();
  if (FPdf) {
    // What a handler threw while a page was opened has no caller left to reach.
    (void)FPdf->TakeCallbackError();
    LeavePdf();
    FPdf = nullptr;
  }
}

void TFPdfSearch::PublishProperties(Fmx::TPropertyList& Properties) {
  Fmx::TComponent::PublishProperties(Properties);
  Properties.Boolean(
      "Background", [this] { return FBackground; }, [this](bool V) { SetBackground(V); }, false);
  Properties.SetOf(
      "Options", SearchOptionNames, [this] { return uint64_t{FOptions.ToInt()}; },
      [this](uint64_t V) { SetOptions(TSearchOptions::FromInt(static_cast<uint8_t>(V))); }, 0);
  Properties.Component(
      "Pdf", [this] { return FPdf; },
      [this](Fmx::TComponent* V) { SetPdf(dynamic_cast<TFPdf*>(V)); });
  Properties.Integer(
      "SliceTime", [this] { return FSliceTime; },
      [this](int64_t V) {
        // Out of 32 bits reads as out of range, never as a cut value.
        SetSliceTime(V < 0 || V > std::numeric_limits<int32_t>::max() ? -1
                                                                      : static_cast<int32_t>(V));
      },
      DefaultSliceTime);
  Properties.String(
      "Text", [this] { return FText; }, [this](const Fmx::UnicodeString& V) { SetText(V); }, u"");
}

void TFPdfSearch::Notification(Fmx::TComponent* AComponent, Fmx::TOperation Operation) {
  Fmx::TComponent::Notification(AComponent, Operation);
  if (Operation == Fmx::opRemove && AComponent != nullptr && AComponent == FPdf) {
    // The component closed its document, and this search with it, before it went.
    ClosePage();
    LeavePdf();
    FPdf = nullptr;
    Stop(true);
  }
}

void TFPdfSearch::CloseWithDocument() {
  // Also under a handler of this search: the page goes before the document.
  ClosePage();
  Stop(true);
  // The next document's pages may cost anything.
  FPageMicroseconds = 0;
}

// Leaves the component's list, unless the component is being destroyed and
// has released it already.
void TFPdfSearch::LeavePdf() {
  if (FPdf->DetachView(*this))
    FPdf->RemoveFreeNotification(this);
}

void TFPdfSearch::SetPdf(TFPdf* Value) {
  if (Value == FPdf)
    return;
  ClosePage();
  Stop(true);
  if (FPdf)
    LeavePdf();
  FPdf = Value;
  FPageMicroseconds = 0;
  if (FPdf) {
    FPdf->AttachView(*this);
    FPdf->FreeNotification(this);
  }
}

void TFPdfSearch::SetText(const Fmx::UnicodeString& Value) {
  if (Value == FText)
    return;
  FText = Value;
  Stop(true);
}

void TFPdfSearch::SetOptions(TSearchOptions Value) {
  if (Value == FOptions)
    return;
  FOptions = Value;
  Stop(true);
}

void TFPdfSearch::SetSliceTime(int32_t Value) {
  Check(Value >= 0, u"Incorrect slice time");
  FSliceTime = Value;
}

void TFPdfSearch::SetBackground(bool Value) {
  FBackground = Value;
  UpdateTimer();
}

void TFPdfSearch::UpdateTimer() {
  const bool Wanted = FRunning && FBackground;
  if (Wanted && !FTimer) {
    FTimer = std::make_unique<Fmx::TTimer>(nullptr);
    FTimer->SetEnabled(false);
    // The next step as soon as the loop has served what is pending.
    FTimer->SetInterval(1);
    FTimer->SetOnTimer([this](Fmx::TObject*) { Step(); });
  }
  if (FTimer)
    FTimer->SetEnabled(Wanted);
}

} // namespace Velmont::FireMonkey::PDFium
