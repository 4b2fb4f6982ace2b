#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/FillFormPages.hpp"
#include "support/FormPages.hpp"
#include "support/PdfWriter.hpp"
#include "support/Pixels.hpp"
#include "support/Raised.hpp"

#include <gtest/gtest.h>

#include <Fmx/Streams.hpp>

#include <memory>
#include <string>
#include <vector>

using namespace Velmont::FireMonkey::PDFium;

namespace {

using Area = TestSupport::PageArea;
using TestSupport::InkIn;

constexpr Area NameArea{100, 720, 300, 700};
constexpr Area AgreeArea{100, 665, 115, 650};
constexpr Area RedArea{100, 615, 115, 600};
constexpr Area BlueArea{150, 615, 165, 600};
constexpr Area SizeArea{100, 570, 250, 550};
constexpr Area FruitArea{100, 520, 250, 450};
constexpr Area NotesArea{100, 380, 500, 300};
constexpr Area CityArea{300, 670, 450, 650};

TBytes Saved(TFPdf& Pdf) {
  Fmx::TMemoryStream Stream;
  EXPECT_TRUE(Pdf.SaveAs(Stream, saNoIncremental, pvUnknown));
  const auto* Data = static_cast<const uint8_t*>(Stream.Memory());
  return TBytes(Data, Data + Stream.GetSize());
}

// Page 1 as a reader without a form layer draws it: each widget's stored
// appearance merged into the page (the engine draws widgets themselves only
// through its form layer).
std::unique_ptr<Fmx::TBitmap> StoredLook(const TBytes& Document) {
  TFPdf Reader(nullptr);
  Reader.SetFormFill(false);
  Reader.LoadDocument(Document, true);
  Reader.SetPageNumber(1);
  EXPECT_EQ(FPDFPage_Flatten(Reader.GetPage(), FLAT_NORMALDISPLAY), FLATTEN_SUCCESS);
  Reader.ReloadPage();
  return Reader.RenderPage(0, 0, 612, 792, ro0, TRenderOptions{reAnnotations},
                           Fmx::TAlphaColors::White);
}

const TPdfFormField& FieldOf(const TPdfFormFields& Fields, const std::u16string& Name) {
  for (const TPdfFormField& Field : Fields)
    if (Field.Name == Name)
      return Field;
  static const TPdfFormField None;
  ADD_FAILURE() << "no field " << Fmx::ToUtf8(Name);
  return None;
}

class FieldsByName : public ::testing::Test {
protected:
  FieldsByName() {
    Pdf.SetName(u"Pdf1");
    Pdf.LoadDocument(Form(), true);
  }

  static TBytes Form(bool NeedAppearances = false) {
    return TestSupport::ToBytes(TestSupport::MakeFillForm(NeedAppearances));
  }

  TFPdf Pdf{nullptr};
};

// With and without NeedAppearances.
class FieldsByNameFilling : public FieldsByName, public ::testing::WithParamInterface<bool> {};

} // namespace

// One record a field, whatever page is current, the current page untouched.
TEST_F(FieldsByName, ListsTheFieldsOfTheWholeDocument) {
  int PageChanges = 0;
  Pdf.SetPageNumber(2);
  Pdf.SetOnPageChange([&](Fmx::TObject*) { ++PageChanges; });
  const FPDF_PAGE Current = Pdf.GetPage();
  const TPdfFormFields Fields = Pdf.GetFormFields();
  EXPECT_EQ(Pdf.GetPageNumber(), 2);
  EXPECT_EQ(Pdf.GetPage(), Current);
  EXPECT_EQ(PageChanges, 0);

  std::vector<std::u16string> Names;
  for (const TPdfFormField& Field : Fields)
    Names.push_back(Field.Name);
  EXPECT_EQ(Names, (std::vector<std::u16string>{u"name", u"agree", u"color", u"size", u"fruit",
                                                u"id", u"notes", u"limits.code", u"post.zip",
                                                u"city", u"go", u"second"}));
  // A radio group's value is the group's, whichever widget holds it.
  const TPdfFormField& Color = FieldOf(Fields, u"color");
  EXPECT_EQ(Color.FieldType, fiRadioButton);
  EXPECT_EQ(Color.Value, u"Blue");
  ASSERT_EQ(Color.Widgets.size(), 2u);
  EXPECT_EQ(Color.Widgets[0].AnnotationIndex, 2);
  EXPECT_EQ(Color.Widgets[0].ExportValue, u"Red");
  EXPECT_FALSE(Color.Widgets[0].Checked);
  EXPECT_EQ(Color.Widgets[1].ExportValue, u"Blue");
  EXPECT_TRUE(Color.Widgets[1].Checked);
  EXPECT_EQ(Color.Widgets[1].Rectangle, (TPdfRectangle{150, 615, 165, 600}));
  // Only the selected option's export value is known; the others show labels.
  const TPdfFormField& Size = FieldOf(Fields, u"size");
  EXPECT_EQ(Size.Value, u"M");
  EXPECT_EQ(Size.OptionLabels, (std::vector<std::u16string>{u"Small", u"Medium", u"Large"}));
  EXPECT_EQ(Size.OptionValues, (std::vector<std::u16string>{u"Small", u"M", u"Large"}));
  EXPECT_EQ(Size.OptionSelected, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(FieldOf(Fields, u"limits.code").MaxLength, 3);
  // The engine opens no parent field that is not typed as an annotation.
  EXPECT_EQ(FieldOf(Fields, u"post.zip").MaxLength, 0);
  EXPECT_EQ(FieldOf(Fields, u"name").MaxLength, 0);
  EXPECT_TRUE(FieldOf(Fields, u"id").Flags.Contains(ffReadOnly));
  EXPECT_EQ(FieldOf(Fields, u"second").Widgets.at(0).PageNumber, 2);

  EXPECT_EQ(Pdf.GetFormFieldByName(u"fruit").Value, u"Banana");
  try {
    Pdf.GetFormFieldByName(u"nobody");
    ADD_FAILURE() << "nothing raised";
  } catch (const EPdfFormFieldError& Error) {
    EXPECT_EQ(Error.GetFieldName(), u"nobody");
    EXPECT_EQ(Error.Message(), u"there is no field \"nobody\"");
  }
  // Without a current page too.
  Pdf.SetPageNumber(0);
  EXPECT_EQ(Pdf.GetFormFields().size(), Fields.size());
}

// Every kind of field, with and without NeedAppearances: the values read
// back from the saved document, and its stored appearances show them.
TEST_P(FieldsByNameFilling, FillsEveryFieldTypeAndTheSavedDocumentShowsIt) {
  Pdf.SetActive(false);
  Pdf.LoadDocument(Form(GetParam()), true);
  Pdf.SetPageNumber(1);
  int PageChanges = 0;
  Pdf.SetOnPageChange([&](Fmx::TObject*) { ++PageChanges; });
  const std::unique_ptr<Fmx::TBitmap> Before = StoredLook(Saved(Pdf));
  struct Case {
    std::u16string Name;
    std::u16string Value;
    std::u16string Stored;
    Area Where;
  };
  const std::vector<Case> Cases = {
      {u"name", u"Hello", u"Hello", NameArea},
      {u"agree", u"ON", u"Yes", AgreeArea},
      {u"color", u"Red", u"Red", RedArea},
      {u"size", u"Large", u"L", SizeArea},
      {u"fruit", u"Cherry", u"Cherry", FruitArea},
      {u"notes", u"one\ntwo", u"one\r\ntwo", NotesArea},
      {u"city", u"Paris", u"Paris", CityArea},
  };
  TPdfFormFieldValues Values;
  for (const Case& Each : Cases)
    Values.push_back({Each.Name, Each.Value});
  Values.push_back({u"second", u"Page two"});
  Pdf.FillFormFields(Values);
  EXPECT_EQ(Pdf.GetPageNumber(), 1);
  EXPECT_EQ(PageChanges, 0);

  const TBytes Document = Saved(Pdf);
  TFPdf Reopened(nullptr);
  Reopened.LoadDocument(Document, true);
  const TPdfFormFields Fields = Reopened.GetFormFields();
  const std::unique_ptr<Fmx::TBitmap> After = StoredLook(Document);
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Fmx::ToUtf8(Each.Name));
    EXPECT_EQ(FieldOf(Fields, Each.Name).Value, Each.Stored);
    EXPECT_NE(InkIn(*After, Each.Where), InkIn(*Before, Each.Where));
  }
  EXPECT_EQ(FieldOf(Fields, u"second").Value, u"Page two");
  // Text drawn where none was; the group's other button went off.
  EXPECT_EQ(InkIn(*Before, NameArea), 0);
  EXPECT_GT(InkIn(*After, NameArea), 20);
  EXPECT_GT(InkIn(*After, AgreeArea), 20);
  EXPECT_EQ(InkIn(*After, BlueArea), 0);
  EXPECT_EQ(FieldOf(Fields, u"fruit").OptionSelected, (std::vector<bool>{false, false, true}));
}

INSTANTIATE_TEST_SUITE_P(NeedAppearances, FieldsByNameFilling, ::testing::Bool());

// A radio group is filled and read through any of its widgets; a check box
// goes off again.
TEST_F(FieldsByName, SwitchesButtons) {
  Pdf.FillFormField(u"color", u"Red");
  TPdfFormField Color = Pdf.GetFormFieldByName(u"color");
  EXPECT_EQ(Color.Value, u"Red");
  EXPECT_TRUE(Color.Widgets[0].Checked);
  EXPECT_FALSE(Color.Widgets[1].Checked);
  Pdf.FillFormField(u"color", u"Blue");
  Color = Pdf.GetFormFieldByName(u"color");
  EXPECT_EQ(Color.Value, u"Blue");
  EXPECT_FALSE(Color.Widgets[0].Checked);

  Pdf.FillFormField(u"agree", u"Yes");
  EXPECT_TRUE(Pdf.GetFormFieldByName(u"agree").Widgets[0].Checked);
  Pdf.FillFormField(u"agree", u"Off");
  EXPECT_EQ(Pdf.GetFormFieldByName(u"agree").Value, u"Off");
  EXPECT_FALSE(Pdf.GetFormFieldByName(u"agree").Widgets[0].Checked);
}

// Each refusal names the field and leaves the document as it was, bytes and
// all; in a batch the good values are not applied either.
TEST_F(FieldsByName, RefusalsChangeNothing) {
  struct Case {
    TPdfFormFieldValues Values;
    std::u16string Field;
    std::u16string Message;
  };
  const std::vector<Case> Cases = {
      {{{u"nobody", u"1"}}, u"nobody", u"there is no field \"nobody\""},
      {{{u"size", u"M"}},
       u"size",
       u"field \"size\" offers no option \"M\"; its options: \"Small\", \"Medium\", \"Large\""},
      {{{u"fruit", u"apple"}}, u"fruit", u"field \"fruit\" offers no option \"apple\""},
      {{{u"id", u"X-2"}}, u"id", u"field \"id\" is read-only"},
      {{{u"go", u"1"}}, u"go", u"field \"go\" is a push button and holds no value to fill"},
      {{{u"name", u"a\nb"}},
       u"name",
       u"field \"name\" is a single-line text field, but its value has a line break"},
      {{{u"limits.code", u"abcd"}},
       u"limits.code",
       u"field \"limits.code\" takes at most 3 characters; \"abcd\" has 4"},
      {{{u"agree", u"Maybe"}},
       u"agree",
       u"field \"agree\" has no button \"Maybe\"; its export values: Yes, or on and off"},
      {{{u"color", u"on"}},
       u"color",
       u"field \"color\" has several buttons: give the export value of the one to turn on "
       u"(Red, Blue)"},
      {{{u"color", u"off"}},
       u"color",
       u"field \"color\" is a radio group: a button goes off only when another one is turned on"},
      {{{u"name", u"ok"}, {u"agree", u"on"}, {u"size", u"Tiny"}},
       u"size",
       u"field \"size\" offers no option \"Tiny\""},
      {{{u"name", u"one"}, {u"second", u"x"}, {u"name", u"two"}},
       u"name",
       u"field \"name\" is given two values: \"one\" and \"two\""},
  };
  // Reading registers the pages, which may make appearances: done first.
  Pdf.GetFormFields();
  const TBytes Original = Saved(Pdf);
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Fmx::ToUtf8(Each.Message));
    try {
      Pdf.FillFormFields(Each.Values);
      ADD_FAILURE() << "nothing raised";
    } catch (const EPdfFormFieldError& Error) {
      EXPECT_EQ(Error.GetFieldName(), Each.Field);
      EXPECT_EQ(Error.Message().substr(0, Each.Message.size()), Each.Message);
    }
    EXPECT_EQ(Saved(Pdf), Original);
  }
}

// A maximum length the engine does not tell is caught after the fill; the
// message says the document changed.
TEST_F(FieldsByName, ATextCutShortIsAnErrorAfterTheFact) {
  EXPECT_EQ(TestSupport::PdfErrorOf([&] { Pdf.FillFormField(u"post.zip", u"1234567"); }),
            u"field \"post.zip\" did not take \"1234567\": it holds \"12345\"; the document was "
            u"changed");
  Pdf.FillFormField(u"post.zip", u"12345");
  EXPECT_EQ(Pdf.GetFormFieldByName(u"post.zip").Value, u"12345");
}

TEST_F(FieldsByName, NeedsTheFormFillEnvironmentAndNoFormCallUnderWay) {
  TFPdf Plain(nullptr);
  Plain.SetFormFill(false);
  Plain.LoadDocument(Form(), true);
  const std::u16string NoFormFill =
      u"Form fields by name need the form-fill environment (FormFill)";
  EXPECT_EQ(TestSupport::PdfErrorOf([&] { Plain.GetFormFields(); }), NoFormFill);
  EXPECT_EQ(TestSupport::PdfErrorOf([&] { Plain.FillFormField(u"name", u"x"); }), NoFormFill);
  TFPdf Inactive(nullptr);
  Inactive.SetName(u"Pdf2");
  EXPECT_EQ(TestSupport::PdfErrorOf([&] { Inactive.GetFormFields(); }),
            u"Cannot perform this operation on an inactive Pdf2 component");

  // The engine tells of the text field's focus while it fills it.
  std::u16string Inside;
  Pdf.SetOnFormFieldEnter([&](Fmx::TObject*, const Fmx::UnicodeString&) {
    Inside = TestSupport::PdfErrorOf([&] { Pdf.FillFormField(u"notes", u"x"); });
  });
  Pdf.FillFormField(u"name", u"Typed");
  EXPECT_EQ(Inside, u"Cannot work on form fields while the engine is working on the form");
  EXPECT_EQ(Pdf.GetFormFieldByName(u"name").Value, u"Typed");
  EXPECT_EQ(Pdf.GetFormFieldByName(u"notes").Value, u"");
}

// A view showing the page draws the new value: the fill works on a page of
// its own, and the view takes its widgets afresh. In this form the view's
// widgets made the text field's appearance, and would keep drawing it.
TEST_F(FieldsByName, AViewShowingThePageDrawsTheNewValue) {
  Pdf.SetActive(false);
  Pdf.LoadDocument(TestSupport::ToBytes(TestSupport::MakeFormDocument()), true);
  Fmx::TComponent Owner(nullptr);
  auto* View = new TFPdfView(&Owner);
  View->SetBounds(0, 0, 612, 792);
  View->SetPdf(&Pdf);
  View->SetPageNumber(1);
  View->SetColor(Fmx::TAlphaColors::White);
  View->SetActive(true);
  auto Render = [&] {
    // Printing leaves out the on-screen field highlight.
    return View->RenderPage(0, 0, 612, 792, ro0, TRenderOptions{reAnnotations, rePrinting});
  };
  const int Before = InkIn(*Render(), NameArea);
  Pdf.FillFormField(u"person.name", u"WWWWWWWWWWWWWWW");
  EXPECT_GT(InkIn(*Render(), NameArea), Before + 100);
}
