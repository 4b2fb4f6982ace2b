// fpdf save: write a document again, at another version or without security.
#include "Commands.hpp"
#include "Document.hpp"
#include "InputDocuments.hpp"

#include <memory>
#include <stdexcept>
#include <string>

namespace Fpdf {

using namespace Velmont::FireMonkey::PDFium;

namespace {

// Filled by CLI11 while parsing, then read by RunSave from the callback. The three flags are
// turned into one TSaveOption.
struct SaveOptions {
  DocumentOptions Document;
  std::string Output;
  std::string Version;
  bool Incremental = false;
  bool NoIncremental = false;
  bool RemoveSecurity = false;
};

// Empty text gives pvUnknown, which RunSave treats as no version asked. Any other text must be one
// of the eight names exactly, so "1.8", "2.0" or " 1.4" throws.
TPdfVersion ParseVersion(const std::string& Text) {
  static const std::pair<const char*, TPdfVersion> Versions[] = {
      {"1.0", pv10}, {"1.1", pv11}, {"1.2", pv12}, {"1.3", pv13},
      {"1.4", pv14}, {"1.5", pv15}, {"1.6", pv16}, {"1.7", pv17}};
  if (Text.empty())
    return pvUnknown;
  for (const auto& [Name, Version] : Versions)
    if (Text == Name)
      return Version;
  throw std::invalid_argument("incorrect version '" + Text + "', expected 1.0 to 1.7");
}

void RunSave(const SaveOptions& Options, Console& Console) {
  TPdfVersion Version = ParseVersion(Options.Version);
  // The excludes rules allow at most one of these flags. If none is set, saNone lets ChooseSave
  // decide.
  TSaveOption Asked = Options.Incremental      ? saIncremental
                      : Options.NoIncremental  ? saNoIncremental
                      : Options.RemoveSecurity ? saRemoveSecurity
                                               : saNone;
  const InputDocuments Inputs({Options.Document.File}, Console.Out);
  std::unique_ptr<TFPdf> Pdf = OpenDocument(Options.Document);
  // The choice can differ from Asked. As the error text below says, a signed document asked for
  // nothing comes back incremental.
  SaveChoice Choice = ChooseSave(*Pdf, Asked, saNone);
  // Appended changes cannot change the header that names the version.
  if (Version != pvUnknown && Choice.Option == saIncremental)
    throw std::invalid_argument(
        std::string("--version needs the whole file written anew, ") +
        (Options.Incremental ? "not --incremental"
                             : "which a signed document is not by default; --no-incremental "
                               "does it, and its signatures then no longer cover it"));
  // The page count is read from the document still open after saving. For example, with 3 pages it
  // prints "out.pdf: 3 pages".
  SaveDocument(*Pdf, Options.Output, Choice, Version, Console);
  int32_t Pages = Pdf->GetPageCount();
  Console.Out << Options.Output << ": " << Pages << (Pages == 1 ? " page\n" : " pages\n");
}

} // namespace

void AddSaveCommand(CLI::App& App, Console& Console) {
  // This is held by a shared pointer because the callback runs after this function has returned,
  // and it keeps Options alive. Console is captured by reference, so it must outlive the parse.
  auto Options = std::make_shared<SaveOptions>();
  CLI::App* Command = App.add_subcommand("save", "Write the document to another file");
  AddDocumentOptions(*Command, Options->Document);
  Command->add_option("-o,--output", Options->Output, "The document to write")->required();
  Command->add_option("--version", Options->Version, "PDF version of the copy, 1.0 to 1.7");
  auto* Incremental =
      Command->add_flag("--incremental", Options->Incremental, "Save incrementally");
  auto* NoIncremental = Command->add_flag(
      "--no-incremental", Options->NoIncremental,
      "Write the whole file anew, even a signed one: its signatures then no longer cover it "
      "(by default a signed document is saved incrementally)");
  auto* RemoveSecurity = Command->add_flag("--remove-security", Options->RemoveSecurity,
                                           "Write the copy without encryption");
  // CLI11 rejects any two of the three flags given together. Each excludes call is also recorded
  // on the other flag.
  Incremental->excludes(NoIncremental)->excludes(RemoveSecurity);
  NoIncremental->excludes(RemoveSecurity);
  Command->callback([Options, &Console] { RunSave(*Options, Console); });
}

} // namespace Fpdf
