#include <Fmx/Controls.hpp>

#include <algorithm>
#include <string>

namespace Fmx {

TFmxObject::TFmxObject(TComponent* Owner) : TComponent(Owner) {}

TFmxObject::~TFmxObject() {
  // Leave the parent while the children still hang below, so that whoever
  // watches the parent (a form's focus) learns of the whole subtree.
  if (FParent)
    FParent->Detach(this);
  // Quietly: a half-destroyed parent tells its children nothing more.
  for (TFmxObject* Child : FChildren)
    Child->FParent = nullptr;
  FChildren.clear();
}

TFmxObject* TFmxObject::GetChild(int Index) const {
  if (Index < 0 || Index >= GetChildrenCount())
    throw EListError(u"List index out of bounds (" + IntToStr(Index) + u")");
  return FChildren[static_cast<size_t>(Index)];
}

void TFmxObject::SetParent(TFmxObject* Value) {
  TFmxObject* Host = Value ? Value->GetChildrenHost() : nullptr;
  if (Host == FParent)
    return;
  for (TFmxObject* Ancestor = Host; Ancestor; Ancestor = Ancestor->FParent)
    if (Ancestor == this)
      throw EInvalidOperation(u"An object cannot be its own parent");
  if (FParent)
    FParent->Detach(this);
  if (Host)
    Host->Attach(this);
  ParentChanged();
}

TComponent* TFmxObject::GetParentComponent() const { return FParent; }

void TFmxObject::SetParentComponent(TComponent* Value) {
  // Only another visual object can take this one as a child; a plain
  // component (a data module's root) leaves it where it is.
  if (auto* Parent = dynamic_cast<TFmxObject*>(Value))
    SetParent(Parent);
  else if (!Value)
    SetParent(nullptr);
}

int TFmxObject::GetParentIndex() const {
  if (!FParent)
    return -1;
  const auto& Siblings = FParent->FChildren;
  return static_cast<int>(std::find(Siblings.begin(), Siblings.end(), this) - Siblings.begin());
}

void TFmxObject::DoAddObject(TFmxObject*) {}

void TFmxObject::DoRemoveObject(TFmxObject*) {}

void TFmxObject::ParentChanged() {}

void TFmxObject::Attach(TFmxObject* Child) {
  FChildren.push_back(Child);
  Child->FParent = this;
  DoAddObject(Child);
}

void TFmxObject::Detach(TFmxObject* Child) {
  FChildren.erase(std::remove(FChildren.begin(), FChildren.end(), Child), FChildren.end());
  Child->FParent = nullptr;
  DoRemoveObject(Child);
}

} // namespace Fmx
