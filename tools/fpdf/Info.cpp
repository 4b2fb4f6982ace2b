// fpdf info: page count and page sizes.
#include "Commands.hpp"
#include "Document.hpp"

#include <memory>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// Pages are listed from one although the engine counts from zero; a page whose size the engine
// cannot read prints as unknown and the listing goes on.
void RunInfo(const DocumentOptions& Options, Console& Console) {
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options);
  int32_t PageCount = Pdf->GetPageCount();
  Console.Out << "File:  " << Options.File << "\nPages: " << PageCount << '\n';
  for (int32_t Index = 0; Index < PageCount; ++Index) {
    FS_SIZEF Size{};
    Console.Out << "Page " << Index + 1 << ": ";
    if (FPDF_GetPageSizeByIndexF(Pdf->GetDocument(), Index, &Size))
      Console.Out << Size.width << " x " << Size.height << " pt\n";
    else
      Console.Out << "size unknown\n";
  }
}

} // namespace

// The options sit in a shared_ptr so that the callback, which CLI11 runs after parsing, still
// holds what the parser filled in.
void AddInfoCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<DocumentOptions>();
  CLI::App* Command = App.add_subcommand("info", "Show the page count and each page's size");
  AddDocumentOptions(*Command, *Options);
  Command->callback([Options, &Console] { RunInfo(*Options, Console); });
}

} // namespace Fpdf
