// Controls that show text: a label, a button and a one-line edit box. Text
// is shaped and drawn with FreeType and HarfBuzz (through SDL2_ttf) in the
// framework's font, at the canvas's scale. They live in the window library
// (Velmont::Window).
#pragma once

#include <Fmx/Canvas.hpp>
#include <Fmx/Controls.hpp>

#include <cstdint>
#include <string>

namespace Fmx {

enum class TTextAlign : uint8_t { Center, Leading, Trailing };

class EFontError : public Exception {
  using Exception::Exception;
};

// The font file text controls draw with: DejaVu Sans from Debian's
// fonts-dejavu-core unless set. Setting it drops the glyphs cached so far.
std::string GetDefaultFontFile();
void SetDefaultFontFile(const std::string& Path);

// The width of Text in logical units at FontSize (logical units per em),
// shaped at the screen's scale (IFMXScreenService; 1 without one) as text
// drawn on the screen is. Raises EFontError when the font cannot be loaded
// and EInvalidOperation for a size that is not a finite number above 0.
float MeasureText(const UnicodeString& Text, float FontSize);
// Draws Text in Color inside Rect (logical units of Canvas, through its
// matrix and clip), aligned as asked; its alpha times Opacity. A canvas
// inside a scene only. Text that does not fit is clipped to Rect. It is
// rendered at FontSize times the matrix's scale, rounded to whole pixels,
// and placed on whole device pixels.
void FillText(TCanvas& Canvas, const TRectF& Rect, const UnicodeString& Text, float FontSize,
              TAlphaColor Color, TTextAlign HorzAlign, TTextAlign VertAlign, float Opacity);

// What every text control shares: its text, its font size and colour, and
// how the text sits in its rectangle.
class TTextControl : public TControl {
public:
  explicit TTextControl(TComponent* Owner);

  const UnicodeString& GetText() const { return FText; }
  virtual void SetText(const UnicodeString& Value);
  // Logical units per em; 13 by default. Raises EInvalidOperation for NaN,
  // infinities and sizes outside 1 .. 400.
  float GetFontSize() const { return FFontSize; }
  void SetFontSize(float Value);
  TAlphaColor GetFontColor() const { return FFontColor; }
  void SetFontColor(TAlphaColor Value);
  TTextAlign GetTextAlign() const { return FTextAlign; }
  void SetTextAlign(TTextAlign Value);
  TTextAlign GetVertTextAlign() const { return FVertTextAlign; }
  void SetVertTextAlign(TTextAlign Value);

  // FontColor, FontSize, Text, TextAlign, VertTextAlign (and TControl's).
  void PublishProperties(TPropertyList& Properties) override;

protected:
  // For a control whose text sits elsewhere by default: sets the alignment
  // and the one stored forms leave out.
  void SetDefaultTextAlign(TTextAlign Value);

private:
  UnicodeString FText;
  float FFontSize = 13;
  TAlphaColor FFontColor = 0xFF202020;
  TTextAlign FTextAlign = TTextAlign::Leading;
  TTextAlign FDefaultTextAlign = TTextAlign::Leading;
  TTextAlign FVertTextAlign = TTextAlign::Center;
};

// Text on the form's background. Not hit by the mouse (HitTest false).
class TLabel : public TTextControl {
public:
  explicit TLabel(TComponent* Owner);

protected:
  void Paint() override;
};

// A push button: clicked by the mouse, or by Space or Enter while it has
// the focus. Its text is centred.
class TButton : public TTextControl {
public:
  explicit TButton(TComponent* Owner);

  void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseMove(TShiftState Shift, float X, float Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void KeyDown(uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override;
  void DoMouseEnter() override;
  void DoMouseLeave() override;
  // Shows the button pressed down while true, for a toggle; a click leaves
  // it to the button's owner.
  bool GetIsPressed() const { return FIsPressed; }
  void SetIsPressed(bool Value);

protected:
  void Paint() override;

private:
  bool FIsPressed = false;
  bool FPressed = false;
  bool FHot = false;
  // The form gives a double press no click; a button counts it as one.
  bool FDoublePress = false;
};

// A one-line text box. Characters typed (KeyChar) are inserted at the caret;
// Backspace, Delete, Left, Right, Home and End edit and move (with Shift:
// select; with Ctrl: by words); Ctrl+A selects all, Ctrl+C / Ctrl+X /
// Ctrl+V (and Ctrl+Insert / Shift+Delete / Shift+Insert) go through the
// clipboard service when there is one. A click places the caret, a drag
// selects, a double click selects all. OnChangeTracking fires after every
// change of the text, OnChange when the user confirms it (Enter) or leaves
// the box after changing it. Every key reaches OnKeyDown first, and a
// handler that sets Key and KeyChar to 0 keeps the box from acting. Keys the
// box uses come back as 0; those it does not (Enter, Escape, Tab, Up, Down,
// ...) come back as they were. Taking the focus selects all the text.
class TEdit : public TTextControl {
public:
  explicit TEdit(TComponent* Owner);

  // Text set from code is cut to MaxLength and puts the caret at its end;
  // it fires neither OnChange nor OnChangeTracking.
  void SetText(const UnicodeString& Value) override;
  // Shown in grey while the box is empty.
  const UnicodeString& GetTextPrompt() const { return FTextPrompt; }
  void SetTextPrompt(const UnicodeString& Value);
  // Shows a bullet for every character, and keeps it from the clipboard.
  bool GetPassword() const { return FPassword; }
  void SetPassword(bool Value);
  // In UTF-16 units; 0: no limit. Longer text is cut. Raises
  // EInvalidOperation below 0.
  int GetMaxLength() const { return FMaxLength; }
  void SetMaxLength(int Value);
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value) { FReadOnly = Value; }

  // The caret and the selection, in UTF-16 units, kept inside the text.
  int GetCaretPosition() const { return FCaret; }
  void SetCaretPosition(int Value);
  int GetSelStart() const;
  int GetSelLength() const;
  UnicodeString GetSelText() const;
  void SelectAll();

  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent Handler) { FOnChange = std::move(Handler); }
  const TNotifyEvent& GetOnChangeTracking() const { return FOnChangeTracking; }
  void SetOnChangeTracking(TNotifyEvent Handler) { FOnChangeTracking = std::move(Handler); }

  void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void MouseMove(TShiftState Shift, float X, float Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
  void KeyDown(uint16_t& Key, char16_t& KeyChar, TShiftState Shift) override;
  void DoEnter() override;
  void DoExit() override;

  // Password, ReadOnly, MaxLength, TextPrompt (and the text control's).
  void PublishProperties(TPropertyList& Properties) override;

protected:
  void Paint() override;

private:
  // The text as shown: a bullet for every character of a password.
  UnicodeString Shown(int Length) const;
  // The caret position nearest to X (local), by the last painted scroll.
  int PositionAt(float X) const;
  // Keeps the caret in view: FScroll for the shown text at Scale.
  void UpdateScroll(float Scale);
  void MoveCaret(int Position, bool Extend);
  // Replaces the selection (or inserts at the caret) as the user edits,
  // within MaxLength; fires OnChangeTracking last.
  void ReplaceSelection(const UnicodeString& Insert);
  // Deletes the selection, or what lies between the caret and Position.
  void DeleteTo(int Position);
  void TypeChar(char16_t KeyChar);
  void CopySelection();
  void Paste();
  // The caret's word boundary either way (a password's ends).
  int WordBoundary(bool Forward) const;
  // The box's own keys: moves, then deletions and the clipboard, and both
  // with typed characters and Enter. False for keys it does not use.
  bool MoveKey(uint16_t Key, TShiftState Shift);
  bool ChangeKey(uint16_t Key, TShiftState Shift);
  bool EditKey(uint16_t Key, char16_t KeyChar, TShiftState Shift);

  UnicodeString FTextPrompt;
  bool FPassword = false;
  int FMaxLength = 0;
  bool FReadOnly = false;
  int FCaret = 0;
  int FAnchor = 0;
  bool FSelecting = false;
  bool FChanged = false;
  // The shown text's start lies FScroll to the left of the inset.
  float FScroll = 0;
  // The first half of a surrogate pair typed as two characters.
  char16_t FPendingHigh = 0;
  TNotifyEvent FOnChange;
  TNotifyEvent FOnChangeTracking;
};

} // namespace Fmx
