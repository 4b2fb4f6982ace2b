/*
 * Reads form text into an existing root component. TFormReader walks the nested objects
 * recursively, reuses or creates a component for each, marks it loading and reading, and applies
 * values through the property list the component publishes. Component references are only recorded
 * while parsing and are resolved once the whole text has been read, so they may name components
 * that appear later. If anything fails, the components it created are deleted and the survivors
 * leave their loading state. On success, reading is cleared and Loaded is called on each component
 * in read order.
 */
#include <Fmx/StoredForms.hpp>

#include "fmx/stored/FormParser.hpp"
#include "fmx/stored/FormText.hpp"
#include "fmx/stored/PublishedProperties.hpp"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace Fmx {

namespace {

using Detail::SameText;
using Detail::TComponentProperty;
using Detail::TParser;
using Detail::TToken;

class TFormReader {
public:
  TFormReader(const std::string& Text, TComponent* Root) : FParser(Text), FRoot(Root) {}

  // The order matters: references resolve only after the text is known to end properly, and no
  // Loaded runs unless parsing and resolving both succeeded.
  void Read() {
    try {
      ReadObject(nullptr);
      if (FParser.Token().Type != TToken::ttEnd)
        FParser.Error("End of text expected");
      ResolveReferences();
    } catch (...) {
      Abandon();
      throw;
    }
    // Reading is cleared on all components before the first Loaded, so each Loaded sees every
    // component already out of its reading state.
    for (TRead& Read : FRead)
      Read.Component->SetReading(false);
    CallLoaded();
  }

private:
  // One entry per object header in the text, in header order.
  struct TRead {
    TComponent* Component;
    // Held through a unique_ptr so that its address stays fixed as FRead grows. ReadObject keeps a
    // reference to it across nested reads, and TReference keeps pointers to its properties.
    std::unique_ptr<TPropertyList> Properties;
  };
  // A component-valued property from the text, kept until every name in the text exists.
  struct TReference {
    TComponent* Component;
    TComponentProperty* Property;
    std::string Target;
    int Line;
  };

  // Used in messages: the component's name, or its class name when it has none.
  static std::string Describe(TComponent* Component) {
    return Component->GetName().empty() ? Component->ClassName() : ToUtf8(Component->GetName());
  }

  // Enclosing is the component of the object this one stands inside, or
  // nullptr for the root.
  void ReadObject(TComponent* Enclosing) {
    bool IsRoot = !Enclosing;
    if (!FParser.IsKeyword("object"))
      FParser.Error("'object' expected");
    int Line = FParser.Token().Line;
    FParser.Next();
    std::string Name;
    // With a colon, the first identifier was the name. "object Button1: TButton" gives the name
    // Button1 and the class TButton; without the colon the name stays empty.
    std::string ClassName = FParser.ExpectIdent();
    if (FParser.IsSymbol(':')) {
      FParser.Next();
      Name = ClassName;
      ClassName = FParser.ExpectIdent();
    }
    TComponent* Component = FRoot;
    if (IsRoot) {
      Begin(FRoot);
      // While the root is being designed it keeps its own name. The header's class name is never
      // checked against the root.
      if (!Name.empty() && !FRoot->ComponentState().Contains(csDesigning))
        Guarded(Line, Describe(FRoot), [&] { FRoot->SetName(FromUtf8(Name)); });
    } else {
      Component = Open(Name, ClassName, Line);
      Guarded(Line, Describe(Component), [&] { Component->SetParentComponent(Enclosing); });
    }
    // The entry that Begin just pushed for this component. Nested reads push further entries, but
    // this reference stays valid.
    TPropertyList& Properties = *FRead.back().Properties;

    // All properties must come before any inner object. A property line after an inner object
    // fails with "'end' expected".
    while (!FParser.IsKeyword("object") && !FParser.IsKeyword("end")) {
      if (FParser.Token().Type == TToken::ttEnd)
        FParser.Error("'end' expected");
      ReadProperty(Component, Properties);
    }
    while (FParser.IsKeyword("object"))
      ReadObject(Component);
    if (!FParser.IsKeyword("end"))
      FParser.Error("'end' expected");
    FParser.Next();
  }

  // The component an inner object stands for: Root's own of that name, or a
  // new one of the named class.
  TComponent* Open(const std::string& Name, const std::string& ClassName, int Line) {
    // An inner object whose name Root already owns fills that component instead of creating a new
    // one.
    if (TComponent* Existing = FRoot->FindComponent(FromUtf8(Name))) {
      // Naming the same existing component twice in one text is an error.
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
    Guarded(Line, ClassName, [&] { Component = (*Factory)(FRoot); });
    if (!Component)
      TParser::Error("Class " + ClassName + " could not be created", Line);
    // The factory receives Root as owner, so the component is inserted only if the factory did not
    // already make Root its owner.
    if (Component->GetOwner() != FRoot)
      FRoot->InsertComponent(Component);
    // Recorded before SetName, so a component whose name is rejected is still deleted by Abandon.
    FCreated.push_back(Component);
    Begin(Component);
    Guarded(Line, ClassName, [&] { Component->SetName(FromUtf8(Name)); });
    return Component;
  }

  // From its object header until its Loaded a component is loading.
  void Begin(TComponent* Component) {
    Component->SetLoading(true);
    Component->SetReading(true);
    FRead.push_back({Component, std::make_unique<TPropertyList>()});
    // Publishing happens after the state flags are set.
    Component->PublishProperties(*FRead.back().Properties);
  }

  void ReadProperty(TComponent* Component, TPropertyList& Properties) {
    int Line = FParser.Token().Line;
    std::string Name = FParser.ExpectIdent();
    FParser.ExpectSymbol('=');
    TFormValue Value = ReadValue();
    std::string Where = Describe(Component) + "." + Name;
    TPublishedProperty* Property = Properties.Find(Name);
    if (!Property)
      TParser::Error("Error reading " + Where + ": Property " + Name + " does not exist", Line);
    // Component references skip FromValue, which only raises, and must be a bare identifier such
    // as Button1, Form1.Button1 or nil.
    if (auto* Reference = dynamic_cast<TComponentProperty*>(Property)) {
      if (Value.Kind != TFormValue::vkIdentifier)
        TParser::Error("Error reading " + Where + ": Invalid property value", Line);
      FReferences.push_back({Component, Reference, Value.Identifier, Line});
      return;
    }
    Guarded(Line, Where, [&] { Property->FromValue(Value); });
  }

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
    // "-INF" tokenises as the symbol '-' followed by the identifier INF, so the sign is joined
    // back here. "+INF" gives plain INF. Any other use of a sign is invalid.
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

  void ResolveReferences() {
    for (const TReference& Reference : FReferences) {
      TComponent* Target = nullptr;
      // nil, in any case, sets the reference to nullptr.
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

  // "Form1.Button1", with the root named Form1, looks up Button1; any other prefix finds nothing.
  // The root itself is found by its own name, but only when that name is not empty.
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

  // A component counts as alive only while it is Root or is among Root's owned components.
  // Pointers held in FRead and FCreated are checked this way before they are used.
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
    // Newest first. Each one is checked just before its delete, so a pointer that Root no longer
    // owns is never deleted.
    for (auto It = FCreated.rbegin(); It != FCreated.rend(); ++It)
      if (StillOwned(*It))
        delete *It;
    // Root and reused components are kept, but leave both the reading and the loading state.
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
        // Loading is cleared here because Loaded raised. The component is checked again, since
        // Loaded may have removed it.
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
  std::vector<TComponent*> FCreated;
  std::vector<TReference> FReferences;
};

} // namespace

void ReadComponentText(const std::string& Text, TComponent* Root) {
  // A new reader is built for each call, so no state carries over between texts.
  if (!Root)
    throw EReadError(u"No component to read into");
  TFormReader(Text, Root).Read();
}

} // namespace Fmx
