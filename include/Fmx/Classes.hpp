// The object and component model of the framework layer: the polymorphic root,
// components with an owner, names, state flags, loading and removal
// notifications.
#pragma once

#include <Fmx/System.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Fmx {

class TObject {
public:
  virtual ~TObject();

  // The class name as the stored forms and the class registry know it. By
  // default the unqualified C++ name of the dynamic type, so a subclass only
  // overrides it when it registers itself under another name.
  virtual std::string ClassName() const;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

class EComponentError : public Exception {
  using Exception::Exception;
};

class EListError : public Exception {
  using Exception::Exception;
};

enum TComponentStateItem : uint8_t { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = Set<TComponentStateItem, uint8_t>;

enum TOperation : uint8_t { opInsert, opRemove };

class TPropertyList;

class TComponent : public TObject {
public:
  // An owner destroys the components it owns; create owned ones with new.
  explicit TComponent(TComponent* Owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const UnicodeString& GetName() const { return FName; }
  // Raises EComponentError for a name that is not an identifier, or one that
  // another component of the same owner already has (compared ignoring case).
  virtual void SetName(const UnicodeString& NewName);

  TComponent* GetOwner() const { return FOwner; }
  int GetComponentCount() const { return static_cast<int>(FComponents.size()); }
  // Raises EListError outside 0 .. GetComponentCount() - 1.
  TComponent* GetComponent(int Index) const;
  // The owned component of that name (ignoring case), or nullptr.
  TComponent* FindComponent(const UnicodeString& Name) const;

  TComponentState ComponentState() const { return FComponentState; }
  void SetDesigning(bool Value, bool IncludeSubComponents = true);
  // Marks the component as being read from a stored form; Loaded clears it.
  void SetLoading(bool Value);
  void SetReading(bool Value);
  void SetWriting(bool Value);
  // Sets csDestroying on this component and everything it owns.
  void Destroying();

  // Called once the stored properties have been read; clears csLoading.
  // Overrides call the inherited one first.
  virtual void Loaded();
  // Told of every component inserted into or removed from its owner, and of
  // the destruction of every component it asked FreeNotification for. The
  // base passes the news on to the components this one owns, so overrides
  // must call it.
  virtual void Notification(TComponent* AComponent, TOperation Operation);

  // Links the two components both ways: whichever goes first, the other gets
  // Notification(..., opRemove) and the link is dropped on both sides.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  // Takes AComponent over from its current owner.
  void InsertComponent(TComponent* AComponent);
  // Releases AComponent without destroying it; it then has no owner.
  void RemoveComponent(TComponent* AComponent);
  // Destroys every owned component, last to first.
  void DestroyComponents();

  // Where stored forms nest the component: inside the object of its parent
  // component. Plain components have none.
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* Value);
  // Its place among its parent component's children, which stored forms
  // keep; -1 without a parent component.
  virtual int GetParentIndex() const { return -1; }

  // The properties stored with a form. The base publishes none: Name goes in
  // the object header. Overrides call the inherited one first.
  virtual void PublishProperties(TPropertyList& Properties);

protected:
  // Sends the removal notifications (to every linked component, then through
  // the owner to its components) and leaves the owner. The destructor does
  // it anyway; a subclass whose listeners must still see it whole calls this
  // at the end of its own destructor.
  void NotifyDestruction();

private:
  void SetState(TComponentStateItem Item, bool Value);
  void Unlink(TComponent* AComponent);
  void ValidateRename(TComponent* AComponent, const UnicodeString& NewName) const;

  TComponent* FOwner = nullptr;
  UnicodeString FName;
  TComponentState FComponentState;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FFreeNotifies;
  bool FDestructionNotified = false;
};

} // namespace Fmx
