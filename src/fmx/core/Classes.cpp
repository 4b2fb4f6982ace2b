/*
 * Gives components an owner list, names, state flags and two-way free-notification links. An owner
 * inserts the components it owns and deletes them when it goes. Destruction first marks
 * csDestroying across the owned tree, then sends opRemove to every linked listener, then leaves
 * the owner, and only then deletes the owned components. Notification passes each event down
 * through the owned components. Names must be identifiers and must be unique among siblings,
 * compared without regard to ASCII case. ClassName demangles the dynamic type and strips its
 * qualifiers.
 */
#include <Fmx/Classes.hpp>

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace Fmx {

namespace {

// The demangler returns a malloc'd buffer, which std::free releases. On any failure the mangled
// name itself is returned.
std::string Demangle(const char* Mangled) {
  int Status = 0;
  std::unique_ptr<char, decltype(&std::free)> Name(
      abi::__cxa_demangle(Mangled, nullptr, nullptr, &Status), &std::free);
  return Status == 0 && Name ? std::string(Name.get()) : std::string(Mangled);
}

// "ns::(anonymous namespace)::TFoo<a::b>" gives "TFoo<a::b>".
std::string Unqualified(const std::string& Name) {
  size_t Start = 0;
  int Depth = 0;
  // Only a "::" outside all angle brackets and parentheses moves the start, so qualifiers inside
  // template arguments stay.
  for (size_t I = 0; I < Name.size(); ++I) {
    char C = Name[I];
    if (C == '<' || C == '(')
      ++Depth;
    else if (C == '>' || C == ')')
      --Depth;
    else if (Depth == 0 && C == ':' && I + 1 < Name.size() && Name[I + 1] == ':')
      Start = I + 2;
  }
  return Name.substr(Start);
}

// Only ASCII letters are folded; every other unit must match exactly.
char16_t Lower(char16_t C) { return C >= u'A' && C <= u'Z' ? static_cast<char16_t>(C + 32) : C; }

bool SameText(const UnicodeString& A, const UnicodeString& B) {
  return A.size() == B.size() &&
         std::equal(A.begin(), A.end(), B.begin(),
                    [](char16_t X, char16_t Y) { return Lower(X) == Lower(Y); });
}

// An identifier starts with an ASCII letter or an underscore and continues with letters, digits or
// underscores. Any non-ASCII unit makes a name invalid.
bool IsIdentStart(char16_t C) {
  return (C >= u'A' && C <= u'Z') || (C >= u'a' && C <= u'z') || C == u'_';
}

bool IsValidIdent(const UnicodeString& Name) {
  if (Name.empty() || !IsIdentStart(Name[0]))
    return false;
  return std::all_of(Name.begin() + 1, Name.end(),
                     [](char16_t C) { return IsIdentStart(C) || (C >= u'0' && C <= u'9'); });
}

// Removes every occurrence of Item, not just the first.
void Erase(std::vector<TComponent*>& List, TComponent* Item) {
  List.erase(std::remove(List.begin(), List.end(), Item), List.end());
}

bool Contains(const std::vector<TComponent*>& List, TComponent* Item) {
  return std::find(List.begin(), List.end(), Item) != List.end();
}

} // namespace

TObject::~TObject() = default;

std::string TObject::ClassName() const { return Unqualified(Demangle(typeid(*this).name())); }

TComponent::TComponent(TComponent* Owner) {
  if (Owner)
    Owner->InsertComponent(this);
}

TComponent::~TComponent() {
  NotifyDestruction();
  DestroyComponents();
}

void TComponent::NotifyDestruction() {
  // The flag makes a second call, such as the destructor's after an earlier one, return at once.
  if (FDestructionNotified)
    return;
  FDestructionNotified = true;
  Destroying();
  // Unlink before telling, so that a listener that frees something or links
  // anew in its Notification never meets a half-dropped link.
  while (!FFreeNotifies.empty()) {
    // Unlink erases the link on both sides, so the list shrinks on each turn. The listener's own
    // RemoveFreeNotification in its Notification then finds nothing to remove.
    TComponent* Listener = FFreeNotifies.back();
    Unlink(Listener);
    Listener->Notification(this, opRemove);
  }
  // The owner's RemoveComponent sends opRemove down the owner's tree while this component is still
  // in its list.
  if (FOwner)
    FOwner->RemoveComponent(this);
}

void TComponent::Destroying() {
  // The whole owned subtree is marked before any news goes out, so code told of the removal sees
  // csDestroying on every component in it.
  if (FComponentState.Contains(csDestroying))
    return;
  FComponentState << csDestroying;
  for (TComponent* Component : FComponents)
    Component->Destroying();
}

TComponent* TComponent::GetComponent(int Index) const {
  if (Index < 0 || Index >= GetComponentCount())
    throw EListError(u"List index out of bounds (" + IntToStr(Index) + u")");
  return FComponents[static_cast<size_t>(Index)];
}

TComponent* TComponent::FindComponent(const UnicodeString& Name) const {
  // An empty name never matches, so any number of unnamed siblings may exist.
  if (Name.empty())
    return nullptr;
  for (TComponent* Component : FComponents)
    if (SameText(Component->FName, Name))
      return Component;
  return nullptr;
}

void TComponent::ValidateRename(TComponent* AComponent, const UnicodeString& NewName) const {
  if (NewName.empty())
    return;
  TComponent* Existing = FindComponent(NewName);
  // Renaming a component to its own name in another case is allowed, because the match found is
  // the component itself.
  if (Existing && Existing != AComponent)
    throw EComponentError(u"A component named " + NewName + u" already exists");
}

void TComponent::SetName(const UnicodeString& NewName) {
  // This compares exactly, so a change of case alone still goes through the checks.
  if (NewName == FName)
    return;
  if (!NewName.empty() && !IsValidIdent(NewName))
    throw EComponentError(u"'" + NewName + u"' is not a valid component name");
  // Only siblings under an owner must differ; a component without an owner may take any valid
  // name.
  if (FOwner)
    FOwner->ValidateRename(this, NewName);
  FName = NewName;
}

void TComponent::SetDesigning(bool Value, bool IncludeSubComponents) {
  SetState(csDesigning, Value);
  if (IncludeSubComponents)
    for (TComponent* Component : FComponents)
      Component->SetDesigning(Value, true);
}

void TComponent::SetLoading(bool Value) { SetState(csLoading, Value); }

void TComponent::SetReading(bool Value) { SetState(csReading, Value); }

void TComponent::SetWriting(bool Value) { SetState(csWriting, Value); }

void TComponent::SetState(TComponentStateItem Item, bool Value) {
  if (Value)
    FComponentState << Item;
  else
    FComponentState >> Item;
}

void TComponent::Loaded() { SetState(csLoading, false); }

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  // The removed component's link is dropped before the news goes further down.
  if (Operation == opRemove && AComponent)
    RemoveFreeNotification(AComponent);
  // A listener may free or insert components while it is told; walk from the
  // end and keep the index inside the list.
  for (size_t I = FComponents.size(); I > 0;) {
    --I;
    FComponents[I]->Notification(AComponent, Operation);
    I = std::min(I, FComponents.size());
  }
}

void TComponent::FreeNotification(TComponent* AComponent) {
  // Once a side has sent its removal news a new link could never be undone.
  if (!AComponent || AComponent == this || FDestructionNotified ||
      AComponent->FDestructionNotified || Contains(FFreeNotifies, AComponent))
    return;
  // The link is stored on both sides, so destroying either one unlinks both.
  FFreeNotifies.push_back(AComponent);
  AComponent->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (AComponent)
    Unlink(AComponent);
}

void TComponent::Unlink(TComponent* AComponent) {
  Erase(FFreeNotifies, AComponent);
  Erase(AComponent->FFreeNotifies, this);
}

void TComponent::InsertComponent(TComponent* AComponent) {
  // Inserting into the current owner does nothing.
  if (!AComponent || AComponent->FOwner == this)
    return;
  // With nullptr, any sibling of the same name conflicts. The throw comes before the old owner
  // loses the component.
  ValidateRename(nullptr, AComponent->FName);
  if (AComponent->FOwner)
    AComponent->FOwner->RemoveComponent(AComponent);
  FComponents.push_back(AComponent);
  AComponent->FOwner = this;
  if (FComponentState.Contains(csDesigning))
    AComponent->SetDesigning(true);
  Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner != this)
    return;
  // Listeners are told while the component is still in this owner's list.
  Notification(AComponent, opRemove);
  Erase(FComponents, AComponent);
  AComponent->FOwner = nullptr;
}

void TComponent::DestroyComponents() {
  // Owned components leave quietly: the owner is going too, and anyone else
  // who cares has a free-notification link.
  while (!FComponents.empty()) {
    // The owner is cleared before the delete, so the component's NotifyDestruction does not call
    // RemoveComponent on this owner.
    TComponent* Component = FComponents.back();
    FComponents.pop_back();
    Component->FOwner = nullptr;
    delete Component;
  }
}

void TComponent::SetParentComponent(TComponent*) {}

void TComponent::PublishProperties(TPropertyList&) {}

} // namespace Fmx
