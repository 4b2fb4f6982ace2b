/*
 * Drives fpdf fill on the form fixture and on a small PDF built here, then reads the result back
 * through fpdf fields (Field, List) or by drawing the stored appearances. The tests cover setting
 * each field type, values reaching the appearance streams, filling from an edited JSON listing or
 * a plain object, refusals, the maximum length, editable combo boxes, push buttons, and limits on
 * the size of outside input. A refusal must exit non-zero (2 where asserted) and leave Written()
 * empty. Its standard error is compared whole when the expected text starts with "fpdf: ", and
 * otherwise only searched for that text.
 */
#include "FormFixture.hpp"
#include "Output.hpp"

#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::AgreeArea;
using TestSupport::Area;
using TestSupport::InkIn;
using TestSupport::NameArea;
using TestSupport::NotesArea;
using TestSupport::RedArea;
using TestSupport::RunFpdf;
using TestSupport::SizeArea;
using Result = TestSupport::FpdfResult;
using Json = nlohmann::ordered_json;

// The empty subclass only names the suite; Document, Output, Dir, Field and List come from
// FormFixture.
class FpdfFill : public TestSupport::FormFixture {};

// Page 1 of File as a reader without a form layer shows it: each widget's
// stored appearance merged into the page and drawn, nothing generated anew.
std::unique_ptr<Fmx::TBitmap> StoredAppearances(const std::string& File) {
  TFPdf Pdf(nullptr);
  // With form fill off, PDFium's form layer draws nothing, so only the appearances saved in the
  // file can show.
  Pdf.SetFormFill(false);
  Pdf.SetFileName(Fmx::FromUtf8(File));
  Pdf.SetActive(true);
  Pdf.SetPageNumber(1);
  // Flattening with FLAT_NORMALDISPLAY merges each widget's normal appearance into the page
  // content.
  EXPECT_EQ(FPDFPage_Flatten(Pdf.GetPage(), FLAT_NORMALDISPLAY), FLATTEN_SUCCESS);
  // The page is reloaded so that the render works on the flattened content, not on the page held
  // from before.
  Pdf.ReloadPage();
  // Renders the whole 612 by 792 area on white, with annotations on.
  return Pdf.RenderPage(0, 0, 612, 792, ro0, TRenderOptions{reAnnotations},
                        Fmx::TAlphaColors::White);
}

// One page of fields the form fixture lacks: "code", a text field of at most
// three characters; "city", a combo box that also takes its own text; "go",
// a push button.
std::string MakeOtherFields() {
  // Reserve hands out object numbers first, so the widgets can refer to the page with /P before
  // the page dictionary that lists them is set.
  TestSupport::PdfWriter W;
  const int Catalog = W.Reserve();
  const int Tree = W.Reserve();
  const int Page = W.Reserve();
  auto Widget = [&](const std::string& Rect, const std::string& Entries) {
    return W.AddObject("<< /Type /Annot /Subtype /Widget /F 4 /Rect [" + Rect + "] /P " +
                       std::to_string(Page) + " 0 R /DA (/Helv 10 Tf 0 g) " + Entries + " >>");
  };
  // /MaxLen 3 is the limit that the code=abcd refusal in OtherFieldKinds runs into.
  const int Code = Widget("100 700 300 720", "/T (code) /FT /Tx /MaxLen 3");
  // Combo (bit 18) and Edit (bit 19).
  const int City = Widget("100 650 300 670", "/T (city) /FT /Ch /Ff 393216 /Opt [(Oslo) (Rome)] "
                                             "/V (Oslo)");
  // Pushbutton (bit 17).
  const int Go = Widget("100 600 150 620", "/T (go) /FT /Btn /Ff 65536");
  // Each field is its own widget.
  std::string Fields;
  // The same reference list serves as the page's /Annots and as the AcroForm's /Fields.
  for (int Field : {Code, City, Go})
    Fields += std::to_string(Field) + " 0 R ";
  // The font is entered as /Helv in /DR to match each widget's /DA; no widget has an appearance
  // stream, hence /NeedAppearances true.
  const int Font = W.AddObject("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  W.SetObject(Page, "<< /Type /Page /Parent " + std::to_string(Tree) +
                        " 0 R /MediaBox [0 0 612 792] /Annots [" + Fields + "] >>");
  W.SetObject(Tree, "<< /Type /Pages /Kids [" + std::to_string(Page) + " 0 R] /Count 1 >>");
  W.SetObject(Catalog, "<< /Type /Catalog /Pages " + std::to_string(Tree) +
                           " 0 R /AcroForm << /Fields [" + Fields +
                           "] /NeedAppearances true /DR << /Font << /Helv " + std::to_string(Font) +
                           " 0 R >> >> >> >>");
  return W.Build(Catalog);
}

} // namespace

// Each kind of field, set through the form layer and read back.
TEST_F(FpdfFill, FillsEachFieldType) {
  // Widget is passed to Field as Skip, so 1 picks the field's second widget. Checked stays null
  // for fields that are not buttons.
  struct Case {
    std::string Assignment;
    std::string Name;
    int Widget;
    std::string Value;
    Json Checked = nullptr;
  };
  // Every case fills from Document afresh, so no case builds on another. The newline in the notes
  // value is stored as \r\n. "ON" matches agree's export value "Yes". color=Red checks the first
  // radio widget and leaves the second one off, and both widgets then read "Red".
  const std::vector<Case> Cases = {
      {"person.name=Hello, world", "person.name", 0, "Hello, world"},
      {"person.name=", "person.name", 0, ""},
      {"notes=Gr\u00fc\u00dfe\nline two", "notes", 0, "Gr\u00fc\u00dfe\r\nline two"},
      {"second=Page two", "second", 0, "Page two"},
      {"agree=Yes", "agree", 0, "Yes", true},
      {"agree=ON", "agree", 0, "Yes", true},
      {"color=Red", "color", 0, "Red", true},
      {"color=Red", "color", 1, "Red", false},
      {"size=Large", "size", 0, "Large"},
      {"fruit=Cherry", "fruit", 0, "Cherry"},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Assignment);
    Result Filled = RunFpdf({"fill", Document, "-o", Output, Each.Assignment});
    ASSERT_EQ(Filled.Code, 0) << Filled.Err;
    EXPECT_EQ(Filled.Out, Output + ": filled " + Each.Name + "\n");
    // The value is read back from Output through fpdf fields --json.
    Json Entry = Field(Output, Each.Name, Each.Widget);
    EXPECT_EQ(Entry["value"], Each.Value);
    EXPECT_EQ(Entry["checked"], Each.Checked);
  }
  // Output now holds the last case, fruit=Cherry, so Cherry is the only one of these two options
  // selected.
  Json Fruit = Field(Output, "fruit");
  EXPECT_EQ(Fruit["options"][1]["selected"], false);
  EXPECT_EQ(Fruit["options"][2]["selected"], true);

  // And off again; a value the field already has changes nothing.
  ASSERT_EQ(RunFpdf({"fill", Document, "-o", Output, "agree=on"}).Code, 0);
  // The output is also the input here. size is already Medium, so only agree is reported as
  // filled.
  Result Off = RunFpdf({"fill", Output, "-o", Output, "agree=off", "size=Medium"});
  ASSERT_EQ(Off.Code, 0) << Off.Err;
  EXPECT_EQ(Off.Out, Output + ": filled agree\n");
  EXPECT_EQ(Field(Output, "agree")["checked"], false);
  // An unchecked check box reads "Off" as its value.
  EXPECT_EQ(Field(Output, "agree")["value"], "Off");
}

// Values must be in the widgets' appearance streams, which is all that a
// reader without the form layer draws.
TEST_F(FpdfFill, TheSavedAppearancesShowTheValues) {
  ASSERT_EQ(RunFpdf({"fill", Document, "-o", Output, "person.name=Hello", "agree=on", "color=Red",
                     "size=Large", "notes=Written"})
                .Code,
            0);
  // Before comes from the untouched fixture and After from the filled copy, both drawn from stored
  // appearances only.
  std::unique_ptr<Fmx::TBitmap> Before = StoredAppearances(Document);
  std::unique_ptr<Fmx::TBitmap> After = StoredAppearances(Output);
  // The fixture's text fields have no appearance yet; its buttons show an
  // empty square while off.
  for (const Area& Changed : {NameArea, AgreeArea, RedArea, NotesArea}) {
    // InkIn must find nothing in these areas before filling and more than 20 after it.
    EXPECT_EQ(InkIn(*Before, Changed), 0);
    EXPECT_GT(InkIn(*After, Changed), 20);
  }
  // For the combo box only the filled copy is checked; its state before filling is not asserted.
  EXPECT_GT(InkIn(*After, SizeArea), 20);
}

TEST_F(FpdfFill, FillsBackAnEditedListing) {
  // The listing from fpdf fields --json is edited in place and then given back to fill as a
  // --values file.
  Json Listing = List(Document);
  for (Json& Entry : Listing["pages"][0]["fields"]) {
    if (Entry["name"] == "person.name")
      Entry["value"] = "Edited";
    if (Entry["name"] == "agree")
      Entry["checked"] = true;
    // Switching the group over by the buttons' states, as a listing shows them.
    if (Entry["name"] == "color")
      Entry["checked"] = Entry["exportValue"] == "Red";
    if (Entry["name"] == "fruit")
      Entry["value"] = "Apple";
  }
  std::string Values = Dir.Write("values.json", Listing.dump()).string();
  Result Filled = RunFpdf({"fill", Document, "-o", Output, "--values", Values});
  ASSERT_EQ(Filled.Code, 0) << Filled.Err;
  // The read-only field is listed too, but unchanged, so it is no error.
  EXPECT_EQ(Filled.Out, Output + ": filled agree, color, fruit, person.name\n");
  Json Refilled = List(Output);
  // The expected listing is the original one with only these edits, so every other entry, page 2
  // included, must come back unchanged. Entry 1 is agree, entries 2 and 3 are the color widgets,
  // and entry 5 is fruit.
  Json Expected = List(Document);
  Json& Fields = Expected["pages"][0]["fields"];
  Fields[0]["value"] = "Edited";
  Fields[1]["value"] = "Yes";
  Fields[1]["checked"] = true;
  Fields[2]["value"] = Fields[3]["value"] = "Red";
  Fields[2]["checked"] = true;
  Fields[3]["checked"] = false;
  Fields[5]["value"] = "Apple";
  Fields[5]["options"][0]["selected"] = true;
  Fields[5]["options"][1]["selected"] = false;
  // The listing's "file" entry names the file that was listed, here Output.
  Expected["file"] = Output;
  EXPECT_EQ(Refilled, Expected);

  // A listing left as it is changes nothing; a plain object names fields directly.
  std::string Unchanged = Dir.Write("unchanged.json", List(Document).dump()).string();
  Result Same = RunFpdf({"fill", Document, "-o", Output, "--values", Unchanged});
  ASSERT_EQ(Same.Code, 0) << Same.Err;
  EXPECT_EQ(Same.Out, Output + ": no field changed\n");
  std::string Plain =
      Dir.Write("plain.json", R"({"size": "Small", "agree": true, "second": "x"})").string();
  // second=x comes both from the file and from an argument. The value is the same, so it is not
  // refused as two values, and it is reported once. "agree": true checks the box.
  Result Direct = RunFpdf({"fill", Document, "-o", Output, "--values", Plain, "second=x"});
  ASSERT_EQ(Direct.Code, 0) << Direct.Err;
  EXPECT_EQ(Direct.Out, Output + ": filled agree, second, size\n");
  EXPECT_EQ(Field(Output, "size")["value"], "Small");
}

// Everything is checked before anything changes: a refusal writes nothing.
TEST_F(FpdfFill, RefusalsWriteNothing) {
  // The --values inputs for the refusals: an array rather than an object, cut-off JSON, a number
  // value, and a listing entry without "value".
  Dir.Write("list.json", R"(["name", "value"])");
  Dir.Write("broken.json", R"({"size": )");
  Dir.Write("number.json", R"({"size": 3})");
  Dir.Write("entry.json", R"({"pages": [{"fields": [{"name": "size"}]}]})");
  struct Case {
    std::vector<std::string> Values;
    std::string Message;
  };
  // Option names are matched with their case ("apple" is refused, unlike agree=ON). color=on and
  // color=off are refused for a radio group. A field given twice is refused even when the values
  // would cancel out. An empty argument list is refused too.
  const std::vector<Case> Cases = {
      {{"nobody=1"},
       "fpdf: there is no field \"nobody\" (argument \"nobody=1\"); fpdf fields lists "
       "them\n"},
      {{"size=Huge"},
       "fpdf: field \"size\" offers no option \"Huge\"; its options: \"Small\", \"Medium\", "
       "\"Large\" (argument \"size=Huge\")\n"},
      {{"fruit=apple"}, "field \"fruit\" offers no option \"apple\""},
      {{"id=X-2"}, "fpdf: field \"id\" is read-only (argument \"id=X-2\")\n"},
      {{"agree=Maybe"}, "field \"agree\" has no button \"Maybe\""},
      {{"color=Green"}, "its export values: Red, Blue, or on and off"},
      {{"color=on"}, "field \"color\" has several buttons"},
      {{"color=off"},
       "field \"color\" is a radio group: a button goes off only when another one is turned on"},
      {{"person.name=a\nb"}, "field \"person.name\" is a single-line text field"},
      {{"size=Small", "size=Large"}, "field \"size\" is given two values"},
      {{"agree=off", "agree=on"}, "field \"agree\" is given two values"},
      {{"person.name=ok", "size"}, "fpdf: incorrect field value \"size\", expected NAME=VALUE\n"},
      {{"=x"}, "expected NAME=VALUE"},
      {{"person.name=\xff"}, "the value is not valid UTF-8"},
      {{}, "fpdf: no values to fill: give NAME=VALUE arguments or --values\n"},
      {{"--values", Dir.Path("list.json").string()}, "expected a JSON object"},
      {{"--values", Dir.Path("broken.json").string()}, "not JSON"},
      {{"--values", Dir.Path("number.json").string()}, "the value of \"size\" must be a string"},
      {{"--values", Dir.Path("entry.json").string()}, "pages[0].fields[0] has no \"value\""},
      {{"--values", Dir.Path("missing.json").string()}, "missing.json"},
  };
  for (const Case& Each : Cases) {
    std::vector<std::string> Arguments = {"fill", Document, "-o", Output};
    Arguments.insert(Arguments.end(), Each.Values.begin(), Each.Values.end());
    SCOPED_TRACE(Arguments.back());
    Result Failed = RunFpdf(Arguments);
    EXPECT_NE(Failed.Code, 0);
    // rfind with position 0 can only match at the start, so this tests whether Message begins with
    // "fpdf: ".
    if (Each.Message.rfind("fpdf: ", 0) == 0)
      EXPECT_EQ(Failed.Err, Each.Message);
    else
      EXPECT_NE(Failed.Err.find(Each.Message), std::string::npos) << Failed.Err;
    EXPECT_TRUE(Failed.Out.empty()) << Failed.Out;
    // Written ignores form.pdf and the .json inputs, so an empty list means that no output or
    // other file was left behind.
    EXPECT_EQ(Written(), std::vector<std::string>{});
  }
  // Arguments the user got wrong are usage errors.
  EXPECT_EQ(RunFpdf({"fill", Document, "-o", Output, "id=X-2"}).Code, 2);
  EXPECT_EQ(RunFpdf({"fill", Document, "-o", Output, "nobody=1"}).Code, 2);
  EXPECT_EQ(RunFpdf({"fill", Document, "person.name=x"}).Code, 2);
}

TEST_F(FpdfFill, OtherFieldKinds) {
  std::string File = Dir.Write("other.pdf", MakeOtherFields()).string();
  // "Paris" is none of city's options, yet it is taken because the combo box has the Edit bit.
  Result Filled = RunFpdf({"fill", File, "-o", Output, "city=Paris", "code=abc"});
  ASSERT_EQ(Filled.Code, 0) << Filled.Err;
  EXPECT_EQ(Field(Output, "city")["value"], "Paris");
  EXPECT_EQ(Field(Output, "code")["value"], "abc");
  // Rome is option 1, so choosing it marks that option as selected.
  ASSERT_EQ(RunFpdf({"fill", Output, "-o", Output, "city=Rome"}).Code, 0);
  EXPECT_EQ(Field(Output, "city")["options"][1]["selected"], true);
  // The output is removed so that the final Written check can only see what the refusals wrote.
  std::filesystem::remove(Output);

  // What the form layer would cut short is refused, not written cut.
  Result TooLong = RunFpdf({"fill", File, "-o", Output, "code=abcd"});
  EXPECT_EQ(TooLong.Code, 2);
  EXPECT_EQ(TooLong.Err,
            "fpdf: field \"code\" takes at most 3 characters; \"abcd\" has 4 (argument "
            "\"code=abcd\")\n");
  Result Button = RunFpdf({"fill", File, "-o", Output, "go=1"});
  EXPECT_EQ(Button.Code, 2);
  EXPECT_EQ(Button.Err,
            "fpdf: field \"go\" is a push button and holds no value to fill (argument \"go=1\")\n");
  // Only the source file is left, so neither refusal wrote an output.
  EXPECT_EQ(Written(), std::vector<std::string>{"other.pdf"});
}

// What comes from outside is measured before it is parsed or reaches the
// engine: long values, large or deep --values files, keys given twice,
// numbers beyond a double. Each is a usage error that names the field or
// the file, quotes the input short, and writes nothing.
TEST_F(FpdfFill, SizesFromOutsideAreBounded) {
  // 65537 bytes is one over the default value limit of 65536.
  const std::string Long(65537, 'a');
  Dir.Write("long.json", "{\"person.name\": \"" + Long + "\"}");
  Dir.Write("short.json", R"({"person.name": "abcd"})");
  // This file is 222 bytes, with 21 before the spaces, 200 spaces and the closing brace. That is
  // over 192, which is 64 times the limit of 3.
  Dir.Write("large.json", "{\"person.name\": \"abc\"" + std::string(200, ' ') + "}");
  // 17 opening brackets are one level over 16. The error is met at byte 17.
  Dir.Write("deep.json", std::string(17, '[') + std::string(17, ']'));
  Dir.Write("twice.json", R"({"size": "Small", "size": "Large"})");
  Dir.Write("listed.json",
            R"({"pages": [{"fields": [{"name": "size", "value": "Small", "value": "Large"}]}]})");
  Dir.Write("nul.json", R"({"person\u0000name": "Ada"})");
  Dir.Write("overflow.json", R"({"size": 1e999})");
  // A number with 5001 digits; the message quotes only the first 40 characters and then "...".
  Dir.Write("digits.json", "{\"size\": 1" + std::string(5000, '0') + "}");
  // An unclosed string of 65537 a's; the message again quotes only 40 characters of what it read
  // last.
  Dir.Write("open.json", "{\"size\": \"" + Long);
  auto Values = [this](const char* Name) { return Dir.Path(Name).string(); };
  struct Case {
    std::vector<std::string> Arguments;
    std::string Message;
  };
  // The argument is quoted as its first 40 characters, "person.name=" (12) plus 28 a's, and then
  // "...".
  const std::vector<Case> Cases = {
      {{"person.name=" + Long},
       "fpdf: the value of field \"person.name\" (argument \"person.name=" + std::string(28, 'a') +
           "...\") is 65537 bytes, over the limit of 65536 bytes; --max-value-length raises it\n"},
      {{"--values", Values("long.json")},
       "fpdf: the value of field \"person.name\" (" + Values("long.json") +
           ") is 65537 bytes, over the limit of 65536 bytes; --max-value-length raises it\n"},
      {{"--max-value-length", "3", "person.name=abcd"}, "is 4 bytes, over the limit of 3 bytes"},
      {{"--max-value-length", "3", "--values", Values("short.json")},
       "is 4 bytes, over the limit of 3 bytes"},
      {{"--max-value-length", "3", "--values", Values("large.json")},
       "fpdf: " + Values("large.json") +
           " is over 192 bytes, the limit for a --values file (64 times --max-value-length)\n"},
      {{"--values", Values("deep.json")},
       "fpdf: " + Values("deep.json") +
           ": nested deeper than 16 levels at byte 17; a list of values needs far less\n"},
      {{"--values", Values("twice.json")},
       "fpdf: " + Values("twice.json") + ": \"size\" is given twice in one object\n"},
      {{"--values", Values("listed.json")}, "\"value\" is given twice in one object"},
      {{"--values", Values("nul.json")}, "there is no field \"person\\x00name\""},
      {{"--values", Values("overflow.json")},
       "fpdf: " + Values("overflow.json") +
           ": not JSON that fpdf can read: number overflow parsing \"1e999\"\n"},
      {{"--values", Values("digits.json")}, "parsing \"1" + std::string(39, '0') + "...\"\n"},
      {{"--values", Values("open.json")}, "last read: \"\\\"" + std::string(39, 'a') + "...\"\n"},
  };
  for (const Case& Each : Cases) {
    std::vector<std::string> Arguments = {"fill", Document, "-o", Output};
    Arguments.insert(Arguments.end(), Each.Arguments.begin(), Each.Arguments.end());
    // The trace shows the last argument cut short, so a 65537-byte argument does not flood the
    // output.
    SCOPED_TRACE(Fpdf::Quote(Fpdf::Excerpt(Arguments.back(), 60)));
    Result Failed = RunFpdf(Arguments);
    EXPECT_EQ(Failed.Code, 2);
    if (Each.Message.rfind("fpdf: ", 0) == 0)
      EXPECT_EQ(Failed.Err, Each.Message);
    else
      EXPECT_NE(Failed.Err.find(Each.Message), std::string::npos) << Failed.Err;
    // Staying under 400 bytes shows that every message quotes its input short.
    EXPECT_LT(Failed.Err.size(), 400u);
    EXPECT_EQ(Written(), std::vector<std::string>{});
  }
  // Brackets in a string are no nesting, and a value within the limit is taken.
  Dir.Write("brackets.json", "{\"person.name\": \"" + std::string(40, '[') + "\"}");
  Result Filled = RunFpdf({"fill", Document, "-o", Output, "--values", Values("brackets.json")});
  ASSERT_EQ(Filled.Code, 0) << Filled.Err;
  EXPECT_EQ(Field(Output, "person.name")["value"], std::string(40, '['));
  // A value exactly at the limit, 3 bytes with --max-value-length 3, is taken.
  Filled = RunFpdf({"fill", Document, "-o", Output, "--max-value-length", "3", "person.name=abc"});
  EXPECT_EQ(Filled.Code, 0) << Filled.Err;
}
