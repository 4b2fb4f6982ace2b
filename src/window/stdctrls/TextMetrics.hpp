// Text measured at a given scale: controls measure at the scale they are
// drawn at, so that what they compute lines up with the pixels.
#pragma once

#include <Fmx/Canvas.hpp>
#include <Fmx/StdCtrls.hpp>

namespace Fmx::Detail {

// Device pixels per logical unit for text drawn on Canvas now: the vertical
// scale of its matrix (a control painted into a thumbnail draws smaller).
float TextScale(const TCanvas& Canvas);
// The screen's scale (IFMXScreenService), 1 without a screen.
float ScreenTextScale();
// Logical width of Text at FontSize, shaped at Scale.
float MeasureTextAt(const UnicodeString& Text, float FontSize, float Scale);
// Where a run of Size starts between Start and End, aligned as Align says.
float AlignedStart(TTextAlign Align, float Start, float End, float Size);
// Logical height of a line of the font (ascent plus descent).
float LineHeightAt(float FontSize, float Scale);

} // namespace Fmx::Detail
