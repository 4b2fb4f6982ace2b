// fpdf objects and fpdf images: what a page is made of, and its pictures.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "Output.hpp"
#include "PageListing.hpp"

#include <filesystem>
#include <memory>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// Any value outside the five listed types gives "unknown" instead of failing. The same word
// appears in the text and JSON forms.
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

// Filled by CLI11 before the callback runs. An empty Pages is passed on to ListPages, which then
// takes every page.
struct ObjectsOptions {
  DocumentOptions Document;
  std::string Pages;
  bool AsJson = false;
};

// ListPages has already made Page current, so the object calls here read that page. Indexes count
// from 0, and each object line looks like "  0 text [72, 700, 200, 690] opaque". The word is
// "object" only when the count is 1.
void PrintObjects(TFPdf& Pdf, int32_t Page, Console& Console) {
  int32_t Count = Pdf.GetObjectCount();
  Console.Out << "page " << Page << ": " << Count << (Count == 1 ? " object\n" : " objects\n");
  for (int32_t Index = 0; Index < Count; ++Index)
    Console.Out << "  " << Index << ' ' << TypeName(Pdf.GetObjectType(Index)) << ' '
                << FormatRectangle(Pdf.GetObjectBounds(Index)) << ' '
                << (Pdf.GetObjectTransparent(Index) ? "transparent" : "opaque") << '\n';
}

// Holds the same four values as the text form, under keys in that order. ListPages gathers one of
// these per page.
Json ObjectsJson(TFPdf& Pdf, int32_t Page) {
  Json Objects = Json::array();
  for (int32_t Index = 0, Count = Pdf.GetObjectCount(); Index < Count; ++Index)
    Objects.push_back(Json{{"index", Index},
                           {"type", TypeName(Pdf.GetObjectType(Index))},
                           {"bounds", RectangleJson(Pdf.GetObjectBounds(Index))},
                           {"transparent", Pdf.GetObjectTransparent(Index)}});
  return Json{{"page", Page}, {"objects", std::move(Objects)}};
}

void RunObjects(const ObjectsOptions& Options, Console& Console) {
  ListPages(Options.Document, Options.Pages, Options.AsJson, Console, PrintObjects, ObjectsJson);
}

struct ImagesOptions {
  DocumentOptions Document;
  std::string Folder;
  std::string Pages;
};

// Errors are not caught per page here, unlike ListPages: the first one ends the command, and files
// already written stay. The folder is created even when no page has images. Images count from 1,
// so the first image on page 3 is written as page-3-image-1.png.
void RunImages(const ImagesOptions& Options, Console& Console) {
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  std::vector<int32_t> Pages = ParsePageRange(Options.Pages, Pdf->GetPageCount());
  std::filesystem::create_directories(Options.Folder);
  int Written = 0;
  for (int32_t Page : Pages) {
    Pdf->SetPageNumber(Page);
    for (int32_t Image = 0, Count = Pdf->GetImageCount(); Image < Count; ++Image) {
      std::filesystem::path File =
          std::filesystem::path(Options.Folder) /
          ("page-" + std::to_string(Page) + "-image-" + std::to_string(Image + 1) + ".png");
      Pdf->GetBitmap(Image)->SaveToFile(Fmx::FromUtf8(File.string()));
      Console.Out << File.string() << '\n';
      ++Written;
    }
  }
  Console.Out << Written << (Written == 1 ? " image\n" : " images\n");
}

} // namespace

void AddObjectsCommand(CLI::App& App, Console& Console) {
  // Shared so that the callback's copy keeps the options alive after this function returns. CLI11
  // writes into them during parsing.
  auto Options = std::make_shared<ObjectsOptions>();
  CLI::App* Command = App.add_subcommand(
      "objects", "List each page object's index, type, bounds [left, top, right, bottom] in "
                 "points and transparency");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("--pages", Options->Pages, "Pages, e.g. 1,3,5-7 (default: all)");
  AddJsonFlag(*Command, Options->AsJson);
  // Console is captured by reference, so it must outlive App's parsing run.
  Command->callback([Options, &Console] { RunObjects(*Options, Console); });
}

void AddImagesCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<ImagesOptions>();
  CLI::App* Command = App.add_subcommand("images", "Write every image object as a PNG file");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("-o,--output", Options->Folder, "Folder for the PNG files")->required();
  Command->add_option("--pages", Options->Pages, "Pages, e.g. 1,3,5-7 (default: all)");
  Command->callback([Options, &Console] { RunImages(*Options, Console); });
}

} // namespace Fpdf
