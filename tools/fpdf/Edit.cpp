// fpdf edit: add and delete pages, stamp text, pictures and rectangles.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"

#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// The options are bound to the CLI11 options of the edit command and read by Editor while it
// applies them.
struct EditOptions {
  DocumentOptions Document;
  std::string Output;
  // The operations, kept by CLI11 in their options; applied in command-line order.
  std::vector<std::string> AddPages, DeletePages, Texts, Images, Rects;
  // Styles for every --text and every --rect.
  std::string Font = "Helvetica";
  float Size = 12;
  // The colour strings are parsed only when a --text or --rect is applied, so a malformed one
  // fails at that operation and not during parsing.
  std::string Color = "#FF000000";
  double Angle = 0;
  std::string Fill;
  std::string Stroke;
  float StrokeWidth = 1;
};

// "PAGE:REST" into the page number and the rest.
std::pair<int32_t, std::string> SplitPage(const std::string& Text, const char* Operation) {
  // For "2:100,200:Hi" the result is {2, "100,200:Hi"}. A text with no colon, or one like "2x:..."
  // where the digits stop before the colon, is rejected.
  size_t Colon = Text.find(':');
  int32_t Page = 0;
  try {
    size_t Used = 0;
    Page = std::stoi(Text.substr(0, Colon), &Used);
    if (Colon == std::string::npos || Used != Colon)
      throw std::invalid_argument(Text);
  } catch (const std::exception&) {
    // Errors from std::stoi, such as a non-number or an overflow, turn into the same usage
    // message.
    throw std::invalid_argument(std::string("incorrect ") + Operation + " '" + Text + "'");
  }
  return {Page, Text.substr(Colon + 1)};
}

// Takes exactly Count comma-separated numbers. With Count 2, "10,20" gives {10, 20}, "10" fails
// because the text ends after one number, and "10,20,30" fails because a comma follows the second
// number.
std::vector<double> Numbers(const std::string& Text, size_t Count, const std::string& Whole,
                            const char* Operation) {
  std::vector<double> Values;
  size_t Start = 0;
  try {
    while (Values.size() < Count) {
      size_t Comma = Text.find(',', Start);
      size_t Used = 0;
      // When no comma is left, the length is npos, so the part runs to the end of the text.
      std::string Part = Text.substr(Start, Comma == std::string::npos ? Comma : Comma - Start);
      Values.push_back(std::stod(Part, &Used));
      // The whole part must be a number, and the text must end exactly after the Count-th value.
      if (Used != Part.size() || (Comma == std::string::npos) != (Values.size() == Count))
        throw std::invalid_argument(Part);
      Start = Comma + 1;
    }
  } catch (const std::exception&) {
    throw std::invalid_argument(std::string("incorrect ") + Operation + " '" + Whole + "'");
  }
  return Values;
}

class Editor {
public:
  // Keeps references only, so the document and the options must outlive the editor.
  Editor(TFPdf& Pdf, const EditOptions& Options) : FPdf(Pdf), FOptions(Options) {}

  // --add-page N:WxH
  void AddPage(const std::string& Argument) {
    auto [Page, Rest] = SplitPage(Argument, "--add-page");
    Size PageSize = ParseSize(Rest);
    // Page count + 1 is allowed so that a page can be appended: a 3-page document takes 1 to 4.
    if (Page < 1 || Page > FPdf.GetPageCount() + 1)
      throw std::invalid_argument("cannot add page " + std::to_string(Page) + " to a document of " +
                                  std::to_string(FPdf.GetPageCount()) + " pages");
    FPdf.AddPage(Page, PageSize.Width, PageSize.Height);
  }

  // --delete-page N
  void DeletePage(const std::string& Argument) {
    // Only the first page of whatever the range yields is deleted, so "2-4" deletes page 2 alone.
    // ParsePageRange rejects pages outside the document.
    int32_t Page = ParsePageRange(Argument, FPdf.GetPageCount()).at(0);
    // No current page, so that nothing has to be reopened afterwards.
    FPdf.SetPageNumber(0);
    FPdf.DeletePage(Page);
  }

  // --text PAGE:X,Y:TEXT
  void AddText(const std::string& Argument) {
    auto [Page, Rest] = SplitPage(Argument, "--text");
    // The split is at the first colon, so the text may hold colons: "1:72,700:Total: 5" places
    // "Total: 5" at 72,700.
    size_t Colon = Rest.find(':');
    if (Colon == std::string::npos)
      throw std::invalid_argument("incorrect --text '" + Argument + "', expected PAGE:X,Y:TEXT");
    std::vector<double> At = Numbers(Rest.substr(0, Colon), 2, Argument, "--text");
    // The page is opened only after the argument has parsed, so a malformed argument leaves the
    // current page as it was.
    Open(Page);
    FPdf.AddText(Fmx::FromUtf8(Rest.substr(Colon + 1)), Fmx::FromUtf8(FOptions.Font), FOptions.Size,
                 At[0], At[1], ParseColor(FOptions.Color), FOptions.Angle);
  }

  // --image PAGE:X,Y,W,H:FILE, a JPEG placed as it is, a PNG as a picture.
  void AddImage(const std::string& Argument) {
    auto [Page, Rest] = SplitPage(Argument, "--image");
    size_t Colon = Rest.find(':');
    if (Colon == std::string::npos)
      throw std::invalid_argument("incorrect --image '" + Argument +
                                  "', expected PAGE:X,Y,W,H:FILE");
    std::vector<double> Box = Numbers(Rest.substr(0, Colon), 4, Argument, "--image");
    std::string File = Rest.substr(Colon + 1);
    // This check comes before IsJpeg reads the file, since reading a FIFO would block.
    RequireRegularFile(File);
    Open(Page);
    // The kind is chosen from the file's first bytes, not from its name.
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
    std::vector<double> Box = Numbers(Rest, 4, Argument, "--rect");
    bool Filled = !FOptions.Fill.empty();
    // A fill alone draws no outline. With neither --fill nor --stroke, a black outline is drawn,
    // so the rectangle is never invisible.
    bool Stroked = !FOptions.Stroke.empty() || !Filled;
    Open(Page);
    FPdf.CreatePath(
        static_cast<float>(Box[0]), static_cast<float>(Box[1]), static_cast<float>(Box[2]),
        static_cast<float>(Box[3]), Filled ? fmAlternate : fmNone,
        Filled ? ParseColor(FOptions.Fill) : Fmx::TAlphaColors::Black, Stroked,
        FOptions.Stroke.empty() ? Fmx::TAlphaColors::Black : ParseColor(FOptions.Stroke),
        FOptions.StrokeWidth);
    // The path set up by CreatePath goes onto the current page only here.
    FPdf.AddPath();
  }

private:
  void Open(int32_t Page) {
    if (Page < 1 || Page > FPdf.GetPageCount())
      throw std::invalid_argument("page " + std::to_string(Page) + " is outside 1-" +
                                  std::to_string(FPdf.GetPageCount()));
    FPdf.SetPageNumber(Page);
  }

  static bool IsJpeg(const std::string& File) {
    std::ifstream In(File, std::ios::binary);
    char Magic[3] = {};
    In.read(Magic, 3);
    // The stream tests false when fewer than three bytes were read, so a short file counts as no
    // JPEG.
    return In && Magic[0] == '\xFF' && Magic[1] == '\xD8' && Magic[2] == '\xFF';
  }

  TFPdf& FPdf;
  const EditOptions& FOptions;
};

void RunEdit(const EditOptions& Options, CLI::App& Command, Console& Console) {
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  Editor Edit(*Pdf, Options);
  using Operation = void (Editor::*)(const std::string&);
  const std::map<std::string, Operation> Operations = {{"--add-page", &Editor::AddPage},
                                                       {"--delete-page", &Editor::DeletePage},
                                                       {"--text", &Editor::AddText},
                                                       {"--image", &Editor::AddImage},
                                                       {"--rect", &Editor::AddRect}};
  // CLI11 keeps each option's values apart; its parse order restores the
  // order of the command line across them.
  std::map<const CLI::Option*, size_t> Used;
  int Applied = 0;
  // parse_order lists an option once for each time it occurs. For "--text A --rect B --text C" it
  // gives text, rect, text, and Used takes A and then C from the results of --text.
  for (const CLI::Option* Option : Command.parse_order()) {
    auto Found = Operations.find(Option->get_name());
    if (Found == Operations.end())
      continue;
    // Each value of an option is consumed in the order CLI11 stored them, with Used counting how
    // many have been taken so far.
    const std::string& Value = Option->results().at(Used[Option]++);
    (Edit.*Found->second)(Value);
    ++Applied;
  }
  // The whole file is written anew, whatever signatures the document has.
  SaveDocument(*Pdf, Options.Output, saNoIncremental, pvUnknown);
  int32_t Pages = Pdf->GetPageCount();
  Console.Out << Options.Output << ": " << Applied
              << (Applied == 1 ? " operation, " : " operations, ") << Pages
              << (Pages == 1 ? " page\n" : " pages\n");
}

} // namespace

void AddEditCommand(CLI::App& App, Console& Console) {
  // Shared ownership lets the options outlive this function: CLI11 writes into them during parsing
  // and the callback reads them afterwards.
  auto Options = std::make_shared<EditOptions>();
  CLI::App* Command =
      App.add_subcommand("edit", "Change a document: operations apply in the order given");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("-o,--output", Options->Output, "The document to write")->required();
  // Each option collects every occurrence into its vector, and RunEdit takes them back out in
  // command-line order.
  Command->add_option("--add-page", Options->AddPages, "Insert a page: N:WIDTHxHEIGHT in points");
  Command->add_option("--delete-page", Options->DeletePages, "Delete page N");
  Command->add_option("--text", Options->Texts, "Place text: PAGE:X,Y:TEXT");
  Command->add_option("--image", Options->Images,
                      "Place a JPEG or PNG image: PAGE:X,Y,WIDTH,HEIGHT:FILE");
  Command->add_option("--rect", Options->Rects, "Draw a rectangle: PAGE:X,Y,WIDTH,HEIGHT");
  Command->add_option("--font", Options->Font, "Standard font of every --text")
      ->capture_default_str();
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
  // The callback runs after parsing, so parse_order is complete. Console is held by reference and
  // must outlive App.
  Command->callback([Options, Command, &Console] { RunEdit(*Options, *Command, Console); });
}

} // namespace Fpdf
