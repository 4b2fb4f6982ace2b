// Docking of aligned controls, shared by controls and forms.
#pragma once

#include <Fmx/Controls.hpp>

namespace Fmx::Detail {

// Lays out the visible aligned children of Parent over Area: Top, Bottom,
// Left and Right in turn, each in child order, take their strip off the
// edges; Client controls fill what is left.
void AlignChildren(TFmxObject& Parent, TRectF Area);

// Sets Flag for as long as it lives, so that a layout that moves children
// does not start itself again.
class TReentryGuard {
public:
  explicit TReentryGuard(bool& Flag) : FFlag(Flag) { FFlag = true; }
  ~TReentryGuard() { FFlag = false; }
  TReentryGuard(const TReentryGuard&) = delete;
  TReentryGuard& operator=(const TReentryGuard&) = delete;

private:
  bool& FFlag;
};

} // namespace Fmx::Detail
