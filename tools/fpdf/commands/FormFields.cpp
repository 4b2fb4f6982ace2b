/*
 * Gives the engine's form field types and flags the names that the fields and fill commands show,
 * by indexing tables with each enumerator's ordinal. The static_asserts tie each table's length to
 * the last enumerator, so the build stops if a table and its enumeration differ in length.
 */
#include "FormFields.hpp"

#include <iterator>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// Indexed by the type's ordinal.
constexpr const char* TypeNames[] = {"unknown",   "push-button", "check-box", "radio-button",
                                     "combo-box", "list-box",    "text",      "signature"};
static_assert(std::size(TypeNames) == fiSignature + 1);

// Indexed by the flag's ordinal.
constexpr const char* FlagNames[] = {"read-only", "required", "no-export",
                                     "multiline", "combo",    "edit"};
static_assert(std::size(FlagNames) == ffChoiceEdit + 1);

} // namespace

const char* FieldTypeName(TPdfFormFieldType Type) {
  // An ordinal past the table yields "unknown" rather than reading beyond it.
  return static_cast<size_t>(Type) < std::size(TypeNames) ? TypeNames[Type] : "unknown";
}

// Names come out in ordinal order; a flag past the table's end is not listed.
std::vector<std::string> FieldFlagList(TPdfFormFieldFlags Flags) {
  std::vector<std::string> Names;
  for (size_t Flag = 0; Flag < std::size(FlagNames); ++Flag)
    if (Flags.Contains(static_cast<TPdfFormFieldFlag>(Flag)))
      Names.push_back(FlagNames[Flag]);
  return Names;
}

} // namespace Fpdf
