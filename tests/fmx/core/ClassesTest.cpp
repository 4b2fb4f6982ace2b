/*
 * Tests component ownership, free notifications, naming rules and component state flags. TProbe
 * logs its destruction and each removal notice it gets. It also keeps one reference in Target,
 * cleared when told that component goes, and can run an OnRemove callback. Each test reads the
 * order of destruction and notices from the log. TWhole sends its destruction notice from its own
 * destructor while its members still exist.
 */
#include <Fmx/Classes.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Fmx;

namespace {

using TLog = std::vector<std::string>;

// Gives "nil" for a null component, so log lines need no checks.
std::string NameOf(const TComponent* Component) {
  return Component ? ToUtf8(Component->GetName()) : "nil";
}

// Logs its notifications and destruction; Target is a reference it keeps and
// drops when told the target goes away.
class TProbe : public TComponent {
public:
  TProbe(TComponent* Owner, const char* Name, TLog& Log) : TComponent(Owner), FLog(Log) {
    SetName(FromUtf8(Name));
  }
  // Logs in the destructor body before the base destructor runs, so an owner's entry precedes
  // those of the components it frees.
  ~TProbe() override { FLog.push_back("~" + NameOf(this)); }

  void Notification(TComponent* AComponent, TOperation Operation) override {
    // The base handler runs first, then the log entry, the Target reset and OnRemove, which may
    // delete other components.
    TComponent::Notification(AComponent, Operation);
    if (Operation == opRemove) {
      FLog.push_back(NameOf(this) + " told " + NameOf(AComponent) + " goes");
      if (AComponent == Target)
        Target = nullptr;
      if (OnRemove)
        OnRemove(AComponent);
    }
  }

  void Refer(TComponent* Value) {
    Target = Value;
    // Asks Value to send opRemove here when it is destroyed, keeping the pointer and the request
    // together.
    FreeNotification(Value);
  }

  TComponent* Target = nullptr;
  std::function<void(TComponent*)> OnRemove;

private:
  TLog& FLog;
};

TEST(FmxClasses, OwnerDestroysOwnedComponentsLastToFirst) {
  TLog Log;
  auto* Owner = new TProbe(nullptr, "Owner", Log);
  new TProbe(Owner, "A", Log);
  new TProbe(Owner, "B", Log);
  new TProbe(Owner, "C", Log);
  ASSERT_EQ(Owner->GetComponentCount(), 3);
  EXPECT_EQ(NameOf(Owner->GetComponent(1)), "B");
  // Owned components are destroyed last added first: C, B, A.
  delete Owner;
  // The owned ones go quietly: nobody else is told about them.
  EXPECT_EQ(Log, (TLog{"~Owner", "~C", "~B", "~A"}));
}

TEST(FmxClasses, OwnerTellsItsComponentsOfInsertionAndRemoval) {
  TLog Log;
  TProbe Owner(nullptr, "Owner", Log);
  auto* A = new TProbe(&Owner, "A", Log);
  auto* B = new TProbe(&Owner, "B", Log);
  A->Target = B;
  delete B;
  EXPECT_EQ(A->Target, nullptr);
  // B's owner's other components are told before the owner itself.
  EXPECT_EQ(Log, (TLog{"~B", "A told B goes", "Owner told B goes"}));
  EXPECT_EQ(Owner.GetComponentCount(), 1);
  // Index 1 is past the single remaining component.
  EXPECT_THROW(Owner.GetComponent(1), EListError);
}

TEST(FmxClasses, InsertComponentMovesBetweenOwners) {
  TLog Log;
  TProbe First(nullptr, "First", Log);
  TProbe Second(nullptr, "Second", Log);
  auto* Moving = new TProbe(&First, "Moving", Log);
  // Inserting into Second also removes Moving from First.
  Second.InsertComponent(Moving);
  EXPECT_EQ(Moving->GetOwner(), &Second);
  EXPECT_EQ(First.GetComponentCount(), 0);
  EXPECT_EQ(Second.GetComponentCount(), 1);
  Second.RemoveComponent(Moving);
  EXPECT_EQ(Moving->GetOwner(), nullptr);
  // With no owner, Moving has to be deleted by hand.
  delete Moving;
}

TEST(FmxClasses, FreeNotificationReachesAcrossOwnersEitherWay) {
  for (bool TargetGoesFirst : {true, false}) {
    TLog Log;
    auto* FormA = new TProbe(nullptr, "FormA", Log);
    auto* FormB = new TProbe(nullptr, "FormB", Log);
    auto* Pdf = new TProbe(FormA, "Pdf", Log);
    auto* View = new TProbe(FormB, "View", Log);
    // Different owners, so only the free notification links them.
    View->Refer(Pdf);
    if (TargetGoesFirst) {
      delete FormA;
      EXPECT_EQ(View->Target, nullptr);
      EXPECT_EQ(Log, (TLog{"~FormA", "~Pdf", "View told Pdf goes"}));
      delete FormB;
    } else {
      // The link is dropped on both sides: the freed view hears nothing more.
      delete FormB;
      delete FormA;
      // Pdf is told when View goes, and later tells no one.
      EXPECT_EQ(Log, (TLog{"~FormB", "~View", "Pdf told View goes", "~FormA", "~Pdf"}));
    }
  }
}

TEST(FmxClasses, RemoveFreeNotificationDropsTheLinkBothWays) {
  TLog Log;
  auto* Pdf = new TProbe(nullptr, "Pdf", Log);
  auto* View = new TProbe(nullptr, "View", Log);
  View->Refer(Pdf);
  View->Refer(Pdf); // a second request adds no second link
  Pdf->RemoveFreeNotification(View);
  delete Pdf;
  delete View;
  // After removal neither side logs a notice.
  EXPECT_EQ(Log, (TLog{"~Pdf", "~View"}));
}

TEST(FmxClasses, ListenerMayFreeAnotherListenerWhileBeingTold) {
  TLog Log;
  auto* Pdf = new TProbe(nullptr, "Pdf", Log);
  auto* First = new TProbe(nullptr, "First", Log);
  auto* Second = new TProbe(nullptr, "Second", Log);
  First->Refer(Pdf);
  Second->Refer(Pdf);
  // First is freed during Pdf's notices and gets none itself; its destruction appears in its
  // place.
  Second->OnRemove = [&](TComponent*) { delete First; };
  delete Pdf;
  EXPECT_EQ(Log, (TLog{"~Pdf", "Second told Pdf goes", "~First"}));
  delete Second;
}

// Calls NotifyDestruction at the end of its destructor so that its listeners
// still meet the whole object.
class TWhole : public TComponent {
public:
  using TComponent::TComponent;
  ~TWhole() override {
    Text = "still here";
    // Set before the notice, so the listener reads it back.
    NotifyDestruction();
  }
  std::string Text;
};

TEST(FmxClasses, SubclassCanNotifyWhileStillWhole) {
  TLog Log;
  auto* Whole = new TWhole(nullptr);
  TProbe Listener(nullptr, "Listener", Log);
  Listener.Refer(Whole);
  std::string Seen;
  bool Destroying = false;
  Listener.OnRemove = [&](TComponent* Going) {
    // The state already contains csDestroying when the notice arrives.
    Destroying = Going->ComponentState().Contains(csDestroying);
    if (auto* W = dynamic_cast<TWhole*>(Going))
      Seen = W->Text;
  };
  delete Whole;
  EXPECT_TRUE(Destroying);
  EXPECT_EQ(Seen, "still here");
}

TEST(FmxClasses, NamesAreIdentifiers) {
  TComponent Component(nullptr);
  // The empty name is accepted too.
  for (const char16_t* Good : {u"Pdf1", u"_x", u"a_B_9", u"Z", u""}) {
    EXPECT_NO_THROW(Component.SetName(Good)) << ToUtf8(Good);
    EXPECT_EQ(Component.GetName(), Good);
  }
  for (const char16_t* Bad : {u"1Pdf", u"Pdf 1", u"Pdf-1", u"Pdf.1", u"P\u00e9"}) {
    Component.SetName(u"Kept");
    EXPECT_THROW(Component.SetName(Bad), EComponentError) << ToUtf8(Bad);
    // A rejected name leaves the previous one in place.
    EXPECT_EQ(Component.GetName(), u"Kept");
  }
  try {
    // A leading digit is rejected, and the message quotes the value.
    Component.SetName(u"9");
  } catch (const EComponentError& E) {
    EXPECT_EQ(E.Message(), u"'9' is not a valid component name");
  }
}

TEST(FmxClasses, NamesAreUniqueAmongAnOwnersComponentsIgnoringCase) {
  TComponent Owner(nullptr);
  TComponent Other(nullptr);
  auto* A = new TComponent(&Owner);
  auto* B = new TComponent(&Owner);
  auto* Elsewhere = new TComponent(&Other);
  A->SetName(u"Pdf1");
  try {
    B->SetName(u"PDF1");
    FAIL() << "duplicate name accepted";
  } catch (const EComponentError& E) {
    EXPECT_EQ(E.Message(), u"A component named PDF1 already exists");
  }
  // Renaming to the same name in another case does not clash with itself.
  EXPECT_NO_THROW(A->SetName(u"pdf1")); // itself in another case
  EXPECT_NO_THROW(Elsewhere->SetName(u"Pdf1"));
  // Lookup ignores case.
  EXPECT_EQ(Owner.FindComponent(u"PDF1"), A);
  // Unnamed components do not clash, and a named one cannot join a clash.
  EXPECT_NO_THROW(new TComponent(&Owner));
  EXPECT_THROW(Owner.InsertComponent(Elsewhere), EComponentError);
  // Named Pdf1, Elsewhere would clash with A, so it stays with its first owner.
  EXPECT_EQ(Elsewhere->GetOwner(), &Other);
}

TEST(FmxClasses, DesigningSpreadsToOwnedComponents) {
  TComponent Owner(nullptr);
  auto* Before = new TComponent(&Owner);
  Owner.SetDesigning(true);
  auto* After = new TComponent(&Owner);
  EXPECT_TRUE(Before->ComponentState().Contains(csDesigning));
  EXPECT_TRUE(After->ComponentState().Contains(csDesigning));
  // A false second argument changes only the owner; the default call also reaches owned
  // components.
  Owner.SetDesigning(false, false);
  EXPECT_FALSE(Owner.ComponentState().Contains(csDesigning));
  EXPECT_TRUE(Before->ComponentState().Contains(csDesigning));
  Owner.SetDesigning(false);
  EXPECT_FALSE(After->ComponentState().Contains(csDesigning));
}

TEST(FmxClasses, LoadedClearsLoading) {
  TComponent Component(nullptr);
  Component.SetLoading(true);
  EXPECT_EQ(Component.ComponentState(), TComponentState{csLoading});
  Component.Loaded();
  // Loaded clears csLoading, leaving the state empty.
  EXPECT_TRUE(Component.ComponentState().Empty());
}

TEST(FmxClasses, ClassNameIsTheUnqualifiedTypeName) {
  TObject Object;
  TComponent Component(nullptr);
  TWhole Whole(nullptr);
  EXPECT_EQ(Object.ClassName(), "TObject");
  EXPECT_EQ(Component.ClassName(), "TComponent");
  EXPECT_EQ(Whole.ClassName(), "TWhole");
  // Through a base reference it still names the dynamic type.
  EXPECT_EQ(static_cast<TComponent&>(Whole).ClassName(), "TWhole");
}

} // namespace
