/*
 * Implements the kinds of published property that tie a component's getter and setter to form
 * text. Each kind turns the getter's value into text for the writer. It also checks a parsed
 * TFormValue and passes the value to the setter for the reader. A comparison with the default lets
 * the writer leave unchanged values out. TPropertyList owns the properties, keyed by name ignoring
 * case, and its typed helpers build one property of each kind. Component references differ: their
 * text is a name, resolved later by the form reader.
 */
#include "fmx/stored/PublishedProperties.hpp"

#include "fmx/stored/FormText.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

namespace Fmx {

using Detail::Lower;
using Detail::SameText;

namespace {

// The form reader adds the component, the property and the line to this message.
[[noreturn]] void InvalidValue() { throw EReadError(u"Invalid property value"); }

// ---------------------------------------------------------------- values

std::string QuoteString(const UnicodeString& Value) {
  // An empty value needs explicit quotes, since the loop below would write nothing.
  if (Value.empty())
    return "''";
  // Printable ASCII stays quoted; every other code unit is a #N escape, which
  // keeps control characters and lone surrogates exact.
  std::string Out;
  bool Quoted = false;
  for (char16_t C : Value) {
    // For example, u"It's\r\n" becomes 'It''s'#13#10, and "\tA" becomes #9'A'.
    bool Printable = C >= 32 && C <= 126;
    // A quote is written at each switch between printable units and escaped ones, so the quotes
    // open and close around each run of printable units.
    if (Printable != Quoted)
      Out += '\'';
    Quoted = Printable;
    if (Printable)
      Out += C == u'\'' ? "''" : std::string(1, static_cast<char>(C));
    else
      Out += '#' + std::to_string(static_cast<unsigned>(C));
  }
  if (Quoted)
    Out += '\'';
  return Out;
}

std::string FloatToText(double Value) {
  // NAN, INF and -INF are spelled so that the float property's FromValue and the reader's sign
  // handling read them back.
  if (std::isnan(Value))
    return "NAN";
  if (std::isinf(Value))
    return Value < 0 ? "-INF" : "INF";
  std::array<char, 64> Buffer{};
  // Without a format, to_chars gives the shortest text that reads back to the same double.
  auto Result = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Value);
  std::string Text(Buffer.data(), Result.ptr);
  // Keep it a float in the text, so that -0 survives.
  if (Text.find_first_of(".e") == std::string::npos)
    Text += ".0";
  return Text;
}

// The same table serves both directions. When writing, the first entry whose colour matches gives
// the name.
constexpr std::pair<const char*, TAlphaColor> ColorNames[] = {
    {"claNull", TAlphaColors::Null},   {"claBlack", TAlphaColors::Black},
    {"claWhite", TAlphaColors::White}, {"claRed", TAlphaColors::Red},
    {"claLime", TAlphaColors::Lime},   {"claGreen", TAlphaColors::Green},
    {"claBlue", TAlphaColors::Blue},   {"claYellow", TAlphaColors::Yellow},
    {"claGray", TAlphaColors::Gray},   {"claSilver", TAlphaColors::Silver},
    {"claNavy", TAlphaColors::Navy},   {"claTransparent", TAlphaColors::Transparent},
};

std::string ColorToText(TAlphaColor Value) {
  for (const auto& [Name, Color] : ColorNames)
    if (Color == Value)
      return Name;
  static const char Digits[] = "0123456789ABCDEF";
  std::string Out = "x";
  // Any other colour is written as 'x' and eight hex digits, high nibble first, so 0xFF336699
  // becomes xFF336699.
  for (int Shift = 28; Shift >= 0; Shift -= 4)
    Out += Digits[(Value >> Shift) & 0xF];
  return Out;
}

TAlphaColor ColorFromValue(const TFormValue& Value) {
  // Integers from 0 to 0xFFFFFFFF are taken as the colour itself, for example $FF0000FF.
  if (Value.Kind == TFormValue::vkInteger && Value.Integer >= 0 && Value.Integer <= 0xFFFFFFFF)
    return static_cast<TAlphaColor>(Value.Integer);
  if (Value.Kind != TFormValue::vkIdentifier)
    InvalidValue();
  for (const auto& [Name, Color] : ColorNames)
    if (SameText(Value.Identifier, Name))
      return Color;
  const std::string& Text = Value.Identifier;
  uint32_t Color = 0;
  // 'x' followed by 1 to 8 hex digits, with the letter in either case. The length limit keeps
  // from_chars within uint32_t, and the end check rejects a trailing non-hex character.
  if (Text.size() >= 2 && Text.size() <= 9 && Lower(Text[0]) == 'x') {
    auto Result = std::from_chars(Text.data() + 1, Text.data() + Text.size(), Color, 16);
    if (Result.ec == std::errc() && Result.ptr == Text.data() + Text.size())
      return Color;
  }
  InvalidValue();
}

// ---------------------------------------------------------------- properties

template <typename T> class TValueProperty : public TPublishedProperty {
public:
  TValueProperty(const char* Name, std::function<T()> Get, std::function<void(T)> Set, T Default)
      : TPublishedProperty(Name), FGet(std::move(Get)), FSet(std::move(Set)),
        FDefault(std::move(Default)) {}
  // Properties equal to their default are left out by the writer, so when reading they keep
  // whatever value the component already has.
  bool IsDefault() const override { return FGet() == FDefault; }

protected:
  std::function<T()> FGet;
  std::function<void(T)> FSet;
  T FDefault;
};

class TBooleanProperty : public TValueProperty<bool> {
public:
  using TValueProperty::TValueProperty;
  std::string ToText() const override { return FGet() ? "True" : "False"; }
  void FromValue(const TFormValue& Value) override {
    // Only the identifiers True and False are accepted, in any case. Integers are rejected.
    if (Value.Kind == TFormValue::vkIdentifier && SameText(Value.Identifier, "True"))
      FSet(true);
    else if (Value.Kind == TFormValue::vkIdentifier && SameText(Value.Identifier, "False"))
      FSet(false);
    else
      InvalidValue();
  }
};

class TIntegerProperty : public TValueProperty<int64_t> {
public:
  using TValueProperty::TValueProperty;
  std::string ToText() const override { return std::to_string(FGet()); }
  void FromValue(const TFormValue& Value) override {
    // Only integer tokens are accepted, which include the $hex form.
    if (Value.Kind != TFormValue::vkInteger)
      InvalidValue();
    FSet(Value.Integer);
  }
};

class TFloatProperty : public TValueProperty<double> {
public:
  using TValueProperty::TValueProperty;
  // The comparison is by bits. -0.0 against a default of 0.0 differs and is written. A NaN with
  // the default's payload counts as default, which operator== could never report.
  bool IsDefault() const override {
    double Value = FGet();
    // Compare bits, so that -0 and NaN payloads are not lost.
    return std::memcmp(&Value, &FDefault, sizeof Value) == 0;
  }
  std::string ToText() const override { return FloatToText(FGet()); }
  void FromValue(const TFormValue& Value) override {
    if (Value.Kind == TFormValue::vkFloat)
      FSet(Value.Float);
    else if (Value.Kind == TFormValue::vkInteger)
      FSet(static_cast<double>(Value.Integer));
    else if (Value.Kind == TFormValue::vkIdentifier && SameText(Value.Identifier, "INF"))
      FSet(HUGE_VAL);
    else if (Value.Kind == TFormValue::vkIdentifier && SameText(Value.Identifier, "-INF"))
      FSet(-HUGE_VAL);
    else if (Value.Kind == TFormValue::vkIdentifier && SameText(Value.Identifier, "NAN"))
      FSet(std::nan(""));
    else
      InvalidValue();
  }
};

class TStringProperty : public TPublishedProperty {
public:
  TStringProperty(const char* Name, std::function<UnicodeString()> Get,
                  std::function<void(const UnicodeString&)> Set, UnicodeString Default)
      : TPublishedProperty(Name), FGet(std::move(Get)), FSet(std::move(Set)),
        FDefault(std::move(Default)) {}
  bool IsDefault() const override { return FGet() == FDefault; }
  std::string ToText() const override { return QuoteString(FGet()); }
  // Only string tokens are accepted; the reader has already joined any strings continued with '+'.
  void FromValue(const TFormValue& Value) override {
    if (Value.Kind != TFormValue::vkString)
      InvalidValue();
    FSet(Value.String);
  }

private:
  std::function<UnicodeString()> FGet;
  std::function<void(const UnicodeString&)> FSet;
  UnicodeString FDefault;
};

class TEnumerationProperty : public TValueProperty<int> {
public:
  TEnumerationProperty(const char* Name, std::vector<std::string> Identifiers,
                       std::function<int()> Get, std::function<void(int)> Set, int Default)
      : TValueProperty(Name, std::move(Get), std::move(Set), Default),
        FIdentifiers(std::move(Identifiers)) {}
  std::string ToText() const override {
    int Value = FGet();
    // A getter value outside the identifier list raises EWriteError instead of writing text that
    // could not be read back.
    if (Value < 0 || Value >= static_cast<int>(FIdentifiers.size()))
      throw EWriteError(u"Invalid value " + IntToStr(Value) + u" of property " +
                        FromUtf8(GetName()));
    return FIdentifiers[static_cast<size_t>(Value)];
  }
  void FromValue(const TFormValue& Value) override {
    // The value is the matching identifier's index in the list. If two identifiers match, the
    // first one wins.
    if (Value.Kind == TFormValue::vkIdentifier)
      for (size_t I = 0; I < FIdentifiers.size(); ++I)
        if (SameText(FIdentifiers[I], Value.Identifier)) {
          FSet(static_cast<int>(I));
          return;
        }
    InvalidValue();
  }

private:
  std::vector<std::string> FIdentifiers;
};

class TSetProperty : public TValueProperty<uint64_t> {
public:
  TSetProperty(const char* Name, std::vector<std::string> Identifiers,
               std::function<uint64_t()> Get, std::function<void(uint64_t)> Set, uint64_t Default)
      : TValueProperty(Name, std::move(Get), std::move(Set), Default),
        FIdentifiers(std::move(Identifiers)) {
    FIdentifiers.resize(std::min<size_t>(FIdentifiers.size(), 64));
  }
  std::string ToText() const override {
    uint64_t Bits = FGet();
    std::string Out = "[";
    // Bits set beyond the identifier count are not written.
    for (size_t I = 0; I < FIdentifiers.size(); ++I)
      if (Bits & (uint64_t{1} << I)) {
        // For example, bits 0 and 2 with identifiers Bold, Italic and Underline give "[Bold,
        // Underline]".
        if (Out.size() > 1)
          Out += ", ";
        Out += FIdentifiers[I];
      }
    return Out + "]";
  }
  void FromValue(const TFormValue& Value) override {
    if (Value.Kind != TFormValue::vkSet)
      InvalidValue();
    uint64_t Bits = 0;
    // An empty set gives 0. A member listed twice sets the same bit. An unknown member raises an
    // error that names it.
    for (const std::string& Member : Value.Members) {
      auto It = std::find_if(FIdentifiers.begin(), FIdentifiers.end(),
                             [&](const std::string& Id) { return SameText(Id, Member); });
      if (It == FIdentifiers.end())
        throw EReadError(u"Invalid set member " + FromUtf8(Member));
      Bits |= uint64_t{1} << (It - FIdentifiers.begin());
    }
    FSet(Bits);
  }

private:
  std::vector<std::string> FIdentifiers;
};

class TColorProperty : public TValueProperty<TAlphaColor> {
public:
  using TValueProperty::TValueProperty;
  std::string ToText() const override { return ColorToText(FGet()); }
  void FromValue(const TFormValue& Value) override { FSet(ColorFromValue(Value)); }
};

} // namespace

namespace Detail {

TComponentProperty::TComponentProperty(const char* Name, std::function<TComponent*()> Get,
                                       std::function<void(TComponent*)> Set)
    : TPublishedProperty(Name), FGet(std::move(Get)), FSet(std::move(Set)) {}

// An unnamed component cannot be found again by a reader.
bool TComponentProperty::IsDefault() const {
  // A nil or unnamed reference is left out of the text entirely.
  TComponent* Value = FGet();
  return !Value || Value->GetName().empty();
}

std::string TComponentProperty::ToText() const {
  TComponent* Value = FGet();
  // Only the bare name is written, with no owner prefix.
  return Value ? ToUtf8(Value->GetName()) : "nil";
}

void TComponentProperty::FromValue(const TFormValue&) {
  // The form reader recognises this kind by type and calls Resolve once parsing is done, rather
  // than FromValue.
  throw EReadError(u"Component references are resolved by the form reader");
}

} // namespace Detail

TPublishedProperty::~TPublishedProperty() = default;

TPropertyList::TPropertyList() = default;
TPropertyList::~TPropertyList() = default;

TPublishedProperty& TPropertyList::Add(std::unique_ptr<TPublishedProperty> Property) {
  // Names are compared ignoring case, so "Width" and "WIDTH" are the same property.
  auto It = std::find_if(FProperties.begin(), FProperties.end(), [&](const auto& P) {
    return SameText(P->GetName(), Property->GetName());
  });
  // A property published again under an existing name replaces the earlier one in its place, so
  // the write order stays the same. A new name is appended.
  if (It != FProperties.end()) {
    *It = std::move(Property);
    return **It;
  }
  FProperties.push_back(std::move(Property));
  return *FProperties.back();
}

TPublishedProperty* TPropertyList::Find(const std::string& Name) const {
  // A linear scan that returns the first case-insensitive match, or nullptr when there is none.
  for (const auto& Property : FProperties)
    if (SameText(Property->GetName(), Name))
      return Property.get();
  return nullptr;
}

// Each typed helper builds its kind of property and adds it through Add, so the same
// replace-by-name rule applies to every kind.
TPublishedProperty& TPropertyList::Boolean(const char* Name, std::function<bool()> Get,
                                           std::function<void(bool)> Set, bool Default) {
  return Add(std::make_unique<TBooleanProperty>(Name, std::move(Get), std::move(Set), Default));
}

TPublishedProperty& TPropertyList::Integer(const char* Name, std::function<int64_t()> Get,
                                           std::function<void(int64_t)> Set, int64_t Default) {
  return Add(std::make_unique<TIntegerProperty>(Name, std::move(Get), std::move(Set), Default));
}

TPublishedProperty& TPropertyList::Float(const char* Name, std::function<double()> Get,
                                         std::function<void(double)> Set, double Default) {
  return Add(std::make_unique<TFloatProperty>(Name, std::move(Get), std::move(Set), Default));
}

TPublishedProperty& TPropertyList::String(const char* Name, std::function<UnicodeString()> Get,
                                          std::function<void(const UnicodeString&)> Set,
                                          const UnicodeString& Default) {
  return Add(std::make_unique<TStringProperty>(Name, std::move(Get), std::move(Set), Default));
}

TPublishedProperty& TPropertyList::Enumeration(const char* Name,
                                               std::vector<std::string> Identifiers,
                                               std::function<int()> Get,
                                               std::function<void(int)> Set, int Default) {
  return Add(std::make_unique<TEnumerationProperty>(Name, std::move(Identifiers), std::move(Get),
                                                    std::move(Set), Default));
}

TPublishedProperty& TPropertyList::SetOf(const char* Name, std::vector<std::string> Identifiers,
                                         std::function<uint64_t()> Get,
                                         std::function<void(uint64_t)> Set, uint64_t Default) {
  return Add(std::make_unique<TSetProperty>(Name, std::move(Identifiers), std::move(Get),
                                            std::move(Set), Default));
}

TPublishedProperty& TPropertyList::Color(const char* Name, std::function<TAlphaColor()> Get,
                                         std::function<void(TAlphaColor)> Set,
                                         TAlphaColor Default) {
  return Add(std::make_unique<TColorProperty>(Name, std::move(Get), std::move(Set), Default));
}

TPublishedProperty& TPropertyList::Component(const char* Name, std::function<TComponent*()> Get,
                                             std::function<void(TComponent*)> Set) {
  return Add(std::make_unique<Detail::TComponentProperty>(Name, std::move(Get), std::move(Set)));
}

} // namespace Fmx
