// Stored forms: components publish their properties with stored defaults; a
// writer keeps the ones that differ as text in the form-file style and a
// reader builds or fills the components from that text. A class registry maps
// the class names in the text to factories.
#pragma once

#include <Fmx/Classes.hpp>
#include <Fmx/UITypes.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Fmx {

// A property value as it stands in form text.
struct TFormValue {
  enum TKind { vkIdentifier, vkInteger, vkFloat, vkString, vkSet };
  TKind Kind = vkIdentifier;
  std::string Identifier;           // vkIdentifier: True, ro90, claWhite, Pdf1, ...
  int64_t Integer = 0;              // vkInteger
  double Float = 0;                 // vkFloat
  UnicodeString String;             // vkString
  std::vector<std::string> Members; // vkSet
};

class TPublishedProperty {
public:
  explicit TPublishedProperty(std::string Name) : FName(std::move(Name)) {}
  virtual ~TPublishedProperty();

  const std::string& GetName() const { return FName; }
  // The writer skips the property; the reader still accepts it.
  TPublishedProperty& NeverStored() {
    FStored = false;
    return *this;
  }
  bool GetStored() const { return FStored; }

  virtual bool IsDefault() const = 0;
  // The value in form text, e.g. True, 'abc', [reLcd], claWhite.
  virtual std::string ToText() const = 0;
  // Applies a value read from form text; raises EReadError with the reason
  // when the value does not fit the property.
  virtual void FromValue(const TFormValue& Value) = 0;

private:
  std::string FName;
  bool FStored = true;
};

// What a component publishes, in the order it registers the properties.
// Registering a name again replaces the earlier entry in its place, so a
// subclass can change an inherited default.
class TPropertyList {
public:
  TPropertyList();
  ~TPropertyList();
  TPropertyList(const TPropertyList&) = delete;
  TPropertyList& operator=(const TPropertyList&) = delete;

  TPublishedProperty& Boolean(const char* Name, std::function<bool()> Get,
                              std::function<void(bool)> Set, bool Default);
  TPublishedProperty& Integer(const char* Name, std::function<int64_t()> Get,
                              std::function<void(int64_t)> Set, int64_t Default);
  TPublishedProperty& Float(const char* Name, std::function<double()> Get,
                            std::function<void(double)> Set, double Default);
  TPublishedProperty& String(const char* Name, std::function<UnicodeString()> Get,
                             std::function<void(const UnicodeString&)> Set,
                             const UnicodeString& Default);
  // Written as the identifier of the ordinal: Rotation = ro90.
  TPublishedProperty& Enumeration(const char* Name, std::vector<std::string> Identifiers,
                                  std::function<int()> Get, std::function<void(int)> Set,
                                  int Default);
  // Bit k stands for Identifiers[k]: Options = [reAnnotations, reLcd].
  TPublishedProperty& SetOf(const char* Name, std::vector<std::string> Identifiers,
                            std::function<uint64_t()> Get, std::function<void(uint64_t)> Set,
                            uint64_t Default);
  // Written as a named colour (claWhite) when it is one, else as xAARRGGBB.
  TPublishedProperty& Color(const char* Name, std::function<TAlphaColor()> Get,
                            std::function<void(TAlphaColor)> Set, TAlphaColor Default);
  // Written as the referenced component's Name; nullptr is the default. The
  // reader resolves the names once every object of the text is read, among
  // the root and the components it owns, before any Loaded.
  TPublishedProperty& Component(const char* Name, std::function<TComponent*()> Get,
                                std::function<void(TComponent*)> Set);

  // Any other kind of property.
  TPublishedProperty& Add(std::unique_ptr<TPublishedProperty> Property);

  int Count() const { return static_cast<int>(FProperties.size()); }
  TPublishedProperty& operator[](int Index) const {
    return *FProperties[static_cast<size_t>(Index)];
  }
  // The property of that name (ignoring case), or nullptr.
  TPublishedProperty* Find(const std::string& Name) const;

private:
  std::vector<std::unique_ptr<TPublishedProperty>> FProperties;
};

// Builds a component of a registered class, owned by Owner.
using TComponentFactory = std::function<TComponent*(TComponent* Owner)>;

// Registering a name again replaces its factory. Returns true, so that a
// source file can register its class while initialising a constant.
bool RegisterClass(const std::string& ClassName, TComponentFactory Factory);
template <typename T> bool RegisterClass(const std::string& ClassName) {
  return RegisterClass(ClassName, [](TComponent* Owner) -> TComponent* { return new T(Owner); });
}
void UnRegisterClass(const std::string& ClassName);
// The factory of a registered class (the name compared ignoring case), or
// nullptr.
const TComponentFactory* FindClass(const std::string& ClassName);

// Root and the components it owns, as form text:
//   object Form1: TForm1
//     Caption = 'x'
//     object Pdf1: TFPdf
//       Active = True
//     end
//   end
// Only properties that differ from their defaults are written.
std::string WriteComponentText(TComponent* Root);

// Reads form text into Root. The root object's properties go to Root (which
// also takes the root object's name unless it is designing); each inner object
// fills the component of that name that Root owns, or a new one made by its
// class's factory and owned by Root. Every component read keeps csLoading from
// its object header until its Loaded, which each gets once, in reading order,
// after all objects are read and the component references are resolved.
// Errors raise EReadError naming the line; components made by a failed read
// are destroyed and no Loaded is called.
void ReadComponentText(const std::string& Text, TComponent* Root);

} // namespace Fmx
