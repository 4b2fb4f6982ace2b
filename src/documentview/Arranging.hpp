// Marks the document view as moving its own children and content, so that
// the scroll box's news of those moves is not taken for the reader's
// scrolling. Nests: the flag is restored, not cleared.
#pragma once

namespace Velmont::FireMonkey::PDFium::Detail {

class TArrangingScope {
public:
  explicit TArrangingScope(bool& Flag) : FFlag(Flag), FWas(Flag) { FFlag = true; }
  ~TArrangingScope() { FFlag = FWas; }
  TArrangingScope(const TArrangingScope&) = delete;
  TArrangingScope& operator=(const TArrangingScope&) = delete;

private:
  bool& FFlag;
  bool FWas;
};

} // namespace Velmont::FireMonkey::PDFium::Detail
