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

} // namespace FpdfView
