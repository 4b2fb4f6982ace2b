// fpdf edit: add and delete pages, stamp text, pictures and rectangles.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "InputDocuments.hpp"
#include "StandardFonts.hpp"
#include "TextFonts.hpp"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

struct EditOptions {
  DocumentOptions Document;
  std::string Output;
  // The operations, kept by CLI11 in their options; applied in command-line order.
  std::vector<std::string> AddPages, DeletePages, Texts, Images, Rects;
  // Styles for every --text and every --rect.
  std::string Font = "Helvetica";
  std::string FontFile;
  float Size = 12;
  std::string Color = "#FF000000";
  double Angle = 0;
  std::string Fill;
  std::string Stroke;
  float StrokeWidth = 1;
  bool NoIncremental = false;
};

// The largest page PDF allows is 14400 points wide: the bound of every
// position and length, which keeps them far within what a PDF number holds.
constexpr double MaxLength = 14400;
// PDF's smallest page.
constexpr double MinPageLength = 3;

// A number within Min..Max; Name says which in the error.
struct Field {
  const char* Name;
  double Min, Max;
};
// A coordinate may lie anywhere from -14400 to 14400, off the page included. Lengths use Fields
// with their own bounds.
constexpr Field Position(const char* Name) { return {Name, -MaxLength, MaxLength}; }

// "PAGE:REST" into the page number and the rest.
std::pair<int32_t, std::string> SplitPage(const std::string& Text, const char* Operation) {
  // A missing colon leaves Colon at npos, so stoi reads the whole text and the check below refuses
  // it. Every failure, stoi's own included, becomes one "incorrect" error. Example: "3:100x200"
  // gives page 3 and "100x200".
  size_t Colon = Text.find(':');
  int32_t Page = 0;
  try {
    size_t Used = 0;
    Page = std::stoi(Text.substr(0, Colon), &Used);
    if (Colon == std::string::npos || Used != Colon)
      throw std::invalid_argument(Text);
  } catch (const std::exception&) {
    throw std::invalid_argument(std::string("incorrect ") + Operation + " '" + Text + "'");
  }
  return {Page, Text.substr(Colon + 1)};
}

// Separator-separated numbers, one for each field and each within its range.
std::vector<double> Numbers(const std::string& Text, std::initializer_list<Field> Fields,
                            char Separator, const std::string& Whole, const char* Operation) {
  std::vector<double> Values;
  // Each field ends at the next Separator, except the last, which must run to the end of the text.
  // With ',' and two fields, "10,20" reads 10 then 20, while "10" and "10,20,30" are both refused.
  size_t Start = 0;
  for (const Field& Wanted : Fields) {
    size_t End = Text.find(Separator, Start);
    bool Last = Values.size() + 1 == Fields.size();
    if ((End == std::string::npos) != Last)
      throw std::invalid_argument(std::string("incorrect ") + Operation + " '" + Whole + "'");
    if (Last)
      End = Text.size();
    double Value = 0;
    // from_chars must consume the whole piece, so "10pt" or an empty piece is refused. It also
    // takes no leading '+' or whitespace.
    auto [Stop, Error] = std::from_chars(Text.data() + Start, Text.data() + End, Value);
    if (Stop != Text.data() + End ||
        (Error != std::errc() && Error != std::errc::result_out_of_range))
      throw std::invalid_argument(std::string("incorrect ") + Operation + " '" + Whole + "'");
    // Beyond a double's range: strtod says which way, an infinity or (nearly) zero.
    if (Error == std::errc::result_out_of_range)
      Value = std::strtod(Text.substr(Start, End - Start).c_str(), nullptr);
    // CheckRange yields the value once it lies within the field's range, and otherwise reports it
    // under the field's Name.
    Values.push_back(CheckRange(Value, Wanted.Min, Wanted.Max, Wanted.Name));
    Start = End + 1;
  }
  return Values;
}

class Editor {
public:
  // FFonts is built once from the document, the standard font name and the optional font file, and
  // serves every --text of the run.
  Editor(TFPdf& Pdf, const EditOptions& Options, const std::string& Font, const TextStyle& Style,
         Console& Console)
      : FPdf(Pdf), FOptions(Options), FStyle(Style), FFonts(Pdf, Font, Options.FontFile, Console) {}

  // --add-page N:WxH
  void AddPage(const std::string& Argument) {
    auto [Page, Rest] = SplitPage(Argument, "--add-page");
    std::vector<double> Size = Numbers(Rest,
                                       {{"--add-page width", MinPageLength, MaxLength},
                                        {"--add-page height", MinPageLength, MaxLength}},
                                       'x', Argument, "--add-page");
    // A page one past the last appends: a 3-page document accepts pages 1 to 4.
    if (Page < 1 || Page > FPdf.GetPageCount() + 1)
      throw std::invalid_argument("cannot add page " + std::to_string(Page) + " to a document of " +
                                  std::to_string(FPdf.GetPageCount()) + " pages");
    FPdf.AddPage(Page, Size[0], Size[1]);
  }

  // --delete-page RANGE, every page of it; the highest first, so that each
  // number still names the page it named when the operation began.
  void DeletePages(const std::string& Argument) {
    // An empty or blank range gets its own message here, before ParsePageRange sees it.
    if (Argument.find_first_not_of(" \t") == std::string::npos)
      throw std::invalid_argument("--delete-page needs the pages to delete, e.g. 2 or 2-4");
    std::vector<int32_t> Pages = ParsePageRange(Argument, FPdf.GetPageCount());
    // Descending order followed by unique drops repeated pages. For example, "2,5-7,5" deletes 7,
    // 6, 5 and then 2, each once.
    std::sort(Pages.begin(), Pages.end(), std::greater<>());
    Pages.erase(std::unique(Pages.begin(), Pages.end()), Pages.end());
    // The check uses the count at the time of the operation. On a 4-page document "1-4" is
    // refused, while "1-3" deletes three pages and keeps page 4.
    if (static_cast<int64_t>(Pages.size()) >= FPdf.GetPageCount())
      throw std::invalid_argument("--delete-page " + Argument +
                                  " would delete every page, and a document needs one");
    // No current page, so that nothing has to be reopened afterwards.
    FPdf.SetPageNumber(0);
    for (int32_t Page : Pages)
      FPdf.DeletePage(Page);
  }

  // --text PAGE:X,Y:TEXT
  void AddText(const std::string& Argument) {
    auto [Page, Rest] = SplitPage(Argument, "--text");
    size_t Colon = Rest.find(':');
    if (Colon == std::string::npos)
      throw std::invalid_argument("incorrect --text '" + Argument + "', expected PAGE:X,Y:TEXT");
    std::vector<double> At =
        Numbers(Rest.substr(0, Colon), {Position("--text X"), Position("--text Y")}, ',', Argument,
                "--text");
    std::string Text = Rest.substr(Colon + 1);
    // Broken bytes would silently become U+FFFD.
    Fmx::UnicodeString Characters = Fmx::FromUtf8(Text);
    // Only valid UTF-8 converts back to the same bytes, so a mismatch after the round trip reveals
    // broken input.
    if (Fmx::ToUtf8(Characters) != Text)
      throw std::invalid_argument("the text of --text on page " + std::to_string(Page) +
                                  " is not valid UTF-8");
    // The page is opened only after the whole argument has parsed, so a malformed --text fails
    // without opening it.
    Open(Page);
    FFonts.Place(Characters, At[0], At[1], FStyle);
  }

  // --image PAGE:X,Y,W,H:FILE, a JPEG placed as it is, a PNG as a picture.
  void AddImage(const std::string& Argument) {
    auto [Page, Rest] = SplitPage(Argument, "--image");
    size_t Colon = Rest.find(':');
    if (Colon == std::string::npos)
      throw std::invalid_argument("incorrect --image '" + Argument +
                                  "', expected PAGE:X,Y,W,H:FILE");
    // An image of no size has no inverse matrix, which readers refuse.
    std::vector<double> Box = Numbers(Rest.substr(0, Colon),
                                      {Position("--image X"),
                                       Position("--image Y"),
                                       {"--image width", 0.01, MaxLength},
                                       {"--image height", 0.01, MaxLength}},
                                      ',', Argument, "--image");
    // Everything after the coordinates' colon is the file name, so the path may itself contain
    // colons.
    std::string File = Rest.substr(Colon + 1);
    RequireRegularFile(File);
    Open(Page);
    // A JPEG is handed to the engine as a file stream. Any other file is loaded into a bitmap
    // first, and LoadFromFile decides which formats it accepts.
    if (IsJpeg(File)) {
      Fmx::TFileStream Jpeg(Fmx::FromUtf8(File), Fmx::fmOpenRead);
      if (!FPdf.AddJpegImage(Jpeg, Box[0], Box[1], Box[2], Box[3]))
        throw std::runtime_error(File + " is not a JPEG image the engine can place");
    } else {
      Fmx::TBitmap Picture;
      Picture.LoadFromFile(Fmx::FromUtf8(File));
      FPdf.AddPicture(&Picture, Box[0], Box[1], Box[2], Box[3]);
    }
  }

  // --rect PAGE:X,Y,W,H with --fill, --stroke and --stroke-width.
  void AddRect(const std::string& Argument) {
    auto [Page, Rest] = SplitPage(Argument, "--rect");
    std::vector<double> Box = Numbers(Rest,
                                      {Position("--rect X"),
                                       Position("--rect Y"),
                                       {"--rect width", 0, MaxLength},
                                       {"--rect height", 0, MaxLength}},
                                      ',', Argument, "--rect");
    // With neither --fill nor --stroke the rectangle gets a black outline. --fill alone fills it
    // with no outline, and both fill and outline it. The black fill colour passed when unfilled
    // goes with fmNone.
    bool Filled = !FOptions.Fill.empty();
    bool Stroked = !FOptions.Stroke.empty() || !Filled;
    Open(Page);
    FPdf.CreatePath(
        static_cast<float>(Box[0]), static_cast<float>(Box[1]), static_cast<float>(Box[2]),
        static_cast<float>(Box[3]), Filled ? fmAlternate : fmNone,
        Filled ? ParseColor(FOptions.Fill) : Fmx::TAlphaColors::Black, Stroked,
        FOptions.Stroke.empty() ? Fmx::TAlphaColors::Black : ParseColor(FOptions.Stroke),
        FOptions.StrokeWidth);
    FPdf.AddPath();
  }

private:
  void Open(int32_t Page) { OpenPage(FPdf, Page); }

  // Looks for the JPEG start-of-image marker FF D8 FF in the first three bytes. A file shorter
  // than that leaves In failed, counts as not JPEG and takes the bitmap path.
  static bool IsJpeg(const std::string& File) {
    std::ifstream In(File, std::ios::binary);
    char Magic[3] = {};
    In.read(Magic, 3);
    return In && Magic[0] == '\xFF' && Magic[1] == '\xD8' && Magic[2] == '\xFF';
  }

  TFPdf& FPdf;
  // FOptions refers to the options RunEdit was given, so those options must outlive the Editor.
  const EditOptions& FOptions;
  const TextStyle FStyle;
  TextFonts FFonts;
};

// The styles, checked before the document is touched.
TextStyle CheckedStyle(const EditOptions& Options) {
  // Fill and stroke are parsed here only so that they fail early; AddRect parses them again when
  // it draws.
  CheckRange(Options.StrokeWidth, 0, MaxLength, "--stroke-width");
  if (!Options.Fill.empty())
    ParseColor(Options.Fill);
  if (!Options.Stroke.empty())
    ParseColor(Options.Stroke);
  TextStyle Style;
  // The font size must be 0.01 to 14400 points and the angle -360 to 360 degrees.
  Style.Size = static_cast<float>(CheckRange(Options.Size, 0.01, MaxLength, "--size"));
  Style.Color = ParseColor(Options.Color);
  Style.Angle = CheckRange(Options.Angle, -360, 360, "--angle");
  return Style;
}

void RunEdit(const EditOptions& Options, CLI::App& Command, Console& Console) {
  // Every check that needs no document runs first: the style, then the font name, and only then is
  // the document opened.
  const TextStyle Style = CheckedStyle(Options);
  const std::string Font = StandardFontName(Options.Font);
  const InputDocuments Inputs({Options.Document.File}, Console.Out);
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  const SaveChoice Choice =
      ChooseSave(*Pdf, Options.NoIncremental ? saNoIncremental : saNone, saNoIncremental);
  Editor Edit(*Pdf, Options, Font, Style, Console);
  using Operation = void (Editor::*)(const std::string&);
  // Each key must equal the name CLI11's get_name gives the option, or that option's values are
  // silently skipped by the loop below.
  const std::map<std::string, Operation> Operations = {{"--add-page", &Editor::AddPage},
                                                       {"--delete-page", &Editor::DeletePages},
                                                       {"--text", &Editor::AddText},
                                                       {"--image", &Editor::AddImage},
                                                       {"--rect", &Editor::AddRect}};
  // CLI11 keeps each option's values apart; its parse order restores the
  // order of the command line across them.
  std::map<const CLI::Option*, size_t> Used;
  // Used counts the values already applied per option, so the nth appearance of an option in the
  // parse order takes its nth result. Example: "--text A --rect B --text C" applies A, then B,
  // then C.
  int Applied = 0;
  for (const CLI::Option* Option : Command.parse_order()) {
    auto Found = Operations.find(Option->get_name());
    if (Found == Operations.end())
      continue;
    const std::string& Value = Option->results().at(Used[Option]++);
    (Edit.*Found->second)(Value);
    ++Applied;
  }
  // The page count is checked after every operation and just before saving, so no document without
  // pages is written.
  int32_t Pages = Pdf->GetPageCount();
  if (Pages < 1)
    throw std::invalid_argument("the document has no pages, and a document needs one");
  SaveDocument(*Pdf, Options.Output, Choice, pvUnknown, Console);
  // The summary reads, for example, "out.pdf: 3 operations, 2 pages".
  Console.Out << Options.Output << ": " << Applied
              << (Applied == 1 ? " operation, " : " operations, ") << Pages
              << (Pages == 1 ? " page\n" : " pages\n");
}

} // namespace

void AddEditCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<EditOptions>();
  CLI::App* Command =
      App.add_subcommand("edit", "Change a document: operations apply in the order given");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("-o,--output", Options->Output, "The document to write")->required();
  Command->add_option("--add-page", Options->AddPages, "Insert a page: N:WIDTHxHEIGHT in points");
  Command->add_option("--delete-page", Options->DeletePages,
                      "Delete pages, e.g. 2 or 2,5-7 (never every page)");
  Command->add_option("--text", Options->Texts, "Place text: PAGE:X,Y:TEXT");
  Command->add_option("--image", Options->Images,
                      "Place a JPEG or PNG image: PAGE:X,Y,WIDTH,HEIGHT:FILE");
  Command->add_option("--rect", Options->Rects, "Draw a rectangle: PAGE:X,Y,WIDTH,HEIGHT");
  auto* Font = Command
                   ->add_option("--font", Options->Font,
                                "Standard font of every --text; text it cannot show is set in an "
                                "embedded Unicode font")
                   ->capture_default_str();
  // --font-file excludes --font, so an embedded font file and a chosen standard font are never
  // given together.
  Command
      ->add_option("--font-file", Options->FontFile,
                   "TrueType font to embed for every --text instead of a standard font")
      ->excludes(Font);
  Command->add_option("--size", Options->Size, "Font size of every --text, in points")
      ->capture_default_str();
  Command->add_option("--color", Options->Color, "Colour of every --text, #AARRGGBB")
      ->capture_default_str();
  Command->add_option("--angle", Options->Angle, "Angle of every --text, degrees anticlockwise")
      ->capture_default_str();
  Command->add_option("--fill", Options->Fill, "Fill colour of every --rect, #AARRGGBB");
  Command->add_option("--stroke", Options->Stroke,
                      "Outline colour of every --rect, #AARRGGBB (black when neither is given)");
  Command->add_option("--stroke-width", Options->StrokeWidth, "Outline width, in points")
      ->capture_default_str();
  AddRewriteFlag(*Command, Options->NoIncremental);
  // The callback keeps Command so that it can read the parse order when it runs.
  Command->callback([Options, Command, &Console] { RunEdit(*Options, *Command, Console); });
}

} // namespace Fpdf
