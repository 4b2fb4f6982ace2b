// The system clipboard's text and the primary selection through SDL, as the
// framework's services.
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

class TSdlPrimarySelection : public IFMXPrimarySelectionService {
public:
  // Empty when the selection holds no text.
  UnicodeString GetPrimarySelectionText() override;
  // Raises EWindowError when the system refuses it or has no such selection.
  void SetPrimarySelectionText(const UnicodeString& Text) override;
};

} // namespace Fmx::Detail
