/*
 * Reaches the platform's clipboard and primary-selection services through the platform services
 * registry; each function first asks whether the service exists and returns a failure value when
 * it does not.
 */
#include "input/Clipboard.hpp"

#include <Fmx/Platform.hpp>

namespace FpdfView {

bool CopyToClipboard(const Fmx::UnicodeString& Text) {
  auto* Clipboard =
      Fmx::TPlatformServices::Current().SupportsPlatformService<Fmx::IFMXClipboardService>();
  if (!Clipboard)
    return false;
  Clipboard->SetClipboardText(Text);
  return true;
}

bool SetPrimarySelection(const Fmx::UnicodeString& Text) {
  auto* Selection =
      Fmx::TPlatformServices::Current().SupportsPlatformService<Fmx::IFMXPrimarySelectionService>();
  if (!Selection)
    return false;
  // Only the primary selection catches the library's exceptions, so a refusal becomes false
  // instead of reaching the caller.
  try {
    Selection->SetPrimarySelectionText(Text);
  } catch (const Fmx::Exception&) {
    return false;
  }
  return true;
}

std::optional<Fmx::UnicodeString> ReadClipboard() {
  auto* Clipboard =
      Fmx::TPlatformServices::Current().SupportsPlatformService<Fmx::IFMXClipboardService>();
  if (!Clipboard)
    return std::nullopt;
  return Clipboard->GetClipboardText();
}

} // namespace FpdfView
