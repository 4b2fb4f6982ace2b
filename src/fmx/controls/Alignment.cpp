/*
 * Docks a parent's aligned child controls into a shrinking rectangle. AlignChildren collects the
 * children whose Align is not None, then makes five passes, one per kind in the order Top, Bottom,
 * Left, Right, Client. In each pass Dock places every matching visible control against the current
 * edge of Area and cuts its strip off. SetBounds can run resize handlers, so each control is
 * checked again as a child before it is placed.
 */
#include "fmx/controls/Alignment.hpp"

#include <algorithm>
#include <vector>

namespace Fmx::Detail {

namespace {

bool IsChildOf(const TFmxObject& Parent, const TFmxObject* Object) {
  for (int I = 0; I < Parent.GetChildrenCount(); ++I)
    if (Parent.GetChild(I) == Object)
      return true;
  return false;
}

// Width and Height are clamped to zero because earlier strips can overrun Area. E.g. with Area
// 0..100 wide, a 60-wide Left and a 60-wide Right leave Left 60 and Right 40, so a Client gets
// width 0.
void Dock(TControl& Control, TRectF& Area) {
  float Width = std::max(Area.Width(), 0.0f);
  float Height = std::max(Area.Height(), 0.0f);
  switch (Control.GetAlign()) {
  case TAlignLayout::Top:
    Control.SetBounds(Area.Left, Area.Top, Width, Control.GetHeight());
    Area.Top += Control.GetHeight();
    break;
  case TAlignLayout::Bottom:
    Control.SetBounds(Area.Left, Area.Bottom - Control.GetHeight(), Width, Control.GetHeight());
    Area.Bottom -= Control.GetHeight();
    break;
  case TAlignLayout::Left:
    Control.SetBounds(Area.Left, Area.Top, Control.GetWidth(), Height);
    Area.Left += Control.GetWidth();
    break;
  case TAlignLayout::Right:
    Control.SetBounds(Area.Right - Control.GetWidth(), Area.Top, Control.GetWidth(), Height);
    Area.Right -= Control.GetWidth();
    break;
  case TAlignLayout::Client:
    Control.SetBounds(Area.Left, Area.Top, Width, Height);
    break;
  case TAlignLayout::None:
    break;
  }
}

} // namespace

void AlignChildren(TFmxObject& Parent, TRectF Area) {
  std::vector<TControl*> Aligned;
  for (int I = 0; I < Parent.GetChildrenCount(); ++I)
    if (auto* Control = dynamic_cast<TControl*>(Parent.GetChild(I)))
      if (Control->GetAlign() != TAlignLayout::None)
        Aligned.push_back(Control);
  if (Aligned.empty())
    return;
  for (TAlignLayout Kind : {TAlignLayout::Top, TAlignLayout::Bottom, TAlignLayout::Left,
                            TAlignLayout::Right, TAlignLayout::Client})
    for (TControl* Control : Aligned)
      // An OnResize handler of an earlier one may have removed or freed it.
      if (IsChildOf(Parent, Control) && Control->GetVisible() && Control->GetAlign() == Kind)
        Dock(*Control, Area);
}

} // namespace Fmx::Detail
