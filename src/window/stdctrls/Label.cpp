/*
 * A stored-form text control with hit testing off that draws its text with its font and both
 * alignments into its local rectangle.
 */
#include <Fmx/StdCtrls.hpp>
#include <Fmx/StoredForms.hpp>

namespace Fmx {

namespace {
const bool Registered = RegisterClass<TLabel>("TLabel");
}

TLabel::TLabel(TComponent* Owner) : TTextControl(Owner) { SetHitTest(false); }

void TLabel::Paint() {
  FillText(*GetCanvas(), GetLocalRect(), GetText(), GetFontSize(), GetFontColor(), GetTextAlign(),
           GetVertTextAlign(), GetAbsoluteOpacity());
}

} // namespace Fmx
