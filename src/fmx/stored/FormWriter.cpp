#include <Fmx/StoredForms.hpp>

#include <algorithm>
#include <string>
#include <vector>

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

// Root and the components it owns, each written inside the object of its
// nearest written ancestor by parent component (Root when there is none).
class TFormWriter {
public:
  explicit TFormWriter(TComponent* Root) : FRoot(Root) {
    FWritten.push_back(Root);
    for (int I = 0; I < Root->GetComponentCount(); ++I)
      FWritten.push_back(Root->GetComponent(I));
    for (TComponent* Component : FWritten)
      FNest.push_back(Component == Root ? nullptr : NearestWritten(Component));
  }

  std::string Write() {
    WriteObject(FRoot, 0);
    return FOut;
  }

private:
  bool IsWritten(const TComponent* Component) const {
    return std::find(FWritten.begin(), FWritten.end(), Component) != FWritten.end();
  }

  TComponent* NearestWritten(const TComponent* Component) const {
    // Bounded, so that parent components that loop cannot hang the writer.
    TComponent* Parent = Component->GetParentComponent();
    for (size_t Steps = 0; Parent && Steps <= FWritten.size() * 4 + 64; ++Steps) {
      if (Parent == Component)
        break;
      if (IsWritten(Parent))
        return Parent;
      Parent = Parent->GetParentComponent();
    }
    return FRoot;
  }

  // Children of visual objects keep their order among their siblings, so
  // that what shows above what survives the round trip; the others keep the
  // order of their owner.
  std::vector<TComponent*> Nested(const TComponent* Parent) const {
    std::vector<TComponent*> Inner;
    for (size_t I = 0; I < FWritten.size(); ++I)
      if (FNest[I] == Parent)
        Inner.push_back(FWritten[I]);
    std::vector<size_t> Slots;
    std::vector<TComponent*> Visual;
    for (size_t I = 0; I < Inner.size(); ++I)
      if (Inner[I]->GetParentIndex() >= 0) {
        Slots.push_back(I);
        Visual.push_back(Inner[I]);
      }
    std::stable_sort(Visual.begin(), Visual.end(),
                     [](TComponent* A, TComponent* B) { return TreePath(A) < TreePath(B); });
    for (size_t I = 0; I < Slots.size(); ++I)
      Inner[Slots[I]] = Visual[I];
    return Inner;
  }

  // The child indices from the top of the object's tree down to it.
  static std::vector<int> TreePath(const TComponent* Component) {
    std::vector<int> Path;
    for (; Component && Component->GetParentIndex() >= 0;
         Component = Component->GetParentComponent())
      Path.insert(Path.begin(), Component->GetParentIndex());
    return Path;
  }

  void WriteObject(TComponent* Component, int Indent) {
    TStateGuard Writing(Component, &TComponent::SetWriting);
    std::string Margin(static_cast<size_t>(Indent), ' ');
    FOut += Margin + "object ";
    if (!Component->GetName().empty())
      FOut += ToUtf8(Component->GetName()) + ": ";
    FOut += Component->ClassName() + "\n";
    TPropertyList Properties;
    Component->PublishProperties(Properties);
    for (int I = 0; I < Properties.Count(); ++I) {
      const TPublishedProperty& Property = Properties[I];
      if (Property.GetStored() && !Property.IsDefault())
        FOut += Margin + "  " + Property.GetName() + " = " + Property.ToText() + "\n";
    }
    for (TComponent* Inner : Nested(Component))
      WriteObject(Inner, Indent + 2);
    FOut += Margin + "end\n";
  }

  TComponent* FRoot;
  std::vector<TComponent*> FWritten;
  // Parallel to FWritten: the written component each is nested in.
  std::vector<TComponent*> FNest;
  std::string FOut;
};

} // namespace

std::string WriteComponentText(TComponent* Root) {
  if (!Root)
    throw EWriteError(u"No component to write");
  return TFormWriter(Root).Write();
}

} // namespace Fmx
