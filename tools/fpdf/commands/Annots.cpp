// fpdf annots: listing each page's annotations, and deleting some.
#include "AnnotationNames.hpp"
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "InputDocuments.hpp"
#include "Output.hpp"
#include "PageListing.hpp"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

using AnnotationHandle =
    std::unique_ptr<std::remove_pointer_t<FPDF_ANNOTATION>, decltype(&FPDFPage_CloseAnnot)>;

// The returned handle closes the annotation when it goes out of scope. A null handle, from an
// index the engine refuses, calls no close.
AnnotationHandle OpenAnnotation(TFPdf& Pdf, int32_t Index) {
  return AnnotationHandle(FPDFPage_GetAnnot(Pdf.GetPage(), Index), &FPDFPage_CloseAnnot);
}

// What the listing shows of an annotation.
struct ListedAnnotation {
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
  // The engine's reading comes first; the raw handle is opened only to ask which colour keys
  // really exist. If the handle cannot be opened, the engine's reading is returned as it is,
  // defaults included.
  ListedAnnotation Listed{Pdf.GetAnnotation(Index)};
  TPdfAnnotation& Annotation = Listed.Data;
  AnnotationHandle Handle = OpenAnnotation(Pdf, Index);
  if (!Handle)
    return Listed;
  bool HasColor = FPDFAnnot_HasKey(Handle.get(), "C");
  bool HasInteriorColor = FPDFAnnot_HasKey(Handle.get(), "IC");
  // A key that is present but gives no colour is marked unreadable. A colour the engine reports
  // without its key is a default and is dropped. Example: an unfilled square has no /IC, so
  // HasInteriorColor becomes false, and the colour is not marked unreadable.
  Listed.ColorUnreadable = HasColor && !Annotation.HasColor;
  Listed.InteriorColorUnreadable = HasInteriorColor && !Annotation.HasInteriorColor;
  Annotation.HasColor = Annotation.HasColor && HasColor;
  Annotation.HasInteriorColor = Annotation.HasInteriorColor && HasInteriorColor;
  return Listed;
}
// Deletions holds one PAGE:INDEX per --delete. Output and NoIncremental apply only when deleting;
// Pages and AsJson apply only when listing, which RunAnnots enforces.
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
  int32_t Count = Pdf.GetAnnotationCount();
  Console.Out << "page " << Page << ": " << Count
              << (Count == 1 ? " annotation\n" : " annotations\n");
  // Each annotation is read on its own, so one that throws is reported and skipped while the rest
  // of the page is still listed. The count line above still includes it.
  for (int32_t Index = 0; Index < Count; ++Index) {
    ListedAnnotation Listed;
    try {
      Listed = ReadAnnotation(Pdf, Index);
    } catch (const std::exception& Error) {
      ReportItemProblem(Console, PageItem(Page, "annotation", Index), Error);
      continue;
    }
    const TPdfAnnotation& Annotation = Listed.Data;
    std::ostream& Out = Console.Out;
    Out << "  " << Index << ' ' << SubtypeName(Annotation.Subtype) << ' '
        << FormatRectangle(Annotation.Rectangle);
    // The flags print as one comma-joined word, for example " flags print,no-zoom", and print
    // nothing when no flag is set.
    std::vector<std::string> Flags = FlagList(Annotation.Flags);
    for (size_t Flag = 0; Flag < Flags.size(); ++Flag)
      Out << (Flag == 0 ? " flags " : ",") << Flags[Flag];
    // A readable colour prints its value, a present but unreadable one prints "unreadable", and a
    // missing one prints nothing.
    if (Annotation.HasColor)
      Out << " color " << FormatColor(Annotation.Color);
    else if (Listed.ColorUnreadable)
      Out << " color unreadable";
    if (Annotation.HasInteriorColor)
      Out << " interior " << FormatColor(Annotation.InteriorColor);
    else if (Listed.InteriorColorUnreadable)
      Out << " interior unreadable";
    // The markup corners print in their stored order as (x, y) pairs.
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

// A colour the annotation lacks gives a default Json, so the key is present either way.
Json ColorJson(bool Has, Fmx::TAlphaColor Color) { return Has ? Json(FormatColor(Color)) : Json(); }

// Unlike the text line, the JSON object always has every key. A missing colour or point list is a
// default Json, missing texts are empty strings, and unreadableColors names "color" and/or
// "interiorColor".
Json AnnotationJson(int32_t Index, const ListedAnnotation& Listed) {
  const TPdfAnnotation& Annotation = Listed.Data;
  Json Corners;
  if (Annotation.HasAttachmentPoints) {
    Corners = Json::array();
    for (const TPdfPoint& Point : Annotation.AttachmentPoints)
      Corners.push_back(Json{{"x", Points(Point.X)}, {"y", Points(Point.Y)}});
  }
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

Json AnnotationsJson(TFPdf& Pdf, int32_t Page, Console& Console) {
  Json Annotations = Json::array();
  // Annotations that throw are reported on the console and left out of the array, so the "index"
  // values in it can skip a number.
  for (int32_t Index = 0, Count = Pdf.GetAnnotationCount(); Index < Count; ++Index) {
    try {
      Annotations.push_back(AnnotationJson(Index, ReadAnnotation(Pdf, Index)));
    } catch (const std::exception& Error) {
      ReportItemProblem(Console, PageItem(Page, "annotation", Index), Error);
    }
  }
  return Json{{"page", Page}, {"annotations", std::move(Annotations)}};
}

void ListAnnotations(const AnnotsOptions& Options, Console& Console) {
  // PrintAnnotations serves the text output directly. The JSON lambda binds the console so that
  // problems met while building the JSON are still reported.
  ListPages(Options.Document, Options.Pages, Options.AsJson, Console, PrintAnnotations,
            [&Console](TFPdf& Pdf, int32_t Page) { return AnnotationsJson(Pdf, Page, Console); });
}

// Every --delete names an annotation of the document as it was listed: all
// are checked before any is deleted, and each page's are deleted from the
// highest index down so that no deletion moves another's annotation.
void DeleteAnnotations(const AnnotsOptions& Options, Console& Console) {
  // The parse and duplicate checks run before the document is opened. Equality compares page and
  // index, so giving "2:1" twice is refused.
  std::vector<AnnotationReference> Targets;
  for (const std::string& Text : Options.Deletions) {
    AnnotationReference Target = ParseAnnotationReference(Text);
    if (std::find(Targets.begin(), Targets.end(), Target) != Targets.end())
      throw std::invalid_argument("annotation " + Text + " is given twice");
    Targets.push_back(Target);
  }
  // Sorting by page, then by index, gives the order that the reverse loop below relies on.
  std::sort(Targets.begin(), Targets.end(), [](const auto& A, const auto& B) {
    return A.Page != B.Page ? A.Page < B.Page : A.Index < B.Index;
  });

  const InputDocuments Inputs({Options.Document.File}, Console.Out);
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  const SaveChoice Choice =
      ChooseSave(*Pdf, Options.NoIncremental ? saNoIncremental : saNone, saNoIncremental);
  std::vector<std::string> Deleted;
  // The first pass only checks and records. Each target is matched against its page's count and
  // its subtype is noted before anything is deleted, so one bad reference deletes nothing.
  for (const AnnotationReference& Target : Targets) {
    OpenPage(*Pdf, Target.Page);
    int32_t Count = Pdf->GetAnnotationCount();
    std::string Name = std::to_string(Target.Page) + ':' + std::to_string(Target.Index);
    if (Target.Index >= Count)
      throw std::invalid_argument(
          "there is no annotation " + Name + ": page " + std::to_string(Target.Page) +
          (Count == 0 ? " has no annotations" : " has annotations 0-" + std::to_string(Count - 1)));
    Deleted.push_back(Name + ' ' + SubtypeName(Pdf->GetAnnotation(Target.Index).Subtype));
  }
  // Walking the sorted list in reverse deletes the highest page and index first. For 1:0, 1:2 and
  // 3:1 it deletes 3:1, then 1:2, then 1:0. Deleting 1:0 first would have shifted 1:2 down to
  // index 1.
  for (auto Target = Targets.rbegin(); Target != Targets.rend(); ++Target) {
    Pdf->SetPageNumber(Target->Page);
    Pdf->DeleteAnnotation(Target->Index);
  }
  SaveDocument(*Pdf, Options.Output, Choice, pvUnknown, Console);
  // The names print in ascending order, as the first pass recorded them, for example "out.pdf:
  // deleted 1:0 square, 1:2 highlight".
  Console.Out << Options.Output << ": deleted ";
  for (size_t I = 0; I < Deleted.size(); ++I)
    Console.Out << (I == 0 ? "" : ", ") << Deleted[I];
  Console.Out << '\n';
}

void RunAnnots(const AnnotsOptions& Options, Console& Console) {
  // Without --delete the command lists. -o and --no-incremental would have no effect on a listing,
  // so they are refused rather than ignored.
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
  // Likewise, the listing-only options are refused when deleting.
  if (Options.AsJson || !Options.Pages.empty())
    throw std::invalid_argument("--json and --pages are for listing, not for --delete");
  DeleteAnnotations(Options, Console);
}
} // namespace

void AddAnnotsCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<AnnotsOptions>();
  CLI::App* Command = App.add_subcommand(
      "annots", "List each page's annotations (index, subtype, rectangle [left, top, right, "
                "bottom] in points, flags, colours, texts), or delete some");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("--pages", Options->Pages, "Pages, e.g. 1,3,5-7 or 5- (default: all)");
  AddJsonFlag(*Command, Options->AsJson);
  // allow_extra_args(false) makes each --delete take a single PAGE:INDEX; repeating the option
  // appends to Deletions.
  Command
      ->add_option("--delete", Options->Deletions,
                   "Delete annotation PAGE:INDEX, the index as listed; may be repeated")
      ->allow_extra_args(false);
  Command->add_option("-o,--output", Options->Output, "The document to write after --delete");
  AddRewriteFlag(*Command, Options->NoIncremental);
  Command->callback([Options, &Console] { RunAnnots(*Options, Console); });
}
} // namespace Fpdf
