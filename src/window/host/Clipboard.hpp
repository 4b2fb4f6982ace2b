// The system clipboard's text through SDL, as the framework's clipboard
// service.
#pragma once

#include <Fmx/Platform.hpp>

namespace Fmx::Detail {

class TSdlClipboard : public IFMXClipboardService {
public:
  // Empty when the clipboard holds no text.
  UnicodeString GetClipboardText() override;
  // Raises EWindowError when the system refuses it.
  void SetClipboardText(const UnicodeString& Text) override;
};

} // namespace Fmx::Detail
