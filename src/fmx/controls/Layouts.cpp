/*
 * Registers TLayout by name for stored forms; a layout starts with hit testing off and publishes
 * HitTest with false as its default.
 */
#include <Fmx/Layouts.hpp>
#include <Fmx/StoredForms.hpp>

namespace Fmx {

namespace {
const bool Registered = RegisterClass<TLayout>("TLayout");
}

TLayout::TLayout(TComponent* Owner) : TControl(Owner) { SetHitTest(false); }

void TLayout::PublishProperties(TPropertyList& Properties) {
  TControl::PublishProperties(Properties);
  Properties.Boolean(
      "HitTest", [this] { return GetHitTest(); }, [this](bool Value) { SetHitTest(Value); }, false);
}

} // namespace Fmx
