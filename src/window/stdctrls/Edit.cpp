// TEdit's editing: the caret and the selection, keys, the mouse and the
// clipboard. Every user change ends by firing its event, so that a handler
// may free the box.
#include <Fmx/Platform.hpp>
#include <Fmx/StdCtrls.hpp>
#include <Fmx/StoredForms.hpp>

#include "fmx/controls/LiveSet.hpp"
#include "window/stdctrls/EditText.hpp"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace Fmx {

namespace {

const bool Registered = RegisterClass<TEdit>("TEdit");

// Text length in UTF-16 units, as an int, which is the unit every caret and selection position
// here uses.
int Size(const UnicodeString& Text) { return static_cast<int>(Text.size()); }

// Returns null when no clipboard service is registered; the callers then do nothing.
IFMXClipboardService* Clipboard() {
  return TPlatformServices::Current().SupportsPlatformService<IFMXClipboardService>();
}

} // namespace

TEdit::TEdit(TComponent* Owner) : TTextControl(Owner) {
  SetCanFocus(true);
  SetCursor(TCursor::crIBeam);
}

void TEdit::SetText(const UnicodeString& Value) {
  // Text set from code is cut to MaxLength and leaves the caret at the end with no selection.
  // FChanged is cleared, so leaving the box afterwards does not report it as a user change.
  const UnicodeString Cut = FMaxLength > 0 ? Detail::CutToRoom(Value, FMaxLength) : Value;
  FCaret = FAnchor = Size(Cut);
  FChanged = false;
  TTextControl::SetText(Cut);
  Repaint();
}

void TEdit::SetTextPrompt(const UnicodeString& Value) {
  if (Value == FTextPrompt)
    return;
  FTextPrompt = Value;
  Repaint();
}

void TEdit::SetPassword(bool Value) {
  if (Value == FPassword)
    return;
  FPassword = Value;
  Repaint();
}

void TEdit::SetMaxLength(int Value) {
  if (Value < 0)
    throw EInvalidOperation(u"MaxLength cannot be below 0");
  FMaxLength = Value;
  // Shrinking the limit trims the text and pulls the caret and the anchor back inside it.
  if (Value > 0 && Size(GetText()) > Value) {
    TTextControl::SetText(Detail::CutToRoom(GetText(), Value));
    FCaret = std::min(FCaret, Size(GetText()));
    FAnchor = std::min(FAnchor, Size(GetText()));
  }
}

void TEdit::SetCaretPosition(int Value) {
  FCaret = FAnchor = Detail::SnapToCharacter(GetText(), Value);
  Repaint();
}

// Caret and anchor may be in either order: caret 2 and anchor 5 give a start of 2 and a length of
// 3.
int TEdit::GetSelStart() const { return std::min(FCaret, FAnchor); }

int TEdit::GetSelLength() const { return std::abs(FCaret - FAnchor); }

UnicodeString TEdit::GetSelText() const {
  return GetText().substr(static_cast<size_t>(GetSelStart()), static_cast<size_t>(GetSelLength()));
}

void TEdit::SelectAll() {
  FAnchor = 0;
  FCaret = Size(GetText());
  Repaint();
}

void TEdit::MoveCaret(int Position, bool Extend) {
  FCaret = Detail::SnapToCharacter(GetText(), Position);
  if (!Extend)
    FAnchor = FCaret;
  Repaint();
}

void TEdit::ReplaceSelection(const UnicodeString& Insert) {
  if (FReadOnly)
    return;
  const UnicodeString& Text = GetText();
  const int Start = GetSelStart();
  const int Length = GetSelLength();
  // Room is what the limit leaves once the selection is gone. With MaxLength 10, text of 8 and a
  // selection of 3, Room is 10 - 5 = 5 units for Insert.
  const int Room = FMaxLength > 0 ? FMaxLength - (Size(Text) - Length) : INT_MAX;
  const UnicodeString Fitting = Detail::CutToRoom(Insert, Room);
  // When nothing fits and nothing is selected, the text is unchanged and no event fires.
  if (Fitting.empty() && Length == 0)
    return;
  UnicodeString Changed = Text.substr(0, static_cast<size_t>(Start)) + Fitting +
                          Text.substr(static_cast<size_t>(Start + Length));
  // The caret ends just after the inserted text: start 3 with 2 units fitted leaves it at 5.
  FCaret = FAnchor = Start + Size(Fitting);
  FChanged = true;
  TTextControl::SetText(Changed);
  // A copy: the handler may free the box, and its handler with it.
  if (const TNotifyEvent Handler = FOnChangeTracking)
    Handler(this);
}

void TEdit::DeleteTo(int Position) {
  if (FReadOnly)
    return;
  // With no selection, the span from the caret to Position becomes the selection. When a selection
  // exists, it is deleted instead and Position is ignored.
  if (GetSelLength() == 0)
    FAnchor = Position;
  ReplaceSelection({});
}

void TEdit::TypeChar(char16_t KeyChar) {
  // UTF-16 surrogate halves arrive one at a time. A high half waits in FPendingHigh and is joined
  // with the next low half; any other character drops a waiting high half.
  const bool High = KeyChar >= 0xD800 && KeyChar <= 0xDBFF;
  const bool Low = KeyChar >= 0xDC00 && KeyChar <= 0xDFFF;
  const char16_t Pending = FPendingHigh;
  FPendingHigh = High ? KeyChar : 0;
  if (High)
    return;
  if (Low && Pending == 0)
    return; // half a character is no text
  ReplaceSelection(Low ? UnicodeString{Pending, KeyChar} : UnicodeString(1, KeyChar));
}

void TEdit::CopySelection() {
  // Password text is not copied, and an empty selection leaves the clipboard as it is.
  if (FPassword || GetSelLength() == 0)
    return;
  if (IFMXClipboardService* Service = Clipboard())
    Service->SetClipboardText(GetSelText());
}

void TEdit::Paste() {
  if (FReadOnly)
    return;
  if (IFMXClipboardService* Service = Clipboard())
    ReplaceSelection(Detail::SingleLine(Service->GetClipboardText()));
}

namespace {

// ssCommand counts as Ctrl, so Command shortcuts behave the same way.
bool IsCtrl(TShiftState Shift) { return Shift.Contains(ssCtrl) || Shift.Contains(ssCommand); }

} // namespace

int TEdit::WordBoundary(bool Forward) const {
  // A password's words are not to be told apart.
  if (FPassword)
    return Forward ? Size(GetText()) : 0;
  return Forward ? Detail::NextWord(GetText(), FCaret) : Detail::PreviousWord(GetText(), FCaret);
}

bool TEdit::MoveKey(uint16_t Key, TShiftState Shift) {
  const bool Ctrl = IsCtrl(Shift);
  const bool Extend = Shift.Contains(ssShift);
  // Without Shift, an arrow first collapses the selection to its side.
  const bool Collapse = GetSelLength() > 0 && !Extend && !Ctrl;
  switch (Key) {
  case vkLeft:
    // Ctrl jumps by word and keeps any Shift extension. A plain Left on a selection lands on its
    // start.
    MoveCaret(Ctrl       ? WordBoundary(false)
              : Collapse ? GetSelStart()
                         : Detail::PreviousCharacter(GetText(), FCaret),
              Extend);
    return true;
  case vkRight:
    MoveCaret(Ctrl       ? WordBoundary(true)
              : Collapse ? GetSelStart() + GetSelLength()
                         : Detail::NextCharacter(GetText(), FCaret),
              Extend);
    return true;
  case vkHome:
    MoveCaret(0, Extend);
    return true;
  case vkEnd:
    MoveCaret(Size(GetText()), Extend);
    return true;
  default:
    return false;
  }
}

// Shift+Delete, Ctrl+Insert and Shift+Insert are rewritten as the letter codes for cut, copy and
// paste, so they share the Ctrl+letter cases below. Apart from Backspace and Delete, no key
// without Ctrl gets through.
bool TEdit::ChangeKey(uint16_t Key, TShiftState Shift) {
  const bool Ctrl = IsCtrl(Shift);
  const bool ShiftOnly = Shift.Contains(ssShift) && !Ctrl;
  if (Key == vkDelete && ShiftOnly)
    Key = u'X';
  else if (Key == vkInsert && (Ctrl || ShiftOnly))
    Key = Ctrl ? u'C' : u'V';
  else if (Key != vkBack && Key != vkDelete && !Ctrl)
    return false;
  switch (Key) {
  case vkBack:
    DeleteTo(Ctrl ? WordBoundary(false) : Detail::PreviousCharacter(GetText(), FCaret));
    return true;
  case vkDelete:
    DeleteTo(Ctrl ? WordBoundary(true) : Detail::NextCharacter(GetText(), FCaret));
    return true;
  case u'A':
    SelectAll();
    return true;
  case u'C':
    CopySelection();
    return true;
  case u'X':
    // Cut neither copies a password nor deletes from a read-only box, but it still takes the key.
    if (!FPassword && !FReadOnly) {
      CopySelection();
      ReplaceSelection({});
    }
    return true;
  case u'V':
    Paste();
    return true;
  default:
    return false;
  }
}

bool TEdit::EditKey(uint16_t Key, char16_t KeyChar, TShiftState Shift) {
  // A printable character is typed when it came with no key code or without Ctrl, so Ctrl+letter
  // stays a shortcut. 0x7F (DEL) is not treated as text.
  if (KeyChar >= 0x20 && KeyChar != 0x7F && (Key == 0 || !IsCtrl(Shift))) {
    TypeChar(KeyChar);
    return true;
  }
  if (Key == vkReturn) {
    // Confirms the text, and stays the application's key too (a dialog's
    // default button).
    FChanged = false;
    if (const TNotifyEvent Handler = FOnChange)
      Handler(this);
    return false;
  }
  // Returns false for keys that neither handler knows, so KeyDown hands them back.
  return MoveKey(Key, Shift) || ChangeKey(Key, Shift);
}

void TEdit::KeyDown(uint16_t& Key, char16_t& KeyChar, TShiftState Shift) {
  Detail::TLiveSet Live;
  Live.Watch(this);
  // The application sees every key first and may take it.
  TTextControl::KeyDown(Key, KeyChar, Shift);
  if (!Live.Alive(this) || (Key == 0 && KeyChar == 0))
    return;
  const uint16_t OwnKey = Key;
  const char16_t OwnChar = KeyChar;
  // A bare control character (Key 0 with a character below 0x20) is not cleared, so it passes
  // through untouched.
  if (OwnKey != 0 || OwnChar >= 0x20) {
    // Taken here unless EditKey says otherwise; set before its events run.
    Key = 0;
    KeyChar = 0;
  }
  // Unhandled keys are restored so that the caller can pass them on.
  if (!EditKey(OwnKey, OwnChar, Shift)) {
    Key = OwnKey;
    KeyChar = OwnChar;
  }
}

void TEdit::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
  if (Button == mbLeft) {
    // A double click selects everything and ends any drag selection.
    if (Shift.Contains(ssDouble)) {
      FSelecting = false;
      SelectAll();
    } else {
      FSelecting = true;
      // Shift+click extends the selection from the anchor. A plain click also starts a drag
      // selection.
      MoveCaret(PositionAt(X), Shift.Contains(ssShift));
    }
  }
  TTextControl::MouseDown(Button, Shift, X, Y);
}

void TEdit::MouseMove(TShiftState Shift, float X, float Y) {
  if (FSelecting)
    MoveCaret(PositionAt(X), true);
  TTextControl::MouseMove(Shift, X, Y);
}

void TEdit::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
  if (Button == mbLeft)
    FSelecting = false;
  TTextControl::MouseUp(Button, Shift, X, Y);
}

void TEdit::DoEnter() {
  FChanged = false;
  FPendingHigh = 0;
  // Focus from code or the keyboard: typing replaces the text. A click
  // places the caret right after.
  SelectAll();
  TTextControl::DoEnter();
}

void TEdit::DoExit() {
  // The flags are cleared before OnChange runs, since the handler may free the box. OnChange fires
  // only if typing changed the text since focus or since the last Return.
  const bool Changed = FChanged;
  FChanged = false;
  FSelecting = false;
  FPendingHigh = 0;
  Detail::TLiveSet Live;
  Live.Watch(this);
  if (const TNotifyEvent Handler = FOnChange; Changed && Handler)
    Handler(this);
  if (Live.Alive(this))
    TTextControl::DoExit();
}

void TEdit::PublishProperties(TPropertyList& Properties) {
  TTextControl::PublishProperties(Properties);
  Properties.Integer(
      "MaxLength", [this] { return int64_t{FMaxLength}; },
      [this](int64_t Value) {
        // The int64 from the property list is range-checked before it is narrowed to int.
        if (Value < 0 || Value > INT_MAX)
          throw EInvalidOperation(u"MaxLength must be a number from 0 to 2147483647");
        SetMaxLength(static_cast<int>(Value));
      },
      0);
  Properties.Boolean(
      "Password", [this] { return FPassword; }, [this](bool Value) { SetPassword(Value); }, false);
  Properties.Boolean(
      "ReadOnly", [this] { return FReadOnly; }, [this](bool Value) { SetReadOnly(Value); }, false);
  Properties.String(
      "TextPrompt", [this] { return FTextPrompt; },
      [this](const UnicodeString& Value) { SetTextPrompt(Value); }, u"");
}

} // namespace Fmx
