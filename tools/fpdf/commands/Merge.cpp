// fpdf merge: pages of several documents into a new one.
#include "Arguments.hpp"
#include "Commands.hpp"
#include "Document.hpp"
#include "InputDocuments.hpp"

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

struct MergeOptions {
  std::string Output;
  std::vector<std::string> Inputs;
  std::string Password;
};

struct Input {
  std::string File;
  std::string Range;
};

// IN or IN:RANGE; a file whose own name ends like a range is taken whole.
Input SplitInput(const std::string& Text) {
  size_t Colon = Text.rfind(':');
  if (Colon == std::string::npos || Colon == 0 || std::filesystem::exists(Text))
    return {Text, ""};
  std::string Range = Text.substr(Colon + 1);
  bool LooksLikeRange =
      !Range.empty() && Range.find_first_not_of("0123456789,- ") == std::string::npos;
  return LooksLikeRange ? Input{Text.substr(0, Colon), Range} : Input{Text, ""};
}

void RunMerge(const MergeOptions& Options, Console& Console) {
  std::vector<Input> Ins;
  std::vector<std::string> Files;
  for (const std::string& Argument : Options.Inputs) {
    Ins.push_back(SplitInput(Argument));
    Files.push_back(Ins.back().File);
  }
  const InputDocuments Inputs(Files, Console.Out);
  TFPdf Merged(nullptr);
  Merged.CreateDocument();
  // The sources stay open until the result is written.
  std::vector<std::unique_ptr<TFPdf>> Sources;
  for (const Input& In : Ins) {
    Sources.push_back(OpenDocument(In.File, Options.Password));
    TFPdf& Source = *Sources.back();
    std::vector<int32_t> Pages = ParsePageRange(In.Range, Source.GetPageCount());
    std::string Range = In.Range.empty() ? "1-" + std::to_string(Source.GetPageCount()) : In.Range;
    if (!Merged.ImportPages(&Source, Fmx::FromUtf8(Range), Merged.GetPageCount() + 1))
      throw std::runtime_error("cannot import pages " + Range + " of " + In.File);
    Console.Out << In.File << ": " << Pages.size() << (Pages.size() == 1 ? " page\n" : " pages\n");
  }
  SaveDocument(Merged, Options.Output, saNoIncremental, pvUnknown);
  int32_t Pages = Merged.GetPageCount();
  Console.Out << Options.Output << ": " << Pages << (Pages == 1 ? " page\n" : " pages\n");
}

} // namespace

void AddMergeCommand(CLI::App& App, Console& Console) {
  auto Options = std::make_shared<MergeOptions>();
  CLI::App* Command =
      App.add_subcommand("merge", "Combine the pages of documents into a new document");
  // The output is named by -o, as everywhere else: a positional OUT first made
  // "merge a.pdf b.pdf" replace a.pdf.
  Command->add_option("-o,--output", Options->Output, "The document to write")->required();
  Command->add_option("IN", Options->Inputs, "Input documents, each optionally IN:RANGE (1,3,5-7)")
      ->required();
  AddPasswordOption(*Command, Options->Password);
  Command->callback([Options, &Console] { RunMerge(*Options, Console); });
}

} // namespace Fpdf
