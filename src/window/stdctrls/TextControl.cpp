/*
 * Holds the text and font settings shared by text controls and exposes them as stored properties.
 * Each setter returns early on a value equal to the current one and repaints otherwise, so setting
 * unchanged values costs no paint. PublishProperties binds each property to its field for reading
 * and to its setter for writing, so loaded values pass the same checks as code that sets them.
 */
#include <Fmx/StdCtrls.hpp>
#include <Fmx/StoredForms.hpp>

#include <cmath>

namespace Fmx {

namespace {

constexpr float MinFontSize = 1;
constexpr float MaxFontSize = 400;
constexpr float DefaultFontSize = 13;
constexpr TAlphaColor DefaultFontColor = 0xFF202020;

// A value's index in this list is the int the enumeration getters and setters below exchange.
const std::vector<std::string> AlignNames{"Center", "Leading", "Trailing"};

TTextAlign StoredAlign(int Value) {
  // Stored integers outside 0 to Trailing are rejected before the cast, so no value outside the
  // enumeration reaches a control.
  if (Value < 0 || Value > static_cast<int>(TTextAlign::Trailing))
    throw EInvalidOperation(u"Not a text alignment");
  return static_cast<TTextAlign>(Value);
}

} // namespace

TTextControl::TTextControl(TComponent* Owner) : TControl(Owner) {}

void TTextControl::SetText(const UnicodeString& Value) {
  if (Value == FText)
    return;
  FText = Value;
  Repaint();
}

void TTextControl::SetFontSize(float Value) {
  // The negated-range form also rejects NaN and infinities, which would fail neither a plain
  // less-than nor a greater-than test.
  if (!std::isfinite(Value) || Value < MinFontSize || Value > MaxFontSize)
    throw EInvalidOperation(u"A font size must be a number from 1 to 400");
  if (Value == FFontSize)
    return;
  FFontSize = Value;
  Repaint();
}

void TTextControl::SetFontColor(TAlphaColor Value) {
  if (Value == FFontColor)
    return;
  FFontColor = Value;
  Repaint();
}

void TTextControl::SetTextAlign(TTextAlign Value) {
  if (Value == FTextAlign)
    return;
  FTextAlign = Value;
  Repaint();
}

void TTextControl::SetVertTextAlign(TTextAlign Value) {
  if (Value == FVertTextAlign)
    return;
  FVertTextAlign = Value;
  Repaint();
}

void TTextControl::SetDefaultTextAlign(TTextAlign Value) {
  // The default is recorded as well as applied, so properties published afterwards treat this
  // alignment as the one not worth storing.
  FDefaultTextAlign = Value;
  SetTextAlign(Value);
}

void TTextControl::PublishProperties(TPropertyList& Properties) {
  TControl::PublishProperties(Properties);
  Properties.Color(
      "FontColor", [this] { return FFontColor; },
      [this](TAlphaColor Value) { SetFontColor(Value); }, DefaultFontColor);
  Properties.Float(
      "FontSize", [this] { return double{FFontSize}; },
      [this](double Value) {
        // Checked as a double: a huge one would not convert to float.
        if (!(Value >= MinFontSize && Value <= MaxFontSize))
          throw EInvalidOperation(u"A font size must be a number from 1 to 400");
        // Only values from 1 to 400 reach the cast. NaN fails both comparisons above and is
        // rejected there, so the float conversion cannot overflow.
        SetFontSize(static_cast<float>(Value));
      },
      DefaultFontSize);
  Properties.String(
      "Text", [this] { return FText; }, [this](const UnicodeString& Value) { SetText(Value); },
      u"");
  // The default is FDefaultTextAlign as read when publishing runs, so a later SetDefaultTextAlign
  // does not change what was registered here.
  Properties.Enumeration(
      "TextAlign", AlignNames, [this] { return static_cast<int>(FTextAlign); },
      [this](int Value) { SetTextAlign(StoredAlign(Value)); }, static_cast<int>(FDefaultTextAlign));
  Properties.Enumeration(
      "VertTextAlign", AlignNames, [this] { return static_cast<int>(FVertTextAlign); },
      [this](int Value) { SetVertTextAlign(StoredAlign(Value)); },
      static_cast<int>(TTextAlign::Center));
}

} // namespace Fmx
