#include "document/FileWatch.hpp"

namespace FpdfView {

TFileWatch::TFileWatch() : FTimer(std::make_unique<Fmx::TTimer>(nullptr)) {
  FTimer->SetEnabled(false);
  FTimer->SetInterval(DefaultInterval);
  FTimer->SetOnTimer([this](Fmx::TObject*) { Check(); });
}

TFileWatch::~TFileWatch() = default;

void TFileWatch::Watch(const Fmx::UnicodeString& FileName,
                       const std::optional<Fmx::TFileStamp>& Known) {
  FFileName = FileName;
  FKnown = Known;
  FSeen.reset();
  FTimer->SetEnabled(true);
}

void TFileWatch::Stop() {
  FTimer->SetEnabled(false);
  FSeen.reset();
}

bool TFileWatch::IsWatching() const { return FTimer->GetEnabled(); }

void TFileWatch::Check() {
  if (!IsWatching())
    return;
  const std::optional<Fmx::TFileStamp> Now = Fmx::ReadFileStamp(FFileName);
  if (Now == FKnown) {
    // Changed and changed back (or rewritten with the same size and time).
    FSeen.reset();
    return;
  }
  if (!FSeen || *FSeen != Now) {
    // Still moving: wait for a look that sees the same again.
    FSeen = Now;
    return;
  }
  FKnown = Now;
  FSeen.reset();
  if (FOnChange)
    FOnChange(this);
}

} // namespace FpdfView
