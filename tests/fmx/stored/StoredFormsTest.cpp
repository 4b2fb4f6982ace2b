/*
 * Tests that write components to text with WriteComponentText and read them back with
 * ReadComponentText. TSample publishes one property of each kind. Its setters and its Loaded
 * append to a shared log through the static Events pointer, which the fixture points at its own
 * vector in SetUp and detaches in TearDown, so each test can check the order in which properties
 * are set and components are told they have loaded. The fixture registers TSample and TOtherSample
 * by name before each test, so the reader can make them from the class name in the text. The tests
 * cover defaults left out, round trips, references, loading order, error messages and controls
 * nested under their parents.
 */
#include <Fmx/Forms.hpp>
#include <Fmx/Layouts.hpp>
#include <Fmx/StoredForms.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace Fmx;

namespace {

using TLog = std::vector<std::string>;

// The four values are published by name in this order, so the enumeration's int index 1 is written
// as tu90.
enum TTurn : uint8_t { tu0, tu90, tu180, tu270 };

// Every kind of property, each setter logging whether the component was
// loading at the time.
class TSample : public TComponent {
public:
  explicit TSample(TComponent* Owner) : TComponent(Owner) {}

  // The getter holds the field by reference, so the property list reads the value current at
  // writing time, not the value when the properties were published.
  template <typename T> static auto Get(T& Field) {
    return [&Field] { return Field; };
  }
  // Arg is the parameter type the property list hands the setter. The log entry is Name.Property,
  // with " loading" added while csLoading is set, and it is pushed before the value is stored;
  // nothing is logged while Events is null.
  template <typename Arg, typename T> auto Set(const char* Property, T& Field) {
    return [this, Property, &Field](Arg Value) {
      if (Events)
        Events->push_back(ToUtf8(GetName()) + "." + Property +
                          (ComponentState().Contains(csLoading) ? " loading" : ""));
      Field = Value;
    };
  }

  // The last argument of each call is the default, and the writer leaves out a value equal to it,
  // so a TSample left as constructed writes only its object line and end.
  void PublishProperties(TPropertyList& P) override {
    TComponent::PublishProperties(P);
    P.Boolean("Flag", Get(Flag), Set<bool>("Flag", Flag), false);
    P.Integer("Count", Get(Count), Set<int64_t>("Count", Count), 0);
    P.Float("Ratio", Get(Ratio), Set<double>("Ratio", Ratio), 1.5);
    P.String("Caption", Get(Caption), Set<const UnicodeString&>("Caption", Caption), u"");
    // The getter and setter go through int, which is the position in the name list, so the cast
    // back to TTurn relies on the names keeping the enum's order.
    P.Enumeration(
        "Turn", {"tu0", "tu90", "tu180", "tu270"}, [this] { return int{Turn}; },
        [this](int V) { Set<TTurn>("Turn", Turn)(static_cast<TTurn>(V)); }, tu0);
    // The set is a bit mask over the names, with bit 0 for opA: the value 5 (bits 0 and 2) is
    // written as [opA, opC], and the default 2 stands for [opB].
    P.SetOf("Options", {"opA", "opB", "opC"}, Get(Options), Set<uint64_t>("Options", Options), 2);
    P.Color("Color", Get(Color), Set<TAlphaColor>("Color", Color), TAlphaColors::White);
    P.Component("Link", Get(Link), Set<TComponent*>("Link", Link));
    // Marked NeverStored, so it is not written; reading About = 'ignored' in ReadsHandWrittenText
    // reaches the empty setter, which drops the value.
    P.String(
         "About", [] { return UnicodeString(u"version 1"); }, [](const UnicodeString&) {}, u"")
        .NeverStored();
  }

  // Logging comes after the base Loaded and before the optional throw, so a test can see that
  // Loaded was reached even on the component that raises.
  void Loaded() override {
    TComponent::Loaded();
    if (Events)
      Events->push_back(ToUtf8(GetName()) + ".Loaded");
    if (ThrowInLoaded)
      throw Exception(u"Loaded failed");
  }

  // These initial values equal the published defaults, which is what keeps an unchanged TSample's
  // text empty of properties.
  bool Flag = false;
  int64_t Count = 0;
  double Ratio = 1.5;
  UnicodeString Caption;
  TTurn Turn = tu0;
  uint64_t Options = 2;
  TAlphaColor Color = TAlphaColors::White;
  TComponent* Link = nullptr;
  // Set by a test to make Loaded raise right after logging.
  bool ThrowInLoaded = false;
  // Shared by every TSample instance, including those made by the reader from the class name,
  // which is why the fixture sets the log through a static.
  static inline TLog* Events = nullptr;
};

// A second registered class with the same properties, so the text must carry each component's own
// class name (TOtherSample) and the reader must make that class.
class TOtherSample : public TSample {
public:
  using TSample::TSample;
};

class FmxStoredForms : public ::testing::Test {
protected:
  void SetUp() override {
    RegisterClass<TSample>("TSample");
    RegisterClass<TOtherSample>("TOtherSample");
    TSample::Events = &Events;
  }
  void TearDown() override {
    TSample::Events = nullptr;
    UnRegisterClass("TSample");
    UnRegisterClass("TOtherSample");
  }

  // Returns null both when Root has no component of that name and when the one found is not a
  // TSample.
  static TSample* Child(TComponent& Root, const char16_t* Name) {
    return dynamic_cast<TSample*>(Root.FindComponent(Name));
  }

  TLog Events;
};

TEST_F(FmxStoredForms, WritesOnlyWhatDiffersFromTheDefaults) {
  TSample Form(nullptr);
  Form.SetName(u"Form1");
  // The apostrophe is written doubled inside the quotes, giving 'It''s'.
  Form.Caption = u"It's";
  auto* Pdf = new TSample(&Form);
  Pdf->SetName(u"Pdf1");
  Pdf->Flag = true;
  Pdf->Count = -3;
  Pdf->Turn = tu90;
  Pdf->Options = 5;
  // Written as x and eight hex digits, so 0xFF102030 becomes xFF102030.
  Pdf->Color = 0xFF102030;
  Pdf->Link = &Form;
  auto* Plain = new TOtherSample(&Form);
  Plain->SetName(u"Plain");
  new TSample(Plain); // owned by a child: not part of Form's text
  // Properties come in publishing order and only where they differ from the default. Form1 itself
  // changed only Caption, and Plain changed nothing, so Plain has an empty object.
  EXPECT_EQ(WriteComponentText(&Form), "object Form1: TSample\n"
                                       "  Caption = 'It''s'\n"
                                       "  object Pdf1: TSample\n"
                                       "    Flag = True\n"
                                       "    Count = -3\n"
                                       "    Turn = tu90\n"
                                       "    Options = [opA, opC]\n"
                                       "    Color = xFF102030\n"
                                       "    Link = Form1\n"
                                       "  end\n"
                                       "  object Plain: TOtherSample\n"
                                       "  end\n"
                                       "end\n");
}

TEST_F(FmxStoredForms, EveryKindOfValueSurvivesARoundTrip) {
  // Among these are a surrogate pair followed by a lone high surrogate and a string of a single
  // NUL character, so the writer cannot end a string at the first zero or drop unpaired halves.
  const UnicodeString Strings[] = {u"C:\\a b.pdf",
                                   u"'quoted' ''",
                                   u"line\r\nbreak\ttab\x01",
                                   u"caf\u00e9 \u4e2d",
                                   UnicodeString(u"clef \U0001D11E") + u'\xD800' + u"lone",
                                   UnicodeString(1, u'\0')};
  // Negative zero, the smallest subnormal and infinity are included; the bytewise comparison below
  // is needed because EXPECT_EQ would take -0.0 and 0.0 as equal.
  const double Floats[] = {
      0.1,          -2.5e-300, 1e300, 5, -0.0, 4.9e-324, std::numeric_limits<double>::infinity(),
      123456789.125};
  // There are eight floats and six strings, so the string index wraps: at I = 6 the caption is
  // Strings[0] again.
  for (size_t I = 0; I < std::size(Floats); ++I) {
    TSample Form(nullptr);
    auto* Written = new TSample(&Form);
    Written->SetName(u"S");
    Written->Caption = Strings[I % std::size(Strings)];
    Written->Ratio = Floats[I];
    // Odd passes take INT64_MIN, Navy and no options; even passes take INT64_MAX, a colour with
    // zero alpha and all three options.
    Written->Count = I % 2 ? INT64_MIN : INT64_MAX;
    Written->Color = I % 2 ? TAlphaColors::Navy : 0x00ABCDEF;
    Written->Options = I % 2 ? 0 : 7;
    Written->Turn = tu270;
    std::string Text = WriteComponentText(&Form);

    TSample Copy(nullptr);
    ReadComponentText(Text, &Copy);
    TSample* Read = Child(Copy, u"S");
    ASSERT_NE(Read, nullptr) << Text;
    EXPECT_EQ(Read->Caption, Written->Caption) << Text;
    double Ratio = Written->Ratio;
    EXPECT_EQ(std::memcmp(&Read->Ratio, &Ratio, sizeof Ratio), 0) << Text;
    EXPECT_EQ(Read->Count, Written->Count);
    EXPECT_EQ(Read->Color, Written->Color);
    EXPECT_EQ(Read->Options, Written->Options);
    EXPECT_EQ(Read->Turn, tu270);
    // Writing the copy must give the same text, so nothing the writer emits is lost or changed on
    // reading.
    EXPECT_EQ(WriteComponentText(&Copy), Text);
  }
}

TEST_F(FmxStoredForms, ResolvesReferencesBeforeAnyLoadedWhateverTheOrder) {
  // In the first text View1 names Pdf1 before Pdf1 has been read. In the second it names it
  // through the form as Form1.pdf1, in another case, so references can be qualified by the root
  // and are matched ignoring case.
  const char* Forms[] = {"object Form1: TSample\n"
                         "  object View1: TSample\n"
                         "    Link = Pdf1\n"
                         "  end\n"
                         "  object Pdf1: TSample\n"
                         "  end\n"
                         "end\n",
                         "object Form1: TSample\n"
                         "  object Pdf1: TSample\n"
                         "  end\n"
                         "  object View1: TSample\n"
                         "    Link = Form1.pdf1\n"
                         "  end\n"
                         "end\n"};
  for (const char* Text : Forms) {
    Events.clear();
    TSample Form(nullptr);
    ReadComponentText(Text, &Form);
    EXPECT_EQ(Form.GetName(), u"Form1");
    ASSERT_EQ(Form.GetComponentCount(), 2);
    EXPECT_EQ(Child(Form, u"View1")->Link, Form.FindComponent(u"Pdf1"));
    // The first entry is the Link setter, logged while still loading, so the reference is set
    // before any Loaded runs.
    EXPECT_EQ(Events.front(), "View1.Link loading");
  }
}

TEST_F(FmxStoredForms, LoadingLastsUntilEachLoadedCalledOnceInReadingOrder) {
  TSample Form(nullptr);
  // Because Existing is there before reading, the reader fills this component instead of making
  // another of the same name.
  auto* Existing = new TSample(&Form);
  Existing->SetName(u"Existing");
  ReadComponentText("object Form1: TSample\n"
                    "  Flag = True\n"
                    "  object New1: TSample\n"
                    "    Count = 1\n"
                    "    Link = Existing\n"
                    "  end\n"
                    "  object Existing: TSample\n"
                    "    Count = 2\n"
                    "  end\n"
                    "end\n",
                    &Form);
  // All plain properties are set first, in text order, with every component loading; the Link is
  // set after them all. Then Loaded runs once per component, root first and in the order the
  // objects appear.
  EXPECT_EQ(Events, (TLog{"Form1.Flag loading", "New1.Count loading", "Existing.Count loading",
                          "New1.Link loading", "Form1.Loaded", "New1.Loaded", "Existing.Loaded"}));
  EXPECT_EQ(Form.GetComponentCount(), 2); // Existing was filled, not made again
  EXPECT_EQ(Existing->Count, 2);
  // After reading, none of the three components keeps csLoading or any other state.
  for (TComponent* Component :
       {static_cast<TComponent*>(&Form), Form.GetComponent(0), Form.GetComponent(1)})
    EXPECT_TRUE(Component->ComponentState().Empty());
}

TEST_F(FmxStoredForms, EveryLoadedRunsEvenWhenOneRaises) {
  TSample Form(nullptr);
  auto* Failing = new TSample(&Form);
  Failing->SetName(u"Failing");
  Failing->ThrowInLoaded = true;
  // Failing's Loaded raises, yet After's Loaded still runs, and the exception reaches the caller
  // only after that.
  EXPECT_THROW(ReadComponentText("object Form1: TSample\n"
                                 "  object Failing: TSample\n"
                                 "  end\n"
                                 "  object After: TSample\n"
                                 "  end\n"
                                 "end\n",
                                 &Form),
               Exception);
  EXPECT_EQ(Events, (TLog{"Form1.Loaded", "Failing.Loaded", "After.Loaded"}));
  EXPECT_FALSE(Failing->ComponentState().Contains(csLoading));
}

TEST_F(FmxStoredForms, ReadsHandWrittenText) {
  TSample Form(nullptr);
  // The text has no root name, a CRLF line end, keys and values in other cases, a caption joined
  // with + across lines using #$41, #128512 and raw UTF-8 bytes, a $ hex number, a colour name, an
  // integer Ratio and nil.
  ReadComponentText("object TSample\r\n"
                    "  object S: TSample\n"
                    "    FLAG = true\n"
                    "    Caption = 'ab'#$41'c' +\n"
                    "      'd'#128512'\xC3\xA9'\n"
                    "    Count = $7F\n"
                    "    Options = []\n"
                    "    turn = TU180\n"
                    "    Color = claRed\n"
                    "    Ratio = 2\n"
                    "    Link = nil\n"
                    "    About = 'ignored'\n"
                    "  end\n"
                    "end",
                    &Form);
  TSample* S = Child(Form, u"S");
  ASSERT_NE(S, nullptr);
  // An object line without a name leaves the root's name empty rather than failing.
  EXPECT_TRUE(Form.GetName().empty());
  EXPECT_TRUE(S->Flag);
  EXPECT_EQ(S->Caption, u"abAcd\U0001F600\u00e9");
  EXPECT_EQ(S->Count, 127);
  EXPECT_EQ(S->Options, 0u);
  EXPECT_EQ(S->Turn, tu180);
  EXPECT_EQ(S->Color, TAlphaColors::Red);
  EXPECT_EQ(S->Ratio, 2.0);
}

TEST_F(FmxStoredForms, BadTextRaisesReadErrorNamingTheLineAndLeavesNothingBehind) {
  struct TCase {
    const char* Text;
    const char* Message;
  };
  // Each message ends with the line where reading stopped. A failure in a property value is
  // prefixed with "Error reading" and the component and property names, as with X.Size.
  const TCase Cases[] = {
      {"object Form1: TSample\n  object X: TNoSuchClass\n  end\nend\n",
       "Class TNoSuchClass not found on line 2"},
      {"object Form1: TSample\n  object X: TSample\n    Flag True\n  end\nend\n",
       "'=' expected on line 3"},
      {"object Form1: TSample\n  object X: TSample\n    Count = 1\n", "'end' expected on line 4"},
      {"object Form1: TSample\nend\nend\n", "End of text expected on line 3"},
      {"thing Form1: TSample\nend\n", "'object' expected on line 1"},
      {"object Form1: TSample\n  object X: TSample\n    Size = 1\n  end\nend\n",
       "Error reading X.Size: Property Size does not exist on line 3"},
      {"object Form1: TSample\n  object X: TSample\n    Flag = 1\n  end\nend\n",
       "Error reading X.Flag: Invalid property value on line 3"},
      {"object Form1: TSample\n  object X: TSample\n    Turn = tu45\n  end\nend\n",
       "Error reading X.Turn: Invalid property value on line 3"},
      {"object Form1: TSample\n  object X: TSample\n    Options = [opA, opZ]\n  end\nend\n",
       "Error reading X.Options: Invalid set member opZ on line 3"},
      {"object Form1: TSample\n  object X: TSample\n  end\n  object Y: TSample\n"
       "    Link = Nobody\n  end\nend\n",
       "Error reading Y.Link: Component Nobody not found on line 5"},
      {"object Form1: TSample\n  object X: TSample\n    Caption = 'open\n  end\nend\n",
       "Unterminated string on line 3"},
      {"object Form1: TSample\n  object X: TSample\n    Count = 99999999999999999999\n",
       "Number out of range: 99999999999999999999 on line 3"},
      {"object Form1: TSample\n  object X: TSample\n  end\n  object X: TSample\n  end\nend\n",
       "A component named X already exists on line 4"},
  };
  // Every case starts from a new form holding only Existing, so the count after the failed read
  // shows that each component made during it was removed.
  for (const TCase& Case : Cases) {
    Events.clear();
    TSample Form(nullptr);
    auto* Existing = new TSample(&Form);
    Existing->SetName(u"Existing");
    try {
      ReadComponentText(Case.Text, &Form);
      ADD_FAILURE() << "no error for " << Case.Text;
    } catch (const EReadError& E) {
      EXPECT_STREQ(E.what(), Case.Message);
    }
    // Only the component that was there before remains, and nothing is
    // left loading or was told it had loaded.
    ASSERT_EQ(Form.GetComponentCount(), 1) << Case.Text;
    EXPECT_TRUE(Form.ComponentState().Empty());
    EXPECT_TRUE(Existing->ComponentState().Empty());
    for (const std::string& Event : Events)
      EXPECT_EQ(Event.find("Loaded"), std::string::npos) << Case.Text;
  }
}

// A setter that refuses its value.
class TStrict : public TComponent {
public:
  using TComponent::TComponent;
  // The setter raises for any negative page, to check how the reader reports an exception thrown
  // from a setter.
  void PublishProperties(TPropertyList& P) override {
    P.Integer(
        "Page", [] { return int64_t{0}; },
        [](int64_t V) {
          if (V < 0)
            throw Exception(u"Incorrect page");
        },
        0);
  }
};

TEST_F(FmxStoredForms, SetterErrorsBecomeReadErrors) {
  TStrict Root(nullptr);
  try {
    ReadComponentText("object Root: TStrict\n  Page = -1\nend\n", &Root);
    FAIL();
  } catch (const EReadError& E) {
    // The setter's own message is kept, wrapped with the component and property names and the line
    // number.
    EXPECT_STREQ(E.what(), "Error reading Root.Page: Incorrect page on line 2");
  }
}

TEST_F(FmxStoredForms, RegistryFindsClassesIgnoringCase) {
  // The lower-case name still finds the class registered as TSample.
  const TComponentFactory* Factory = FindClass("tsample");
  ASSERT_NE(Factory, nullptr);
  TComponent Owner(nullptr);
  // The factory gives the new component the owner it is passed.
  TComponent* Made = (*Factory)(&Owner);
  EXPECT_EQ(Made->ClassName(), "TSample");
  EXPECT_EQ(Made->GetOwner(), &Owner);
  UnRegisterClass("TSample");
  EXPECT_EQ(FindClass("TSample"), nullptr);
}

} // namespace

// Controls are written inside their parents' objects, in the order they
// show; a scroll box's content is never written, so what it holds nests under
// the scroll box itself.
TEST_F(FmxStoredForms, ControlsNestInsideTheirParentsAndComeBackThere) {
  TForm Form(nullptr);
  Form.SetName(u"Form1");
  Form.SetCaption(u"Viewer");
  Form.SetClientWidth(800);
  auto* Box = new TScrollBox(&Form);
  Box->SetName(u"Box1");
  auto* Pdf = new TSample(&Form);
  Pdf->SetName(u"Pdf1");
  auto* Page = new TLayout(&Form);
  Page->SetName(u"Page1");
  // Page1 is parented to the scroll box before the box itself has a parent; the writer still nests
  // Page1 under Box1.
  Page->SetParent(Box);
  Page->SetBounds(0, 0, 500, 1000);
  auto* Bar = new TLayout(&Form);
  Bar->SetName(u"Bar");
  Bar->SetParent(&Form);
  Bar->SetHeight(40);
  Bar->SetAlign(TAlignLayout::Top);
  // Box joins the form after Bar, so Bar is the form's first child both in the text and after
  // reading.
  Box->SetParent(&Form);
  Box->SetAlign(TAlignLayout::Client);
  std::string Text = WriteComponentText(&Form);
  // With Bar aligned to the top at height 40 and a client width of 800, the box aligned to the
  // client starts at Y 40 and is 440 high, ending at 480.
  EXPECT_EQ(Text, "object Form1: TForm\n"
                  "  Caption = 'Viewer'\n"
                  "  ClientWidth = 800\n"
                  "  object Bar: TLayout\n"
                  "    Align = Top\n"
                  "    Height = 40.0\n"
                  "    Width = 800.0\n"
                  "  end\n"
                  "  object Pdf1: TSample\n"
                  "  end\n"
                  "  object Box1: TScrollBox\n"
                  "    Align = Client\n"
                  "    Height = 440.0\n"
                  "    Position.Y = 40.0\n"
                  "    Width = 800.0\n"
                  "    object Page1: TLayout\n"
                  "      Height = 1000.0\n"
                  "      Width = 500.0\n"
                  "    end\n"
                  "  end\n"
                  "end\n");

  TForm Read(nullptr);
  ReadComponentText(Text, &Read);
  auto* ReadBox = dynamic_cast<TScrollBox*>(Read.FindComponent(u"Box1"));
  auto* ReadPage = dynamic_cast<TLayout*>(Read.FindComponent(u"Page1"));
  ASSERT_TRUE(ReadBox && ReadPage);
  ASSERT_EQ(Read.GetChildrenCount(), 2);
  EXPECT_EQ(Read.GetChild(0), Read.FindComponent(u"Bar"));
  EXPECT_EQ(Read.GetChild(1), ReadBox);
  // Page1 is written under Box1 but read into the scroll box's content, not into the box itself.
  EXPECT_EQ(ReadPage->GetParent(), ReadBox->GetContent());
  EXPECT_EQ(ReadBox->GetBoundsRect(), (TRectF{0, 40, 800, 480}));
  // The content takes Page1's size of 500 by 1000.
  EXPECT_EQ(ReadBox->GetContentSize(), (TPointF{500, 1000}));
  EXPECT_EQ(WriteComponentText(&Read), Text);
}

TEST_F(FmxStoredForms, ControlPropertiesRefuseNumbersOutOfRange) {
  TForm Form(nullptr);
  // A NaN, an infinity and two magnitudes beyond the property's range must each raise EReadError
  // for Width.
  for (const char* Value : {"NaN", "INF", "1e39", "-1e300"}) {
    std::string Text = std::string("object F: TForm\n  object L: TLayout\n    Width = ") + Value +
                       "\n  end\nend\n";
    EXPECT_THROW(ReadComponentText(Text, &Form), EReadError) << Value;
  }
  EXPECT_THROW(ReadComponentText("object F: TForm\n  ClientWidth = 3000000000\nend\n", &Form),
               EReadError);
  // After every refused read the form owns no components, so a failed read leaves no partly made
  // layout behind.
  EXPECT_EQ(Form.GetComponentCount(), 0);
}
