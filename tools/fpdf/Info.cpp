// fpdf info: page count and page sizes.
#include "Commands.hpp"
#include "Document.hpp"

#include <cstdio>
#include <memory>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

void RunInfo(const DocumentOptions& Options) {
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options);
  int32_t PageCount = Pdf->GetPageCount();
  std::printf("File:  %s\n", Options.File.c_str());
  std::printf("Pages: %d\n", PageCount);
  for (int32_t Index = 0; Index < PageCount; ++Index) {
    FS_SIZEF Size{};
    if (FPDF_GetPageSizeByIndexF(Pdf->GetDocument(), Index, &Size))
      std::printf("Page %d: %g x %g pt\n", Index + 1, Size.width, Size.height);
    else
      std::printf("Page %d: size unknown\n", Index + 1);
  }
}

} // namespace

void AddInfoCommand(CLI::App& App) {
  auto Options = std::make_shared<DocumentOptions>();
  CLI::App* Command = App.add_subcommand("info", "Show the page count and each page's size");
  AddDocumentOptions(*Command, *Options);
  Command->callback([Options] { RunInfo(*Options); });
}

} // namespace Fpdf
