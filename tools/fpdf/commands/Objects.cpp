// fpdf objects: what a page is made of, object by object.
#include "Commands.hpp"
#include "Document.hpp"
#include "Output.hpp"
#include "PageListing.hpp"

#include <memory>
#include <string>
#include <utility>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// Any object type other than the five listed is named "unknown".
const char* TypeName(TObjectType Type) {
  switch (Type) {
  case otText:
    return "text";
  case otPath:
    return "path";
  case otImage:
    return "image";
  case otShading:
    return "shading";
  case otForm:
    return "form";
  default:
    return "unknown";
  }
}

struct ObjectsOptions {
  DocumentOptions Document;
  std::string Pages;
  bool AsJson = false;
};

// Reads the objects of the document's current page, which the caller must have set to Page.
// Indexes count from 0 and match ObjectsJson.
void PrintObjects(TFPdf& Pdf, int32_t Page, Console& Console) {
  int32_t Count = Pdf.GetObjectCount();
  // A count of exactly 1 takes the singular "object".
  Console.Out << "page " << Page << ": " << Count << (Count == 1 ? " object\n" : " objects\n");
  for (int32_t Index = 0; Index < Count; ++Index)
    Console.Out << "  " << Index << ' ' << TypeName(Pdf.GetObjectType(Index)) << ' '
                << FormatRectangle(Pdf.GetObjectBounds(Index)) << ' '
                << (Pdf.GetObjectTransparent(Index) ? "transparent" : "opaque") << '\n';
}

// Holds the same fields as PrintObjects, with the bounds written by RectangleJson.
Json ObjectsJson(TFPdf& Pdf, int32_t Page) {
  Json Objects = Json::array();
  for (int32_t Index = 0, Count = Pdf.GetObjectCount(); Index < Count; ++Index)
    Objects.push_back(Json{{"index", Index},
                           {"type", TypeName(Pdf.GetObjectType(Index))},
                           {"bounds", RectangleJson(Pdf.GetObjectBounds(Index))},
                           {"transparent", Pdf.GetObjectTransparent(Index)}});
  return Json{{"page", Page}, {"objects", std::move(Objects)}};
}

// ListPages receives both printers and uses the one that AsJson selects.
void RunObjects(const ObjectsOptions& Options, Console& Console) {
  ListPages(Options.Document, Options.Pages, Options.AsJson, Console, PrintObjects, ObjectsJson);
}

} // namespace

// The shared_ptr keeps the options alive for the callback that runs after parsing.
void AddObjectsCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<ObjectsOptions>();
  CLI::App* Command = App.add_subcommand(
      "objects", "List each page object's index, type, bounds [left, top, right, bottom] in "
                 "points and transparency");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("--pages", Options->Pages, "Pages, e.g. 1,3,5-7 (default: all)");
  AddJsonFlag(*Command, Options->AsJson);
  Command->callback([Options, &Console] { RunObjects(*Options, Console); });
}

} // namespace Fpdf
