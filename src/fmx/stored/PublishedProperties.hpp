// The component-reference property kind, which the form reader resolves
// itself once every object is read.
#pragma once

#include <Fmx/StoredForms.hpp>

#include <functional>
#include <string>

namespace Fmx::Detail {

class TComponentProperty : public TPublishedProperty {
public:
  TComponentProperty(const char* Name, std::function<TComponent*()> Get,
                     std::function<void(TComponent*)> Set);
  bool IsDefault() const override;
  std::string ToText() const override;
  void FromValue(const TFormValue& Value) override;
  void Resolve(TComponent* Value) { FSet(Value); }

private:
  std::function<TComponent*()> FGet;
  std::function<void(TComponent*)> FSet;
};

} // namespace Fmx::Detail
