/*
 * Tests the single-line edit box: keyboard editing and caret moves, surrogate pairs, clipboard
 * shortcuts, password, read-only and maximum-length rules, change events, the order in which key
 * handlers run, mouse selection, focus, and the painting of caret, prompt and selection. The
 * EditBox fixture builds a 300 by 40 form with two edits, focuses the first and registers a fake
 * clipboard service, which its destructor removes again. Load and State convert a compact marker
 * string to and from the edit's text, caret and selection, so each case reads as a before and an
 * after. Press sends keys through the form to the focused edit, and EditPainting paints the form
 * to find the caret's pixel column.
 */
#include <Fmx/Forms.hpp>
#include <Fmx/Platform.hpp>
#include <Fmx/StdCtrls.hpp>

#include "support/Pixels.hpp"
#include "support/ScreenScale.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace Fmx;
using TestSupport::PixelOf;

namespace {

// Replaces the platform clipboard: it only reads and writes its Text field, and the starting value
// of that field lets a test tell whether anything was ever written.
class TFakeClipboard : public IFMXClipboardService {
public:
  UnicodeString GetClipboardText() override { return Text; }
  void SetClipboardText(const UnicodeString& Value) override { Text = Value; }
  UnicodeString Text = u"(untouched)";
};

// One key event as the form receives it: a virtual key with no character for keys that type
// nothing, or Key 0 with a character, as Type sends it; Shift defaults to no modifiers.
struct TKeyPress {
  uint16_t Key;
  char16_t Char = 0;
  TShiftState Shift{};
};

// Shorthands so that a case can read {vkLeft, 0, Shift}.
const TShiftState Shift{ssShift};
const TShiftState Ctrl{ssCtrl};

class EditBox : public ::testing::Test {
protected:
  // Other exists so that tests can move the focus away, which confirms a change and hides the
  // caret; its bounds keep it beside Edit and clear of the columns that EditPainting scans.
  EditBox() {
    Form.SetClientWidth(300);
    Form.SetClientHeight(40);
    Edit->SetParent(&Form);
    Edit->SetBounds(10, 5, 200, 24);
    Other->SetParent(&Form);
    Other->SetBounds(220, 5, 60, 24);
    Edit->SetFocus();
    // The fixture keeps its own pointer in Clipboard, so tests read and preset the text directly
    // while the edit reaches it through the service.
    TPlatformServices::Current().AddPlatformService<IFMXClipboardService>(Clipboard);
  }
  ~EditBox() override {
    // Removes the fake so that no later test finds it registered.
    TPlatformServices::Current().RemovePlatformService<IFMXClipboardService>();
  }

  // "ab^cd|e": the text with the selection's anchor (^) and the caret (|);
  // without ^ the anchor is at the caret.
  void Load(const std::u16string& State) {
    // A marker's position is the number of characters before it: "a^bc|d" gives Text "abcd",
    // Anchor 1 and Caret 3, and Anchor stays -1 when there is no ^.
    UnicodeString Text;
    int Caret = 0, Anchor = -1;
    for (char16_t C : State)
      if (C == u'|')
        Caret = static_cast<int>(Text.size());
      else if (C == u'^')
        Anchor = static_cast<int>(Text.size());
      else
        Text += C;
    Edit->SetText(Text);
    // The caret is placed on the anchor first; with Anchor 1 and Caret 3, two Shift+Right presses
    // follow and select "bc" with the anchor left at 1. Without ^ the caret is placed directly and
    // nothing is selected.
    Edit->SetCaretPosition(Anchor < 0 ? Caret : Anchor);
    // Reaches the caret the way a user does, so the anchor stays.
    while (Anchor >= 0 && Edit->GetCaretPosition() != Caret) {
      // The direction is chosen again at each step from where the caret is now, so the anchor may
      // lie on either side; the keys go straight to Edit, not through the form.
      uint16_t Move = Caret > Edit->GetCaretPosition() ? vkRight : vkLeft;
      char16_t None = 0;
      Edit->KeyDown(Move, None, {ssShift});
    }
  }

  // Rebuilds the marker string, taking the anchor to be whichever end of the selection the caret
  // is not on. For example, caret 1 with SelStart 1 and SelLength 2 gives End 3 and Anchor 3, so
  // "abcd" becomes "a|bc^d". With no selection only | is inserted.
  std::u16string State() const {
    UnicodeString Text = Edit->GetText();
    const int Caret = Edit->GetCaretPosition();
    const int Start = Edit->GetSelStart(), End = Start + Edit->GetSelLength();
    if (End == Start)
      return Text.insert(static_cast<size_t>(Caret), u"|");
    const int Anchor = Caret == Start ? End : Start;
    // The later position is inserted first, so the earlier index still points at the same
    // character when the second marker goes in.
    Text.insert(static_cast<size_t>(std::max(Caret, Anchor)), Caret > Anchor ? u"|" : u"^");
    Text.insert(static_cast<size_t>(std::min(Caret, Anchor)), Caret > Anchor ? u"^" : u"|");
    return Text;
  }

  // Goes through the form, which routes the key to the focused control the way real input reaches
  // it.
  void Press(TKeyPress Press) { Form.KeyDown(Press.Key, Press.Char, Press.Shift); }
  // Each UTF-16 unit is sent as its own character with Key 0, so a character outside the basic
  // plane arrives as two halves.
  void Type(const std::u16string& Text) {
    for (char16_t C : Text)
      Press({0, C});
  }

  // Declared before Edit and Other because their initializers pass &Form as the owner; the fixture
  // itself deletes neither edit.
  TForm Form{nullptr};
  TEdit* Edit = new TEdit(&Form);
  TEdit* Other = new TEdit(&Form);
  std::shared_ptr<TFakeClipboard> Clipboard = std::make_shared<TFakeClipboard>();
};

// Converts to UTF-8 so that gtest can print the strings in failure messages and in SCOPED_TRACE.
std::string Narrow(const std::u16string& Text) { return ToUtf8(Text); }

// Each case loads Before, checks that State reads it back unchanged, presses its keys in order and
// compares the result with After. Among other things, the cases show that Left or Right with a
// selection collapses it to its start or end on whichever side the caret is, that a typed
// character replaces the selection, and that Ctrl+Delete from "one| two" removes only the space.
TEST_F(EditBox, KeysEditAndMoveTheCaret) {
  struct TCase {
    std::u16string Before;
    std::vector<TKeyPress> Keys;
    std::u16string After;
  } Cases[] = {
      {u"ab|", {{0, u'c'}}, u"abc|"},
      {u"a^bc|d", {{0, u'X'}}, u"aX|d"},
      {u"ab|c", {{vkBack}}, u"a|c"},
      {u"|abc", {{vkBack}}, u"|abc"},
      {u"ab|c", {{vkDelete}}, u"ab|"},
      {u"abc|", {{vkDelete}}, u"abc|"},
      {u"a^bc|d", {{vkBack}}, u"a|d"},
      {u"a|bc^d", {{vkDelete}}, u"a|d"},
      {u"abc|", {{vkLeft}}, u"ab|c"},
      {u"|abc", {{vkLeft}}, u"|abc"},
      {u"abc|", {{vkLeft, 0, Shift}, {vkLeft, 0, Shift}}, u"a|bc^"},
      {u"a^bc|d", {{vkLeft}}, u"a|bcd"},
      {u"a^bc|d", {{vkRight}}, u"abc|d"},
      {u"a|bc^d", {{vkRight}}, u"abc|d"},
      {u"ab|c", {{vkHome}}, u"|abc"},
      {u"a|bc", {{vkEnd, 0, Shift}}, u"a^bc|"},
      {u"a|bc", {{vkHome, 0, Shift}}, u"|a^bc"},
      {u"ab|c", {{u'A', 0, Ctrl}}, u"^abc|"},
      {u"one two|", {{vkLeft, 0, Ctrl}}, u"one |two"},
      {u"|one two", {{vkRight, 0, Ctrl}}, u"one |two"},
      {u"one two|", {{vkBack, 0, Ctrl}}, u"one |"},
      {u"one| two", {{vkDelete, 0, Ctrl}}, u"one|two"},
      // A surrogate pair is one character.
      {u"a\U0001F600|", {{vkBack}}, u"a|"},
      {u"a|\U0001F600b", {{vkDelete}}, u"a|b"},
      {u"a|\U0001F600", {{vkRight}}, u"a\U0001F600|"},
      {u"a\U0001F600|", {{vkLeft}}, u"a|\U0001F600"},
      {u"a\U0001F600|", {{vkLeft, 0, Shift}}, u"a|\U0001F600^"},
      // Typed as the two halves the window host sends.
      {u"a|", {{0, u'\xD83D'}, {0, u'\xDE00'}}, u"a\U0001F600|"},
      // Half a pair alone is dropped.
      {u"a|", {{0, u'\xDE00'}}, u"a|"},
      // Control characters are no text.
      {u"a|", {{0, u'\x07'}, {vkTab, u'\t'}}, u"a|"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Narrow(Case.Before));
    Load(Case.Before);
    // Checks the marker round trip first, so that a fault in Load or State is not reported as a
    // fault in the keys.
    ASSERT_EQ(Narrow(State()), Narrow(Case.Before));
    for (TKeyPress Key : Case.Keys)
      Press(Key);
    EXPECT_EQ(Narrow(State()), Narrow(Case.After));
  }
}

// Positions count UTF-16 units. In "a" followed by one emoji the length is 3, and position 2 falls
// between the pair's halves, so the caret moves back to 1. Values out of range clamp to 0 or to
// the length.
TEST_F(EditBox, CaretIsKeptInsideTheTextAndOffHalfAPair) {
  Edit->SetText(u"a\U0001F600");
  Edit->SetCaretPosition(2);
  EXPECT_EQ(Edit->GetCaretPosition(), 1);
  Edit->SetCaretPosition(99);
  EXPECT_EQ(Edit->GetCaretPosition(), 3);
  Edit->SetCaretPosition(-5);
  EXPECT_EQ(Edit->GetCaretPosition(), 0);
  Edit->SelectAll();
  EXPECT_EQ(Edit->GetSelText(), u"a\U0001F600");
}

TEST_F(EditBox, ClipboardCopyCutAndPaste) {
  Load(u"ab^cd|e");
  // Copy leaves both the text and the selection as they were.
  Press({u'C', 0, Ctrl});
  EXPECT_EQ(Clipboard->Text, u"cd");
  EXPECT_EQ(Narrow(State()), "ab^cd|e");
  // Cut copies the selection and then removes it, leaving "ab|e".
  Press({u'X', 0, Ctrl});
  EXPECT_EQ(Clipboard->Text, u"cd");
  EXPECT_EQ(Narrow(State()), "ab|e");
  // Each kind of break counts once: CRLF, LF and CR each become one space, so "1 2 3 4" is pasted
  // at the caret.
  Clipboard->Text = u"1\r\n2\n3\r4";
  Press({u'V', 0, Ctrl});
  // One line: every break becomes a single space.
  EXPECT_EQ(Narrow(State()), "ab1 2 3 4|e");
  Load(u"^abc|");
  Clipboard->Text = u"Z";
  // Paste replaces the selection.
  Press({u'V', 0, Ctrl});
  EXPECT_EQ(Narrow(State()), "Z|");
  // The older keys do the same.
  Load(u"a^bc|");
  // Shift+Delete cuts "bc" and leaves "a|"; each Shift+Insert then pastes "bc" at the caret.
  Press({vkDelete, 0, Shift});
  EXPECT_EQ(Clipboard->Text, u"bc");
  Press({vkInsert, 0, Shift});
  Press({vkInsert, 0, Shift});
  EXPECT_EQ(Narrow(State()), "abcbc|");
  // Shift+Home selects back to the start, so Ctrl+Insert copies the whole text.
  Press({vkHome, 0, Shift});
  Press({vkInsert, 0, Ctrl});
  EXPECT_EQ(Clipboard->Text, u"abcbc");
}

TEST_F(EditBox, NoClipboardServiceIsNoFailure) {
  TPlatformServices::Current().RemovePlatformService<IFMXClipboardService>();
  // With no service registered, copy and paste do nothing and the selection stays as it was.
  Load(u"^abc|");
  Press({u'C', 0, Ctrl});
  Press({u'V', 0, Ctrl});
  EXPECT_EQ(Narrow(State()), "^abc|");
}

TEST_F(EditBox, PasswordKeepsItsTextFromTheClipboard) {
  Edit->SetPassword(true);
  Load(u"^secret|");
  // Neither copy nor cut reaches the clipboard, and cut does not delete the password either.
  Press({u'C', 0, Ctrl});
  Press({u'X', 0, Ctrl});
  EXPECT_EQ(Clipboard->Text, u"(untouched)");
  EXPECT_EQ(Edit->GetText(), u"secret");
  // Pasting into it is fine.
  Press({u'V', 0, Ctrl});
  EXPECT_EQ(Edit->GetText(), u"(untouched)");
  // Nor do word moves tell its words apart.
  Load(u"two words|");
  // Ctrl+Left from the end jumps straight to 0 instead of stopping after the space.
  Press({vkLeft, 0, Ctrl});
  EXPECT_EQ(Edit->GetCaretPosition(), 0);
}

// Typing, Backspace, Delete, paste and cut all leave the text unchanged, while Shift+Left still
// selects "b" and Ctrl+C copies it; OnChangeTracking never fires.
TEST_F(EditBox, ReadOnlyMovesAndCopiesButDoesNotChange) {
  int Tracked = 0;
  Edit->SetOnChangeTracking([&](TObject*) { ++Tracked; });
  Edit->SetReadOnly(true);
  Load(u"ab|c");
  Type(u"x");
  Press({vkBack});
  Press({vkDelete});
  Press({u'V', 0, Ctrl});
  Press({vkLeft, 0, Shift});
  Press({u'X', 0, Ctrl});
  EXPECT_EQ(Clipboard->Text, u"(untouched)") << "no cutting either";
  Press({u'C', 0, Ctrl});
  EXPECT_EQ(Narrow(State()), "a|b^c");
  EXPECT_EQ(Clipboard->Text, u"b");
  EXPECT_EQ(Tracked, 0);
}

TEST_F(EditBox, MaxLengthCutsTypedPastedAndSetText) {
  Edit->SetMaxLength(3);
  Load(u"|");
  // Only the first three typed characters fit.
  Type(u"abcd");
  EXPECT_EQ(Narrow(State()), "abc|");
  Load(u"a^b|");
  Clipboard->Text = u"xyz";
  // The selected "b" is replaced, leaving "a" and room for two of the three pasted characters:
  // "axy".
  Press({u'V', 0, Ctrl});
  EXPECT_EQ(Narrow(State()), "axy|");
  Edit->SetText(u"123456");
  EXPECT_EQ(Edit->GetText(), u"123");
  // Never half a pair.
  Edit->SetMaxLength(2);
  // Lowering the limit shortens text that is already there.
  EXPECT_EQ(Edit->GetText(), u"12");
  Load(u"a|");
  // With a limit of 2 and "a" present only one unit is free, so neither half of the two-unit emoji
  // is inserted.
  Type(u"\U0001F600");
  EXPECT_EQ(Narrow(State()), "a|");
  // A limit of 0 means no limit.
  Edit->SetMaxLength(0);
  Type(u"\U0001F600b");
  EXPECT_EQ(Narrow(State()), "a\U0001F600b|");
  EXPECT_THROW(Edit->SetMaxLength(-1), EInvalidOperation);
}

// Traced: SetText from code and the caret moves log nothing. Typing "1" over the selected "1" logs
// tracking 1 even though the text is the same, and "2" logs tracking 12. Each Return logs change
// 12, even with no edit between them. Backspace logs tracking 1, and leaving the box logs change
// 1. Leaving again without an edit logs nothing.
TEST_F(EditBox, ChangeTrackingFollowsEveryChangeAndChangeTheConfirmation) {
  std::vector<std::string> Log;
  Edit->SetOnChangeTracking(
      [&](TObject*) { Log.push_back("tracking " + Narrow(Edit->GetText())); });
  Edit->SetOnChange([&](TObject*) { Log.push_back("change " + Narrow(Edit->GetText())); });
  Edit->SetText(u"1");
  Press({vkEnd});
  Press({vkLeft, 0, Shift});
  EXPECT_TRUE(Log.empty()) << "neither text from code nor moves are changes";
  Type(u"12");
  Press({vkReturn});
  Press({vkReturn});
  Press({vkBack});
  Other->SetFocus(); // leaving after a change confirms it
  Edit->SetFocus();
  Other->SetFocus(); // no change this time
  EXPECT_EQ(Log, (std::vector<std::string>{"tracking 1", "tracking 12", "change 12", "change 12",
                                           "tracking 1", "change 1"}));
}

TEST_F(EditBox, TheApplicationSeesKeysFirstAndMayTakeThem) {
  std::vector<uint16_t> Seen;
  // This handler runs before the edit acts on a key, and setting both Key and KeyChar to zero
  // takes the key. So x and Backspace are lost and only y reaches "ab". Seen records the key code,
  // or the character when the key code is 0.
  Edit->SetOnKeyDown([&](TObject*, uint16_t& Key, char16_t& KeyChar, TShiftState) {
    Seen.push_back(Key != 0 ? Key : KeyChar);
    if (KeyChar == u'x' || Key == vkBack)
      Key = KeyChar = 0;
  });
  Load(u"ab|");
  Type(u"xy");
  Press({vkBack});
  EXPECT_EQ(Narrow(State()), "aby|");
  // Keys the box does not use come back untouched.
  for (uint16_t Unused : {vkEscape, vkTab, vkUp, vkDown, vkNext, vkReturn}) {
    uint16_t Key = Unused;
    char16_t Char = 0;
    // Sent straight to the edit, so Key afterwards shows whether the edit took it.
    Edit->KeyDown(Key, Char, {});
    EXPECT_EQ(Key, Unused);
  }
  // Keys it uses are taken.
  uint16_t Key = vkLeft;
  char16_t Char = 0;
  Edit->KeyDown(Key, Char, {});
  EXPECT_EQ(Key, 0);
  EXPECT_EQ(Seen, (std::vector<uint16_t>{u'x', u'y', vkBack, vkEscape, vkTab, vkUp, vkDown, vkNext,
                                         vkReturn, vkLeft}));
}

TEST_F(EditBox, AHandlerMayFreeTheBox) {
  // OnChange runs on Return and frees the edit inside the handler; the form must then have no
  // focused control. Edit is cleared so that the test does not touch the freed pointer afterwards.
  Edit->SetOnChange([&](TObject*) { delete Edit; });
  Type(u"a");
  Press({vkReturn});
  EXPECT_EQ(Form.GetFocused(), nullptr);
  Edit = nullptr;
}

TEST_F(EditBox, MousePlacesTheCaretAndDragsASelection) {
  Edit->SetText(u"abcdef");
  PaintForm(Form);
  const float Inset = 4;
  // Form coordinates add the edit's left of 10 to a text inset of 4; row 15 lies inside the edit,
  // which spans rows 5 to 29.
  const float Left = 10 + Inset; // the edit's left on the form, plus the inset
  // One pixel past "abc" puts the caret at 3. A drag far past the end then selects to the end with
  // the anchor at 3, and a click left of the text puts the caret at 0.
  Form.MouseDown(mbLeft, {ssLeft}, Left + MeasureText(u"abc", 13) + 1, 15);
  EXPECT_EQ(Narrow(State()), "abc|def");
  Form.MouseMove({ssLeft}, Left + 1000, 15);
  Form.MouseUp(mbLeft, {}, Left + 1000, 15);
  EXPECT_EQ(Narrow(State()), "abc^def|");
  Form.MouseDown(mbLeft, {ssLeft}, Left - 2, 15);
  Form.MouseUp(mbLeft, {}, Left - 2, 15);
  EXPECT_EQ(Narrow(State()), "|abcdef");
  // The nearer boundary wins, either side of a character's middle.
  const float MiddleOfD = (MeasureText(u"abc", 13) + MeasureText(u"abcd", 13)) / 2;
  // Edit coordinates carry no form offset, so only the inset is added; one pixel to either side of
  // the middle of "d" gives 3 and then 4.
  Edit->MouseDown(mbLeft, {ssLeft}, Inset + MiddleOfD - 1, 10);
  EXPECT_EQ(Edit->GetCaretPosition(), 3);
  Edit->MouseDown(mbLeft, {ssLeft}, Inset + MiddleOfD + 1, 10);
  EXPECT_EQ(Edit->GetCaretPosition(), 4);
  Edit->MouseUp(mbLeft, {}, Inset + MiddleOfD + 1, 10);
  // A second press where the form saw the first is a double click: all of
  // it.
  Form.MouseDown(mbLeft, {ssLeft}, Left - 2, 15);
  Form.MouseUp(mbLeft, {}, Left - 2, 15);
  EXPECT_EQ(Narrow(State()), "^abcdef|");
}

TEST_F(EditBox, FocusFromCodeSelectsAll) {
  Other->SetText(u"12");
  Other->SetFocus();
  // Focus set from code selects the whole text.
  EXPECT_EQ(Other->GetSelText(), u"12");
}

// Painting: where the caret column is, and which pixels the text makes.
class EditPainting : public EditBox {
protected:
  // The device columns inside the edit that are the font colour all down
  // rows 12 to 22 (scaled): only the caret reaches both above and below the
  // letters.
  std::vector<int> CaretColumns(int Scale = 1) {
    // Scans X from 11 to 208, times Scale, inside the edit's span of 10 to 210 on the form. A
    // column is kept only when every row from 12 to 22, times Scale, matches the font colour, and
    // the inner loop stops at the first mismatch.
    auto Bitmap = PaintForm(Form);
    std::vector<int> Columns;
    for (int X = 11 * Scale; X < 209 * Scale; ++X) {
      bool Column = true;
      for (int Y = 12 * Scale; Y <= 22 * Scale && Column; ++Y)
        Column = PixelOf(*Bitmap, X, Y) == Edit->GetFontColor();
      if (Column)
        Columns.push_back(X);
    }
    return Columns;
  }
};

TEST_F(EditPainting, CaretIsOneColumnThatFollowsAndScrolls) {
  Load(u"|");
  // With empty text the caret sits at 14, the edit's left of 10 plus the inset of 4; after "abc"
  // it moves by that text's measured width.
  EXPECT_EQ(CaretColumns(), std::vector<int>{14});
  Type(u"abc");
  const int AfterAbc = 14 + static_cast<int>(MeasureText(u"abc", 13));
  EXPECT_EQ(CaretColumns(), std::vector<int>{AfterAbc});
  // Long text: the caret stays inside the box at its end...
  Type(u" and a great deal more text than a box this wide can show at once");
  // Text longer than the box scrolls, so the caret stays within a few pixels of the edit's right
  // edge at 210.
  auto Columns = CaretColumns();
  ASSERT_EQ(Columns.size(), 1u);
  EXPECT_GE(Columns[0], 200);
  EXPECT_LE(Columns[0], 206);
  // ... and at its start.
  Press({vkHome});
  EXPECT_EQ(CaretColumns(), std::vector<int>{14});
  Other->SetFocus();
  // Without focus no caret is drawn, so no column qualifies.
  EXPECT_TRUE(CaretColumns().empty());
}

TEST_F(EditPainting, CaretIsOneDevicePixelWideAtAnyScale) {
  TestSupport::TScreenScale Screen(2);
  Load(u"abc|");
  // At scale 2 both the 14 and the rounded width double. CaretColumns(2) scans doubled rows and
  // columns, so a caret two device pixels wide would give two columns.
  const int AfterAbc = 2 * 14 + static_cast<int>(std::lround(2 * MeasureText(u"abc", 13)));
  EXPECT_EQ(CaretColumns(2), std::vector<int>{AfterAbc});
}

TEST_F(EditPainting, PasswordShowsBulletsOnly) {
  Edit->SetPassword(true);
  Edit->SetText(u"abc");
  // The focus moves away so that no caret is painted. The two three-character texts then paint the
  // same bullets, and turning the password off shows the letters.
  Other->SetFocus();
  auto First = TestSupport::PixelsOf(*PaintForm(Form));
  Edit->SetText(u"xyz");
  EXPECT_EQ(TestSupport::PixelsOf(*PaintForm(Form)), First);
  Edit->SetPassword(false);
  EXPECT_NE(TestSupport::PixelsOf(*PaintForm(Form)), First);
}

TEST_F(EditPainting, PromptShowsInGreyWhileEmpty) {
  // Painted before the prompt is set, to show that the prompt changes the pixels.
  auto Empty = TestSupport::PixelsOf(*PaintForm(Form));
  Edit->SetTextPrompt(u"Search");
  Other->SetFocus();
  auto Bitmap = PaintForm(Form);
  bool Grey = false;
  // Along row 17, every pixel must have red above 0x80, and at least one pixel must be an
  // equal-channel grey between 0x80 and 0xD0.
  for (int X = 12; X < 100; ++X) {
    const TAlphaColor Pixel = PixelOf(*Bitmap, X, 17);
    // The channels come from the ARGB value: red in bits 16 to 23, green in bits 8 to 15 and blue
    // in bits 0 to 7.
    const int R = Pixel >> 16 & 0xFF, G = Pixel >> 8 & 0xFF, B = Pixel & 0xFF;
    Grey = Grey || (R == G && G == B && R > 0x80 && R < 0xD0);
    EXPECT_GT(R, 0x80) << "prompt ink is light, never the text's dark colour";
  }
  EXPECT_TRUE(Grey);
  EXPECT_NE(TestSupport::PixelsOf(*Bitmap), Empty);
}

TEST_F(EditPainting, SelectionIsHighlightedBehindTheText) {
  Load(u"^ace|");
  auto Bitmap = PaintForm(Form);
  // Light blue above the letters.
  const TAlphaColor Pixel = PixelOf(*Bitmap, 15, 8 + 9);
  // More blue than red marks the highlight.
  EXPECT_GT(Pixel & 0xFF, Pixel >> 16 & 0xFF);
  // End clears the selection, and the pixel returns to white.
  Press({vkEnd});
  EXPECT_EQ(PixelOf(*PaintForm(Form), 15, 8), TAlphaColors::White);
}

} // namespace
