// fpdf images: every image object of the pages as a PNG file.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "InputDocuments.hpp"
#include "PageListing.hpp"
#include "StandardOutput.hpp"

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

struct ImagesOptions {
  DocumentOptions Document;
  std::string Folder;
  std::string Pages;
};

// The image's pixels; one the engine cannot decode is reported and skipped.
std::unique_ptr<Fmx::TBitmap> ReadImage(TFPdf& Pdf, int32_t Page, int32_t Image, Console& Console) {
  std::string Item = PageItem(Page, "image", Image + 1);
  try {
    std::unique_ptr<Fmx::TBitmap> Bitmap = Pdf.GetBitmap(Image);
    if (Bitmap && !Bitmap->IsEmpty())
      return Bitmap;
    ReportProblem(Console, Item + ": the image has no pixels");
  } catch (const std::exception& Error) {
    ReportItemProblem(Console, Item, Error);
  }
  return nullptr;
}

// The images are named page-N-image-M.png: an existing file of that form in
// the folder may be the input itself, or a link to it.
void RefuseImagesOverInput(const InputDocuments& Inputs, const std::string& Folder) {
  std::error_code Failure;
  for (const auto& Entry : std::filesystem::directory_iterator(Folder, Failure)) {
    const std::string Name = Entry.path().filename().string();
    if (Name.rfind("page-", 0) == 0 && Name.find("-image-") != std::string::npos &&
        Name.size() > 4 && Name.compare(Name.size() - 4, 4, ".png") == 0)
      Inputs.RefuseOutput(Entry.path().string());
  }
}

// A broken image or page is reported and the rest are written; a file that
// cannot be written ends the command, as the next would fail alike.
void RunImages(const ImagesOptions& Options, Console& Console) {
  const InputDocuments Inputs({Options.Document.File}, Console.Out);
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  std::vector<int32_t> Pages = ParsePageRange(Options.Pages, Pdf->GetPageCount());
  RefuseImagesOverInput(Inputs, Options.Folder);
  std::filesystem::create_directories(Options.Folder);
  int Written = 0;
  for (int32_t Page : Pages) {
    if (!OpenListedPage(*Pdf, Page, Console))
      continue;
    for (int32_t Image = 0, Count = Pdf->GetImageCount(); Image < Count; ++Image) {
      std::unique_ptr<Fmx::TBitmap> Bitmap = ReadImage(*Pdf, Page, Image, Console);
      if (!Bitmap)
        continue;
      std::filesystem::path File =
          std::filesystem::path(Options.Folder) /
          ("page-" + std::to_string(Page) + "-image-" + std::to_string(Image + 1) + ".png");
      SaveBitmap(*Bitmap, File.string());
      Console.Out << File.string() << '\n';
      RequireOutput(Console.Out);
      ++Written;
    }
  }
  Console.Out << Written << (Written == 1 ? " image\n" : " images\n");
}

} // namespace

void AddImagesCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<ImagesOptions>();
  CLI::App* Command = App.add_subcommand("images", "Write every image object as a PNG file");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("-o,--output", Options->Folder, "Folder for the PNG files")->required();
  Command->add_option("--pages", Options->Pages, "Pages, e.g. 1,3,5-7 (default: all)");
  Command->callback([Options, &Console] { RunImages(*Options, Console); });
}

} // namespace Fpdf
