// fpdf annots and fpdf annotate: listing, adding and deleting annotations.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "Output.hpp"
#include "PageListing.hpp"

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// The PDF subtype names split at their capitals; indexed by the subtype's ordinal.
constexpr const char* SubtypeNames[] = {
    "unknown",    "text",    "link",       "free-text", "line",         "square",
    "circle",     "polygon", "poly-line",  "highlight", "underline",    "squiggly",
    "strike-out", "stamp",   "caret",      "ink",       "popup",        "file-attachment",
    "sound",      "movie",   "widget",     "screen",    "printer-mark", "trap-net",
    "watermark",  "3d",      "rich-media", "xfa-widget"};
// Ties the table's length to the ordinals from 0 to anXfaWidget, so a name added or dropped fails
// the build instead of shifting every later name onto the wrong subtype.
static_assert(std::size(SubtypeNames) == anXfaWidget + 1);

// Indexed by the flag's ordinal.
constexpr const char* FlagNames[] = {"invisible", "hidden",    "print",
                                     "no-zoom",   "no-rotate", "no-view",
                                     "read-only", "locked",    "toggle-no-view"};
// Checks the same length rule for the flag names, which FlagList and ParseFlags index by ordinal.
static_assert(std::size(FlagNames) == afToggleNoView + 1);

// A value past the end of the table prints as "unknown" rather than reading beyond the array.
const char* SubtypeName(TPdfAnnotationSubtype Subtype) {
  return static_cast<size_t>(Subtype) < std::size(SubtypeNames) ? SubtypeNames[Subtype] : "unknown";
}

// Walks the ordinals in table order, so the names come out in that order however the flags were
// set; an empty set gives an empty list.
std::vector<std::string> FlagList(TPdfAnnotationFlags Flags) {
  std::vector<std::string> Names;
  for (size_t Flag = 0; Flag < std::size(FlagNames); ++Flag)
    if (Flags.Contains(static_cast<TPdfAnnotationFlag>(Flag)))
      Names.push_back(FlagNames[Flag]);
  return Names;
}

// Any case, with or without the hyphens: "FreeText", "free-text" and
// "freetext" are the same subtype. No two names differ only by a hyphen.
TPdfAnnotationSubtype ParseSubtype(const std::string& Text) {
  // Lowercases and drops every hyphen, so "Free-Text" and "free-text" both become "freetext".
  auto Bare = [](std::string Name) {
    Name = Lower(std::move(Name));
    Name.erase(std::remove(Name.begin(), Name.end(), '-'), Name.end());
    return Name;
  };
  std::string Wanted = Bare(Text);
  // Built as the loop goes, so when nothing matches it holds every name from "text" on, joined by
  // ", ".
  std::string Known;
  // "unknown" is what the listing says of a subtype it cannot name, not a subtype.
  for (size_t Subtype = anText; Subtype < std::size(SubtypeNames); ++Subtype) {
    if (Wanted == Bare(SubtypeNames[Subtype]))
      return static_cast<TPdfAnnotationSubtype>(Subtype);
    Known += std::string(Known.empty() ? "" : ", ") + SubtypeNames[Subtype];
  }
  throw std::invalid_argument("unknown annotation type '" + Text + "' (known: " + Known + ")");
}

// Comma-separated flag names in any case; an empty text is no flag at all.
TPdfAnnotationFlags ParseFlags(const std::string& Text) {
  // ParseNameList returns each name's position in FlagNames, and that position is the flag's
  // ordinal; a name given twice adds the same flag again.
  TPdfAnnotationFlags Flags;
  for (size_t Flag :
       ParseNameList(Text, {std::begin(FlagNames), std::end(FlagNames)}, "annotation flag"))
    Flags << static_cast<TPdfAnnotationFlag>(Flag);
  return Flags;
}

using AnnotationHandle =
    std::unique_ptr<std::remove_pointer_t<FPDF_ANNOTATION>, decltype(&FPDFPage_CloseAnnot)>;

// The engine handle for annotation Index on the document's current page, closed with
// FPDFPage_CloseAnnot when the pointer goes; it holds null when the engine cannot open it.
AnnotationHandle OpenAnnotation(TFPdf& Pdf, int32_t Index) {
  return AnnotationHandle(FPDFPage_GetAnnot(Pdf.GetPage(), Index), &FPDFPage_CloseAnnot);
}

// What the listing shows of an annotation.
struct ListedAnnotation {
  // The annotation as the component read it; ReadAnnotation then clears the colours that are not
  // really in the dictionary.
  TPdfAnnotation Data;
  // /C or /IC is there but the engine would not read it: it refuses to give
  // the colours of an annotation that has an appearance stream, and offers
  // no other way to read the array.
  bool ColorUnreadable = false;
  bool InteriorColorUnreadable = false;
};

// The annotation with only the colours it holds: for a missing /C or /IC the
// engine gives the default it would draw with, black or a highlight's yellow,
// and an unfilled square would read as filled in black.
ListedAnnotation ReadAnnotation(TFPdf& Pdf, int32_t Index) {
  // GetAnnotation may throw; the listing functions catch that and report the annotation.
  ListedAnnotation Listed{Pdf.GetAnnotation(Index)};
  TPdfAnnotation& Annotation = Listed.Data;
  AnnotationHandle Handle = OpenAnnotation(Pdf, Index);
  // Without a raw handle the keys cannot be checked, so the colours stay as the component gave
  // them and neither is marked unreadable.
  if (!Handle)
    return Listed;
  bool HasColor = FPDFAnnot_HasKey(Handle.get(), "C");
  bool HasInteriorColor = FPDFAnnot_HasKey(Handle.get(), "IC");
  // The key is there but the component gave no colour, which happens when an appearance stream
  // hides it.
  Listed.ColorUnreadable = HasColor && !Annotation.HasColor;
  Listed.InteriorColorUnreadable = HasInteriorColor && !Annotation.HasInteriorColor;
  // A colour is kept only when both agree. A square with no /IC reads as filled in black from the
  // component, but the key test sets HasInteriorColor to false and nothing is printed for it.
  Annotation.HasColor = Annotation.HasColor && HasColor;
  Annotation.HasInteriorColor = Annotation.HasInteriorColor && HasInteriorColor;
  return Listed;
}

// Page numbers start at 1; for a document with no pages the message reads "outside 1-0".
void CheckPage(int32_t Page, TFPdf& Pdf) {
  if (Page < 1 || Page > Pdf.GetPageCount())
    throw std::invalid_argument("page " + std::to_string(Page) + " is outside 1-" +
                                std::to_string(Pdf.GetPageCount()));
}

// A non-empty Deletions switches annots from listing to deleting; RunAnnots rejects the fields
// that do not belong to the chosen mode.
struct AnnotsOptions {
  DocumentOptions Document;
  std::string Pages;
  bool AsJson = false;
  std::vector<std::string> Deletions;
  std::string Output;
  bool NoIncremental = false;
};

// Every part but the index, subtype and rectangle appears only when it has a
// value. An annotation the engine cannot read is reported and left out.
void PrintAnnotations(TFPdf& Pdf, int32_t Page, Console& Console) {
  // The count is taken from the document's current page; Page is used only in what is printed.
  int32_t Count = Pdf.GetAnnotationCount();
  Console.Out << "page " << Page << ": " << Count
              << (Count == 1 ? " annotation\n" : " annotations\n");
  for (int32_t Index = 0; Index < Count; ++Index) {
    // An annotation that fails to read is reported and skipped, but the header count still
    // includes it and the others keep their indices, so each index shown stays valid for --delete.
    ListedAnnotation Listed;
    try {
      Listed = ReadAnnotation(Pdf, Index);
    } catch (const std::exception& Error) {
      ReportItemProblem(Console, PageItem(Page, "annotation", Index), Error);
      continue;
    }
    const TPdfAnnotation& Annotation = Listed.Data;
    std::ostream& Out = Console.Out;
    // Index, subtype and rectangle are always printed; the other parts below appear only when they
    // have a value.
    Out << "  " << Index << ' ' << SubtypeName(Annotation.Subtype) << ' '
        << FormatRectangle(Annotation.Rectangle);
    std::vector<std::string> Flags = FlagList(Annotation.Flags);
    // For example " flags print,locked": the word comes once, before the first name.
    for (size_t Flag = 0; Flag < Flags.size(); ++Flag)
      Out << (Flag == 0 ? " flags " : ",") << Flags[Flag];
    // An unreadable colour is printed as such rather than left out, so it is not taken for a
    // missing one.
    if (Annotation.HasColor)
      Out << " color " << FormatColor(Annotation.Color);
    else if (Listed.ColorUnreadable)
      Out << " color unreadable";
    if (Annotation.HasInteriorColor)
      Out << " interior " << FormatColor(Annotation.InteriorColor);
    else if (Listed.InteriorColorUnreadable)
      Out << " interior unreadable";
    // The attachment points, in points, in the order the engine stores them.
    if (Annotation.HasAttachmentPoints) {
      Out << " points";
      for (const TPdfPoint& Point : Annotation.AttachmentPoints)
        Out << " (" << Points(Point.X) << ", " << Points(Point.Y) << ')';
    }
    if (!Annotation.ContentsText.empty())
      Out << " contents " << Quote(Utf8(Annotation.ContentsText));
    if (!Annotation.AuthorText.empty())
      Out << " author " << Quote(Utf8(Annotation.AuthorText));
    Out << '\n';
  }
}

// Null in JSON when the annotation has no such colour.
Json ColorJson(bool Has, Fmx::TAlphaColor Color) { return Has ? Json(FormatColor(Color)) : Json(); }

// Unlike the text listing, every key is always present: absent values are null, an empty string or
// an empty array.
Json AnnotationJson(int32_t Index, const ListedAnnotation& Listed) {
  const TPdfAnnotation& Annotation = Listed.Data;
  Json Corners;
  if (Annotation.HasAttachmentPoints) {
    Corners = Json::array();
    for (const TPdfPoint& Point : Annotation.AttachmentPoints)
      Corners.push_back(Json{{"x", Points(Point.X)}, {"y", Points(Point.Y)}});
  }
  // Names the JSON keys whose colour exists in the document but could not be read.
  Json Unreadable = Json::array();
  if (Listed.ColorUnreadable)
    Unreadable.push_back("color");
  if (Listed.InteriorColorUnreadable)
    Unreadable.push_back("interiorColor");
  return Json{{"index", Index},
              {"subtype", SubtypeName(Annotation.Subtype)},
              {"rectangle", RectangleJson(Annotation.Rectangle)},
              {"flags", FlagList(Annotation.Flags)},
              {"color", ColorJson(Annotation.HasColor, Annotation.Color)},
              {"interiorColor", ColorJson(Annotation.HasInteriorColor, Annotation.InteriorColor)},
              {"attachmentPoints", std::move(Corners)},
              {"contents", Utf8(Annotation.ContentsText)},
              {"author", Utf8(Annotation.AuthorText)},
              {"unreadableColors", std::move(Unreadable)}};
}

// An annotation that fails to read is reported and left out of the array; each entry keeps its own
// index, so the gap shows.
Json AnnotationsJson(TFPdf& Pdf, int32_t Page, Console& Console) {
  Json Annotations = Json::array();
  for (int32_t Index = 0, Count = Pdf.GetAnnotationCount(); Index < Count; ++Index) {
    try {
      Annotations.push_back(AnnotationJson(Index, ReadAnnotation(Pdf, Index)));
    } catch (const std::exception& Error) {
      ReportItemProblem(Console, PageItem(Page, "annotation", Index), Error);
    }
  }
  return Json{{"page", Page}, {"annotations", std::move(Annotations)}};
}

// Passes ListPages the text printer and a JSON builder that reports its failures on the same
// Console.
void ListAnnotations(const AnnotsOptions& Options, Console& Console) {
  ListPages(Options.Document, Options.Pages, Options.AsJson, Console, PrintAnnotations,
            [&Console](TFPdf& Pdf, int32_t Page) { return AnnotationsJson(Pdf, Page, Console); });
}

// Every --delete names an annotation of the document as it was listed: all
// are checked before any is deleted, and each page's are deleted from the
// highest index down so that no deletion moves another's annotation.
void DeleteAnnotations(const AnnotsOptions& Options, Console& Console) {
  std::vector<AnnotationReference> Targets;
  for (const std::string& Text : Options.Deletions) {
    // Every reference is parsed, and duplicates rejected, before the document is even opened.
    AnnotationReference Target = ParseAnnotationReference(Text);
    if (std::find(Targets.begin(), Targets.end(), Target) != Targets.end())
      throw std::invalid_argument("annotation " + Text + " is given twice");
    Targets.push_back(Target);
  }
  // Sorts by page, then index. For 2:0, 1:3 and 2:5 the order becomes 1:3, 2:0, 2:5, and the
  // reverse pass below deletes 2:5, then 2:0, then 1:3.
  std::sort(Targets.begin(), Targets.end(), [](const auto& A, const auto& B) {
    return A.Page != B.Page ? A.Page < B.Page : A.Index < B.Index;
  });

  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  // Chosen before the document is changed.
  const SaveChoice Choice =
      ChooseSave(*Pdf, Options.NoIncremental ? saNoIncremental : saNone, saNoIncremental);
  std::vector<std::string> Deleted;
  for (const AnnotationReference& Target : Targets) {
    // Any bad page or index throws before the deletion pass, so nothing is saved and no output is
    // written.
    CheckPage(Target.Page, *Pdf);
    // GetAnnotationCount counts only the current page, so the page must be set first.
    Pdf->SetPageNumber(Target.Page);
    int32_t Count = Pdf->GetAnnotationCount();
    std::string Name = std::to_string(Target.Page) + ':' + std::to_string(Target.Index);
    // For a page with three annotations the message ends with "has annotations 0-2".
    if (Target.Index >= Count)
      throw std::invalid_argument(
          "there is no annotation " + Name + ": page " + std::to_string(Target.Page) +
          (Count == 0 ? " has no annotations" : " has annotations 0-" + std::to_string(Count - 1)));
    // Names and subtypes are taken now, while every index still points at the annotation that was
    // listed.
    Deleted.push_back(Name + ' ' + SubtypeName(Pdf->GetAnnotation(Target.Index).Subtype));
  }
  // Walks backwards, so on each page the higher indices are deleted before the lower ones.
  for (auto Target = Targets.rbegin(); Target != Targets.rend(); ++Target) {
    Pdf->SetPageNumber(Target->Page);
    Pdf->DeleteAnnotation(Target->Index);
  }
  SaveDocument(*Pdf, Options.Output, Choice, pvUnknown, Console);
  // One summary line, such as "out.pdf: deleted 1:3 square, 2:0 link".
  Console.Out << Options.Output << ": deleted ";
  for (size_t I = 0; I < Deleted.size(); ++I)
    Console.Out << (I == 0 ? "" : ", ") << Deleted[I];
  Console.Out << '\n';
}

// Each mode refuses the options of the other instead of ignoring them silently.
void RunAnnots(const AnnotsOptions& Options, Console& Console) {
  if (Options.Deletions.empty()) {
    if (!Options.Output.empty())
      throw std::invalid_argument("-o is only for --delete: a listing is written to the console");
    if (Options.NoIncremental)
      throw std::invalid_argument("--no-incremental is only for --delete: a listing writes "
                                  "nothing");
    ListAnnotations(Options, Console);
    return;
  }
  if (Options.Output.empty())
    throw std::invalid_argument("--delete needs -o OUTPUT, the document to write");
  if (Options.AsJson || !Options.Pages.empty())
    throw std::invalid_argument("--json and --pages are for listing, not for --delete");
  DeleteAnnotations(Options, Console);
}

struct AnnotateOptions {
  DocumentOptions Document;
  std::string Output;
  int32_t Page = 0;
  std::string Type;
  std::string Rectangle;
  std::string Color;
  std::string Interior;
  // Without --flags a new annotation is printable; an empty value gives no flags at all.
  std::string Flags = "print";
  std::string Contents;
  std::string Author;
  bool NoIncremental = false;
};

// The four text-markup subtypes, which show only over their quadrilaterals.
bool IsTextMarkup(TPdfAnnotationSubtype Subtype) {
  return Subtype == anHighlight || Subtype == anUnderline || Subtype == anSquiggly ||
         Subtype == anStrikeout;
}

// Subtypes the engine creates but that are incomplete without an entry no
// option gives: saved without it they would be invalid and draw nothing.
void CheckComplete(TPdfAnnotationSubtype Subtype) {
  std::string Missing;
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
  // For example "an ink annotation needs its strokes (/InkList), which annotate cannot give".
  throw std::invalid_argument(Missing + ", which annotate cannot give");
}

// Builds the whole annotation from the options alone, so bad options fail before the document is
// read.
TPdfAnnotation AnnotationOf(const AnnotateOptions& Options) {
  TPdfAnnotation Data;
  Data.Subtype = ParseSubtype(Options.Type);
  // The subtype is checked for completeness before the rectangle is parsed, so that is the error
  // reported first.
  CheckComplete(Data.Subtype);
  Data.Rectangle = ParseRectangle(Options.Rectangle);
  Data.Flags = ParseFlags(Options.Flags);
  // An empty option means the annotation gets no such colour at all.
  Data.HasColor = !Options.Color.empty();
  if (Data.HasColor)
    Data.Color = ParseColor(Options.Color);
  // The alpha test below compares the top bytes: "#FF0000" has alpha FF and "#80FF0000" has alpha
  // 80, so that pair is rejected.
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
    const TPdfRectangle& R = Data.Rectangle;
    Data.HasAttachmentPoints = true;
    // For the rectangle 10,100,200,80 the points are (10,100), (200,100), (10,80) and (200,80).
    Data.AttachmentPoints = {TPdfPoint{R.Left, R.Top}, TPdfPoint{R.Right, R.Top},
                             TPdfPoint{R.Left, R.Bottom}, TPdfPoint{R.Right, R.Bottom}};
  }
  // The command-line text is taken as UTF-8.
  Data.ContentsText = Fmx::FromUtf8(Options.Contents);
  Data.AuthorText = Fmx::FromUtf8(Options.Author);
  return Data;
}

void RunAnnotate(const AnnotateOptions& Options, Console& Console) {
  const TPdfAnnotation Data = AnnotationOf(Options);
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  const SaveChoice Choice =
      ChooseSave(*Pdf, Options.NoIncremental ? saNoIncremental : saNone, saNoIncremental);
  // The page can only be checked once the document is open, because its page count comes from the
  // document.
  CheckPage(Options.Page, *Pdf);
  Pdf->SetPageNumber(Options.Page);
  Pdf->CreateAnnotation(Data);
  // The new annotation is taken to be the page's last one; the PAGE:INDEX printed with it is the
  // form annots --delete accepts.
  int32_t Index = Pdf->GetAnnotationCount() - 1;
  SaveDocument(*Pdf, Options.Output, Choice, pvUnknown, Console);
  Console.Out << Options.Output << ": added " << Options.Page << ':' << Index << ' '
              << SubtypeName(Data.Subtype) << '\n';
}

} // namespace

void AddAnnotsCommand(CLI::App& App, Console& Console) {
  // Shared so the callback keeps the options alive after this function returns; CLI11 fills them
  // in before it calls the callback.
  auto Options = std::make_shared<AnnotsOptions>();
  CLI::App* Command = App.add_subcommand(
      "annots", "List each page's annotations (index, subtype, rectangle [left, top, right, "
                "bottom] in points, flags, colours, texts), or delete some");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("--pages", Options->Pages, "Pages, e.g. 1,3,5-7 or 5- (default: all)");
  AddJsonFlag(*Command, Options->AsJson);
  Command
      ->add_option("--delete", Options->Deletions,
                   "Delete annotation PAGE:INDEX, the index as listed; may be repeated")
      ->allow_extra_args(false);
  Command->add_option("-o,--output", Options->Output, "The document to write after --delete");
  AddRewriteFlag(*Command, Options->NoIncremental);
  Command->callback([Options, &Console] { RunAnnots(*Options, Console); });
}

void AddAnnotateCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<AnnotateOptions>();
  CLI::App* Command = App.add_subcommand("annotate", "Add an annotation to a page");
  AddDocumentOptions(*Command, Options->Document);
  // --output, --page, --type and --rect are required; CLI11 refuses the command when any of them
  // is missing.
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
  Command->add_option("--flags", Options->Flags, "Comma-separated flags, empty for none")
      ->capture_default_str();
  Command->add_option("--contents", Options->Contents, "Text of the annotation");
  Command->add_option("--author", Options->Author, "Author of the annotation");
  AddRewriteFlag(*Command, Options->NoIncremental);
  Command->callback([Options, &Console] { RunAnnotate(*Options, Console); });
}

} // namespace Fpdf
