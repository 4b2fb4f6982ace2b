/*
 * Turns requested values into TFieldChange records planned against a list of fields read
 * beforehand, and refuses by exception before anything in the document changes. PlanFieldChanges
 * looks up each name, rejects a name given two different values, and hands each new one to
 * PlanFieldChange. That function checks read-only first and then dispatches by type to PlanText,
 * PlanChoice or PlanButton. Each of these returns no change when the field already shows the
 * value. A change points into Fields (Field, Target), so Fields must outlive the returned changes.
 */
#include "document/forms/FillPlans.hpp"

#include <Velmont/FireMonkey/PDFium/Engine.hpp>

#include "document/forms/FieldListing.hpp"
#include "document/forms/FillMessages.hpp"

#include <algorithm>
#include <cstddef>
#include <map>

namespace Velmont::FireMonkey::PDFium::Detail {

namespace {

// Only A to Z are folded, so "ON" and "oN" match the keyword "on" while other letters stay as they
// are.
Fmx::UnicodeString AsciiLower(Fmx::UnicodeString Text) {
  for (char16_t& C : Text)
    if (C >= u'A' && C <= u'Z')
      C = static_cast<char16_t>(C - u'A' + u'a');
  return Text;
}

// Characters as the form layer counts them: a surrogate pair is one.
size_t CharacterCount(const Fmx::UnicodeString& Text) {
  // Counts UTF-16 units that are not low surrogates (0xDC00 to 0xDFFF), so a pair counts once: "a"
  // followed by one emoji is 3 units and 2 characters.
  return static_cast<size_t>(
      std::count_if(Text.begin(), Text.end(), [](char16_t C) { return C < 0xDC00 || C > 0xDFFF; }));
}

// Reached only for types that none of the planners takes.
const char16_t* TypeNoun(TPdfFormFieldType Type) {
  switch (Type) {
  case fiPushButton:
    return u"a push button";
  case fiSignature:
    return u"a signature field";
  default:
    return u"a field of a type the engine does not know";
  }
}

TFieldChange NewChange(const TPdfFormField& Field, const Fmx::UnicodeString& Value,
                       TFieldChange::TKind Kind) {
  TFieldChange Change;
  Change.Field = &Field;
  Change.Value = Value;
  Change.Kind = Kind;
  return Change;
}

TFieldChange TextChange(const TPdfFormField& Field, const Fmx::UnicodeString& Value) {
  TFieldChange Change = NewChange(Field, Value, TFieldChange::ckText);
  Change.Text = Value;
  return Change;
}

std::optional<TFieldChange> PlanText(const TPdfFormField& Field, const Fmx::UnicodeString& Value) {
  // Either CR or LF counts as a line break.
  if (Value.find_first_of(u"\r\n") != Fmx::UnicodeString::npos &&
      !Field.Flags.Contains(ffMultiline))
    RefuseValue(Field.Name, u"is a single-line text field, but its value has a line break");
  const size_t Length = CharacterCount(Value);
  // The form layer would cut the text short without a word.
  if (Field.MaxLength > 0 && Length > static_cast<size_t>(Field.MaxLength))
    RefuseValue(Field.Name, u"takes at most " + Fmx::IntToStr(Field.MaxLength) + u" characters; " +
                                QuotedExcerpt(Value) + u" has " +
                                Fmx::IntToStr(static_cast<int64_t>(Length)));
  // Compared unit for unit, so a value differing only in CR LF versus LF is still planned as a
  // change.
  if (Value == Field.Value)
    return std::nullopt;
  return TextChange(Field, Value);
}

std::optional<TFieldChange> PlanChoice(const TPdfFormField& Field,
                                       const Fmx::UnicodeString& Value) {
  // Options are matched by exact label, and the first one wins when labels repeat.
  const auto Label = std::find(Field.OptionLabels.begin(), Field.OptionLabels.end(), Value);
  if (Label == Field.OptionLabels.end()) {
    // An editable combo box also takes a text of its own.
    if (Field.FieldType == fiComboBox && Field.Flags.Contains(ffChoiceEdit)) {
      // A text that no option matches is typed in as for a text field.
      if (Value == Field.Value)
        return std::nullopt;
      return TextChange(Field, Value);
    }
    std::vector<Fmx::UnicodeString> Labels;
    for (const Fmx::UnicodeString& Each : Field.OptionLabels)
      Labels.push_back(Quoted(Each));
    RefuseValue(Field.Name,
                u"offers no option " + QuotedExcerpt(Value) + u"; its options: " + Listed(Labels));
  }
  const auto Option = static_cast<int32_t>(Label - Field.OptionLabels.begin());
  // Shown holds only when the chosen option is selected and every other is not. With {true, true}
  // and Option 0, a change is planned so that option 1 is cleared. An empty OptionSelected leaves
  // Shown true and plans nothing.
  bool Shown = true;
  for (size_t Each = 0; Each < Field.OptionSelected.size(); ++Each)
    Shown = Shown && Field.OptionSelected[Each] == (static_cast<int32_t>(Each) == Option);
  if (Shown)
    return std::nullopt;
  TFieldChange Change = NewChange(Field, Value, TFieldChange::ckChoice);
  Change.Option = Option;
  return Change;
}

// Distinct export values in widget order.
std::vector<Fmx::UnicodeString> ExportValues(const TPdfFormField& Field) {
  std::vector<Fmx::UnicodeString> Values;
  for (const TPdfFormWidget& Widget : Field.Widgets)
    if (std::find(Values.begin(), Values.end(), Widget.ExportValue) == Values.end())
      Values.push_back(Widget.ExportValue);
  return Values;
}

// A button by its export value, or "on" and "off" in any case; "on" needs
// the field to have a single export value.
std::optional<TFieldChange> PlanButton(const TPdfFormField& Field,
                                       const Fmx::UnicodeString& Value) {
  const std::vector<Fmx::UnicodeString> Exports = ExportValues(Field);
  const Fmx::UnicodeString Keyword = AsciiLower(Value);
  Fmx::UnicodeString Wanted = Value;
  // An exact export value wins over the keywords: a button exported as "off" is turned on by
  // "off".
  bool Exact = std::find(Exports.begin(), Exports.end(), Wanted) != Exports.end();
  if (!Exact && Keyword == u"on") {
    // With two checkboxes exported as "A" and "B", "on" is refused, naming "A, B".
    if (Exports.size() != 1)
      RefuseValue(Field.Name, u"has several buttons: give the export value of the one to turn "
                              u"on (" +
                                  Listed(Exports) + u")");
    Wanted = Exports.front();
    Exact = true;
  }
  if (Exact) {
    // The first widget with the wanted export value is the target; if it is already checked,
    // nothing is planned.
    for (const TPdfFormWidget& Widget : Field.Widgets)
      if (Widget.ExportValue == Wanted) {
        if (Widget.Checked)
          return std::nullopt;
        TFieldChange Change = NewChange(Field, Value, TFieldChange::ckButtonOn);
        Change.Target = &Widget;
        return Change;
      }
  }
  // Here the value matched no button, and "on" was either not given or was resolved to a button
  // that does not exist.
  if (Keyword != u"off")
    RefuseValue(Field.Name, u"has no button " + QuotedExcerpt(Value) + u"; its export values: " +
                                Listed(Exports) + u", or on and off");
  if (std::none_of(Field.Widgets.begin(), Field.Widgets.end(),
                   [](const TPdfFormWidget& Widget) { return Widget.Checked; }))
    return std::nullopt;
  // The form layer only ever turns a radio button on, as a click does.
  if (Field.FieldType == fiRadioButton)
    RefuseValue(Field.Name,
                u"is a radio group: a button goes off only when another one is turned on");
  // The apply step switches off each checked widget of the field, on whatever page it is.
  return NewChange(Field, Value, TFieldChange::ckButtonOff);
}

} // namespace

std::optional<TFieldChange> PlanFieldChange(const TPdfFormField& Field,
                                            const Fmx::UnicodeString& Value) {
  // Read-only is refused before the type is looked at, so even an unchanged value is refused.
  if (Field.Flags.Contains(ffReadOnly))
    RefuseValue(Field.Name, u"is read-only");
  if (Field.FieldType == fiTextField)
    return PlanText(Field, Value);
  if (IsChoiceField(Field.FieldType))
    return PlanChoice(Field, Value);
  if (IsButtonField(Field.FieldType))
    return PlanButton(Field, Value);
  // Push buttons, signatures and unknown types end here.
  RefuseValue(Field.Name, Fmx::UnicodeString(u"is ") + TypeNoun(Field.FieldType) +
                              u" and holds no value to fill");
}

std::vector<TFieldChange> PlanFieldChanges(const TPdfFormFields& Fields,
                                           const TPdfFormFieldValues& Values) {
  // Maps each name to the first value given for it; the pointers point into Values.
  std::map<Fmx::UnicodeString, const Fmx::UnicodeString*> Given;
  std::vector<TFieldChange> Changes;
  for (const TPdfFormFieldValue& Each : Values) {
    const TPdfFormField* Field = FindFormField(Fields, Each.Name);
    if (!Field)
      throw EPdfFormFieldError(Each.Name, u"there is no field " + Quoted(Each.Name));
    const auto [Earlier, First] = Given.emplace(Each.Name, &Each.Value);
    // A repeat with the same value is skipped, so a field yields at most one change. A different
    // value is refused even when the first value planned nothing.
    if (!First) {
      if (*Earlier->second != Each.Value)
        RefuseValue(Each.Name, u"is given two values: " + QuotedExcerpt(*Earlier->second) +
                                   u" and " + QuotedExcerpt(Each.Value));
      continue;
    }
    if (std::optional<TFieldChange> Change = PlanFieldChange(*Field, Each.Value))
      Changes.push_back(std::move(*Change));
  }
  return Changes;
}

} // namespace Velmont::FireMonkey::PDFium::Detail
