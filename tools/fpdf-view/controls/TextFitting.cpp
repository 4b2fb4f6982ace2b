#include "controls/TextFitting.hpp"

#include <Fmx/StdCtrls.hpp>

#include <cmath>
#include <vector>

namespace FpdfView {

namespace {

constexpr char16_t Ellipsis = u'\u2026';

bool IsLowSurrogate(char16_t Unit) { return Unit >= 0xDC00 && Unit <= 0xDFFF; }

} // namespace

Fmx::UnicodeString FitText(const Fmx::UnicodeString& Text, float Width, float FontSize) {
  if (!(Width > 0) || !std::isfinite(Width))
    return {};
  if (Fmx::MeasureText(Text, FontSize) <= Width)
    return Text;
  if (Fmx::MeasureText(Fmx::UnicodeString(1, Ellipsis), FontSize) > Width)
    return {};
  // The places a cut may go, shortest first; widths grow with the length, so
  // a binary search needs only a few measurements however long the text.
  std::vector<size_t> Cuts;
  for (size_t Length = 1; Length < Text.size(); ++Length)
    if (!IsLowSurrogate(Text[Length]))
      Cuts.push_back(Length);
  size_t Fitting = 0;
  size_t Low = 0;
  size_t High = Cuts.size();
  while (Low < High) {
    const size_t Middle = (Low + High) / 2;
    if (Fmx::MeasureText(Text.substr(0, Cuts[Middle]) + Ellipsis, FontSize) <= Width) {
      Fitting = Cuts[Middle];
      Low = Middle + 1;
    } else {
      High = Middle;
    }
  }
  // A cut after a space reads better without it.
  while (Fitting > 0 && Text[Fitting - 1] == u' ')
    --Fitting;
  return Text.substr(0, Fitting) + Ellipsis;
}

} // namespace FpdfView
