// Values for form fields checked against the document before anything
// changes, and turned into what the form layer is to do.
#pragma once

#include <Velmont/FireMonkey/PDFium/Types.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace Velmont::FireMonkey::PDFium::Detail {

// One field to change, pointing into the fields it was planned against.
struct TFieldChange {
  enum TKind : uint8_t {
    // Typed into the field: Text.
    ckText,
    // Option selected, and in a list box no other.
    ckChoice,
    // Target switched on, as the space bar does.
    ckButtonOn,
    // Every widget of the field that is on switched off.
    ckButtonOff
  };
  const TPdfFormField* Field = nullptr;
  // As asked, for messages.
  Fmx::UnicodeString Value;
  TKind Kind = ckText;
  Fmx::UnicodeString Text;
  int32_t Option = -1;
  const TPdfFormWidget* Target = nullptr;
};

// What giving Field the Value a user writes takes; none when the field
// shows it already. Raises EPdfFormFieldError when the field cannot take it.
std::optional<TFieldChange> PlanFieldChange(const TPdfFormField& Field,
                                            const Fmx::UnicodeString& Value);
// Every value planned against Fields, in the order given; a field named
// twice must be given the same value. Raises at the first refusal.
std::vector<TFieldChange> PlanFieldChanges(const TPdfFormFields& Fields,
                                           const TPdfFormFieldValues& Values);

} // namespace Velmont::FireMonkey::PDFium::Detail
