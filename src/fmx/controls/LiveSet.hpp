// Keeps track of which of a few components are still alive while handlers
// run that may free them, so that input routing never calls into a freed one.
#pragma once

#include <Fmx/Classes.hpp>

#include <algorithm>
#include <vector>

namespace Fmx::Detail {

class TLiveSet : public TComponent {
public:
  TLiveSet() : TComponent(nullptr) {}
  ~TLiveSet() override {
    // Unlink quietly: the watched components need no news of this helper.
    for (TComponent* Component : FAlive)
      RemoveFreeNotification(Component);
  }

  void Watch(TComponent* Component) {
    // One on its way out could no longer be linked; it counts as gone.
    if (!Component || Alive(Component) || Component->ComponentState().Contains(csDestroying))
      return;
    FAlive.push_back(Component);
    FreeNotification(Component);
  }
  bool Alive(const TComponent* Component) const {
    return Component && std::find(FAlive.begin(), FAlive.end(), Component) != FAlive.end();
  }

  void Notification(TComponent* AComponent, TOperation Operation) override {
    if (Operation == opRemove)
      FAlive.erase(std::remove(FAlive.begin(), FAlive.end(), AComponent), FAlive.end());
    TComponent::Notification(AComponent, Operation);
  }

private:
  std::vector<TComponent*> FAlive;
};

} // namespace Fmx::Detail
