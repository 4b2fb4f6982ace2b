/*
 * Turns components into an indented text of object blocks and reads such text back. Each component
 * lists its published properties into a TPropertyList of typed entries whose getters and setters
 * convert between its values and text. The writer emits the entries that are stored and not at
 * their default. The reader's tokenizer and parser feed parsed values back through the same
 * entries, creating inner objects from a process-wide, case-insensitive registry of factories.
 * Reading runs in a fixed order: every object and property, then deferred component references,
 * then Loaded on each component; a failure before Loaded deletes what the read created.
 */
#include <Fmx/StoredForms.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

namespace Fmx {

namespace {

// ASCII letters only; every other byte, including each byte of a UTF-8 sequence, comes back
// unchanged, so every name comparison here ignores case for A to Z only.
char Lower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C + 32) : C; }

// Lengths are compared first, so the per-character compare never runs past the end of B.
bool SameText(const std::string& A, const std::string& B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(),
                                            [](char X, char Y) { return Lower(X) == Lower(Y); });
}

// Orders the class registry so that names differing only in letter case are one key; registering
// such a name replaces the earlier factory.
struct TCaseInsensitiveLess {
  bool operator()(const std::string& A, const std::string& B) const {
    return std::lexicographical_compare(A.begin(), A.end(), B.begin(), B.end(),
                                        [](char X, char Y) { return Lower(X) < Lower(Y); });
  }
};

// Raised by the value converters without a place; the reader adds the property and line through
// Guarded.
[[noreturn]] void InvalidValue() { throw EReadError(u"Invalid property value"); }

// ---------------------------------------------------------------- values

std::string QuoteString(const UnicodeString& Value) {
  // An empty value needs the explicit pair of quotes, since the loop below would write nothing.
  // Example: a, tab, b, quote becomes 'a'#9'b''' as the first quote opens, the tab closes the run
  // and writes #9, b reopens it, the quote is doubled and the closing quote follows the loop.
  if (Value.empty())
    return "''";
  // Printable ASCII stays quoted; every other code unit is a #N escape, which
  // keeps control characters and lone surrogates exact.
  std::string Out;
  // True while a quoted run is open; each change between printable and escaped characters writes
  // one quote, opening or closing the run.
  bool Quoted = false;
  for (char16_t C : Value) {
    bool Printable = C >= 32 && C <= 126;
    if (Printable != Quoted)
      Out += '\'';
    Quoted = Printable;
    // Characters above 126, each half of a surrogate pair included, are written one code unit at a
    // time as decimal escapes, which the reader appends back unchanged.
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
  // Non-finite values are written as the identifiers TFloatProperty reads back; ReadValue joins
  // the minus of -INF to its identifier.
  if (std::isnan(Value))
    return "NAN";
  if (std::isinf(Value))
    return Value < 0 ? "-INF" : "INF";
  std::array<char, 64> Buffer{};
  // Without a format, to_chars writes the shortest text that parses back to the same double, so
  // 0.1 stays 0.1 and 3.0 becomes 3, which the next step turns into 3.0.
  auto Result = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Value);
  std::string Text(Buffer.data(), Result.ptr);
  // Keep it a float in the text, so that -0 survives.
  if (Text.find_first_of(".e") == std::string::npos)
    Text += ".0";
  return Text;
}

// Scanned in order both ways: writing takes the first name whose colour matches, reading compares
// names ignoring case.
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
  // A colour with no name becomes x and exactly eight hex digits, most significant first:
  // 0x80FF0000 gives x80FF0000. The leading letter makes the lexer read it as one identifier.
  static const char Digits[] = "0123456789ABCDEF";
  std::string Out = "x";
  for (int Shift = 28; Shift >= 0; Shift -= 4)
    Out += Digits[(Value >> Shift) & 0xF];
  return Out;
}

TAlphaColor ColorFromValue(const TFormValue& Value) {
  // An integer such as $FF0000FF is taken as the colour when it fits 32 bits; negative or larger
  // integers are rejected.
  if (Value.Kind == TFormValue::vkInteger && Value.Integer >= 0 && Value.Integer <= 0xFFFFFFFF)
    return static_cast<TAlphaColor>(Value.Integer);
  if (Value.Kind != TFormValue::vkIdentifier)
    InvalidValue();
  for (const auto& [Name, Color] : ColorNames)
    if (SameText(Value.Identifier, Name))
      return Color;
  const std::string& Text = Value.Identifier;
  uint32_t Color = 0;
  // One to eight hex digits after the x, so the value fits 32 bits; x alone or with any non-hex
  // character fails, since the parse must stop exactly at the end.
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
  // Get and Set are the component's accessors. Default is only compared against, never applied: a
  // value equal to it is left out of the written text, and on reading the component keeps whatever
  // it holds.
  TValueProperty(const char* Name, std::function<T()> Get, std::function<void(T)> Set, T Default)
      : TPublishedProperty(Name), FGet(std::move(Get)), FSet(std::move(Set)),
        FDefault(std::move(Default)) {}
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
  // Only the identifiers True and False in any letter case; an integer such as 1 is rejected.
  void FromValue(const TFormValue& Value) override {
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
  // Integer tokens only, passed on as 64 bits; a float token such as 2.0 is rejected, and any
  // narrowing is left to the setter.
  void FromValue(const TFormValue& Value) override {
    if (Value.Kind != TFormValue::vkInteger)
      InvalidValue();
    FSet(Value.Integer);
  }
};

class TFloatProperty : public TValueProperty<double> {
public:
  using TValueProperty::TValueProperty;
  bool IsDefault() const override {
    double Value = FGet();
    // Compare bits, so that -0 and NaN payloads are not lost.
    return std::memcmp(&Value, &FDefault, sizeof Value) == 0;
  }
  std::string ToText() const override { return FloatToText(FGet()); }
  // Integer tokens are widened, so 5 and 5.0 set the same value; the identifiers INF, -INF and NAN
  // cover what FloatToText writes for non-finite values.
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
  void FromValue(const TFormValue& Value) override {
    // Only a string token, already joined from its '+' continuations by ReadValue.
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
  // The stored int is an index into Identifiers: with identifiers A, B, C a value of 1 writes B. A
  // value outside the list has no name, so writing stops with EWriteError.
  std::string ToText() const override {
    int Value = FGet();
    if (Value < 0 || Value >= static_cast<int>(FIdentifiers.size()))
      throw EWriteError(u"Invalid value " + FromUtf8(std::to_string(Value)) + u" of property " +
                        FromUtf8(GetName()));
    return FIdentifiers[static_cast<size_t>(Value)];
  }
  // An identifier maps back to its position, ignoring case; with the same identifier listed twice
  // the first position wins.
  void FromValue(const TFormValue& Value) override {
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
    // Only 64 bits exist, so identifiers past the 64th are dropped and can be neither written nor
    // read.
    FIdentifiers.resize(std::min<size_t>(FIdentifiers.size(), 64));
  }
  // Members are written in identifier order, whatever order the text gave: with A, B, C and bits
  // 0b101 the text is [A, C]. Set bits with no identifier are not written.
  std::string ToText() const override {
    uint64_t Bits = FGet();
    std::string Out = "[";
    for (size_t I = 0; I < FIdentifiers.size(); ++I)
      if (Bits & (uint64_t{1} << I)) {
        // More than the opening bracket means a member is already written.
        if (Out.size() > 1)
          Out += ", ";
        Out += FIdentifiers[I];
      }
    return Out + "]";
  }
  // An empty [] gives no bits, a member named twice sets its bit once, and one unknown member
  // fails the whole value.
  void FromValue(const TFormValue& Value) override {
    if (Value.Kind != TFormValue::vkSet)
      InvalidValue();
    uint64_t Bits = 0;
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
  // Accepts a named colour, an x-prefixed hex identifier or an integer that fits 32 bits.
  void FromValue(const TFormValue& Value) override { FSet(ColorFromValue(Value)); }
};

// The reader resolves references itself, once every object is read.
class TComponentProperty : public TPublishedProperty {
public:
  TComponentProperty(const char* Name, std::function<TComponent*()> Get,
                     std::function<void(TComponent*)> Set)
      : TPublishedProperty(Name), FGet(std::move(Get)), FSet(std::move(Set)) {}
  // An unnamed component cannot be found again by a reader.
  bool IsDefault() const override {
    TComponent* Value = FGet();
    return !Value || Value->GetName().empty();
  }
  std::string ToText() const override {
    TComponent* Value = FGet();
    // Only the target's own name is written, unqualified; FindByName looks it up among Root's
    // components.
    return Value ? ToUtf8(Value->GetName()) : "nil";
  }
  // The reader recognises this type in ReadProperty and queues the identifier instead of calling
  // here; Resolve later receives the component.
  void FromValue(const TFormValue&) override {
    throw EReadError(u"Component references are resolved by the form reader");
  }
  void Resolve(TComponent* Value) { FSet(Value); }

private:
  std::function<TComponent*()> FGet;
  std::function<void(TComponent*)> FSet;
};

// ---------------------------------------------------------------- registry

std::map<std::string, TComponentFactory, TCaseInsensitiveLess>& Registry() {
  // Built on first use, so factories registered while other files' static objects are set up find
  // the map ready.
  static std::map<std::string, TComponentFactory, TCaseInsensitiveLess> Classes;
  return Classes;
}

} // namespace

TPublishedProperty::~TPublishedProperty() = default;

TPropertyList::TPropertyList() = default;
TPropertyList::~TPropertyList() = default;

// A name already present, in any letter case, is replaced in place and keeps its position in the
// writer's order; a new name is appended. Entries live behind unique_ptr, so the returned
// reference stays valid while the list holds that entry.
TPublishedProperty& TPropertyList::Add(std::unique_ptr<TPublishedProperty> Property) {
  auto It = std::find_if(FProperties.begin(), FProperties.end(), [&](const auto& P) {
    return SameText(P->GetName(), Property->GetName());
  });
  if (It != FProperties.end()) {
    *It = std::move(Property);
    return **It;
  }
  FProperties.push_back(std::move(Property));
  return *FProperties.back();
}

// Linear and case-insensitive, like Add; nullptr when the component publishes no such name.
TPublishedProperty* TPropertyList::Find(const std::string& Name) const {
  for (const auto& Property : FProperties)
    if (SameText(Property->GetName(), Name))
      return Property.get();
  return nullptr;
}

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
  return Add(std::make_unique<TComponentProperty>(Name, std::move(Get), std::move(Set)));
}

// Replaces any factory registered under the same name in any letter case, and always returns true.
bool RegisterClass(const std::string& ClassName, TComponentFactory Factory) {
  Registry()[ClassName] = std::move(Factory);
  return true;
}

// An unknown name is ignored.
void UnRegisterClass(const std::string& ClassName) { Registry().erase(ClassName); }

// Map nodes do not move, so the pointer stays valid until that name is unregistered.
const TComponentFactory* FindClass(const std::string& ClassName) {
  auto It = Registry().find(ClassName);
  return It == Registry().end() ? nullptr : &It->second;
}

// ---------------------------------------------------------------- writer

namespace {

// Sets a component flag for one scope, true on construction and false on destruction, so an
// exception out of a property getter still clears it.
class TStateGuard {
public:
  TStateGuard(TComponent* Component, void (TComponent::*Setter)(bool))
      : FComponent(Component), FSetter(Setter) {
    (FComponent->*FSetter)(true);
  }
  ~TStateGuard() { (FComponent->*FSetter)(false); }
  TStateGuard(const TStateGuard&) = delete;
  TStateGuard& operator=(const TStateGuard&) = delete;

private:
  TComponent* FComponent;
  void (TComponent::*FSetter)(bool);
};

// Only the root is called with WithOwned, so the text holds the root and its directly owned
// components, indented two spaces a level; a component owned by one of those is not written. A
// root Form1 of class TForm owning a TButton B1 writes object Form1: TForm, its properties, object
// B1: TButton indented by two, then the end lines.
void WriteObject(std::string& Out, TComponent* Component, int Indent, bool WithOwned) {
  TStateGuard Writing(Component, &TComponent::SetWriting);
  std::string Margin(static_cast<size_t>(Indent), ' ');
  Out += Margin + "object ";
  if (!Component->GetName().empty())
    Out += ToUtf8(Component->GetName()) + ": ";
  Out += Component->ClassName() + "\n";
  TPropertyList Properties;
  // A fresh list per component, so each getter reads the component at the moment it is written.
  Component->PublishProperties(Properties);
  for (int I = 0; I < Properties.Count(); ++I) {
    const TPublishedProperty& Property = Properties[I];
    // Entries not stored and entries equal to their default are skipped; the reader then leaves
    // those values as the component already has them.
    if (Property.GetStored() && !Property.IsDefault())
      Out += Margin + "  " + Property.GetName() + " = " + Property.ToText() + "\n";
  }
  if (WithOwned)
    for (int I = 0; I < Component->GetComponentCount(); ++I)
      WriteObject(Out, Component->GetComponent(I), Indent + 2, false);
  Out += Margin + "end\n";
}

} // namespace

std::string WriteComponentText(TComponent* Root) {
  if (!Root)
    throw EWriteError(u"No component to write");
  std::string Out;
  WriteObject(Out, Root, 0, true);
  return Out;
}

// ---------------------------------------------------------------- parser

namespace {

// One lexer token: only the fields matching Type are meaningful, and Line is where the token
// begins.
struct TToken {
  enum TType { ttEnd, ttIdent, ttInteger, ttFloat, ttString, ttSymbol };
  TType Type = ttEnd;
  std::string Text; // identifier, symbol or number as written
  int64_t Integer = 0;
  double Float = 0;
  UnicodeString String;
  int Line = 1;
};

class TParser {
public:
  // Reads the first token at once, so Token() always holds the next unconsumed token. Text is held
  // by reference and must outlive the parser.
  explicit TParser(const std::string& Text) : FText(Text) { Next(); }

  const TToken& Token() const { return FToken; }

  // Every read error carries a line: the current token's, or the one passed in for checks made
  // after the tokens have moved on.
  [[noreturn]] void Error(const std::string& Message) const { Error(Message, FToken.Line); }
  [[noreturn]] static void Error(const std::string& Message, int Line) {
    throw EReadError(FromUtf8(Message + " on line " + std::to_string(Line)));
  }

  // Symbols are single characters, so the first character is the whole token.
  bool IsSymbol(char C) const { return FToken.Type == TToken::ttSymbol && FToken.Text[0] == C; }
  bool IsKeyword(const char* Word) const {
    return FToken.Type == TToken::ttIdent && SameText(FToken.Text, Word);
  }
  void ExpectSymbol(char C) {
    if (!IsSymbol(C))
      Error(std::string("'") + C + "' expected");
    Next();
  }
  std::string ExpectIdent() {
    if (FToken.Type != TToken::ttIdent)
      Error("Identifier expected");
    std::string Ident = FToken.Text;
    Next();
    return Ident;
  }

  // The first character picks the token: a letter or underscore starts an identifier; a digit, a
  // minus directly before a digit, or $ starts a number; a quote or # starts a string; anything
  // else is a one-character symbol. So -5 is one number, while - 5 and -INF begin with a '-'
  // symbol. At the end of the text Type stays ttEnd.
  void Next() {
    SkipBlanks();
    FToken = TToken();
    FToken.Line = FLine;
    if (FPos >= FText.size())
      return;
    char C = FText[FPos];
    if (IsIdentChar(C) && !IsDigit(C))
      ReadIdent();
    else if (IsDigit(C) || (C == '-' && IsDigit(Peek(1))) || C == '$')
      ReadNumber();
    else if (C == '\'' || C == '#')
      ReadString();
    else {
      FToken.Type = TToken::ttSymbol;
      FToken.Text = std::string(1, C);
      ++FPos;
    }
  }

private:
  static bool IsDigit(char C) { return C >= '0' && C <= '9'; }
  static bool IsHexDigit(char C) { return IsDigit(C) || (Lower(C) >= 'a' && Lower(C) <= 'f'); }
  static bool IsIdentChar(char C) {
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_' || IsDigit(C);
  }
  char Peek(size_t Offset) const {
    return FPos + Offset < FText.size() ? FText[FPos + Offset] : '\0';
  }

  // Only spaces, tabs and line breaks are skipped, and each newline counts one line; the format
  // has no comments.
  void SkipBlanks() {
    while (FPos < FText.size() && (FText[FPos] == ' ' || FText[FPos] == '\t' ||
                                   FText[FPos] == '\r' || FText[FPos] == '\n')) {
      if (FText[FPos] == '\n')
        ++FLine;
      ++FPos;
    }
  }

  // Qualified names (Owner.Name) are one identifier.
  void ReadIdent() {
    size_t Start = FPos;
    // A dot joins the identifier only when a letter or underscore follows it, so Form1.Edit1 is
    // one token while A.5 ends at the dot.
    while (IsIdentChar(Peek(0)) || (Peek(0) == '.' && IsIdentChar(Peek(1)) && !IsDigit(Peek(1))))
      ++FPos;
    FToken.Type = TToken::ttIdent;
    FToken.Text = FText.substr(Start, FPos - Start);
  }

  void ReadNumber() {
    size_t Start = FPos;
    // $ introduces hex, always an integer: the digits parse as unsigned 64 bits and are then cast,
    // so $FFFFFFFFFFFFFFFF reads as -1; a bare $ or a value above 64 bits fails.
    if (Peek(0) == '$') {
      ++FPos;
      while (IsHexDigit(Peek(0)))
        ++FPos;
      uint64_t Value = 0;
      auto Result = std::from_chars(FText.data() + Start + 1, FText.data() + FPos, Value, 16);
      if (Result.ec != std::errc() || FPos == Start + 1)
        Error("Invalid hexadecimal number");
      FToken.Type = TToken::ttInteger;
      FToken.Integer = static_cast<int64_t>(Value);
      FToken.Text = FText.substr(Start, FPos - Start);
      return;
    }
    if (Peek(0) == '-')
      ++FPos;
    bool IsFloat = false;
    while (IsDigit(Peek(0)))
      ++FPos;
    // A dot makes a float only with a digit after it, so 1. stays the integer 1 followed by a '.'
    // symbol.
    if (Peek(0) == '.' && IsDigit(Peek(1))) {
      IsFloat = true;
      ++FPos;
      while (IsDigit(Peek(0)))
        ++FPos;
    }
    // An exponent counts only when a digit, or a sign and a digit, follows: 7e is the integer 7
    // followed by the identifier e, while 2.5e-3 is one float.
    if (Lower(Peek(0)) == 'e' &&
        (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
      IsFloat = true;
      // Skips the e and either the sign or the first exponent digit, both checked above.
      FPos += 2;
      while (IsDigit(Peek(0)))
        ++FPos;
    }
    FToken.Text = FText.substr(Start, FPos - Start);
    const char* First = FText.data() + Start;
    const char* Last = FText.data() + FPos;
    std::from_chars_result Result{};
    if (IsFloat) {
      FToken.Type = TToken::ttFloat;
      Result = std::from_chars(First, Last, FToken.Float);
    } else {
      FToken.Type = TToken::ttInteger;
      Result = std::from_chars(First, Last, FToken.Integer);
    }
    // from_chars reads the leading minus itself; a value that does not fit int64 or double, such
    // as 9223372036854775808, fails here.
    if (Result.ec != std::errc() || Result.ptr != Last)
      Error("Number out of range: " + FToken.Text);
  }

  // 'quoted' pieces and #N code units, side by side: 'a'#13#10'b'.
  void ReadString() {
    FToken.Type = TToken::ttString;
    for (;;) {
      if (Peek(0) == '\'') {
        ++FPos;
        std::string Piece;
        for (;;) {
          // A quoted piece must close on its own line; a doubled quote inside is one quote, and
          // the bytes between are read as UTF-8.
          if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r')
            Error("Unterminated string");
          if (FText[FPos] == '\'') {
            if (Peek(1) != '\'')
              break;
            ++FPos;
          }
          Piece += FText[FPos++];
        }
        ++FPos;
        FToken.String += FromUtf8(Piece);
      } else if (Peek(0) == '#') {
        ++FPos;
        size_t Start = FPos;
        int Base = 10;
        // #$ gives a hex code, a plain # a decimal one.
        if (Peek(0) == '$') {
          Base = 16;
          Start = ++FPos;
        }
        while (Base == 16 ? IsHexDigit(Peek(0)) : IsDigit(Peek(0)))
          ++FPos;
        uint32_t Code = 0;
        auto Result = std::from_chars(FText.data() + Start, FText.data() + FPos, Code, Base);
        // No Unicode character lies above 0x10FFFF, so such codes fail, as does # with no digits.
        if (Result.ec != std::errc() || FPos == Start || Code > 0x10FFFF)
          Error("Invalid character code");
        // Codes above 0xFFFF become a surrogate pair: #128512 is 0x1F600, less 0x10000 gives
        // 0xF600, whose top ten bits 0x3D and low ten bits 0x200 give D83D and DE00. Smaller
        // codes, lone surrogates included, stay one code unit, matching QuoteString.
        if (Code > 0xFFFF) {
          Code -= 0x10000;
          FToken.String += static_cast<char16_t>(0xD800 + (Code >> 10));
          FToken.String += static_cast<char16_t>(0xDC00 + (Code & 0x3FF));
        } else {
          FToken.String += static_cast<char16_t>(Code);
        }
      } else {
        // Pieces must touch: any other character, whitespace included, ends the string token.
        return;
      }
    }
  }

  const std::string& FText;
  size_t FPos = 0;
  int FLine = 1;
  TToken FToken;
};

// ---------------------------------------------------------------- reader

class TFormReader {
public:
  // The parser reads its first token here, so a text whose first token is invalid fails before any
  // component is touched.
  TFormReader(const std::string& Text, TComponent* Root) : FParser(Text), FRoot(Root) {}

  void Read() {
    try {
      ReadObject(true);
      // Anything after the root's end is an error, not ignored.
      if (FParser.Token().Type != TToken::ttEnd)
        FParser.Error("End of text expected");
      // References resolve only after every object exists, so a property may name a component
      // declared further down.
      ResolveReferences();
    } catch (...) {
      // Failures up to here undo the read; a failure in Loaded below does not.
      Abandon();
      throw;
    }
    // Reading is cleared on every component before any Loaded runs, so no component is still
    // reading when the first Loaded starts.
    for (TRead& Read : FRead)
      Read.Component->SetReading(false);
    CallLoaded();
  }

private:
  // One per object block in header order, root first, which is also the order of the Loaded calls.
  // Its property list is kept because queued references point into it.
  struct TRead {
    TComponent* Component;
    std::unique_ptr<TPropertyList> Properties;
  };
  // A component property whose target is looked up once the whole text is read, with its line for
  // errors.
  struct TReference {
    TComponent* Component;
    TComponentProperty* Property;
    std::string Target;
    int Line;
  };

  // Messages name a component by its class when it has no name.
  static std::string Describe(TComponent* Component) {
    return Component->GetName().empty() ? Component->ClassName() : ToUtf8(Component->GetName());
  }

  void ReadObject(bool IsRoot) {
    if (!FParser.IsKeyword("object"))
      FParser.Error("'object' expected");
    int Line = FParser.Token().Line;
    FParser.Next();
    std::string Name;
    // The first identifier is the class unless a colon follows, in which case it was the name, as
    // in object Form1: TForm.
    std::string ClassName = FParser.ExpectIdent();
    if (FParser.IsSymbol(':')) {
      FParser.Next();
      Name = ClassName;
      ClassName = FParser.ExpectIdent();
    }
    TComponent* Component = FRoot;
    // The root block fills Root itself; the class the text gives for it is read but not compared
    // with Root's.
    if (IsRoot) {
      Begin(FRoot);
      // The name in the text renames Root unless Root is in design state.
      if (!Name.empty() && !FRoot->ComponentState().Contains(csDesigning))
        Guarded(Line, Describe(FRoot), [&] { FRoot->SetName(FromUtf8(Name)); });
    } else {
      Component = Open(Name, ClassName, Line);
    }
    // Taken before nested objects add entries: FRead may reallocate, but the list lives behind
    // unique_ptr and does not move.
    TPropertyList& Properties = *FRead.back().Properties;

    // All properties come before nested objects; once an object block starts, this component takes
    // no more properties.
    while (!FParser.IsKeyword("object") && !FParser.IsKeyword("end")) {
      if (FParser.Token().Type == TToken::ttEnd)
        FParser.Error("'end' expected");
      ReadProperty(Component, Properties);
    }
    while (FParser.IsKeyword("object"))
      ReadObject(false);
    if (!FParser.IsKeyword("end"))
      FParser.Error("'end' expected");
    FParser.Next();
  }

  // The component an inner object stands for: Root's own of that name, or a
  // new one of the named class.
  TComponent* Open(const std::string& Name, const std::string& ClassName, int Line) {
    // A component of Root's with this name is reused and filled from the text; naming it in two
    // blocks fails.
    if (TComponent* Existing = FRoot->FindComponent(FromUtf8(Name))) {
      if (std::any_of(FRead.begin(), FRead.end(),
                      [&](const TRead& Read) { return Read.Component == Existing; }))
        TParser::Error("A component named " + Name + " already exists", Line);
      Begin(Existing);
      return Existing;
    }
    const TComponentFactory* Factory = FindClass(ClassName);
    if (!Factory)
      TParser::Error("Class " + ClassName + " not found", Line);
    TComponent* Component = nullptr;
    // The factory gets Root as owner; a result whose owner is still not Root is inserted into
    // Root, since StillOwned and FindComponent look only there.
    Guarded(Line, ClassName, [&] { Component = (*Factory)(FRoot); });
    if (!Component)
      TParser::Error("Class " + ClassName + " could not be created", Line);
    if (Component->GetOwner() != FRoot)
      FRoot->InsertComponent(Component);
    // Recorded before Begin and SetName, so a failure in either still lets Abandon delete it.
    FCreated.push_back(Component);
    Begin(Component);
    // The name is set while the component is loading and reading; a rejected name is reported with
    // the class and line.
    Guarded(Line, ClassName, [&] { Component->SetName(FromUtf8(Name)); });
    return Component;
  }

  // From its object header until its Loaded a component is loading.
  void Begin(TComponent* Component) {
    Component->SetLoading(true);
    Component->SetReading(true);
    // Each call pushes one FRead entry, which ReadObject then takes as the current component's
    // property list.
    FRead.push_back({Component, std::make_unique<TPropertyList>()});
    Component->PublishProperties(*FRead.back().Properties);
  }

  void ReadProperty(TComponent* Component, TPropertyList& Properties) {
    // The line is taken at the property name, so errors found after its value is read still point
    // at the property.
    int Line = FParser.Token().Line;
    std::string Name = FParser.ExpectIdent();
    FParser.ExpectSymbol('=');
    TFormValue Value = ReadValue();
    std::string Where = Describe(Component) + "." + Name;
    TPublishedProperty* Property = Properties.Find(Name);
    if (!Property)
      TParser::Error("Error reading " + Where + ": Property " + Name + " does not exist", Line);
    // Component references are queued with their identifier, not applied; an identifier is
    // required, so Owner.Name and nil qualify but a string does not.
    if (auto* Reference = dynamic_cast<TComponentProperty*>(Property)) {
      if (Value.Kind != TFormValue::vkIdentifier)
        TParser::Error("Error reading " + Where + ": Invalid property value", Line);
      FReferences.push_back({Component, Reference, Value.Identifier, Line});
      return;
    }
    Guarded(Line, Where, [&] { Property->FromValue(Value); });
  }

  // Each branch consumes the value's tokens and leaves the parser on the token after it.
  TFormValue ReadValue() {
    TFormValue Value;
    const TToken& Token = FParser.Token();
    switch (Token.Type) {
    case TToken::ttIdent:
      Value.Kind = TFormValue::vkIdentifier;
      Value.Identifier = Token.Text;
      FParser.Next();
      return Value;
    case TToken::ttInteger:
      Value.Kind = TFormValue::vkInteger;
      Value.Integer = Token.Integer;
      FParser.Next();
      return Value;
    case TToken::ttFloat:
      Value.Kind = TFormValue::vkFloat;
      Value.Float = Token.Float;
      FParser.Next();
      return Value;
    case TToken::ttString:
      Value.Kind = TFormValue::vkString;
      Value.String = Token.String;
      FParser.Next();
      // Long strings continue on the next line after a '+'.
      while (FParser.IsSymbol('+')) {
        FParser.Next();
        if (FParser.Token().Type != TToken::ttString)
          FParser.Error("String expected");
        Value.String += FParser.Token().String;
        FParser.Next();
      }
      return Value;
    default:
      break;
    }
    // A set is bracketed identifiers separated by commas; [] is the empty set.
    if (FParser.IsSymbol('[')) {
      Value.Kind = TFormValue::vkSet;
      FParser.Next();
      if (!FParser.IsSymbol(']')) {
        Value.Members.push_back(FParser.ExpectIdent());
        while (FParser.IsSymbol(',')) {
          FParser.Next();
          Value.Members.push_back(FParser.ExpectIdent());
        }
      }
      FParser.ExpectSymbol(']');
      return Value;
    }
    // A sign token gets here only where the lexer did not join it to digits; only INF may follow,
    // giving -INF or INF, so - 5 and +5 both fail.
    if (FParser.IsSymbol('-') || FParser.IsSymbol('+')) {
      std::string Sign = FParser.Token().Text;
      FParser.Next();
      if (FParser.Token().Type == TToken::ttIdent && SameText(FParser.Token().Text, "INF")) {
        Value.Kind = TFormValue::vkIdentifier;
        Value.Identifier = (Sign == "-" ? "-" : "") + FParser.Token().Text;
        FParser.Next();
        return Value;
      }
    }
    FParser.Error("Invalid property value");
  }

  // In the order written; nil in any letter case clears the property.
  void ResolveReferences() {
    for (const TReference& Reference : FReferences) {
      TComponent* Target = nullptr;
      if (!SameText(Reference.Target, "nil")) {
        Target = FindByName(Reference.Target);
        if (!Target)
          TParser::Error("Error reading " + Describe(Reference.Component) + "." +
                             Reference.Property->GetName() + ": Component " + Reference.Target +
                             " not found",
                         Reference.Line);
      }
      Guarded(Reference.Line, Describe(Reference.Component) + "." + Reference.Property->GetName(),
              [&] { Reference.Property->Resolve(Target); });
    }
  }

  // With Root named Form1, Form1.Edit1 and Edit1 both find Root's Edit1, Form1 finds Root, and
  // Other.Edit1 finds nothing; only the text before the first dot is checked against Root's name.
  TComponent* FindByName(std::string Name) const {
    std::string RootName = ToUtf8(FRoot->GetName());
    if (size_t Dot = Name.find('.'); Dot != std::string::npos) {
      // Root.Name is the same component as Name.
      if (!SameText(Name.substr(0, Dot), RootName))
        return nullptr;
      Name.erase(0, Dot + 1);
    }
    if (!RootName.empty() && SameText(Name, RootName))
      return FRoot;
    return FRoot->FindComponent(FromUtf8(Name));
  }

  // Raises whatever Action raises as an EReadError that says where.
  template <typename F> static void Guarded(int Line, const std::string& Where, F&& Action) {
    try {
      Action();
    } catch (const std::exception& E) {
      TParser::Error("Error reading " + Where + ": " + E.what(), Line);
    }
  }

  // By address only: true for Root or for a component Root directly lists, so a component already
  // freed and removed from Root is skipped.
  bool StillOwned(TComponent* Component) const {
    if (Component == FRoot)
      return true;
    for (int I = 0; I < FRoot->GetComponentCount(); ++I)
      if (FRoot->GetComponent(I) == Component)
        return true;
    return false;
  }

  // After a failed read: nothing made for it survives, nothing stays loading.
  void Abandon() {
    // Created components are deleted newest first, and only those Root still lists.
    for (auto It = FCreated.rbegin(); It != FCreated.rend(); ++It)
      if (StillOwned(*It))
        delete *It;
    // Components that existed before the read, Root and reused ones, are kept but lose both flags.
    for (TRead& Read : FRead)
      if (std::find(FCreated.begin(), FCreated.end(), Read.Component) == FCreated.end() &&
          StillOwned(Read.Component)) {
        Read.Component->SetReading(false);
        Read.Component->SetLoading(false);
      }
  }

  // Every component gets its Loaded even when an earlier one raises; the
  // first exception is passed on afterwards.
  void CallLoaded() {
    std::exception_ptr First;
    // Parents come before their children, since FRead is in header order.
    for (TRead& Read : FRead) {
      TComponent* Component = Read.Component;
      // A Loaded may free another component read here.
      if (!StillOwned(Component))
        continue;
      try {
        Component->Loaded();
      } catch (...) {
        if (!First)
          First = std::current_exception();
        // Loading is cleared here only for a component whose Loaded raised.
        if (StillOwned(Component))
          Component->SetLoading(false);
      }
    }
    if (First)
      std::rethrow_exception(First);
  }

  TParser FParser;
  TComponent* FRoot;
  std::vector<TRead> FRead;
  // Components the factories made during this read, in creation order; only these are deleted on
  // failure.
  std::vector<TComponent*> FCreated;
  std::vector<TReference> FReferences;
};

} // namespace

// The reader lives for this call only, so the parser's reference to Text stays valid throughout.
void ReadComponentText(const std::string& Text, TComponent* Root) {
  if (!Root)
    throw EReadError(u"No component to read into");
  TFormReader(Text, Root).Read();
}

} // namespace Fmx
