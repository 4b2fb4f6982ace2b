#include <Velmont.FireMonkey.PDFium.hpp>

#include <Fmx/Forms.hpp>
#include <Fmx/Timers.hpp>

#include "support/FormPages.hpp"
#include "support/Raised.hpp"
#include "view/ViewFixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::Path16;
using TestSupport::PdfErrorOf;

namespace {

// Device points over the fields of the form document's first page; the view
// lies at the form's origin, one logical unit a point.
const Fmx::TPointF NameStart{102, 82}; // left end of "person.name", before "abc"
const Fmx::TPointF NameEnd{290, 82};   // right end of "person.name", after "abc"
const Fmx::TPointF AgreeBox{107, 135};
const Fmx::TPointF NoField{400, 40};

// The view on a form beside a second control that can take the focus. Time
// stands still unless a test moves it.
class Input : public TestSupport::TViewFixture {
protected:
  Input() {
    Form.SetClientWidth(700);
    Form.SetClientHeight(792);
    View->SetParent(&Form);
    Other->SetBounds(620, 0, 50, 50);
    Other->SetCanFocus(true);
    Other->SetParent(&Form);
    Pdf->SetOnFormFieldEnter([this](Fmx::TObject*, const Fmx::UnicodeString& Text) {
      Events.push_back("enter " + Fmx::ToUtf8(Text));
    });
    Pdf->SetOnFormFieldExit([this](Fmx::TObject*) { Events.push_back("exit"); });
    View->SetOnMouseDown([this](Fmx::TObject*, Fmx::TMouseButton, Fmx::TShiftState, float, float) {
      Events.push_back("down");
    });
    View->SetOnMouseMove(
        [this](Fmx::TObject*, Fmx::TShiftState, float, float) { Events.push_back("move"); });
    View->SetOnMouseUp([this](Fmx::TObject*, Fmx::TMouseButton, Fmx::TShiftState, float, float) {
      Events.push_back("up");
    });
    View->SetOnKeyDown([this](Fmx::TObject*, uint16_t& Key, char16_t&, Fmx::TShiftState Shift) {
      Events.push_back("key down " + std::to_string(Key) +
                       (Shift.Contains(Fmx::ssAlt) ? " alt" : ""));
    });
    View->SetOnKeyUp([this](Fmx::TObject*, uint16_t& Key, char16_t&, Fmx::TShiftState) {
      Events.push_back("key up " + std::to_string(Key));
    });
    View->SetOnExit([this](Fmx::TObject*) { Events.push_back("view exit"); });
  }
  // The components outlive Events (the base owns them), and closing a page
  // whose field is still being edited raises the exit event.
  ~Input() override {
    Pdf->SetOnFormFieldEnter(nullptr);
    Pdf->SetOnFormFieldExit(nullptr);
    View->SetOnExit(nullptr);
  }

  // A press and release, then time enough that the next press is no double
  // click.
  void Click(Fmx::TPointF At, Fmx::TMouseButton Button = Fmx::mbLeft) {
    Form.MouseDown(Button, {}, At.X, At.Y);
    Form.MouseUp(Button, {}, At.X, At.Y);
    Clock.Advance(1000);
  }

  void Press(uint16_t Key, char16_t KeyChar = 0) {
    Form.KeyDown(Key, KeyChar, {});
    Form.KeyUp(Key, KeyChar, {});
  }

  // Letters as a keyboard sends them: the upper-case key code and the
  // character.
  void Type(const std::u16string& Text) {
    for (char16_t C : Text)
      Press(static_cast<uint16_t>(C >= u'a' && C <= u'z' ? C - u'a' + u'A' : C), C);
  }

  // The caret timer the engine asked the component for, or nullptr.
  Fmx::TTimer* CaretTimer() const {
    for (int I = 0; I < Pdf->GetComponentCount(); ++I)
      if (auto* Timer = dynamic_cast<Fmx::TTimer*>(Pdf->GetComponent(I)))
        return Timer;
    return nullptr;
  }

  std::vector<std::string> TakeEvents() { return std::exchange(Events, {}); }

  Fmx::TTestClock Clock{1000};
  Fmx::TForm Form{nullptr};
  Fmx::TControl* Other = new Fmx::TControl(&Owner);
  std::vector<std::string> Events;
};

using Strings = std::vector<std::string>;

TEST_F(Input, WithoutAFormFillEnvironmentEveryEventGoesToTheView) {
  struct Case {
    const char* Name;
    bool FormFill;
    bool Bound;
  };
  for (const Case& C : {Case{"FormFill false", false, true}, Case{"unbound view", true, false}}) {
    SCOPED_TRACE(C.Name);
    Pdf->SetActive(false);
    Pdf->SetFormFill(C.FormFill);
    if (C.Bound)
      Open(TestSupport::MakeFormDocument());
    else
      View->SetPdf(nullptr);
    Form.MouseDown(Fmx::mbLeft, {}, NameEnd.X, NameEnd.Y);
    Form.MouseMove({Fmx::ssLeft}, NameEnd.X, NameEnd.Y);
    Form.MouseUp(Fmx::mbLeft, {}, NameEnd.X, NameEnd.Y);
    Press(Fmx::vkLeft);
    Type(u"x");
    Form.SetFocused(Other);
    Clock.Advance(1000);
    EXPECT_EQ(TakeEvents(), (Strings{"down", "move", "up", "key down 37", "key up 37",
                                     "key down 88", "key up 88", "view exit"}));
    if (C.Bound) {
      EXPECT_EQ(View->GetFormField(0), u"abc");
    }
  }
}

TEST_F(Input, TypingIntoATextFieldEditsItsValueUntilSaved) {
  Open(TestSupport::MakeFormDocument());
  Click(NameEnd);
  // The engine gives the field the focus on the press, before the view's
  // own handler runs.
  EXPECT_EQ(TakeEvents(), (Strings{"enter abc", "down", "up"}));
  // A field entered by a click gets the caret at its start.
  Press(Fmx::vkEnd);
  Type(u"de");
  Press(Fmx::vkBack);
  Type(u"f");
  // Keys without a character move the caret and type nothing.
  Press(Fmx::vkLeft);
  Type(u"X");
  Press(Fmx::vkHome);
  Type(u"Y");
  Press(Fmx::vkDelete);
  Click(NoField);
  EXPECT_EQ(TakeEvents(), (Strings{"exit", "down", "up"}));
  EXPECT_EQ(View->GetFormField(0), u"YbcdXf");

  const auto Saved = Dir.Path("saved.pdf");
  ASSERT_TRUE(Pdf->SaveAs(Path16(Saved), saNoIncremental, pvUnknown));
  TFPdf Reopened(nullptr);
  Reopened.SetFileName(Path16(Saved));
  Reopened.SetActive(true);
  Reopened.SetPageNumber(1);
  EXPECT_EQ(Reopened.GetFormField(0), u"YbcdXf");
}

TEST_F(Input, ASecondPressWithinTheDoubleClickTimeSelectsTheWord) {
  Open(TestSupport::MakeFormDocument());
  Form.MouseDown(Fmx::mbLeft, {}, NameEnd.X, NameEnd.Y);
  Form.MouseUp(Fmx::mbLeft, {}, NameEnd.X, NameEnd.Y);
  Clock.Advance(200);
  Form.MouseDown(Fmx::mbLeft, {}, NameEnd.X, NameEnd.Y);
  Form.MouseUp(Fmx::mbLeft, {}, NameEnd.X, NameEnd.Y);
  Type(u"Z");
  Click(NoField);
  EXPECT_EQ(View->GetFormField(0), u"Z");
}

TEST_F(Input, MovesWithTheButtonHeldSelectText) {
  Open(TestSupport::MakeFormDocument());
  Click(NameEnd);
  Form.MouseDown(Fmx::mbLeft, {}, NameStart.X, NameStart.Y);
  Form.MouseMove({Fmx::ssLeft}, 200, NameEnd.Y);
  Form.MouseMove({Fmx::ssLeft}, NameEnd.X, NameEnd.Y);
  Form.MouseUp(Fmx::mbLeft, {}, NameEnd.X, NameEnd.Y);
  Type(u"Q");
  Click(NoField);
  EXPECT_EQ(View->GetFormField(0), u"Q");
}

TEST_F(Input, AClickTogglesACheckBox) {
  Open(TestSupport::MakeFormDocument());
  EXPECT_FALSE(View->GetFormFieldInfo(1).Checked);
  Click(AgreeBox);
  EXPECT_TRUE(View->GetFormFieldInfo(1).Checked);
  Click(AgreeBox);
  EXPECT_FALSE(View->GetFormFieldInfo(1).Checked);
}

// The engine finds the widget under a press from the moves it heard: a
// press with no move before it, as a touch or a test sends, must still
// reach the field under it and not the one edited before.
TEST_F(Input, APressWithNoMoveBeforeItReachesTheFieldUnderIt) {
  Open(TestSupport::MakeFormDocument());
  Click(NameEnd);
  Click(AgreeBox);
  EXPECT_TRUE(View->GetFormFieldInfo(1).Checked);
  EXPECT_EQ(View->GetFormField(0), u"abc");
}

TEST_F(Input, RightAndMiddleButtonsNeverReachTheEngine) {
  Open(TestSupport::MakeFormDocument());
  for (Fmx::TMouseButton Button : {Fmx::mbRight, Fmx::mbMiddle}) {
    Click(NameEnd, Button);
    Type(u"x");
  }
  EXPECT_EQ(TakeEvents(), (Strings{"down", "up", "key down 88", "key up 88", "down", "up",
                                   "key down 88", "key up 88"}));
  EXPECT_EQ(View->GetFormField(0), u"abc");
}

TEST_F(Input, TheViewsKeyEventsAreHeldBackWhileAFieldIsEdited) {
  Open(TestSupport::MakeFormDocument());
  Click(NoField);
  // Navigation keys carry Alt, to the engine and to the view alike.
  Press(Fmx::vkLeft);
  Type(u"a");
  EXPECT_EQ(TakeEvents(),
            (Strings{"down", "up", "key down 37 alt", "key up 37", "key down 65", "key up 65"}));
  Click(NameEnd);
  Press(Fmx::vkEnd);
  Press(Fmx::vkLeft);
  Type(u"a");
  EXPECT_EQ(TakeEvents(), (Strings{"enter abc", "down", "up"}));
  Click(NoField);
  Type(u"a");
  EXPECT_EQ(TakeEvents(), (Strings{"exit", "down", "up", "key down 65", "key up 65"}));
  EXPECT_EQ(View->GetFormField(0), u"abac");
}

TEST_F(Input, MovingTheFocusElsewhereEndsTheEdit) {
  Open(TestSupport::MakeFormDocument());
  Click(NameEnd);
  Press(Fmx::vkEnd);
  Type(u"d");
  ASSERT_NE(CaretTimer(), nullptr);
  EXPECT_TRUE(CaretTimer()->GetEnabled());
  TakeEvents();
  Click(Fmx::TPointF{640, 20});
  EXPECT_EQ(TakeEvents(), (Strings{"exit", "view exit"}));
  EXPECT_FALSE(CaretTimer()->GetEnabled());
  EXPECT_EQ(View->GetFormField(0), u"abcd");
  // Keys go to the focused control now; back on the view they are its own.
  Form.SetFocused(View);
  Type(u"e");
  EXPECT_EQ(TakeEvents(), (Strings{"key down 69", "key up 69"}));
}

TEST_F(Input, TheCaretTimerTicksOnTheMessageLoopWhileEditing) {
  Open(TestSupport::MakeFormDocument());
  EXPECT_EQ(CaretTimer(), nullptr);
  Click(NameEnd);
  Fmx::TTimer* Timer = CaretTimer();
  ASSERT_NE(Timer, nullptr);
  ASSERT_TRUE(Timer->GetEnabled());
  Fmx::Application().ProcessMessages();
  Fmx::PaintForm(Form);
  ASSERT_FALSE(Form.GetNeedsPaint());
  // The caret blinks: each tick asks for the view to be painted again.
  for (int Tick = 0; Tick < 2; ++Tick) {
    Clock.Advance(Timer->GetInterval());
    Fmx::Application().ProcessMessages();
    EXPECT_TRUE(Form.GetNeedsPaint());
    Fmx::PaintForm(Form);
  }
  Click(NoField);
  EXPECT_FALSE(Timer->GetEnabled());
}

TEST_F(Input, AHandlerThrowingInsideTheEngineSurfacesFromTheInputThatCausedIt) {
  Open(TestSupport::MakeFormDocument());
  Pdf->SetOnFormFieldEnter(
      [](Fmx::TObject*, const Fmx::UnicodeString&) { throw std::runtime_error("enter"); });
  EXPECT_THROW(Form.MouseDown(Fmx::mbLeft, {}, NameEnd.X, NameEnd.Y), std::runtime_error);
  // The view's own handler of that press did not run; later input is clean.
  Form.MouseUp(Fmx::mbLeft, {}, NameEnd.X, NameEnd.Y);
  EXPECT_EQ(TakeEvents(), (Strings{"up"}));
  Press(Fmx::vkEnd);
  Type(u"d");
  Form.MouseMove({}, NameEnd.X, NameEnd.Y);
  EXPECT_EQ(TakeEvents(), (Strings{"move"}));

  // Losing the focus: the view still hears of it before the exception.
  Pdf->SetOnFormFieldExit([](Fmx::TObject*) { throw std::runtime_error("exit"); });
  EXPECT_THROW(Form.SetFocused(Other), std::runtime_error);
  EXPECT_EQ(TakeEvents(), (Strings{"view exit"}));
  EXPECT_EQ(View->GetFormField(0), u"abcd");
  Form.SetFocused(View);
  Type(u"e");
  EXPECT_EQ(TakeEvents(), (Strings{"key down 69", "key up 69"}));
}

TEST_F(Input, AHandlerCannotCloseWhatTheEngineIsWorkingOn) {
  // Closing the page or the document from inside the engine would pull them
  // from under it: the handler's attempt is refused, and the refusal comes
  // out of the input that caused it.
  const std::vector<std::pair<Fmx::UnicodeString, std::function<void()>>> Closings = {
      {u"Cannot close the page while the engine is working on it",
       [this] { View->SetActive(false); }},
      {u"Cannot close the page while the engine is working on it",
       [this] { View->SetPageNumber(2); }},
      {u"Cannot close the document while the engine is working on it",
       [this] { Pdf->SetActive(false); }},
  };
  Open(TestSupport::MakeFormDocument());
  for (const auto& [Message, Close] : Closings) {
    SCOPED_TRACE(Fmx::ToUtf8(Message));
    Pdf->SetOnFormFieldEnter([&](Fmx::TObject*, const Fmx::UnicodeString&) { Close(); });
    // The engine gives the focus on the press or the release, as its state
    // has it; the refusal comes out of that one.
    EXPECT_EQ(PdfErrorOf([&] {
                Form.MouseDown(Fmx::mbLeft, {}, NameEnd.X, NameEnd.Y);
                Form.MouseUp(Fmx::mbLeft, {}, NameEnd.X, NameEnd.Y);
              }),
              Message);
    EXPECT_TRUE(View->GetActive());
    EXPECT_EQ(View->GetPageNumber(), 1);
    Pdf->SetOnFormFieldEnter(nullptr);
    Click(NoField);
    Clock.Advance(1000);
  }
  // Once the engine has returned, closing is fine.
  Pdf->SetActive(false);
  EXPECT_FALSE(View->GetActive());
}

TEST_F(Input, AnInactiveViewWithAFormHandleRefusesLeftButtonAndMoves) {
  Open(TestSupport::MakeFormDocument());
  View->SetPageNumber(0);
  ASSERT_NE(View->GetFormHandle(), nullptr);
  const Fmx::UnicodeString& Inactive = TestSupport::InactiveView1;
  EXPECT_EQ(PdfErrorOf([&] { View->MouseDown(Fmx::mbLeft, {}, 10, 10); }), Inactive);
  EXPECT_EQ(PdfErrorOf([&] { View->MouseMove({}, 10, 10); }), Inactive);
  EXPECT_EQ(PdfErrorOf([&] { View->MouseUp(Fmx::mbLeft, {}, 10, 10); }), Inactive);
  // Whatever the position.
  EXPECT_EQ(PdfErrorOf([&] { View->MouseMove({}, std::nanf(""), 10); }), Inactive);
  EXPECT_EQ(TakeEvents(), Strings{});
  // Other buttons are not converted; keys go to the engine with no page.
  View->MouseDown(Fmx::mbRight, {}, 10, 10);
  uint16_t Key = 'A';
  char16_t KeyChar = u'a';
  View->KeyDown(Key, KeyChar, {});
  View->KeyUp(Key, KeyChar, {});
  View->DoExit();
  EXPECT_EQ(TakeEvents(), (Strings{"down", "key down 65", "key up 65", "view exit"}));
}

TEST_F(Input, APositionWithoutADevicePointSkipsTheEngine) {
  Open(TestSupport::MakeFormDocument());
  const float Inf = std::numeric_limits<float>::infinity();
  for (float Far : {std::nanf(""), Inf, -Inf, 3e9f, -3e9f, 1e30f}) {
    SCOPED_TRACE(Far);
    View->MouseDown(Fmx::mbLeft, {}, Far, NameEnd.Y);
    View->MouseMove({Fmx::ssLeft}, NameEnd.X, Far);
    View->MouseUp(Fmx::mbLeft, {}, Far, Far);
    EXPECT_EQ(TakeEvents(), (Strings{"down", "move", "up"}));
  }
}

TEST(InputPositions, DevicePointsAreTruncatedTowardZero) {
  const struct {
    float X, Y;
    bool Has;
    int32_t DeviceX, DeviceY;
  } Cases[] = {{2.9f, 7.1f, true, 2, 7},     {-0.5f, 0.5f, true, 0, 0},
               {-1.5f, -2.9f, true, -1, -2}, {std::nanf(""), 1, false, 0, 0},
               {1, 3e9f, false, 0, 0},       {-2147483648.0f, 0, true, INT32_MIN, 0}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(testing::Message() << Case.X << ", " << Case.Y);
    int32_t X = 0, Y = 0;
    ASSERT_EQ(TFPdfView::PositionToDevice(Case.X, Case.Y, X, Y), Case.Has);
    if (Case.Has) {
      EXPECT_EQ((std::pair{X, Y}), (std::pair{Case.DeviceX, Case.DeviceY}));
    }
  }
}

} // namespace
