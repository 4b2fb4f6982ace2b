// fpdf annotate: adding an annotation to a page.
#include "AnnotationNames.hpp"
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "InputDocuments.hpp"

#include <memory>
#include <stdexcept>
#include <string>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// Every text field holds the raw option as CLI11 gives it, and AnnotationOf parses it. An empty
// Color or Interior means that colour is not set at all. Flags starts as "print", so the
// annotation prints unless --flags says otherwise.
struct AnnotateOptions {
  DocumentOptions Document;
  std::string Output;
  int32_t Page = 0;
  std::string Type;
  std::string Rectangle;
  std::string Color;
  std::string Interior;
  std::string Flags = "print";
  std::string Contents;
  std::string Author;
  bool NoIncremental = false;
};

// True for the four text-markup subtypes, the only ones AnnotationOf gives attachment points.
bool IsTextMarkup(TPdfAnnotationSubtype Subtype) {
  return Subtype == anHighlight || Subtype == anUnderline || Subtype == anSquiggly ||
         Subtype == anStrikeout;
}

// Subtypes the engine creates but that are incomplete without an entry no
// option gives: saved without it they would be invalid and draw nothing.
void CheckComplete(TPdfAnnotationSubtype Subtype) {
  std::string Missing;
  // Only these three cases reach the throw; every other subtype returns from the default branch.
  switch (Subtype) {
  case anInk:
    Missing = "an ink annotation needs its strokes (/InkList)";
    break;
  case anFreeText:
    Missing = "a free-text annotation needs its text appearance (/DA)";
    break;
  case anFileAttachment:
    Missing = "a file-attachment annotation needs its file (/FS)";
    break;
  default:
    return;
  }
  throw std::invalid_argument(Missing + ", which annotate cannot give");
}

// Every option is parsed before any document is opened, so a bad option fails without touching a
// file. The subtype is parsed and checked first, so an unsupported type is reported before the
// rectangle or the colours.
TPdfAnnotation AnnotationOf(const AnnotateOptions& Options) {
  TPdfAnnotation Data;
  Data.Subtype = ParseSubtype(Options.Type);
  CheckComplete(Data.Subtype);
  Data.Rectangle = ParseRectangle(Options.Rectangle);
  Data.Flags = ParseFlags(Options.Flags);
  Data.HasColor = !Options.Color.empty();
  if (Data.HasColor)
    Data.Color = ParseColor(Options.Color);
  // The alpha check below compares the top byte of each colour, the AA of AARRGGBB. For example,
  // #80FF0000 against #FF00FF00 is 0x80 against 0xFF and is refused. The check applies only when
  // both options are given.
  Data.HasInteriorColor = !Options.Interior.empty();
  if (Data.HasInteriorColor)
    Data.InteriorColor = ParseColor(Options.Interior);
  // The engine keeps one opacity for both colours: the later would silently
  // replace the earlier's.
  if (Data.HasColor && Data.HasInteriorColor && (Data.Color >> 24) != (Data.InteriorColor >> 24))
    throw std::invalid_argument(
        "--color " + Options.Color + " and --interior " + Options.Interior +
        " have different alphas, but an annotation has one opacity for both colours");
  // A text markup shows only over its quadrilaterals: one covering the
  // rectangle, corners in the order top-left, top-right, bottom-left, bottom-right.
  if (IsTextMarkup(Data.Subtype)) {
    // Example: --rect 72,720,300,700 gives the points (72,720), (300,720), (72,700) and (300,700).
    const TPdfRectangle& R = Data.Rectangle;
    Data.HasAttachmentPoints = true;
    Data.AttachmentPoints = {TPdfPoint{R.Left, R.Top}, TPdfPoint{R.Right, R.Top},
                             TPdfPoint{R.Left, R.Bottom}, TPdfPoint{R.Right, R.Bottom}};
  }
  Data.ContentsText = Fmx::FromUtf8(Options.Contents);
  Data.AuthorText = Fmx::FromUtf8(Options.Author);
  return Data;
}

void RunAnnotate(const AnnotateOptions& Options, Console& Console) {
  // Building the annotation comes first, so option errors surface before the document is opened.
  const TPdfAnnotation Data = AnnotationOf(Options);
  const InputDocuments Inputs({Options.Document.File}, Console.Out);
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  const SaveChoice Choice =
      ChooseSave(*Pdf, Options.NoIncremental ? saNoIncremental : saNone, saNoIncremental);
  // CreateAnnotation takes no page, so the target page is opened first.
  OpenPage(*Pdf, Options.Page);
  Pdf->CreateAnnotation(Data);
  // The new annotation is taken to be the page's last, so its PAGE:INDEX is printed in the form
  // annots --delete takes.
  int32_t Index = Pdf->GetAnnotationCount() - 1;
  SaveDocument(*Pdf, Options.Output, Choice, pvUnknown, Console);
  Console.Out << Options.Output << ": added " << Options.Page << ':' << Index << ' '
              << SubtypeName(Data.Subtype) << '\n';
}

} // namespace

void AddAnnotateCommand(CLI::App& App, Console& Console) {
  // Options lives in a shared_ptr captured by the callback, so the values CLI11 writes into it
  // outlive this function until the command runs.
  auto Options = std::make_shared<AnnotateOptions>();
  CLI::App* Command = App.add_subcommand("annotate", "Add an annotation to a page");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("-o,--output", Options->Output, "The document to write")->required();
  Command->add_option("--page", Options->Page, "Page number, from 1")->required();
  Command->add_option("--type", Options->Type, "Subtype as annots lists it, e.g. square, highlight")
      ->required();
  Command
      ->add_option("--rect", Options->Rectangle,
                   "LEFT,TOP,RIGHT,BOTTOM in points, y upwards; a text markup covers it all")
      ->required();
  Command->add_option("--color", Options->Color, "Colour, #AARRGGBB or #RRGGBB");
  Command->add_option("--interior", Options->Interior,
                      "Interior colour, with the same alpha as --color");
  // capture_default_str shows "print" in the help text; --flags "" gives no flags at all.
  Command->add_option("--flags", Options->Flags, "Comma-separated flags, empty for none")
      ->capture_default_str();
  Command->add_option("--contents", Options->Contents, "Text of the annotation");
  Command->add_option("--author", Options->Author, "Author of the annotation");
  AddRewriteFlag(*Command, Options->NoIncremental);
  Command->callback([Options, &Console] { RunAnnotate(*Options, Console); });
}

} // namespace Fpdf
