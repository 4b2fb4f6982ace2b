/*
 * Tests the fpdf tool's fields, fill and render commands by running it as a process through
 * RunFpdf. Each test works on the form fixture written into its own TempDir. The FpdfForms fixture
 * lists fields as JSON, finds a widget by field name and renders page 1 at 72 dpi, one pixel a
 * point. It also lists what else landed in the folder, so tests can prove that a refusal writes
 * nothing. InkIn counts non-white pixels in the rectangles declared here, and StoredAppearances
 * shows only the saved appearance streams.
 */
#include "RunFpdf.hpp"

#include <Velmont.FireMonkey.PDFium.hpp>

#include "support/FormPages.hpp"
#include "support/PdfWriter.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace Velmont::FireMonkey::PDFium;
using TestSupport::RunFpdf;
using Result = TestSupport::FpdfResult;
using Json = nlohmann::ordered_json;

// Page rectangles of the fixture's fields, [left, top, right, bottom] in points.
struct Area {
  int Left, Top, Right, Bottom;
};
// These repeat the fixture's /Rect values as the listing reports them, with top above bottom
// because PDF y runs upwards.
constexpr Area NameArea{100, 720, 300, 700};
constexpr Area AgreeArea{100, 665, 115, 650};
constexpr Area RedArea{100, 615, 115, 600};
constexpr Area SizeArea{100, 570, 250, 550};
constexpr Area NotesArea{100, 380, 500, 300};
constexpr Area SquareArea{400, 200, 500, 100};

// The pixels of a 72 dpi page image that differ from white inside Where
// (one pixel a point, y downwards).
int InkIn(Fmx::TBitmap& Image, const Area& Where) {
  Fmx::TBitmapData Pixels;
  // A bitmap that cannot be mapped gives -1, so checks for 0 and for more than 20 both fail.
  if (!Image.Map(Fmx::TMapAccess::Read, Pixels))
    return -1;
  int Ink = 0;
  const int Height = Image.GetHeight();
  // Page y is flipped to image rows. On a 792-pixel image, NameArea scans rows 72 to 91 and
  // columns 100 to 299.
  for (int Y = Height - Where.Top; Y < Height - Where.Bottom; ++Y)
    for (int X = Where.Left; X < Where.Right; ++X)
      Ink += Pixels.GetPixel(X, Y) != 0xFFFFFFFFu;
  Image.Unmap(Pixels);
  return Ink;
}

class FpdfForms : public ::testing::Test {
protected:
  // Members start in declaration order: Dir must exist before Document is written into it. Output
  // is only a path until fill creates it.
  TestSupport::TempDir Dir;
  std::string Document = Dir.Write("form.pdf", TestSupport::MakeFormDocument()).string();
  std::string Output = Dir.Path("out.pdf").string();

  Json List(const std::string& File) {
    Result Listed = RunFpdf({"fields", File, "--json"});
    // EXPECT, not ASSERT, because ASSERT cannot be used in a function that returns a value. A
    // failed run still makes the parse throw.
    EXPECT_EQ(Listed.Code, 0) << Listed.Err;
    return Json::parse(Listed.Out);
  }

  // The first listed widget of the field Name.
  Json Field(const std::string& File, const std::string& Name, int Skip = 0) {
    const Json Listing = List(File);
    for (const Json& Page : Listing["pages"])
      for (const Json& Entry : Page["fields"])
        if (Entry["name"] == Name && Skip-- == 0)
          return Entry;
    ADD_FAILURE() << "no field " << Name;
    return Json();
  }

  std::unique_ptr<Fmx::TBitmap> Render(const std::string& File,
                                       std::vector<std::string> Options = {}) {
    // The image is loaded and then removed, so page.png never shows up in Written().
    std::string Image = Dir.Path("page.png").string();
    std::vector<std::string> Arguments = {"render",  File, "-o",    Image,
                                          "--pages", "1",  "--dpi", "72"};
    Arguments.insert(Arguments.end(), Options.begin(), Options.end());
    Result Rendered = RunFpdf(Arguments);
    EXPECT_EQ(Rendered.Code, 0) << Rendered.Err;
    auto Bitmap = std::make_unique<Fmx::TBitmap>();
    Bitmap->LoadFromFile(Fmx::FromUtf8(Image));
    std::filesystem::remove(Image);
    return Bitmap;
  }

  // The .json value files that tests write and the fixture itself are left out; anything else,
  // out.pdf included, counts as written.
  std::vector<std::string> Written() const {
    std::vector<std::string> Names;
    for (const auto& Entry : std::filesystem::directory_iterator(Dir.Path("")))
      if (Entry.path().extension() != ".json" && Entry.path().filename() != "form.pdf")
        Names.push_back(Entry.path().filename().string());
    return Names;
  }
};

// Page 1 of File as a reader without a form layer shows it: each widget's
// stored appearance merged into the page and drawn, nothing generated anew.
std::unique_ptr<Fmx::TBitmap> StoredAppearances(const std::string& File) {
  TFPdf Pdf(nullptr);
  // The form layer is switched off before the file is opened and activated.
  Pdf.SetFormFill(false);
  Pdf.SetFileName(Fmx::FromUtf8(File));
  Pdf.SetActive(true);
  Pdf.SetPageNumber(1);
  // FLAT_NORMALDISPLAY merges each annotation's normal appearance into the page content.
  // ReloadPage reads the page again, so the render draws the merged content.
  EXPECT_EQ(FPDFPage_Flatten(Pdf.GetPage(), FLAT_NORMALDISPLAY), FLATTEN_SUCCESS);
  Pdf.ReloadPage();
  return Pdf.RenderPage(0, 0, 612, 792, ro0, TRenderOptions{reAnnotations},
                        Fmx::TAlphaColors::White);
}

} // namespace

TEST_F(FpdfForms, ListsEveryWidgetAsText) {
  // Listing indices are annotation indices, so 7 is missing and "notes" is 8.
  Result Listed = RunFpdf({"fields", Document});
  ASSERT_EQ(Listed.Code, 0) << Listed.Err;
  // Annotation 7, a square, is no field.
  EXPECT_EQ(Listed.Out,
            "page 1: 8 fields\n"
            "  0 \"person.name\" text [100, 720, 300, 700] value \"abc\" font-size 10\n"
            "  1 \"agree\" check-box [100, 665, 115, 650] value \"Off\" export \"Yes\" unchecked "
            "font-size 10\n"
            "  2 \"color\" radio-button [100, 615, 115, 600] value \"Blue\" export \"Red\" "
            "unchecked control 1 of 2 font-size 10\n"
            "  3 \"color\" radio-button [150, 615, 165, 600] value \"Blue\" export \"Blue\" "
            "checked control 2 of 2 font-size 10\n"
            "  4 \"size\" combo-box [100, 570, 250, 550] flags combo value \"Medium\" options "
            "\"Small\" *\"Medium\" \"Large\" font-size 10\n"
            "  5 \"fruit\" list-box [100, 520, 250, 450] value \"Banana\" options \"Apple\" "
            "*\"Banana\" \"Cherry\" font-size 10\n"
            "  6 \"id\" text [100, 420, 300, 400] flags read-only value \"X-1\" font-size 10\n"
            "  8 \"notes\" text [100, 380, 500, 300] flags required,multiline value \"\" "
            "font-size 10\n"
            "page 2: 1 field\n"
            "  0 \"second\" text [100, 720, 300, 700] value \"\" font-size 10\n");
}

TEST_F(FpdfForms, ListsEveryWidgetAsJson) {
  Result Listed = RunFpdf({"fields", Document, "--json", "--pages", "1"});
  ASSERT_EQ(Listed.Code, 0) << Listed.Err;
  Json Parsed = Json::parse(Listed.Out);
  EXPECT_EQ(Parsed["file"], Document);
  ASSERT_EQ(Parsed["pages"].size(), 1u);
  const Json& Fields = Parsed["pages"][0]["fields"];
  ASSERT_EQ(Fields.size(), 8u);
  EXPECT_EQ(Fields[0], Json::parse(R"({
    "index": 0, "name": "person.name", "type": "text",
    "rectangle": {"left": 100, "top": 720, "right": 300, "bottom": 700},
    "flags": [], "value": "abc", "options": [], "checked": null, "exportValue": null,
    "groupCount": 1, "groupIndex": 0, "fontSize": 10})"));
  // The red button's widget has the group's value, not a /V of its own.
  EXPECT_EQ(Fields[2], Json::parse(R"({
    "index": 2, "name": "color", "type": "radio-button",
    "rectangle": {"left": 100, "top": 615, "right": 115, "bottom": 600},
    "flags": [], "value": "Blue", "options": [], "checked": false, "exportValue": "Red",
    "groupCount": 2, "groupIndex": 0, "fontSize": 10})"));
  EXPECT_EQ(Fields[5]["options"], Json::parse(R"([{"label": "Apple", "selected": false},
    {"label": "Banana", "selected": true}, {"label": "Cherry", "selected": false}])"));
  // Entry 7 of the list is "notes", whose annotation index is 8.
  EXPECT_EQ(Fields[7]["index"], 8);
  EXPECT_EQ(Fields[7]["flags"], Json::parse(R"(["required", "multiline"])"));
}

// Each kind of field, set through the form layer and read back.
TEST_F(FpdfForms, FillsEachFieldType) {
  // Widget is the Skip passed to Field. Checked stays null for kinds that are not buttons,
  // matching the listing.
  struct Case {
    std::string Assignment;
    std::string Name;
    int Widget;
    std::string Value;
    Json Checked = nullptr;
  };
  // A newline in a value comes back as CR LF, "ON" turns the check box on, and the Blue widget
  // reads as unchecked once Red is set.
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
    // Every case fills the original Document, so no case builds on another; Output is overwritten
    // each time.
    Result Filled = RunFpdf({"fill", Document, "-o", Output, Each.Assignment});
    ASSERT_EQ(Filled.Code, 0) << Filled.Err;
    EXPECT_EQ(Filled.Out, Output + ": filled " + Each.Name + "\n");
    Json Entry = Field(Output, Each.Name, Each.Widget);
    EXPECT_EQ(Entry["value"], Each.Value);
    EXPECT_EQ(Entry["checked"], Each.Checked);
  }
  // After the loop, Output holds the last case, fruit=Cherry.
  Json Fruit = Field(Output, "fruit");
  EXPECT_EQ(Fruit["options"][1]["selected"], false);
  EXPECT_EQ(Fruit["options"][2]["selected"], true);

  // And off again; a value the field already has changes nothing.
  ASSERT_EQ(RunFpdf({"fill", Document, "-o", Output, "agree=on"}).Code, 0);
  // Output is filled in place. size is already Medium, so only agree is reported.
  Result Off = RunFpdf({"fill", Output, "-o", Output, "agree=off", "size=Medium"});
  ASSERT_EQ(Off.Code, 0) << Off.Err;
  EXPECT_EQ(Off.Out, Output + ": filled agree\n");
  EXPECT_EQ(Field(Output, "agree")["checked"], false);
  EXPECT_EQ(Field(Output, "agree")["value"], "Off");
}

// Values must be in the widgets' appearance streams, which is all that a
// reader without the form layer draws.
TEST_F(FpdfForms, TheSavedAppearancesShowTheValues) {
  ASSERT_EQ(RunFpdf({"fill", Document, "-o", Output, "person.name=Hello", "agree=on", "color=Red",
                     "size=Large", "notes=Written"})
                .Code,
            0);
  std::unique_ptr<Fmx::TBitmap> Before = StoredAppearances(Document);
  std::unique_ptr<Fmx::TBitmap> After = StoredAppearances(Output);
  // The fixture's text fields have no appearance yet; its buttons show an
  // empty square while off.
  for (const Area& Changed : {NameArea, AgreeArea, RedArea, NotesArea}) {
    // The combo box is checked only afterwards, because the loop expects blank areas before
    // filling.
    EXPECT_EQ(InkIn(*Before, Changed), 0);
    EXPECT_GT(InkIn(*After, Changed), 20);
  }
  EXPECT_GT(InkIn(*After, SizeArea), 20);
}

TEST_F(FpdfForms, FillsBackAnEditedListing) {
  Json Listing = List(Document);
  // Edits the listing the way a user would, then feeds it back with --values.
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
  Json Expected = List(Document);
  Json& Fields = Expected["pages"][0]["fields"];
  // The expected listing starts fresh from Document. Both radio widgets then report the group's
  // value Red; only their checked states differ.
  Fields[0]["value"] = "Edited";
  Fields[1]["value"] = "Yes";
  Fields[1]["checked"] = true;
  Fields[2]["value"] = Fields[3]["value"] = "Red";
  Fields[2]["checked"] = true;
  Fields[3]["checked"] = false;
  Fields[5]["value"] = "Apple";
  Fields[5]["options"][0]["selected"] = true;
  Fields[5]["options"][1]["selected"] = false;
  Expected["file"] = Output;
  EXPECT_EQ(Refilled, Expected);

  // A listing left as it is changes nothing; a plain object names fields directly.
  std::string Unchanged = Dir.Write("unchanged.json", List(Document).dump()).string();
  Result Same = RunFpdf({"fill", Document, "-o", Output, "--values", Unchanged});
  ASSERT_EQ(Same.Code, 0) << Same.Err;
  EXPECT_EQ(Same.Out, Output + ": no field changed\n");
  std::string Plain =
      Dir.Write("plain.json", R"({"size": "Small", "agree": true, "second": "x"})").string();
  // "second" is given in both the file and an argument with the same value; it is accepted and
  // reported once.
  Result Direct = RunFpdf({"fill", Document, "-o", Output, "--values", Plain, "second=x"});
  ASSERT_EQ(Direct.Code, 0) << Direct.Err;
  EXPECT_EQ(Direct.Out, Output + ": filled agree, second, size\n");
  EXPECT_EQ(Field(Output, "size")["value"], "Small");
}

// Everything is checked before anything changes: a refusal writes nothing.
TEST_F(FpdfForms, RefusalsWriteNothing) {
  // Written() skips .json files, so these inputs do not count as output. missing.json is never
  // created.
  Dir.Write("list.json", R"(["name", "value"])");
  Dir.Write("broken.json", R"({"size": )");
  Dir.Write("number.json", R"({"size": 3})");
  Dir.Write("entry.json", R"({"pages": [{"fields": [{"name": "size"}]}]})");
  struct Case {
    std::vector<std::string> Values;
    std::string Message;
  };
  // Each case pairs the value arguments with the whole message expected or a part of it.
  const std::vector<Case> Cases = {
      {{"nobody=1"},
       "fpdf: there is no field 'nobody' (argument 'nobody=1'); fpdf fields lists "
       "them\n"},
      {{"size=Huge"},
       "fpdf: field 'size' offers no option \"Huge\" (argument 'size=Huge'); its "
       "options: \"Small\", \"Medium\", \"Large\"\n"},
      {{"fruit=apple"}, "field 'fruit' offers no option \"apple\""},
      {{"id=X-2"}, "fpdf: field 'id' is read-only (argument 'id=X-2')\n"},
      {{"agree=Maybe"}, "field 'agree' has no button \"Maybe\""},
      {{"color=Green"}, "its export values: Red, Blue, or on and off"},
      {{"color=on"}, "field 'color' has several buttons"},
      {{"color=off"},
       "field 'color' is a radio group: a button goes off only when another one is turned on"},
      {{"person.name=a\nb"}, "field 'person.name' is a single-line text field"},
      {{"size=Small", "size=Large"}, "field 'size' is given two values"},
      {{"agree=off", "agree=on"}, "field 'agree' is given two values"},
      {{"person.name=ok", "size"}, "fpdf: incorrect field value 'size', expected NAME=VALUE\n"},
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
    // A message starting with "fpdf: " must match stderr exactly; any other need only appear
    // within it.
    if (Each.Message.rfind("fpdf: ", 0) == 0)
      EXPECT_EQ(Failed.Err, Each.Message);
    else
      EXPECT_NE(Failed.Err.find(Each.Message), std::string::npos) << Failed.Err;
    EXPECT_TRUE(Failed.Out.empty()) << Failed.Out;
    EXPECT_EQ(Written(), std::vector<std::string>{});
  }
  // Arguments the user got wrong are usage errors.
  EXPECT_EQ(RunFpdf({"fill", Document, "-o", Output, "id=X-2"}).Code, 2);
  // Exit code 2 marks a usage error. The last call has no -o at all.
  EXPECT_EQ(RunFpdf({"fill", Document, "-o", Output, "nobody=1"}).Code, 2);
  EXPECT_EQ(RunFpdf({"fill", Document, "person.name=x"}).Code, 2);
}

// The form layer draws the fields; a page image leaves out its on-screen
// tint, and --no-forms shows the page as the engine draws it alone, which
// has no fields at all but its other annotations.
TEST_F(FpdfForms, RenderDrawsTheFormLayerUnlessToldNot) {
  // Runs once with the default options and once with an explicit "annotations,printing".
  for (const std::vector<std::string>& Options :
       {std::vector<std::string>{},
        std::vector<std::string>{"--options", "annotations,printing"}}) {
    SCOPED_TRACE(Options.size());
    std::unique_ptr<Fmx::TBitmap> Forms = Render(Document, Options);
    EXPECT_GT(InkIn(*Forms, NameArea), 20);
    // The empty multiline field is untinted, and so is the blank space of the text field.
    EXPECT_EQ(InkIn(*Forms, NotesArea), 0);
    // The right end of the name field, past its text, must stay white.
    EXPECT_EQ(InkIn(*Forms, Area{250, 720, 300, 700}), 0);
  }
  std::unique_ptr<Fmx::TBitmap> Bare = Render(Document, {"--no-forms"});
  for (const Area& Field : {NameArea, AgreeArea, SizeArea})
    EXPECT_EQ(InkIn(*Bare, Field), 0);
  // Without the form layer, the square annotation is still drawn.
  EXPECT_GT(InkIn(*Bare, SquareArea), 100);
}

namespace {

// One page of fields the form fixture lacks: "code", a text field of at most
// three characters; "city", a combo box that also takes its own text; "go",
// a push button.
std::string MakeOtherFields() {
  TestSupport::PdfWriter W;
  const int Catalog = W.Reserve();
  const int Tree = W.Reserve();
  // The page is reserved before the widgets, so each widget's /P can name it.
  const int Page = W.Reserve();
  auto Widget = [&](const std::string& Rect, const std::string& Entries) {
    return W.AddObject("<< /Type /Annot /Subtype /Widget /F 4 /Rect [" + Rect + "] /P " +
                       std::to_string(Page) + " 0 R /DA (/Helv 10 Tf 0 g) " + Entries + " >>");
  };
  // /Ff bits count from 1 at the lowest: bit 17 is 65536, and bits 18 and 19 together are 131072 +
  // 262144 = 393216.
  const int Code = Widget("100 700 300 720", "/T (code) /FT /Tx /MaxLen 3");
  // Combo (bit 18) and Edit (bit 19).
  const int City = Widget("100 650 300 670", "/T (city) /FT /Ch /Ff 393216 /Opt [(Oslo) (Rome)] "
                                             "/V (Oslo)");
  // Pushbutton (bit 17).
  const int Go = Widget("100 600 150 620", "/T (go) /FT /Btn /Ff 65536");
  // Each field is its own widget.
  std::string Fields;
  // Each widget is also its own field, so one list fills both /Annots and /Fields.
  for (int Field : {Code, City, Go})
    Fields += std::to_string(Field) + " 0 R ";
  const int Font = W.AddObject("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
  W.SetObject(Page, "<< /Type /Page /Parent " + std::to_string(Tree) +
                        " 0 R /MediaBox [0 0 612 792] /Annots [" + Fields + "] >>");
  W.SetObject(Tree, "<< /Type /Pages /Kids [" + std::to_string(Page) + " 0 R] /Count 1 >>");
  // /NeedAppearances asks for appearances to be generated, and /DR supplies the /Helv font that
  // the widgets' /DA names.
  W.SetObject(Catalog, "<< /Type /Catalog /Pages " + std::to_string(Tree) +
                           " 0 R /AcroForm << /Fields [" + Fields +
                           "] /NeedAppearances true /DR << /Font << /Helv " + std::to_string(Font) +
                           " 0 R >> >> >> >>");
  return W.Build(Catalog);
}

} // namespace

TEST_F(FpdfForms, OtherFieldKinds) {
  std::string File = Dir.Write("other.pdf", MakeOtherFields()).string();
  // Paris is not among the options, but the editable combo box takes it.
  Result Filled = RunFpdf({"fill", File, "-o", Output, "city=Paris", "code=abc"});
  ASSERT_EQ(Filled.Code, 0) << Filled.Err;
  EXPECT_EQ(Field(Output, "city")["value"], "Paris");
  EXPECT_EQ(Field(Output, "code")["value"], "abc");
  ASSERT_EQ(RunFpdf({"fill", Output, "-o", Output, "city=Rome"}).Code, 0);
  // Rome matches the second option, so that option becomes selected.
  EXPECT_EQ(Field(Output, "city")["options"][1]["selected"], true);
  // Output is removed so the final Written check sees only other.pdf.
  std::filesystem::remove(Output);

  // What the form layer would cut short is refused, not written cut.
  Result TooLong = RunFpdf({"fill", File, "-o", Output, "code=abcd"});
  // Code 1, not 2: the form layer tried the value before the fill was refused.
  EXPECT_EQ(TooLong.Code, 1);
  EXPECT_EQ(TooLong.Err, "fpdf: field 'code' did not take \"abcd\": it holds \"abc\"; nothing was "
                         "written\n");
  Result Button = RunFpdf({"fill", File, "-o", Output, "go=1"});
  EXPECT_EQ(Button.Code, 2);
  EXPECT_EQ(Button.Err,
            "fpdf: field 'go' is a push-button and holds no value to fill (argument 'go=1')\n");
  // other.pdf counts because Written() leaves out only form.pdf and .json files.
  EXPECT_EQ(Written(), std::vector<std::string>{"other.pdf"});
}
