/*
 * Tests TFPdf's form-fill support against one generated form document. Each test loads that
 * document without a copy. The FormFill fixture owns the component Pdf through Owner. Open loads
 * the bytes and picks a page, ShowPage makes a view that registers a page with the form-fill
 * environment, and ClickAt presses and releases the left button at a page point through the
 * engine's form handle. The tests read field facts and values by index and by position, and follow
 * focus events, the caret timer, repaint routing and deferred handler exceptions. Tests that call
 * the FormFill callbacks directly build a TPdfFormFillInfo whose Pdf points at a component and
 * pass its Info member as the environment.
 */
#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/FormPages.hpp"
#include "support/PdfWriter.hpp"
#include "support/Raised.hpp"

#include <gtest/gtest.h>

#include <Fmx/Forms.hpp>
#include <Fmx/Timers.hpp>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::PdfErrorOf;

namespace {

// Built once at namespace scope so it outlives every document that reads it. Open passes false to
// LoadDocument, which leaves the engine reading these bytes in place instead of a copy.
const std::vector<uint8_t> FormBytes = TestSupport::ToBytes(TestSupport::MakeFormDocument());

class FormFill : public ::testing::Test {
protected:
  // The name appears in the guard messages, so the expected errors read "... inactive Pdf1
  // component".
  FormFill() { Pdf.SetName(u"Pdf1"); }

  // Page 1 is the default because it holds every annotation the tests address.
  void Open(TFPdf& Target, int32_t Page = 1) {
    Target.LoadDocument(FormBytes, false);
    Target.SetPageNumber(Page);
  }

  // A view of Page, which registers the page with the form-fill environment.
  TFPdfView& ShowPage(int32_t Page) {
    // Owner owns the view and frees it at teardown. A test that makes a view in each round deletes
    // it itself.
    auto* View = new TFPdfView(&Owner);
    // ClickAt passes page coordinates straight to the engine, so these bounds do not decide where
    // a click lands.
    View->SetBounds(0, 0, 612, 792);
    View->SetPdf(&Pdf);
    View->SetPageNumber(Page);
    View->SetActive(true);
    return *View;
  }

  // Gives the text field at (X, Y) of View's page the focus, as a click does.
  void ClickAt(TFPdfView& View, double X, double Y) {
    // The 0 is the modifier key flags, meaning no key is held. The form handle is null unless form
    // fill is on and a document is open. The view's page is used because only a registered page
    // takes the focus.
    FORM_OnLButtonDown(Pdf.GetFormHandle(), View.GetPage(), 0, X, Y);
    FORM_OnLButtonUp(Pdf.GetFormHandle(), View.GetPage(), 0, X, Y);
  }

  // Declared before Pdf, so it is constructed first and destroyed last.
  Fmx::TComponent Owner{nullptr};
  TFPdf Pdf{&Owner};
};

// One row per annotation of the fixture's first page.
struct ExpectedField {
  // Annotation index on page 1, passed to both the view-based reader and the component's own
  // reader.
  int32_t Index;
  std::u16string Name;
  TPdfFormFieldType Type;
  TPdfFormFieldFlags Flags;
  std::vector<std::u16string> Options;
  std::vector<bool> Selected;
  // Like Checked and ExportValue, compared only against the reading through a registered view
  // page.
  float FontSize;
  bool Checked;
  std::u16string ExportValue;
  // Number of widgets that share the field name. The two "color" radio widgets give 2, with
  // GroupIndex 0 and 1. The square at index 7 gives -1 because it is no field.
  int32_t GroupCount;
  int32_t GroupIndex;
};

// Reads every annotation both through the engine with a view's page and through the component, and
// requires both to agree on the facts they share.
TEST_F(FormFill, FieldInfoOfEveryFieldType) {
  Open(Pdf);
  ASSERT_NE(Pdf.GetFormHandle(), nullptr);
  // The engine's font size is the form's default text size.
  const std::vector<ExpectedField> Expected = {
      {0, u"person.name", fiTextField, {}, {}, {}, 10, false, u"", 1, 0},
      {1, u"agree", fiCheckBox, {}, {}, {}, 10, false, u"Yes", 1, 0},
      {2, u"color", fiRadioButton, {}, {}, {}, 10, false, u"Red", 2, 0},
      {3, u"color", fiRadioButton, {}, {}, {}, 10, true, u"Blue", 2, 1},
      {4,
       u"size",
       fiComboBox,
       {ffChoiceCombo},
       {u"Small", u"Medium", u"Large"},
       {false, true, false},
       10,
       false,
       u"",
       1,
       0},
      {5,
       u"fruit",
       fiListBox,
       {},
       {u"Apple", u"Banana", u"Cherry"},
       {false, true, false},
       10,
       false,
       u"",
       1,
       0},
      {6, u"id", fiTextField, {ffReadOnly}, {}, {}, 10, false, u"", 1, 0},
      {7, u"", fiUnknown, {}, {}, {}, -1, false, u"", -1, -1},
      {8, u"notes", fiTextField, {ffRequired, ffMultiline}, {}, {}, 10, false, u"", 1, 0},
  };
  // The field count equals the annotation count, so the square at index 7 still takes a field
  // index.
  ASSERT_EQ(Pdf.GetFormFieldCount(), static_cast<int32_t>(Expected.size()));
  EXPECT_EQ(Pdf.GetFormFieldCount(), Pdf.GetAnnotationCount());
  // The free GetFormFieldInfo needs a page known to the environment. Without this view the widget
  // facts below would come back empty.
  TFPdfView& View = ShowPage(1);
  for (const ExpectedField& Field : Expected) {
    SCOPED_TRACE(Field.Index);
    const TPdfFormFieldInfo Info =
        GetFormFieldInfo(Pdf.GetFormHandle(), View.GetPage(), Field.Index);
    const TPdfFormFieldInfo Own = Pdf.GetFormFieldInfo(Field.Index);
    // Name, type, flags, options and grouping must match whichever way they are read.
    for (const TPdfFormFieldInfo* Read : {&Info, &Own}) {
      EXPECT_EQ(Read->Name, Field.Name);
      EXPECT_EQ(Read->FieldType, Field.Type);
      EXPECT_EQ(Read->Flags, Field.Flags);
      EXPECT_EQ(Read->OptionLabels,
                std::vector<Fmx::UnicodeString>(Field.Options.begin(), Field.Options.end()));
      EXPECT_EQ(Read->OptionSelected, Field.Selected);
      EXPECT_EQ(Read->GroupCount, Field.GroupCount);
      EXPECT_EQ(Read->GroupIndex, Field.GroupIndex);
    }
    // Only the registered reading carries widget facts. The next test shows the component's own
    // reading giving -1, false and an empty export value.
    EXPECT_EQ(Info.FontSize, Field.FontSize);
    EXPECT_EQ(Info.Checked, Field.Checked);
    EXPECT_EQ(Info.ExportValue, Field.ExportValue);
  }
}

TEST_F(FormFill, WidgetFactsNeedARegisteredPage) {
  // The component's own page is not registered with the environment, so the
  // engine cannot say what only a widget on a registered page knows.
  Open(Pdf);
  // Index 3 is the checked "Blue" radio. An empty export value, a size of -1 and false therefore
  // come from the unregistered page, not from the field.
  const TPdfFormFieldInfo Radio = Pdf.GetFormFieldInfo(3);
  EXPECT_EQ(Radio.ExportValue, u"");
  EXPECT_EQ(Radio.FontSize, -1.0f);
  EXPECT_FALSE(Radio.Checked);
}

TEST_F(FormFill, ValuesByIndex) {
  // A negative index is rejected before the activity check: -1 gives "Incorrect index" while index
  // 0 on the closed component gives the inactive error.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetFormField(-1); }), u"Incorrect index");
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetFormField(0); }),
            u"Cannot perform this operation on an inactive Pdf1 component");
  Open(Pdf);
  EXPECT_EQ(Pdf.GetFormField(0), u"abc");
  // The "notes" field exists but holds no value yet.
  EXPECT_EQ(Pdf.GetFormField(8), u"");
  // A square is no field, but its index is valid: it has no value.
  EXPECT_EQ(Pdf.GetFormField(7), u"");
  // Index 9 is one past the last annotation.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetFormField(9); }), u"Incorrect index");
  EXPECT_EQ(PdfErrorOf([&] { Pdf.SetFormField(-1, u"x"); }), u"Incorrect index");

  // The value includes an accented letter and a character outside the basic plane, stored as a
  // UTF-16 surrogate pair, so the full code point range must round-trip.
  Pdf.SetFormField(0, u"Zo\u00eb \U0001F600");
  EXPECT_EQ(Pdf.GetFormField(0), u"Zo\u00eb \U0001F600");
  // An empty string clears the value instead of being ignored.
  Pdf.SetFormField(0, u"");
  EXPECT_EQ(Pdf.GetFormField(0), u"");

  // The value must survive a full, non-incremental save and a reload into a separate component.
  Pdf.SetFormField(8, u"kept");
  Fmx::TMemoryStream Saved;
  ASSERT_TRUE(Pdf.SaveAs(Saved, saNoIncremental, pvUnknown));
  TFPdf Copy(nullptr);
  Copy.LoadDocument(Saved, true);
  Copy.SetPageNumber(1);
  EXPECT_EQ(Copy.GetFormField(8), u"kept");
}

// (150, 710) lies inside the "person.name" text field and (107, 657) inside the "agree" check box.
TEST_F(FormFill, ValuesByPosition) {
  Open(Pdf);
  EXPECT_TRUE(Pdf.GetHasFormFieldAt(150, 710));
  EXPECT_EQ(Pdf.GetFormFieldAt(150, 710), u"abc");
  EXPECT_EQ(Pdf.GetFormFieldInfoAt(107, 657).FieldType, fiCheckBox);
  Pdf.SetFormFieldAt(150, 710, u"new");
  EXPECT_EQ(Pdf.GetFormField(0), u"new");

  // The square is an annotation but no field.
  for (auto [X, Y] : {std::pair{10.0f, 10.0f}, std::pair{450.0f, 150.0f}}) {
    EXPECT_FALSE(Pdf.GetHasFormFieldAt(X, Y));
    EXPECT_EQ(PdfErrorOf([&] { Pdf.GetFormFieldAt(X, Y); }), u"Incorrect position");
    EXPECT_EQ(PdfErrorOf([&] { Pdf.SetFormFieldAt(X, Y, u"x"); }), u"Incorrect position");
    EXPECT_EQ(PdfErrorOf([&] { Pdf.GetFormFieldInfoAt(X, Y); }), u"Incorrect position");
  }
  // Page 0 closes the page. Position lookups then fail with the page guard instead of "Incorrect
  // position".
  Pdf.SetPageNumber(0);
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetHasFormFieldAt(150, 710); }),
            u"Cannot perform this operation on an inactive page");
}

// With form fill off, there is no handle, no hit testing and no field type. Reading and writing by
// index still work.
TEST_F(FormFill, WithoutTheEnvironmentOnlyIndexesServe) {
  Pdf.SetFormFill(false);
  Open(Pdf);
  EXPECT_EQ(Pdf.GetFormHandle(), nullptr);
  EXPECT_FALSE(Pdf.GetHasFormFieldAt(150, 710));
  EXPECT_EQ(PdfErrorOf([&] { Pdf.GetFormFieldAt(150, 710); }), u"Incorrect position");
  EXPECT_EQ(Pdf.GetFormField(0), u"abc");
  Pdf.SetFormField(0, u"still");
  EXPECT_EQ(Pdf.GetFormField(0), u"still");
  EXPECT_EQ(Pdf.GetFormFieldInfo(0).FieldType, fiUnknown);

  // FormFill can only change while the component is closed. The refused call leaves the old value.
  EXPECT_EQ(PdfErrorOf([&] { Pdf.SetFormFill(true); }),
            u"Cannot perform this operation on an active Pdf1 component");
  EXPECT_FALSE(Pdf.GetFormFill());
  Pdf.SetActive(false);
  Pdf.SetFormFill(true);
  Open(Pdf);
  EXPECT_NE(Pdf.GetFormHandle(), nullptr);
}

// Runs three handler combinations to show that each event fires on its own, whether or not the
// other handler is set.
TEST_F(FormFill, FocusEventsFollowTheEnginesFocus) {
  struct Case {
    bool Enter;
    bool Exit;
  };
  for (const Case& Handlers : {Case{true, true}, Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(std::to_string(Handlers.Enter) + std::to_string(Handlers.Exit));
    std::vector<std::u16string> Events;
    // Both handlers are cleared first so that lambdas from the previous round, which capture that
    // round's Events, are not called.
    Pdf.SetOnFormFieldEnter(nullptr);
    Pdf.SetOnFormFieldExit(nullptr);
    if (Handlers.Enter)
      Pdf.SetOnFormFieldEnter([&](Fmx::TObject* Sender, const Fmx::UnicodeString& Text) {
        EXPECT_EQ(Sender, &Pdf);
        Events.push_back(u"enter " + Text);
      });
    if (Handlers.Exit)
      Pdf.SetOnFormFieldExit([&](Fmx::TObject* Sender) {
        EXPECT_EQ(Sender, &Pdf);
        Events.push_back(u"exit");
      });
    Open(Pdf);
    TFPdfView& View = ShowPage(1);
    // Focusing the text field reports "enter" with its current value "abc". The click at (400, 50)
    // hits no field, so the focus leaves and "exit" follows.
    ClickAt(View, 150, 710);
    ClickAt(View, 400, 50);
    std::vector<std::u16string> Expected;
    if (Handlers.Enter)
      Expected.push_back(u"enter abc");
    if (Handlers.Exit)
      Expected.push_back(u"exit");
    EXPECT_EQ(Events, Expected);
    // Closes the component and drops this round's view, so the next round opens afresh with a
    // single view of page 1.
    Pdf.SetActive(false);
    delete &View;
  }
}

// Returns the first TTimer among the components Pdf owns, or nullptr when none has been made yet.
Fmx::TTimer* TimerOf(TFPdf& Pdf) {
  for (int I = 0; I < Pdf.GetComponentCount(); ++I)
    if (auto* Timer = dynamic_cast<Fmx::TTimer*>(Pdf.GetComponent(I)))
      return Timer;
  return nullptr;
}

// Plain functions, because FormFillSetTimer takes a function pointer and cannot capture.
// RecordOtherTick stores the negated id so the log shows which callback ran.
std::vector<int> Ticks;
void RecordTick(int Id) { Ticks.push_back(Id); }
void RecordOtherTick(int Id) { Ticks.push_back(-Id); }

// A component keeps one timer. A second SetTimer returns the same id and replaces both the
// interval and the callback. Killing an unknown id is ignored. Killing the real id disables the
// timer without destroying it.
TEST_F(FormFill, OneTimerPerComponent) {
  Fmx::TTestClock Clock;
  Ticks.clear();
  TPdfFormFillInfo Info{};
  Info.Pdf = &Pdf;
  // No timer exists before the first request.
  EXPECT_EQ(TimerOf(Pdf), nullptr);
  const int Id = FormFillSetTimer(&Info.Info, 100, &RecordTick);
  EXPECT_NE(Id, 0);
  EXPECT_EQ(FormFillSetTimer(&Info.Info, 250, &RecordOtherTick), Id);
  Fmx::TTimer* Timer = TimerOf(Pdf);
  ASSERT_NE(Timer, nullptr);
  // The interval of the second request, 250, replaced the first one's 100.
  EXPECT_EQ(Timer->GetInterval(), 250u);

  // Another component answers with an identifier of its own.
  TFPdf Other(nullptr);
  TPdfFormFillInfo OtherInfo{};
  OtherInfo.Pdf = &Other;
  const int OtherId = FormFillSetTimer(&OtherInfo.Info, 100, &RecordTick);
  EXPECT_NE(OtherId, Id);
  FormFillKillTimer(&OtherInfo.Info, OtherId);

  // Id + 1 belongs to no timer of this component, so the timer stays enabled.
  FormFillKillTimer(&Info.Info, Id + 1);
  EXPECT_TRUE(Timer->GetEnabled());
  Clock.Advance(250);
  Fmx::Application().ProcessMessages();
  Clock.Advance(250);
  Fmx::Application().ProcessMessages();
  // Two 250-unit steps give two ticks, both through RecordOtherTick, so the log holds -Id twice.
  EXPECT_EQ(Ticks, (std::vector<int>{-Id, -Id}));

  FormFillKillTimer(&Info.Info, Id);
  EXPECT_FALSE(Timer->GetEnabled());
  Clock.Advance(1000);
  Fmx::Application().ProcessMessages();
  // One thousand more units after the kill add no ticks.
  EXPECT_EQ(Ticks.size(), 2u);
  EXPECT_EQ(TimerOf(Pdf), Timer);
}

// Focusing a text field makes the engine request the caret timer, and moving the focus away stops
// it.
TEST_F(FormFill, EditingRunsTheCaretTimerUntilTheFocusLeaves) {
  Fmx::TTestClock Clock;
  Open(Pdf);
  TFPdfView& View = ShowPage(1);
  ClickAt(View, 150, 710);
  Fmx::TTimer* Timer = TimerOf(Pdf);
  ASSERT_NE(Timer, nullptr);
  EXPECT_TRUE(Timer->GetEnabled());
  // The engine's caret blinks on the framework's timer.
  Clock.Advance(Timer->GetInterval());
  Fmx::Application().ProcessMessages();
  ClickAt(View, 400, 50);
  EXPECT_FALSE(Timer->GetEnabled());
  // Destroyed while editing: the timer goes before the document.
  ClickAt(View, 150, 710);
}

// With two views of page 1, an invalidation reaches only the first. Page 2's view receives its own
// page's invalidations, and the component's page reaches no view.
TEST_F(FormFill, RepaintsReachTheFirstViewOfThePageOnly) {
  Open(Pdf);
  Fmx::TForm First(nullptr), Second(nullptr), Third(nullptr);
  TFPdfView& A = ShowPage(1);
  TFPdfView& B = ShowPage(1);
  TFPdfView& C = ShowPage(2);
  A.SetParent(&First);
  B.SetParent(&Second);
  C.SetParent(&Third);
  TPdfFormFillInfo Info{};
  Info.Pdf = &Pdf;
  // Records which form needed painting, then paints it so that its flag is cleared before the next
  // check.
  auto Painted = [&] {
    std::vector<bool> Marks;
    for (Fmx::TForm* Form : {&First, &Second, &Third}) {
      Marks.push_back(Form->GetNeedsPaint());
      Fmx::PaintForm(*Form);
    }
    return Marks;
  };
  // Clears the paint requests left from creating and parenting the views.
  Painted();
  FormFillInvalidate(&Info.Info, A.GetPage(), 0, 10, 10, 0);
  EXPECT_EQ(Painted(), (std::vector<bool>{true, false, false}));
  // Coordinates far beyond any page still reach page 2's view and no other.
  FormFillInvalidate(&Info.Info, C.GetPage(), -1e300, 1e300, 0, 0);
  EXPECT_EQ(Painted(), (std::vector<bool>{false, false, true}));
  // The component's own page is no view's.
  FormFillInvalidate(&Info.Info, Pdf.GetPage(), 0, 10, 10, 0);
  EXPECT_EQ(Painted(), (std::vector<bool>{false, false, false}));
  // Detaches the views before the local forms go out of scope. Owner still owns the views.
  for (TFPdfView* View : {&A, &B, &C})
    View->SetParent(nullptr);
}

// An exception thrown by a handler during an engine callback is held by the component it belongs
// to. It surfaces on that component's next call, once, and never on another component.
TEST_F(FormFill, AHandlerThatThrowsSurfacesFromItsOwnComponentOnly) {
  Open(Pdf);
  TFPdf Other(nullptr);
  Open(Other);
  TPdfFormFillInfo Info{};
  Info.Pdf = &Pdf;
  Pdf.SetOnFormFieldExit([](Fmx::TObject*) { throw std::runtime_error("exit handler"); });
  // The engine's call returns normally; the exception waits for the component.
  FormFillSetTextFieldFocus(&Info.Info, nullptr, 0, 0);
  Other.ReloadPage();
  EXPECT_THROW(Pdf.ReloadPage(), std::runtime_error);
  // The held exception was delivered by the previous call and is not raised again.
  EXPECT_NO_THROW(Pdf.ReloadPage());

  // Closing a document whose field has the focus ends the edit; the document
  // is closed all the same, then the handler's exception reaches the caller.
  TFPdfView& View = ShowPage(1);
  ClickAt(View, 150, 710);
  // The exit handler runs while the document closes. The component and its view are still both
  // inactive afterwards.
  EXPECT_THROW(Pdf.SetActive(false), std::runtime_error);
  EXPECT_FALSE(Pdf.GetActive());
  EXPECT_FALSE(View.GetActive());
  EXPECT_NO_THROW(Other.SetActive(false));
}

} // namespace
