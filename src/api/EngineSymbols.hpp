// Run-time lookup of the loaded engine's exports, for the functions that some
// engine builds have and others lack.
#pragma once

namespace Velmont::FireMonkey::PDFium::Detail {

// The loaded engine's export Name, or nullptr when that build lacks it.
void* FindEngineSymbol(const char* Name) noexcept;

// FindEngineSymbol as a pointer to a function of type FunctionPointer.
template <typename FunctionPointer> FunctionPointer FindEngineFunction(const char* Name) noexcept {
  return reinterpret_cast<FunctionPointer>(FindEngineSymbol(Name));
}

} // namespace Velmont::FireMonkey::PDFium::Detail
