#include <Fmx/StoredForms.hpp>

#include <string>

namespace Fmx {

namespace {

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

void WriteObject(std::string& Out, TComponent* Component, int Indent, bool WithOwned) {
  TStateGuard Writing(Component, &TComponent::SetWriting);
  std::string Margin(static_cast<size_t>(Indent), ' ');
  Out += Margin + "object ";
  if (!Component->GetName().empty())
    Out += ToUtf8(Component->GetName()) + ": ";
  Out += Component->ClassName() + "\n";
  TPropertyList Properties;
  Component->PublishProperties(Properties);
  for (int I = 0; I < Properties.Count(); ++I) {
    const TPublishedProperty& Property = Properties[I];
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

} // namespace Fmx
